#pragma once
// Brings further rows into a table's recordset when the footer's "Page Down"
// or "End" asks for them; true when it loaded any.

#include <cstdint>

class qelTable;

class qelTablePageLoader {
public:
    virtual ~qelTablePageLoader() = default;
    virtual bool loadRows(qelTable* table, int64_t from, int64_t to) = 0;
};
