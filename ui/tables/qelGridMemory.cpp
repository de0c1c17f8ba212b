/*
 * Keeps the grid's rows in a vector in memory and adds, reads, writes, sorts and searches them
 * there. A cell is found by the index of its column, and a row may hold fewer cells than the grid
 * has columns: a new row starts with none, a write fills it up, and a read takes a missing cell as
 * empty text. Row numbers are positions in the vector, so sorting or removing rows changes which
 * row a number means.
 */
#include "ui/tables/qelGridMemory.h"

#include <algorithm>

namespace {

// Cells a single write may append to reach its column.
const int kPadLimit = 5000;

// Returns a reference, so the empty text has to be static to outlive the call.
const qelString& cellOf(const MemoryGridRow& row, int index) {
    static const qelString empty;
    return index < static_cast<int>(row.cells.size()) ? row.cells[static_cast<size_t>(index)] : empty;
}

}  // namespace

// Static, so shared by the memory grids; each sort that runs sets both before it uses them.
int qelGridMemory::sortColumnIndex = -1;
int qelGridMemory::sortDirection = 1;

qelGridMemory::qelGridMemory() = default;

qelGridMemory::~qelGridMemory() = default;

int64_t qelGridMemory::addRow(int flag) {
    const size_t before = rows.size();
    // The flag is kept with the row and is what isRowEditable later answers.
    rows.push_back(MemoryGridRow{flag, {}});
    if (rows.size() == before) return -1;
    selectAddedRow(static_cast<int64_t>(rows.size()) - 1);
    modified = 1;
    repaint();
    return selectedRow;
}

int qelGridMemory::isRowEditable(int64_t row) {
    if (!isValidRow(row)) return 0;
    return rows[static_cast<size_t>(row)].flag;
}

int qelGridMemory::sortByColumn(const qelString& column, int ascending) {
    // Nothing to order, so this succeeds even for an unknown column.
    if (rows.size() < 2) return 1;
    const int index = findColumn(column);
    if (index < 0) return 0;
    sortColumnIndex = index;
    sortDirection = ascending;
    // A missing cell sorts as an empty text; rows of equal key keep their order.
    // The keys are sorted by reference, then the rows move once into place.
    std::vector<const qelString*> keys;
    // The keys point into rows, so no row may move until the order is settled. Keys c, a, b give
    // the order 1, 2, 0.
    keys.reserve(rows.size());
    for (const MemoryGridRow& row : rows) keys.push_back(&cellOf(row, sortColumnIndex));
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) {
        const int c = keys[a]->compareNoCase(*keys[b]);
        // Both directions compare strictly, so equal keys stay in place when descending too;
        // reversing an ascending result would turn them round.
        return sortDirection ? c < 0 : c > 0;
    });
    std::vector<MemoryGridRow> sorted;
    sorted.reserve(rows.size());
    for (size_t i : order) sorted.push_back(std::move(rows[i]));
    rows.swap(sorted);
    repaint();
    return 1;
}

int qelGridMemory::removeSourceRow(int64_t row) {
    if (!isValidRow(row)) return 0;
    rows.erase(rows.begin() + row);
    modified = 1;
    return 1;
}

int qelGridMemory::clearSourceRows() {
    rows.clear();
    return 1;
}

int qelGridMemory::storeCellValue(int64_t row, const qelString& column, const qelString& text) {
    const int index = findColumn(column);
    if (!isValidRow(row) || index < 0) return 0;
    std::vector<qelString>& cells = rows[static_cast<size_t>(row)].cells;
    if (static_cast<int>(cells.size()) <= index) {
        // Fills the row up to the full column count, not just to the index: in a grid of 8
        // columns, a first write to column 5 of a new row makes 8 cells.
        const int target = std::min(getColumnCount(), static_cast<int>(cells.size()) + kPadLimit);
        while (static_cast<int>(cells.size()) < target) cells.emplace_back();
        if (static_cast<int>(cells.size()) <= index) return 0;
    }
    cells[static_cast<size_t>(index)] = text;
    modified = 1;
    repaint();
    return 1;
}

int qelGridMemory::fetchCellValue(int64_t row, const qelString& column, qelString& text) {
    // Cleared first, so a failed fetch leaves an empty text and not the caller's old one.
    text = qelString();
    if (!isValidRow(row)) return 0;
    const int index = findColumn(column);
    if (index < 0) return 0;
    text = cellOf(rows[static_cast<size_t>(row)], index);
    return 1;
}

int64_t qelGridMemory::findRowByPrefix(const qelString& column, const qelString& text, int select) {
    const int index = findColumn(column);
    if (rows.empty() || index < 0) return -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        // A missing cell does not match, not even an empty prefix.
        if (index >= static_cast<int>(rows[i].cells.size())) continue;
        if (!rows[i].cells[static_cast<size_t>(index)].startsWith(text, false)) continue;
        const int64_t found = static_cast<int64_t>(i);
        if (select && found != selectedRow) {
            selectedRow = found;
            // The found row becomes the top row of the page, which brings it into view.
            firstVisibleRow = found;
            repaint();
        }
        return found;
    }
    return -1;
}
