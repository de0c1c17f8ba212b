#include "records/ProductInventory.h"

#include "records/RecordChecks.h"
#include "records/RecordTransaction.h"
#include "records/StockServices.h"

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
    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    qelString key = qeluid, number = NativeID;
    bool ok = write(message);
    if (ok && loadedProductID.equalsNoCase(ProductID)) {
        ok = updateProductStock(ProductID, qelString(), Quantity - loadedQuantity, message);
    } else if (ok) {
        ok = updateProductStock(loadedProductID, qelString(), -loadedQuantity, message) &&
             updateProductStock(ProductID, qelString(), Quantity, message);
    }
    if (!ok || !transaction.commit(message)) {
        qeluid = key;
        NativeID = number;
        return false;
    }
    afterLoad();
    return true;
}
