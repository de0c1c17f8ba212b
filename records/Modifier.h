#pragma once
// A modifier of a restaurant order item, with its price, under a modifier category.

#include "records/qelRecord.h"

class Modifier : public qelRecord<Modifier> {
public:
    Modifier() { clear(); }
    static const qelRecordTable<Modifier>& table();

    bool validate(qelString& message);
    static bool remove(const qelString& key) { return removeRow(key, true); }

    qelString CategoryID;
    qelString Name;
    double Price;
};
