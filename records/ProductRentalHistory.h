#pragma once
// One completed rental of a serial item, with its late fee.

#include "records/qelRecord.h"

class ProductRentalHistory : public qelRecord<ProductRentalHistory> {
public:
    ProductRentalHistory() { clear(); }
    static const qelRecordTable<ProductRentalHistory>& table();

    bool validate(qelString& message);

    qelString SerialNumber;
    qelString RentedByCustomerID;
    qelString RentalDateTime;
    qelString RentalReturnDateTime;
    double RentalLateFeeAmount;
};
