#pragma once
// Where the last paint drew one cell of a grid.

#include <cstdint>

#include "foundation/qelRect.h"

struct GridCellRegion {
    qelRect rect;
    int32_t row = 0;
    int32_t column = 0;
};
