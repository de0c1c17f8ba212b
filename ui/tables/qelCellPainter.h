#pragma once
// Drawing steps that the grids and tables share: framework buttons in the
// theme's colours, centred header captions and the sort mark.

#include "foundation/qelColor.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"

class qelDrawable;

class qelCellPainter {
public:
    // A framework button in the theme's button colours.
    static void drawButton(qelDrawable& g, const qelRect& rect, const qelString& caption);
    // The caption's lines ("<br>" separated, at most maxLines) centred one
    // per line of lineHeight, the block centred vertically in rect.
    static void drawCaptionLines(qelDrawable& g, const qelRect& rect, const qelString& caption, int maxLines,
                                 int lineHeight, qelColor color);
    // A check glyph of at most 13 pixels, centred vertically and placed by the
    // alignment (0 left, 2 right, other centred).
    static void drawCheck(qelDrawable& g, const qelRect& cell, bool ticked, int alignment, int enabled = 1);
    // A filled triangle centred in rect: pointing up for ascending.
    static void drawSortMark(qelDrawable& g, const qelRect& rect, bool ascending, qelColor color);
};
