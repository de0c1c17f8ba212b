#pragma once
// One serial-numbered unit of a product: in stock or not, on consignment, rented out.

#include "records/qelRecord.h"

class ProductPart : public qelRecord<ProductPart> {
public:
    ProductPart() { clear(); }
    static const qelRecordTable<ProductPart>& table();

    bool loadBySerialNumber(const qelString& serialNumber);
    bool loadByProductIdAndSerialNumber(const qelString& productId, const qelString& serialNumber);
    bool validate(qelString& message);
    // History refers to parts: removing one only deactivates it.
    static bool remove(const qelString& key) { return removeRow(key, true); }
    // Rented and not back yet: the last rental started after the last return.
    bool isRentedOut() const { return RentalStartDateTime.compareNoCase(RentalLastReturnDateTime) > 0; }

    // Set from construction; an insert then refuses a second active row of
    // the same product and serial number.
    int checkDuplicateOnInsert = 1;
    qelString ProductID;
    qelString SerialNumber;
    int IsInStock;
    int IsConsignment;
    qelString RentalStartDateTime;
    qelString RentalLastReturnDateTime;
    qelString RentedByCustomerID;
};
