#pragma once
// Gives the text of a grid's computed cells; screens implement it.

#include <cstdint>

#include "foundation/qelString.h"

class qelGridComputedColumnListener {
public:
    virtual ~qelGridComputedColumnListener() = default;
    virtual qelString getComputedValue(int gridId, int64_t row, const qelString& columnName) = 0;
};
