/*
 * Computes what customers owe in a single SQL statement, then either reads it for one customer or
 * stores the result for all of them. The statement starts from the active customers and
 * outer-joins one subquery per kind of activity, each already summed to one row per customer so
 * that the joins cannot multiply amounts. The column expressions refer to those subqueries by
 * alias, so expressions and joins must be changed together. Values are bound in the order in which
 * the subqueries are appended.
 */
#include "app/reports/CustomerBalance.h"

#include <utility>
#include <vector>

#include "app/reports/ReportSql.h"
#include "db/ReadOnlyCursor.h"
#include "foundation/qelMoney.h"
#include "records/RecordTransaction.h"
#include "records/Refund.h"
#include "records/qelRecordStore.h"

using namespace ReportSql;

namespace {

// The lines of the orders owed for, summed per customer, sales and returns
// apart, in one pass: each line's cents of what its order stored.
void lineSums(qelSqlStatement& s, const qelString& customerId, const qelString& from, const qelString& to) {
    // Sales and returns are told apart by the flag given to sumShares, so one reading of the lines
    // yields both sums.
    s.text += qelString(u" LEFT JOIN (select CustomerID,") + sumShares(false, u"Net+Tax") + u" as Sales," +
              sumShares(true, u"Tax-Net") + u" as Returns FROM";
    // The customer and date conditions are set on the lines themselves, inside the callback, so
    // they apply before anything is summed per customer.
    lineShares(s, [&](qelSqlStatement& lines) {
        lines.text += qelString(linesOfOrders) + u" WHERE 1=1" + owed + active(u"OrderDetail") + active(u"OrderHeader");
        bindIfGiven(lines, u" and OrderDetail.CustomerID=", customerId);
        dayBounds(lines, u"OrderDetail.lastupdatedate", from, to);
    });
    s.text += u" GROUP BY CustomerID) soldlines ON customers.qeluid=soldlines.CustomerID";
}

// One sum per customer over a table of money rows, joined as alias (the
// table's name and "Sums" when none is given).
void moneySums(qelSqlStatement& s, const qelString& table, const char16_t* amount, const qelString& extraCondition,
               const qelString& dateColumn, const qelString& customerId, const qelString& from, const qelString& to,
               const qelString& alias = qelString()) {
    // OrderPayment without an alias is joined as OrderPaymentSums, the name kPayments relies on. A
    // table that is joined twice needs an alias for each join.
    const qelString joined = alias.isEmpty() ? table + u"Sums" : alias;
    s.text += qelString(u" LEFT JOIN (select ") + table + u".CustomerID as CustomerID,sum(" + amount +
              u") as Amount FROM " + table + u" WHERE 1=1" + extraCondition + active(table);
    const qelString customer = qelString(u" and ") + table + u".CustomerID=";
    // The join on the customer would discard other customers' sums anyway; the condition here
    // spares adding them up.
    bindIfGiven(s, customer.cStr(), customerId);
    dayBounds(s, table + u"." + dateColumn, from, to);
    s.text += qelString(u" GROUP BY ") + table + u".CustomerID) " + joined + u" ON customers.qeluid=" + joined +
              u".CustomerID";
}

// A customer without rows in a subquery gets null from the outer join, and one null term would
// make the whole balance null; hence the COALESCE in each expression.
const char16_t* const kSales = u"(COALESCE(soldlines.Sales,0))";
const char16_t* const kReturns = u"(COALESCE(soldlines.Returns,0))";
const char16_t* const kPayments = u"(COALESCE(OrderPaymentSums.Amount,0)-COALESCE(OrderHeaderSums.Amount,0))";
const char16_t* const kRefunds = u"(COALESCE(RefundSums.Amount,0))";
const char16_t* const kChange = u"(COALESCE(ChangeSums.Amount,0))";

double cents(ReadOnlyCursor& cursor, const char16_t* column) {
    return qelMoney::round(cursor.GetFieldValue(column).toDouble());
}

}  // namespace

// Balance repeats the column expressions, since a select cannot refer to its own aliases in
// standard SQL. Sales 200, returns 20, payments 150, refunds 5 and change 3 give 200 - 20 - 150 +
// 5 + 3 = 38.
qelSqlStatement buildCustomerSummaryQuery(const qelString& customerId, const qelString& from, const qelString& to) {
    qelSqlStatement s;
    s.text = qelString(u"select customers.qeluid as CustomerID,customers.Name as CustomerName,") + kSales +
             u" as sales," + kReturns + u" as returns," + kPayments + u" as payments," + kRefunds + u" as refunds," +
             kChange + u" as change_given," + kSales + u"-" + kReturns + u"-" + kPayments + u"+" + kRefunds + u"+" +
             kChange +
             u" as Balance FROM (select Customer.qeluid as qeluid,Customer.Name as Name FROM Customer WHERE 1=1" +
             active(u"Customer");
    bindIfGiven(s, u" and Customer.qeluid=", customerId);
    s.text += u") customers";
    lineSums(s, customerId, from, to);
    moneySums(s, u"OrderHeader", u"COALESCE(OrderHeader.GratuityAmount,0)+COALESCE(OrderHeader.SurchargeAmount,0)",
              owed.cStr(), u"lastupdatedate", customerId, from, to);
    // A layaway payment without an order is left out; once it has an OrderID it counts like any
    // other payment.
    moneySums(s, u"OrderPayment", u"COALESCE(OrderPayment.PaymentAmount,0)",
              u" and (COALESCE(OrderPayment.LayawayItemID,'')='' or COALESCE(OrderPayment.OrderID,'')<>'')",
              u"PaymentDate", customerId, from, to);
    // The change handed back on sales stands apart from the refunds; a
    // refund that gives a layaway payment back counts nowhere.
    for (const bool change : {false, true}) {
        // Built anew in each pass because it is handed the value list: any values it adds must
        // come before the customer and dates that moneySums binds after this condition.
        const qelString condition = Refund::changeOnSaleSql(u"Refund.", s.params);
        // The first pass sums the refunds that fail the condition and the second those that meet
        // it, so no refund lands in both.
        moneySums(s, u"Refund", u"COALESCE(Refund.RefundAmount,0)",
                  qelString(u" and COALESCE(Refund.LayawayItemID,'')='' and ") + (change ? condition : u"NOT " + condition),
                  u"RefundDate", customerId, from, to, change ? u"ChangeSums" : u"RefundSums");
    }
    // The key settles the order of customers who share a name.
    s.text += u" ORDER BY customers.Name,customers.qeluid";
    return s;
}

bool computeCustomerBalance(const qelString& customerId, const qelString& from, const qelString& to,
                            CustomerBalance& figures, qelString& message) {
    figures = CustomerBalance();
    if (customerId.isEmpty()) {
        message = u"No customer was chosen.";
        return false;
    }
    const qelSqlStatement s = buildCustomerSummaryQuery(customerId, from, to);
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, s.text, s.params)) {
        message = qelString(u"The customer's balance could not be read: ") + cursor.GetLastError();
        return false;
    }
    const bool found = cursor.FetchNext();
    if (found) {
        figures.sales = cents(cursor, u"sales");
        figures.returns = cents(cursor, u"returns");
        figures.payments = cents(cursor, u"payments");
        figures.refunds = cents(cursor, u"refunds");
        figures.change = cents(cursor, u"change_given");
        // Rounded from the statement's own result, not from the figures above. Sales of 10.004 and
        // refunds of 0.004 show as 10.00 and 0.00, yet the balance is 10.008 and shows as 10.01.
        figures.balance = cents(cursor, u"Balance");
    } else {
        // No row means either a failed read or no active customer with the key, and the cursor's
        // error state decides which message is given.
        message = cursor.HasError() ? qelString(u"The customer's balance could not be read: ") + cursor.GetLastError()
                                    : qelString(u"The customer no longer exists.");
    }
    cursor.Close();
    return found;
}

// Reads all balances into memory and closes the cursor before the first write, so no update runs
// while the same table is still being read.
bool rebuildCustomerBalances(int64_t& count, qelString& message) {
    count = 0;
    std::vector<std::pair<qelString, double>> balances;
    const qelSqlStatement s = buildCustomerSummaryQuery(qelString(), qelString(), qelString());
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, s.text, s.params)) {
        message = qelString(u"The balances could not be computed: ") + cursor.GetLastError();
        return false;
    }
    while (cursor.FetchNext()) balances.emplace_back(cursor.GetFieldValue(u"CustomerID"), cents(cursor, u"Balance"));
    // The loop ends in the same way on an error as at the last row. Without this check a list cut
    // short would be written as if it were complete.
    const bool failed = cursor.HasError();
    if (failed) message = qelString(u"The balances could not be computed: ") + cursor.GetLastError();
    cursor.Close();
    if (failed) return false;

    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    const qelString update = u"update Customer set Balance=? where qeluid=?";
    for (const auto& [id, balance] : balances) {
        // Leaving here skips the commit, on which the all-or-nothing result depends.
        if (!qelRecordStore::execute(update, {qelSqlValue::real(balance), qelSqlValue(id)}, message)) return false;
    }
    if (!transaction.commit(message)) return false;
    // Set after the commit, so a failed rebuild reports 0.
    count = static_cast<int64_t>(balances.size());
    return true;
}
