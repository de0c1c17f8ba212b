#pragma once
// The customer's balance as the customer screens show it. This is the one
// place they take it from, so it can follow the program's one balance
// definition: settled sales - returns - payments + refunds of the customer.

#include "foundation/qelString.h"

struct CustomerTotals;

// False (balance 0) when no customer has that key.
bool customerBalance(const qelString& customerId, double& balance);
double balanceOf(const CustomerTotals& totals);
