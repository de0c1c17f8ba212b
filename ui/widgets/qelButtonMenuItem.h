#pragma once
// One entry of a button menu: a button with a caption and a key, or a separator.

#include "foundation/qelColor.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"

struct qelButtonMenuItem {
    int isSeparator = 0;
    int enabled = 1;
    qelString caption;
    qelString key;
    // Stored and copied with the item, never drawn.
    qelString picture;
    qelRect rect;
    qelColor background;
    qelColor foreground;
    int usesThemeColors = 1;
};
