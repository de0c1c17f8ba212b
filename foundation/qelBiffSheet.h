#pragma once
// One worksheet: a name (narrow as UTF-8, or wide) and its cells, kept sparse
// so that a few far-off cells cost little.

#include <cstdint>
#include <map>
#include <string>

#include "foundation/qelBiffCell.h"

class qelBiffSheet {
public:
    // The limits of the file format.
    static constexpr uint32_t kMaxRows = 65536;
    static constexpr uint32_t kMaxColumns = 256;

    const std::string& narrowName() const { return narrow; }
    const std::u16string& wideName() const { return wide; }
    void setNarrowName(std::string name);
    void setWideName(std::u16string name);

    // Rows and columns up to the last cell that holds a value.
    uint32_t totalRows() const { return rowCount; }
    uint32_t totalColumns() const { return columnCount; }

    // Null when the cell holds nothing or lies outside the sheet.
    const qelBiffCell* cell(uint32_t row, uint32_t column) const;
    // Creates the cell when needed; null outside the format's limits.
    qelBiffCell* cellForWrite(uint32_t row, uint32_t column);

    // Cells in row order, then column order; the key is row * kMaxColumns + column.
    const std::map<uint32_t, qelBiffCell>& cells() const { return cellMap; }

private:
    std::string narrow;
    std::u16string wide;
    std::map<uint32_t, qelBiffCell> cellMap;
    uint32_t rowCount = 0;
    uint32_t columnCount = 0;
};
