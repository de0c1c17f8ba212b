/*
 * Moves product stock for other saves, and stores an inventory adjustment together with its stock
 * move.
 */
#include "records/StockServices.h"

#include "records/InventoryAdjustment.h"
#include "records/Product.h"
#include "records/RecordTransaction.h"

bool updateProductStock(const qelString& productKey, const qelString& serialNumber, double change,
                        qelString& message) {
    // Rounded to two decimals, a change of 0.004 counts as none.
    if (productKey.length() == 0 || roundToDecimals(change, 2) == 0.0) return true;
    return Product::adjustStock(productKey, serialNumber, change, message);
}

bool recordStockAdjustment(InventoryAdjustment& adjustment, double previousQuantity, qelString& message) {
    RecordTransaction transaction;
    // An adjustment changed from 5 to 8 moves the stock by 3. The first failure ends the chain, so
    // commit is not reached.
    return transaction.begun(message) && adjustment.save(message) &&
           updateProductStock(adjustment.ProductID, qelString(), adjustment.AdjustmentQuantity - previousQuantity,
                              message) &&
           transaction.commit(message);
}
