#pragma once
// What the customer screens answer for the shell: the customer editor and
// notes, e-mail and text messages with the stored settings, and the
// administration card's customer, carrier, e-mail, marketing, returns and
// sales-cost screens.

#include "app/shell/AdminScreen.h"
#include "foundation/qelString.h"

class qelComponent;

// The editor in picking mode for a new customer (empty id) or the editor of
// that customer; saved and savedId tell what the user saved.
void openCustomerEditor(qelComponent* parent, const qelString& customerId, int& saved, qelString& savedId);
void openCustomerNotes(qelComponent* parent, const qelString& customerId);

bool offersCustomerScreen(AdminScreen screen);
// False when the screen is not one of the customer screens.
bool showCustomerScreen(qelComponent* parent, AdminScreen screen);
