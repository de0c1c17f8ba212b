/*
 * Holds one tax payment as a record whose date and tax type are kept as text and checked by
 * validate.
 */
#pragma once
// A payment of one of the three sales taxes.

#include "records/qelRecord.h"

class TaxPayment : public qelRecord<TaxPayment> {
public:
    qelString PaymentDate;
    qelString TaxType_1_2_or3;
    double PaymentAmount = 0.0;
    qelString PaidByEmployeeID;
    qelString ReferenceNumber;
    qelString Note;

    TaxPayment() { clear(); }
    static const qelRecordTable<TaxPayment>& table();
    bool validate(qelString& message) const;
    static bool remove(const qelString& key) { return removeRow(key, false); }
};
