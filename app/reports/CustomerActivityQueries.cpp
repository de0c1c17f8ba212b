/*
 * Builds SQL text and its bound values side by side for the lists and sums of a customer's
 * activity. The money tables share one builder driven by sets of text fragments, while sale lines
 * and returns are put together from the shared order-line expressions of ReportSql. Each condition
 * is appended together with its value, so the order of the calls fixes which value meets which
 * placeholder. computeCustomerTotals draws on both sides: the balance figures come from
 * computeCustomerBalance, and the remaining sums from running the totals form of three of these
 * statements.
 */
#include "app/reports/CustomerActivityQueries.h"

#include "app/reports/CustomerBalance.h"
#include "app/reports/ReportSql.h"

#include "db/ReadOnlyCursor.h"
#include "records/Customer.h"
#include "records/qelRecordStore.h"

using namespace ReportSql;

namespace {

// Sale lines and returns are both dated by the day the line was last written, not by a date of the
// order, so the same bounds select the same days in both.
void lineDateBounds(qelSqlStatement& s, const qelString& from, const qelString& to) {
    dayBounds(s, u"OrderDetail.lastupdatedate", from, to);
}

// The one shape of the money rows of a customer.
struct MoneyRows {
    // The fragments are joined without separators, so each brings its own leading space. Those
    // that take a value end in their comparison operator, because the placeholder follows
    // directly. The totals select must name its sum as the caller of total() asks for it.
    const char16_t* totalsSelect;
    const char16_t* listSelect;
    const char16_t* from;
    const char16_t* extraCondition;
    const char16_t* location;
    const char16_t* customer;
    const char16_t* fromDate;
    const char16_t* toDate;
    // Used by the list form alone; a single row of sums has nothing to order.
    const char16_t* newestOrder;
    const char16_t* oldestOrder;
};

// Text and values grow in step: with a customer but no dates the statement ends in the location
// and customer conditions, and its values are the location and then the customer. Moving one bind
// call moves its condition and its value together, but adding a placeholder by hand to a fragment
// would shift every value after it.
qelSqlStatement buildMoneyRows(const MoneyRows& m, const qelString& customerId, const qelString& from,
                               const qelString& to, int totalsOnly, int newestFirst) {
    qelSqlStatement s;
    s.text = totalsOnly ? m.totalsSelect : m.listSelect;
    s.text += m.from;
    // The condition that is true for every row lets each later one start with " and ", whichever
    // of the optional ones are left out.
    s.text += u" WHERE 1=1";
    s.text += m.extraCondition;
    // The location is bound unconditionally, so these statements cover one business location even
    // when no customer is given.
    bind(s, m.location, qelRecordStore::locationId());
    bindIfGiven(s, m.customer, customerId);
    bindIfGiven(s, m.fromDate, from);
    bindIfGiven(s, m.toDate, to);
    if (!totalsOnly) s.text += newestFirst ? m.newestOrder : m.oldestOrder;
    return s;
}

// The outer join keeps payments made on account, which have no order; their OrderNumber is null. A
// payment that carries both a layaway item and an order is left out here, whereas the payments
// figure of the balance includes it.
const MoneyRows kCustomerPayments = {
    u"select round(sum(COALESCE(PaymentAmount,0)),2) as Payments",
    u"select OrderHeader.NativeID as OrderNumber,OrderPayment.*",
    u" FROM OrderPayment LEFT OUTER JOIN OrderHeader ON OrderPayment.OrderID=OrderHeader.qeluid",
    u" and (OrderPayment.LayawayItemID IS NULL OR OrderPayment.LayawayItemID='')",
    u" and OrderPayment.locationid=",
    u" and OrderPayment.CustomerID=",
    u" and OrderPayment.PaymentDate>=",
    u" and OrderPayment.PaymentDate<=",
    u" ORDER BY PaymentDate DESC",
    u" ORDER BY PaymentDate ASC"};

const MoneyRows kAirtimePayments = {u"select sum(COALESCE(PaymentAmount,0)) as Payments",
                                    u"select AirtimePayment.*",
                                    u" FROM AirtimePayment",
                                    u"",
                                    u" and AirtimePayment.locationid=",
                                    u" and AirtimePayment.CustomerID=",
                                    u" and AirtimePayment.EntryDate>=",
                                    u" and AirtimePayment.EntryDate<=",
                                    u" ORDER BY EntryDate DESC",
                                    u" ORDER BY EntryDate ASC"};

const MoneyRows kRepairPayments = {u"select sum(COALESCE(PaymentAmount,0)) as Payments",
                                   u"select RepairOrder.*",
                                   u" FROM RepairOrder",
                                   u"",
                                   u" and RepairOrder.locationid=",
                                   u" and RepairOrder.CustomerID=",
                                   u" and RepairOrder.EntryDate>=",
                                   u" and RepairOrder.EntryDate<=",
                                   u" ORDER BY EntryDate DESC",
                                   u" ORDER BY EntryDate ASC"};

// Sums the PaymentsTotal stored on each layaway rather than single payments, so date bounds pick
// layaways by their last update, not by when the money came in. The bounds use the day column and
// the ordering uses the date and time, which also sorts layaways within one day.
const MoneyRows kLayaways = {u"select sum(COALESCE(PaymentsTotal,0)) as Payments",
                             u"select Layaway.*",
                             u" FROM Layaway",
                             u"",
                             u" and Layaway.locationid=",
                             u" and Layaway.CustomerID=",
                             u" and Layaway.LastUpdateDate>=",
                             u" and Layaway.LastUpdateDate<=",
                             u" ORDER BY UpdateDateTime DESC",
                             u" ORDER BY UpdateDateTime ASC"};

// The sum is named Refunds here, not Payments as in the other sets, so code reading the totals
// form must ask for that column.
const MoneyRows kRefunds = {u"select round(sum(COALESCE(RefundAmount,0)),2) as Refunds",
                            u"select *",
                            u" FROM Refund",
                            u"",
                            u" and Refund.locationid=",
                            u" and Refund.CustomerID=",
                            u" and Refund.lastupdatedate>=",
                            u" and Refund.lastupdatedate<=",
                            u" ORDER BY RefundDate DESC",
                            u" ORDER BY RefundDate ASC"};

// The first row of a totals statement; false when it does not run or has no row.
bool firstRow(const qelSqlStatement& s, ReadOnlyCursor& cursor) {
    return qelRecordStore::query(cursor, s.text, s.params) && cursor.FetchNext();
}

double number(ReadOnlyCursor& cursor, const char16_t* column) { return cursor.GetFieldValue(column).toDouble(); }

// The named sum of a totals statement, 0 when it yields none.
double total(const qelSqlStatement& s, const char16_t* column) {
    // A statement that fails and one without a row both give 0, so a caller cannot tell them
    // apart.
    ReadOnlyCursor cursor;
    const double value = firstRow(s, cursor) ? number(cursor, column) : 0.0;
    cursor.Close();
    return value;
}

}  // namespace

qelSqlStatement buildSalesLinesQuery(const qelString& customerId, const qelString& from, const qelString& to,
                                     int totalsOnly, int newestFirst) {
    qelSqlStatement s;
    const qelString lineDiscount(discount);
    if (totalsOnly) {
        s.text = qelString(u"select round(sum(") + lineAmount + u"),2) as SalesAmount,round(sum(" + lineDiscount +
                 u"),2) as DiscountAmount,round(sum(Tax1Amount),2) as Tax1Amount,round(sum(Tax2Amount),2) as "
                 u"Tax2Amount,round(sum(Tax3Amount),2) as Tax3Amount";
    } else {
        s.text = qelString(u"select *,round((") + lineTax + u"),2) as taxamount,round(" + lineDiscount +
                 u",2) as discountamount,round(((" + lineAmount + u")+(" + lineTax + u")-(" + lineDiscount +
                 u")),2) as itemtotal";
    }
    s.text += linesOfOrders;
    s.text += u" WHERE 1=1";
    bind(s, u" and OrderDetail.locationid=", qelRecordStore::locationId());
    // These two conditions carry no bound values of their own here, so they can stand between the
    // bound ones without disturbing the order of the values.
    s.text += owed;
    s.text += saleLine;
    bindIfGiven(s, u" and OrderDetail.CustomerID=", customerId);
    lineDateBounds(s, from, to);
    if (!totalsOnly)
        s.text += newestFirst ? u" ORDER BY OrderDetail.UpdateDateTime DESC" : u" ORDER BY OrderDetail.UpdateDateTime ASC";
    return s;
}

// Works in two layers: the inner select sums the lines of each group, and the outer one rounds the
// sums and derives the amount. The last parameter is ignored, as the list has one fixed order.
qelSqlStatement buildReturnsQuery(const qelString& customerId, const qelString& from, const qelString& to,
                                  int totalsOnly, int) {
    const qelString lineDiscount(discount);
    const qelString sums = qelString(u"sum(") + lineAmount + u") as OrderReturnsAmount,sum(" + lineDiscount +
                           u") as OrderReturnsDiscountAmount,sum(COALESCE(Tax1Amount,0)) as OrderReturnsTax1Amount,"
                           u"sum(COALESCE(Tax2Amount,0)) as OrderReturnsTax2Amount,sum(COALESCE(Tax3Amount,0)) as "
                           u"OrderReturnsTax3Amount";
    // The names read here are the aliases set in sums, so the two strings must change together.
    const qelString rounded =
        u"round(COALESCE(OrderReturnsAmount,0),2) as ReturnAmount,round(COALESCE(OrderReturnsDiscountAmount,0),2) as "
        u"DiscountAmount,round(COALESCE(OrderReturnsTax1Amount,0),2) as Tax1Amount,"
        u"round(COALESCE(OrderReturnsTax2Amount,0),2) as Tax2Amount,round(COALESCE(OrderReturnsTax3Amount,0),2) as "
        u"Tax3Amount";
    qelSqlStatement s;
    // Because the totals form groups by customer, a customer without returns yields no row at all,
    // not a row of zeros.
    if (totalsOnly) {
        s.text = u"select OrderCustomerID," + rounded + u" FROM (select OrderDetail.CustomerID as OrderCustomerID," +
                 sums;
    } else {
        // Amount is worked out from the unrounded sums and rounded once: 30.00 less 3.00 discount
        // plus 2.16 tax gives 29.16.
        s.text = u"select ReturnDate,ProductID," + rounded +
                 u",round(COALESCE(OrderReturnsQuantity,0),2) as Quantity,round(COALESCE(OrderReturnsAmount,0)-"
                 u"COALESCE(OrderReturnsDiscountAmount,0)+COALESCE(OrderReturnsTax1Amount,0)+"
                 u"COALESCE(OrderReturnsTax2Amount,0)+COALESCE(OrderReturnsTax3Amount,0),2) as Amount FROM (select "
                 u"OrderDetail.lastupdatedate as ReturnDate,OrderDetail.ProductID as ProductID,OrderDetail.CustomerID," +
                 sums + u",sum(COALESCE(OrderQuantity,0)) as OrderReturnsQuantity";
    }
    s.text += linesOfOrders;
    // This condition brings the WHERE keyword, so it cannot become optional without leaving the "
    // and" after it with nothing to follow.
    bind(s, u" WHERE OrderDetail.CustomerID=", customerId);
    bind(s, u" and OrderDetail.locationid=", qelRecordStore::locationId());
    s.text += owed;
    s.text += returnLine;
    lineDateBounds(s, from, to);
    // The bracket closes the inner select opened above, and the outer query needs the alias after
    // it. In the list form, returns of one product on the same day merge into one row with their
    // quantities added.
    s.text += totalsOnly ? u" GROUP BY OrderDetail.CustomerID) orderreturns"
                         : u" GROUP BY OrderDetail.lastupdatedate,OrderDetail.ProductID,OrderDetail.CustomerID) "
                           u"orderreturns ORDER BY ReturnDate DESC";
    return s;
}

qelSqlStatement buildCustomerPaymentsQuery(const qelString& customerId, const qelString& from, const qelString& to,
                                           int totalsOnly, int newestFirst) {
    return buildMoneyRows(kCustomerPayments, customerId, from, to, totalsOnly, newestFirst);
}

qelSqlStatement buildAirtimePaymentsQuery(const qelString& customerId, const qelString& from, const qelString& to,
                                          int totalsOnly, int newestFirst) {
    return buildMoneyRows(kAirtimePayments, customerId, from, to, totalsOnly, newestFirst);
}

qelSqlStatement buildRepairPaymentsQuery(const qelString& customerId, const qelString& from, const qelString& to,
                                         int totalsOnly, int newestFirst) {
    return buildMoneyRows(kRepairPayments, customerId, from, to, totalsOnly, newestFirst);
}

qelSqlStatement buildLayawaysQuery(const qelString& customerId, const qelString& from, const qelString& to,
                                   int totalsOnly, int newestFirst) {
    return buildMoneyRows(kLayaways, customerId, from, to, totalsOnly, newestFirst);
}

qelSqlStatement buildRefundsQuery(const qelString& customerId, const qelString& from, const qelString& to,
                                  int totalsOnly, int newestFirst) {
    return buildMoneyRows(kRefunds, customerId, from, to, totalsOnly, newestFirst);
}

bool computeCustomerTotals(const qelString& customerId, CustomerTotals& totals) {
    totals = CustomerTotals();
    Customer customer;
    // Looking the customer up first keeps false for an unknown key; a query that fails later still
    // ends in true.
    if (customerId.isEmpty() || !customer.loadByUid(customerId)) return false;
    // The figures of the balance come from its one definition.
    CustomerBalance figures;
    qelString message;
    // On failure the message is dropped and these six figures keep the 0 they were reset to, while
    // the sums below are still tried.
    if (computeCustomerBalance(customerId, qelString(), qelString(), figures, message)) {
        totals.sales = figures.sales;
        totals.returns = figures.returns;
        totals.payments = figures.payments;
        totals.refunds = figures.refunds;
        totals.change = figures.change;
        totals.balance = figures.balance;
    }
    // Serves as both date bounds, which drops them, so the three sums reach over all dates.
    const qelString none;
    totals.airtimePayments = total(buildAirtimePaymentsQuery(customerId, none, none, 1, 1), u"Payments");
    totals.repairPayments = total(buildRepairPaymentsQuery(customerId, none, none, 1, 1), u"Payments");
    totals.layawayPayments = total(buildLayawaysQuery(customerId, none, none, 1, 1), u"Payments");
    return true;
}
