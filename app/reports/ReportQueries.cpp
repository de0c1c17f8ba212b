/*
 * Builds the SQL text and bound values of the business reports, and runs one statement itself, the
 * payment totals by method. Each builder appends to one qelSqlStatement from left to right: a ? in
 * the text takes the next entry of params, so a value must be bound at the moment its condition is
 * appended. Product, customer and revenue figures sum the derived table of settledLineShares; per
 * product or customer, the sums are left-joined to a master list so that rows without activity
 * stay, with zeros. Taxes and commissions read the order lines directly through settledLines.
 */
#include "app/reports/ReportQueries.h"

#include "app/reports/ReportSql.h"
#include "db/ReadOnlyCursor.h"
#include "records/Refund.h"
#include "records/qelRecordStore.h"

using namespace ReportSql;

namespace {

// The settled, active lines of the location in the period, with a further
// join where one is given.
void settledLines(qelSqlStatement& s, const qelString& from, const qelString& to, const qelString& join = qelString()) {
    // WHERE 1=1 lets each condition begin with "and", so callers can append more after this
    // returns. The join stands before WHERE and must start with a space. The status test also
    // drops lines whose order is not found, despite the outer join, because a NULL status never
    // equals the settled one.
    s.text += qelString(linesOfOrders) + join + u" WHERE 1=1" + settled + active(u"OrderDetail") +
              active(u"OrderHeader");
    bind(s, u" and OrderDetail.locationid=", qelRecordStore::locationId());
    dayBounds(s, u"OrderDetail.lastupdatedate", from, to);
}

// The settled lines of the period as a derived table "shares" (see
// ReportSql::lineShares): a report of sales adds these, so its totals are the
// orders'.
void settledLineShares(qelSqlStatement& s, const qelString& from, const qelString& to) {
    // lineShares calls the lambda after writing its select list, so the location and dates are
    // bound inside the innermost query. Cents follow an order's running sum: three lines of 1.004
    // run to 1.004, 2.008 and 3.012, rounded 1.00, 2.01 and 3.01, which gives shares of 1.00, 1.01
    // and 1.00. Rounded one by one they would total 3.00 instead of 3.01.
    lineShares(s, [&](qelSqlStatement& lines) { settledLines(lines, from, to); });
}

// sum(expression) over sale lines (sign 1) or return lines.
qelString sumWhere(bool returns, const qelString& expression) {
    // A line whose ItemType is NULL fails the comparison and falls to the ELSE branch, so it
    // counts as a sale.
    return qelString(u"sum(CASE WHEN ") + isReturn + (returns ? u" THEN " : u" THEN 0 ELSE ") + u"(" + expression +
           (returns ? u") ELSE 0 END)" : u") END)");
}

// Taxes of sale lines less taxes of return lines.
qelString netTax(int n) {
    const qelString column = qelString(u"COALESCE(OrderDetail.Tax") + qelString::fromInt(n) + u"Amount,0)";
    // cents writes its expression into the text twice, so it must not be given one holding a ?,
    // which would then need two values. Here the difference of the sums is rounded, not each line:
    // 8.25 on sales and 1.10 on returns give 7.15.
    return cents(sumWhere(false, column) + u"-" + sumWhere(true, column)) + u" as Tax" + qelString::fromInt(n) +
           u"Amount";
}

}  // namespace

qelSqlStatement buildDetailedSalesQuery(const qelString& from, const qelString& to, const qelString& karatId,
                                        const qelString& categoryId) {
    qelSqlStatement s;
    // Returns are positive in all these columns, so they are subtracted. Net sales of 100, net
    // returns of 20 and costs of 60 and 12 give a profit of 100-20-60+12 = 32; tax enters the two
    // amounts but not the profit.
    s.text = qelString(u"select prods.qeluid as ProductID,prods.Name as ProductName,prods.Sku as Sku,prods.Weight as "
                       u"Weight,prods.KaratID as KaratID,") +
             cents(u"COALESCE(SalesNet,0)+COALESCE(SalesTax,0)") + u" as salesamount," +
             cents(u"COALESCE(SalesQuantity,0)") + u" as salesquantity," +
             cents(u"COALESCE(ReturnsNet,0)+COALESCE(ReturnsTax,0)") + u" as returnsamount," +
             cents(u"COALESCE(ReturnsQuantity,0)") + u" as returnsquantity," +
             cents(u"COALESCE(SalesCost,0)-COALESCE(ReturnsCost,0)") + u" as cost," +
             cents(u"COALESCE(SalesNet,0)-COALESCE(ReturnsNet,0)-COALESCE(SalesCost,0)+COALESCE(ReturnsCost,0)") +
             u" as profit FROM (select qeluid,Name,Sku,Weight,KaratID FROM Product WHERE 1=1";
    bindIfGiven(s, u" and KaratID=", karatId);
    bindIfGiven(s, u" and CategoryID=", categoryId);
    // In shares a return line has negative Gross, Discount and Net, but Quantity, Cost and Tax
    // keep their stored sign, so only Net is negated here. A return with Net -20 and Tax 1.60
    // gives 20 and 1.60, shown as a returnsamount of 21.60.
    s.text += u") prods LEFT JOIN (select ProductID," + sumShares(false, u"Quantity") + u" as SalesQuantity," +
              sumShares(false, u"Net") + u" as SalesNet," + sumShares(false, u"Tax") + u" as SalesTax," +
              sumShares(false, u"Cost") + u" as SalesCost," + sumShares(true, u"Quantity") + u" as ReturnsQuantity," +
              sumShares(true, u"-Net") + u" as ReturnsNet," + sumShares(true, u"Tax") + u" as ReturnsTax," +
              sumShares(true, u"Cost") + u" as ReturnsCost FROM";
    settledLineShares(s, from, to);
    // The id as second key fixes the order of products that share a name.
    s.text += u" GROUP BY ProductID) soldlines ON prods.qeluid=soldlines.ProductID ORDER BY prods.Name,prods.qeluid";
    return s;
}

qelSqlStatement buildTaxSummaryQuery(const qelString& from, const qelString& to) {
    qelSqlStatement s;
    s.text = qelString(u"select ") + netTax(1) + u"," + netTax(2) + u"," + netTax(3);
    // An aggregate without GROUP BY gives one row even when no line matches; its sums are NULL
    // then.
    settledLines(s, from, to);
    return s;
}

qelSqlStatement buildTaxDetailsQuery(const qelString& from, const qelString& to) {
    qelSqlStatement s;
    s.text = qelString(u"select OrderDetail.lastupdatedate as TaxDate,") + netTax(1) + u"," + netTax(2) + u"," +
             netTax(3);
    settledLines(s, from, to);
    // Unlike the summary, a period without lines gives no row at all. A date whose sales and
    // returns taxes cancel out still appears, with 0.
    s.text += u" GROUP BY OrderDetail.lastupdatedate ORDER BY OrderDetail.lastupdatedate ASC";
    return s;
}

qelSqlStatement buildPayrollSummaryQuery(const qelString& from, const qelString& to, const qelString& employeeId) {
    qelString deductions;
    // Joins the sums of Deduction1Amount to Deduction9Amount with plus signs. Each column is
    // coalesced on its own, since one NULL operand would turn the whole total into NULL.
    for (int n = 1; n <= 9; ++n) {
        if (n > 1) deductions += u"+";
        deductions += qelString(u"SUM(COALESCE(PayrollRecord.Deduction") + qelString::fromInt(n) + u"Amount,0))";
    }
    qelSqlStatement s;
    s.text = qelString(u"select PayrollRecord.EmployeeID as EmployeeID,Employee.FirstName as FirstName,"
                       u"Employee.LastName as LastName,") +
             cents(u"SUM(COALESCE(PayrollRecord.GrossPay,0))") + u" as PayrollGrossPay," + cents(deductions) +
             u" as PayrollDeductionsAmount," + cents(u"SUM(COALESCE(PayrollRecord.NetPay,0))") +
             u" as PayrollNetPay FROM PayrollRecord LEFT OUTER JOIN Employee ON "
             u"PayrollRecord.EmployeeID=Employee.qeluid WHERE 1=1" +
             active(u"PayrollRecord");
    bind(s, u" and PayrollRecord.locationid=", qelRecordStore::locationId());
    dayBounds(s, u"PayrollRecord.PaymentDate", from, to);
    bindIfGiven(s, u" and PayrollRecord.EmployeeID=", employeeId);
    // The names must be grouped because they are selected without an aggregate. Payroll rows with
    // no matching employee still form a group, with NULL names.
    s.text += u" GROUP BY PayrollRecord.EmployeeID,Employee.FirstName,Employee.LastName ORDER BY "
              u"Employee.LastName,Employee.FirstName";
    return s;
}

qelSqlStatement buildLaborRecordsQuery(const qelString& from, const qelString& to) {
    qelSqlStatement s;
    s.text = qelString(u"select Employee.FirstName as FirstName,Employee.LastName as LastName,"
                       u"ClockInOutRecord.ClockedInEmployeeID as ClockedInEmployeeID,ClockInOutRecord.ClockInDate as "
                       u"ClockInDate,ClockInOutRecord.ClockInTime as ClockInTime,ClockInOutRecord.ClockOutDate as "
                       u"ClockOutDate,ClockInOutRecord.ClockOutTime as ClockOutTime FROM ClockInOutRecord LEFT OUTER "
                       u"JOIN Employee ON Employee.qeluid=ClockInOutRecord.ClockedInEmployeeID WHERE 1=1") +
             active(u"ClockInOutRecord");
    // The location tested is the employee's. A clock record without a matching employee has NULL
    // here and drops out, so the outer join acts as an inner one.
    bind(s, u" and Employee.locationid=", qelRecordStore::locationId());
    // A record touches the period unless it ended before it or began after it.
    bindIfGiven(s, u" and (COALESCE(ClockInOutRecord.ClockOutDate,'')='' or ClockInOutRecord.ClockOutDate>=", day(from));
    // Closes the parenthesis opened with the lower bound. day(from) is empty exactly when from is,
    // so both are written or neither.
    if (!from.isEmpty()) s.text += u")";
    // Only the clock-in is held against the end of the period. For the 10th to the 20th, a shift
    // from the 20th to the 21st stays, as does one from the 9th to the 10th, but one begun on the
    // 21st does not.
    bindIfGiven(s, u" and ClockInOutRecord.ClockInDate<=", day(to));
    s.text += u" ORDER BY ClockInOutRecord.ClockedInEmployeeID ASC,ClockInOutRecord.ClockInDate "
              u"ASC,ClockInOutRecord.ClockInTime ASC";
    return s;
}

qelSqlStatement buildReceivedPaymentsQuery(const qelString& from, const qelString& to, const qelString& customerId) {
    qelSqlStatement s;
    // The outer joins keep payments whose order or customer is not found, with NULL for the number
    // or name. The order's status is not tested, so payments on unsettled orders are listed too.
    s.text = u"select OrderPayment.*,Customer.Name as CustomerName,OrderHeader.NativeID as OrderNumber FROM "
             u"OrderPayment LEFT OUTER JOIN OrderHeader ON OrderPayment.OrderID=OrderHeader.qeluid LEFT OUTER JOIN "
             u"Customer ON OrderPayment.CustomerID=Customer.qeluid WHERE 1=1" +
             active(u"OrderPayment");
    bind(s, u" and OrderPayment.locationid=", qelRecordStore::locationId());
    bindIfGiven(s, u" and OrderPayment.CustomerID=", customerId);
    dayBounds(s, u"OrderPayment.PaymentDate", from, to);
    s.text += u" ORDER BY OrderPayment.PaymentDate DESC,OrderPayment.updatedatetime DESC";
    return s;
}

namespace {

// The product master of the reports by product: every product, optionally
// of one karat and one category.
void products(qelSqlStatement& s, const qelString& karatId, const qelString& categoryId) {
    // Continues a select list already in s.text, and must be called before the sold lines are
    // joined, since its values are bound first. No active condition is added, so inactive products
    // are listed too.
    s.text += u" FROM (select qeluid,Name,Sku,CreatedDate,CategoryID,Weight,KaratID FROM Product WHERE 1=1";
    bindIfGiven(s, u" and KaratID=", karatId);
    bindIfGiven(s, u" and CategoryID=", categoryId);
    s.text += u") prods";
}

// A one-row sum over a table of the location, bounded on its date column.
void oneRowSum(qelSqlStatement& s, const qelString& sum, const qelString& table, const qelString& condition,
               const qelString& dateColumn, const qelString& from, const qelString& to, const qelString& alias) {
    // Without GROUP BY the inner select yields exactly one row, so joining ON 1=1 neither drops
    // nor repeats the row on its left. Amount is NULL when nothing matches, which the caller has
    // to coalesce. The condition precedes the location and dates, so any values it needs must
    // already be in s.params.
    s.text += qelString(u" LEFT JOIN (select ") + sum + u" as Amount FROM " + table + u" WHERE 1=1" + condition +
              active(table);
    bind(s, (qelString(u" and ") + table + u".locationid=").cStr(), qelRecordStore::locationId());
    dayBounds(s, table + u"." + dateColumn, from, to);
    s.text += qelString(u") ") + alias + u" ON 1=1";
}

}  // namespace

qelSqlStatement buildProductPopularityQuery(const qelString& from, const qelString& to, const qelString& karatId,
                                            const qelString& categoryId) {
    qelSqlStatement s;
    s.text = qelString(u"select prods.qeluid as ProductID,prods.Name as ProductName,prods.Sku as Sku,prods.CreatedDate "
                       u"as ProductCreatedDate,COALESCE(SoldQuantity,0) as SoldQuantity,COALESCE(ReturnedQuantity,0) "
                       u"as ReturnedQuantity,COALESCE(SoldQuantity,0)-COALESCE(ReturnedQuantity,0) as "
                       u"NetSoldQuantity,") +
             cents(u"COALESCE(SoldAmount,0)-COALESCE(ReturnedAmount,0)") + u" as NetRevenue";
    products(s, karatId, categoryId);
    // Return quantities are positive while return Gross is negative, hence the minus on Gross
    // alone. With 5 sold for 50 and 2 returned for 20, the outer select shows 3 and 30.
    s.text += u" LEFT JOIN (select ProductID," + sumShares(false, u"Quantity") + u" as SoldQuantity," +
              sumShares(true, u"Quantity") + u" as ReturnedQuantity," + sumShares(false, u"Gross") +
              u" as SoldAmount," + sumShares(true, u"-Gross") + u" as ReturnedAmount FROM";
    settledLineShares(s, from, to);
    // Sorting uses the alias of the select list. A product with more returned than sold is
    // negative and comes after those without activity.
    s.text += u" GROUP BY ProductID) soldlines ON prods.qeluid=soldlines.ProductID ORDER BY NetSoldQuantity DESC,"
              u"ProductName";
    return s;
}

qelSqlStatement buildCustomerRankingQuery(const qelString& from, const qelString& to) {
    qelSqlStatement s;
    // The list starts from the active customers: lines without a customer, or with an inactive
    // one, appear nowhere. The customer is the one on the order line, not on the order header.
    s.text = qelString(u"select customers.qeluid as CustomerID,customers.Name as CustomerName,") +
             cents(u"COALESCE(Purchases,0)") + u" as TotalPurchases," + cents(u"COALESCE(Returned,0)") +
             u" as TotalReturns," + cents(u"COALESCE(Purchases,0)-COALESCE(Returned,0)") +
             u" as NetPurchases FROM (select qeluid,Name FROM Customer WHERE 1=1" + active(u"Customer") +
             u") customers LEFT JOIN (select CustomerID," + sumShares(false, u"Gross") + u" as Purchases," +
             sumShares(true, u"-Gross") + u" as Returned FROM";
    settledLineShares(s, from, to);
    s.text += u" GROUP BY CustomerID) soldlines ON customers.qeluid=soldlines.CustomerID ORDER BY NetPurchases DESC,"
              u"CustomerName";
    return s;
}

qelSqlStatement buildProfitByCategoryQuery(const qelString& from, const qelString& to, const qelString& karatId,
                                           const qelString& categoryId) {
    // Each of these is itself a difference, so the profit puts the last three in parentheses to
    // make the minus cover both halves. An amount of 100 with 10 discount, 4.50 commission and 60
    // cost leaves 25.50.
    const qelString amount = u"COALESCE(SoldAmount,0)-COALESCE(ReturnedAmount,0)";
    const qelString less = u"COALESCE(SoldDiscount,0)-COALESCE(ReturnedDiscount,0)";
    const qelString paid = u"COALESCE(SoldCommission,0)-COALESCE(ReturnedCommission,0)";
    const qelString spent = u"COALESCE(SoldCost,0)-COALESCE(ReturnedCost,0)";
    qelSqlStatement s;
    s.text = qelString(u"select categories.Name as CategoryName,prods.Weight as Weight,prods.KaratID as KaratID,") +
             cents(amount) + u" as SalesAmount," + cents(less) + u" as SalesDiscountAmount," + cents(paid) +
             u" as SalesCommissionAmount," + cents(spent) + u" as SalesCost," + cents(amount + u"-(" + less + u")-(" +
                                                                                     paid + u")-(" + spent + u")") +
             u" as Profit FROM (select qeluid,Name FROM Category WHERE 1=1" + active(u"Category") +
             u") categories LEFT JOIN (select qeluid,CategoryID,Weight,KaratID FROM Product WHERE 1=1";
    // The filters stand inside prods so that they do not remove categories: a category left
    // without products still gives one row with zero amounts, even when another category was asked
    // for.
    bindIfGiven(s, u" and CategoryID=", categoryId);
    bindIfGiven(s, u" and KaratID=", karatId);
    // Net already has the discount taken off: 90 at 5 percent is 4.50. With a minus in front, the
    // negative Net of a return gives a positive commission to subtract.
    const qelString commission = u"Net*CommissionRate/100.0";
    s.text += u") prods ON categories.qeluid=prods.CategoryID LEFT JOIN (select ProductID," +
              sumShares(false, u"Gross") + u" as SoldAmount," + sumShares(true, u"-Gross") + u" as ReturnedAmount," +
              sumShares(false, u"Discount") + u" as SoldDiscount," + sumShares(true, u"-Discount") +
              u" as ReturnedDiscount," + sumShares(false, commission) + u" as SoldCommission," +
              sumShares(true, u"-" + commission) + u" as ReturnedCommission," + sumShares(false, u"Cost") +
              u" as SoldCost," + sumShares(true, u"Cost") + u" as ReturnedCost FROM";
    settledLineShares(s, from, to);
    s.text += u" GROUP BY ProductID) soldlines ON prods.qeluid=soldlines.ProductID ORDER BY categories.Name";
    return s;
}

qelSqlStatement buildRevenueQuery(const qelString& from, const qelString& to) {
    qelSqlStatement s;
    // ShouldHave comes from the money tables alone, not from the sales: payments of 500, refunds
    // of 40, change of 15 and expenses of 25 leave 420. The aliases read here are those given to
    // oneRowSum below and must match them. For a return, Tax-Net turns a Net of -20 and a tax of
    // 1.60 into 21.60.
    s.text = qelString(u"select ") + cents(u"COALESCE(soldlines.Sold,0)") + u" as GrossSales," +
             cents(u"COALESCE(soldlines.Returned,0)") + u" as GrossReturns," + cents(u"COALESCE(refunds.Amount,0)") +
             u" as Refunds," + cents(u"COALESCE(changegiven.Amount,0)") + u" as ChangeGiven," +
             cents(u"COALESCE(expenses.Amount,0)") + u" as Expenses," + cents(u"COALESCE(payments.Amount,0)") +
             u" as PaymentsReceived," +
             cents(u"COALESCE(payments.Amount,0)-COALESCE(refunds.Amount,0)-COALESCE(changegiven.Amount,0)-"
                   u"COALESCE(expenses.Amount,0)") +
             u" as ShouldHave," +
             // Airtime is the carrier's money, no till takings: shown apart.
             cents(u"COALESCE(airtime.Amount,0)") + u" as AirtimePayments FROM (select " +
             sumShares(false, u"Net+Tax") + u" as Sold," + sumShares(true, u"Tax-Net") + u" as Returned FROM";
    settledLineShares(s, from, to);
    s.text += u") soldlines";
    oneRowSum(s, u"SUM(COALESCE(OrderPayment.PaymentAmount,0))", u"OrderPayment", qelString(), u"PaymentDate", from,
              to, u"payments");
    oneRowSum(s, u"SUM(COALESCE(AirtimePayment.PaymentAmount,0))", u"AirtimePayment",
              u" and COALESCE(AirtimePayment.ReferenceNumber,'')=''", u"lastupdatedate", from, to, u"airtime");
    oneRowSum(s, u"SUM(COALESCE(Expense.PaymentAmount,0))", u"Expense", qelString(), u"lastupdatedate", from, to,
              u"expenses");
    // The change handed back on sales is no refund: it stands apart.
    for (const bool change : {false, true}) {
        // Called anew in each pass because each derived table holds its own copy of the condition.
        // It must run before oneRowSum, so that any values it adds to s.params come ahead of the
        // location and dates.
        const qelString condition = Refund::changeOnSaleSql(u"Refund.", s.params);
        // The first pass sums the refunds that are not change, the second the change alone, so no
        // row is counted in both.
        oneRowSum(s, u"SUM(COALESCE(Refund.RefundAmount,0))", u"Refund",
                  qelString(u" and ") + (change ? condition : u"NOT " + condition), u"RefundDate", from, to,
                  change ? u"changegiven" : u"refunds");
    }
    return s;
}

qelSqlStatement buildGratuityQuery(const qelString& from, const qelString& to) {
    qelSqlStatement s;
    // Order tips and cash tips are each summed per employee before they are joined. Joining the
    // raw rows would multiply them: three orders with 5 each and two cash tips of 10 make six
    // rows, counting 30 and 60 instead of 15 and 20.
    s.text = qelString(u"select employees.qeluid as EmployeeID,employees.FirstName as FirstName,employees.LastName as "
                       u"LastName,") +
             cents(u"COALESCE(orders.Amount,0)+COALESCE(cashtips.Amount,0)") +
             u" as Amount FROM (select qeluid,FirstName,LastName FROM Employee WHERE 1=1" + active(u"Employee") +
             u") employees LEFT JOIN (select OrderHeader.GratuityPaidToEmployeeNo as EmployeeID,"
             u"SUM(COALESCE(OrderHeader.GratuityAmount,0)) as Amount FROM OrderHeader WHERE 1=1" +
             settled + active(u"OrderHeader");
    bind(s, u" and OrderHeader.locationid=", qelRecordStore::locationId());
    dayBounds(s, u"OrderHeader.lastupdatedate", from, to);
    s.text += u" GROUP BY OrderHeader.GratuityPaidToEmployeeNo) orders ON employees.qeluid=orders.EmployeeID LEFT "
              u"JOIN (select CashTip.TippedEmployeeID as EmployeeID,SUM(COALESCE(CashTip.Amount,0)) as Amount FROM "
              u"CashTip WHERE 1=1" +
              active(u"CashTip");
    // The location limits the orders and the cash tips, each in its own subquery, but not the
    // employees, so active employees of other locations are listed too.
    bind(s, u" and CashTip.locationid=", qelRecordStore::locationId());
    dayBounds(s, u"CashTip.ReportedDate", from, to);
    s.text += u" GROUP BY CashTip.TippedEmployeeID) cashtips ON employees.qeluid=cashtips.EmployeeID ORDER BY "
              u"employees.LastName,employees.FirstName";
    return s;
}

namespace {

qelString commissionOfLine() {
    // Two units at 50 with 10 percent off and a rate of 5 percent give (100-10)*5/100.0 = 4.50.
    // The result is unrounded: the detail rounds each line, the summary only the finished sum.
    return qelString(u"(((") + lineAmount + u")-(" + discount + u"))*COALESCE(OrderDetail.CommissionRate,0)/100.0)";
}

// The settled sale lines of the period with a commission, of one employee when given.
void commissionedLines(qelSqlStatement& s, const qelString& from, const qelString& to, const qelString& employeeId,
                       const qelString& join = qelString()) {
    settledLines(s, from, to, join);
    // Returns are left out, not netted, so they do not lower a commission. The rate is not tested
    // here: lines at rate 0 add nothing to the summary, and the detail excludes them itself.
    s.text += saleLine;
    bindIfGiven(s, u" and OrderDetail.EmployeeID=", employeeId);
}

}  // namespace

qelSqlStatement buildCommissionsQuery(int summary, const qelString& from, const qelString& to,
                                      const qelString& employeeId) {
    qelSqlStatement s;
    if (!summary) {
        s.text = qelString(u"select OrderDetail.EmployeeID as EmployeeID,Employee.FirstName as FirstName,"
                           u"Employee.LastName as LastName,OrderDetail.OrderQuantity as OrderQuantity,"
                           u"OrderDetail.UnitPrice as UnitPrice,OrderDetail.CommissionRate as CommissionRate,") +
                 cents(commissionOfLine()) + u" as CommissionAmount";
        // The detail takes the names from this join; being an outer one, it keeps lines whose
        // employee is not found.
        commissionedLines(s, from, to, employeeId, u" LEFT OUTER JOIN Employee ON OrderDetail.EmployeeID=Employee.qeluid");
        s.text += u" and COALESCE(OrderDetail.CommissionRate,0)<>0 ORDER BY Employee.LastName,Employee.FirstName";
        return s;
    }
    // Balance covers the period only: 120 earned and 50 paid leave 70, and it is negative when
    // more was paid than earned.
    s.text = qelString(u"select employees.qeluid as EmployeeID,employees.FirstName as FirstName,employees.LastName as "
                       u"LastName,") +
             cents(u"COALESCE(sales.Amount,0)") + u" as CommissionAmount," + cents(u"COALESCE(paid.Amount,0)") +
             u" as PaidCommissionAmount," + cents(u"COALESCE(sales.Amount,0)-COALESCE(paid.Amount,0)") +
             u" as Balance FROM (select qeluid,FirstName,LastName FROM Employee WHERE 1=1" + active(u"Employee");
    // A given employee is bound three times, once in each derived table. With both dates the
    // values run employee, location, from, to, employee, location, from, to, employee, and moving
    // a block of text means moving its binds with it.
    bindIfGiven(s, u" and Employee.qeluid=", employeeId);
    s.text += u") employees LEFT JOIN (select OrderDetail.EmployeeID as EmployeeID,SUM(" + commissionOfLine() +
              u") as Amount";
    commissionedLines(s, from, to, employeeId);
    s.text += u" GROUP BY OrderDetail.EmployeeID) sales ON employees.qeluid=sales.EmployeeID LEFT JOIN (select "
              u"CommissionsPayment.PaidByEmployeeID as EmployeeID,SUM(COALESCE(CommissionsPayment.PaymentAmount,0)) "
              u"as Amount FROM CommissionsPayment WHERE 1=1" +
              active(u"CommissionsPayment");
    bind(s, u" and CommissionsPayment.locationid=", qelRecordStore::locationId());
    dayBounds(s, u"CommissionsPayment.PaymentDate", from, to);
    bindIfGiven(s, u" and CommissionsPayment.PaidByEmployeeID=", employeeId);
    s.text += u" GROUP BY CommissionsPayment.PaidByEmployeeID) paid ON employees.qeluid=paid.EmployeeID ORDER BY "
              u"employees.LastName,employees.FirstName";
    return s;
}

std::vector<qelProperty> computePaymentTotalsByMethod(const qelString& from, const qelString& to,
                                                      const qelString& customerId, const qelString& employeeId) {
    qelSqlStatement s;
    s.text = qelString(u"select PaymentMethodName,sum(PaymentAmount) as PaymentsTotal FROM OrderPayment WHERE 1=1") +
             active(u"OrderPayment");
    dayBounds(s, u"PaymentDate", from, to);
    bindIfGiven(s, u" AND CustomerID=", customerId);
    bindIfGiven(s, u" and EmployeeID=", employeeId);
    s.text += u" GROUP BY PaymentMethodName";
    std::vector<qelProperty> totals;
    ReadOnlyCursor cursor;
    // A statement that fails gives the same empty list as a period without payments, so the caller
    // cannot tell the two apart.
    if (!qelRecordStore::query(cursor, s.text, s.params)) return totals;
    while (cursor.FetchNext()) {
        // The elements come in the order the database returns the groups, as no sort is asked for.
        qelProperty total(cursor.GetFieldValue(u"PaymentMethodName"), qelString());
        total.number = cursor.GetFieldValue(u"PaymentsTotal").toDouble();
        totals.push_back(total);
    }
    cursor.Close();
    return totals;
}
