#include "records/InventoryAdjustment.h"

#include "records/RecordChecks.h"

const qelRecordTable<InventoryAdjustment>& InventoryAdjustment::table() {
    static const qelRecordTable<InventoryAdjustment> t = qelRecordTable<InventoryAdjustment>(u"InventoryAdjustment")
        .text(u"ProductID", &InventoryAdjustment::ProductID, 40)
        .text(u"EnteredBy", &InventoryAdjustment::EnteredBy, 40)
        .text(u"AdjustmentReason", &InventoryAdjustment::AdjustmentReason, 80)
        .amount(u"AdjustmentQuantity", &InventoryAdjustment::AdjustmentQuantity)
        .index(u"ProductID");
    return t;
}

bool InventoryAdjustment::validate(qelString& message) {
    if (ProductID.length() == 0) return refuse(message, u"ProductID is not set");
    if (AdjustmentQuantity > -1.0 && AdjustmentQuantity < 1.0)
        return refuse(message, u"Adjustment Quantity is not set");
    return true;
}
