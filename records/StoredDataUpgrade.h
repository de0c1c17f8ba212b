#pragma once
// What the schema build does to rows older builds left behind: sensitive
// values turned into the stored forms of today. Each step works on the
// records' database, inside the caller's transaction; report gets one line
// per failed step.

#include "foundation/qelString.h"

class StoredDataUpgrade {
public:
    // Customers' card columns to the last four digits (expiry and holder
    // emptied), payments' card numbers to their last four digits, full gift
    // certificate numbers (and the references of gift-card payments) to their
    // hash and last four characters, reversible employee and administrator
    // passwords to their hashes.
    static bool convertOldRows(qelString& report);
    // The tender journal's card numbers to their last four digits, without
    // holder names.
    static bool maskTenderJournal(qelString& report);
};
