#include "ui/tables/qelTextGrid.h"

#include <algorithm>

#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/tables/qelCellText.h"
#include "ui/tables/qelColumnShares.h"
#include "ui/widgets/qelTextRun.h"

namespace {
// Padding appended to a row in one call at the most.
const int kMaxPadding = 5000;
}

qelTextGrid::Cell::Cell()
    : fontName(defaultFontName()),
      background(defaultWindowBackgroundColor()),
      textColor(defaultWindowForegroundColor()) {}

qelTextGrid::qelTextGrid() {
    className = qelString(u"qelTextGrid");
    setCaptionShown(0);
    setFocusable(0);
}

qelTextGrid::~qelTextGrid() = default;

int qelTextGrid::addColumn(int weight) {
    Column c;
    c.weight = weight;
    columns.push_back(c);
    return static_cast<int>(columns.size()) - 1;
}

int qelTextGrid::addRow(int minHeight) {
    Row r;
    r.minHeight = minHeight;
    rows.push_back(r);
    repaint();
    return static_cast<int>(rows.size()) - 1;
}

void qelTextGrid::setCell(int row, int column, const qelString& text, int alignment, int bold, int italic,
                          const qelString& fontName, int pointSize, int frame, qelColor background,
                          qelColor textColor) {
    if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0 || column >= static_cast<int>(columns.size()))
        return;
    std::vector<Cell>& cells = rows[static_cast<size_t>(row)].cells;
    for (int added = 0; cells.size() < columns.size() && added < kMaxPadding; ++added) cells.emplace_back();
    if (column >= static_cast<int>(cells.size())) return;
    Cell& c = cells[static_cast<size_t>(column)];
    c.text = qelCellText::padAligned(text, alignment);
    c.alignment = alignment;
    c.fontName = fontName.isEmpty() ? defaultFontName() : fontName;
    c.pointSize = pointSize < 1 ? defaultFontSize() : pointSize;
    c.bold = bold;
    c.italic = italic;
    c.frame = frame;
    c.background = background;
    c.textColor = textColor;
}

void qelTextGrid::clear() {
    rows.clear();
    columns.clear();
    repaint();
}

bool qelTextGrid::layOutColumns(int innerWidth) {
    if (columns.empty()) return false;
    std::vector<int> weights;
    for (const Column& c : columns) weights.push_back(c.weight);
    const std::vector<int> widths = qelColumnShares::widths(weights, innerWidth);
    for (size_t i = 0; i < columns.size(); ++i) columns[i].width = widths[i];
    return true;
}

int qelTextGrid::rowHeight(qelDrawable* g, const Row& row) {
    int h = row.minHeight;
    for (const Cell& c : row.cells) {
        g->setFont(c.fontName, c.pointSize, c.bold, c.italic, 0);
        h = std::max(h, g->getLineHeight(qelString()));
    }
    return h;
}

void qelTextGrid::paintCell(qelDrawable* g, const Cell& cell, const qelRect& rect) {
    g->setFont(cell.fontName, cell.pointSize, cell.bold, cell.italic, 0);
    g->fillRectWithColor(rect, cell.background);
    g->setTextColor(cell.textColor);
    qelTextRun::drawLiteral(g, cell.text, rect, cell.alignment);
    if (cell.frame) g->drawGreyBorder(rect);
}

void qelTextGrid::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    g->clearRect(area);
    if (!isShowing()) return;
    qelRect inner = area;
    inner.shrink(10);
    if (layOutColumns(inner.width)) {
        int y = inner.y;
        for (const Row& row : rows) {
            const int h = rowHeight(g, row);
            int x = inner.x;
            const size_t n = std::min(row.cells.size(), columns.size());
            for (size_t j = 0; j < n; ++j) {
                const qelRect cellRect(x, y, columns[j].width, h);
                if (cellRect.getBottom() <= inner.getBottom()) paintCell(g, row.cells[j], cellRect);
                x += columns[j].width;
            }
            y += h + 1;
        }
    }
    if (isCaptionShown()) g->drawRectWithColor(area, qelColor(128, 128, 128));
}
