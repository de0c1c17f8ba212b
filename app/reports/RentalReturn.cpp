/*
 * Takes a rented item back: it finds the part, refuses one that is not out, asks for a late fee,
 * then saves the part and a new history row together. The user's questions come before the
 * transaction begins, so none is open while a dialog waits.
 */
#include "app/reports/RentalReturn.h"

#include "foundation/qelDateTime.h"
#include "records/ProductPart.h"
#include "records/ProductRentalHistory.h"
#include "records/RecordTransaction.h"
#include "ui/core/qelComponent.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {

const char16_t* const kTitle = u"Error returning this rental product";

// The late fee the user charges after seeing how long the item was out.
double askLateFee(qelComponent* parent, const qelString& start, const qelString& end) {
    int hours = 0, minutes = 0;
    getElapsedTime(start.left(8), start.mid(8, 6), end.left(8), end.mid(8, 6), &hours, &minutes, nullptr, nullptr);
    // The hours are the whole time out: 50 hours make 2 days, and 50 - 48 leaves 2 hours.
    const int days = hours / 24;
    const qelString question = qelString(u"This rental has been out for ") + qelString::fromInt(days) + u" days, " +
                               qelString::fromInt(hours - 24 * days) + u"hours, and " + qelString::fromInt(minutes) +
                               u" minutes. Would you like to apply any late fees charges?";
    if (parent->askQuestion(question, u"Late Fee Warning", 5) != 1) return 0.0;
    qelString amount;
    // Cancelling the amount means no fee; the return itself still goes on.
    if (!askNumber(parent, 0, 99999, 2, u"Late fee amount", amount, u"Enter late fee amount")) return 0.0;
    return amount.toDouble();
}

}  // namespace

bool returnRentalProduct(qelComponent* parent, const qelString& productId, const qelString& serialNumber,
                         const qelString& returnDateTime) {
    ProductPart part;
    if (!part.loadByProductIdAndSerialNumber(productId, serialNumber)) {
        parent->showErrorMessage(u"The SKU you have entered is invalid", kTitle);
        return false;
    }
    if (!part.isRentedOut()) {
        parent->showErrorMessage(u"This product does not appear to have been rented out", kTitle);
        return false;
    }
    qelString returned = returnDateTime;
    if (returned.isEmpty()) getNowStamp(returned);
    ProductRentalHistory history;
    history.SerialNumber = serialNumber;
    history.RentalDateTime = part.RentalStartDateTime;
    history.RentalReturnDateTime = returned;
    history.RentedByCustomerID = part.RentedByCustomerID;
    history.RentalLateFeeAmount = askLateFee(parent, part.RentalStartDateTime, returned);
    // The rented-out report compares this stamp with the rental's start, so a return at or after
    // the start takes the item off that list.
    part.RentalLastReturnDateTime = returned;
    part.IsInStock = 1;

    qelString message;
    RecordTransaction transaction;
    // The chain stops at the first step that fails, so the message shown is that step's.
    if (!transaction.begun(message) || !part.save(message) || !history.save(message) || !transaction.commit(message)) {
        parent->showErrorMessage(message, kTitle);
        return false;
    }
    parent->showInfoMessage(u"This product is now available for rental", u"Returned successfully");
    return true;
}
