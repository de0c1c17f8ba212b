// The drawing primitives of qelDrawable: fills, lines, glyphs, frames, text effects.

#include <algorithm>

#include "ui/core/qelColorKeeper.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/win32/Win32Graphic.h"

namespace {
// Turns fills, lines, glyphs and frames into calls on platformGraphic, which paints with the
// drawable's current colours: the background colour fills, the text colour is the pen. A primitive
// with a colour of its own holds a qelColorKeeper, sets that colour and draws; the keeper restores
// the old ones on return. The helpers for triangles, bars and captions have no keeper and rely on
// their caller's. Frames measure the caption first, draw the edges around its gap and write the
// caption last. Lines leave out their end point, and the loops and outlines count on that.
const qelColor grey(128, 128, 128);
const qelColor white(255, 255, 255);
const qelColor black(0, 0, 0);
}  // namespace

// --- fills ---

void qelDrawable::fillRect(const qelRect& rect) {
    qelColorKeeper keep(*this);
    platformGraphic->fillRect(rect);
}

void qelDrawable::fillRectWithColor(const qelRect& rect, qelColor color) {
    // The keeper has to exist before the colour is set; made afterwards, it would hold the new
    // colour and restore that one. The same order applies to every primitive below that sets a
    // colour.
    qelColorKeeper keep(*this);
    setBackgroundColor(color);
    platformGraphic->fillRect(rect);
}

void qelDrawable::clearRect(const qelRect& rect) { fillRectWithColor(rect, defaultWindowBackgroundColor()); }

void qelDrawable::fillSelectionRect(const qelRect& rect) { fillRectWithColor(rect, defaultSelectionBackgroundColor()); }

void qelDrawable::fillAlternateRect(const qelRect& rect) { fillRectWithColor(rect, defaultAlternateRowColor()); }

void qelDrawable::fillTitleRect(const qelRect& rect) { fillRectWithColor(rect, defaultTitleBackgroundColor()); }

void qelDrawable::fillFieldRect(const qelRect& rect, int enabled) {
    fillRectWithColor(rect, defaultFieldBackgroundColor(enabled));
}

void qelDrawable::fillHighlightRect(const qelRect& rect) { fillRectWithColor(rect, defaultHighlightColor()); }

void qelDrawable::fillHeaderRect(const qelRect& rect) {
    qelColor header = defaultHeaderBackgroundColor();
    // The flat theme gets the plain band without a border.
    if (isFlatTheme()) {
        fillRectWithColor(rect, header);
        return;
    }
    // Both ends have the same colour, so the band comes out even.
    fillGradient(rect, header, header, 1);
    drawGreyBorder(rect);
}

void qelDrawable::fillGradient(const qelRect& rect, qelColor top, qelColor bottom, int unused) {
    qelColorKeeper keep(*this);
    // Despite its name, unused is handed on to the platform graphic.
    platformGraphic->fillGradient(rect, top, bottom, unused);
}

void qelDrawable::fillCreamGradient(const qelRect& rect, int unused) {
    fillGradient(rect, qelColor(255, 255, 237), qelColor(206, 203, 188), unused);
}

void qelDrawable::fillRedGradient(const qelRect& rect, int unused) {
    // Runs from darker to lighter going down, the reverse of the cream and blue bands.
    fillGradient(rect, qelColor(199, 31, 34), qelColor(235, 55, 91), unused);
}

void qelDrawable::fillBlueGradient(const qelRect& rect, int unused) {
    fillGradient(rect, qelColor(122, 153, 217), qelColor(22, 53, 117), unused);
}

// --- outlines, lines, points ---

void qelDrawable::drawRect(const qelRect& rect, int, int) {
    qelColorKeeper keep(*this);
    platformGraphic->drawRect(rect);
}

void qelDrawable::drawRectWithColor(const qelRect& rect, qelColor color) {
    qelColorKeeper keep(*this);
    setTextColor(color);
    platformGraphic->drawRect(rect);
}

void qelDrawable::drawGreyBorder(const qelRect& rect, int) { drawRectWithColor(rect, grey); }

bool qelDrawable::drawLine(int x1, int y1, int x2, int y2) {
    qelColorKeeper keep(*this);
    return platformGraphic->drawLine(x1, y1, x2, y2);
}

bool qelDrawable::drawLineWithColor(int x1, int y1, int x2, int y2, qelColor color) {
    qelColorKeeper keep(*this);
    setTextColor(color);
    return platformGraphic->drawLine(x1, y1, x2, y2);
}

void qelDrawable::fillPolygon(const qelPoint* points, int count) {
    qelColorKeeper keep(*this);
    platformGraphic->fillPolygon(points, count);
}

void qelDrawable::setPixel(int x, int y, const qelColor& color) {
    qelColorKeeper keep(*this);
    platformGraphic->setPixel(x, y, color);
}

// Takes up two rows, y and y + 1; the white line under the grey one makes it look like a groove.
void qelDrawable::drawEtchedHorizontalLine(int x, int y, int length) {
    drawLineWithColor(x, y, x + length - 1, y, grey);
    drawLineWithColor(x, y + 1, x + length - 1, y + 1, white);
}

// Takes up the two columns x and x + 1, with the white line on the right.
void qelDrawable::drawEtchedVerticalLine(int x, int y, int length) {
    drawLineWithColor(x, y, x, y + length - 1, grey);
    drawLineWithColor(x + 1, y, x + 1, y + length - 1, white);
}

void qelDrawable::drawFocusRect(const qelRect& rect) {
    qelColorKeeper keep(*this);
    platformGraphic->drawFocusRect(rect);
}

// --- arrow glyphs ---

// Four lines of 6, 4, 2 and 0 pixels; direction -1 stacks them upwards from
// baseRow (an up triangle), +1 downwards (a down triangle).
void qelDrawable::drawTriangleRows(int cx, int baseRow, int direction, int count) {
    // The caller must have set the text colour and hold a keeper. With cx 10, baseRow 20 and
    // direction -1, row 20 covers columns 7 to 12, row 19 covers 8 to 11 and row 18 covers 9 and
    // 10; the fourth line is empty, so three rows show.
    for (int i = 0; i < count; ++i) {
        int row = baseRow + direction * i;
        platformGraphic->drawLine(cx - 3 + i, row, cx + 3 - i, row);
    }
}

void qelDrawable::drawBars(int cx, int row) {
    // Two rows in the same six columns as the widest triangle line, so bar and triangle line up
    // when they share cx.
    platformGraphic->drawLine(cx - 3, row, cx + 3, row);
    platformGraphic->drawLine(cx - 3, row + 1, cx + 3, row + 1);
}

// Left and right arrows: a triangle of four vertical lines, or with a shaft
// a two-row shaft and a head at its far end.
void qelDrawable::drawSideArrow(const qelRect& rect, qelColor color, int withShaft, int pointsRight) {
    // With an even size the centre falls on the right or lower of the two middle pixels.
    int cx = rect.x + rect.width / 2, cy = rect.y + rect.height / 2;
    qelColorKeeper keep(*this);
    setTextColor(color);
    if (!withShaft) {
        if (rect.width < 4 || rect.height < 7) return;
        for (int i = 0; i < 4; ++i) {
            // i = 0 is the tallest line, the back of the triangle, and the lines shorten towards
            // the tip. In a rectangle 20 wide at x 0 the right arrow uses columns 8 to 11 going
            // right, the left arrow 12 to 9 going left.
            int column = pointsRight ? cx - 2 + i : rect.x + (rect.width - 4) / 2 + 4 - i;
            platformGraphic->drawLine(column, cy - 3 + i, column, cy + 3 - i);
        }
        return;
    }
    if (rect.width < 1 || rect.height < 1) return;
    // The arrow is up to 7 long and shrinks with a narrow rectangle. For 18 by 18 at the origin,
    // left is 6, right 12 and mid 8, so the shaft lies in rows 8 and 9.
    int s = std::min(rect.width, 7), half = s / 2, left = cx - half, right = left + s - 1, mid = cy - 1;
    platformGraphic->drawLine(left, mid, right, mid);
    platformGraphic->drawLine(left, mid + 1, right, mid + 1);
    // Starts at the tip with two rows and adds one above and one below per column. In the 18 by 18
    // case the right arrow has rows 8 to 9 in column 12 and 5 to 12 in column 9. The tip column
    // also fills the pixel the shaft lines leave out at their right end.
    for (int i = 0; i <= half; ++i) {
        int column = pointsRight ? right - i : left + i;
        // Cuts the head off at the rectangle's top and bottom; the + 1 is there because the line
        // stops before its end point.
        platformGraphic->drawLine(column, std::max(rect.y, mid - i), column,
                                 std::min(rect.getBottom() + 1, mid + 2 + i));
    }
}

void qelDrawable::drawRightArrow(const qelRect& rect, qelColor color, int withShaft) {
    drawSideArrow(rect, color, withShaft, 1);
}

void qelDrawable::drawLeftArrow(const qelRect& rect, qelColor color, int withShaft) {
    drawSideArrow(rect, color, withShaft, 0);
}

void qelDrawable::drawUpArrow(const qelRect& rect, qelColor color, int) {
    // Checked before any colour is touched: a rectangle too small for the glyph is left as it is.
    // The other vertical glyphs do the same with their own minimum.
    if (rect.width < 7 || rect.height < 4) return;
    qelColorKeeper keep(*this);
    setTextColor(color);
    // The base is the lowest row and the lines stack upwards: in 18 rows from y 0 it lies at row
    // 11, with the narrowest visible line at row 9.
    drawTriangleRows(rect.x + rect.width / 2, rect.y + (rect.height - 4) / 2 + 4, -1, 4);
}

void qelDrawable::drawDownArrow(const qelRect& rect, qelColor color, int) {
    if (rect.width < 7 || rect.height < 4) return;
    qelColorKeeper keep(*this);
    setTextColor(color);
    // Here the base is the top row: in 18 rows from y 0 the visible lines are rows 7, 8 and 9.
    drawTriangleRows(rect.x + rect.width / 2, rect.y + rect.height / 2 - 2, 1, 4);
}

void qelDrawable::drawUpArrowOverBar(const qelRect& rect, qelColor color, int) {
    if (rect.width < 7 || rect.height < 7) return;
    qelColorKeeper keep(*this);
    setTextColor(color);
    // b is the lower bar row. In 21 rows from y 0 it is 14: the triangle shows in rows 9 to 11,
    // row 12 stays free and the bars fill 13 and 14.
    int cx = rect.x + rect.width / 2, b = rect.y + (rect.height - 7) / 2 + 7;
    drawTriangleRows(cx, b - 3, -1, 4);
    drawBars(cx, b - 1);
}

void qelDrawable::drawBarOverDownArrow(const qelRect& rect, qelColor color, int) {
    if (rect.width < 7 || rect.height < 8) return;
    qelColorKeeper keep(*this);
    setTextColor(color);
    // t is the upper bar row. In 20 rows from y 0 it is 6: bars in 6 and 7, row 8 free, triangle
    // in 9 to 11.
    int cx = rect.x + rect.width / 2, t = rect.y + (rect.height - 8) / 2;
    drawBars(cx, t);
    drawTriangleRows(cx, t + 3, 1, 4);
}

void qelDrawable::drawBarOverUpArrow(const qelRect& rect, qelColor color, int) {
    if (rect.width < 7 || rect.height < 8) return;
    qelColorKeeper keep(*this);
    setTextColor(color);
    // b is the base of the triangle. In 20 rows from y 0 it is 13: the triangle shows in 11 to 13
    // and the bars in 8 and 9, with the empty fourth triangle line as the gap at row 10.
    int cx = rect.x + rect.width / 2, b = rect.y + (rect.height - 8) / 2 + 7;
    drawTriangleRows(cx, b, -1, 4);
    drawBars(cx, b - 5);
}

void qelDrawable::drawDownArrowOverBar(const qelRect& rect, qelColor color, int) {
    if (rect.width < 7 || rect.height < 8) return;
    qelColorKeeper keep(*this);
    setTextColor(color);
    // t is the base of the triangle. In 20 rows from y 0 it is 6: the triangle shows in 6 to 8,
    // its empty fourth line leaves row 9 free, and the bars fill 10 and 11.
    int cx = rect.x + rect.width / 2, t = rect.y + (rect.height - 8) / 2;
    drawTriangleRows(cx, t, 1, 4);
    drawBars(cx, t + 4);
}

// --- other glyphs ---

void qelDrawable::drawCheckMark(const qelRect& rect, int enabled, int checked, int, int align, int boxed) {
    qelColorKeeper keep(*this);
    // Without a box the mark is drawn in the current text colour, and enabled and checked have no
    // effect; the caller decides whether to call at all.
    if (!boxed) {
        qelRect r = rect;
        r.makeSquare();
        // Capped before centring, so that the mark is centred at its final size.
        r.width = std::min(r.width, 14);
        r.height = std::min(r.height, 14);
        r.centerIn(rect);
        // The corner sits a third of the way across, near the bottom. A 14 by 14 square at the
        // origin gives a short stroke from (2, 7) to (4, 11) and a long one up to (11, 2).
        int cornerX = r.x + r.width / 3, cornerY = r.getBottom() - 2;
        platformGraphic->drawLine(r.x + 2, r.y + r.height / 2, cornerX, cornerY);
        platformGraphic->drawLine(cornerX, cornerY, r.getRight() - 2, r.y + 2);
        return;
    }
    int s = std::min({rect.width, rect.height, 15});
    qelRect box(rect.x, rect.y, s, s);
    // s is never larger than the width, so this branch means the box fills it and align has
    // nothing to move. In a rectangle 40 wide at x 0, align 2 puts a 15 pixel box at x 25 and
    // align 4 at x 12.
    if (rect.width <= s) {
        box.width = rect.width;
    } else if (align == 2) {
        box.x = rect.getRight() + 1 - s;
    } else if (align != 0) {
        box.x = rect.x + (rect.width - s) / 2;
    }
    if (rect.height <= s)
        box.height = rect.height;
    else
        box.y = rect.y + (rect.height - s) / 2;
    // The disabled state shows in the fill of the box; border and mark look the same as when
    // enabled.
    fillRectWithColor(box, enabled ? white : qelColor(212, 212, 212));
    drawGreyBorder(box);
    qelRect mark = box;
    // The mark is a black square inside the border, not a tick, and it is left out when shrink
    // reports failure.
    if (checked && mark.shrink(3)) fillRectWithColor(mark, black);
}

void qelDrawable::drawFolderIcon(const qelRect& rect, int) {
    // At most 16 by 11 pixels, centred; a smaller rectangle shrinks the icon.
    int w = std::min(rect.width, 16), h = std::min(rect.height, 11);
    int fx = rect.x + (rect.width - w) / 2, fy = rect.y + (rect.height - h) / 2;
    const qelColor yellow(255, 255, 77);
    qelRect back(fx, fy + 1, w - 5, h - 1);
    fillRectWithColor(back, yellow);
    drawRectWithColor(back, black);
    // These two lines form the tab. The yellow one has to follow the outline of the back, since it
    // wipes out the black edge between tab and folder.
    drawLineWithColor(fx + 1, fy, fx + 5, fy, black);
    drawLineWithColor(fx + 1, fy + 1, fx + 5, fy + 1, yellow);
    // The front flap is drawn after the back and covers its lower part, shifted two columns to the
    // right.
    qelRect front(fx + 2, fy + 4, w - 3, h - 3);
    fillRectWithColor(front, qelColor(166, 166, 77));
    drawRectWithColor(front, black);
}

void qelDrawable::drawDocumentIcon(const qelRect& rect) {
    int w = std::min(rect.width, 11), h = std::min(rect.height, 15);
    int dx = rect.x + (rect.width - w) / 2, dy = rect.y + (rect.height - h) / 2;
    int r = dx + w - 1, b = dy + h - 1;
    qelColorKeeper keep(*this);
    setTextColor(qelColor(134, 134, 134));
    // One closed path with the folded corner at the top right. As a line omits its end point, the
    // next one supplies that pixel by starting there.
    const qelPoint outline[] = {{r, dy + 3}, {r, b},          {dx, b},        {dx, dy},
                                {r - 3, dy}, {r - 3, dy + 3}, {r, dy + 3}};
    for (std::size_t i = 0; i + 1 < std::size(outline); ++i)
        platformGraphic->drawLine(outline[i].x, outline[i].y, outline[i + 1].x, outline[i + 1].y);
    // The diagonal closes the fold between the top edge and the right edge.
    platformGraphic->drawLine(r, dy + 3, r - 3, dy);
    // Every second row stands for a line of writing, clear of the fold and the bottom edge: at the
    // full height of 15 these are rows 5, 7, 9 and 11.
    for (int yy = dy + 5; yy < b - 2; yy += 2) platformGraphic->drawLine(dx + 2, yy, r - 2, yy);
}

void qelDrawable::drawCheckGlyph(const qelRect& rect, int checked, int enabled) {
    qelColorKeeper keep(*this);
    platformGraphic->drawCheckGlyph(rect, checked, enabled);
}

void qelDrawable::drawRadioGlyph(const qelRect& rect, int checked, int enabled) {
    qelColorKeeper keep(*this);
    platformGraphic->drawRadioGlyph(rect, checked, enabled);
}

// --- frames and bands ---

// The gap a caption leaves in a frame's top edge; an unbroken edge when the
// caption is empty or does not fit.
void qelDrawable::drawFramedCaption(const qelRect& rect, const qelString& caption, int, int& gapLeft, int& gapRight,
                                    int& gapWidth, int& captionHeight) {
    // Equal ends mean no gap: the left part of the edge stops just before this column and the
    // right part starts on it. This result stands when the function leaves early or the text is
    // too wide.
    gapLeft = gapRight = rect.x + rect.width / 2;
    gapWidth = captionHeight = 0;
    if (caption.isEmpty()) return;
    int textWidth = getTextWidth(caption);
    // Allows 10 pixels for the space around the text. A caption 50 wide in a frame 100 wide at x 0
    // gives a gap of 60, from column 20 to 79; in a frame of 60 it is dropped. The gap is centred
    // whatever align says.
    if (textWidth + 10 < rect.width) {
        gapWidth = textWidth + 10;
        gapLeft = rect.x + (rect.width - gapWidth) / 2;
        gapRight = gapLeft + gapWidth - 1;
        captionHeight = getLineHeight();
    }
}

void qelDrawable::drawCaptionInGap(const qelRect& rect, const qelString& caption, int align, int gapLeft,
                                   int gapRight, int gapWidth, int captionHeight) {
    // A caption that did not fit left the gap empty and is omitted altogether rather than cut.
    if (caption.isEmpty() || gapLeft >= gapRight) return;
    setTextColor(black);
    // Centred on the top edge, so half the caption stands above rect: 8 rows for a line height of
    // 16. The caller has to leave that room. align places the text within the gap, not along the
    // edge.
    drawTextInRect(caption, qelRect(gapLeft, rect.y - captionHeight / 2, gapWidth, captionHeight), align, 1, 1);
}

void qelDrawable::draw3DFrame(const qelRect& rect, int raised, const qelString& caption, int align) {
    qelColorKeeper keep(*this);
    int gl, gr, gapWidth, captionHeight;
    drawFramedCaption(rect, caption, align, gl, gr, gapWidth, captionHeight);
    const qelColor light(241, 239, 226), mid(172, 168, 153), dark(113, 111, 100);
    // Raised has the light colours at the top and left, sunken at the bottom and right. Two rings,
    // one inside the other, give the frame a thickness of two pixels.
    qelColor outerTopLeft = raised ? white : mid, outerBottomRight = raised ? mid : white;
    qelColor innerTopLeft = raised ? light : dark, innerBottomRight = raised ? dark : light;
    int x = rect.x, y = rect.y, right = rect.getRight(), bottom = rect.getBottom();
    // Changes the text colour for each line without restoring it; the keeper at the top of the
    // function does that once at the end.
    auto line = [this](qelColor c, int x1, int y1, int x2, int y2) {
        setTextColor(c);
        platformGraphic->drawLine(x1, y1, x2, y2);
    };
    line(outerTopLeft, x, bottom, x, y);
    // Both rings break their top edge at the same columns, gl and gr, so the caption has two clear
    // rows behind it.
    line(outerTopLeft, x, y, gl, y);
    line(outerTopLeft, gr, y, right, y);
    line(outerBottomRight, right, y + 1, right, bottom);
    line(outerBottomRight, right, bottom, x + 1, bottom);
    line(innerTopLeft, x + 1, bottom - 1, x + 1, y + 1);
    line(innerTopLeft, x + 1, y + 1, gl, y + 1);
    line(innerTopLeft, gr, y + 1, right - 1, y + 1);
    line(innerBottomRight, right - 1, y + 2, right - 1, bottom - 1);
    line(innerBottomRight, right - 1, bottom - 1, x + 2, bottom - 1);
    drawCaptionInGap(rect, caption, align, gl, gr, gapWidth, captionHeight);
}

void qelDrawable::drawChamferedFrame(const qelRect& rect, qelColor color, const qelString& caption, int align) {
    qelColorKeeper keep(*this);
    int gl, gr, gapWidth, captionHeight;
    drawFramedCaption(rect, caption, align, gl, gr, gapWidth, captionHeight);
    int x = rect.x, y = rect.y, right = rect.getRight(), bottom = rect.getBottom();
    setTextColor(color);
    // The part of the top edge left of the gap; the path below starts right of the gap and runs
    // clockwise back to the start of this line.
    platformGraphic->drawLine(x + 3, y, gl, y);
    // Each corner is cut by a diagonal of three pixels.
    const qelPoint path[] = {{gr, y},          {right - 3, y}, {right, y + 3}, {right, bottom - 3}, {right - 3, bottom},
                             {x + 3, bottom},  {x, bottom - 3}, {x, y + 3},    {x + 3, y}};
    for (std::size_t i = 0; i + 1 < std::size(path); ++i)
        platformGraphic->drawLine(path[i].x, path[i].y, path[i + 1].x, path[i + 1].y);
    // The caption is written in black; color applies to the frame alone.
    drawCaptionInGap(rect, caption, align, gl, gr, gapWidth, captionHeight);
}

void qelDrawable::drawTitle(qelRect rect, const qelString& text, int align) {
    qelColorKeeper keep(*this);
    fillRectWithColor(rect, defaultTitleBackgroundColor());
    setTextColor(defaultTitleForegroundColor());
    drawTextInRect(text, rect, align, 1, 1);
    // The grey line closes the band on its last row, inside rect, and so must come after the fill.
    // The flat theme goes without it.
    if (!isFlatTheme()) drawLineWithColor(rect.x, rect.getBottom(), rect.getRight(), rect.getBottom(), grey);
}

// --- text and pictures ---

void qelDrawable::drawTextWithEffect(const qelString& text, const qelRect& rect, int align, int effect) {
    qelColorKeeper keep(*this);
    // Shifts the box but keeps its size, so align places the copies exactly as it places the text
    // itself.
    auto moved = [&rect](int dx, int dy) { return qelRect(rect.x + dx, rect.y + dy, rect.width, rect.height); };
    setTextColor(grey);
    switch (effect) {
        case 1: drawTextInRect(text, moved(1, 1), align, 1, 1); break;
        case 2: drawTextInRect(text, moved(0, 1), align, 1, 1); break;
        case 3: drawTextInRect(text, moved(0, -1), align, 1, 1); break;
        // Any other effect value puts grey on both diagonals, which gives an outline instead of a
        // shadow.
        default:
            drawTextInRect(text, moved(-1, -1), align, 1, 1);
            drawTextInRect(text, moved(1, 1), align, 1, 1);
            break;
    }
    // The black text goes last so that it lies over the grey copies. The caller's text colour
    // plays no part here.
    setTextColor(black);
    drawTextInRect(text, rect, align, 1, 1);
}

bool qelDrawable::drawImage(const qelString& path, const qelRect& rect, int scale, qelRect& out, int halign) {
    qelColorKeeper keep(*this);
    return platformGraphic->drawImage(path, rect, scale, out, halign);
}

void qelDrawable::wrapTextFromEnd(const qelString& text, std::vector<qelString>& lines, int maxWidth) {
    // Happens before text is read, so text must not be an element of lines.
    lines.clear();
    std::u16string_view all = text.view();
    std::size_t end = all.size();
    // Takes words from the end and fills the last line first, so a short line ends up at the top.
    // If a line holds five characters, "aa bb cc" becomes "aa" and "bb cc". Runs of spaces shrink
    // to one, and a line break is treated as part of a word.
    while (end > 0) {
        while (end > 0 && all[end - 1] == u' ') --end;
        std::size_t start = end;
        while (start > 0 && all[start - 1] != u' ') --start;
        // Reached when only spaces were left at the start of the text. A text of nothing but
        // spaces thus gives no lines, like an empty one.
        if (start == end) break;
        qelString word(all.substr(start, end - start));
        end = start;
        // The first word found is taken without measuring it.
        if (lines.empty()) {
            lines.push_back(word);
            continue;
        }
        qelString candidate = word + u" " + lines.front();
        // lines.front() is the line being filled. A word that does not fit opens a new line above
        // it, and one wider than maxWidth keeps a line to itself without being split.
        if (getTextWidth(candidate) <= maxWidth)
            lines.front() = candidate;
        else
            lines.insert(lines.begin(), word);
    }
}
