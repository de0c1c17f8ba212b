#include "app/reports/ReportQueries.h"

#include "app/reports/ReportSql.h"
#include "records/qelRecordStore.h"

using namespace ReportSql;

namespace {

// The settled, active lines of the location in the period.
void settledLines(qelSqlStatement& s, const qelString& from, const qelString& to) {
    s.text += qelString(linesOfOrders) + u" WHERE 1=1" + settled + active(u"OrderDetail") + active(u"OrderHeader");
    bind(s, u" and OrderDetail.locationid=", qelRecordStore::locationId());
    dayBounds(s, u"OrderDetail.lastupdatedate", from, to);
}

const qelString kIsReturn = u"OrderDetail.ItemType='RETURN'";

// sum(expression) over sale lines (sign 1) or return lines.
qelString sumWhere(bool returns, const qelString& expression) {
    return qelString(u"sum(CASE WHEN ") + kIsReturn + (returns ? u" THEN " : u" THEN 0 ELSE ") + u"(" + expression +
           (returns ? u") ELSE 0 END)" : u") END)");
}

// Taxes of sale lines less taxes of return lines.
qelString netTax(int n) {
    const qelString column = qelString(u"COALESCE(OrderDetail.Tax") + qelString::fromInt(n) + u"Amount,0)";
    return cents(sumWhere(false, column) + u"-" + sumWhere(true, column)) + u" as Tax" + qelString::fromInt(n) +
           u"Amount";
}

}  // namespace

qelSqlStatement buildDetailedSalesQuery(const qelString& from, const qelString& to, const qelString& karatId,
                                        const qelString& categoryId) {
    const qelString net = qelString(u"(") + lineAmount + u")-(" + discount + u")";
    const qelString cost = qelString(u"COALESCE(OrderDetail.OrderQuantity,0)*COALESCE(OrderDetail.ProductCost,0)");
    qelSqlStatement s;
    s.text = qelString(u"select prods.qeluid as ProductID,prods.Name as ProductName,prods.Sku as Sku,prods.Weight as "
                       u"Weight,prods.KaratID as KaratID,") +
             cents(u"COALESCE(SalesNet,0)+COALESCE(SalesTax,0)") + u" as salesamount,COALESCE(SalesQuantity,0) as "
             u"salesquantity," +
             cents(u"COALESCE(ReturnsNet,0)+COALESCE(ReturnsTax,0)") +
             u" as returnsamount,COALESCE(ReturnsQuantity,0) as returnsquantity," +
             cents(u"COALESCE(SalesCost,0)-COALESCE(ReturnsCost,0)") + u" as cost," +
             cents(u"COALESCE(SalesNet,0)-COALESCE(ReturnsNet,0)-COALESCE(SalesCost,0)+COALESCE(ReturnsCost,0)") +
             u" as profit FROM (select qeluid,Name,Sku,Weight,KaratID FROM Product WHERE 1=1";
    bindIfGiven(s, u" and KaratID=", karatId);
    bindIfGiven(s, u" and CategoryID=", categoryId);
    s.text += u") prods LEFT JOIN (select OrderDetail.ProductID as ProductID," + sumWhere(false, u"COALESCE(OrderDetail.OrderQuantity,0)") +
              u" as SalesQuantity," + sumWhere(false, net) + u" as SalesNet," + sumWhere(false, lineTax) +
              u" as SalesTax," + sumWhere(false, cost) + u" as SalesCost," +
              sumWhere(true, u"COALESCE(OrderDetail.OrderQuantity,0)") + u" as ReturnsQuantity," +
              sumWhere(true, net) + u" as ReturnsNet," + sumWhere(true, lineTax) + u" as ReturnsTax," +
              sumWhere(true, cost) + u" as ReturnsCost";
    settledLines(s, from, to);
    s.text += u" GROUP BY OrderDetail.ProductID) soldlines ON prods.qeluid=soldlines.ProductID ORDER BY prods.Name,prods.qeluid";
    return s;
}

qelSqlStatement buildTaxSummaryQuery(const qelString& from, const qelString& to) {
    qelSqlStatement s;
    s.text = qelString(u"select ") + netTax(1) + u"," + netTax(2) + u"," + netTax(3);
    settledLines(s, from, to);
    return s;
}

qelSqlStatement buildTaxDetailsQuery(const qelString& from, const qelString& to) {
    qelSqlStatement s;
    s.text = qelString(u"select OrderDetail.lastupdatedate as TaxDate,") + netTax(1) + u"," + netTax(2) + u"," +
             netTax(3);
    settledLines(s, from, to);
    s.text += u" GROUP BY OrderDetail.lastupdatedate ORDER BY OrderDetail.lastupdatedate ASC";
    return s;
}

qelSqlStatement buildPayrollSummaryQuery(const qelString& from, const qelString& to, const qelString& employeeId) {
    qelString deductions;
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
    bind(s, u" and Employee.locationid=", qelRecordStore::locationId());
    // A record touches the period unless it ended before it or began after it.
    bindIfGiven(s, u" and (COALESCE(ClockInOutRecord.ClockOutDate,'')='' or ClockInOutRecord.ClockOutDate>=", day(from));
    if (!from.isEmpty()) s.text += u")";
    bindIfGiven(s, u" and ClockInOutRecord.ClockInDate<=", day(to));
    s.text += u" ORDER BY ClockInOutRecord.ClockedInEmployeeID ASC,ClockInOutRecord.ClockInDate "
              u"ASC,ClockInOutRecord.ClockInTime ASC";
    return s;
}

qelSqlStatement buildReceivedPaymentsQuery(const qelString& from, const qelString& to, const qelString& customerId) {
    qelSqlStatement s;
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
