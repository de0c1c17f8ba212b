/*
 * Reduces the shared computation's figures to the balance alone, dropping its message and giving 0
 * on failure.
 */
#include "app/customers/CustomerBalance.h"

#include "app/reports/CustomerBalance.h"

bool customerBalance(const qelString& customerId, double& balance) {
    CustomerBalance figures;
    qelString message;
    const bool found = computeCustomerBalance(customerId, qelString(), qelString(), figures, message);
    balance = found ? figures.balance : 0.0;
    return found;
}
