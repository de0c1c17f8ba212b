#pragma once
// The stock reports' statements, over the stock count of the products'
// movements (buildProductInventoryQuery): gift cards have no count to
// report, and the value report lists only what is in stock.

#include "db/qelSqlStatement.h"
#include "foundation/qelString.h"

// The counted products, optionally of one category, by name.
qelSqlStatement buildInventoryCountQuery(const qelString& categoryId);
// The counted products with a count above 0, with InventoryValue (the count
// at the product's price).
qelSqlStatement buildInventoryValueQuery(const qelString& productId, const qelString& categoryId);
