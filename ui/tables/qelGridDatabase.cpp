#include "ui/tables/qelGridDatabase.h"

#include "db/IDatabase.h"
#include "db/qelDatabase.h"
#include "foundation/qelApplication.h"

qelGridDatabase::qelGridDatabase() = default;

qelGridDatabase::~qelGridDatabase() { closeRecordset(); }

IDatabase* qelGridDatabase::database() const { return getApplication().getDatabase(); }

void qelGridDatabase::closeRecordset() {
    if (openFlag && database()) database()->RecordsetClose(handle);
    openFlag = 0;
    pendingRow = 0;
    pendingValues.clear();
}

void qelGridDatabase::close() {
    closeRecordset();
    resetView();
    repaint();
}

int64_t qelGridDatabase::storedRowCount() {
    int64_t count = 0;
    if (!openFlag || !database()->RecordsetGetRecordCount(handle, count)) return 0;
    return count;
}

int64_t qelGridDatabase::getRowCount() { return openFlag ? storedRowCount() + pendingRow : 0; }

bool qelGridDatabase::isPendingRow(int64_t row) { return pendingRow && row == storedRowCount(); }

int64_t qelGridDatabase::addRow(int) {
    if (!openFlag) return 0;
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
        db->GetLastError(storeError);
        db->RecordsetRequery(handle);
        return 0;
    }
    if (!db->RecordsetUpdate(handle, key, nativeId)) {
        db->GetLastError(storeError);
        db->RecordsetRequery(handle);
        return 0;
    }
    pendingRow = 0;
    pendingValues.clear();
    db->RecordsetRequery(handle);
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
    } else if (!database()->RecordsetMoveTo(handle, row) || !database()->RecordsetDelete(handle)) {
        return 0;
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
    if (!openFlag || row < 0 || row >= getRowCount()) return 0;
    if (isPendingRow(row)) {
        bool found = false;
        for (FieldValue& f : pendingValues)
            if (f.name.equalsNoCase(column)) {
                f.value = text;
                found = true;
            }
        if (!found) pendingValues.emplace_back(column, text);
    } else {
        IDatabase* db = database();
        qelString old, key, nativeId;
        if (!db->RecordsetMoveTo(handle, row) || !db->RecordsetGetFieldValue(handle, column, old) ||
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
    if (!openFlag || row < 0 || row >= getRowCount()) return 0;
    if (isPendingRow(row)) {
        for (const FieldValue& f : pendingValues)
            if (f.name.equalsNoCase(column)) text = f.value;
        return 1;
    }
    IDatabase* db = database();
    if (!db->RecordsetMoveTo(handle, row)) return 0;
    return db->RecordsetGetFieldValue(handle, column, text);
}

qelString qelGridDatabase::getStoreError() {
    return storeError.isEmpty() ? qelGrid::getStoreError() : storeError;
}

int qelGridDatabase::setWhereClause(const qelString& clause, const qelSqlParams& params) {
    whereClause = clause;
    whereParams = params;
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
        tableName = table;
    } else {
        qelString reason;
        db->GetLastError(reason);
        db->RecordsetClose(handle);
        auto* checked = dynamic_cast<qelDatabase*>(db);
        if (!checked || !checked->WasInterrupted()) showErrorMessage(reason, qelString(u"Database Error"));
    }
    if (openFlag) repaint();
    return openFlag;
}
