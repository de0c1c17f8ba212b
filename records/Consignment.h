#pragma once
// The owner of goods sold on the owner's behalf: a whole product or one serial item.

#include "records/qelRecord.h"

class Consignment : public qelRecord<Consignment> {
public:
    Consignment() { clear(); }
    static const qelRecordTable<Consignment>& table();

    // The consignment of the whole product, not of one of its serial items.
    bool loadByProductId(const qelString& productId);
    bool loadByProductIdAndSerialNumber(const qelString& productId, const qelString& serialNumber);
    bool validate(qelString& message);
    static bool remove(const qelString& key) { return removeRow(key, false); }

    qelString ProductID;
    qelString SerialNumber;
    qelString OwnerName;
    qelString OwnerIdentification;
    double MinimumSellingPrice;
};
