/*
 * Records which texts a paint of grid rows drew and where, then works out the rectangles in which
 * it differs from an earlier paint. A paint starts with begin, adds its texts and selected row,
 * and is then compared through changedParts with the record of the paint on the screen. Whenever
 * the two records can't be compared text by text, the answer is false and no part list is to be
 * relied on.
 */
#include "ui/tables/qelRowsInk.h"

#include <algorithm>

namespace {

// Room for what a glyph draws beyond its advance and its line (its overhang
// and the smoothing of its edges).
const int kOverhang = 8;

// An empty span is passed over, not merged: (0,0) with (10,40) gives (10,40), where a plain
// minimum would stretch it to 0.
std::pair<int, int> joined(std::pair<int, int> a, std::pair<int, int> b) {
    if (a.first >= a.second) return b;
    if (b.first >= b.second) return a;
    return {std::min(a.first, b.first), std::max(a.second, b.second)};
}

}  // namespace

void qelRowsInk::begin(const qelDrawable* drawnOn, std::vector<int> layout, int slots, int rows) {
    target = drawnOn;
    numbers = std::move(layout);
    slotCount = std::max(0, slots);
    rowCount = std::max(0, rows);
    // The texts keep their rooms from paint to paint.
    inks.resize(static_cast<size_t>(slotCount) * static_cast<size_t>(rowCount));
    // Slots that get no text in this paint must not keep the last one's, or a vanished text would
    // compare as unchanged.
    for (Ink& i : inks) {
        i.text.assignView({});
        i.span = {0, 0};
    }
    selectedRow = -1;
    selected = qelRect();
    textsOnly = true;
}

void qelRowsInk::addText(int slot, int row, const qelString& text, std::pair<int, int> span) {
    // A text with no place in the record can't be compared, so the whole paint counts as changed
    // anywhere.
    if (slot < 0 || slot >= slotCount || row < 0 || row >= rowCount) {
        textsOnly = false;
        return;
    }
    Ink& i = inks[static_cast<size_t>(slot * rowCount + row)];
    i.text = text;
    i.span = span;
}

// Joins the old and new spans, so a text that became shorter is also cleared where it used to
// stand. With rows.y 100, a row height of 20 and rows 2 to 3, the part runs from 132 to 188, the
// overhang included, and is then clipped to rows.
qelRect qelRowsInk::partOf(const qelRowsInk& shown, int slot, int first, int last, const qelRect& rows) const {
    std::pair<int, int> s{0, 0};
    for (int r = first; r <= last; ++r) s = joined(s, joined(ink(slot, r).span, shown.ink(slot, r).span));
    const int rowHeight = rows.height / rowCount;
    const int left = std::max(rows.x, s.first - kOverhang);
    const int right = std::min(rows.x + rows.width, s.second + kOverhang);
    const int top = std::max(rows.y, rows.y + first * rowHeight - kOverhang);
    const int bottom = std::min(rows.y + rows.height, rows.y + (last + 1) * rowHeight + kOverhang);
    return right > left && bottom > top ? qelRect(left, top, right - left, bottom - top) : qelRect();
}

bool qelRowsInk::changedParts(const qelRowsInk& shown, const qelRect& rows, std::vector<qelRect>& parts) const {
    parts.clear();
    if (!textsOnly || !shown.textsOnly || !target || target != shown.target || numbers != shown.numbers ||
        slotCount != shown.slotCount || rowCount != shown.rowCount)
        return false;
    // The selected rows of both paints are put on the screen whole.
    auto changed = [&](int slot, int r) {
        // Rows selected in either paint are left out here because their whole rectangles are added
        // at the end.
        return r != selectedRow && r != shown.selectedRow && !ink(slot, r).sameAs(shown.ink(slot, r));
    };
    for (int slot = 0; slot < slotCount; ++slot)
        for (int r = 0; r < rowCount; ++r) {
            if (!changed(slot, r)) continue;
            // Neighbouring changed rows of a slot become one rectangle; r moves on to the last of
            // them, so the outer loop resumes after the run.
            const int first = r;
            while (r + 1 < rowCount && changed(slot, r + 1)) ++r;
            const qelRect part = partOf(shown, slot, first, r, rows);
            if (part.width > 0) parts.push_back(part);
        }
    for (const qelRect& r : {shown.selected, selected})
        if (r.width > 0 && r.height > 0) parts.push_back(r);
    return true;
}
