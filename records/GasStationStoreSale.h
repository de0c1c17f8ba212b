#pragma once
// Shop goods sold: one item line of a sale event, or one typed in by hand.

#include "records/JournalRecord.h"

class GasStationStoreSale : public JournalRecord<GasStationStoreSale> {
public:
    GasStationStoreSale() { clear(); }
    static const qelRecordTable<GasStationStoreSale>& table();

    bool validate(qelString& message);
    static bool remove(const qelString& key) { return removeRow(key, false); }

    qelString EntryDate;
    qelString EventDate;
    qelString EventTime;
    qelString TransactionID;
    qelString CashierID;
    qelString RegisterID;
    qelString POSCode;
    qelString POSCodeFormat;
    qelString Description;
    double RegularPrice;
    double SalePrice;
    double Amount;
    double Quantity;
    double AdjustmentAmount;
    qelString LineSequence;
};
