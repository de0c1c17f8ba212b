// Row writes: inserts with a new key and the bookkeeping columns, updates,
// deletes and the range delete of a recordset.

#include <sqlite3.h>

#include "db/ReadOnlyCursor.h"
#include "db/qelDatabase.h"
#include "db/qelRowKey.h"

namespace {

bool isRowKey(const qelString& name) { return name.equalsNoCaseCStr(u"qeluid") || name.equalsNoCaseCStr(u"NativeID"); }

}  // namespace

bool qelDatabase::KeptWrite::fits(const std::vector<FieldValue>& fields) const {
    if (text.length() == 0 || names.size() != fields.size()) return false;
    for (size_t i = 0; i < fields.size(); ++i)
        if (names[i].view() != fields[i].name.view()) return false;
    return true;
}

void qelDatabase::KeptWrite::keep(const std::vector<FieldValue>& fields, qelString& statementText) {
    if (fits(fields)) {
        statementText = text;
        return;
    }
    names.clear();
    for (const FieldValue& f : fields) names.push_back(f.name);
    text = statementText;
}

int qelDatabase::InsertRecord(int handle, const qelString& table, const std::vector<FieldValue>& fields,
                              qelString& qeluid, qelString& nativeId) {
    if (!findEntry(handle)) return 0;
    return insertRow(table, fields, qeluid, nativeId);
}

int qelDatabase::InsertValues(const qelString& table, const std::vector<FieldValue>& values, qelString& qeluid,
                              qelString& nativeId) {
    qeluid = qelString();
    nativeId = qelString();
    const std::vector<ColumnInfo>& columns = tableColumns(table);
    if (columns.empty()) {
        lastError = qelString(u"Table ") + table + u" does not contain any columns - Invalid table";
        return 0;
    }
    // As a new row of a recordset takes them: the table's columns only, in
    // the order first given, a later value of a column replacing an earlier one.
    ColumnFinder finder(columns);
    std::vector<int> placed(columns.size(), -1);
    std::vector<FieldValue> fields;
    fields.reserve(values.size());
    for (const FieldValue& f : values) {
        if (isRowKey(f.name)) continue;
        const int cell = finder.find(f.name);
        if (cell < 0) continue;
        int& at = placed[static_cast<size_t>(cell)];
        if (at >= 0) {
            fields[static_cast<size_t>(at)].value = f.value;
        } else {
            at = static_cast<int>(fields.size());
            fields.emplace_back(f.name, f.value);
        }
    }
    if (fields.empty()) return 0;
    return insertRow(table, fields, qeluid, nativeId);
}

int qelDatabase::insertRow(const qelString& table, const std::vector<FieldValue>& fields, qelString& qeluid,
                           qelString& nativeId) {
    ++insertCounter;
    qelString date, time;
    qelRowKey::now(date, time);
    qelString key = qelRowKey::make(date, time, insertCounter);
    qelSqlStatement insert;
    qelString error;
    // The cached column list is read here only, before any statement runs.
    const std::vector<ColumnInfo>& columns = tableColumns(table);
    // The text of the table's last insert serves again for the same field names.
    KeptWrite& kept = keptInserts[tableKey(table)];
    qelSqlBuilder builder = GetSqlBuilder();
    const bool built = kept.fits(fields)
                           ? builder.insertValues(key, date, time, locationId, fields, columns, insert.params, error)
                           : builder.insertStatement(table, key, date, time, locationId, fields, columns, insert, error);
    if (!built) {
        lastError = error;
        return 0;
    }
    kept.keep(fields, insert.text);
    bool returnsId = databaseKind == KindMariaDB && qelSqlBuilder::findColumn(columns, qelString(u"NativeID")) >= 0;
    if (returnsId) return insertReturningId(insert, key, qeluid, nativeId);
    if (!runStatement(insert.text, insert.params, nullptr)) return 0;
    qeluid = key;
    if (databaseKind == KindSQLite) {
        nativeId = qelString::fromInt64(sqlite3_last_insert_rowid(native.sqliteHandle));
        return 1;
    }
    ReadOnlyCursor cursor;
    qelSqlStatement read = GetSqlBuilder().selectNativeIdByKey(table, key);
    if (cursor.Open(&native, databaseKind, read.text, read.params) && cursor.FetchNext())
        nativeId = cursor.GetFieldValueAt(0);
    return 1;
}

int qelDatabase::insertReturningId(qelSqlStatement& insert, const qelString& key, qelString& qeluid,
                                   qelString& nativeId) {
    // One round trip: the server hands back the row number it gave.
    settleDeferredCounts();
    insert.text = insert.text + u" RETURNING " + GetSqlBuilder().getDialect().quoteIdentifier(qelString(u"NativeID"));
    ReadOnlyCursor cursor;
    if (!OpenCursor(cursor, insert)) return 0;
    if (cursor.FetchNext()) nativeId = cursor.GetFieldValueAt(0);
    qeluid = key;
    return 1;
}

int qelDatabase::UpdateRecord(int handle, const qelString& table, const qelString& qeluid,
                              const std::vector<FieldValue>& fields) {
    if (!findEntry(handle)) return 0;
    return updateRow(table, qeluid, fields);
}

int qelDatabase::UpdateValues(const qelString& table, const qelString& qeluid, const std::vector<FieldValue>& values) {
    const std::vector<ColumnInfo>& columns = tableColumns(table);
    // As a recordset's row writes them: the table's columns only, in the
    // table's order and spelling, a later value of a column replacing an earlier one.
    ColumnFinder finder(columns);
    std::vector<const qelString*> cells(columns.size(), nullptr);
    bool any = false;
    for (const FieldValue& f : values) {
        if (isRowKey(f.name)) continue;
        const int cell = finder.find(f.name);
        if (cell < 0) continue;
        cells[static_cast<size_t>(cell)] = &f.value;
        any = true;
    }
    if (!any) return 0;
    std::vector<FieldValue> fields;
    for (size_t i = 0; i < columns.size(); ++i)
        if (cells[i]) fields.emplace_back(columns[i].name, *cells[i]);
    return updateRow(table, qeluid, fields);
}

int qelDatabase::updateRow(const qelString& table, const qelString& qeluid, const std::vector<FieldValue>& fields) {
    qelString date, time;
    qelRowKey::now(date, time);
    qelSqlStatement update;
    qelString error;
    KeptWrite& kept = keptUpdates[tableKey(table)];
    qelSqlBuilder builder = GetSqlBuilder();
    const std::vector<ColumnInfo>& columns = tableColumns(table);
    const bool built = kept.fits(fields)
                           ? builder.updateValues(qeluid, date, time, fields, columns, update.params, error)
                           : builder.updateStatement(table, qeluid, date, time, fields, columns, update, error);
    if (!built) {
        lastError = error;
        return 0;
    }
    kept.keep(fields, update.text);
    int64_t changed = 0;
    if (!runStatement(update.text, update.params, &changed)) return 0;
    if (changed < 1) {
        lastError = qelString(u"The record was not found; it may have been deleted");
        return 0;
    }
    return 1;
}

int qelDatabase::DeleteRecord(const qelString& table, const qelString& qeluid) {
    qelSqlStatement s = GetSqlBuilder().deleteByKey(table, qeluid);
    return runStatement(s.text, s.params, nullptr);
}

int qelDatabase::DeleteRecordRange(int handle, int64_t firstRow, int64_t rowCount) {
    if (firstRow < 0) return 0;
    if (rowCount <= 0) return 1;
    RecordsetEntry* e = findEntry(handle);
    if (!e) return 0;
    if (e->selectStatement.equalsNoCaseCStr(u"NEWRECORDSET")) return 1;
    qelSqlStatement s =
        GetSqlBuilder().rangeDelete(e->table, e->selectStatement, e->selectParams, e->orderText, firstRow, rowCount);
    return runStatement(s.text, s.params, nullptr);
}
