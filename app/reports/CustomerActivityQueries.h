#pragma once
// What a customer did, as statements over the current business location:
// sale lines, returns, payments on account, airtime and repair
// payments, layaway payments and refunds, each as a list or as one row of
// sums, and the seven totals of one customer that the profile panel shows.
// Every value reaches the database bound to a '?' placeholder.
//
// Order-line money: line amount = quantity x unit price; the discount is
// DiscountRate as an amount when DiscountRateIsAmount is "Y", else that
// percent of the line amount; the tax is the three stored tax amounts. A line
// counts when the customer owes for its order (settled, or saved on account
// and not settled; not voided); return lines are those of ItemType
// "RETURN", taken as positive figures.

#include "db/qelSqlStatement.h"
#include "foundation/qelString.h"

// An empty customer id or date leaves that condition out (the returns always
// name the customer: an empty id selects lines without a customer). Dates are
// "YYYYMMDD", inclusive. totalsOnly gives one row of sums instead of the
// rows; newestFirst orders a list by its date, newest first.
qelSqlStatement buildSalesLinesQuery(const qelString& customerId, const qelString& from, const qelString& to,
                                     int totalsOnly, int newestFirst);
// Grouped by day and product in the list form (always newest first).
qelSqlStatement buildReturnsQuery(const qelString& customerId, const qelString& from, const qelString& to,
                                  int totalsOnly, int unused);
// Payments that belong to a layaway item are not among them.
qelSqlStatement buildCustomerPaymentsQuery(const qelString& customerId, const qelString& from, const qelString& to,
                                           int totalsOnly, int newestFirst);
qelSqlStatement buildAirtimePaymentsQuery(const qelString& customerId, const qelString& from, const qelString& to,
                                          int totalsOnly, int newestFirst);
qelSqlStatement buildRepairPaymentsQuery(const qelString& customerId, const qelString& from, const qelString& to,
                                         int totalsOnly, int newestFirst);
qelSqlStatement buildLayawaysQuery(const qelString& customerId, const qelString& from, const qelString& to,
                                   int totalsOnly, int newestFirst);
qelSqlStatement buildRefundsQuery(const qelString& customerId, const qelString& from, const qelString& to,
                                  int totalsOnly, int newestFirst);

// The totals of the customer with that key, without date limits: sales,
// returns, payments, refunds, change and the balance as CustomerBalance defines them,
// and the airtime, repair and layaway payments of the current location. A
// statement that cannot run leaves its totals at 0. False (all 0) when no
// customer has that key.
struct CustomerTotals {
    double sales = 0.0;
    double returns = 0.0;
    double refunds = 0.0;
    double change = 0.0;
    double payments = 0.0;
    double airtimePayments = 0.0;
    double repairPayments = 0.0;
    double layawayPayments = 0.0;
    double balance = 0.0;
};
bool computeCustomerTotals(const qelString& customerId, CustomerTotals& totals);
