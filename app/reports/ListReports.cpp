/*
 * Builds eight list and total reports from one shared recipe: a description of the statement and
 * its columns, joined with the caller's period and id. Each builder keeps its description in a
 * static constant, built on the first call and reused afterwards, and hands it to lay together
 * with the arguments. There statementOf assembles the bounded statement, and layOut puts title,
 * columns and statement on the report. Nothing that belongs to a single call may therefore be
 * stored in a description.
 */
#include "app/reports/ListReports.h"

#include "app/reports/ReportFrame.h"
#include "app/reports/ReportSql.h"
#include "records/qelRecordStore.h"

using namespace ReportFrame;

namespace {

// Alignment codes for the columns below. Width and alignment stand side by side as plain numbers,
// so swapping the two in a column still compiles.
constexpr int left = 0;
constexpr int right = 2;
constexpr int centre = 4;

// One list report: its statement's fixed pieces, the columns it is bounded
// on, and its layout.
struct ListReport {
    // The pieces are bare pointers and must point at text that outlives the static descriptions,
    // as string literals do. This one stops before WHERE, which statementOf adds.
    const char16_t* select;
    const char16_t* locationColumn;
    const char16_t* dateColumn;
    // Null for a report that takes no id, such as fuel sales or tenders.
    const char16_t* idColumn;
    // Begins with a blank, because it is appended straight after the last condition.
    const char16_t* ending;
    Title title;
    std::vector<Column> columns;
};

// The location is bound in any case and comes first, so WHERE is there whatever else is given and
// the later conditions can begin with " and ". With a from date alone, the expenses statement is
// bounded on locationid= and lastupdatedate>= and then ordered. Both dates are inclusive.
qelSqlStatement statementOf(const ListReport& r, const qelString& from, const qelString& to, const qelString& id) {
    qelSqlStatement s;
    s.text = r.select;
    ReportSql::bind(s, (qelString(u" WHERE ") + r.locationColumn + u"=").cStr(), qelRecordStore::locationId());
    ReportSql::bindIfGiven(s, (qelString(u" and ") + r.dateColumn + u">=").cStr(), from);
    ReportSql::bindIfGiven(s, (qelString(u" and ") + r.dateColumn + u"<=").cStr(), to);
    if (r.idColumn) ReportSql::bindIfGiven(s, (qelString(u" and ") + r.idColumn + u"=").cStr(), id);
    // SQL takes GROUP BY and ORDER BY after the conditions, so the ending has to wait until the
    // last bound is in.
    s.text += r.ending;
    return s;
}

void lay(qelReportViewer& report, const ListReport& r, const qelString& from, const qelString& to,
         const qelString& id = qelString()) {
    layOut(report, r.title, true, from, to, r.columns, statementOf(r, from, to, id));
}

// Both fuel reports print the same four columns and differ in the field behind DATE. The
// references stay valid because the vectors are static; a ListReport takes its own copy.
const std::vector<Column>& fuelColumns(const char16_t* dateColumn) {
    static std::vector<Column> sales = {{u"DATE", 1, centre, u"EntryDate", date, Style::Plain},
                                        {u"FUEL GRADE", 3, left, u"Grade", text, Style::Plain},
                                        {u"VOLUME", 1, right, u"Volume", number, Style::Plain},
                                        {u"AMOUNT", 1, right, u"Amount", amount, Style::Plain}};
    // Copied from the sales columns, so a change there reaches both reports. DATE must stay at
    // index 0, or the wrong column gets the invoice date.
    static std::vector<Column> purchases = [] {
        std::vector<Column> c = sales;
        c[0].field = u"InvoiceDate";
        return c;
    }();
    // Compares the text, not the pointers, since equal literals need not share an address. Any
    // name other than EntryDate selects the purchases.
    return qelString(dateColumn) == u"EntryDate" ? sales : purchases;
}

}  // namespace

void buildExpensesReport(qelReportViewer& report, const qelString& from, const qelString& to,
                         const qelString& paidToId) {
    // With select * the column fields must be named like the table's own columns. Period and order
    // go by lastupdatedate, while the Date column shows PaymentDate.
    static const ListReport r = {u"select * FROM Expense",
                                 u"locationid",
                                 u"lastupdatedate",
                                 u"PaidToID",
                                 u" ORDER BY lastupdatedate DESC",
                                 {u"PAID-OUTS/EXPENSES REPORT"},
                                 {{u"Date", 1, centre, u"PaymentDate", date, Style::Plain},
                                  {u"Paid To", 3, left, u"PaidToName", text, Style::Plain},
                                  {u"Description", 3, left, u"Description", text, Style::Plain},
                                  {u"Amount", 1, right, u"PaymentAmount", amount, Style::Plain}}};
    lay(report, r, from, to, paidToId);
}

void buildAirtimePaymentsReport(qelReportViewer& report, const qelString& from, const qelString& to,
                                const qelString& customerId) {
    static const ListReport r = {u"select * FROM AirtimePayment",
                                 u"locationid",
                                 u"EntryDate",
                                 u"CustomerID",
                                 u" ORDER BY EntryDate DESC",
                                 {u"AIRTIME PAYMENTS REPORT"},
                                 {{u"Entry Date", 1, centre, u"EntryDate", date, Style::Plain},
                                  {u"IMEI", 2, left, u"IMEI", text, Style::Plain},
                                  {u"Telephone", 2, left, u"Telephone", text, Style::Plain},
                                  {u"Description", 3, left, u"Description", text, Style::Plain},
                                  {u"Amount", 1, right, u"PaymentAmount", amount, Style::Plain}}};
    lay(report, r, from, to, customerId);
}

void buildRepairsReport(qelReportViewer& report, const qelString& from, const qelString& to,
                        const qelString& customerId) {
    static const ListReport r = {u"select * FROM RepairOrder",
                                 u"locationid",
                                 u"EntryDate",
                                 u"CustomerID",
                                 u" ORDER BY EntryDate DESC",
                                 {u"REPAIRS REPORT"},
                                 {{u"Entry Date", 1, centre, u"EntryDate", date, Style::Plain},
                                  {u"IMEI", 2, left, u"IMEI", text, Style::Plain},
                                  {u"Telephone", 2, left, u"Telephone", text, Style::Plain},
                                  {u"Status", 1, left, u"RepairStatus", text, Style::Plain},
                                  {u"Returned to Owner", 1, right, u"ReturnedToOwner", 4, Style::Plain, centre},
                                  {u"Returned Date", 1, right, u"ReturnedToOwnerDate", date, Style::Plain, centre}}};
    lay(report, r, from, to, customerId);
}

void buildFuelSalesReport(qelReportViewer& report, const qelString& from, const qelString& to) {
    // One line per day and grade: two sales of 10 and 15 gallons of one grade on one day print as
    // 25. The location column carries its table's name because the statement joins two tables.
    static const ListReport r = {
        u"select EntryDate,Name as Grade,SUM(Gallons) as Volume,SUM(Amount) as Amount FROM FuelSale JOIN FuelType "
        u"ON FuelType.qeluid=FuelTypeID",
        u"FuelSale.locationid", u"EntryDate", nullptr, u" GROUP BY EntryDate,Name ORDER BY EntryDate ASC",
        {u"FUEL SALES REPORT", 14}, fuelColumns(u"EntryDate")};
    lay(report, r, from, to);
}

void buildFuelPurchasesReport(qelReportViewer& report, const qelString& from, const qelString& to,
                              const qelString& supplierId) {
    // The cost is multiplied row by row before it is summed: 100 gallons at 2.50 and 50 at 3.00
    // give 400.00, which a product of the sums would not.
    static const ListReport r = {
        u"select InvoiceDate,Name as Grade,SUM(Volume) as Volume,SUM(Volume*TotalCostPerGallon) as Amount FROM "
        u"FuelPurchase JOIN FuelType ON FuelType.qeluid=FuelTypeID",
        u"FuelPurchase.locationid", u"InvoiceDate", u"SupplierID", u" GROUP BY InvoiceDate,Name ORDER BY InvoiceDate ASC",
        {u"FUEL PURCHASES REPORT", 14}, fuelColumns(u"InvoiceDate")};
    lay(report, r, from, to, supplierId);
}

void buildPriceAdjustmentsReport(qelReportViewer& report, const qelString& from, const qelString& to) {
    // The prices are totals over the quantity, not unit prices. Three pieces with a regular price
    // of 2.00 sold at 1.50 print 6.00, 4.50 and an adjustment of -1.50, so a markdown is negative.
    // A product sold at two sale prices gets a line for each.
    static const ListReport r = {
        u"select Description as ProductName,SUM(Quantity) as Quantity,SUM(RegularPrice*Quantity) as "
        u"RegularPrice,SUM(SalePrice*Quantity) as SalePrice,(SUM(SalePrice*Quantity)-SUM(RegularPrice*Quantity)) as "
        u"AdjustmentAmount FROM GasStationStoreSale",
        u"locationid", u"EntryDate", nullptr, u" GROUP BY Description,SalePrice ORDER BY Description ASC",
        {u"PRICE ADJUSTMENTS REPORT", 14},
        {{u"PRODUCT", 1, left, u"ProductName", text, Style::Plain},
         {u"QTY", 1, right, u"Quantity", number, Style::Plain},
         {u"REGULAR PRICE", 1, right, u"RegularPrice", amount, Style::Plain},
         {u"SALE PRICE", 1, right, u"SalePrice", amount, Style::Plain},
         {u"ADJUSTMENT AMOUNT", 1, right, u"AdjustmentAmount", amount, Style::Plain}}};
    lay(report, r, from, to);
}

void buildCollectedTaxReport(qelReportViewer& report, const qelString& from, const qelString& to) {
    static const ListReport r = {
        u"select TaxID,SUM(TaxableAmount) as TaxableAmount,SUM(CollectedTaxAmount) as CollectedTaxAmount FROM "
        u"CollectedTax",
        u"locationid", u"EntryDate", nullptr, u" GROUP BY TaxID ORDER BY TaxID ASC",
        {u"COLLECTED TAX REPORT", 14},
        {{u"TAX ID", 1, left, u"TaxID", text, Style::Plain},
         {u"TAXABLE AMOUNT", 1, right, u"TaxableAmount", amount, Style::Plain},
         {u"COLLECTED TAX AMOUNT", 1, right, u"CollectedTaxAmount", amount, Style::Plain}}};
    lay(report, r, from, to);
}

void buildTenderInformationReport(qelReportViewer& report, const qelString& from, const qelString& to) {
    // The aliases in the select list are what the columns look up, so an alias and its column
    // field have to be changed together.
    static const ListReport r = {u"select TenderName,SUM(Amount) as Amount FROM TenderInfo",
                                 u"locationid",
                                 u"EntryDate",
                                 nullptr,
                                 u" GROUP BY TenderName ORDER BY TenderName ASC",
                                 {u"TENDER INFORMATION REPORT", 14},
                                 {{u"TENDER", 1, left, u"TenderName", text, Style::Plain},
                                  {u"AMOUNT", 1, right, u"Amount", amount, Style::Plain}}};
    lay(report, r, from, to);
}
