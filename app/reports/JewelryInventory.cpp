/*
 * Counts a jewelry store's pieces and prints one line for each. The query wraps the shared stock
 * count statement and adds weight, price, cost and karat from the product tables; the reader turns
 * its rows into ProductStatistics records, and the report writes those records as lines. Stock
 * state and value come from the records' own methods, not from SQL.
 */
#include "app/reports/JewelryInventory.h"

#include <cmath>

#include "app/products/ProductStockCount.h"
#include "app/reports/ReportFrame.h"
#include "app/reports/ReportSql.h"
#include "db/ReadOnlyCursor.h"
#include "print/qelReportViewer.h"
#include "records/qelRecordStore.h"

using namespace ReportFrame;

namespace {

constexpr int left = 0;
constexpr int right = 2;
constexpr int centred = 4;

// Whole pieces: a count is kept with decimals, a piece is not.
int32_t pieces(double count) { return static_cast<int32_t>(std::lround(count)); }

}  // namespace

// The inner statement is appended before the karat condition, so its parameters stay ahead of the
// karat's, in the order of the placeholders.
qelSqlStatement buildJewelryInventoryQuery(const qelString& karatId, const qelString& categoryId) {
    qelSqlStatement s;
    s.text = u"select counted.ProductID as ProductID,counted.ProductName as Name,counted.Sku as Sku,"
             u"counted.ProductCreatedDate as ProductCreatedDate,Product.Weight as Weight,Product.Price as Price,"
             u"Product.ProductCost as ProductCost,Karat.Name as Karat,counted.sold as sold,"
             u"counted.returnedquantity as returnedquantity,counted.AdjustmentQuantity as AdjustmentQuantity,"
             u"counted.ReceivedInventory as ReceivedInventory FROM (";
    ReportSql::append(s, buildProductInventoryQuery(qelString(), categoryId));
    // The outer join keeps pieces that have no karat, unless a karat is asked for. The COALESCE
    // calls matter as well: comparing a null Sku with <> gives null in SQL, which would drop the
    // product from the list.
    s.text += u") counted INNER JOIN Product ON Product.qeluid=counted.ProductID LEFT OUTER JOIN Karat ON "
              u"Karat.qeluid=Product.KaratID WHERE COALESCE(Product.IsRentalProduct,'N')<>'Y' and "
              u"LOWER(COALESCE(Product.Sku,''))<>'giftcard'";
    ReportSql::bindIfGiven(s, u" and Product.KaratID=", karatId);
    s.text += u" ORDER BY Product.qeluid";
    return s;
}

std::vector<ProductStatistics> readJewelryInventory(const qelString& karatId, const qelString& categoryId) {
    std::vector<ProductStatistics> pieceList;
    const qelSqlStatement s = buildJewelryInventoryQuery(karatId, categoryId);
    ReadOnlyCursor cursor;
    // A statement that fails returns the same empty list as a location without pieces, so a caller
    // cannot tell the two apart.
    if (!qelRecordStore::query(cursor, s.text, s.params)) return pieceList;
    while (cursor.FetchNext()) {
        ProductStatistics p;
        p.Sku = cursor.GetFieldValue(u"Sku");
        p.ProductID = cursor.GetFieldValue(u"ProductID");
        p.Name = cursor.GetFieldValue(u"Name");
        p.Karat = cursor.GetFieldValue(u"Karat");
        p.Weight = cursor.GetFieldValue(u"Weight");
        p.ProductCreatedDate = cursor.GetFieldValue(u"ProductCreatedDate");
        p.Price = cursor.GetFieldValue(u"Price").toDouble();
        p.ProductCost = cursor.GetFieldValue(u"ProductCost").toDouble();
        // The three movements are added before rounding, so their decimals are not lost one by
        // one: 0.4 + 0.4 + 0.4 gives 1.2 and counts as 1, where rounding each first would give 0.
        // Halves round away from zero, so 10 received, 1 returned and an adjustment of -2.5 make
        // 8.5 and count as 9. A negative adjustment lowers the count in; it is not added to the
        // count out.
        p.CountIn = pieces(cursor.GetFieldValue(u"ReceivedInventory").toDouble() +
                           cursor.GetFieldValue(u"returnedquantity").toDouble() +
                           cursor.GetFieldValue(u"AdjustmentQuantity").toDouble());
        p.CountOut = pieces(cursor.GetFieldValue(u"sold").toDouble());
        pieceList.push_back(p);
    }
    return pieceList;
}

void buildJewelryInventoryReport(qelReportViewer& report, const qelString& karatId, const qelString& categoryId) {
    // The layout gets an empty statement because the lines are filled below from the records. The
    // keys given to setLineValue() have to match the fourth item of each column here.
    layOut(report, {u"INVENTORY COUNT REPORT"}, false, qelString(), qelString(),
           {{u"Product Name", 2, left, u"Product Name", text, Style::Plain},
            {u"Sku", 1, left, u"Sku", text, Style::Plain},
            {u"Created Date", 1, left, u"Created Date", date, Style::Plain},
            {u"Karat", 1, left, u"Karat", text, Style::Plain},
            {u"Weight", 1, left, u"Weight", text, Style::Plain},
            {u"In Stock", 1, centred, u"In Stock", text, Style::Plain},
            {u"Value", 1, right, u"Value", text, Style::Plain}},
           qelSqlStatement());
    for (const ProductStatistics& p : readJewelryInventory(karatId, categoryId)) {
        report.clearLineValues();
        report.setLineValue(u"Product Name", p.Name);
        report.setLineValue(u"Sku", p.Sku);
        report.setLineValue(u"Created Date", p.ProductCreatedDate);
        report.setLineValue(u"Karat", p.Karat);
        report.setLineValue(u"Weight", p.Weight);
        report.setLineValue(u"In Stock", p.isInStock() ? u"Y" : u"N");
        report.setLineValue(u"Value", qelString::fromDouble(p.stockValue(), 2));
        report.commitLine();
    }
}
