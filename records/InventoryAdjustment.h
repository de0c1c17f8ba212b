#pragma once
// One manual correction of a product's stock, with its reason.

#include "records/qelRecord.h"

class InventoryAdjustment : public qelRecord<InventoryAdjustment> {
public:
    InventoryAdjustment() { clear(); }
    static const qelRecordTable<InventoryAdjustment>& table();

    bool validate(qelString& message);
    static bool remove(const qelString& key) { return removeRow(key, false); }

    qelString ProductID;
    qelString EnteredBy;
    qelString AdjustmentReason;
    double AdjustmentQuantity;
};
