#pragma once
// The one definition of what a customer owes, used by the reports, the
// customer profile panel, the customer editor and the balance rebuild:
//
//   balance = sales - returns - payments + refunds + change
//
// sales    sale lines of the orders owed for (settled, or saved on account
//          and not settled yet; not voided): each line's cents of its
//          order's stored subtotal less discount, and its three taxes, so
//          the sales add up to the orders' totals
// returns  return lines of those orders, the same figures taken as positive
// payments every payment (with an order or on account, not those of a
//          layaway item until the item is handed over as a sale), less the
//          gratuity and surcharge of those orders (they are paid with the
//          order but are not part of its lines)
// refunds  refunds given to the customer (a return's money, a void's; not
//          those that give a layaway payment back)
// change   the change handed back on the customer's sales
//
// Activity counts at every business location (the stored balance is one
// figure moved from every location); deleted rows count nowhere, for the
// customers as for their activity. Period bounds are added only when given
// and compare days with days: lines and orders by the day they were last
// written, payments by PaymentDate, refunds by RefundDate.

#include <cstdint>

#include "db/qelSqlStatement.h"
#include "foundation/qelString.h"

struct CustomerBalance {
    double sales = 0.0;
    double returns = 0.0;
    double payments = 0.0;
    double refunds = 0.0;
    double change = 0.0;
    double balance = 0.0;
};

// One row per customer (only that customer's when an id is given) with the
// columns CustomerID, CustomerName, sales, returns, payments, refunds,
// change_given and Balance, unrounded; customers without activity have zeros. Ordered by name.
qelSqlStatement buildCustomerSummaryQuery(const qelString& customerId, const qelString& from, const qelString& to);

// The figures of one customer, each rounded to cents (the balance from the
// unrounded terms). False, with a message, when the statement cannot run or
// no active customer has that key (all figures are then 0).
bool computeCustomerBalance(const qelString& customerId, const qelString& from, const qelString& to,
                            CustomerBalance& figures, qelString& message);

// Rewrites the stored Balance of every customer from the definition, in one
// transaction; count gets how many customers were written. False, with the
// reason, when anything fails (then nothing changes).
bool rebuildCustomerBalances(int64_t& count, qelString& message);
