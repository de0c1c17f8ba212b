#include "ui/tables/qelCellPainter.h"

#include <algorithm>

#include "ui/core/qelDrawable.h"
#include "ui/tables/qelCellText.h"
#include "ui/widgets/qelTextRun.h"

void qelCellPainter::drawButton(qelDrawable& g, const qelRect& rect, const qelString& caption) {
    // Equal colours make the face take the theme's button colours.
    drawButton(g, rect, caption, qelColor(0, 0, 0), qelColor(0, 0, 0));
}

void qelCellPainter::drawButton(qelDrawable& g, const qelRect& rect, const qelString& caption, qelColor face,
                                qelColor ink) {
    g.drawButton(rect, caption, 1, 0, 0, 1, qelString(), 0, face, ink, 0, 0, 1);
}

int64_t qelCellPainter::pageCount(int64_t count, int64_t perPage) {
    return perPage > 0 ? count / perPage + (count % perPage ? 1 : 0) : 0;
}

int64_t qelCellPainter::pageOf(int64_t firstVisible, int64_t perPage) {
    if (perPage <= 0) return 0;
    return firstVisible / perPage + 1 + (firstVisible % perPage ? 1 : 0);
}

bool qelCellPainter::PagerPart::sameAs(const PagerPart& other) const {
    return kind == other.kind && rect.x == other.rect.x && rect.y == other.rect.y &&
           rect.width == other.rect.width && rect.height == other.rect.height && text == other.text;
}

std::vector<qelCellPainter::PagerPart> qelCellPainter::placePager(qelDrawable& g, const qelRect& band, int64_t page,
                                                                  int64_t pages, const PagerButton (&buttons)[4]) {
    // 0 stands for a figure not known yet.
    const qelString pageText = page > 0 ? qelString::fromInt64(page) : qelString(u"?");
    const qelString countText = pages > 0 ? qelString::fromInt64(pages) : qelString(u"?");
    const int numberWidth = g.getTextWidth(countText) + 20;
    struct Step {
        qelString text;
        int gap;
        int width;
        int kind;
        qelRect* stored;
    };
    const Step steps[] = {
        {qelString(u"Page"), 10, g.getTextWidth(qelString(u"Page")) + 20, 0, nullptr},
        {pageText, 5, numberWidth, 1, nullptr},
        {qelString(u"of"), 5, g.getTextWidth(qelString(u"of")) + 20, 0, nullptr},
        {countText, 5, numberWidth, 1, nullptr},
        {buttons[0].caption, 10, buttons[0].width, 2, buttons[0].stored},
        {buttons[1].caption, 5, buttons[1].width, 2, buttons[1].stored},
        {buttons[2].caption, 5, buttons[2].width, 2, buttons[2].stored},
        {buttons[3].caption, 5, buttons[3].width, 2, buttons[3].stored},
    };
    std::vector<PagerPart> parts;
    parts.reserve(8);
    int right = band.x;
    for (const Step& p : steps) {
        const qelRect r(right + p.gap, band.y + 1, p.width, band.height - 2);
        right = r.getRight();
        if (p.stored) *p.stored = r;
        parts.push_back({p.text, r, p.kind});
    }
    return parts;
}

void qelCellPainter::drawPagerParts(qelDrawable& g, const qelRect& band, const std::vector<PagerPart>& parts,
                                    qelColor textColor, const std::vector<bool>& kept) {
    for (size_t i = 0; i < parts.size(); ++i) {
        const PagerPart& p = parts[i];
        if (!fitsPager(band, p.rect) || (i < kept.size() && kept[i])) continue;
        if (p.kind == 2) {
            drawButton(g, p.rect, p.text);
            continue;
        }
        g.setTextColor(textColor);
        g.drawTextInRect(p.text, p.rect, 4, 1, 1);
        if (p.kind == 1) g.drawRectWithColor(p.rect, qelColor(158, 158, 158));
    }
}

void qelCellPainter::drawPager(qelDrawable& g, const qelRect& band, int64_t page, int64_t pages,
                               const PagerButton (&buttons)[4], qelColor textColor) {
    drawPagerParts(g, band, placePager(g, band, page, pages, buttons), textColor);
}

void qelCellPainter::drawCaptionLines(qelDrawable& g, const qelRect& rect, const qelString& caption, int maxLines,
                                      int lineHeight, qelColor color) {
    const std::vector<qelString> lines = qelCellText::captionLines(caption, maxLines);
    const int n = static_cast<int>(lines.size());
    const int top = rect.y + (rect.height - n * lineHeight) / 2;
    g.setTextColor(color);
    for (int i = 0; i < n; ++i)
        qelTextRun::drawLiteral(&g, lines[static_cast<size_t>(i)],
                                qelRect(rect.x, top + i * lineHeight, rect.width, lineHeight), 4);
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
