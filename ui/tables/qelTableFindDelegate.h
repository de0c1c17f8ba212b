#pragma once
// Takes over a table's find: the find icon of a header and the "Search" of
// the cell menu ask it instead of the table's own "Find By..." dialog.

#include "foundation/qelString.h"

class qelTable;

class qelTableFindDelegate {
public:
    virtual ~qelTableFindDelegate() = default;
    virtual void find(qelTable* table, const qelString& columnName) = 0;
};
