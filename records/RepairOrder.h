#pragma once
// An item left by a customer for repair, with its status, estimate and deposit.

#include "records/qelRecord.h"

class RepairOrder : public qelRecord<RepairOrder> {
public:
    RepairOrder() { clear(); }
    static const qelRecordTable<RepairOrder>& table();

    // The repair order with that number.
    bool loadByNativeId(const qelString& number);
    bool validate(qelString& message);

    qelString CarrierID;
    qelString CustomerID;
    qelString EmployeeID;
    qelString IMEI;
    qelString Telephone;
    qelString Password;
    qelString Description;
    qelString RepairStatus;
    qelString EntryDate;
    double EstimatedRepairAmount;
    double PaymentAmount;
    int ReturnedToOwner;
    qelString ReturnedToOwnerDate;
};
