#pragma once
// One receipt of goods: product, quantity, cost, supplier and purchase order.

#include "records/qelRecord.h"

class ProductInventory : public qelRecord<ProductInventory> {
public:
    ProductInventory() { clear(); }
    static const qelRecordTable<ProductInventory>& table();

    bool clear();
    void afterLoad();
    bool validate(qelString& message);
    // Writes the receipt and moves the product's stock by what changed, in
    // one transaction, tried again a few times on other tills' locks.
    bool save(qelString& message);
    // Leaves the stock as it is; the rebuild of inventory counts follows.
    static bool remove(const qelString& key) { return removeRow(key, false); }

    // The product and quantity as last read or written: a save moves the
    // stock by the difference.
    qelString loadedProductID;
    double loadedQuantity = 0.0;

    qelString ProductID;
    qelString PurchaseOrderID;
    qelString SupplierID;
    qelString SupplierInvoiceNo;
    qelString ShipmentDate;
    double Cost;
    double Quantity;

private:
    // The stock moves of what the receipt changed.
    bool moveStock(qelString& message) const;
};
