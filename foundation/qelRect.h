/*
 * Declares a rectangle stored as a corner and extents, with the far edges computed on request, so
 * changing x or width moves the right edge too. No constructor or setter checks for negative
 * extents.
 */
#pragma once

#include "foundation/qelObject.h"

// A rectangle: right = x + width - 1, bottom = y + height - 1.
class qelRect : public qelObject {
public:
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    qelRect() = default;
    qelRect(int x, int y, int width, int height) : x(x), y(y), width(width), height(height) {}
    qelRect(const qelRect& other) = default;
    qelRect& operator=(const qelRect& other) { return assign(other); }

    qelRect& assign(const qelRect& other);
    void setBounds(int x, int y, int width, int height);
    int getRight() const;
    int getBottom() const;
    bool contains(int px, int py) const;
    void makeSquare();
    void centerIn(const qelRect& outer);
    bool shrink(int n);
};
