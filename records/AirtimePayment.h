#pragma once
// A payment that a customer makes at the store towards a carrier account.

#include "records/qelRecord.h"

class AirtimePayment : public qelRecord<AirtimePayment> {
public:
    AirtimePayment() { clear(); }
    static const qelRecordTable<AirtimePayment>& table();

    // The payment with that number.
    bool loadByNativeId(const qelString& number);
    bool validate(qelString& message);

    qelString CarrierID;
    qelString CustomerID;
    qelString EmployeeID;
    qelString IMEI;
    qelString Telephone;
    qelString Description;
    qelString ReferenceNumber;
    qelString EntryDate;
    double PaymentAmount;
};
