#include "db/RecordsetRowStock.h"

#include <algorithm>

void RecordsetRowStock::keep(RecordsetRow&& row) {
    if (spare.size() >= Rows) return;
    const bool holdsLongText = std::any_of(row.cells.begin(), row.cells.end(), [](const qelString& cell) {
        return static_cast<size_t>(cell.length()) > LongestKeptText;
    });
    if (!holdsLongText) spare.push_back(std::move(row));
}

void RecordsetRowStock::keepAll(std::vector<RecordsetRow>& rows) {
    for (RecordsetRow& row : rows) keep(std::move(row));
    rows.clear();
}

void RecordsetRowStock::takeInto(std::vector<RecordsetRow>& rows) {
    if (spare.empty()) {
        rows.emplace_back();
        return;
    }
    rows.push_back(std::move(spare.back()));
    spare.pop_back();
}
