/*
 * Builds the stock count and stock value statements by wrapping the product count in an outer
 * select, which stays open after its WHERE test so that each builder can add conditions and its
 * order.
 */
#include "app/reports/StockCounts.h"

#include "app/products/ProductStockCount.h"
#include "app/reports/ReportSql.h"

namespace {

// The stock count statement as a table of its own, gift cards left out.
qelSqlStatement counted(const qelString& productId, const qelString& categoryId, const qelString& columns) {
    qelSqlStatement s;
    s.text = qelString(u"select ") + columns + u" FROM (";
    ReportSql::append(s, buildProductInventoryQuery(productId, categoryId));
    // COALESCE keeps products without a Sku, since a null compared with <> would drop them.
    s.text += u") counted LEFT JOIN Product ON Product.qeluid=counted.ProductID WHERE "
              u"LOWER(COALESCE(counted.Sku,''))<>'giftcard'";
    return s;
}

}  // namespace

qelSqlStatement buildInventoryCountQuery(const qelString& categoryId) {
    qelSqlStatement s = counted(qelString(), categoryId, u"counted.*");
    s.text += u" ORDER BY counted.ProductName,counted.ProductID";
    return s;
}

qelSqlStatement buildInventoryValueQuery(const qelString& productId, const qelString& categoryId) {
    qelSqlStatement s = counted(productId, categoryId,
                                qelString(u"counted.*,") +
                                    ReportSql::cents(u"counted.CurrentInventory*COALESCE(Product.Price,0)") +
                                    u" as InventoryValue");
    // Zero and negative counts are left out, so they can't lower a total.
    s.text += u" and counted.CurrentInventory>0 ORDER BY counted.ProductName,counted.ProductID";
    return s;
}
