#pragma once
// One entry of a short named list kept by the administrator (job titles,
// customer terms).

#include "records/qelRecord.h"

class GenericType : public qelRecord<GenericType> {
public:
    GenericType() { clear(); }
    static const qelRecordTable<GenericType>& table();
    bool validate(qelString& message) { return require(TypeName, u"TypeName cannot be null", message); }
    static bool remove(const qelString& key) { return removeRow(key, false); }

    qelString TypeName, TypeText;
};

// The bills and coins a cashier counts, one row per business location.
class CurrencyDenominations : public qelRecord<CurrencyDenominations> {
public:
    static const int count = 12;
    CurrencyDenominations() { clear(); }
    static const qelRecordTable<CurrencyDenominations>& table();
    // False (the defaults kept, nothing written) when there is no row.
    bool load() { return loadSingleRow(false); }

    // Denomination 1 (the smallest) to 12.
    qelString& denomination(int number);

    qelString Denomination1, Denomination2, Denomination3, Denomination4, Denomination5, Denomination6,
        Denomination7, Denomination8, Denomination9, Denomination10, Denomination11, Denomination12;
};

// A table the schema makes and nothing reads.
class CurrencyType : public qelRecord<CurrencyType> {
public:
    CurrencyType() { clear(); }
    static const qelRecordTable<CurrencyType>& table();
    qelString Name, Description;
};
