#pragma once
// Told of a press on a row's "Edit" or "X" button in a table's edit and
// delete columns; the row has been made current.

#include <cstdint>

class qelTable;

class qelTableEditRowHandler {
public:
    virtual ~qelTableEditRowHandler() = default;
    virtual void editRow(qelTable* table, int64_t row) = 0;
};

class qelTableDeleteRowHandler {
public:
    virtual ~qelTableDeleteRowHandler() = default;
    virtual void deleteRow(qelTable* table, int64_t row) = 0;
};
