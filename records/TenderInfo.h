#pragma once
// How a sale was paid: one tender line of a sale event, or one typed in on
// the tender form.

#include "records/JournalRecord.h"

class TenderInfo : public JournalRecord<TenderInfo> {
public:
    TenderInfo() { clear(); }
    static const qelRecordTable<TenderInfo>& table();

    // Keeps only the last four digits of the card number and no holder name.
    bool validate(qelString& message);
    static bool remove(const qelString& key) { return removeRow(key, false); }

    static qelString lastFourDigits(const qelString& number);

    qelString EntryDate;
    qelString EventDate;
    qelString EventTime;
    qelString TransactionID;
    qelString CashierID;
    qelString RegisterID;
    qelString TenderName;
    double Amount;
    qelString CardType;
    qelString AuthorizationResponseCode;
    qelString ApprovalReferenceCode;
    qelString ApprovalDate;
    qelString ApprovalTime;
    qelString AccountNumber;
    qelString AccountFirstName;
    qelString AccountLastName;
    qelString LineSequence;
};
