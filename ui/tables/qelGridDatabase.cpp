/*
 * Shows a database recordset in the grid and avoids counting its rows where it can. Rows have two
 * numberings: from the start, or, while fromEnd is set, 0 to endRows - 1 over the last rows;
 * moveToRow turns either into a recordset position. Edits of stored rows are written cell by cell,
 * but a new row lives in pendingValues, numbered just after the stored rows, until saveChanges
 * inserts it. Opening, closing and sorting drop that pending row.
 */
#include "ui/tables/qelGridDatabase.h"

#include "db/IDatabase.h"
#include "foundation/qelApplication.h"

qelGridDatabase::qelGridDatabase() = default;

qelGridDatabase::~qelGridDatabase() { closeRecordset(); }

IDatabase* qelGridDatabase::database() const { return getApplication().getDatabase(); }

void qelGridDatabase::closeRecordset() {
    if (openFlag && database()) database()->RecordsetClose(handle);
    openFlag = 0;
    fromEnd = 0;
    pendingRow = 0;
    pendingValues.clear();
}

void qelGridDatabase::close() {
    closeRecordset();
    resetView();
    repaint();
}

int64_t qelGridDatabase::storedRowCount() {
    if (fromEnd) return endRows;
    int64_t count = 0;
    if (!openFlag || !database()->RecordsetGetRecordCount(handle, count)) return 0;
    return count;
}

// With 40 stored rows and a pending one the count is 41, and the pending row is number 40.
int64_t qelGridDatabase::getRowCount() { return openFlag ? storedRowCount() + pendingRow : 0; }

int64_t qelGridDatabase::getKnownRowCount(int& exact) {
    exact = 1;
    if (!openFlag) return 0;
    if (fromEnd) {
        exact = 0;
        return endRows + pendingRow;
    }
    int64_t rows = 0;
    if (!database()->RecordsetGetKnownRows(handle, rows, exact)) {
        exact = 1;
        return 0;
    }
    // A pending row follows the last row, which only the count tells.
    return exact ? rows + pendingRow : rows;
}

int qelGridDatabase::showLastRows() {
    if (fromEnd) return 1;
    IDatabase* db = database();
    int64_t rows = 0;
    int exact = 0;
    // Position 0 from the end is the last row. When the count is already exact the ordinary
    // numbering serves, so nothing switches.
    if (!openFlag || !db->RecordsetMoveFromEnd(handle, 0) || !db->RecordsetGetKnownRows(handle, rows, exact) ||
        exact)
        return 0;
    fromEnd = 1;
    endRows = rows;
    return 1;
}

int64_t qelGridDatabase::numberRowsFromStart() {
    int64_t count = 0;
    if (!fromEnd || !database()->RecordsetGetRecordCount(handle, count)) return 0;
    fromEnd = 0;
    // Of 1000 rows with the last 50 shown, row 0 becomes row 950, so the shift is 950. A failed
    // count has already returned 0 and left the end numbering standing.
    return count - endRows;
}

int qelGridDatabase::showFirstRows() {
    if (!fromEnd) return 0;
    fromEnd = 0;
    database()->RecordsetMoveFirst(handle);
    return 1;
}

int qelGridDatabase::moveToRow(int64_t row) {
    IDatabase* db = database();
    // Positions from the end run backwards: with endRows 50, row 49 is 0 from the end and row 0 is
    // 49.
    return fromEnd ? db->RecordsetMoveFromEnd(handle, endRows - 1 - row) : db->RecordsetMoveTo(handle, row);
}

void qelGridDatabase::requery() {
    database()->RecordsetRequery(handle);
    if (!fromEnd) return;
    // showLastRows returns at once while fromEnd is set, so the flag must be cleared for endRows
    // to be read anew. If the end cannot be read, the rows stay numbered from the start.
    fromEnd = 0;
    showLastRows();
}

// pendingRow is tested first, which spares the count when no row is pending.
bool qelGridDatabase::isPendingRow(int64_t row) { return pendingRow && row == storedRowCount(); }

int64_t qelGridDatabase::addRow(int) {
    if (!openFlag) return 0;
    // Set before selecting, so that the new row's number lies within getRowCount. A second add
    // before saving selects the same pending row and keeps its values.
    pendingRow = 1;
    selectAddedRow(storedRowCount());
    modified = 1;
    repaint();
    return selectedRow;
}

int qelGridDatabase::insertPendingRow() {
    IDatabase* db = database();
    storeError = qelString();
    if (pendingValues.empty()) {
        storeError = u"The new row holds no values yet.";
        return 0;
    }
    qelString key, nativeId;
    db->RecordsetAddNew(handle);
    for (const FieldValue& f : pendingValues) {
        if (db->RecordsetSetFieldValue(handle, f.name, f.value)) continue;
        // The error is fetched before requery can replace it. The pending row and its values stay,
        // so the user can correct them and save again.
        db->GetLastError(storeError);
        requery();
        return 0;
    }
    if (!db->RecordsetUpdate(handle, key, nativeId)) {
        db->GetLastError(storeError);
        requery();
        return 0;
    }
    // Cleared before the rows are read again: the saved row is now a stored one and would
    // otherwise count twice.
    pendingRow = 0;
    pendingValues.clear();
    requery();
    return 1;
}

int qelGridDatabase::saveChanges() {
    if (!openFlag) return 0;
    if (pendingRow && !insertPendingRow()) {
        showErrorMessage(storeError, qelString(u"Database Error"));
        return 0;
    }
    modified = 0;
    repaint();
    return 1;
}

int qelGridDatabase::isRowEditable(int64_t) { return 1; }

int qelGridDatabase::sortByColumn(const qelString& column, int ascending) { return open(tableName, column, ascending); }

int qelGridDatabase::removeSourceRow(int64_t row) {
    if (!openFlag) return 0;
    if (isPendingRow(row)) {
        pendingRow = 0;
        pendingValues.clear();
    } else if (!moveToRow(row) || !database()->RecordsetDelete(handle)) {
        return 0;
    } else if (fromEnd) {
        // The delete read the rows again from the start.
        fromEnd = 0;
        showLastRows();
    }
    modified = 1;
    return 1;
}

int qelGridDatabase::clearSourceRows() {
    // The recordset keeps its rows; only a pending row goes.
    pendingRow = 0;
    pendingValues.clear();
    return 1;
}

int qelGridDatabase::storeCellValue(int64_t row, const qelString& column, const qelString& text) {
    storeError = qelString();
    if (!openFlag || !isValidRow(row)) return 0;
    if (isPendingRow(row)) {
        bool found = false;
        // Names match without regard to case, so a second edit of a column replaces its value
        // instead of adding another to the insert.
        for (FieldValue& f : pendingValues)
            if (f.name.equalsNoCase(column)) {
                f.value = text;
                found = true;
            }
        if (!found) pendingValues.emplace_back(column, text);
    } else {
        IDatabase* db = database();
        qelString old, key, nativeId;
        if (!moveToRow(row) || !db->RecordsetGetFieldValue(handle, column, old) ||
            !db->RecordsetSetFieldValue(handle, column, text)) {
            db->GetLastError(storeError);
            return 0;
        }
        if (!db->RecordsetUpdate(handle, key, nativeId)) {
            db->GetLastError(storeError);
            // The row keeps what the table holds.
            db->RecordsetSetFieldValue(handle, column, old);
            return 0;
        }
    }
    modified = 1;
    repaint();
    return 1;
}

int qelGridDatabase::fetchCellValue(int64_t row, const qelString& column, qelString& text) {
    text = qelString();
    if (!openFlag || !isValidRow(row)) return 0;
    if (isPendingRow(row)) {
        for (const FieldValue& f : pendingValues)
            if (f.name.equalsNoCase(column)) text = f.value;
        return 1;
    }
    if (!moveToRow(row)) return 0;
    return database()->RecordsetGetFieldValue(handle, column, text);
}

qelString qelGridDatabase::getStoreError() {
    return storeError.isEmpty() ? qelGrid::getStoreError() : storeError;
}

int qelGridDatabase::setWhereClause(const qelString& clause, const qelSqlParams& params) {
    whereClause = clause;
    whereParams = params;
    // A count clause set for the earlier condition could count other rows. The new condition takes
    // effect at the next open.
    countClause = qelString();
    return 1;
}

int qelGridDatabase::open(const qelString& table, const qelString& sort, int ascending) {
    closeRecordset();
    resetView();
    IDatabase* db = database();
    if (!db || !db->RecordsetCreate(handle)) return 0;
    for (const qelGridFilter& f : filters)
        db->RecordsetAddFilterColumn(handle, f.column, f.operatorText, f.value, f.option, f.isExpression);
    db->RecordsetSetWhereGroupByAndOrderByClause(handle, whereClause, whereParams);
    if (!countClause.isEmpty()) db->RecordsetSetCountClause(handle, countClause, countParams);
    if (countLimit > 0) db->RecordsetSetCountLimit(handle, countLimit);
    if (db->RecordsetOpen(handle, table, sort, ascending)) {
        openFlag = 1;
        modified = 0;
        // Set only on success, so sorting goes on with the last table that opened. sortByColumn
        // passes tableName itself as table, so closeRecordset must not empty it.
        tableName = table;
    } else {
        qelString reason;
        db->GetLastError(reason);
        db->RecordsetClose(handle);
        if (!db->WasInterrupted()) showErrorMessage(reason, qelString(u"Database Error"));
    }
    if (openFlag) repaint();
    return openFlag;
}
