/*
 * Stores goods receipts and keeps product stock in step with them. The record remembers the
 * product and quantity last read or written; save writes the row, and moveStock turns the
 * difference into stock changes in the same transaction. A save moves the remembered values
 * forward only once it has succeeded, so a failed one can be repeated from the same starting
 * point.
 */
#include "records/ProductInventory.h"

#include "records/RecordChecks.h"
#include "records/RecordTransaction.h"
#include "records/StockServices.h"

#include <utility>

const qelRecordTable<ProductInventory>& ProductInventory::table() {
    static const qelRecordTable<ProductInventory> t = qelRecordTable<ProductInventory>(u"ProductInventory")
        .text(u"ProductID", &ProductInventory::ProductID, 40)
        .text(u"PurchaseOrderID", &ProductInventory::PurchaseOrderID, 40)
        .text(u"SupplierID", &ProductInventory::SupplierID, 40)
        .text(u"SupplierInvoiceNo", &ProductInventory::SupplierInvoiceNo, 40)
        .text(u"ShipmentDate", &ProductInventory::ShipmentDate, 10)
        .amount(u"Cost", &ProductInventory::Cost)
        .amount(u"Quantity", &ProductInventory::Quantity)
        .index(u"ProductID")
        .index(u"SupplierID");
    return t;
}

bool ProductInventory::clear() {
    qelRecord<ProductInventory>::clear();
    // A new receipt starts from no product and zero, so its first save adds the full quantity.
    loadedProductID = qelString();
    loadedQuantity = 0.0;
    return true;
}

void ProductInventory::afterLoad() {
    loadedProductID = ProductID;
    loadedQuantity = Quantity;
}

bool ProductInventory::validate(qelString& message) {
    if (ProductID.length() == 0) return refuse(message, u"Product ID is not set");
    return true;
}

bool ProductInventory::save(qelString& message) {
    if (!validate(message)) return false;
    const qelString key = qeluid, number = NativeID;
    // Tried again, from the receipt as it was, when it meets other tills' locks.
    const bool saved = RecordTransaction::runRetrying(
        [&](qelString& text) {
            // Undoes what a failed attempt may have set; a leftover key would make the retry look
            // like an update instead of an insert.
            qeluid = key;
            NativeID = number;
            return write(text) && moveStock(text);
        },
        message);
    if (!saved) {
        qeluid = key;
        NativeID = number;
        return false;
    }
    afterLoad();
    return true;
}

bool ProductInventory::moveStock(qelString& message) const {
    // Raising a receipt of 10 to 12 adds 2 to the stock; lowering it to 7 takes 3 off.
    if (loadedProductID.equalsNoCase(ProductID))
        return updateProductStock(ProductID, qelString(), Quantity - loadedQuantity, message);
    // A receipt moved to another product moves both, the smaller key first
    // as every save that moves stock locks its products.
    std::pair<qelString, double> moves[2] = {{loadedProductID, -loadedQuantity}, {ProductID, Quantity}};
    // A receipt of 5 moved from product B to A first adds 5 to A, then takes 5 from B. Two saves
    // locking the same pair in opposite orders could wait on each other.
    if (moves[1].first.view() < moves[0].first.view()) std::swap(moves[0], moves[1]);
    for (const auto& [product, change] : moves)
        if (!updateProductStock(product, qelString(), change, message)) return false;
    return true;
}
