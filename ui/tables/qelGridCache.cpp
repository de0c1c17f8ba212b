/*
 * Keeps a grid's rows in a table of the cache database that is built from the grid's own columns.
 * createCacheTable names and makes the table, open puts a recordset over it, and the cell and row
 * methods work through that recordset's current row. Edits go into the recordset and set modified;
 * saveChanges then updates it and clears the flag. While openFlag is 0 the row and cell methods
 * refuse their work.
 */
#include "ui/tables/qelGridCache.h"

#include "db/qelDatabaseCache.h"
#include "foundation/qelDateTime.h"
#include "ui/widgets/qelAskFunctions.h"

int qelGridCache::tableCounter = 99;

qelGridCache::qelGridCache() = default;

qelGridCache::~qelGridCache() {
    if (openFlag) cache()->RecordsetClose(handle);
}

// Open runs on each call, so callers need not have opened the cache database themselves.
qelDatabaseCache* qelGridCache::cache() {
    qelDatabaseCache* c = qelDatabaseCache::installGlobal();
    c->Open();
    return c;
}

int64_t qelGridCache::getRowCount() {
    int64_t count = 0;
    if (!openFlag || !cache()->RecordsetGetRecordCount(handle, count)) return 0;
    return count;
}

int64_t qelGridCache::addRow(int) {
    if (!openFlag) return 0;
    if (!cache()->RecordsetAddNew(handle)) return -1;
    int64_t row = -1;
    cache()->RecordsetGetCurrentRow(handle, row);
    if (row >= 0) selectedRow = row;
    modified = 1;
    repaint();
    return row;
}

int qelGridCache::saveChanges() {
    qelString key;
    if (!openFlag || !cache()->RecordsetUpdate(handle, key)) return 0;
    modified = 0;
    return 1;
}

int qelGridCache::removeSourceRow(int64_t row) {
    if (!openFlag || !cache()->RecordsetMoveTo(handle, row) || !cache()->RecordsetDelete(handle)) return 0;
    modified = 1;
    return 1;
}

int qelGridCache::clearSourceRows() { return openFlag && cache()->RecordsetDeleteAll(handle) ? 1 : 0; }

int qelGridCache::storeCellValue(int64_t row, const qelString& column, const qelString& text) {
    if (!openFlag || row < 0 || row >= getRowCount()) return 0;
    // The field call acts on the current row, so the move must come first and succeed; otherwise
    // another row would take the text.
    if (!cache()->RecordsetMoveTo(handle, row) || !cache()->RecordsetSetFieldValue(handle, column, text)) return 0;
    modified = 1;
    repaint();
    return 1;
}

int qelGridCache::fetchCellValue(int64_t row, const qelString& column, qelString& text) {
    text = qelString();
    if (!openFlag || row < 0 || row >= getRowCount()) return 0;
    if (!cache()->RecordsetMoveTo(handle, row)) return 0;
    return cache()->RecordsetGetFieldValue(handle, column, text);
}

int qelGridCache::createCacheTable() {
    if (columns.empty()) {
        ::showErrorMessage(nullptr, qelString(u"You did not add any columns to the grid"),
                           qelString(u"Grid contains no columns"));
        return 0;
    }
    qelString stamp;
    getNowStampMillis(stamp);
    // Two tables with equal stamps still differ by the counter: one ends in 99, the next in 100.
    tableName = qelString(u"GridCacheDb") + stamp + qelString::fromInt(tableCounter);
    ++tableCounter;
    qelDatabaseCache* c = cache();
    c->CreateTable(tableName);
    for (const GridColumn& column : columns)
        c->AddColumn(tableName, column.name, qelString(u"varchar"), 80, 100, 0, 0, 0, 0, 0, qelString());
    return open(qelString(), 1);
}

int qelGridCache::open(const qelString& sort, int ascending) {
    qelDatabaseCache* c = cache();
    if (openFlag) c->RecordsetClose(handle);
    // Cleared before anything below can fail: an early return must not leave the grid, or its
    // destructor, using the closed handle.
    openFlag = 0;
    resetView();
    if (!c->RecordsetCreate(handle)) return 0;
    for (const qelGridFilter& f : filters)
        c->RecordsetAddFilterColumn(handle, f.column, f.operatorText, f.value, f.option, f.isExpression);
    if (c->RecordsetOpen(handle, tableName, sort, ascending)) {
        openFlag = 1;
    } else {
        qelString reason;
        c->GetLastError(reason);
        // openFlag stays 0 on this path, so the destructor would not close this handle.
        c->RecordsetClose(handle);
        showErrorMessage(reason, qelString(u"Database Error"));
    }
    if (openFlag) repaint();
    return openFlag;
}
