/*
 * Declares the costing row, whose product and description pair validate checks for duplicates.
 */
#pragma once
// One ingredient of a product, for costing.

#include "records/qelRecord.h"

class ProductCosting : public qelRecord<ProductCosting> {
public:
    ProductCosting() { clear(); }
    static const qelRecordTable<ProductCosting>& table();

    bool loadByProductIdAndDescription(const qelString& productId, const qelString& description);
    bool validate(qelString& message);
    // False deletes the row itself, where ProductPart passes true to only deactivate it.
    static bool remove(const qelString& key) { return removeRow(key, false); }

    qelString ProductID;
    qelString Description;
    double Quantity;
    qelString MeasurementUnit;
    double Cost;
};
