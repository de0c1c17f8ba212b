#pragma once
// One line of a purchase order: product, quantities ordered and received, unit cost.

#include "records/qelRecord.h"

class PurchaseOrderDetail : public qelRecord<PurchaseOrderDetail> {
public:
    PurchaseOrderDetail() { clear(); }
    static const qelRecordTable<PurchaseOrderDetail>& table();

    // Adds quantity to what the stored line has received.
    static bool addReceivedQuantity(const qelString& lineKey, double quantity);
    // Spreads a received quantity (negative: one taken back) over the
    // order's lines of the product, each between 0 and what it ordered.
    static bool applyReceivedQuantity(const qelString& orderKey, const qelString& productId, double quantity);
    // Deletes one stored line; message gets the database's reason.
    static bool removeLine(const qelString& lineKey, qelString& message);

    qelString OrderID;
    qelString Sku;
    qelString SupplierSku;
    qelString ProductID;
    qelString Name;
    double OrderQuantity;
    double ReceivedQuantity;
    double UnitCost;
};
