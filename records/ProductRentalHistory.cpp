/*
 * Maps completed rentals to their table, indexed by serial number, customer and both times, and
 * refuses a row that lacks the serial number or either time.
 */
#include "records/ProductRentalHistory.h"

#include "records/RecordChecks.h"

const qelRecordTable<ProductRentalHistory>& ProductRentalHistory::table() {
    static const qelRecordTable<ProductRentalHistory> t = qelRecordTable<ProductRentalHistory>(u"ProductRentalHistory")
        .text(u"SerialNumber", &ProductRentalHistory::SerialNumber, 40)
        .text(u"RentedByCustomerID", &ProductRentalHistory::RentedByCustomerID, 40)
        .text(u"RentalDateTime", &ProductRentalHistory::RentalDateTime, 20)
        .text(u"RentalReturnDateTime", &ProductRentalHistory::RentalReturnDateTime, 20)
        .amount(u"RentalLateFeeAmount", &ProductRentalHistory::RentalLateFeeAmount)
        .index(u"SerialNumber")
        .index(u"RentedByCustomerID")
        .index(u"RentalDateTime")
        .index(u"RentalReturnDateTime");
    return t;
}

// Only presence is tested here: the format and order of the two times are not looked at, and
// customer and late fee may stay empty or zero.
bool ProductRentalHistory::validate(qelString& message) {
    if (SerialNumber.length() == 0) return refuse(message, u"Serial Number is not set");
    if (RentalDateTime.length() == 0) return refuse(message, u"Rental DateTime is not set");
    if (RentalReturnDateTime.length() == 0) return refuse(message, u"Rental Return DateTime is not set");
    return true;
}
