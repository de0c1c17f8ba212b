#pragma once
// A product's stock counted from its movements of all time: what was
// received, plus the signed adjustments, plus what came back on returns,
// minus what settled sales sold (a rental's lines are neither: it goes out
// and comes back by its serial number), each summed over the current
// location.

#include "db/qelSqlStatement.h"
#include "foundation/qelString.h"

// One row per product of the current location that is not a service (only
// that product's row when productId is given, only its category's rows when
// categoryId is), with the columns ProductID, ProductName, Sku,
// ProductCreatedDate, sold, returnedquantity, AdjustmentQuantity,
// ReceivedInventory and CurrentInventory, rounded to the hundredth.
qelSqlStatement buildProductInventoryQuery(const qelString& productId, const qelString& categoryId);

// The counted stock of one product; false when it cannot be counted (a
// service, another location's product, or a failed query).
bool countProductInventory(const qelString& productId, double& count);

// Writes the counted stock into the CurrentInventory of the product (of every
// product for an empty id), all rows in one transaction.
bool recalculateProductInventory(const qelString& productId, qelString& message);
