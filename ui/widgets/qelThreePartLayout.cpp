/*
 * Splits an area into three adjoining boxes and gives each a column of two arrows; compute has to
 * run before partAt and drawArrows, which read the stored rectangles.
 */
#include "ui/widgets/qelThreePartLayout.h"

#include "ui/core/qelDrawable.h"

void qelThreePartLayout::arrowsFor(const qelRect& box, qelRect& upArrow, qelRect& downArrow) {
    int columnX = box.getRight() - 12;
    int columnWidth = 13;
    // A box narrower than the column gives its whole width to the arrows, so they do not reach
    // into the box to the left.
    if (columnX < box.x) {
        columnX = box.x;
        columnWidth = box.width;
    }
    const int half = box.height / 2;
    upArrow = qelRect(columnX, box.y, columnWidth, half);
    downArrow = qelRect(columnX, box.getBottom() - half, columnWidth, half);
}

void qelThreePartLayout::compute(const qelRect& area) {
    const int third = area.width / 3;
    part[0] = qelRect(area.x, area.y, third, area.height);
    part[1] = qelRect(part[0].getRight() + 1, area.y, third, area.height);
    const int lastX = part[1].getRight() + 1;
    // The last box takes the rounding rest: a width of 100 gives 33, 33 and 34.
    part[2] = qelRect(lastX, area.y, area.getRight() + 1 - lastX, area.height);
    for (int i = 0; i < 3; ++i) arrowsFor(part[i], up[i], down[i]);
}

int qelThreePartLayout::partAt(int px, int py) const {
    for (int i = 0; i < 3; ++i)
        if (part[i].contains(px, py)) return i;
    return -1;
}

void qelThreePartLayout::drawArrows(qelDrawable* g, const int order[3]) const {
    for (int k = 0; k < 3; ++k) {
        const int i = order[k];
        g->drawUpArrowButton(up[i], 1, 0);
        g->drawDownArrowButton(down[i], 1, 0);
    }
}
