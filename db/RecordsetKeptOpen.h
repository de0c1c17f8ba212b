#pragma once
// What an open by filters depends on besides the values, kept by the
// database object for the next open of the same shape: the statement texts,
// the order, the columns of the rows and the statements of the first page
// and of the last page read from the end.

#include <memory>

#include "db/RecordsetColumns.h"
#include "foundation/qelString.h"

struct qelStatementSlot;

// A page's statement kept with a shape: its text and the slot of the
// statement prepared from it (none: not kept).
struct RecordsetPageStatement {
    qelString sql;
    std::shared_ptr<qelStatementSlot> statement;
};

struct RecordsetKeptOpen {
    qelString selectStatement, countStatement, keysetSelect, orderText, reverseOrderText, sortColumn;
    int sortAscending = 1;
    RecordsetColumns columns;
    int keyColumn = -1, tieColumn = -1;
    RecordsetPageStatement firstPage, lastPage;
};
