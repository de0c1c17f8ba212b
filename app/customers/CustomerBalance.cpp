#include "app/customers/CustomerBalance.h"

#include "app/reports/CustomerActivityQueries.h"
#include "foundation/qelString.h"

double balanceOf(const CustomerTotals& t) { return roundToDecimals(t.sales - t.returns - t.payments + t.refunds, 2); }

bool customerBalance(const qelString& customerId, double& balance) {
    CustomerTotals totals;
    const bool found = computeCustomerTotals(customerId, totals);
    balance = found ? balanceOf(totals) : 0.0;
    return found;
}
