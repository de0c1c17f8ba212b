#pragma once
// A tax collected on a sale: one tax line of a sale event, or one typed in by hand.

#include "records/JournalRecord.h"

class CollectedTax : public JournalRecord<CollectedTax> {
public:
    CollectedTax() { clear(); }
    static const qelRecordTable<CollectedTax>& table();

    bool validate(qelString& message);
    static bool remove(const qelString& key) { return removeRow(key, false); }

    qelString TransactionID;
    qelString CashierID;
    qelString RegisterID;
    qelString TaxID;
    qelString EntryDate;
    qelString EventDate;
    qelString EventTime;
    double TaxableAmount;
    double CollectedTaxAmount;
    qelString LineSequence;
};
