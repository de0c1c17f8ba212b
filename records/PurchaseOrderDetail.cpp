/*
 * Stores purchase order lines and changes their received quantities. Receipts are adjusted on the
 * stored rows, either one line by its key or, through applyReceivedQuantity, across the lines of
 * an order that hold the product. Line objects already in memory do not see these adjustments.
 */
#include "records/PurchaseOrderDetail.h"

#include <algorithm>

#include "db/IDatabase.h"
#include "foundation/qelMoney.h"
#include "records/RecordTransaction.h"

const qelRecordTable<PurchaseOrderDetail>& PurchaseOrderDetail::table() {
    // ReceivedQuantity is InsertOnly: saving an existing line leaves the stored value alone, so an
    // old copy of the line cannot overwrite receipts booked meanwhile.
    static const qelRecordTable<PurchaseOrderDetail> t = qelRecordTable<PurchaseOrderDetail>(u"PurchaseOrderDetail")
        .text(u"OrderID", &PurchaseOrderDetail::OrderID, 40)
        .text(u"Sku", &PurchaseOrderDetail::Sku, 40)
        .text(u"SupplierSku", &PurchaseOrderDetail::SupplierSku, 30)
        .text(u"ProductID", &PurchaseOrderDetail::ProductID, 40)
        .text(u"Name", &PurchaseOrderDetail::Name, 60)
        .amount(u"OrderQuantity", &PurchaseOrderDetail::OrderQuantity)
        .amount(u"ReceivedQuantity", &PurchaseOrderDetail::ReceivedQuantity, 0.0, qelColumnSpec::InsertOnly)
        .amount(u"UnitCost", &PurchaseOrderDetail::UnitCost)
        .index(u"OrderID")
        .index(u"Name")
        .index(u"Sku");
    return t;
}

bool PurchaseOrderDetail::addReceivedQuantity(const qelString& lineKey, double quantity) {
    qelString message;
    return lineKey.length() > 0 && adjust(lineKey, u"ReceivedQuantity", quantity, message);
}

bool PurchaseOrderDetail::applyReceivedQuantity(const qelString& orderKey, const qelString& productId,
                                                double quantity) {
    // Counts in whole cents, 2.5 being 250, so that the subtractions are exact and reach zero.
    int64_t left = qelMoney::cents(quantity);
    if (left == 0) return true;
    qelString message;
    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    std::vector<PurchaseOrderDetail> found;
    if (!loadList(found, {{u"OrderID", u"=", orderKey}, {u"ProductID", u"=", productId}}, u"NativeID", 1))
        return false;
    for (const PurchaseOrderDetail& line : found) {
        if (left == 0) break;
        int64_t received = qelMoney::cents(line.ReceivedQuantity);
        // Lines ordered 5 and 4, with 3 already received on the first: receiving 4 puts 2 on each.
        // Taking back 6 from received 5 and 2 takes 5 from the first and 1 from the second.
        int64_t room = left > 0 ? qelMoney::cents(line.OrderQuantity) - received : received;
        if (room <= 0) continue;
        int64_t take = std::min(room, left > 0 ? left : -left);
        if (left < 0) take = -take;
        if (!adjust(line.qeluid, u"ReceivedQuantity", static_cast<double>(take) / 100.0, message)) return false;
        left -= take;
    }
    return transaction.commit(message);
}

bool PurchaseOrderDetail::removeLine(const qelString& lineKey, qelString& message) {
    if (removeRow(lineKey, false)) return true;
    // Without a database the message stays as it was.
    IDatabase* db = qelRecordStore::database();
    if (db) db->GetLastError(message);
    return false;
}
