// Recordsets of the cache database: the keys of the rows live in a row file,
// the rows themselves are read by key into a window of at most 30 rows.
// Changes stay in memory until RecordsetUpdate writes the row; a changed row
// that leaves the window is held until then.

#include <algorithm>

#include "db/ReadOnlyCursor.h"
#include "db/qelDatabaseCache.h"
#include "db/qelRowKey.h"
#include "db/qelSqlBuilder.h"

namespace {

int nextCacheHandle = 1;

const qelSqlBuilder& builder() {
    static const qelSqlBuilder sqlite{qelSqlDialect(qelSqlDialect::SQLite)};
    return sqlite;
}

qelString quoted(const qelString& name) { return builder().getDialect().quoteIdentifier(name); }

int findColumn(const CacheRecordset& r, const qelString& column) {
    for (size_t i = 0; i < r.columns.size(); ++i)
        if (r.columns[i].name.equalsNoCase(column)) return static_cast<int>(i);
    return -1;
}

bool inRange(const CacheRecordset& r, int64_t row) { return row >= 0 && row < r.recordCount; }

// The entry of a row, valid only while its key is the one in the row's record.
std::vector<CachedRow>::iterator findRow(std::vector<CachedRow>& rows, int64_t number, const qelString& key) {
    return std::find_if(rows.begin(), rows.end(),
                        [&](const CachedRow& c) { return c.rowNumber == number && c.key == key; });
}

}  // namespace

CacheRecordset* qelDatabaseCache::findRecordset(int handle) {
    for (auto& r : recordsets)
        if (r->handle == handle) return r.get();
    return nullptr;
}

CacheRecordset* qelDatabaseCache::openRecordset(int handle) {
    CacheRecordset* r = findRecordset(handle);
    return r && r->rowFile.isOpen() ? r : nullptr;
}

int qelDatabaseCache::RecordsetCreate(int& handle) {
    if (temporaryFolder.length() == 0) return 0;
    auto r = std::make_unique<CacheRecordset>();
    r->handle = nextCacheHandle++;
    handle = r->handle;
    recordsets.push_back(std::move(r));
    return 1;
}

int qelDatabaseCache::RecordsetAddFilterColumn(int handle, const qelString& column, const qelString& op,
                                               const qelString& value, int option, int isExpression) {
    CacheRecordset* r = findRecordset(handle);
    if (!r || r->rowFile.isOpen()) return 0;
    r->filters.emplace_back(column, op, value, option, isExpression);
    return 1;
}

int qelDatabaseCache::buildQuery(CacheRecordset& r, const qelString& sortColumn, int ascending,
                                 qelSqlParams& params) {
    std::vector<ColumnInfo> columns = ListColumns(r.table);
    if (columns.empty()) {
        lastError = qelString(u"Table ") + r.table + u" does not contain any columns - Invalid table";
        return 0;
    }
    qelString sql = qelString(u"SELECT ") + builder().selectList(columns, qelString()) + u" FROM " + quoted(r.table);
    for (const RecordsetFilter& f : r.filters) {
        if (qelSqlBuilder::findColumn(columns, f.column) < 0) {
            lastError = qelString(u"Unknown filter column ") + f.column;
            return 0;
        }
    }
    if (!r.filters.empty()) {
        qelString condition = FiltersToSql(r.filters, params);
        if (condition.length() == 0) return 0;
        sql = sql + u" WHERE " + condition;
    }
    qelString sort = sortColumn;
    sort.trim();
    if (sort.length() > 0) {
        qelString order, reverse;
        // The cache sorts, like it compares, as stored.
        if (!builder().orderBy(sort, ascending, qelString(), columns, order, reverse, lastError, true)) return 0;
        sql.append(order);
    }
    r.queryText = sql;
    return 1;
}

int qelDatabaseCache::readKeys(CacheRecordset& r) {
    ReadOnlyCursor cursor;
    if (!Prepare(cursor, r.queryText, r.queryParams)) return 0;
    r.columns.clear();
    int keyIndex = -1;
    for (const ColumnInfo& c : cursor.GetColumns()) {
        ColumnInfo name;
        name.name = c.name;
        name.typeName = qelString(u"varchar");
        if (c.name.equalsNoCaseCStr(u"qeluid")) keyIndex = static_cast<int>(r.columns.size());
        r.columns.push_back(name);
    }
    while (cursor.FetchNext()) {
        qelString key = keyIndex >= 0 ? cursor.GetFieldValueAt(keyIndex) : qelString();
        if (!r.rowFile.write(r.recordCount, RowIndexRecord::forKey(key))) {
            lastError = qelString(u"The row file of the recordset could not be written");
            return 0;
        }
        r.recordCount += 1;
        r.currentRow = r.recordCount - 1;
    }
    if (cursor.HasError()) {
        lastError = cursor.GetLastError();
        return 0;
    }
    return 1;
}

int qelDatabaseCache::RecordsetOpen(int handle, const qelString& table, const qelString& sortColumn, int ascending) {
    CacheRecordset* r = findRecordset(handle);
    if (!r || r->rowFile.isOpen() || !open) return 0;
    if (!r->rowFile.create(temporaryFolder)) {
        lastError = qelString(u"The row file of the recordset could not be created");
        return 0;
    }
    r->table = table;
    r->queryText = qelString();
    r->queryParams.clear();
    r->recordCount = 0;
    r->currentRow = 0;
    r->columns.clear();
    forgetRows(*r);
    if (!buildQuery(*r, sortColumn, ascending, r->queryParams) || !readKeys(*r)) {
        r->rowFile.close();
        r->recordCount = 0;
        r->currentRow = 0;
        return 0;
    }
    return 1;
}

int qelDatabaseCache::requery(CacheRecordset& r) {
    r.recordCount = 0;
    r.currentRow = 0;
    r.columns.clear();
    forgetRows(r);
    return readKeys(r);
}

int qelDatabaseCache::RecordsetIsOpen(int handle) { return openRecordset(handle) ? 1 : 0; }

int qelDatabaseCache::RecordsetGetRecordCount(int handle, int64_t& count) {
    CacheRecordset* r = openRecordset(handle);
    if (!r) return 0;
    count = r->recordCount;
    return 1;
}

int qelDatabaseCache::RecordsetGetCurrentRow(int handle, int64_t& row) {
    CacheRecordset* r = openRecordset(handle);
    if (!r) return 0;
    row = r->currentRow;
    return 1;
}

int qelDatabaseCache::RecordsetMoveTo(int handle, int64_t row) {
    CacheRecordset* r = openRecordset(handle);
    if (!r || !inRange(*r, row)) return 0;
    r->currentRow = row;
    return 1;
}

int qelDatabaseCache::RecordsetAddNew(int handle) {
    CacheRecordset* r = openRecordset(handle);
    if (!r || !r->rowFile.write(r->recordCount, RowIndexRecord::forKey(qelString()))) return 0;
    r->recordCount += 1;
    r->currentRow = r->recordCount - 1;
    return 1;
}

void qelDatabaseCache::forgetRows(CacheRecordset& r) {
    r.cachedRows.clear();
    r.heldRows.clear();
}

void qelDatabaseCache::keepInWindow(CacheRecordset& r, CachedRow row) {
    std::vector<CachedRow> dropped;
    std::vector<CachedRow>& w = r.cachedRows;
    if (!w.empty() && row.rowNumber == w.front().rowNumber - 1) {
        w.insert(w.begin(), std::move(row));
        if (static_cast<int>(w.size()) > CacheRecordset::WindowSize) {
            dropped.push_back(std::move(w.back()));
            w.pop_back();
        }
    } else if (!w.empty() && row.rowNumber == w.back().rowNumber + 1) {
        w.push_back(std::move(row));
        if (static_cast<int>(w.size()) > CacheRecordset::WindowSize) {
            dropped.push_back(std::move(w.front()));
            w.erase(w.begin());
        }
    } else {
        dropped.swap(w);
        w.push_back(std::move(row));
    }
    // Unwritten changes leave the window but are kept.
    for (CachedRow& d : dropped) {
        RowIndexRecord record;
        if (r.rowFile.read(d.rowNumber, record) && record.changed && record.key == d.key)
            r.heldRows.push_back(std::move(d));
    }
}

int qelDatabaseCache::loadRow(CacheRecordset& r, int64_t row, CachedRow& out, RowIndexRecord& record) {
    if (!inRange(r, row) || !r.rowFile.read(row, record)) return 0;
    out = CachedRow();
    out.rowNumber = row;
    out.key = record.key;
    out.cells.assign(r.columns.size(), qelString());
    if (record.key.length() == 0) return 1;
    std::vector<FieldValue> fields;
    for (const ColumnInfo& c : r.columns) fields.emplace_back(c.name, qelString());
    if (!ReadRowByKey(r.table, record.key, fields)) return 0;
    for (size_t i = 0; i < fields.size(); ++i) out.cells[i] = fields[i].value;
    return 1;
}

CachedRow* qelDatabaseCache::currentRow(CacheRecordset& r, RowIndexRecord& record) {
    int64_t n = r.currentRow;
    if (!inRange(r, n) || !r.rowFile.read(n, record)) return nullptr;
    auto found = findRow(r.cachedRows, n, record.key);
    if (found != r.cachedRows.end()) return &*found;
    CachedRow row;
    auto held = findRow(r.heldRows, n, record.key);
    if (held != r.heldRows.end()) {
        row = std::move(*held);
        r.heldRows.erase(held);
    } else if (!loadRow(r, n, row, record)) {
        return nullptr;
    }
    keepInWindow(r, std::move(row));
    found = findRow(r.cachedRows, n, record.key);
    return found != r.cachedRows.end() ? &*found : nullptr;
}

int qelDatabaseCache::RecordsetGetFieldValue(int handle, const qelString& column, qelString& value) {
    CacheRecordset* r = openRecordset(handle);
    if (!r) return 0;
    RowIndexRecord record;
    CachedRow* row = currentRow(*r, record);
    int cell = findColumn(*r, column);
    if (!row || cell < 0 || cell >= static_cast<int>(row->cells.size())) return 0;
    value = row->cells[static_cast<size_t>(cell)];
    return 1;
}

int qelDatabaseCache::RecordsetSetFieldValue(int handle, const qelString& column, const qelString& value) {
    if (column.equalsNoCaseCStr(u"qeluid")) return 0;
    CacheRecordset* r = openRecordset(handle);
    if (!r) return 0;
    int cell = findColumn(*r, column);
    if (cell < 0) return 0;
    RowIndexRecord record;
    CachedRow* row = currentRow(*r, record);
    if (!row || cell >= static_cast<int>(row->cells.size())) return 0;
    if (!record.changed) {
        record.changed = 1;
        if (!r->rowFile.write(r->currentRow, record)) return 0;
    }
    row->cells[static_cast<size_t>(cell)] = value;
    return 1;
}

int qelDatabaseCache::insertRow(CacheRecordset& r, const std::vector<FieldValue>& fields, qelString& key) {
    qelString date, time;
    qelRowKey::now(date, time);
    key = date + time + qelString::fromInt64(nextKeyNumber());
    qelSqlStatement s;
    if (!builder().insertStatement(r.table, key, date, time, qelString(u"1"), fields, r.columns, s, lastError))
        return 0;
    return runStatement(s.text, s.params);
}

int qelDatabaseCache::updateRow(CacheRecordset& r, const qelString& key, const std::vector<FieldValue>& fields) {
    qelString date, time;
    qelRowKey::now(date, time);
    qelSqlStatement s;
    if (!builder().updateStatement(r.table, key, date, time, fields, r.columns, s, lastError)) return 0;
    return runStatement(s.text, s.params);
}

int qelDatabaseCache::deleteRow(CacheRecordset& r, const qelString& key) {
    qelSqlStatement s = builder().deleteByKey(r.table, key);
    return runStatement(s.text, s.params);
}

int qelDatabaseCache::RecordsetUpdate(int handle, qelString& qeluid) {
    qeluid = qelString();
    CacheRecordset* r = openRecordset(handle);
    if (!r) return 0;
    RowIndexRecord record;
    CachedRow* row = currentRow(*r, record);
    if (!row) return 0;
    if (!record.changed) return 1;
    std::vector<FieldValue> fields;
    for (size_t i = 0; i < r->columns.size() && i < row->cells.size(); ++i)
        fields.emplace_back(r->columns[i].name, row->cells[i]);
    if (fields.empty()) return 0;
    qelString key = record.key;
    int written = record.newRow ? insertRow(*r, fields, key) : updateRow(*r, key, fields);
    if (!written) return 0;
    RowIndexRecord stored = RowIndexRecord::forKey(key);
    if (!r->rowFile.write(r->currentRow, stored)) return 0;
    // The row is read again from the table, with the values it stored.
    auto cached = findRow(r->cachedRows, r->currentRow, record.key);
    if (cached != r->cachedRows.end()) r->cachedRows.erase(cached);
    qeluid = stored.key;
    return 1;
}

int qelDatabaseCache::RecordsetDelete(int handle) {
    CacheRecordset* r = openRecordset(handle);
    RowIndexRecord record;
    if (!r || !inRange(*r, r->currentRow) || !r->rowFile.read(r->currentRow, record)) return 0;
    if (!deleteRow(*r, record.key)) return 0;
    int64_t at = r->currentRow;
    r->cachedRows.clear();
    for (int64_t i = at; i + 1 < r->recordCount; ++i) {
        RowIndexRecord next;
        if (!r->rowFile.read(i + 1, next) || !r->rowFile.write(i, next)) {
            requery(*r);
            return 0;
        }
    }
    // Held rows after the deleted one move up with their records.
    auto& held = r->heldRows;
    held.erase(std::remove_if(held.begin(), held.end(), [&](const CachedRow& c) { return c.rowNumber == at; }),
               held.end());
    for (CachedRow& c : held)
        if (c.rowNumber > at) c.rowNumber -= 1;
    r->recordCount -= 1;
    return 1;
}

int qelDatabaseCache::RecordsetDeleteAll(int handle) {
    CacheRecordset* r = openRecordset(handle);
    if (!r) return 0;
    for (int64_t i = 0; i < r->recordCount; ++i) {
        RowIndexRecord record;
        if (!r->rowFile.read(i, record) || !deleteRow(*r, record.key)) return 0;
    }
    r->recordCount = 0;
    if (r->currentRow >= 0) r->currentRow = -1;
    forgetRows(*r);
    return 1;
}

int qelDatabaseCache::RecordsetClose(int handle) {
    for (size_t i = 0; i < recordsets.size(); ++i) {
        if (recordsets[i]->handle != handle) continue;
        recordsets[i]->rowFile.close();
        recordsets.erase(recordsets.begin() + static_cast<long>(i));
        return 1;
    }
    return 0;
}
