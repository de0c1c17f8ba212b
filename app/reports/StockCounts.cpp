#include "app/reports/StockCounts.h"

#include <utility>
#include <vector>

#include "app/reports/ReportSql.h"
#include "db/ReadOnlyCursor.h"
#include "records/RecordTransaction.h"
#include "records/qelRecordStore.h"

using namespace ReportSql;

namespace {

// A sum per product over a table of movements of the location.
void movements(qelSqlStatement& s, const qelString& table, const qelString& quantity, const qelString& alias,
               const qelString& productId) {
    s.text += qelString(u" LEFT JOIN (select ") + table + u".ProductID as ProductID,SUM(COALESCE(" + table + u"." +
              quantity + u",0)) as Quantity FROM " + table + u" WHERE 1=1" + active(table);
    bind(s, (qelString(u" and ") + table + u".locationid=").cStr(), qelRecordStore::locationId());
    bindIfGiven(s, (qelString(u" and ") + table + u".ProductID=").cStr(), productId);
    s.text += qelString(u" GROUP BY ") + table + u".ProductID) " + alias + u" ON prods.qeluid=" + alias + u".ProductID";
}

const char16_t* const kCurrent =
    u"COALESCE(received.Quantity,0)+COALESCE(adjusted.Quantity,0)+COALESCE(soldlines.Returned,0)-COALESCE(soldlines."
    u"Sold,0)";

qelSqlStatement stock(const qelString& productId, const qelString& categoryId, bool withPrice) {
    const qelString quantity = u"COALESCE(OrderDetail.OrderQuantity,0)";
    qelSqlStatement s;
    s.text = qelString(u"select prods.qeluid as ProductID,prods.Name as ProductName,prods.Sku as Sku,prods.CreatedDate as "
                       u"ProductCreatedDate,COALESCE(soldlines.Sold,0) as sold,COALESCE(soldlines.Returned,0) as "
                       u"returnedquantity,COALESCE(adjusted.Quantity,0) as AdjustmentQuantity,COALESCE(received."
                       u"Quantity,0) as ReceivedInventory,") +
             kCurrent + u" as CurrentInventory";
    if (withPrice) s.text += qelString(u",") + cents(qelString(u"(") + kCurrent + u")*COALESCE(prods.Price,0)") +
                             u" as InventoryValue";
    s.text += u" FROM (select qeluid,Name,Sku,CreatedDate,Price FROM Product WHERE COALESCE(IsServiceProduct,'')<>'Y' "
              u"and LOWER(COALESCE(Sku,''))<>'giftcard'" +
              active(u"Product");
    bind(s, u" and Product.locationid=", qelRecordStore::locationId());
    bindIfGiven(s, u" and Product.qeluid=", productId);
    bindIfGiven(s, u" and Product.CategoryID=", categoryId);
    s.text += qelString(u") prods LEFT JOIN (select OrderDetail.ProductID as ProductID,sum(CASE WHEN "
                        u"OrderDetail.ItemType='RETURN' THEN 0 ELSE ") +
              quantity + u" END) as Sold,sum(CASE WHEN OrderDetail.ItemType='RETURN' THEN " + quantity +
              u" ELSE 0 END) as Returned" + linesOfOrders + u" WHERE 1=1" + settled + active(u"OrderDetail") +
              active(u"OrderHeader");
    bind(s, u" and OrderDetail.locationid=", qelRecordStore::locationId());
    bindIfGiven(s, u" and OrderDetail.ProductID=", productId);
    s.text += u" GROUP BY OrderDetail.ProductID) soldlines ON prods.qeluid=soldlines.ProductID";
    movements(s, u"InventoryAdjustment", u"AdjustmentQuantity", u"adjusted", productId);
    movements(s, u"ProductInventory", u"Quantity", u"received", productId);
    return s;
}

}  // namespace

qelSqlStatement buildProductInventoryQuery(const qelString& productId, const qelString& categoryId) {
    qelSqlStatement s = stock(productId, categoryId, false);
    s.text += u" ORDER BY prods.Name,prods.qeluid";
    return s;
}

qelSqlStatement buildInventoryValueQuery(const qelString& productId, const qelString& categoryId) {
    const qelSqlStatement inner = stock(productId, categoryId, true);
    qelSqlStatement s;
    s.text = u"select * FROM (";
    append(s, inner);
    s.text += u") counted WHERE counted.CurrentInventory>0 ORDER BY counted.ProductName,counted.ProductID";
    return s;
}

bool recalculateProductInventory(const qelString& productId, int64_t& count, qelString& message) {
    count = 0;
    std::vector<std::pair<qelString, double>> counts;
    const qelSqlStatement s = buildProductInventoryQuery(productId, qelString());
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, s.text, s.params)) {
        message = qelString(u"The stock counts could not be computed: ") + cursor.GetLastError();
        return false;
    }
    while (cursor.FetchNext())
        counts.emplace_back(cursor.GetFieldValue(u"ProductID"), cursor.GetFieldValue(u"CurrentInventory").toDouble());
    const bool failed = cursor.HasError();
    if (failed) message = qelString(u"The stock counts could not be computed: ") + cursor.GetLastError();
    cursor.Close();
    if (failed) return false;

    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    const qelString update = u"update Product set CurrentInventory=? where qeluid=?";
    for (const auto& [id, current] : counts)
        if (!qelRecordStore::execute(update, {qelSqlValue::real(current), qelSqlValue(id)}, message)) return false;
    if (!transaction.commit(message)) return false;
    count = static_cast<int64_t>(counts.size());
    return true;
}
