/*
 * Keeps stock and adjustment rows in step: saving is passed on to recordStockAdjustment(), while
 * removal undoes the stock change and deletes the row in one transaction.
 */
#include "app/products/StockAdjustments.h"

#include "records/LastDatabaseError.h"
#include "records/InventoryAdjustment.h"
#include "records/RecordTransaction.h"
#include "records/StockServices.h"

bool StockAdjustments::saveAdjustment(InventoryAdjustment& adjustment, double previousQuantity, qelString& message) {
    return recordStockAdjustment(adjustment, previousQuantity, message);
}

bool StockAdjustments::removeAdjustment(const qelString& key, qelString& message) {
    RecordTransaction transaction;
    InventoryAdjustment adjustment;
    if (!transaction.begun(message)) return false;
    if (!adjustment.loadByUid(key)) {
        message = u"The record no longer exists";
        return false;
    }
    // Uses the quantity just loaded from the row, negated: removing an adjustment of -3 puts 3
    // back. Any failure returns before commit().
    if (!updateProductStock(adjustment.ProductID, qelString(), -adjustment.AdjustmentQuantity, message)) return false;
    if (!InventoryAdjustment::remove(key)) {
        message = lastDatabaseError();
        return false;
    }
    return transaction.commit(message);
}
