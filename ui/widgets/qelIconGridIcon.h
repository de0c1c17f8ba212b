#pragma once
// One tile of an icon grid: its texts, colours, the cells it covers and the
// rectangle it was last painted in.

#include <vector>

#include "foundation/qelColor.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"

struct qelIconGridIcon {
    qelString key;
    qelString caption;
    // Carried by the ActionEvent, never drawn.
    qelString text;
    // Stored when the file exists; drawn above the texts.
    qelString picture;
    qelColor background;
    qelColor foreground;
    int column = 0;
    int row = 0;
    int columnSpan = 1;
    int rowSpan = 1;
    // Further lines drawn under the caption.
    std::vector<qelString> lines;
    // Empty while the icon is not drawn.
    qelRect screenRect;
};

// One cell of the grid as last painted.
struct qelIconGridCell {
    int row = 0;
    int column = 0;
    qelRect rect;
};
