#pragma once
// Three boxes side by side, each with a small up and down arrow at its right
// edge: the layout shared by the date selector and the time field. The last
// box takes what is left of the width.

#include "foundation/qelRect.h"

class qelDrawable;

class qelThreePartLayout {
public:
    // Lays the boxes out over area (third = width / 3, the last box the rest).
    void compute(const qelRect& area);
    // The index of the first box that contains the point, or -1.
    int partAt(int px, int py) const;
    // Draws the arrows of the boxes in the order given (three indexes).
    void drawArrows(qelDrawable* g, const int order[3]) const;

    qelRect part[3];
    qelRect up[3];
    qelRect down[3];

private:
    static void arrowsFor(const qelRect& box, qelRect& upArrow, qelRect& downArrow);
};
