// Row queries: recordsets opened by filters or by a clause, page reads and
// the direct lookups.

#include <sqlite3.h>

#include <algorithm>

#include "db/ReadOnlyCursor.h"
#include "db/qelDatabase.h"

namespace {

const char16_t* const kNewRecordset = u"NEWRECORDSET";

qelString noColumns(const qelString& table) {
    return qelString(u"Table ") + table + u" does not contain any columns - Invalid table";
}

}  // namespace

qelString qelDatabase::FiltersToSql(const std::vector<RecordsetFilter>& filters, qelSqlParams& params) {
    qelString condition, error;
    std::vector<ColumnInfo> none;
    if (!GetSqlBuilder().filtersToSql(filters, none, condition, params, error)) lastError = error;
    return condition;
}

RecordsetEntry* qelDatabase::entryForTable(int handle, const qelString& table) {
    if (tableColumns(table).empty()) {
        lastError = noColumns(table);
        return nullptr;
    }
    return findEntry(handle);
}

const qelString& qelDatabase::tableSelectList(const qelString& table) {
    std::u16string key = tableKey(table);
    auto found = selectLists.find(key);
    if (found != selectLists.end()) return found->second;
    qelString& list = selectLists[key];
    list = GetSqlBuilder().selectList(tableColumns(table), qelString());
    return list;
}

int qelDatabase::readCount(const qelString& sql, const qelSqlParams& params, int64_t& count) {
    ReadOnlyCursor cursor;
    if (!OpenCursor(cursor, {sql, params})) return 0;
    if (!cursor.FetchNext()) {
        lastError = cursor.GetLastError();
        return 0;
    }
    count = cursor.GetFieldValueAt(0).toInt64();
    return 1;
}

int qelDatabase::openQuery(RecordsetEntry& e, const qelString& table, const qelString& condition,
                           const qelSqlParams& params, const qelString& ownOrder, int64_t pageStart, int pageSize) {
    qelSqlBuilder builder = GetSqlBuilder();
    qelString list = e.distinctClause.length() > 0 ? builder.selectList(tableColumns(table), e.distinctClause)
                                                   : tableSelectList(table);
    qelString from = builder.fromPart(table, condition);
    e.recordCount = 0;
    e.countKnown = 0;
    e.table = table;
    e.selectStatement = qelString(u"SELECT ") + list + from;
    e.selectParams = params;
    // The count is taken when first needed (the record count, a move beyond
    // the cached page, or before the next write).
    const qelString countFrom = e.countsByOwnClause() ? builder.fromPart(table, e.rawCountClause) : from;
    e.countStatement = builder.countStatement(list, countFrom, e.distinctClause);
    if (e.countLimit > 0 && databaseKind != KindSqlServer)
        e.countStatement = qelString(u"SELECT count(*) FROM (") + qelString(u"SELECT ") +
                           (e.distinctClause.length() > 0 ? list : qelString(u"1 AS counted")) + countFrom +
                           builder.getDialect().paging(0, e.countLimit) + u") limited";
    e.clauseOrder = ownOrder;
    e.keysetSelect = qelString(u"SELECT ") + list + builder.fromPart(table, qelString()) + u" WHERE " +
                     (condition.length() > 0 ? qelString(u"(") + condition + u") AND " : qelString());
    e.columns.clear();
    e.orderSettled = 0;
    e.firstPage = {};
    e.lastPage = {};
    forgetPageEdges(e);
    return FetchPage(e.handle, pageStart, pageSize);
}

std::u16string qelDatabase::openShape(const RecordsetEntry& e, const std::vector<RecordsetFilter>& working) {
    std::u16string key;
    key.reserve(128);
    appendShapePart(key, e.table.view());
    appendFilterShape(key, working);
    appendShapePart(key, e.distinctClause.view());
    appendShapePart(key, e.sortColumn.view());
    key.push_back(e.sortAscending ? u'A' : u'D');
    appendShapePart(key, qelString::fromInt64(e.countLimit).view());
    return key;
}

void qelDatabase::keepOpen(std::u16string shape, const RecordsetEntry& e) {
    if (!e.orderSettled || e.columns.empty()) return;
    if (recordsetOpens.size() >= 256) recordsetOpens.clear();
    keptOf(e, recordsetOpens[std::move(shape)]);
}

void qelDatabase::keptOf(const RecordsetEntry& e, KeptOpen& kept) const {
    kept.selectStatement = e.selectStatement;
    kept.countStatement = e.countStatement;
    kept.keysetSelect = e.keysetSelect;
    kept.orderText = e.orderText;
    kept.reverseOrderText = e.reverseOrderText;
    kept.sortColumn = e.sortColumn;
    kept.sortAscending = e.sortAscending;
    kept.columns = e.columns;
    kept.keyColumn = e.keyColumn;
    kept.tieColumn = e.tieColumn;
    kept.firstPage = keptPage(e, e.orderText);
    kept.lastPage = keptPage(e, e.reverseOrderText);
}

RecordsetPageStatement qelDatabase::keptPage(const RecordsetEntry& e, const qelString& order) const {
    if (order.length() == 0) return {};
    return {GetSqlBuilder().pageStatement(e.selectStatement, order, 0, PageSize), std::make_shared<qelStatementSlot>()};
}

void qelDatabase::openAsKept(RecordsetEntry& e, const KeptOpen& kept, qelSqlParams params) {
    e.recordCount = 0;
    e.countKnown = 0;
    e.selectStatement = kept.selectStatement;
    e.selectParams = std::move(params);
    e.countStatement = kept.countStatement;
    e.clauseOrder = qelString();
    e.keysetSelect = kept.keysetSelect;
    e.orderText = kept.orderText;
    e.reverseOrderText = kept.reverseOrderText;
    e.sortColumn = kept.sortColumn;
    e.sortAscending = kept.sortAscending;
    e.orderSettled = 1;
    e.keysetChecked = 0;
    e.columns = kept.columns;
    e.keyColumn = kept.keyColumn;
    e.tieColumn = kept.tieColumn;
    e.firstPage = kept.firstPage;
    e.lastPage = kept.lastPage;
    letGoOfRows(e);
    forgetPageEdges(e);
    e.open = 1;
    e.firstPagePending = 1;
}

int qelDatabase::QueryByFilters(int handle, const qelString& table, const std::vector<RecordsetFilter>& filters,
                                int64_t pageStart, int pageSize) {
    RecordsetEntry* e = entryForTable(handle, table);
    if (!e) return 0;
    std::vector<RecordsetFilter>& working = openTerms;
    locationTerms(filters, false, working);
    e->table = table;
    std::u16string shape = openShape(*e, working);
    qelSqlBuilder builder = GetSqlBuilder();
    qelSqlParams params;
    params.reserve(working.size());
    // A shape opened before: its texts and columns are known, only the values are new.
    auto kept = recordsetOpens.find(shape);
    if (kept != recordsetOpens.end() && pageStart == 0) {
        builder.filterValues(working, params);
        openAsKept(*e, kept->second, std::move(params));
        return 1;
    }
    qelString condition, error;
    if (!builder.filtersToSql(working, tableColumns(table), condition, params, error)) {
        lastError = error;
        return 0;
    }
    e->selectStatement = qelString();
    if (!openQuery(*e, table, condition, params, qelString(), pageStart, pageSize)) return 0;
    keepOpen(std::move(shape), *e);
    return 1;
}

int qelDatabase::QueryByClause(int handle, const qelString& table, const qelString& clause, int64_t pageStart,
                               int pageSize) {
    RecordsetEntry* e = entryForTable(handle, table);
    if (!e) return 0;
    qelString condition, order;
    qelSqlBuilder::splitOrderBy(clause, condition, order);
    e->selectStatement = qelString();
    return openQuery(*e, table, condition, e->rawClauseParams, order, pageStart, pageSize);
}

int qelDatabase::QueryColumnsOnly(int handle, const qelString& table) {
    RecordsetEntry* e = entryForTable(handle, table);
    if (!e) return 0;
    const std::vector<ColumnInfo>& columns = tableColumns(table);
    e->open = 1;
    e->distinctClause = qelString();
    e->readOnly = 0;
    e->recordCount = 0;
    e->countKnown = 1;
    e->table = table;
    e->selectStatement = qelString(kNewRecordset);
    for (const ColumnInfo& c : columns) RecordsetAddColumn(handle, c.name, c.width, c.numeric);
    return 1;
}

int qelDatabase::RecountRecordset(int handle) {
    RecordsetEntry* e = entryWithStatements(handle);
    if (!e) return 0;
    if (e->selectStatement.equalsNoCaseCStr(kNewRecordset)) {
        e->recordCount = 0;
        e->countKnown = 1;
        return 1;
    }
    if (!readCount(e->countStatement, e->countsByOwnClause() ? e->rawCountParams : e->selectParams, e->recordCount))
        return 0;
    e->countKnown = 1;
    return 1;
}

void qelDatabase::settleOrder(RecordsetEntry& e, int& ok) {
    ok = 1;
    if (e.orderSettled) return;
    const std::vector<ColumnInfo>& columns = tableColumns(e.table);
    qelSqlBuilder builder = GetSqlBuilder();
    // A new order needs its own keyset terms, edges and first page.
    e.keysetChecked = 0;
    forgetPageEdges(e);
    e.firstPage = {};
    e.lastPage = {};
    if (e.clauseOrder.length() > 0) {
        e.orderText = e.clauseOrder;
        if (qelSqlBuilder::findColumn(columns, qelString(u"NativeID")) >= 0)
            e.orderText = e.orderText + u"," + builder.getDialect().quoteIdentifier(qelString(u"NativeID")) + u" ASC";
        e.reverseOrderText = qelString();
    } else {
        if (e.distinctClause.length() > 0) {
            e.sortColumn = e.distinctClause;
            e.sortAscending = 0;
        } else if (e.sortColumn.length() == 0) {
            e.sortColumn = qelString(u"updatedatetime");
            e.sortAscending = 0;
        }
        qelString error;
        if (!builder.orderBy(e.sortColumn, e.sortAscending, e.distinctClause, columns, e.orderText,
                             e.reverseOrderText, error)) {
            lastError = error;
            ok = 0;
            return;
        }
    }
    e.orderSettled = 1;
}

int qelDatabase::FetchPage(int handle, int64_t pageStart, int pageSize) {
    RecordsetEntry* e = entryWithStatements(handle);
    if (!e) return 0;
    e->firstPagePending = 0;
    if (e->selectStatement.equalsNoCaseCStr(kNewRecordset)) return 1;
    int ordered = 0;
    settleOrder(*e, ordered);
    if (!ordered) return 0;
    PagePlan plan = offsetPlan(*e, pageStart, pageSize);
    keysetPlan(*e, pageStart, pageSize, plan);
    std::vector<RecordsetRow> rows;
    if (!readPage(*e, plan, rows)) return 0;
    // Rows changed since the edge was read: the page is read by offset.
    if (plan.keyset && static_cast<int64_t>(rows.size()) < expectedRows(*e, pageStart, pageSize, plan)) {
        plan = offsetPlan(*e, pageStart, pageSize);
        if (!readPage(*e, plan, rows)) return 0;
    }
    // A page read by offset that ends before its size tells the count without a count.
    if (!plan.keyset && !plan.reversed && !plan.fromEnd && !e->countKnown && pageStart >= 0 && pageSize >= 1 &&
        static_cast<int64_t>(rows.size()) < pageSize && (pageStart == 0 || !rows.empty())) {
        e->recordCount = pageStart + static_cast<int64_t>(rows.size());
        e->countKnown = 1;
    }
    if (plan.reversed) std::reverse(rows.begin(), rows.end());
    if (plan.fromEnd) {
        // The reverse read can hold rows before pageStart when the page ends early.
        int64_t wanted = std::max<int64_t>(0, std::min<int64_t>(pageSize, e->recordCount - pageStart));
        if (static_cast<int64_t>(rows.size()) > wanted) {
            const auto before = rows.begin() + static_cast<long>(static_cast<int64_t>(rows.size()) - wanted);
            for (auto r = rows.begin(); r != before; ++r) rowStock.keep(std::move(*r));
            rows.erase(rows.begin(), before);
        }
    }
    keepPage(*e, pageStart, rows);
    return 1;
}

void qelDatabase::keepPage(RecordsetEntry& e, int64_t pageStart, std::vector<RecordsetRow>& rows) {
    notePageEdges(e, pageStart, rows, e.tieColumn);
    appendRows(e, rows);
}

void qelDatabase::appendRows(RecordsetEntry& e, std::vector<RecordsetRow>& rows) {
    for (RecordsetRow& row : rows) appendReadRow(e, std::move(row));
    rows.clear();
}

int qelDatabase::FetchLastPage(int handle) {
    RecordsetEntry* e = entryWithStatements(handle);
    if (!e || e->selectStatement.equalsNoCaseCStr(kNewRecordset)) return -1;
    int ordered = 0;
    settleOrder(*e, ordered);
    if (!ordered) return 0;
    // A count that stops at its limit ends the rows there, not at the end.
    if (e->reverseOrderText.length() == 0 || e->countLimit > 0) return -1;
    PagePlan plan;
    if (e->lastPage.statement) {
        plan.sql = e->lastPage.sql;
        plan.statement = e->lastPage.statement;
    } else {
        plan.sql = GetSqlBuilder().pageStatement(e->selectStatement, e->reverseOrderText, 0, PageSize);
    }
    plan.params = e->selectParams;
    plan.count = PageSize;
    plan.reversed = true;
    std::vector<RecordsetRow> rows;
    if (!readPage(*e, plan, rows)) return 0;
    std::reverse(rows.begin(), rows.end());
    e->firstPagePending = 0;
    letGoOfRows(*e);
    const auto read = static_cast<int64_t>(rows.size());
    if (read < PageSize) {
        // A short page holds every row: that is the count.
        e->recordCount = read;
        e->countKnown = 1;
        e->pageStart = 0;
    } else {
        e->pageStart = -read;
        e->endAnchored = 1;
    }
    keepPage(*e, e->pageStart, rows);
    return 1;
}

int qelDatabase::readPage(RecordsetEntry& e, const PagePlan& plan, std::vector<RecordsetRow>& rows) {
    rowStock.keepAll(rows);
    ReadOnlyCursor cursor;
    if (!cursor.Open(&native, databaseKind, plan.sql, plan.params, plan.statement)) {
        lastError = cursor.GetLastError();
        return 0;
    }
    e.open = 1;
    // Every page of a recordset has the columns of its select: they are
    // described once.
    if (e.columns.empty()) {
        e.keyColumn = -1;
        e.tieColumn = -1;
        const std::vector<ColumnInfo>& resultColumns = cursor.GetColumns();
        for (size_t i = 0; i < resultColumns.size(); ++i) {
            RecordsetAddColumn(e.handle, resultColumns[i].name, resultColumns[i].width, resultColumns[i].numeric);
            if (resultColumns[i].name.equalsNoCaseCStr(u"qeluid")) e.keyColumn = static_cast<int>(i);
            if (resultColumns[i].name.equalsNoCaseCStr(u"NativeID")) e.tieColumn = static_cast<int>(i);
        }
        if (e.tieColumn < 0) e.tieColumn = e.keyColumn;
    }
    return readRows(cursor, plan.count, rows) ? 1 : 0;
}

bool qelDatabase::readRows(ReadOnlyCursor& cursor, int64_t count, std::vector<RecordsetRow>& rows) {
    while (cursor.FetchNext()) {
        // Room for the whole page once a second row comes: a read by key
        // takes one row, and no room for fifty.
        if (rows.size() == 1 && count > 1) rows.reserve(static_cast<size_t>(std::min<int64_t>(count, PageSize)));
        rowStock.takeInto(rows);
        cursor.ReadRow(rows.back().cells);
    }
    if (!cursor.HasError()) return true;
    lastError = cursor.GetLastError();
    return false;
}

int qelDatabase::ReadRecordByQeluid(const qelString& table, const qelString& qeluid, std::vector<FieldValue>& fields) {
    if (fields.empty()) return 0;
    ReadOnlyCursor cursor;
    if (!OpenCursor(cursor, GetSqlBuilder().selectRowByKey(table, qeluid))) return 0;
    if (!cursor.FetchNext()) {
        if (cursor.HasError()) lastError = cursor.GetLastError();
        return 0;
    }
    for (FieldValue& f : fields) f.value = cursor.GetFieldValue(f.name);
    return 1;
}

int qelDatabase::FindActiveRecord(const qelString& table, const std::vector<qelString>& columns,
                                  const std::vector<qelString>& values) {
    if (table.length() == 0 || columns.empty() || columns.size() != values.size()) return 0;
    ReadOnlyCursor cursor;
    qelSqlStatement s = GetSqlBuilder().findActive(table, columns, values, locationId);
    if (!cursor.Open(&native, databaseKind, s.text, s.params)) return 0;
    return cursor.FetchNext() ? 1 : 0;
}

int qelDatabase::askInterruptCheck(void* database) {
    auto* self = static_cast<qelDatabase*>(database);
    if (!self->interruptCheck || !self->interruptCheck()) return 0;
    self->interrupted = true;
    return 1;
}

void qelDatabase::SetInterruptCheck(std::function<bool()> check) {
    interruptCheck = std::move(check);
    interrupted = false;
    if (databaseKind != KindSQLite || !native.sqliteHandle) return;
    // Asked every few thousand steps of the statement's program.
    if (interruptCheck)
        sqlite3_progress_handler(native.sqliteHandle, 2000, &qelDatabase::askInterruptCheck, this);
    else
        sqlite3_progress_handler(native.sqliteHandle, 0, nullptr, nullptr);
}
