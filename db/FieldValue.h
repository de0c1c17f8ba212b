#pragma once
// A column name with a text value.

#include "foundation/qelString.h"

struct FieldValue {
    FieldValue() = default;
    FieldValue(const qelString& fieldName, const qelString& fieldValue) : name(fieldName), value(fieldValue) {}
    qelString name;
    qelString value;
};
