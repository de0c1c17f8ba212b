#pragma once
// One row of a cache recordset held in memory: its number, key and cells in
// column order.

#include <cstdint>
#include <vector>

#include "foundation/qelString.h"

struct CachedRow {
    int64_t rowId = -1;
    int64_t rowNumber = 0;
    // Empty for a new row that was never written.
    qelString key;
    std::vector<qelString> cells;
};
