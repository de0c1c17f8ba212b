#pragma once
// Told of clicks on a table's constant cells; the first three operations are
// there for screens that extend the table and are not called by it.

#include <cstdint>

#include "foundation/qelString.h"

class qelTable;

class qelTableListener {
public:
    virtual ~qelTableListener() = default;
    virtual void tableChanged(qelTable*) {}
    virtual void rowsLoaded(qelTable*, int, int) {}
    virtual void rowsRemoved(qelTable*, int, int) {}
    virtual void constantCellClicked(qelTable* table, int64_t row, const qelString& columnName) = 0;
};
