/*
 * Applies what a sale changes in a customer's balance, a product's stock and a serial-numbered
 * part. Each move first returns true when its input asks for nothing, then asks SaveFaults whether
 * this step is to fail, and then writes through the record class. Empty keys and zero amounts are
 * therefore not counted as steps.
 */
#include "records/SaleMoves.h"

#include "foundation/qelApplication.h"
#include "foundation/qelMoney.h"
#include "records/Customer.h"
#include "records/Product.h"
#include "records/ProductPart.h"
#include "records/SaveFaults.h"
#include "records/qelRecordStore.h"

namespace {

bool faulted(qelString& message) {
    if (!SaveFaults::fails()) return false;
    message = u"The order could not be saved";
    return true;
}

}  // namespace

bool SaleMoves::balanceNeverMoves(const qelString& customerId) {
    // Asked at every save: the key is written into room kept for it.
    thread_local qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    return customerId == walkIn;
}

bool SaleMoves::moveBalance(const qelString& customerId, double amount, qelString& message) {
    // The amount is judged in cents, so 0.001 moves nothing.
    if (customerId.isEmpty() || qelMoney::cents(amount) == 0) return true;
    if (balanceNeverMoves(customerId)) return true;
    if (faulted(message)) return false;
    return Customer::addToBalance(customerId, amount, message);
}

bool SaleMoves::moveStock(const qelString& productId, double change, qelString& message) {
    if (productId.isEmpty() || qelMoney::cents(change) == 0) return true;
    if (faulted(message)) return false;
    return Product::adjustStock(productId, qelString(), change, message);
}

bool SaleMoves::markPart(const qelString& productId, const qelString& serialNumber, bool inStock,
                         const qelString& rentalStart, const qelString& renterId, bool& found, qelString& message) {
    found = false;
    if (serialNumber.isEmpty()) return true;
    if (faulted(message)) return false;
    ProductPart part;
    // A part that cannot be loaded still gives success; the caller must look at found to learn
    // that nothing was marked.
    if (!part.loadByProductIdAndSerialNumber(productId, serialNumber)) return true;
    found = true;
    part.IsInStock = inStock ? 1 : 0;
    // Without a renter the part keeps the rental start and customer it was loaded with.
    if (!renterId.isEmpty()) {
        part.RentalStartDateTime = rentalStart;
        part.RentedByCustomerID = renterId;
    }
    return part.save(message);
}
