/*
 * Keeps text cells in a vector per row and finds a column by scanning the names, so a cell is
 * reached by row index and column position. Reads and writes both pass through hasCell, which
 * turns a missing row or the -1 of an unknown column into an empty text or an ignored write.
 * Declare columns before rows, since a row never grows.
 */
#include "print/ReportTable.h"

void ReportTable::addColumn(const qelString& name) {
    if (columnIndex(name) < 0) columns.push_back(name);
}

int ReportTable::addRow() {
    // With two columns declared the row gets two cells; a third column added later reads as empty
    // in it.
    rows.emplace_back(columns.size());
    return rowCount() - 1;
}

int ReportTable::columnIndex(const qelString& name) const {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].equalsNoCase(name)) return static_cast<int>(i);
    return -1;
}

bool ReportTable::hasCell(int row, int column) const {
    return row >= 0 && row < rowCount() && column >= 0 &&
           static_cast<size_t>(column) < rows[static_cast<size_t>(row)].size();
}

int ReportTable::findRow(const qelString& column, const qelString& value) const {
    const int index = columnIndex(column);
    if (index < 0) return -1;
    for (int row = 0; row < rowCount(); ++row)
        if (hasCell(row, index) && rows[static_cast<size_t>(row)][static_cast<size_t>(index)].equalsNoCase(value))
            return row;
    return -1;
}

void ReportTable::setCell(int row, const qelString& column, const qelString& value) {
    const int index = columnIndex(column);
    if (hasCell(row, index)) rows[static_cast<size_t>(row)][static_cast<size_t>(index)] = value;
}

qelString ReportTable::getCell(int row, const qelString& column) const {
    const int index = columnIndex(column);
    return hasCell(row, index) ? rows[static_cast<size_t>(row)][static_cast<size_t>(index)] : qelString();
}
