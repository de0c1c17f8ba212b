#include "ui/tables/qelCellPainter.h"

#include <algorithm>

#include "ui/core/qelDrawable.h"
#include "ui/tables/qelCellText.h"

void qelCellPainter::drawButton(qelDrawable& g, const qelRect& rect, const qelString& caption) {
    // Equal colours make the face take the theme's button colours.
    g.drawButton(rect, caption, 1, 0, 0, 1, qelString(), 0, qelColor(0, 0, 0), qelColor(0, 0, 0), 0, 0, 1);
}

void qelCellPainter::drawCaptionLines(qelDrawable& g, const qelRect& rect, const qelString& caption, int maxLines,
                                      int lineHeight, qelColor color) {
    const std::vector<qelString> lines = qelCellText::captionLines(caption, maxLines);
    const int n = static_cast<int>(lines.size());
    const int top = rect.y + (rect.height - n * lineHeight) / 2;
    g.setTextColor(color);
    for (int i = 0; i < n; ++i)
        g.drawTextInRect(lines[static_cast<size_t>(i)], qelRect(rect.x, top + i * lineHeight, rect.width, lineHeight),
                         4, 1, 1);
}

void qelCellPainter::drawSortMark(qelDrawable& g, const qelRect& rect, bool ascending, qelColor color) {
    if (ascending)
        g.drawUpArrow(rect, color);
    else
        g.drawDownArrow(rect, color);
}

void qelCellPainter::drawCheck(qelDrawable& g, const qelRect& cell, bool ticked, int alignment, int enabled) {
    const int side = std::max(0, std::min({13, cell.height - 4, cell.width - 4}));
    int x = cell.x + (cell.width - side) / 2;
    if (alignment == 0) x = cell.x + 3;
    if (alignment == 2) x = cell.getRight() - 3 - side;
    g.drawCheckGlyph(qelRect(x, cell.y + (cell.height - side) / 2, side, side), ticked ? 1 : 0, enabled);
}
