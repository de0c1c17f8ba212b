#pragma once
// A product's stock count as its movements give it, and the rebuild of the
// stored counts from them: received quantity + adjustments + returned -
// sold on settled orders, all of the current location, decimals kept.
// Service products and gift cards have no count.

#include <cstdint>

#include "db/qelSqlStatement.h"
#include "foundation/qelString.h"

// One row per counted product of the location (only that product's when an
// id is given, only the category's when one is given): ProductID,
// ProductName, Sku, ProductCreatedDate, sold, returnedquantity,
// AdjustmentQuantity, ReceivedInventory and CurrentInventory.
qelSqlStatement buildProductInventoryQuery(const qelString& productId, const qelString& categoryId);
// The products with a count above 0, with CurrentInventory and
// InventoryValue (the count at the product's price).
qelSqlStatement buildInventoryValueQuery(const qelString& productId, const qelString& categoryId);

// Rewrites the stored count of that product (every counted product of the
// location for an empty id) in one transaction; count gets how many were
// written. False with the reason when anything fails (nothing changes).
bool recalculateProductInventory(const qelString& productId, int64_t& count, qelString& message);
