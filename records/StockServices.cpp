#include "records/StockServices.h"

#include "records/Product.h"

bool updateProductStock(const qelString& productKey, const qelString& serialNumber, double change,
                        qelString& message) {
    if (productKey.length() == 0 || roundToDecimals(change, 2) == 0.0) return true;
    return Product::adjustStock(productKey, serialNumber, change, message);
}
