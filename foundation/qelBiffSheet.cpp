/*
 * Keeps cells in a map keyed by row and column; each of the two name setters clears the other
 * form, so at most one is set.
 */
#include "foundation/qelBiffSheet.h"

#include <algorithm>

void qelBiffSheet::setNarrowName(std::string name) {
    narrow = std::move(name);
    wide.clear();
}

void qelBiffSheet::setWideName(std::u16string name) {
    wide = std::move(name);
    narrow.clear();
}

const qelBiffCell* qelBiffSheet::cell(uint32_t row, uint32_t column) const {
    // Without this check row 0, column 256 would get key 256, which belongs to row 1, column 0.
    if (row >= kMaxRows || column >= kMaxColumns) return nullptr;
    auto found = cellMap.find(row * kMaxColumns + column);
    return found == cellMap.end() ? nullptr : &found->second;
}

qelBiffCell* qelBiffSheet::cellForWrite(uint32_t row, uint32_t column) {
    if (row >= kMaxRows || column >= kMaxColumns) return nullptr;
    rowCount = std::max(rowCount, row + 1);
    columnCount = std::max(columnCount, column + 1);
    return &cellMap[row * kMaxColumns + column];
}
