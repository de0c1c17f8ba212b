// Drawing only what changed on the ticket: the rows of the lines a change
// touched, the scroll arrows when they change, and the totals block. The
// whole ticket is drawn again when its layout moved (size, header, footer,
// the rows of the totals, fewer rows shown), exactly as a whole paint would
// draw it.

#include <algorithm>

#include "app/sales/qelRestaurantSalesReceipt.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelWindow.h"

namespace {

const qelColor grey(128, 128, 128);

bool sameRect(const qelRect& a, const qelRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Every pixel of rect in the colour: a fill leaves its right column and
// bottom row alone, and what the last paint drew there must go too.
void clearPixels(qelDrawable* g, const qelRect& rect, const qelColor& color) {
    g->fillRectWithColor(qelRect(rect.x, rect.y, rect.width + 1, rect.height + 1), color);
}

}  // namespace

void qelRestaurantSalesReceipt::invalidateAll() {
    damage.all = true;
    flushChanges();
}

void qelRestaurantSalesReceipt::invalidateLine(int index) {
    if (validIndex(index)) damage.lines.push_back(index);
}

void qelRestaurantSalesReceipt::invalidateLinesFrom(int index) {
    if (damage.shiftedFrom < 0 || index < damage.shiftedFrom) damage.shiftedFrom = index;
}

void qelRestaurantSalesReceipt::setSelectedRow(int index) {
    if (index == selectedRow) return;
    invalidateLine(selectedRow);
    invalidateLine(index);
    selectedRow = index;
}

void qelRestaurantSalesReceipt::resumePainting() {
    if (paintHolds > 0) --paintHolds;
    flushChanges();
}

// Nothing is drawn while painting is held or off; the damage waits, and a
// whole paint in between forgets it.
void qelRestaurantSalesReceipt::flushChanges() {
    if (paintHolds > 0 || !paintEnabled || getWidth() == 0 || getHeight() == 0 || !isShowing()) return;
    qelDrawable* g = getGraphics(this);
    if (!g) return;
    if (!paintChanges(g)) repaint();
}

qelRect qelRestaurantSalesReceipt::visibleRowRect(int index) const {
    const int lh = layout.lineHeight;
    return qelRect(layout.body.x, layout.rowsTop + (index - firstVisibleRow) * lh, layout.body.width, lh);
}

// False when only a whole paint can show the change.
bool qelRestaurantSalesReceipt::paintChanges(qelDrawable* g) {
    ensureTotals();
    const qelRect bounds(getX(), getY(), getWidth(), getHeight());
    if (!layout.valid || damage.all || captionShown || isScrollable() == 1 || !sameRect(bounds, layout.bounds) ||
        static_cast<int>(totalRows().size()) != layout.totalRows)
        return false;
    const int count = static_cast<int>(lines.size());
    const int first = std::clamp(firstVisibleRow, 0, std::max(0, count - 1));
    const int last = std::min(first + pageRows - 1, count - 1);
    // Rows that would stand empty now keep their old pixels otherwise.
    if (last - first < layout.lastRow - layout.firstRow) return false;
    firstVisibleRow = first;
    lastVisibleRow = last;

    // The rows to draw: the changed ones, the moved ones, the ones newly
    // shown, and all of them when the ticket scrolled further than the rows
    // it shows or its pixels cannot be moved along.
    std::vector<qelRect> drawn;
    const qelRect& body = layout.body;
    const int lh = layout.lineHeight;
    const int shift = first - layout.firstRow;
    const int shown = last - first + 1;
    bool redrawAll = shift != 0;
    if (shift > 0 && shift < shown) {
        const qelRect rows(body.x, layout.rowsTop, body.width, shown * lh);
        if (g->moveRect(rows, -shift * lh)) {
            redrawAll = false;
            drawn.push_back(rows);
        }
    }
    std::vector<bool> dirty(static_cast<size_t>(std::max(0, shown)), redrawAll);
    auto mark = [&](int i) {
        if (i >= first && i <= last) dirty[static_cast<size_t>(i - first)] = true;
    };
    if (damage.shiftedFrom >= 0)
        for (int i = damage.shiftedFrom; i <= last; ++i) mark(i);
    for (int i : damage.lines) mark(i);
    for (int i = layout.lastRow + 1; i <= last; ++i) mark(i);

    const bool arrows = !(first <= 0 && last >= count - 1);
    const bool arrowsChanged =
        arrows != layout.arrows || (arrows && (layout.upEnabled != (first > 0) || layout.downEnabled != (last < count - 1)));
    const bool anyRow = std::find(dirty.begin(), dirty.end(), true) != dirty.end();
    if (!anyRow && !arrowsChanged && !damage.totals && drawn.empty()) {
        damage = Damage();
        return true;
    }

    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    for (int i = first; i <= last; ++i) {
        const qelRect row = visibleRowRect(i);
        qelCartRow& line = lines[static_cast<size_t>(i)];
        if (!dirty[static_cast<size_t>(i - first)]) {
            placeRow(line, layout.columns, row);
            continue;
        }
        clearPixels(g, row, getBackgroundColor());
        paintRow(g, i, layout.columns, row, i == selectedRow);
        drawn.push_back(row);
    }
    if (arrowsChanged) {
        const qelRect band(body.x, layout.rowsLimit - layout.gap, body.width, layout.gap);
        clearPixels(g, band, getBackgroundColor());
        paintScrollArrows(g, body, band.y, layout.gap);
        drawn.push_back(band);
    }
    if (damage.totals) {
        const qelRect block(body.x, layout.rowsLimit, body.width, body.getBottom() - layout.rowsLimit + 1);
        clearPixels(g, block, getBackgroundColor());
        g->setTextColor(getForegroundColor());
        const int limit = paintFooterTexts(g, body, layout.rowsTop, lh);
        paintTotals(g, body, layout.rowsTop, limit, lh);
        drawn.push_back(block);
    }
    // The rows and bands cover the outline's sides: it goes on top again.
    g->drawRectWithColor(layout.area, grey);
    g->setTextColor(getForegroundColor());
    layout.firstRow = first;
    layout.lastRow = last;
    damage = Damage();
    if (qelWindow* window = getWindow())
        for (const qelRect& r : drawn) window->present(r.x, r.y, r.width, r.height);
    return true;
}
