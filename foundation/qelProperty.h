#pragma once

#include <cstdint>

#include "foundation/qelObject.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"

// A named value with a rectangle; the number and the two integers travel along unchanged.
class qelProperty : public qelObject {
public:
    qelRect bounds;
    qelString name;
    qelString value;
    double number = 0.0;
    int32_t firstInteger = 0;
    int32_t secondInteger = 0;

    qelProperty() = default;
    qelProperty(const qelString& name, const qelString& value) : name(name), value(value) {}
    qelProperty(const qelProperty& other) = default;
    qelProperty& operator=(const qelProperty& other) = default;
    ~qelProperty() override = default;
};
