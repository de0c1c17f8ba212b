#include "print/ReportRowDrawing.h"

#include <algorithm>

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

// The lines of a cell's text: one, or, when wrap is set and the text is
// wider than the cell, as many as its words need within the cell's width
// (in the cell's font, which must be selected).
std::vector<qelString> textLines(qelDrawable* g, const ReportCell& cell, int width, bool wrap) {
    std::vector<qelString> lines;
    if (cell.text.isEmpty()) return lines;
    const qelString shown = literalText(formatCellForDisplay(cell.text, cell.displayType, qelString(), 0, 2));
    if (wrap && g->getTextWidth(shown) > width) g->splitTextIntoLines(shown, lines, qelRect(0, 0, width, 0));
    if (lines.empty()) lines.push_back(shown);
    return lines;
}

// The cell fills the row's height; its text stands in lines of its own font,
// the first moved down so that its baseline is the row's.
void drawCell(qelDrawable* g, const ReportCell& cell, const qelRect& rect, int baseline, const CellLine& line,
              const std::vector<qelString>& lines) {
    g->fillRectWithColor(rect, cell.backgroundColor);
    g->setTextColor(cell.textColor);
    int top = rect.y + baseline - line.ascent;
    for (const qelString& text : lines) {
        g->drawTextInRect(text, qelRect(rect.x, top, rect.width, line.height), cell.alignment, 1, 1);
        top += line.height;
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
                   const std::vector<ReportCell>& cells, int& height, bool wrap) {
    height = 0;
    if (!g) return true;
    if (cells.empty()) {
        height = emptyRowHeight(g);
    } else {
        // Weights that add up to nothing give the cells no width.
        const int sum = weightSum(cells);
        const int baseline = rowAscent(g, cells);
        std::vector<std::vector<qelString>> texts;
        height = measureReportRow(g, cells);
        for (const ReportCell& cell : cells) {
            const CellLine line = lineOf(g, cell);
            const int cellWidth = sum > 0 ? cell.widthWeight * width / sum : 0;
            texts.push_back(textLines(g, cell, cellWidth, wrap));
            const int lines = std::max<int>(1, static_cast<int>(texts.back().size()));
            height = std::max(height, baseline - line.ascent + lines * line.height);
        }
        int left = x;
        for (size_t i = 0; i < cells.size(); ++i) {
            const CellLine line = lineOf(g, cells[i]);
            const int cellWidth = sum > 0 ? cells[i].widthWeight * width / sum : 0;
            if (cellWidth > 0) drawCell(g, cells[i], qelRect(left, y, cellWidth, height), baseline, line, texts[i]);
            left += cellWidth;
        }
    }
    drawRowDecoration(g, row, x, y, width, height);
    return true;
}
