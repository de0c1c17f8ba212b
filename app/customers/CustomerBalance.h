#pragma once
// The customer's balance as the customer screens show it, by the program's
// one balance definition (app/reports/CustomerBalance.h): sales -
// returns - payments + refunds of the customer.

#include "foundation/qelString.h"

// False (balance 0) when no customer has that key.
bool customerBalance(const qelString& customerId, double& balance);
