#pragma once
// Drawing steps that the grids and tables share: framework buttons in the
// theme's colours, centred header captions and the sort mark.

#include <cstdint>
#include <vector>

#include "foundation/qelColor.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"

class qelDrawable;

class qelCellPainter {
public:
    // A button of the page navigation and where the paint put it.
    struct PagerButton {
        qelString caption;
        int width;
        qelRect* stored;
    };

    // A framework button in the theme's button colours.
    static void drawButton(qelDrawable& g, const qelRect& rect, const qelString& caption);
    // A framework button with its own face and caption colours.
    static void drawButton(qelDrawable& g, const qelRect& rect, const qelString& caption, qelColor face,
                           qelColor ink);
    // Pages of perPage lines for count lines, and the page shown from the
    // first visible line (a position between page starts counts as the next).
    static int64_t pageCount(int64_t count, int64_t perPage);
    static int64_t pageOf(int64_t firstVisible, int64_t perPage);
    // A part of the page navigation as placed in its strip.
    struct PagerPart {
        qelString text;
        qelRect rect;
        int kind;  // 0 label, 1 number box, 2 button
        bool sameAs(const PagerPart& other) const;
    };
    // The page navigation in one strip inside the band, from its left:
    // "Page", the page number, "of", the page count (numbers in framed
    // boxes), then the four buttons. Whatever would pass the band's right
    // edge are placed but not drawn. A page or count of 0 (not known yet)
    // shows as "?".
    static void drawPager(qelDrawable& g, const qelRect& band, int64_t page, int64_t pages,
                          const PagerButton (&buttons)[4], qelColor textColor);
    // The parts as drawPager places them (the buttons' places stored too),
    // and their drawing, but for those marked kept: they stand in the
    // drawable as an earlier paint drew them.
    static std::vector<PagerPart> placePager(qelDrawable& g, const qelRect& band, int64_t page, int64_t pages,
                                             const PagerButton (&buttons)[4]);
    static void drawPagerParts(qelDrawable& g, const qelRect& band, const std::vector<PagerPart>& parts,
                               qelColor textColor, const std::vector<bool>& kept = {});
    // Whether drawPager draws a part placed at rect in band.
    static bool fitsPager(const qelRect& band, const qelRect& rect) { return rect.getRight() <= band.getRight(); }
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
