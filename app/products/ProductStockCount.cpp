/*
 * Counts stock in SQL from order lines, adjustments and receipts instead of trusting the stored
 * figure. The private helpers each build one grouped subquery with its bound values, and
 * buildProductInventoryQuery() joins them to Product and strings their values together in text
 * order. countProductInventory() reads a single row of that query, while
 * recalculateProductInventory() reads all its rows and then writes them back to Product. Because
 * both run the same statement, a count shown and a count stored follow the same rules.
 */
#include "app/products/ProductStockCount.h"

#include <utility>
#include <vector>

#include "db/ReadOnlyCursor.h"
#include "records/LineKind.h"
#include "records/RecordTransaction.h"
#include "records/SaleStatus.h"
#include "records/SalesRecordIo.h"
#include "records/qelRecordStore.h"

namespace {

// A sum per product of one kind of movement; every value of its conditions
// is bound, in the order the text holds its placeholders. The product's key
// is compared as the records' indexes compare it, so that they serve it.
struct Movement {
    // The two fields must grow together: a condition added to the text needs its value appended at
    // the same position in params.
    qelString text;
    qelSqlParams params;
};

// itemTypeTest must hold exactly one placeholder, which is bound to the return kind. The caller
// picks sales with "<> ?" and returns with "= ?", so the same three leading values serve both.
Movement orderLines(const char16_t* alias, const char16_t* itemTypeTest, const qelString& productId) {
    Movement m;
    m.text = qelString(
                 u"(SELECT d.ProductID, SUM(COALESCE(d.OrderQuantity, 0)) q FROM OrderDetail d"
                 u" JOIN OrderHeader h ON h.qeluid = d.OrderID"
                 u" WHERE h.OrderStatus = ? AND d.locationid = ? AND ") +
             itemTypeTest;
    m.params.emplace_back(qelString(saleStatusText(SaleStatus::Settled)));
    m.params.emplace_back(qelRecordStore::locationId());
    m.params.emplace_back(qelString(lineKindText(LineKind::Return)));
    // The product condition stands last in the text, so its value is bound last. It narrows the
    // sum to one product before grouping; without it the sum covers all products of the location.
    if (!productId.isEmpty()) {
        m.text += qelString(u" AND ") + SalesRecordIo::matches(u"ProductID");
        m.params.emplace_back(productId);
    }
    m.text += qelString(u" GROUP BY d.ProductID) ") + alias;
    return m;
}

// Table and column names go straight into the SQL, so they must be fixed names from the code,
// never input. Only the location and the product are bound.
Movement tableSum(const char16_t* alias, const char16_t* table, const char16_t* column, const qelString& productId) {
    Movement m;
    m.text =
        qelString(u"(SELECT ProductID, SUM(COALESCE(") + column + u", 0)) q FROM " + table + u" WHERE locationid = ?";
    m.params.emplace_back(qelRecordStore::locationId());
    if (!productId.isEmpty()) {
        m.text += qelString(u" AND ") + SalesRecordIo::matches(u"ProductID");
        m.params.emplace_back(productId);
    }
    m.text += qelString(u" GROUP BY ProductID) ") + alias;
    return m;
}

}  // namespace

qelSqlStatement buildProductInventoryQuery(const qelString& productId, const qelString& categoryId) {
    // A rental goes out and comes back by its serial number: its order lines
    // are no stock sold or returned.
    const qelString notRental = u" AND COALESCE(p.IsRentalProduct, 'N') <> 'Y'";
    // The rental test belongs to the ON condition of the two order-line joins. A rental product
    // therefore keeps its row with sold and returned at 0; in the WHERE clause the same test would
    // drop the product altogether.
    const struct {
        const char16_t* alias;
        Movement movement;
        qelString condition;
    } joins[] = {{u"s", orderLines(u"s", u"UPPER(d.ItemType) <> ?", productId), notRental},
                 {u"r", orderLines(u"r", u"UPPER(d.ItemType) = ?", productId), notRental},
                 {u"a", tableSum(u"a", u"InventoryAdjustment", u"AdjustmentQuantity", productId), qelString()},
                 {u"i", tableSum(u"i", u"ProductInventory", u"Quantity", productId), qelString()}};
    // A product without movements of one kind has a null sum, which counts as 0. With 10 received,
    // an adjustment of -1, 2 returned and 4 sold, CurrentInventory is 2 - 1 + 10 - 4 = 7.
    qelSqlStatement s;
    s.text =
        u"SELECT p.qeluid AS ProductID, p.Name AS ProductName, p.Sku AS Sku,"
        u" p.CreatedDate AS ProductCreatedDate,"
        u" ROUND(COALESCE(s.q, 0), 2) AS sold, ROUND(COALESCE(r.q, 0), 2) AS returnedquantity,"
        u" ROUND(COALESCE(a.q, 0), 2) AS AdjustmentQuantity, ROUND(COALESCE(i.q, 0), 2) AS ReceivedInventory,"
        u" ROUND(COALESCE(r.q, 0) + COALESCE(a.q, 0) + COALESCE(i.q, 0) - COALESCE(s.q, 0), 2)"
        u" AS CurrentInventory FROM Product p";
    // Each subquery has at most one row per product, so the joins cannot multiply one another's
    // sums. Text and values are appended in the same pass, which keeps the placeholders of the
    // four joins in step with their values.
    for (const auto& [alias, movement, condition] : joins) {
        s.text += qelString(u" LEFT JOIN ") + movement.text + u" ON " + alias + u".ProductID = p.qeluid" + condition;
        s.params.insert(s.params.end(), movement.params.begin(), movement.params.end());
    }
    s.text += u" WHERE p.IsServiceProduct <> 'Y' AND p.locationid = ?";
    // The values of the WHERE clause follow those of the joins, in the order location, category,
    // product.
    s.params.emplace_back(qelRecordStore::locationId());
    if (!categoryId.isEmpty()) {
        s.text += qelString(u" AND ") + SalesRecordIo::matches(u"CategoryID");
        s.params.emplace_back(categoryId);
    }
    if (!productId.isEmpty()) {
        s.text += u" AND p.qeluid = ?";
        s.params.emplace_back(productId);
    }
    return s;
}

bool countProductInventory(const qelString& productId, double& count) {
    // An empty key would select every product and the first row would be taken for the answer, so
    // it is refused here. On failure count keeps its old value.
    if (productId.isEmpty()) return false;
    const qelSqlStatement s = buildProductInventoryQuery(productId, qelString());
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, s.text, s.params) || !cursor.FetchNext()) return false;
    count = cursor.GetFieldValue(u"CurrentInventory").toDouble(2);
    return true;
}

bool recalculateProductInventory(const qelString& productId, qelString& message) {
    const qelSqlStatement s = buildProductInventoryQuery(productId, qelString());
    // The counts are collected first, and the inner block ends the cursor's life before the
    // transaction starts and the updates run.
    std::vector<std::pair<qelString, qelString>> counts;
    {
        ReadOnlyCursor cursor;
        if (!qelRecordStore::query(cursor, s.text, s.params)) {
            message = cursor.GetLastError();
            return false;
        }
        while (cursor.FetchNext())
            counts.emplace_back(cursor.GetFieldValue(u"ProductID"), cursor.GetFieldValue(u"CurrentInventory"));
        // FetchNext() also ends the loop on an error, and writing then would update only some of
        // the products.
        if (cursor.HasError()) {
            message = cursor.GetLastError();
            return false;
        }
    }
    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    for (const auto& [key, count] : counts) {
        // A failed update returns before commit(), so the earlier updates of this run are not
        // committed either.
        if (!qelRecordStore::execute(u"UPDATE Product SET CurrentInventory = ? WHERE qeluid = ?",
                                     {qelSqlValue::real(count.toDouble(2)), qelSqlValue(key)}, message))
            return false;
    }
    return transaction.commit(message);
}
