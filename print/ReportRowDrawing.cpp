#include "print/ReportRowDrawing.h"

#include <algorithm>

#include "foundation/qelUtilities.h"
#include "ui/core/qelFont.h"

namespace {

constexpr int emptyRowFontSize = 9;
// The least a heading shrinks to, to fit its cell.
constexpr int smallestHeadingSize = 6;

void selectCellFont(qelDrawable* g, const ReportCell& cell) {
    g->setFont(cell.fontName, cell.fontSize, cell.bold, cell.italic, 0);
}

int emptyRowHeight(qelDrawable* g) {
    g->setFont(defaultFontName(), emptyRowFontSize, 0, 0, 0);
    return g->getLineHeight(qelString());
}

int weightSum(const std::vector<ReportCell>& cells) {
    int sum = 0;
    for (const ReportCell& cell : cells) sum += cell.widthWeight;
    return sum;
}

// A cell's line in its own font: how tall, and how far down its baseline.
struct CellLine {
    int height = 0;
    int ascent = 0;
};

CellLine lineOf(qelDrawable* g, const ReportCell& cell) {
    selectCellFont(g, cell);
    return CellLine{g->getLineHeight(qelString()), g->getFontAscent()};
}

// The row's baseline below its top: that of its tallest font.
int rowAscent(qelDrawable* g, const std::vector<ReportCell>& cells) {
    int ascent = 0;
    for (const ReportCell& cell : cells) ascent = std::max(ascent, lineOf(g, cell).ascent);
    return ascent;
}

// The text a cell shows.
qelString shownText(const ReportCell& cell) {
    return literalText(formatCellForDisplay(cell.text, cell.displayType, qelString(), 0, 2));
}

// A heading wider than its cell takes the largest smaller size at which it
// leaves the room of two figures, so that it stands apart from its neighbours
// (down to smallestHeadingSize); any other keeps its own size.
ReportCell fittedHeading(qelDrawable* g, const ReportCell& cell, int width) {
    ReportCell fitted = cell;
    if (cell.text.isEmpty()) return fitted;
    const qelString shown = shownText(cell);
    selectCellFont(g, cell);
    if (g->getTextWidth(shown) <= width) return fitted;
    while (fitted.fontSize > smallestHeadingSize) {
        --fitted.fontSize;
        selectCellFont(g, fitted);
        if (g->getTextWidth(shown) + g->getTextWidth(qelString(u"00")) <= width) break;
    }
    return fitted;
}

// The cell fills the row's height; its text stands in a line of its own font
// moved down so that its baseline is the row's.
void drawCell(qelDrawable* g, const ReportCell& cell, const qelRect& rect, int baseline, const CellLine& line) {
    g->fillRectWithColor(rect, cell.backgroundColor);
    g->setTextColor(cell.textColor);
    if (!cell.text.isEmpty()) {
        const qelRect box(rect.x, rect.y + baseline - line.ascent, rect.width, line.height);
        g->drawTextInRect(shownText(cell), box, cell.alignment, 1, 1);
    }
    if (cell.box) {
        g->drawRectWithColor(rect, reportGrey());
    } else if (cell.underline) {
        g->drawLineWithColor(rect.x, rect.getBottom(), rect.getRight(), rect.getBottom(), reportGrey());
    }
}

void drawRowDecoration(qelDrawable* g, const ReportRow& row, int x, int y, int width, int height) {
    if (row.box) {
        g->drawRectWithColor(qelRect(x, y, width, height), reportGrey());
    } else if (row.underline) {
        g->drawLineWithColor(x, y + height, x + width, y + height, reportGrey());
    } else if (row.rule) {
        g->drawLineWithColor(x, y + height / 2, x + width, y + height / 2, reportGrey());
    }
}

}  // namespace

qelColor reportGrey() { return qelColor(158, 158, 158); }

int measureReportRow(qelDrawable* g, const std::vector<ReportCell>& cells) {
    if (!g) return 0;
    if (cells.empty()) return emptyRowHeight(g);
    const int baseline = rowAscent(g, cells);
    int height = 0;
    for (const ReportCell& cell : cells) {
        const CellLine line = lineOf(g, cell);
        height = std::max(height, baseline - line.ascent + line.height);
    }
    return height;
}

bool drawReportRow(qelDrawable* g, int y, int x, int width, const ReportRow& row,
                   const std::vector<ReportCell>& cells, int& height, bool headings) {
    height = 0;
    if (!g) return true;
    if (cells.empty()) {
        height = emptyRowHeight(g);
    } else {
        // Weights that add up to nothing give the cells no width.
        const int sum = weightSum(cells);
        height = measureReportRow(g, cells);
        const int baseline = rowAscent(g, cells);
        int left = x;
        for (const ReportCell& cell : cells) {
            const int cellWidth = sum > 0 ? cell.widthWeight * width / sum : 0;
            const ReportCell shown = headings ? fittedHeading(g, cell, cellWidth) : cell;
            const CellLine line = lineOf(g, shown);
            if (cellWidth > 0) drawCell(g, shown, qelRect(left, y, cellWidth, height), baseline, line);
            left += cellWidth;
        }
    }
    drawRowDecoration(g, row, x, y, width, height);
    return true;
}
