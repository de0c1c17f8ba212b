#pragma once
// Something whose items can be compared for sorting.

#include <cstdint>

class qelSortable {
public:
    virtual ~qelSortable() = default;
    // Negative, 0 or positive, as the first item sorts before, with or after the second.
    virtual int compareItems(int64_t first, int64_t second) = 0;
};
