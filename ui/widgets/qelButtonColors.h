#pragma once
// The colour rule of the button widgets: two similar colours ask for the
// theme's button colours, and an item whose colours are the theme's keeps
// following the theme when it changes.

#include "foundation/qelColor.h"

struct qelButtonColors {
    qelColor background;
    qelColor foreground;
    int usesTheme = 0;

    static qelButtonColors choose(const qelColor& background, const qelColor& foreground);
};

// Equal in red, green and blue.
bool sameRgb(const qelColor& a, const qelColor& b);
