/*
 * Does the rectangle's arithmetic with inclusive edges: x 10 and width 5 end at 14.
 */
#include "foundation/qelRect.h"

qelRect& qelRect::assign(const qelRect& other) {
    setBounds(other.x, other.y, other.width, other.height);
    return *this;
}

void qelRect::setBounds(int newX, int newY, int newWidth, int newHeight) {
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
}

// An empty extent ends where it starts.
int qelRect::getRight() const { return width < 1 ? x : x + width - 1; }

int qelRect::getBottom() const { return height < 1 ? y : y + height - 1; }

bool qelRect::contains(int px, int py) const {
    // Needed because getRight of an empty width is x, which would let the corner point pass.
    if (width <= 0 || height <= 0) return false;
    return px >= x && px <= getRight() && py >= y && py <= getBottom();
}

void qelRect::makeSquare() {
    if (width > height)
        width = height;
    else
        height = width;
}

void qelRect::centerIn(const qelRect& outer) {
    // Each axis is centred only where it is smaller: width 40 in 100 starts 30 in.
    if (width < outer.width) x = outer.x + (outer.width - width) / 2;
    if (height < outer.height) y = outer.y + (outer.height - height) / 2;
}

bool qelRect::shrink(int n) {
    // 2LL keeps the doubling from overflowing int. Both sides are checked before anything changes;
    // width 10 with n 5 leaves 0.
    if (2LL * n > width || 2LL * n > height) return false;
    x += n;
    y += n;
    width -= 2 * n;
    height -= 2 * n;
    return true;
}
