#pragma once
// A department of the store and where it is found.

#include "records/qelRecord.h"

class Department : public qelRecord<Department> {
public:
    Department() { clear(); }
    static const qelRecordTable<Department>& table();

    bool loadByName(const qelString& name);
    bool validate(qelString& message);
    static bool remove(const qelString& key) { return removeRow(key, true); }

    qelString Location;
    qelString Name;
};
