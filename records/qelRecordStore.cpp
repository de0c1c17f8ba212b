/*
 * Carries the record classes' reads and writes to the current database object: the one installed
 * here, or else the application's. Reads run through a cursor (openRead, query) or through
 * recordset handles, which stay open until close is called. Each write first raises a count for
 * its table, or for all tables when the SQL is free text, and unchangedSince compares those counts
 * with a stamp to tell whether rows kept by a caller may still stand. Writes that take a key tell
 * a row that is gone apart from a database error where they can, through the vanished message.
 */
#include "records/qelRecordStore.h"

#include "db/ReadOnlyCursor.h"
#include "db/IDatabase.h"
#include "foundation/qelApplication.h"

#include <array>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

// Null means that the application's own database is used.
IDatabase* installed = nullptr;

// The writes through the store by table, and those that count for all.
std::unordered_map<std::u16string, uint64_t>& writesByTable() {
    // Recent and TableStamp keep pointers to these counts. They stay good while the map grows,
    // since an unordered_map does not move its elements, but erasing an entry would leave them
    // dangling.
    static std::unordered_map<std::u16string, uint64_t> writes;
    return writes;
}
// Added to each table's own count when a stamp is compared, so raising it makes the stamps of all
// tables stale at once.
uint64_t writesToAll = 0;

// The table's name in lower case, in a room of this thread's own that the
// next call writes over.
const std::u16string& tableKey(const qelString& table) {
    thread_local std::u16string key;
    key.assign(table.view());
    // "Shelf" and "SHELF" both become "shelf", so writes noted under either spelling reach one
    // count.
    for (char16_t& c : key) c = toLowerChar(c);
    return key;
}

bool connected(IDatabase* db) { return db && db->IsConnected(); }

bool applyFilters(IDatabase* db, int handle, const std::vector<RecordsetFilter>& filters) {
    for (const RecordsetFilter& f : filters)
        if (!db->RecordsetAddFilterColumn(handle, f.column, f.operatorText, f.value, 0, 0)) return false;
    return true;
}

// The database and a new recordset on it; without a connection, says so.
bool newRecordset(IDatabase*& db, int& handle, qelString& message) {
    // True hands the caller an open recordset, which it must close on every path.
    db = qelRecordStore::database();
    if (!connected(db)) {
        message = qelRecordStore::noDatabase;
        return false;
    }
    return db->RecordsetCreate(handle) != 0;
}

}  // namespace

const char16_t* const qelRecordStore::noDatabase = u"The database is not connected";
const char16_t* const qelRecordStore::vanished = u"The record no longer exists";

// Looked up anew at each call. A recordset handle means something only to the object that gave it,
// so the installed database must not change between opening a handle and closing it.
IDatabase* qelRecordStore::database() { return installed ? installed : getApplication().getDatabase(); }

void qelRecordStore::useDatabase(IDatabase* db) {
    installed = db;
    // An empty name makes every stamp stale, even where the new object happens to lie at the
    // address of an earlier one, which the pointer comparison in unchangedSince could not tell.
    noteWrite(qelString());
}

void qelRecordStore::noteWrite(const qelString& table) {
    if (table.isEmpty()) {
        ++writesToAll;
        return;
    }
    // A save writes a few tables again and again (its header, a line and a
    // stock move for each line, its payments): the counts of the tables
    // written last are found without their keys.
    struct Recent {
        // The name as the caller spelt it, while count points to the shared tally under the
        // lower-case key; two spellings in two slots still raise one tally.
        std::u16string table;
        uint64_t* count = nullptr;
    };
    static std::array<Recent, 8> recent;
    static size_t next = 0;
    for (Recent& r : recent) {
        if (r.count && sameUnits(table.view(), r.table)) {
            ++*r.count;
            return;
        }
    }
    // Slots are refilled in turn: after slot 7, (7 + 1) % 8 leads back to slot 0. A table pushed
    // out loses only the shortcut, as its count lives in the map.
    Recent& r = recent[next];
    next = (next + 1) % recent.size();
    r.count = &writesTo(table);
    r.table.assign(table.view());
    ++*r.count;
}

// A table not seen before gets an entry that starts at 0.
uint64_t& qelRecordStore::writesTo(const qelString& table) { return writesByTable()[tableKey(table)]; }

// Asks and stamps in one step: a false answer has already taken the present state as known, so the
// caller must reload after it, because the next call answers true. With 2 writes to all and 5 to
// the table the stamp holds 7; one more write gives 8, hence false once. A stamp serves one table
// only, since its count pointer is never looked up again.
bool qelRecordStore::unchangedSince(const qelString& table, TableStamp& kept) {
    IDatabase* db = database();
    // The table's count is found once for the stamp.
    if (!kept.count) kept.count = &writesTo(table);
    const uint64_t writes = writesToAll + *kept.count;
    if (kept.valid && kept.db == db && kept.writes == writes) return true;
    kept.db = db;
    kept.writes = writes;
    kept.valid = true;
    return false;
}

// Installs db until the scope ends, then puts back what was there, so nested scopes unwind in
// order. No write is noted: unchangedSince notices the switch by comparing the database pointer. A
// null db means the application's database for that scope.
qelRecordStore::On::On(IDatabase* db) : previous(installed) { installed = db; }

qelRecordStore::On::~On() { installed = previous; }

bool qelRecordStore::othersWriting() {
    const IDatabase* db = database();
    // Having no database counts as others writing, the cautious answer.
    return !db || db->OthersWriting();
}

qelString qelRecordStore::lastError() {
    qelString text;
    if (IDatabase* db = database()) db->GetLastError(text);
    return text;
}

// False means that no handle is left to close. True leaves the handle open even when no row
// matched and onRow is false, so the caller must close it in both cases.
bool qelRecordStore::openList(const qelString& table, const std::vector<RecordsetFilter>& filters,
                              const qelString& sortColumn, int ascending, int& handle, bool& onRow) {
    onRow = false;
    IDatabase* db = database();
    if (!connected(db) || !db->RecordsetCreate(handle)) return false;
    if (!applyFilters(db, handle, filters) || !db->RecordsetOpen(handle, table, sortColumn, ascending)) {
        // The caller closes nothing after a false, so the recordset just created has to be closed
        // here.
        db->RecordsetClose(handle);
        return false;
    }
    onRow = db->RecordsetMoveFirst(handle) != 0;
    return true;
}

bool qelRecordStore::openFirst(const qelString& table, const std::vector<RecordsetFilter>& filters, int& handle) {
    bool onRow = false;
    if (!openList(table, filters, qelString(), 1, handle, onRow)) return false;
    // An empty result is closed here; the handle is the caller's to close only when this returns
    // true.
    if (!onRow) close(handle);
    return onRow;
}

qelRecordStore::ReadResult qelRecordStore::openRead(ReadOnlyCursor& cursor, const qelString& table,
                                                    const std::vector<RecordsetFilter>& filters,
                                                    const qelString& sortColumn, int ascending, int64_t limit,
                                                    const std::vector<qelString>& columns, const void* reader,
                                                    const std::vector<int>*& columnAt) {
    IDatabase* db = database();
    // Unavailable means that there is no database object at all. qelRecord then goes on to the
    // recordset route, whereas ReadFailed ends its load at once. It reads columnAt only after
    // ReadOpened.
    if (!db) return ReadUnavailable;
    if (!db->OpenRecordRead(cursor, {table, filters, sortColumn, ascending, limit, columns, reader}, columnAt))
        return ReadFailed;
    return ReadOpened;
}

bool qelRecordStore::moveNext(int handle) {
    IDatabase* db = database();
    return db && db->RecordsetMoveNext(handle);
}

int64_t qelRecordStore::count(int handle) {
    IDatabase* db = database();
    int64_t rows = 0;
    if (db) db->RecordsetGetRecordCount(handle, rows);
    return rows;
}

void qelRecordStore::close(int handle) {
    if (IDatabase* db = database()) db->RecordsetClose(handle);
}

bool qelRecordStore::get(int handle, const qelString& column, qelString& text) {
    IDatabase* db = database();
    return db && db->RecordsetGetFieldValue(handle, column, text);
}

bool qelRecordStore::insert(const qelString& table, const std::vector<FieldValue>& values, qelString& qeluid,
                            qelString& nativeId, qelString& message) {
    return insert(table, FieldValueRow(values), qeluid, nativeId, message);
}

bool qelRecordStore::insert(const qelString& table, const RowSource& row, qelString& qeluid, qelString& nativeId,
                            qelString& message) {
    // Noted before the write is tried, so a failed insert makes stamps stale as well.
    noteWrite(table);
    if (IDatabase* sql = database(); sql && connected(sql)) {
        // Kept apart from the caller's fields until the insert has succeeded. qelRecord::write
        // takes an empty qeluid for a new record, so a record whose insert failed must keep it
        // empty to be inserted on the next save.
        qelString key, number;
        if (!sql->InsertValues(table, row, key, number)) {
            message = lastError();
            return false;
        }
        qeluid = std::move(key);
        nativeId = std::move(number);
        return true;
    }
    IDatabase* db = nullptr;
    int handle = 0;
    if (!newRecordset(db, handle, message)) return false;
    bool ok = db->RecordsetOpenNew(handle, table) && db->RecordsetAddNew(handle);
    if (ok) {
        db->RecordsetSetNewValues(handle, row.values());
        qelString key, number;
        ok = db->RecordsetUpdate(handle, key, number);
        if (ok) {
            qeluid = std::move(key);
            nativeId = std::move(number);
        }
    }
    // Read before the recordset is closed, since the text belongs to the database's latest trouble
    // and the close is one more call on it.
    if (!ok) message = lastError();
    db->RecordsetClose(handle);
    return ok;
}

bool qelRecordStore::update(const qelString& table, const qelString& key, const std::vector<FieldValue>& values,
                            qelString& nativeId, qelString& message) {
    noteWrite(table);
    if (IDatabase* sql = database(); sql && connected(sql)) {
        // One statement finds the row as a recordset on its key would
        // (active, of this location) and writes it.
        bool found = true;
        // found starts as true, so a failure that leaves it so is told as a database error, and
        // only a cleared one as a vanished row.
        if (!sql->UpdateActiveValues(table, key, values, found)) {
            message = found ? lastError() : qelString(vanished);
            return false;
        }
        // The number is fetched only for a record that does not hold it yet; otherwise the update
        // needs no second statement.
        return !nativeId.isEmpty() || readNativeId(table, key, nativeId, message);
    }
    IDatabase* db = nullptr;
    int handle = 0;
    if (!newRecordset(db, handle, message)) return false;
    bool ok = db->RecordsetAddFilterColumn(handle, qelString(u"qeluid"), qelString(u"="), key, 0, 0) &&
              db->RecordsetOpen(handle, table, qelString(), 1);
    if (!ok) {
        message = lastError();
    } else if (!db->RecordsetMoveFirst(handle)) {
        message = vanished;
        ok = false;
    } else {
        for (const FieldValue& v : values) db->RecordsetSetFieldValue(handle, v.name, v.text());
        qelString rowKey, number;
        ok = db->RecordsetUpdate(handle, rowKey, number);
        if (ok) nativeId = number;
        else message = lastError();
    }
    db->RecordsetClose(handle);
    return ok;
}

bool qelRecordStore::updateAnywhere(const qelString& table, const qelString& key,
                                    const std::vector<FieldValue>& values, qelString& message) {
    noteWrite(table);
    IDatabase* db = nullptr;
    int handle = 0;
    // Looks the row up by its key alone, with no term for location or isActive, so that a missing
    // row is reported as vanished before the write is tried.
    if (!rowExists(table, key, message)) return false;
    if (IDatabase* sql = database()) {
        if (sql->UpdateValues(table, key, values)) return true;
        message = lastError();
        return false;
    }
    if (!newRecordset(db, handle, message)) return false;
    bool ok = db->UpdateRecord(handle, table, key, values);
    if (!ok) message = lastError();
    db->RecordsetClose(handle);
    return ok;
}

bool qelRecordStore::remove(const qelString& table, const qelString& key, bool soft) {
    noteWrite(table);
    IDatabase* db = database();
    // An empty key is refused before any statement is made from it.
    if (key.length() < 1 || !connected(db)) return false;
    if (!soft) return db->DeleteRecord(table, key);
    // The row stays in the table but drops out of reads that ask for isActive <> 'N', as
    // activeOnly and countMatches do. The key goes in as a parameter, not as part of the text.
    return db->ExecuteSql(qelString(u"UPDATE ") + quoted(table) + u" SET " + quoted(qelString(u"isactive")) +
                              u" = 'N' WHERE " + quoted(qelString(u"qeluid")) + u" = ?",
                          {qelSqlValue(key)});
}

bool qelRecordStore::readNativeId(const qelString& table, const qelString& key, qelString& nativeId,
                                 qelString& message) {
    static const std::vector<qelString> number{qelString(u"NativeID")};
    // Only its address is handed over. Record classes pass the address of their table as reader;
    // this static gives the read here an address of its own that is the same at every call.
    static const char reader = 0;
    ReadOnlyCursor cursor;
    const std::vector<int>* at = nullptr;
    if (openRead(cursor, table, {{qelString(u"qeluid"), qelString(u"="), key}}, qelString(), 1, 1, number, &reader,
                 at) != ReadOpened) {
        message = lastError();
        return false;
    }
    if (!cursor.FetchNext()) {
        // FetchNext gives false both for an error and for no row, so the cursor is asked which it
        // was.
        message = cursor.HasError() ? cursor.GetLastError() : qelString(vanished);
        return false;
    }
    // A negative position means that the read has no such column; nativeId then keeps its value.
    if ((*at)[0] >= 0) cursor.ReadValueAt((*at)[0], nativeId);
    return true;
}

bool qelRecordStore::rowExists(const qelString& table, const qelString& key, qelString& message) {
    qelString keyColumn = quoted(qelString(u"qeluid"));
    ReadOnlyCursor cursor;
    if (!query(cursor, qelString(u"SELECT ") + keyColumn + u" FROM " + quoted(table) + u" WHERE " + keyColumn +
                           u" = ?",
               {qelSqlValue(key)})) {
        // query gives one false for a missing connection and for a failed statement, so the
        // connection is checked again to pick the message.
        message = connected(database()) ? lastError() : qelString(noDatabase);
        return false;
    }
    bool found = cursor.FetchNext();
    cursor.Close();
    if (!found) message = vanished;
    return found;
}

const qelString& qelRecordStore::adjustText(IDatabase* db, const qelString& table, const qelString& column,
                                            int decimals) {
    // Kept by table, column, decimals and the database's kind: a running
    // total moves for every line of a sale.
    static std::unordered_map<std::u16string, qelString> kept;
    const qelSqlDialect dialect = db->GetSqlBuilder().getDialect();
    // The text moved last is found without its key: a sale moves the same
    // total for every line.
    struct Last {
        qelString table, column;
        int decimals = 0, kind = 0;
        const qelString* text = nullptr;
    };
    // Its text pointer leads into kept, so it must never outlive the entry there.
    static Last last;
    if (last.text && last.decimals == decimals && last.kind == static_cast<int>(dialect.kind()) &&
        last.column == column && last.table == table)
        return *last.text;
    // The lookup's key is made in a room of this thread's own, so that a
    // kept text is found without taking memory.
    thread_local std::u16string shape;
    shape.assign(table.view());
    // The separator keeps names apart: without it, table "ab" with column "c" and table "a" with
    // column "bc" would share one key.
    shape.append(1, u'\x1').append(column.view()).append(1, u'\x1');
    shape.append(1, static_cast<char16_t>(u'0' + decimals)).append(1, static_cast<char16_t>(u'0' + dialect.kind()));
    auto found = kept.find(shape);
    if (found == kept.end()) {
        // A new shape that finds 257 texts empties the map. That kills the text that last points
        // to, so last must be set again, as it is below, before this function returns.
        if (kept.size() > 256) kept.clear();
        const qelString name = dialect.quoteIdentifier(column);
        // For table Shelf, column Stock and 2 decimals the text sets Stock = ROUND(COALESCE(Stock,
        // 0) + ?, 2) where qeluid = ?, with the names quoted. COALESCE lets an unset total start
        // from 0, as NULL plus a number stays NULL, and rounding at every move keeps small binary
        // remainders from piling up.
        found = kept.insert_or_assign(shape, qelString(u"UPDATE ") + dialect.quoteIdentifier(table) + u" SET " +
                                                 name + u" = ROUND(COALESCE(" + name + u", 0) + ?, " +
                                                 qelString::fromInt(decimals) + u") WHERE " +
                                                 dialect.quoteIdentifier(qelString(u"qeluid")) + u" = ?")
                    .first;
    }
    last = {table, column, decimals, static_cast<int>(dialect.kind()), &found->second};
    return found->second;
}

bool qelRecordStore::adjust(const qelString& table, const qelString& key, const qelString& column, double delta,
                            int decimals, qelString& message) {
    noteWrite(table);
    IDatabase* db = database();
    if (!connected(db)) {
        message = noDatabase;
        return false;
    }
    // One statement: a row that is no longer there changes nothing. Its
    // values go into a room of this thread's own, as a sale moves a total
    // for every line.
    thread_local qelSqlParams values(2);
    // The order follows the question marks of adjustText: the change first, then the key. The
    // change is rounded to the column's decimals too, so 2.499 at 2 decimals moves the total by
    // 2.5.
    values[0].setReal(roundToDecimals(delta, decimals));
    values[1].setText(key.view());
    int64_t changes = 0;
    if (!db->ExecuteCounted(adjustText(db, table, column, decimals), values, changes)) {
        message = lastError();
        return false;
    }
    // An UPDATE that matches no row is no SQL error, so the count is the only sign that the row is
    // gone.
    if (changes > 0) return true;
    message = vanished;
    return false;
}

bool qelRecordStore::countMatches(const qelString& table, const std::vector<RecordsetFilter>& filters,
                                  int64_t& count, qelString& message) {
    count = 0;
    IDatabase* db = database();
    if (!connected(db)) {
        message = noDatabase;
        return false;
    }
    // Copied because two terms are added: the count covers only active rows of the database's
    // current location. The isActive term is added even if the caller gave one, unlike in
    // qelRecord::activeOnly.
    std::vector<RecordsetFilter> terms = filters;
    terms.emplace_back(qelString(u"locationid"), qelString(u"="), db->GetLocationId());
    terms.emplace_back(qelString(u"isActive"), qelString(u"<>"), qelString(u"N"));
    qelString condition;
    qelSqlParams params;
    qelSqlBuilder builder = db->GetSqlBuilder();
    // Fills condition and params together, so the two must be passed on as a pair. On failure the
    // message is left to the builder.
    if (!builder.filtersToSql(terms, db->ListColumns(table), condition, params, message)) return false;
    ReadOnlyCursor cursor;
    if (!query(cursor, qelString(u"SELECT COUNT(*) FROM ") + quoted(table) + u" WHERE " + condition, params) ||
        !cursor.FetchNext()) {
        message = lastError();
        return false;
    }
    count = cursor.GetFieldValueAt(0).toInt64();
    return true;
}

bool qelRecordStore::activeRowExists(const qelString& table, const std::vector<qelString>& columns,
                                     const std::vector<qelString>& values) {
    IDatabase* db = database();
    // Without a connection the answer is false, so refuseDuplicate lets the record through and the
    // insert that follows reports the missing connection.
    return connected(db) && db->FindActiveRecord(table, columns, values);
}

bool qelRecordStore::execute(const qelString& sql, const qelSqlParams& params, qelString& message) {
    // The SQL is not searched for table names, so the write counts for all tables.
    noteWrite(qelString());
    IDatabase* db = database();
    if (!connected(db)) {
        message = noDatabase;
        return false;
    }
    if (db->ExecuteSql(sql, params)) return true;
    message = lastError();
    return false;
}

bool qelRecordStore::query(ReadOnlyCursor& cursor, const qelString& sql, const qelSqlParams& params) {
    IDatabase* db = database();
    // No write is noted here, so the SQL must only read; a change made this way would go unseen by
    // unchangedSince. No message is set either, which leaves the reason to the caller.
    return connected(db) && db->OpenCursor(cursor, sql, params);
}

qelString qelRecordStore::locationId() {
    IDatabase* db = database();
    return db ? db->GetLocationId() : qelString();
}

qelString qelRecordStore::quoted(const qelString& name) { return dialect().quoteIdentifier(name); }

qelSqlDialect qelRecordStore::dialect() {
    IDatabase* db = database();
    // Without a database a default dialect is given, so quoted still works; rowExists builds its
    // SQL before query checks the connection.
    return db ? db->GetSqlBuilder().getDialect() : qelSqlDialect();
}
