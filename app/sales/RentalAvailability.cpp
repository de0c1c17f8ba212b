/*
 * Runs two independent checks on a rental: the walk-in check only fills warning, while the
 * unreturned-part check asks the user and can stop the sale.
 */
#include "app/sales/RentalAvailability.h"

#include "foundation/qelApplication.h"
#include "records/ProductPart.h"
#include "ui/core/qelComponent.h"

bool checkRentalAvailability(qelComponent* parent, int isRental, const qelString& productId,
                             const qelString& serialNumber, const qelString& customerId, qelString& warning) {
    warning = qelString();
    if (!isRental) return true;
    qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    // An order with no customer yet gets no warning here.
    if (!customerId.isEmpty() && customerId.equalsNoCase(walkIn))
        warning = u"Rental products cannot be rented to walk-in customers, you will not be able to save this order "
                  u"unless you select/enter a non-walkin customer";
    ProductPart part;
    // Without a serial number, or when no part matches it, there is nothing to ask and the rental
    // goes on. Otherwise only the answer 1 lets it through.
    if (!serialNumber.isEmpty() && part.loadByProductIdAndSerialNumber(productId, serialNumber) &&
        part.isRentedOut())
        return parent->askQuestion(u"This rental product you are adding to this order appears to have never been "
                                   u"returned by the previous renter, are you sure you want to add it anyway?",
                                   u"Warning: Attempting to rent out an un-returned rental", 5) == 1;
    return true;
}
