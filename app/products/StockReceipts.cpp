/*
 * Saves, corrects and removes stock receipts while keeping the received quantities on purchase
 * order lines in step. Each public entry that changes a receipt opens a transaction, works out the
 * change in quantity and passes it on, mostly through moveOrderLines(), and commits only when all
 * steps succeeded. moveOrderLines() opens no transaction itself and relies on its callers for
 * that.
 */
#include "app/products/StockReceipts.h"

#include <algorithm>
#include <vector>

#include "foundation/qelMoney.h"
#include "records/LastDatabaseError.h"
#include "records/ProductInventory.h"
#include "records/PurchaseOrderDetail.h"
#include "records/RecordTransaction.h"
#include "records/StockServices.h"

namespace {

bool refuse(qelString& message, const qelString& reason) {
    message = reason;
    return false;
}

bool loadReceipt(const qelString& key, ProductInventory& receipt, qelString& message) {
    if (receipt.loadByUid(key)) return true;
    return refuse(message, u"The record no longer exists");
}

}  // namespace

// Works in whole hundredths, so comparisons are exact. With lines ordered 5 and received 3, and
// ordered 4 and received 4, the room is 2.00. A change of +3.00 spreads 2.00 over the lines and
// puts the remaining 1.00 on the last line.
bool StockReceipts::moveOrderLines(const qelString& orderKey, const qelString& productId, double change,
                                   qelString& message) {
    const int64_t cents = qelMoney::cents(change);
    if (orderKey.isEmpty() || cents == 0) return true;
    std::vector<PurchaseOrderDetail> lines;
    if (!PurchaseOrderDetail::loadList(lines, {{u"OrderID", u"=", orderKey}, {u"ProductID", u"=", productId}},
                                       u"NativeID", 1))
        return refuse(message, lastDatabaseError());
    // An order that has no line for this product leaves nothing to move, which counts as success.
    if (lines.empty()) return true;
    int64_t room = 0;
    // A line received beyond its order counts as no room; a negative value would hide the room on
    // other lines.
    for (const PurchaseOrderDetail& line : lines)
        room += std::max<int64_t>(
            0, qelMoney::cents(line.OrderQuantity) - qelMoney::cents(line.ReceivedQuantity));
    // A reduction is spread in full, so only an increase can leave a rest.
    const int64_t spread = cents > 0 ? std::min(cents, room) : cents;
    if (spread != 0 &&
        !PurchaseOrderDetail::applyReceivedQuantity(orderKey, productId, static_cast<double>(spread) / 100.0))
        return refuse(message, lastDatabaseError());
    const int64_t rest = cents - spread;
    if (rest == 0) return true;
    return PurchaseOrderDetail::adjust(lines.back().getUid(), u"ReceivedQuantity", static_cast<double>(rest) / 100.0,
                                       message);
}

bool StockReceipts::saveReceipt(ProductInventory& receipt, const qelString& lineKey, qelString& message) {
    RecordTransaction transaction(RecordTransaction::Whole);
    if (!transaction.begun(message)) return false;
    // Only the difference is moved: a receipt changed from 5 to 8 moves 3, a new one its whole
    // quantity. It is taken before save() runs.
    const double change = receipt.Quantity - (receipt.getUid().isEmpty() ? 0.0 : receipt.loadedQuantity);
    if (!receipt.save(message)) return false;
    // A given line key sends the whole change to that line, without looking at its room; otherwise
    // the order's lines for the product share it.
    const bool linesMoved = lineKey.isEmpty()
                                ? moveOrderLines(receipt.PurchaseOrderID, receipt.ProductID, change, message)
                                : PurchaseOrderDetail::adjust(lineKey, u"ReceivedQuantity", change, message);
    return linesMoved && transaction.commit(message);
}

bool StockReceipts::correctReceipt(const qelString& receiptKey, double quantity, qelString& message) {
    RecordTransaction transaction(RecordTransaction::Whole);
    ProductInventory receipt;
    if (!transaction.begun(message) || !loadReceipt(receiptKey, receipt, message)) return false;
    // Must be worked out before the next line overwrites the stored quantity. Rounding both uses
    // alike makes the lines move by exactly what the receipt does.
    const double change = roundToDecimals(quantity, 2) - receipt.Quantity;
    receipt.Quantity = roundToDecimals(quantity, 2);
    return receipt.save(message) && moveOrderLines(receipt.PurchaseOrderID, receipt.ProductID, change, message) &&
           transaction.commit(message);
}

bool StockReceipts::removeReceipt(const qelString& receiptKey, qelString& message) {
    RecordTransaction transaction(RecordTransaction::Whole);
    ProductInventory receipt;
    if (!transaction.begun(message) || !loadReceipt(receiptKey, receipt, message)) return false;
    // The receipt's quantity is taken back from the stock and the order lines before its row is
    // deleted. Unlike the two saving methods, this one moves the stock by an explicit call.
    if (!updateProductStock(receipt.ProductID, qelString(), -receipt.Quantity, message) ||
        !moveOrderLines(receipt.PurchaseOrderID, receipt.ProductID, -receipt.Quantity, message))
        return false;
    if (!ProductInventory::remove(receiptKey)) return refuse(message, lastDatabaseError());
    return transaction.commit(message);
}
