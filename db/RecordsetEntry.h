#pragma once
// The state of one recordset of the database object.

#include <cstdint>
#include <memory>
#include <vector>

#include "db/ColumnInfo.h"
#include "db/FieldValue.h"
#include "db/RecordsetColumns.h"
#include "db/RecordsetFilter.h"
#include "db/RecordsetKeptOpen.h"
#include "db/RecordsetList.h"
#include "db/qelSqlBuilder.h"
#include "db/qelSqlValue.h"
#include "foundation/qelString.h"

struct qelStatementSlot;

// A row of a recordset's page. Its key is its cell of the qeluid column,
// which no change writes.
struct RecordsetRow {
    int changed = 0;
    std::vector<qelString> cells;
    // One flag per cell changed (none for a row as read): only changed
    // cells are written back.
    std::vector<char> changedCells;
};

struct RecordsetEntry {
    // Makes the entry as a new one is: a new one's copy, which each text and
    // list takes into the room it has already (an open writes the statement
    // texts, the filters and the rows into it again).
    void renew() {
        static const RecordsetEntry blank;
        *this = blank;
    }

    bool countsByOwnClause() const { return rawClause.length() > 0 && rawCountClause.length() > 0; }

    int handle = 0;
    int open = 0;
    int readOnly = 0;
    // The count is taken when first needed; recordCount holds it once
    // countKnown is set.
    int64_t recordCount = 0;
    int countKnown = 0;
    // Set while the cached page is the last page read from the end before
    // any count: pageStart and currentRow then count back from the end (the
    // last row is -1) and become row numbers when the count is taken.
    int endAnchored = 0;
    int64_t currentRow = 0;
    int64_t pageStart = 0;
    qelString table;
    qelString sortColumn;
    int sortAscending = 1;
    qelString distinctClause;
    int64_t countLimit = 0;
    qelString rawClause;
    RecordsetList<qelSqlValue> rawClauseParams;
    // The raw clause's rows written for a faster count, with its own values;
    // empty: counted by the raw clause.
    qelString rawCountClause;
    RecordsetList<qelSqlValue> rawCountParams;
    RecordsetList<RecordsetFilter> filters;
    RecordsetColumns columns;
    RecordsetList<RecordsetRow> rows;
    RecordsetList<FieldValue> newFields;
    int newRecordDirty = 0;
    int addingNew = 0;
    // SELECT without ordering and paging, or "NEWRECORDSET".
    qelString selectStatement;
    RecordsetList<qelSqlValue> selectParams;
    // The count statement, built from the same from part as the select.
    qelString countStatement;
    // The ORDER BY that a raw clause carried itself.
    qelString clauseOrder;
    // Order text of the page statement and its reverse (for pages near the end).
    qelString orderText;
    qelString reverseOrderText;
    // Set once the order texts match sortColumn; the sort order's change clears it.
    int orderSettled = 0;
    // Set by an open that has not read its first page yet: the page is read
    // when a row is first asked for, so that a count or a move elsewhere
    // reads no page it does not show.
    int firstPagePending = 0;
    // Where the row key and the tie-breaker stand in a row (-1: not there);
    // known with columns.
    int keyColumn = -1;
    int tieColumn = -1;
    // The statements of the first page and of the last page read from the
    // end of a shape opened before, kept with it.
    RecordsetPageStatement firstPage, lastPage;
    // Set by an open by key through its kept statement, which read the rows
    // and set the columns only: the statement texts above are taken from it
    // when a page, a count or a delete first needs them.
    std::shared_ptr<const RecordsetKeptOpen> keyRead;
    // The values that open bound, shared with the kept read: they become
    // selectParams with the statement texts.
    std::shared_ptr<const qelSqlParams> keyParams;
    // Keyset reads: the select with its condition open for one more term,
    // the conditions (after.length() == 0: pages are read by offset) and
    // the edges of the last page read, by row number and tie-breaker value.
    qelString keysetSelect;
    qelKeysetTerms keyset;
    int keysetChecked = 0;
    int64_t firstEdgeRow = -1;
    int64_t lastEdgeRow = -1;
    qelString firstEdgeKey;
    qelString lastEdgeKey;
};
