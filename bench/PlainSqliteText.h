#pragma once
// The quickest plain way from a SQLite column to a UTF-16 text, for the plain
// sides of the benchmarks: the bytes the file keeps, widened here into the
// cell's own room when they are ASCII (as the benchmarks' texts are);
// SQLite's own conversion otherwise, which allocates its copy of the value.

#include <sqlite3.h>

#include <string>

inline void readPlainText(sqlite3_stmt* statement, int column, std::u16string& cell) {
    const auto* bytes = sqlite3_column_text(statement, column);
    const size_t n = size_t(sqlite3_column_bytes(statement, column));
    cell.resize(n);
    unsigned char high = 0;
    for (size_t k = 0; k < n; ++k) {
        high |= bytes[k];
        cell[k] = bytes[k];
    }
    if (high < 0x80) return;
    const void* t = sqlite3_column_text16(statement, column);
    cell.assign(static_cast<const char16_t*>(t), size_t(sqlite3_column_bytes16(statement, column)) / sizeof(char16_t));
}
