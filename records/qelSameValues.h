#pragma once
// What a form's changes are measured by: whether two records of one class
// hold the same text in every column a save writes, and the record as the
// form shows it now. A screen compares what it shows with what it showed,
// so that it asks about changes only when there are some.

#include <vector>

#include "db/FieldValue.h"

template <class T>
bool sameValues(const T& a, const T& b) {
    const std::vector<FieldValue> first = T::table().values(a, true);
    const std::vector<FieldValue> second = T::table().values(b, true);
    if (first.size() != second.size()) return false;
    for (size_t i = 0; i < first.size(); ++i)
        if (!(first[i].value == second[i].value)) return false;
    return true;
}

// What a form that reads into the record shows now: read runs on the record
// and the copy it leaves is answered, the record itself kept as it was.
template <class T, class Read>
T readIntoCopy(T& record, Read read) {
    const T kept = record;
    read();
    T shown = record;
    record = kept;
    return shown;
}
