#pragma once
// A karat grade of jewellery products, listed by its sort order.

#include "records/qelRecord.h"

class Karat : public qelRecord<Karat> {
public:
    Karat() { clear(); }
    static const qelRecordTable<Karat>& table();

    bool loadByName(const qelString& name);
    bool validate(qelString& message);
    static bool remove(const qelString& key) { return removeRow(key, true); }

    qelString KaratType;
    qelString Name;
    int SortOrder;
};
