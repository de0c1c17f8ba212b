#include "print/ReportRowDrawing.h"

#include "foundation/qelUtilities.h"
#include "ui/core/qelFont.h"

namespace {

constexpr int emptyRowFontSize = 9;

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

void drawCell(qelDrawable* g, const ReportCell& cell, const qelRect& rect) {
    g->fillRectWithColor(rect, cell.backgroundColor);
    g->setTextColor(cell.textColor);
    if (!cell.text.isEmpty()) {
        const qelString shown = formatCellForDisplay(cell.text, cell.displayType, qelString(), 0, 2);
        g->drawTextInRect(literalText(shown), rect, cell.alignment, 1, 1);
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
    int tallest = 0;
    for (const ReportCell& cell : cells) {
        selectCellFont(g, cell);
        const int h = g->getLineHeight(qelString());
        if (h > tallest) tallest = h;
    }
    return tallest;
}

bool drawReportRow(qelDrawable* g, int y, int x, int width, const ReportRow& row,
                   const std::vector<ReportCell>& cells, int& height) {
    height = 0;
    if (!g) return true;
    if (cells.empty()) {
        height = emptyRowHeight(g);
    } else {
        // Weights that add up to nothing give the cells no width.
        const int sum = weightSum(cells);
        int left = x;
        for (const ReportCell& cell : cells) {
            selectCellFont(g, cell);
            const int lineHeight = g->getLineHeight(qelString());
            if (lineHeight > height) height = lineHeight;
            const int cellWidth = sum > 0 ? cell.widthWeight * width / sum : 0;
            if (cellWidth > 0) drawCell(g, cell, qelRect(left, y, cellWidth, lineHeight));
            left += cellWidth;
        }
    }
    drawRowDecoration(g, row, x, y, width, height);
    return true;
}
