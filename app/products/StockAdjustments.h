#pragma once
// Manual corrections of a product's stock: an adjustment's row and the
// product's stock move together, in one transaction, by its quantity (or by
// the change of it), so that the stored stock agrees with the count rebuilt
// from the movements.

#include "foundation/qelString.h"

class InventoryAdjustment;

class StockAdjustments {
public:
    // A new or changed adjustment; previousQuantity is what the stored one
    // held (0 for a new one).
    static bool saveAdjustment(InventoryAdjustment& adjustment, double previousQuantity, qelString& message);
    static bool removeAdjustment(const qelString& key, qelString& message);
};
