#pragma once

#include "foundation/qelObject.h"

// A point; both coordinates start at zero.
class qelPoint : public qelObject {
public:
    int x = 0;
    int y = 0;

    qelPoint() = default;
    qelPoint(int x, int y) : x(x), y(y) {}
    qelPoint(const qelPoint& other) = default;
    qelPoint& operator=(const qelPoint& other) = default;
};
