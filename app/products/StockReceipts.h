#pragma once
// Receipts of stock and what follows them: the product's stock and the
// received quantity of the purchase order's lines move by exactly the
// receipt's quantity (or its change), in the same transaction as the
// receipt row itself. Each operation reports why it failed.

#include "foundation/qelString.h"

class ProductInventory;

class StockReceipts {
public:
    // A new or changed receipt; the order line of lineKey (when given), or
    // else the order's lines of the product, move with it.
    static bool saveReceipt(ProductInventory& receipt, const qelString& lineKey, qelString& message);
    // A stored receipt takes the new quantity; the order's lines of the
    // product move by the change.
    static bool correctReceipt(const qelString& receiptKey, double quantity, qelString& message);
    // Deletes a stored receipt and takes its quantity back from the stock
    // and from the order's lines of the product.
    static bool removeReceipt(const qelString& receiptKey, qelString& message);
    // Moves the received quantity of the order's lines of the product by
    // change: lines are filled up to what they ordered in their order, and
    // what is left goes onto the last of them; a drop empties them down to 0.
    static bool moveOrderLines(const qelString& orderKey, const qelString& productId, double change,
                               qelString& message);
};
