#pragma once
// A column name with a text value.

#include <utility>

#include "foundation/qelString.h"

struct FieldValue {
    FieldValue() = default;
    FieldValue(const qelString& fieldName, const qelString& fieldValue) : name(fieldName), value(fieldValue) {}
    FieldValue(const qelString& fieldName, qelString&& fieldValue) : name(fieldName), value(std::move(fieldValue)) {}
    qelString name;
    qelString value;
};
