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
    // Stock is kept to the hundredth: any quantity that is not zero at two
    // decimals is an adjustment (half a kilo as much as a dozen units).
    AdjustmentQuantity = roundToDecimals(AdjustmentQuantity, 2);
    if (AdjustmentQuantity == 0.0) return refuse(message, u"Adjustment Quantity is not set");
    return true;
}
