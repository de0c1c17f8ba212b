#include "ui/tables/qelRowsInk.h"

#include <algorithm>

namespace {

// Room for what a glyph draws beyond its advance (its overhang and the
// smoothing of its edges).
const int kOverhang = 8;

std::pair<int, int> joined(std::pair<int, int> a, std::pair<int, int> b) {
    if (a.first >= a.second) return b;
    if (b.first >= b.second) return a;
    return {std::min(a.first, b.first), std::max(a.second, b.second)};
}

}  // namespace

void qelRowsInk::begin(const qelDrawable* drawnOn, std::vector<int> layout, int columnCount) {
    target = drawnOn;
    numbers = std::move(layout);
    spans.assign(static_cast<size_t>(std::max(0, columnCount)), {0, 0});
    selected = qelRect();
    textsOnly = true;
}

void qelRowsInk::addText(int column, std::pair<int, int> span) {
    if (column < 0 || static_cast<size_t>(column) >= spans.size()) {
        textsOnly = false;
        return;
    }
    spans[static_cast<size_t>(column)] = joined(spans[static_cast<size_t>(column)], span);
}

bool qelRowsInk::changedParts(const qelRowsInk& shown, const qelRect& rows, std::vector<qelRect>& parts) const {
    parts.clear();
    if (!textsOnly || !shown.textsOnly || !target || target != shown.target || numbers != shown.numbers ||
        spans.size() != shown.spans.size())
        return false;
    for (size_t c = 0; c < spans.size(); ++c) {
        const std::pair<int, int> s = joined(spans[c], shown.spans[c]);
        if (s.first >= s.second) continue;
        const int left = std::max(rows.x, s.first - kOverhang);
        const int right = std::min(rows.x + rows.width, s.second + kOverhang);
        if (right > left) parts.emplace_back(left, rows.y, right - left, rows.height);
    }
    for (const qelRect& r : {shown.selected, selected})
        if (r.width > 0 && r.height > 0) parts.push_back(r);
    return true;
}
