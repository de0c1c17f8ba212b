#pragma once
// What an open by filters depends on besides the values, kept by the
// database object for the next open of the same shape: the statement texts,
// the order, the columns of the rows and the statement of the first page.

#include <memory>

#include "db/RecordsetColumns.h"
#include "foundation/qelString.h"

struct qelStatementSlot;

struct RecordsetKeptOpen {
    qelString selectStatement, countStatement, keysetSelect, orderText, reverseOrderText, sortColumn;
    int sortAscending = 1;
    RecordsetColumns columns;
    int keyColumn = -1, tieColumn = -1;
    qelString firstPageSql;
    std::shared_ptr<qelStatementSlot> firstPageStatement;
};
