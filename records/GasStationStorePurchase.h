#pragma once
// One line of a vendor's invoice for shop goods.

#include "records/qelRecord.h"

class GasStationStorePurchase : public qelRecord<GasStationStorePurchase> {
public:
    GasStationStorePurchase() { clear(); }
    static const qelRecordTable<GasStationStorePurchase>& table();

    bool validate(qelString& message);

    qelString SupplierID;
    qelString InvoiceNo;
    qelString InvoiceDate;
    qelString POSCode;
    qelString Description;
    double Quantity;
    double Amount;
};
