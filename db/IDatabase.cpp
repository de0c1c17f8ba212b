/*
 * Keeps recordsets by handle, each a page of rows over a query's result. An entry is created,
 * given its filters and clauses, and then opened; after that the moves, reads and writes work on
 * its current row. The reading and writing of tables is left to calls such as QueryByFilters,
 * FetchPage, InsertRecord and UpdateRecord. Rows are numbered from 0, but while endAnchored is set
 * they count back from -1, the last row, until numberFromStart shifts them. Counting is put off
 * while the page already read can answer. A changed cell stays in the page until an update, a
 * move, a requery or a close writes it.
 */
#include "db/IDatabase.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "foundation/qelServices.h"

namespace {

// One counter serves all IDatabase objects of the process, so a handle taken from one database is
// not found in another.
int nextRecordsetHandle = 1;

const char16_t* const kReadOnly = u"Read-only recordsets cannot be modified";

// Empty when the system names no folder or its path is longer than 255 units; RecordsetCreate then
// refuses to make recordsets.
qelString systemTemporaryFolder() {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::temp_directory_path(ec);
    if (ec || p.empty()) return qelString();
    std::u16string text = p.u16string();
    if (text.size() > 255) return qelString();
    return qelString(text.c_str());
}

}  // namespace

IDatabase::IDatabase() : temporaryFolder(systemTemporaryFolder()) {}

IDatabase::~IDatabase() {
    // The concrete database has written pending changes already; what is
    // left here can only be dropped.
    recordsets.clear();
}

// A kind other than these three is stored, but dialectCode keeps the value it had.
void IDatabase::SetDatabaseType(int kind) {
    databaseKind = kind;
    if (kind == KindSQLite) dialectCode = 4;
    else if (kind == KindMariaDB) dialectCode = 3;
    else if (kind == KindSqlServer) dialectCode = 1;
}

// Guards the calls that shape a query, which must come before the open. An open recordset brings
// up the message box; an unknown handle gives null with no message.
RecordsetEntry* IDatabase::unopenedEntry(int handle, const char16_t* title, const char16_t* text) {
    RecordsetEntry* e = findEntry(handle);
    if (e && e->open) {
        qelMessageServices& m = messageServices();
        if (m.messageBox) m.messageBox(nullptr, qelString(text), qelString(title), qelMessageError);
        return nullptr;
    }
    return e;
}

// The entries are held by pointer, so the result stays good while other recordsets are added.
// After RecordsetClose the same object may come back under a new handle, so it must not be kept
// past the close.
RecordsetEntry* IDatabase::findEntry(int handle) {
    for (auto& e : recordsets)
        if (e->handle == handle) return e.get();
    return nullptr;
}

// Only the read-only case sets an error text; an unknown or unopened handle gives null silently.
RecordsetEntry* IDatabase::writableEntry(int handle) {
    RecordsetEntry* e = findEntry(handle);
    if (!e || !e->open) return nullptr;
    if (e->readOnly) {
        setError(qelString(kReadOnly));
        return nullptr;
    }
    return e;
}

int IDatabase::RecordsetCreate(int& handle) {
    if (temporaryFolder.length() == 0) return 0;
    // The entry that the last close set aside is used again under a new handle. The move leaves
    // spareEntry null, so a second create in a row makes a fresh one.
    std::unique_ptr<RecordsetEntry> e = std::move(spareEntry);
    if (e) e->renew();
    else e = std::make_unique<RecordsetEntry>();
    e->handle = nextRecordsetHandle++;
    handle = e->handle;
    recordsets.push_back(std::move(e));
    return 1;
}

int IDatabase::RecordsetAddFilterColumn(int handle, const qelString& column, const qelString& op,
                                        const qelString& value, int option, int isExpression) {
    RecordsetEntry* e = unopenedEntry(handle, u"Invalid call",
                                      u"RecordsetAddFilterColumn cannot be called after opening the recordset");
    if (!e) return 0;
    e->filters.emplace_back(column, op, value, option, isExpression);
    return 1;
}

int IDatabase::RecordsetSetWhereGroupByAndOrderByClause(int handle, const qelString& clause,
                                                        const qelSqlParams& params) {
    RecordsetEntry* e = unopenedEntry(handle, u"Invalid call",
                                      u"RecordsetSetWhereGroupByAndOrderByClause cannot be called after opening the recordset");
    if (!e) return 0;
    e->rawClause = clause;
    e->rawClauseParams = params;
    return 1;
}

int IDatabase::RecordsetSetCountClause(int handle, const qelString& clause, const qelSqlParams& params) {
    RecordsetEntry* e =
        unopenedEntry(handle, u"Invalid call", u"RecordsetSetCountClause cannot be called after opening the recordset");
    if (!e) return 0;
    e->rawCountClause = clause;
    e->rawCountParams = params;
    return 1;
}

int IDatabase::RecordsetSetDistinctClause(int handle, const qelString& columns) {
    RecordsetEntry* e = unopenedEntry(handle, u"Invalid function",
                                      u"RecordsetSetDistinctClause cannot be called after opening the recordset");
    if (!e) return 0;
    e->distinctClause = columns;
    e->distinctClause.trim();
    // A row of a distinct result need not stand for one stored row, so writableEntry must refuse
    // changes to it.
    if (e->distinctClause.length() > 0) e->readOnly = 1;
    return 1;
}

int IDatabase::RecordsetSetCountLimit(int handle, int64_t limit) {
    RecordsetEntry* e = unopenedEntry(handle, u"Invalid function",
                                      u"RecordsetSetCountLimit cannot be called after opening the recordset");
    if (!e) return 0;
    // Zero or a negative limit is stored as 0, which readsByKey takes as no limit.
    e->countLimit = limit > 0 ? limit : 0;
    return 1;
}

// True only for the plain lookup of a key: the single filter qeluid = value, with no clause,
// limit, page offset or sort. The same filter with a sort column gives false and takes the
// ordinary way.
bool IDatabase::readsByKey(const RecordsetEntry& e, const qelString& sortColumn) {
    if (e.filters.size() != 1 || e.rawClause.length() > 0 || e.distinctClause.length() > 0 || e.countLimit > 0 ||
        e.pageStart != 0 || sortColumn.length() > 0)
        return false;
    const RecordsetFilter& f = e.filters.front();
    static constexpr std::u16string_view equals = u"=", key = u"qeluid";
    // The key's name as the program writes it is told at once.
    return !f.isExpression && !f.comparedAsStored && f.operatorText.view() == equals &&
           (f.column.view() == key || f.column.equalsNoCaseCStr(key.data()));
}

// Resets what an earlier read left in the entry but keeps the caller's filters and clauses. A raw
// clause that is not blank is used instead of the filters. On failure the entry stays unopened and
// can be opened again.
int IDatabase::RecordsetOpen(int handle, const qelString& table, const qelString& sortColumn, int sortAscending) {
    RecordsetEntry* e = findEntry(handle);
    if (!e || e->open) return 0;
    e->table = table;
    e->selectStatement.assignView({});
    e->selectParams.clear();
    e->recordCount = 0;
    e->countKnown = 0;
    e->endAnchored = 0;
    e->currentRow = 0;
    e->columns.clear();
    letGoOfRows(*e);
    e->addingNew = 0;
    e->newRecordDirty = 0;
    e->newFields.clear();
    e->sortColumn = sortColumn;
    e->sortAscending = sortAscending;
    const bool byKey = readsByKey(*e, sortColumn);
    // A kept key read answers here, before the active term is added and a query is run.
    if (byKey && openKeptByKey(*e)) return 1;
    // The active rows only, unless the caller names the flag: the term is
    // the open's own, not kept with the caller's filters.
    bool namesActive = false;
    for (const RecordsetFilter& f : e->filters)
        if (f.column.equalsNoCaseCStr(u"isActive")) namesActive = true;
    if (!namesActive) {
        static const qelString active(u"isActive"), unlike(u"<>"), no(u"N");
        e->filters.emplace_back(active, unlike, no, 0, 0);
        e->filters.back().comparedAsStored = 1;
    }
    qelString clause = e->rawClause;
    clause.trim();
    int ok = clause.length() > 0 ? QueryByClause(handle, table, clause, e->pageStart, PageSize)
                                 : QueryByFilters(handle, table, e->filters, e->pageStart, PageSize);
    // Taken off before the result is looked at, so on failure too. Left in, the term would pass
    // for the caller's own at the next open, and readsByKey would see two filters.
    if (!namesActive) e->filters.pop_back();
    if (!ok) {
        e->open = 0;
        return 0;
    }
    e->open = 1;
    if (byKey) keepByKey(*e);
    return 1;
}

int IDatabase::RecordsetOpenNew(int handle, const qelString& table) {
    RecordsetEntry* e = findEntry(handle);
    if (!e || e->open) return 0;
    e->table = table;
    e->recordCount = 0;
    // The count is marked as known at 0, so ensureRecordCount runs no count for a recordset opened
    // to take new rows.
    e->countKnown = 1;
    e->currentRow = 0;
    e->columns.clear();
    return QueryColumnsOnly(handle, table);
}

int IDatabase::RecordsetGetRecordCount(int handle, int64_t& count) {
    RecordsetEntry* e = findEntry(handle);
    if (!e || !e->open || !ensureRecordCount(*e)) return 0;
    count = e->recordCount;
    return 1;
}

// Tells how many rows are known without counting. With exact 1, rows is the whole count; with
// exact 0 it is how far the page read reaches. A page that starts at row 100 and holds 50 rows
// gives 150 and exact 0; a page counted from the end gives just its own 50.
int IDatabase::RecordsetGetKnownRows(int handle, int64_t& rows, int& exact) {
    RecordsetEntry* e = findEntry(handle);
    if (!e || !e->open) return 0;
    if (e->firstPagePending && !e->countKnown && !FetchPage(e->handle, e->pageStart, PageSize)) return 0;
    exact = e->countKnown && !e->endAnchored ? 1 : 0;
    rows = exact ? e->recordCount
                 : (e->endAnchored ? 0 : e->pageStart) + static_cast<int64_t>(e->rows.size());
    return 1;
}

int IDatabase::ensureRecordCount(RecordsetEntry& e) {
    // Asked first, because a known count alone does not renumber rows that are counted from the
    // end.
    if (e.endAnchored) return numberFromStart(e);
    if (e.countKnown) return 1;
    return RecountRecordset(e.handle);
}

// Turns rows counted from the end into rows counted from the start. With 120 records, a page
// starting at -50 moves to 70 and the current row -1 becomes 119. The edge rows shift by the same
// amount, so that they still match their keys.
int IDatabase::numberFromStart(RecordsetEntry& e) {
    if (!e.endAnchored) return 1;
    if (!RecountRecordset(e.handle)) return 0;
    e.endAnchored = 0;
    e.pageStart += e.recordCount;
    e.currentRow += e.recordCount;
    if (e.firstEdgeKey.length() > 0) {
        e.firstEdgeRow += e.recordCount;
        e.lastEdgeRow += e.recordCount;
    }
    // Fewer rows than the page held: the page no longer tells where it stands.
    if (e.pageStart < 0) {
        // With 30 records a page start of -50 would become -20. The page is dropped, reading
        // starts again at 0 and the current row becomes 29, the last.
        letGoOfRows(e);
        e.pageStart = 0;
        e.currentRow = std::max<int64_t>(0, e.recordCount - 1);
    }
    return 1;
}

// Works for both numberings, since row and pageStart count from the same end: row -1 in a page of
// 50 rows starting at -50 has index 49. A row outside the page gives -1.
int64_t IDatabase::cachedIndex(const RecordsetEntry& e, int64_t row) {
    int64_t index = row - e.pageStart;
    return index >= 0 && index < static_cast<int64_t>(e.rows.size()) ? index : -1;
}

// Tries the cheapest answer first: the page in memory, then a first page not read yet, and a count
// only when neither settles it. A read or count that fails gives 0 as well, the same as a missing
// row.
int IDatabase::rowExists(RecordsetEntry& e, int64_t row) {
    // Counted back from the end, only the rows of the page read are known.
    if (e.endAnchored) return cachedIndex(e, row) >= 0 ? 1 : 0;
    if (row < 0) return 0;
    // A row of the page an open left unread: that page is read now, and
    // tells the count when it is short.
    if (e.firstPagePending && !e.countKnown && row >= e.pageStart && row < e.pageStart + PageSize &&
        !FetchPage(e.handle, e.pageStart, PageSize))
        return 0;
    if (!e.countKnown && cachedIndex(e, row) >= 0) return 1;
    return ensureRecordCount(e) && row < e.recordCount;
}

// Gives the open recordsets whose count is still unknown their count now, so that a count taken
// later does not include the effect of the write.
void IDatabase::settleDeferredCounts() {
    for (auto& e : recordsets) {
        if (!e->open || e->countKnown) continue;
        // A first page left unread is read now, as the rows stand before the
        // write; when it is short it tells the count without counting.
        if (e->firstPagePending) FetchPage(e->handle, e->pageStart, PageSize);
        ensureRecordCount(*e);
    }
}

int IDatabase::RecordsetGetCurrentRow(int handle, int64_t& row) {
    RecordsetEntry* e = findEntry(handle);
    // The caller expects a row counted from the start, so after RecordsetMoveFromEnd this call may
    // have to count the records.
    if (!e || !e->open || !numberFromStart(*e)) return 0;
    row = e->currentRow;
    return 1;
}

void IDatabase::endAdd(RecordsetEntry& e) {
    e.addingNew = 0;
    e.newRecordDirty = 0;
    e.newFields.clear();
}

// Writes the change of the current row before the recordset leaves it. 1 means that it was written
// or that there was nothing to write. Since the moves call this while currentRow still names the
// old row, looking at that one row is enough.
int IDatabase::RecordsetFlush(RecordsetEntry& e) {
    if (!e.open) return 1;
    if (e.addingNew) {
        // A record that was never updated is abandoned, not inserted.
        endAdd(e);
        return 1;
    }
    // Only a row of the cached page can hold a change.
    int64_t index = cachedIndex(e, e.currentRow);
    if (index < 0 || !e.rows[static_cast<size_t>(index)].changed || !rowExists(e, e.currentRow)) return 1;
    qelString key, nativeId;
    return RecordsetWrite(e, key, nativeId);
}

int IDatabase::RecordsetMoveFirst(int handle) {
    RecordsetEntry* e = findEntry(handle);
    if (!e || !e->open) return 0;
    if (e->endAnchored) {
        // Back to the start needs no count: the first page is read anew.
        if (!RecordsetFlush(*e)) return 0;
        e->endAnchored = 0;
        letGoOfRows(*e);
        e->pageStart = 0;
        e->firstPagePending = 1;
    }
    if (!rowExists(*e, 0)) return 0;
    // After the way back from the end, currentRow is still negative here, so cachedIndex finds no
    // row and nothing is written twice.
    int flushed = RecordsetFlush(*e);
    endAdd(*e);
    if (!flushed) return 0;
    e->currentRow = 0;
    return 1;
}

int IDatabase::RecordsetMoveNext(int handle) {
    RecordsetEntry* e = findEntry(handle);
    // The next row is checked before the flush: at the last row the call returns 0 without writing
    // the change or ending an add. Counted from the end, the last row is -1, and row 0 lies
    // outside the page.
    if (!e || !e->open || !rowExists(*e, e->currentRow + 1)) return 0;
    int flushed = RecordsetFlush(*e);
    endAdd(*e);
    if (!flushed) return 0;
    e->currentRow += 1;
    return 1;
}

int IDatabase::RecordsetMoveTo(int handle, int64_t row) {
    RecordsetEntry* e = findEntry(handle);
    // The row asked for counts from the start, so the numbering must be settled before it is
    // compared with the page.
    if (!e || !e->open || !numberFromStart(*e) || !rowExists(*e, row)) return 0;
    int flushed = RecordsetFlush(*e);
    endAdd(*e);
    if (!flushed) return 0;
    e->currentRow = row;
    return 1;
}

// A back of 0 means the last row. When the last page can be read by itself no count is needed:
// back 2 gives row -3. Farther back the records are counted: with 120 of them, back 80 moves to
// row 39.
int IDatabase::RecordsetMoveFromEnd(int handle, int64_t back) {
    RecordsetEntry* e = findEntry(handle);
    if (!e || !e->open || back < 0) return 0;
    // Written first, because the last page read below takes the place of the cached rows.
    int flushed = RecordsetFlush(*e);
    endAdd(*e);
    if (!flushed) return 0;
    if (!e->countKnown && !e->endAnchored && back < PageSize && FetchLastPage(handle) == 0) return 0;
    if (e->endAnchored && back < static_cast<int64_t>(e->rows.size())) {
        e->currentRow = -1 - back;
        return 1;
    }
    if (!ensureRecordCount(*e) || back >= e->recordCount) return 0;
    return RecordsetMoveTo(handle, e->recordCount - 1 - back);
}

// Makes sure that row is in the cached page, reading another page when it is not. The moves only
// set currentRow; reading a value, setting one or deleting is what brings the row in through here.
int IDatabase::RecordsetLoadPage(RecordsetEntry& e, int64_t row) {
    if (!rowExists(e, row)) return 0;
    if (cachedIndex(e, row) >= 0) return 1;
    // A row beyond the cached page has made the count known.
    int64_t start = row;
    // A row just before the cached page starts the page that ends where the
    // cached one starts, so that it is read back from that page's edge.
    if (!e.rows.empty() && row < e.pageStart && row >= e.pageStart - PageSize) start = e.pageStart - PageSize;
    // Near the end the page is moved back so that it is full: with 120 records and pages of 50,
    // row 110 gives a start of 70.
    if (row + PageSize > e.recordCount) start = e.recordCount - PageSize;
    if (start < 0) start = 0;
    // Nothing is written here: a change to the row left behind was flushed by the move that left
    // it.
    letGoOfRows(e);
    endAdd(e);
    e.pageStart = start;
    if (!FetchPage(e.handle, start, PageSize)) return 0;
    // Fewer rows may come back than the count promised, so the row is checked against what was
    // really read.
    return row - e.pageStart < static_cast<int64_t>(e.rows.size()) ? 1 : 0;
}

// While a record is being added, only the values set so far can be read: a column not set yet
// returns 0, not an empty text.
int IDatabase::RecordsetGetFieldValue(int handle, const qelString& column, qelString& value) {
    RecordsetEntry* e = findEntry(handle);
    if (!e || !e->open) return 0;
    if (e->addingNew) {
        for (const FieldValue& f : e->newFields)
            if (f.name.equalsNoCase(column)) {
                value = f.value;
                return 1;
            }
        return 0;
    }
    if (!RecordsetLoadPage(*e, e->currentRow)) return 0;
    int cell = e->columns.find(column);
    const RecordsetRow& r = e->rows[static_cast<size_t>(e->currentRow - e->pageStart)];
    // A row can hold fewer cells than there are columns, for instance after RecordsetAddColumn.
    if (cell < 0 || cell >= static_cast<int>(r.cells.size())) return 0;
    value = r.cells[static_cast<size_t>(cell)];
    return 1;
}

int IDatabase::RecordsetGetFieldDouble(int handle, const qelString& column, double& value) {
    qelString text;
    if (!RecordsetGetFieldValue(handle, column, text)) return 0;
    // An empty text counts as 0.0 and still returns 1; 0 is returned when the value could not be
    // read at all.
    value = text.length() == 0 ? 0.0 : text.toDouble(-1);
    return 1;
}

int IDatabase::RecordsetGetFieldLong(int handle, const qelString& column, long& value) {
    qelString text;
    if (!RecordsetGetFieldValue(handle, column, text)) return 0;
    value = text.toLong();
    return 1;
}

int IDatabase::RecordsetSetFieldValue(int handle, const qelString& column, const qelString& value) {
    // These two identify the stored row, and RecordsetWrite reads them back from its cells, so
    // they cannot be set.
    if (column.equalsNoCaseCStr(u"qeluid") || column.equalsNoCaseCStr(u"NativeID")) return 0;
    RecordsetEntry* e = writableEntry(handle);
    if (!e) return 0;
    if (e->addingNew) {
        for (FieldValue& f : e->newFields)
            if (f.name.equalsNoCase(column)) {
                f.value = value;
                e->newRecordDirty = 1;
                return 1;
            }
        // The column is checked only when its first value arrives; a later value finds the field
        // in the loop above.
        if (e->columns.find(column) < 0) return 0;
        e->newFields.emplace_back(column, value);
        e->newRecordDirty = 1;
        return 1;
    }
    if (!RecordsetLoadPage(*e, e->currentRow)) return 0;
    int cell = e->columns.find(column);
    RecordsetRow& r = e->rows[static_cast<size_t>(e->currentRow - e->pageStart)];
    if (cell < 0 || cell >= static_cast<int>(r.cells.size())) return 0;
    r.cells[static_cast<size_t>(cell)] = value;
    // markRead leaves changedCells empty, so the first change to a row gives it one mark per cell.
    if (r.changedCells.size() < r.cells.size()) r.changedCells.resize(r.cells.size(), 0);
    r.changedCells[static_cast<size_t>(cell)] = 1;
    r.changed = 1;
    return 1;
}

// Sets many values of a record being added in one pass. Unlike RecordsetSetFieldValue, it passes
// over the key columns and unknown names and still returns 1.
int IDatabase::RecordsetSetNewValues(int handle, const std::vector<FieldValue>& values) {
    RecordsetEntry* e = writableEntry(handle);
    if (!e || !e->addingNew) return 0;
    ColumnFinder columns(e->columns.list());
    // Where each column's value stands among the new fields (-1: none yet);
    // a later value of a column replaces an earlier one.
    std::vector<int> placed(e->columns.size(), -1);
    for (const FieldValue& f : e->newFields) {
        const int cell = columns.find(f.name);
        if (cell >= 0) placed[static_cast<size_t>(cell)] = int(&f - e->newFields.data());
    }
    for (const FieldValue& f : values) {
        if (f.name.equalsNoCaseCStr(u"qeluid") || f.name.equalsNoCaseCStr(u"NativeID")) continue;
        const int cell = columns.find(f.name);
        if (cell < 0) continue;
        // A reference, so the position stored below is seen by the next value of the same column:
        // a column given as 1 and then as 2 ends as one field holding 2.
        int& at = placed[static_cast<size_t>(cell)];
        if (at >= 0) {
            e->newFields[static_cast<size_t>(at)].value = f.text();
        } else {
            // Taken before emplace_back, so it is the index that the new field gets.
            at = int(e->newFields.size());
            e->newFields.emplace_back(f.name, f.text());
        }
        e->newRecordDirty = 1;
    }
    return 1;
}

// Starts an empty record and drops the values of one not yet written. currentRow is left alone, so
// ending the add leads back to the same row.
int IDatabase::RecordsetAddNew(int handle) {
    RecordsetEntry* e = writableEntry(handle);
    if (!e) return 0;
    e->newFields.clear();
    e->addingNew = 1;
    e->newRecordDirty = 0;
    return 1;
}

int IDatabase::RecordsetUpdate(int handle, qelString& qeluid, qelString& nativeId) {
    // Emptied first, so that the early failures below do not leave the caller with the keys of an
    // earlier record.
    qeluid = qelString();
    nativeId = qelString();
    if (!findEntry(handle)) {
        setError(qelString(u"Invalid recordset index"));
        return 0;
    }
    RecordsetEntry* e = writableEntry(handle);
    if (!e) return 0;
    return RecordsetWrite(*e, qeluid, nativeId);
}

// Inserts the record being added, or writes the changed cells of the current row. A row without
// changes returns 1 with both keys empty.
int IDatabase::RecordsetWrite(RecordsetEntry& e, qelString& qeluid, qelString& nativeId) {
    qeluid = qelString();
    nativeId = qelString();
    if (e.readOnly) {
        setError(qelString(kReadOnly));
        return 0;
    }
    std::vector<FieldValue> fields;
    if (e.addingNew) {
        fields = e.newFields;
        if (fields.empty()) return 0;
        // On failure the add stays open with its values, so the caller can correct them and update
        // again.
        if (!InsertRecord(e.handle, e.table, fields, qeluid, nativeId)) return 0;
        endAdd(e);
        return 1;
    }
    int64_t index = cachedIndex(e, e.currentRow);
    if (index < 0 || !rowExists(e, e.currentRow)) return 0;
    RecordsetRow& r = e.rows[static_cast<size_t>(index)];
    if (!r.changed) return 1;
    size_t n = std::min(e.columns.size(), r.cells.size());
    for (size_t i = 0; i < n; ++i) {
        if (e.columns[i].name.equalsNoCaseCStr(u"NativeID")) nativeId = r.cells[i];
        // Only marked cells are sent, so the other columns of the stored row are not overwritten
        // with values read earlier.
        if (i < r.changedCells.size() && r.changedCells[i]) fields.emplace_back(e.columns[i].name, r.cells[i]);
    }
    qeluid = rowKey(e, r);
    if (fields.empty()) return 0;
    if (!UpdateRecord(e.handle, e.table, qeluid, fields)) {
        qeluid = qelString();
        return 0;
    }
    // The marks are cleared only after the update has succeeded; after a failure the row still
    // counts as changed and a later flush tries again.
    r.changed = 0;
    std::fill(r.changedCells.begin(), r.changedCells.end(), 0);
    return 1;
}

int IDatabase::RecordsetDelete(int handle) {
    RecordsetEntry* e = writableEntry(handle);
    if (!e) return 0;
    if (!RecordsetLoadPage(*e, e->currentRow)) return 0;
    // rowKey returns a reference into the cached row; the copy does not depend on what becomes of
    // the page.
    const qelString key = rowKey(*e, e->rows[static_cast<size_t>(e->currentRow - e->pageStart)]);
    if (!DeleteRecord(e->table, key)) return 0;
    // The page goes before the requery, whose flush would otherwise try to write a pending change
    // to the row just deleted. The recordset then stands on row 0.
    letGoOfRows(*e);
    RecordsetRequery(handle);
    return 1;
}

int IDatabase::RecordsetDeleteAll(int handle) {
    RecordsetEntry* e = writableEntry(handle);
    if (!e || !ensureRecordCount(*e)) return 0;
    if (!DeleteRecordRange(handle, 0, e->recordCount)) return 0;
    // The add and the cached rows are dropped first, so that the requery has nothing left to flush
    // into deleted records.
    endAdd(*e);
    letGoOfRows(*e);
    e->currentRow = 0;
    e->pageStart = 0;
    RecordsetRequery(handle);
    return 1;
}

int IDatabase::RecordsetSetSortOrder(int handle, const qelString& column, int ascending) {
    RecordsetEntry* e = findEntry(handle);
    if (!e || !e->open) return 0;
    e->sortColumn = column;
    e->sortAscending = ascending;
    e->orderSettled = 0;
    // The requery writes a pending change, reads the rows in the new order and goes back to row 0.
    RecordsetRequery(handle);
    return 1;
}

int IDatabase::RecordsetRequery(int handle) {
    RecordsetEntry* e = findEntry(handle);
    if (!e || !e->open) return 0;
    // Must come before currentRow is reset, since the flush finds the changed row through it.
    int flushed = RecordsetFlush(*e);
    e->currentRow = 0;
    e->pageStart = 0;
    e->columns.clear();
    letGoOfRows(*e);
    endAdd(*e);
    // The count is taken again when first needed.
    e->recordCount = 0;
    e->countKnown = 0;
    e->endAnchored = 0;
    // FetchPage stands first, so the page is read even when the flush failed; the result is 1 only
    // if both succeeded.
    return FetchPage(handle, 0, PageSize) && flushed;
}

// Looks the keys up and then does one of three things: with no match it inserts, with one match
// and allowUpdate it updates, otherwise it writes nothing and returns 1 with existed set and both
// keys empty. Two matching rows are therefore never updated.
int IDatabase::RecordsetInsertOrUpdate(const qelString& table, const std::vector<FieldValue>& values,
                                       const std::vector<FieldValue>& keys, int allowUpdate, int& existed,
                                       qelString& qeluid, qelString& nativeId) {
    existed = 0;
    qeluid = qelString();
    nativeId = qelString();
    // Without keys there is no filter, and an update could fall on a row that nobody named.
    if (keys.empty() && allowUpdate) return 0;
    int handle = 0;
    if (!RecordsetCreate(handle)) return 0;
    for (const FieldValue& k : keys) RecordsetAddFilterColumn(handle, k.name, qelString(u"="), k.value, 0, 0);
    if (!RecordsetOpen(handle, table, qelString(), 1)) {
        RecordsetClose(handle);
        return 0;
    }
    // The first row first: a short first page tells the count without counting.
    RecordsetMoveFirst(handle);
    int64_t n = 0;
    RecordsetGetRecordCount(handle, n);
    int result = 0;
    if (n == 0) {
        if (RecordsetAddNew(handle)) {
            // The result is not looked at, so a value for a column the table does not have is
            // passed over.
            for (const FieldValue& v : values) RecordsetSetFieldValue(handle, v.name, v.text());
            result = RecordsetUpdate(handle, qeluid, nativeId);
        }
    } else if (n == 1 && allowUpdate) {
        existed = 1;
        if (RecordsetMoveFirst(handle)) {
            for (const FieldValue& v : values) RecordsetSetFieldValue(handle, v.name, v.text());
            result = RecordsetUpdate(handle, qeluid, nativeId);
        }
    } else {
        existed = 1;
        result = 1;
    }
    RecordsetClose(handle);
    return result;
}

// Writes a pending change and removes the entry. The entry is closed even when that write fails;
// the result then is 0, as it is for an unknown handle.
int IDatabase::RecordsetClose(int handle) {
    for (size_t i = 0; i < recordsets.size(); ++i) {
        if (recordsets[i]->handle != handle) continue;
        int flushed = RecordsetFlush(*recordsets[i]);
        letGoOfRows(*recordsets[i]);
        // One spare is kept, so an older one is destroyed here. recordsets[i] is null from now
        // until the erase, and findEntry must not run in between because it reads every entry.
        spareEntry = std::move(recordsets[i]);
        // Nothing of the connection outlives the recordset in it.
        spareEntry->firstPage.statement.reset();
        spareEntry->lastPage.statement.reset();
        spareEntry->keyRead.reset();
        spareEntry->keyParams.reset();
        recordsets.erase(recordsets.begin() + static_cast<long>(i));
        return flushed;
    }
    return 0;
}

// Each close removes its entry, which ends the loop; going from the back, no other entry has to
// move. The results of the flushes are dropped.
void IDatabase::closeAllRecordsets() {
    while (!recordsets.empty()) RecordsetClose(recordsets.back()->handle);
}

// Adds only the column's description. Rows already read get no cell for it, so
// RecordsetGetFieldValue returns 0 for that column on them.
int IDatabase::RecordsetAddColumn(int handle, const qelString& name, int width, int numeric) {
    RecordsetEntry* e = findEntry(handle);
    if (!e || !e->open) return 0;
    ColumnInfo c;
    c.name = name;
    c.width = width;
    c.numeric = numeric;
    e->columns.push_back(c);
    return 1;
}

// Marks the row as equal to what is stored, so that RecordsetFlush passes over it.
void IDatabase::markRead(RecordsetRow& row) {
    row.changed = 0;
    row.changedCells.clear();
}

void IDatabase::appendReadRow(RecordsetEntry& e, RecordsetRow&& row) {
    markRead(row);
    e.rows.push_back(std::move(row));
}

// Returns a reference into the row, good only as long as the row is kept. Without a key column, or
// when the row is too short to hold it, the shared empty text is returned.
const qelString& IDatabase::rowKey(const RecordsetEntry& e, const RecordsetRow& row) {
    static const qelString none;
    const auto key = static_cast<size_t>(e.keyColumn);
    return e.keyColumn >= 0 && key < row.cells.size() ? row.cells[key] : none;
}
