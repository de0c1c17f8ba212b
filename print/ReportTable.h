#pragma once
// A small in-memory table of text cells whose columns are addressed by name
// (ignoring the case of A to Z), for reports that add up rows before they
// are shown.

#include <vector>

#include "foundation/qelString.h"

class ReportTable {
public:
    // Nothing when a column of that name exists.
    void addColumn(const qelString& name);
    // A row of empty cells, one per column so far; its index.
    int addRow();
    int rowCount() const { return static_cast<int>(rows.size()); }
    // The first row whose cell in the column equals the value ignoring case; -1 when none.
    int findRow(const qelString& column, const qelString& value) const;
    // Ignored for a row or column that does not exist.
    void setCell(int row, const qelString& column, const qelString& value);
    // Empty for a row or column that does not exist.
    qelString getCell(int row, const qelString& column) const;

private:
    int columnIndex(const qelString& name) const;
    // The row exists and has a cell in the column (rows added before a
    // column was declared lack it).
    bool hasCell(int row, int column) const;

    std::vector<qelString> columns;
    std::vector<std::vector<qelString>> rows;
};
