#pragma once
// The stock move that saves of orders, receipts and fulfilments call.

#include "foundation/qelString.h"

// Moves the product's stock (or marks its serial-numbered part) by change;
// an empty key or a zero change does nothing and succeeds.
bool updateProductStock(const qelString& productKey, const qelString& serialNumber, double change,
                        qelString& message);

class InventoryAdjustment;
// Stores the adjustment and moves its product's stock by what it changed
// from previousQuantity (0 for a new one), in one transaction.
bool recordStockAdjustment(InventoryAdjustment& adjustment, double previousQuantity, qelString& message);
