/*
 * Lays out the store's summary, sales, payroll, inventory, order and rental reports, one function
 * per report. Most of them pick their columns from the shared table through columnsOf, take a
 * statement from a query builder or assemble it here with ReportSql, and pass both to layOut. The
 * link between the two halves is the field name: a column finds its value by the name or alias the
 * statement gives it. Extra title rows are added before layOut, so that they stand above what it
 * adds. In a jewelry installation the two inventory reports hand over to a report of their own.
 */
#include "app/reports/ReportBuilders.h"

#include "app/reports/CustomerBalance.h"
#include "app/reports/JewelryInventory.h"
#include "app/reports/ReportFrame.h"
#include "app/reports/ReportQueries.h"
#include "app/reports/ReportSql.h"
#include "app/reports/StockCounts.h"
#include "foundation/App_Software.h"
#include "foundation/qelDateTime.h"
#include "print/qelReportViewer.h"
#include "records/Employee.h"
#include "records/qelRecordStore.h"

using namespace ReportFrame;

namespace {

// The alignment codes the columns and the header cell take. The values are not consecutive and are
// passed on as they are, so they must not be renumbered.
constexpr int left = 0;
constexpr int right = 2;
constexpr int centre = 4;

// The reports this file lays out.
enum class Layout {
    // A new report needs a name here, its rows in kColumns and a function that lays it out. A name
    // without rows still compiles and gives a report without columns.
    CustomerSummary, TaxSummary, TaxDetails, DetailedSales, Payroll, ReceivedPayments, ProductPopularity,
    CustomerRanking, Profit, Revenue, BillingSummary, Gratuity, UnshippedOrders, ProductCosting, RentedOutProducts,
    InventoryCount, InventoryValue, FulfillmentByCustomer, RentalHistory, Commissions, CommissionsDetail
};

// Ties one column to its report. A column that two reports share is entered once for each of them,
// so changing it for one leaves the other as it was.
struct LayoutColumn {
    Layout layout;
    Column column;
};

// The body columns of every report, each under its report, from left to
// right: the one table the layouts are built from.
const LayoutColumn kColumns[] = {
    {Layout::CustomerSummary, {u"Customer ID", 2, left, u"CustomerID", text, Style::Plain}},
    {Layout::CustomerSummary, {u"Customer Name", 2, left, u"CustomerName", text, Style::Plain}},
    {Layout::CustomerSummary, {u"Sales", 1, right, u"Sales", amount, Style::Plain}},
    {Layout::CustomerSummary, {u"Returns", 1, right, u"Returns", amount, Style::Plain}},
    {Layout::CustomerSummary, {u"Payments", 1, right, u"Payments", amount, Style::Plain}},
    {Layout::CustomerSummary, {u"Refunds", 1, right, u"Refunds", amount, Style::Plain}},
    {Layout::CustomerSummary, {u"Change", 1, right, u"change_given", amount, Style::Plain}},
    {Layout::CustomerSummary, {u"Balance", 1, right, u"Balance", amount, Style::Emphasised}},
    {Layout::TaxSummary, {u"Tax 1 Amount", 2, centre, u"Tax1Amount", amount, Style::Plain}},
    {Layout::TaxSummary, {u"Tax 2 Amount", 2, centre, u"Tax2Amount", amount, Style::Plain}},
    {Layout::TaxSummary, {u"Tax 3 Amount", 2, centre, u"Tax3Amount", amount, Style::Plain}},
    {Layout::TaxDetails, {u"Date", 2, centre, u"TaxDate", date, Style::Plain}},
    {Layout::TaxDetails, {u"Tax 1 Amount", 2, centre, u"Tax1Amount", amount, Style::Summed}},
    {Layout::TaxDetails, {u"Tax 2 Amount", 2, centre, u"Tax2Amount", amount, Style::Summed}},
    {Layout::TaxDetails, {u"Tax 3 Amount", 2, centre, u"Tax3Amount", amount, Style::Summed}},
    {Layout::DetailedSales, {u"Product", 2, left, u"ProductName", text, Style::Plain}},
    {Layout::DetailedSales, {u"Sku", 1, left, u"Sku", text, Style::Plain}},
    {Layout::DetailedSales, {u"Weight", 1, left, u"Weight", text, Style::Plain}},
    {Layout::DetailedSales, {u"Sales", 1, right, u"salesamount", amount, Style::Summed}},
    {Layout::DetailedSales, {u"Qty", 1, right, u"salesquantity", quantity, Style::Plain}},
    {Layout::DetailedSales, {u"Returns", 1, right, u"returnsamount", amount, Style::Summed}},
    {Layout::DetailedSales, {u"Qty", 1, right, u"returnsquantity", quantity, Style::Plain}},
    {Layout::DetailedSales, {u"Cost", 1, right, u"cost", amount, Style::Summed}},
    {Layout::DetailedSales, {u"Profit", 1, right, u"profit", amount, Style::Summed}},
    {Layout::Payroll, {u"Employee ID", 2, left, u"EmployeeID", text, Style::Plain}},
    {Layout::Payroll, {u"First Name", 2, left, u"FirstName", text, Style::Plain}},
    {Layout::Payroll, {u"Last Name", 2, left, u"LastName", text, Style::Plain}},
    {Layout::Payroll, {u"Gross Pay", 1, right, u"PayrollGrossPay", amount, Style::Emphasised}},
    {Layout::Payroll, {u"Deductions", 1, right, u"PayrollDeductionsAmount", amount, Style::Emphasised}},
    {Layout::Payroll, {u"Net Pay", 1, right, u"PayrollNetPay", amount, Style::Emphasised}},
    {Layout::ReceivedPayments, {u"Date", 1, centre, u"PaymentDate", date, Style::Plain}},
    {Layout::ReceivedPayments, {u"Customer", 3, left, u"CustomerName", text, Style::Plain}},
    {Layout::ReceivedPayments, {u"Order", 3, left, u"OrderNumber", text, Style::Plain}},
    {Layout::ReceivedPayments, {u"Method", 2, left, u"PaymentMethodName", text, Style::Plain}},
    {Layout::ReceivedPayments, {u"LayawayItemID", 3, left, u"LayawayItemID", text, Style::Plain}},
    {Layout::ReceivedPayments, {u"Amount", 1, right, u"PaymentAmount", amount, Style::Summed}},
    {Layout::ProductPopularity, {u"Product Name", 2, left, u"ProductName", text, Style::Plain}},
    {Layout::ProductPopularity, {u"Sku", 1, left, u"Sku", text, Style::Plain}},
    {Layout::ProductPopularity, {u"Created Date", 1, left, u"ProductCreatedDate", date, Style::Plain}},
    {Layout::ProductPopularity, {u"Sold Quantity", 1, right, u"SoldQuantity", quantity, Style::Plain}},
    {Layout::ProductPopularity, {u"Returned Qty", 1, right, u"ReturnedQuantity", quantity, Style::Plain}},
    {Layout::ProductPopularity, {u"Net Sold Qty", 1, right, u"NetSoldQuantity", quantity, Style::Plain}},
    {Layout::ProductPopularity, {u"Net Revenue", 1, right, u"NetRevenue", amount, Style::Emphasised}},
    {Layout::CustomerRanking, {u"Customer ID", 2, left, u"CustomerID", text, Style::Plain}},
    {Layout::CustomerRanking, {u"Customer Name", 2, left, u"CustomerName", text, Style::Plain}},
    {Layout::CustomerRanking, {u"Total Purchases", 1, right, u"TotalPurchases", amount, Style::Plain}},
    {Layout::CustomerRanking, {u"Total Returns", 1, right, u"TotalReturns", amount, Style::Plain}},
    {Layout::CustomerRanking, {u"Net Purchases", 1, right, u"NetPurchases", amount, Style::Emphasised}},
    {Layout::Profit, {u"Category", 1, left, u"CategoryName", text, Style::Plain}},
    {Layout::Profit, {u"Gross Sales", 1, right, u"SalesAmount", amount, Style::Plain}},
    {Layout::Profit, {u"Discounts", 1, right, u"SalesDiscountAmount", amount, Style::Plain}},
    {Layout::Profit, {u"Commissions", 1, right, u"SalesCommissionAmount", amount, Style::Plain}},
    {Layout::Profit, {u"Cost", 1, right, u"SalesCost", amount, Style::Plain}},
    {Layout::Profit, {u"Profit", 1, right, u"Profit", amount, Style::Plain}},
    {Layout::Revenue, {u"Gross Sales", 1, right, u"GrossSales", amount, Style::Plain}},
    {Layout::Revenue, {u"Gross Returns", 1, right, u"GrossReturns", amount, Style::Plain}},
    {Layout::Revenue, {u"Refunds", 1, right, u"Refunds", amount, Style::Plain}},
    {Layout::Revenue, {u"Change Given", 1, right, u"ChangeGiven", amount, Style::Plain}},
    {Layout::Revenue, {u"Expenses", 1, right, u"Expenses", amount, Style::Plain}},
    {Layout::Revenue, {u"Received Payments", 1, right, u"PaymentsReceived", amount, Style::Plain}},
    {Layout::Revenue, {u"SHOULD HAVE", 1, right, u"ShouldHave", amount, Style::Plain}},
    {Layout::BillingSummary, {u"Customer", 3, left, u"CustomerName", text, Style::Plain}},
    {Layout::BillingSummary, {u"Balance", 1, right, u"Balance", amount, Style::Emphasised}},
    {Layout::Gratuity, {u"Employee ID", 2, left, u"EmployeeID", text, Style::Plain}},
    {Layout::Gratuity, {u"First Name", 2, left, u"FirstName", text, Style::Plain}},
    {Layout::Gratuity, {u"Last Name", 2, left, u"LastName", text, Style::Plain}},
    {Layout::Gratuity, {u"Amount", 1, right, u"Amount", amount, Style::Plain}},
    {Layout::UnshippedOrders, {u"ORDER DATE", 1, left, u"OrderDate", dateTime, Style::Plain}},
    {Layout::UnshippedOrders, {u"ORDER#", 1, left, u"OrderNo", text, Style::Plain}},
    {Layout::UnshippedOrders, {u"ORDER ID", 2, left, u"OrderID", text, Style::Plain}},
    {Layout::UnshippedOrders, {u"CUSTOMER", 2, left, u"CustomerName", text, Style::Plain}},
    {Layout::UnshippedOrders, {u"PRODUCT", 2, left, u"ProductName", text, Style::Plain}},
    {Layout::UnshippedOrders, {u"ORDERED QUANTITY", 1, left, u"OrderQuantity", text, Style::Plain, centre}},
    {Layout::UnshippedOrders, {u"SHIPPED QTY", 1, left, u"ShippedQuantity", text, Style::Plain, centre}},
    {Layout::UnshippedOrders, {u"UN-SHIPPED QTY", 1, left, u"Remaining", text, Style::Plain, centre}},
    {Layout::ProductCosting, {u"Product Name", 4, left, u"productname", text, Style::Plain}},
    {Layout::ProductCosting, {u"Price", 1, right, u"productprice", amount, Style::Plain}},
    {Layout::ProductCosting, {u"Cost", 1, right, u"cost", amount, Style::Plain}},
    {Layout::RentedOutProducts, {u"PRODUCT", 2, left, u"ProductName", text, Style::Plain}},
    {Layout::RentedOutProducts, {u"SERIAL#", 2, left, u"SerialNumber", text, Style::Plain}},
    {Layout::RentedOutProducts, {u"RENTED ON", 1, left, u"RentalStartDateTime", dateTime, Style::Plain}},
    {Layout::RentedOutProducts, {u"CUSTOMER", 2, left, u"CustomerName", text, Style::Plain}},
    {Layout::InventoryCount, {u"Product Name", 2, left, u"ProductName", text, Style::Plain}},
    {Layout::InventoryCount, {u"Sku", 1, left, u"Sku", text, Style::Plain}},
    {Layout::InventoryCount, {u"Created Date", 1, left, u"ProductCreatedDate", date, Style::Plain}},
    {Layout::InventoryCount, {u"Sold", 1, right, u"sold", quantity, Style::Plain}},
    {Layout::InventoryCount, {u"Returned", 1, right, u"returnedquantity", quantity, Style::Plain}},
    {Layout::InventoryCount, {u"Adjustments", 1, right, u"AdjustmentQuantity", quantity, Style::Plain}},
    {Layout::InventoryCount, {u"Received", 1, right, u"ReceivedInventory", quantity, Style::Plain}},
    {Layout::InventoryCount, {u"Current", 1, right, u"CurrentInventory", quantity, Style::Plain}},
    {Layout::InventoryValue, {u"Product Name", 2, left, u"ProductName", text, Style::Plain}},
    {Layout::InventoryValue, {u"Sku", 1, left, u"Sku", text, Style::Plain}},
    {Layout::InventoryValue, {u"Created Date", 1, left, u"ProductCreatedDate", date, Style::Plain}},
    {Layout::InventoryValue, {u"Quantity", 1, right, u"CurrentInventory", text, Style::Plain}},
    {Layout::InventoryValue, {u"Value", 1, right, u"InventoryValue", amount, Style::Emphasised}},
    {Layout::FulfillmentByCustomer, {u"DATE", 20, centre, u"lastupdatedate", date, Style::Plain}},
    {Layout::FulfillmentByCustomer, {u"ORDER ID", 30, left, u"OrderID", text, Style::Plain}},
    {Layout::FulfillmentByCustomer, {u"PRODUCT ID", 30, left, u"ProductID", text, Style::Plain}},
    {Layout::FulfillmentByCustomer, {u"QUANTITY", 20, right, u"Quantity", text, Style::Plain}},
    {Layout::RentalHistory, {u"SERIAL NUMBER", 2, left, u"SerialNumber", text, Style::Plain}},
    {Layout::RentalHistory, {u"RENTED ON", 1, left, u"RentalDateTime", dateTime, Style::Plain}},
    {Layout::RentalHistory, {u"RETURNED ON", 1, left, u"RentalReturnDateTime", dateTime, Style::Plain}},
    {Layout::RentalHistory, {u"CUSTOMER", 2, left, u"CustomerName", text, Style::Plain}},
    {Layout::Commissions, {u"First Name", 2, left, u"FirstName", text, Style::Plain}},
    {Layout::Commissions, {u"Last Name", 2, left, u"LastName", text, Style::Plain}},
    {Layout::Commissions, {u"Commission", 2, right, u"CommissionAmount", amount, Style::Emphasised}},
    {Layout::Commissions, {u"Paid Commission", 2, right, u"PaidCommissionAmount", amount, Style::Emphasised}},
    {Layout::Commissions, {u"Balance", 2, right, u"Balance", amount, Style::Emphasised}},
    {Layout::CommissionsDetail, {u"Quantity Sold", 2, right, u"OrderQuantity", text, Style::Plain}},
    {Layout::CommissionsDetail, {u"Unit Price", 2, right, u"UnitPrice", amount, Style::Plain}},
    {Layout::CommissionsDetail, {u"Commission Rate", 2, right, u"CommissionRate", amount, Style::Plain}},
    {Layout::CommissionsDetail, {u"Commission Amount", 2, right, u"CommissionAmount", amount, Style::Emphasised}},
};

// The columns of one report, in their order.
std::vector<Column> columnsOf(Layout layout) {
    // Goes through the whole table and copies the matching rows, so the order in the table is the
    // order on paper; BillingSummary, for example, yields Customer and then Balance. The caller
    // owns the copy and may extend it, as the revenue report does, without touching the table.
    std::vector<Column> columns;
    for (const LayoutColumn& c : kColumns)
        if (c.layout == layout) columns.push_back(c.column);
    return columns;
}

}  // namespace

// Shares its query with the billing summary further down, which calls it without dates and prints
// just name and balance. A change to that query's result names has to suit both reports.
void buildCustomerSummaryReport(qelReportViewer& report, const qelString& from, const qelString& to) {
    layOut(report, {u"CUSTOMER SUMMARY REPORT"}, true, from, to, columnsOf(Layout::CustomerSummary),
           buildCustomerSummaryQuery(qelString(), from, to));
}

// Prints the three tax amounts without a date column; the details report below has the same three
// amounts next to a TaxDate.
void buildTaxSummaryReport(qelReportViewer& report, const qelString& from, const qelString& to) {
    layOut(report, {u"TAX SUMMARY REPORT"}, true, from, to, columnsOf(Layout::TaxSummary),
           buildTaxSummaryQuery(from, to));
}

void buildTaxDetailsReport(qelReportViewer& report, const qelString& from, const qelString& to) {
    layOut(report, {u"TAX DETAILS REPORT"}, true, from, to, columnsOf(Layout::TaxDetails),
           buildTaxDetailsQuery(from, to));
}

// Two of its columns are headed Qty; what tells them apart is their field, salesquantity for the
// sales and returnsquantity for the returns. Period, karat and category all have the same type, so
// a swapped pair of arguments compiles and simply filters on the wrong thing.
void buildDetailedSalesReport(qelReportViewer& report, const qelString& from, const qelString& to,
                              const qelString& karatId, const qelString& categoryId) {
    layOut(report, {u"DETAILED SALES REPORT"}, true, from, to, columnsOf(Layout::DetailedSales),
           buildDetailedSalesQuery(from, to, karatId, categoryId));
}

// The employee comes last here and in the query alike; like the dates it is a plain string, so the
// order has to be kept by hand.
void buildPayrollReport(qelReportViewer& report, const qelString& from, const qelString& to,
                        const qelString& employeeId) {
    layOut(report, {u"PAYROLL REPORT", 14}, true, from, to, columnsOf(Layout::Payroll),
           buildPayrollSummaryQuery(from, to, employeeId));
}

void buildReceivedPaymentsReport(qelReportViewer& report, const qelString& from, const qelString& to,
                                 const qelString& customerId) {
    layOut(report, {u"RECEIVED PAYMENTS REPORT"}, true, from, to, columnsOf(Layout::ReceivedPayments),
           buildReceivedPaymentsQuery(from, to, customerId));
    // Gives payments without a customer's name a text to print instead. The name must match the
    // field of the Customer column in kColumns, or the default belongs to no printed column.
    report.setDefaultValue(u"CustomerName", u"Walk-in Customer");
}

// Net Sold Qty and Net Revenue are fields of their own in the query's result, not worked out by
// the layout, so a change in how they are reckoned belongs in the query.
void buildProductPopularityReport(qelReportViewer& report, const qelString& from, const qelString& to,
                                  const qelString& karatId, const qelString& categoryId) {
    layOut(report, {u"PRODUCT POPULARITY REPORT"}, true, from, to, columnsOf(Layout::ProductPopularity),
           buildProductPopularityQuery(from, to, karatId, categoryId));
}

void buildCustomerRankingReport(qelReportViewer& report, const qelString& from, const qelString& to) {
    layOut(report, {u"CUSTOMER RANKING REPORT (TAXES EXCLUDED)"}, true, from, to, columnsOf(Layout::CustomerRanking),
           buildCustomerRankingQuery(from, to));
}

// The lines are categories, not products; karat and category are passed on to narrow what the
// query takes in.
void buildProfitReport(qelReportViewer& report, const qelString& from, const qelString& to, const qelString& karatId,
                       const qelString& categoryId) {
    layOut(report, {u"PROFIT REPORT"}, true, from, to, columnsOf(Layout::Profit),
           buildProfitByCategoryQuery(from, to, karatId, categoryId));
}

void buildRevenueReport(qelReportViewer& report, const qelString& from, const qelString& to) {
    // A copy that can be changed for this call: the extra column below goes to its end, to the
    // right of SHOULD HAVE, and the table stays the same for the next call.
    std::vector<Column> columns = columnsOf(Layout::Revenue);
    // The airtime payments not yet confirmed are the carrier's money, apart
    // from what the till should have; the column is wide enough for its
    // heading to stand apart from "SHOULD HAVE".
    if (App_Software::getInstance().isCellular())
        columns.push_back({u"Airtime Payments", 2, right, u"AirtimePayments", amount, Style::Plain});
    // In a cellular installation the result must also have a field named AirtimePayments, since
    // the added column looks it up by that name.
    layOut(report, {u"REVENUE REPORT"}, true, from, to, columns, buildRevenueQuery(from, to));
}

// Takes no period: the customer summary query gets three empty strings, and of its result this
// report prints two fields, CustomerName and Balance.
void buildBillingSummaryReport(qelReportViewer& report) {
    layOut(report, {u"CUSTOMER BILLING SUMMARY", 12, true}, false, qelString(), qelString(),
           columnsOf(Layout::BillingSummary), buildCustomerSummaryQuery(qelString(), qelString(), qelString()));
}

// The dates go to the query as well as to layOut, so what is counted and what the layout is told
// about the period come from the same two arguments.
void buildGratuityReport(qelReportViewer& report, const qelString& from, const qelString& to) {
    layOut(report, {u"GRATUITY REPORT"}, false, from, to, columnsOf(Layout::Gratuity), buildGratuityQuery(from, to));
}

// Lists the order lines that still have pieces to ship, in the order of the order numbers. A line
// leaves the list as soon as its shipped quantity reaches the ordered one.
void buildUnshippedOrdersReport(qelReportViewer& report) {
    qelSqlStatement s;
    // WHERE 1=1 is true for any row and is there so that further conditions can be appended with "
    // and ". COALESCE reads a missing quantity as 0: 5 ordered and nothing recorded as shipped
    // leaves 5 remaining, 5 and 2 leave 3, and 5 and 5 fail the < test and are not listed. Without
    // it a null would make the comparison unknown and the line would vanish. OrderDate is the
    // line's UpdateDateTime under another name.
    s.text = qelString(u"select OrderHeader.NativeID as OrderNo,OrderDetail.UpdateDateTime as "
                       u"OrderDate,OrderDetail.OrderID as OrderID,Customer.Name as CustomerName,OrderDetail.ProductID "
                       u"as ProductID,Product.Name as ProductName,OrderDetail.OrderQuantity as "
                       u"OrderQuantity,OrderDetail.ShippedQuantity as ShippedQuantity,(COALESCE(OrderDetail."
                       u"OrderQuantity,0)-COALESCE(OrderDetail.ShippedQuantity,0)) as Remaining FROM OrderDetail LEFT "
                       u"OUTER JOIN OrderHeader ON OrderHeader.qeluid=OrderDetail.OrderID LEFT OUTER JOIN Product ON "
                       u"Product.qeluid=OrderDetail.ProductID LEFT OUTER JOIN Customer ON "
                       u"Customer.qeluid=OrderDetail.CustomerID WHERE 1=1") +
             ReportSql::settled + ReportSql::saleLine + ReportSql::active(u"OrderDetail") +
             u" and COALESCE(OrderDetail.ShippedQuantity,0)<COALESCE(OrderDetail.OrderQuantity,0)";
    // The location is bound before ORDER BY is appended; a condition after it would not be valid
    // SQL.
    ReportSql::bind(s, u" and OrderDetail.locationid=", qelRecordStore::locationId());
    s.text += u" ORDER BY OrderHeader.NativeID ASC";
    layOut(report, {u"Un-shipped Orders", 12, true}, false, qelString(), qelString(),
           columnsOf(Layout::UnshippedOrders), s);
}

// Adds up the costing rows of a product: rows of 3.00 and 4.50 print a cost of 7.50 beside its
// price. The inner join leaves out products without a costing row, so a product missing from the
// report has no cost recorded rather than a cost of 0.
void buildProductCostingReport(qelReportViewer& report, const qelString& karatId, const qelString& categoryId) {
    qelSqlStatement s;
    s.text = qelString(u"select Product.Name as productname,Product.Price as productprice,sum(ProductCosting.Cost) as "
                       u"cost FROM ProductCosting INNER JOIN Product ON ProductCosting.ProductID=Product.qeluid WHERE "
                       u"1=1") +
             ReportSql::active(u"ProductCosting") + ReportSql::active(u"Product");
    ReportSql::bind(s, u" and Product.locationid=", qelRecordStore::locationId());
    // Category is bound before karat, although the parameters come the other way round; each value
    // is paired with its own condition, so the order here does not matter.
    ReportSql::bindIfGiven(s, u" and Product.CategoryID=", categoryId);
    ReportSql::bindIfGiven(s, u" and Product.KaratID=", karatId);
    s.text += u" GROUP BY Product.Name,Product.Price ORDER BY Product.Name";
    layOut(report, {u"PRODUCT COSTING REPORT"}, false, qelString(), qelString(), columnsOf(Layout::ProductCosting), s);
}

void buildRentedOutProductsReport(qelReportViewer& report) {
    qelSqlStatement s;
    // A part is out while its last rental started after its last return. The stamps are compared
    // as text, which works for YYYYMMDDHHMMSS because the largest unit comes first. A missing
    // stamp counts as '', which sorts before any date: rented and never returned is listed, never
    // rented is not, since '' is not greater than ''. Started 20240105100000 and returned
    // 20240107090000 is not listed either. returnRentalProduct writes the return stamp this relies
    // on.
    s.text = qelString(u"select ProductPart.*,Product.Sku as Sku,Product.Name as ProductName,Customer.Name as "
                       u"CustomerName FROM ProductPart LEFT OUTER JOIN Product ON Product.qeluid=ProductPart.ProductID "
                       u"LEFT OUTER JOIN Customer ON Customer.qeluid=ProductPart.RentedByCustomerID WHERE "
                       u"COALESCE(ProductPart.RentalStartDateTime,'')>COALESCE(ProductPart.RentalLastReturnDateTime,'')") +
             ReportSql::active(u"ProductPart");
    ReportSql::bind(s, u" and ProductPart.locationid=", qelRecordStore::locationId());
    // The item that has been out longest comes first.
    s.text += u" ORDER BY ProductPart.RentalStartDateTime ASC";
    layOut(report, {u"RENTED OUT PRODUCTS REPORT", 14, true}, false, qelString(), qelString(),
           columnsOf(Layout::RentedOutProducts), s);
}

// The karat matters to the jewelry report alone; the general count is narrowed by category.
void buildInventoryCountReport(qelReportViewer& report, const qelString& karatId, const qelString& categoryId) {
    if (App_Software::getInstance().isJewelry()) {
        buildJewelryInventoryReport(report, karatId, categoryId);
        // Without this return the general count would be laid out on the same report after the
        // jewelry one.
        return;
    }
    layOut(report, {u"INVENTORY COUNT REPORT"}, false, qelString(), qelString(), columnsOf(Layout::InventoryCount),
           buildInventoryCountQuery(categoryId));
}

void buildInventoryValueReport(qelReportViewer& report, const qelString& karatId, const qelString& categoryId) {
    // The jewelry store values its pieces on the count report itself.
    if (App_Software::getInstance().isJewelry()) {
        buildJewelryInventoryReport(report, karatId, categoryId);
        return;
    }
    // The name of the report goes in as a row of its own, because layOut's title is taken up by
    // the note below it. This call has to stay first, or the note would stand above the name.
    addTitleRow(report, u"INVENTORY VALUE REPORT", 12);
    layOut(report, {u"( Note: Only products with positive inventory are shown )"}, false, qelString(), qelString(),
           columnsOf(Layout::InventoryValue), buildInventoryValueQuery(qelString(), categoryId));
}

// Puts the fulfilment rows of the location in the order of their day, and within a day by
// updatedatetime. An empty customer adds no condition, so the rows of all customers are listed.
void buildFulfillmentByCustomerReport(qelReportViewer& report, const qelString& from, const qelString& to,
                                      const qelString& customerId) {
    qelSqlStatement s;
    // The table's name is spelled this way in the conditions and the ordering too; the spellings
    // have to agree with each other and with the database.
    s.text = qelString(u"select * FROM OrderFullfilment WHERE 1=1") + ReportSql::active(u"OrderFullfilment");
    ReportSql::bind(s, u" and OrderFullfilment.locationid=", qelRecordStore::locationId());
    ReportSql::bindIfGiven(s, u" and OrderFullfilment.CustomerID=", customerId);
    // The day bounds are on lastupdatedate, the same field the DATE column prints, so the printed
    // days match the period asked for.
    ReportSql::dayBounds(s, u"OrderFullfilment.lastupdatedate", from, to);
    s.text += u" ORDER BY OrderFullfilment.lastupdatedate,OrderFullfilment.updatedatetime";
    layOut(report, {u"ORDER FULLFILMENT REPORT BY CUSTOMER"}, true, from, to, columnsOf(Layout::FulfillmentByCustomer),
           s);
}

// The customer comes before the dates here, unlike in the other reports with a customer; since all
// three are strings, the compiler does not notice a mix-up.
void buildRentalHistoryReport(qelReportViewer& report, const qelString& customerId, const qelString& from,
                              const qelString& to) {
    // A date counts from 8 characters on, a full YYYYMMDD; anything shorter is treated as not
    // given. The same two flags steer the conditions and the title, so the title names just the
    // bounds that were applied.
    const bool byFrom = from.length() >= 8, byTo = to.length() >= 8;
    qelSqlStatement s;
    s.text = qelString(u"select ProductRentalHistory.*,Customer.Name as CustomerName FROM ProductRentalHistory LEFT "
                       u"OUTER JOIN Customer ON Customer.qeluid=ProductRentalHistory.RentedByCustomerID WHERE 1=1") +
             ReportSql::active(u"ProductRentalHistory");
    ReportSql::bind(s, u" and ProductRentalHistory.locationid=", qelRecordStore::locationId());
    ReportSql::bindIfGiven(s, u" and ProductRentalHistory.RentedByCustomerID=", customerId);
    // Needs no time added: as text, 20240105093000 is greater than the bare 20240105, so rentals
    // on the first day are in.
    if (byFrom) ReportSql::bind(s, u" and ProductRentalHistory.RentalDateTime>=", from);
    // Stretched to the last second of the day. Against a bare 20240107 a rental of 20240107093000
    // would be greater and drop out; against 20240107235959 it stays. A time given with the date
    // is cut off first. The bounds look at the start of the rental, so one begun earlier and
    // returned within the period is not listed.
    if (byTo) ReportSql::bind(s, u" and ProductRentalHistory.RentalDateTime<=", to.left(8) + u"235959");
    s.text += u" ORDER BY ProductRentalHistory.RentalDateTime ASC";
    qelString title = u"RENTAL HISTORY REPORT";
    if (!customerId.isEmpty()) title += qelString(u" Customer: ") + customerId;
    if (byFrom) title += qelString(u" From Date: ") + formatDisplayDateTime(from);
    if (byTo) title += qelString(u" To Date: ") + formatDisplayDateTime(to);
    // The title row is built by hand, and the row has to be there before its cell is added. layOut
    // then gets an empty title, so that the text does not appear twice.
    report.addHeaderRow(0, 0, 0);
    report.addHeaderCell(title, 100, left, text, qelColor(255, 255, 255), qelColor(0, 0, 0), u"Arial", 14, 1, 0, 0, 0);
    layOut(report, {u""}, false, qelString(), qelString(), columnsOf(Layout::RentalHistory), s);
}

// The empty last argument stands where the detailed report passes its employee, so this one is not
// narrowed to a single person. The summary value goes to the query unchanged.
void buildCommissionsReport(qelReportViewer& report, int summary, const qelString& from, const qelString& to) {
    layOut(report, {u"COMMISSIONS REPORT"}, true, from, to, columnsOf(Layout::Commissions),
           buildCommissionsQuery(summary, from, to, qelString()));
}

void buildCommissionsDetailReport(qelReportViewer& report, int summary, const qelString& from, const qelString& to,
                                  const qelString& employeeId) {
    addTitleRow(report, u"COMMISSIONS DETAILED REPORT BY EMPLOYEE", 12);
    Employee employee;
    // The empty test comes first, so no employee is looked up without an id. When the id is not
    // found, the two title rows are left out, but the report is still laid out with the query for
    // that id.
    if (!employeeId.isEmpty() && employee.loadByUid(employeeId)) {
        addTitleRow(report, qelString(u"Employee ID: ") + employeeId, 10);
        addTitleRow(report, qelString(u"Employee Name: ") + employee.FirstName + u" " + employee.LastName, 10);
    }
    // The title is empty because the rows added above already serve as the heading.
    layOut(report, {u""}, false, from, to, columnsOf(Layout::CommissionsDetail),
           buildCommissionsQuery(summary, from, to, employeeId));
}
