#pragma once
// One button of a button grid: caption, key, picture, colours, enabled flag,
// the screen's own properties and the cell it was last painted in.

#include <vector>

#include "foundation/qelColor.h"
#include "foundation/qelProperty.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"

struct qelButtonGridItem {
    // Only the first line is drawn and reported; getItem joins them with "\n".
    std::vector<qelString> captionLines;
    qelString key;
    qelString picture;
    qelColor background;
    qelColor foreground;
    int usesThemeColours = 0;
    int enabled = 1;
    std::vector<qelProperty> properties;
    qelRect screenRect;

    qelString firstCaption() const { return captionLines.empty() ? qelString() : captionLines.front(); }
};
