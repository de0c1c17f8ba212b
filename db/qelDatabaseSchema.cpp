// Statements without rows, schema operations, transactions and the catalogue.

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "db/ODBCConnection.h"
#include "db/ReadOnlyCursor.h"
#include "db/qelDatabase.h"
#include "db/qelDatabaseWait.h"
#include "db/qelSqliteCatalog.h"
#include "db/qelSqliteStatement.h"

namespace {

std::u16string u16(const qelString& s) { return std::u16string(s.cStr(), static_cast<size_t>(s.length())); }

// Whether the statement, past its leading blanks, begins with the word (any case).
bool beginsWith(std::u16string_view sql, std::u16string_view word) {
    size_t start = 0;
    while (start < sql.size() && sql[start] <= u' ') ++start;
    if (sql.size() - start < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        char16_t c = sql[start + i];
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
        if (c != word[i]) return false;
    }
    return true;
}

bool changesSchema(const qelString& sql) {
    return beginsWith(sql.view(), u"CREATE") || beginsWith(sql.view(), u"ALTER") || beginsWith(sql.view(), u"DROP");
}

bool singleStatement(std::u16string_view sql) {
    size_t semicolon = sql.find(u';');
    if (semicolon == std::u16string_view::npos) return true;
    for (size_t i = semicolon; i < sql.size(); ++i)
        if (sql[i] != u';' && sql[i] != u' ' && sql[i] != u'\n' && sql[i] != u'\r' && sql[i] != u'\t') return false;
    return true;
}

}  // namespace

int qelDatabase::runOnOdbc(const qelString& sql, const qelSqlParams& params, int64_t* changes, bool keep) {
    if (native.odbc->Execute(sql, params, changes, keep)) return 1;
    lastError = native.odbc->GetLastError();
    return GetSqlBuilder().getDialect().isToleratedDdlError(sql, native.odbc->GetLastState(),
                                                            native.odbc->GetLastNativeError(), lastError)
               ? 1
               : 0;
}

int qelDatabase::runStatement(const qelString& sql, const qelSqlParams& params, int64_t* changes) {
    if (changes) *changes = 0;
    if (!connected) {
        lastError = qelString(u"The database is not connected");
        return 0;
    }
    if (abandonedLevels > 0) {
        // What a caller of the ended transaction still writes would stand alone.
        lastError = abandonReason;
        return 0;
    }
    // A write may move a page's edge row: the next page is read by offset.
    beforeWrite();
    std::u16string_view text = sql.view();
    // A statement kept from a run before is no schema change.
    if (databaseKind == KindSQLite)
        if (qelSqliteStatement* recent = recentRun(text); recent && recent->rebind(params))
            return stepKept(*recent, changes);
    bool schemaChange = changesSchema(sql);
    if (schemaChange && !oneTableChange) forgetSchema();
    // Schema changes run once; every other statement is kept prepared.
    if (databaseKind == KindMariaDB || databaseKind == KindSqlServer)
        return runOnOdbc(sql, params, changes, !schemaChange);
    if (databaseKind != KindSQLite) return 0;
    if (!singleStatement(text)) {
        std::u16string error;
        if (!qelSqliteStatement::executeAll(native.sqliteHandle, std::u16string(text), params, error)) {
            lastError = qelString(error.c_str());
            return 0;
        }
        if (changes) *changes = sqlite3_changes64(native.sqliteHandle);
        return 1;
    }
    // A schema change runs once: it is not kept.
    if (schemaChange) {
        qelSqliteStatement once;
        if (!once.prepare(native.sqliteHandle, text, params)) {
            lastError = qelString(once.errorText().c_str());
            forgetStatements(text);
            return 0;
        }
        return stepKept(once, changes);
    }
    // One statement: prepared once and kept for the next call.
    auto found = statementCache.find(text);
    if (found == statementCache.end() || !found->second->rebind(params)) {
        auto fresh = std::make_unique<qelSqliteStatement>();
        std::u16string key(text);
        if (!fresh->prepare(native.sqliteHandle, key, params)) {
            lastError = qelString(fresh->errorText().c_str());
            forgetStatements(key);
            return 0;
        }
        if (statementCache.size() > 64) forgetStatements();
        // The statement replaced may be one run last.
        recentRuns = {};
        found = statementCache.insert_or_assign(std::move(key), std::move(fresh)).first;
    }
    recentRuns[nextRecentRun] = {found->second.get(), found->first};
    nextRecentRun = (nextRecentRun + 1) % recentRuns.size();
    return stepKept(*found->second, changes);
}

qelSqliteStatement* qelDatabase::recentRun(std::u16string_view text) const {
    for (const RecentRun& run : recentRuns)
        if (run.statement && sameUnits(text, run.text)) return run.statement;
    return nullptr;
}

int qelDatabase::stepKept(qelSqliteStatement& statement, int64_t* changes) {
    qelSqliteStatement::StepResult r;
    while ((r = statement.step()) == qelSqliteStatement::Row) {
    }
    int ok = r == qelSqliteStatement::Done;
    if (!ok) lastError = qelString(statement.errorText().c_str());
    // The values stay bound for the next run, which binds again only those
    // that differ; a large text is unbound and its room given back.
    statement.rest();
    if (ok && changes) *changes = sqlite3_changes64(native.sqliteHandle);
    return ok;
}

void qelDatabase::forgetStatements(std::u16string_view text) {
    recentRuns = {};
    if (text.empty()) statementCache.clear();
    else if (auto found = statementCache.find(text); found != statementCache.end()) statementCache.erase(found);
}

int qelDatabase::ExecuteSql(const qelString& sql, const qelSqlParams& params) {
    return runStatement(sql, params, nullptr);
}

std::u16string qelDatabase::tableKey(const qelString& table) {
    std::u16string k = u16(table);
    for (char16_t& c : k)
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    return k;
}

int qelDatabase::CreateTable(const qelString& table) { return CreateTableWithColumns(table, {}); }

int qelDatabase::CreateTableWithColumns(const qelString& table, const std::vector<qelString>& definitions) {
    if (!connected) return 0;
    if (databaseKind != KindSQLite && databaseKind != KindMariaDB && databaseKind != KindSqlServer) return 0;
    if (!runTableChange(GetSqlBuilder().createTable(table, definitions), table, false)) return 0;
    if (schemaNamesRead) schemaNames.insert(tableKey(table));
    if (databaseKind == KindSQLite) keepNewTableColumns(table, definitions);
    for (const char16_t* column : StandardIndexColumns)
        CreateIndex(table, qelString(column), column == StandardIndexColumns[0] ? 1 : 0);
    return 1;
}

void qelDatabase::keepNewTableColumns(const qelString& table, const std::vector<qelString>& definitions) {
    // The columns are those the CREATE declared: listed from its text
    // without asking SQLite, which would prepare its catalogue read again
    // after every change of the schema.
    const qelSqlBuilder builder = GetSqlBuilder();
    std::vector<qelSqlBuilder::DeclaredColumn> added;
    std::vector<ColumnInfo> columns;
    if (builder.addedColumns(definitions, added)) {
        // The key and the standard columns every table starts with.
        static const std::vector<ColumnInfo> standard = [&builder] {
            std::vector<qelSqlBuilder::DeclaredColumn> declared;
            builder.declaredColumns({}, declared);
            std::vector<ColumnInfo> list;
            for (const qelSqlBuilder::DeclaredColumn& d : declared)
                list.push_back(qelSqliteCatalog::column(d.name, d.type, d.key, d.key));
            return list;
        }();
        columns.reserve(standard.size() + added.size());
        columns = standard;
        for (const qelSqlBuilder::DeclaredColumn& d : added)
            columns.push_back(qelSqliteCatalog::column(d.name, d.type, false, false));
    } else {
        // A key or unique column would come with an index of its own.
        for (const qelString& d : definitions)
            if (d.contains(u"UNIQUE", false) || d.contains(u"PRIMARY", false)) return;
        columns = listSqliteColumns(table);
    }
    if (!columns.empty()) columnCache[tableKey(table)] = std::move(columns);
}

int qelDatabase::AddColumn(const qelString& table, const qelString& column, const qelString& type, int, int width,
                           int, int, int, int, int, const qelString& defaultValue) {
    if (!connected) return 0;
    qelString sql;
    if (!GetSqlBuilder().addColumn(table, column, type, width, sql, defaultValue)) {
        lastError = qelString(u"Column ") + column + u" of table " + table + u" has an invalid type or default";
        return 0;
    }
    return runTableChange(sql, table, true);
}

int qelDatabase::CreateIndex(const qelString& table, const qelString& columns, int unique) {
    if (!connected || table.length() == 0 || columns.length() == 0) return 0;
    const std::vector<ColumnInfo>& known = tableColumns(table);
    const qelString sql = GetSqlBuilder().createIndex(table, columns, unique, known);
    // The table's kept column list learns that its first column is indexed now.
    auto kept = columnCache.find(tableKey(table));
    // A new index can change how a read compares its key.
    recordReads.clear();
    recordKeyReads.clear();
    recordsetOpens.clear();
    keptKeyReads.clear();
    oneTableChange = true;
    const int ok = runStatement(sql, {}, nullptr);
    oneTableChange = false;
    if (!ok || kept == columnCache.end()) return ok;
    // The first name of the list, unless it is blank.
    std::u16string_view first = columns.view().substr(0, columns.view().find(u','));
    size_t listed = 0;
    if (!qelSqlBuilder::nextListedColumn(first, listed, first)) return ok;
    const int at = qelSqlBuilder::findColumn(kept->second, qelString(first));
    if (at >= 0) kept->second[static_cast<size_t>(at)].indexed = 1;
    return ok;
}

int qelDatabase::runTableChange(const qelString& sql, const qelString& table, bool changesColumns) {
    columnCache.erase(tableKey(table));
    recordReads.clear();
    recordKeyReads.clear();
    recordsetOpens.clear();
    keptKeyReads.clear();
    keptInserts.forget(table);
    keptUpdates.forget(table);
    keptInsertsOnce.forget(table);
    selectLists.erase(tableKey(table));
    if (changesColumns) {
        native.forgetReadStatements();
        if (native.odbc) native.odbc->ForgetStatements();
    }
    oneTableChange = true;
    const int ok = runStatement(sql, {}, nullptr);
    oneTableChange = false;
    return ok;
}

int qelDatabase::BeginWholeTransaction() {
    if (!BeginTransaction()) return 0;
    if (wholeDepth == 0) {
        wholeDepth = transactionDepth;
        wholeFailed = false;
    }
    return 1;
}

int qelDatabase::BeginTransaction() {
    if (!connected) return 0;
    if (abandonedLevels > 0) {
        lastError = abandonReason;
        return 0;
    }
    if (wholeDepth > 0) {
        // A part of a whole transaction: nothing to run.
        ++transactionDepth;
        return 1;
    }
    int ok = 0;
    if (transactionDepth > 0)
        ok = runStatement(GetSqlBuilder().getDialect().savepoint(qelString(u"qel_sp_") +
                                                                 qelString::fromInt(transactionDepth)),
                          {}, nullptr);
    else
        ok = beginOutermost();
    if (ok) ++transactionDepth;
    return ok;
}

int qelDatabase::beginOutermost() {
    busyGaveUp = false;
    if (native.odbc) native.odbc->ForgetContention();
    if (databaseKind != KindSQLite) {
        const int ok = native.odbc->BeginTransaction();
        if (!ok) lastError = native.odbc->GetLastError();
        return ok;
    }
    // The writers of this file queue at its gate, then take the write lock
    // at once (BEGIN IMMEDIATE), so that no save waits half done.
    if (!writerGate.enter(writerWaitMs)) {
        // A wait that the till's closing ended is not tried again.
        busyGaveUp = !qelDatabaseWait::endedByListener();
        lastError = busyGaveUp ? u"The database is busy: another till kept it locked too long"
                               : u"The wait for another till was given up: the till is closing";
        return 0;
    }
    followOtherWriters();
    const int ok = runStatement(GetSqlBuilder().getDialect().beginTransaction(), {}, nullptr);
    if (!ok) writerGate.leave();
    schemaWriteLocked = ok != 0;
    return ok;
}

void qelDatabase::followOtherWriters() {
    if (!writerGate.isOpen()) return;
    const auto now = std::chrono::steady_clock::now();
    const bool others = writerGate.othersLeftSinceMe();
    if (others) othersWroteAt = now;
    const bool wanted = keepMapWhileOthersWrite ||
                        (!others && now - othersWroteAt >= std::chrono::milliseconds(unmappedAfterOthersMs));
    if (wanted == mapped) return;
    // Outside every transaction nothing of the map is in use, and SQLite
    // takes the new limit at once; the limit read back says whether it did.
    sqlite3_int64 limit = wanted ? mapSize : 0;
    sqlite3_file_control(native.sqliteHandle, "main", SQLITE_FCNTL_MMAP_SIZE, &limit);
    limit = -1;
    sqlite3_file_control(native.sqliteHandle, "main", SQLITE_FCNTL_MMAP_SIZE, &limit);
    mapped = limit > 0;
}

int qelDatabase::noteCommit(void* database, sqlite3* handle, const char* name, int logPages) {
    auto* self = static_cast<qelDatabase*>(database);
    // The copy takes what it can without waiting for any reader or writer;
    // what it leaves is copied at a later commit.
    if (logPages >= checkpointPages)
        sqlite3_wal_checkpoint_v2(handle, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    self->logFlushDue = true;
    if ((self->transactionDepth == 0 || !self->writerGate.isInside()) && !self->logFlushWaits) self->flushLogIfDue();
    return SQLITE_OK;
}

bool qelDatabase::flushLogIfDue() {
    if (!logFlushDue || !native.sqliteHandle) return true;
    logFlushDue = false;
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(native.sqliteHandle, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || !log ||
        !log->pMethods)
        return true;
    const int rc = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
    if (rc == SQLITE_OK) return true;
    // The other tills already see the change: say so, and that the disk
    // may not keep it.
    lastError = qelString(u"The change was stored, but the disk reported an error while writing it (") +
                qelString::fromUtf8(sqlite3_errstr(rc)) + u"): check the disk before going on.";
    return false;
}

bool qelDatabase::OthersWriting() const {
    if (databaseKind != KindSQLite) return true;
    return !writerGate.isOpen() || writerGate.othersLeftSinceMe() || writerGate.othersWaiting();
}

bool qelDatabase::ReadChangeMark(ChangeMark& mark) {
    if (!connected || databaseKind != KindSQLite || !native.sqliteHandle) return false;
    // SQLite's data version moves with every commit of another connection,
    // never with this one's own.
    if (!othersCommitsRead) {
        auto read = std::make_unique<qelSqliteStatement>();
        if (!read->prepare(native.sqliteHandle, u"PRAGMA data_version", {})) return false;
        othersCommitsRead = std::move(read);
    }
    const bool read = othersCommitsRead->step() == qelSqliteStatement::Row;
    const int64_t commits = read ? othersCommitsRead->columnInt64(0) : -1;
    othersCommitsRead->rewind();
    if (!read) return false;
    mark = {opening, rollbacks, commits};
    return true;
}

bool qelDatabase::MetContention() const {
    // A wait the closing till ended is not one to try again.
    return (busyGaveUp || (native.odbc && native.odbc->MetContention())) && !qelDatabaseWait::endedByListener();
}

int qelDatabase::waitWhileBusy(void* database, int attempt) {
    auto* self = static_cast<qelDatabase*>(database);
    // 50 microseconds at first, doubling to 20 ms; a writer that queued at
    // the gate seldom waits here at all.
    static constexpr int longestMs = writerWaitMs;
    static thread_local std::chrono::steady_clock::time_point since;
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0) since = now;
    if (now - since >= std::chrono::milliseconds(longestMs)) {
        self->busyGaveUp = true;
        return 0;
    }
    const long micros = std::min(50L << std::min(attempt, 9), 20000L);
    std::this_thread::sleep_for(std::chrono::microseconds(micros));
    return 1;
}

int qelDatabase::BeginSnapshot() {
    if (!connected) return 0;
    if (transactionDepth > 0) {
        lastError = qelString(u"A snapshot cannot begin inside a transaction");
        return 0;
    }
    if (databaseKind == KindSQLite) {
        if (!runStatement(u"BEGIN DEFERRED TRANSACTION", {}, nullptr)) return 0;
        ++transactionDepth;
        // The first read fixes what the transaction sees.
        bool read = false;
        {
            ReadOnlyCursor cursor;
            read = OpenCursor(cursor, {qelString(u"SELECT COUNT(*) FROM sqlite_master"), {}}) && cursor.FetchNext();
        }
        if (!read) RollbackTransaction();
        return read ? 1 : 0;
    }
    if (databaseKind == KindSqlServer && !runStatement(u"SET TRANSACTION ISOLATION LEVEL SERIALIZABLE", {}, nullptr))
        return 0;
    if (databaseKind == KindMariaDB && !runStatement(u"SET TRANSACTION ISOLATION LEVEL REPEATABLE READ", {}, nullptr))
        return 0;
    if (!native.odbc->BeginTransaction()) {
        lastError = native.odbc->GetLastError();
        return 0;
    }
    ++transactionDepth;
    if (databaseKind == KindMariaDB &&
        !runStatement(u"START TRANSACTION WITH CONSISTENT SNAPSHOT, READ ONLY", {}, nullptr)) {
        const qelString reason = lastError;
        RollbackTransaction();
        lastError = reason;
        return 0;
    }
    return 1;
}

int qelDatabase::endTransaction(bool commit) {
    if (!connected) return 0;
    if (transactionDepth == 0 && abandonedLevels > 0) return endAbandonedLevel(commit);
    if (transactionDepth == 0) {
        lastError = qelString(u"No transaction is open");
        return 0;
    }
    // A rollback changes what the open recordsets would count, and takes
    // back writes that kept values may have been read after.
    if (!commit) {
        settleDeferredCounts();
        ++rollbacks;
        // A table made in what is taken back is gone again.
        forgetSchemaNames();
    }
    if (transactionDepth > wholeDepth && wholeDepth > 0) {
        // A part of a whole transaction: its rollback waits for the whole one.
        --transactionDepth;
        if (!commit) wholeFailed = true;
        return 1;
    }
    if (commit && transactionDepth == wholeDepth && wholeFailed) {
        lastError = qelString(u"A part of the transaction failed; nothing of it is kept");
        return 0;
    }
    qelSqlDialect d = GetSqlBuilder().getDialect();
    int ok = 1;
    if (transactionDepth > 1) {
        qelString name = qelString(u"qel_sp_") + qelString::fromInt(transactionDepth - 1);
        if (!commit) ok = runStatement(d.rollbackToSavepoint(name), {}, nullptr);
        qelString release = d.releaseSavepoint(name);
        if (ok && release.length() > 0) ok = runStatement(release, {}, nullptr);
        if (!ok) {
            abandonTransaction();
            return 0;
        }
    } else if (databaseKind == KindSQLite) {
        ok = runStatement(commit ? d.commitTransaction() : d.rollbackTransaction(), {}, nullptr);
    } else {
        ok = commit ? native.odbc->CommitTransaction() : native.odbc->RollbackTransaction();
        if (!ok) lastError = native.odbc->GetLastError();
    }
    // A failed end leaves the transaction open unless the database ended it.
    if (!ok) ++rollbacks;
    if (ok)
        --transactionDepth;
    else if (transactionDepth == 1 && (databaseKind != KindSQLite || sqlite3_get_autocommit(native.sqliteHandle)))
        transactionDepth = 0;
    if (transactionDepth == 0) {
        schemaWriteLocked = false;
        forgetSchemaNames();
        writerGate.leave();
        if (ok && !logFlushWaits && !flushLogIfDue()) ok = 0;
    }
    if (transactionDepth < wholeDepth) {
        wholeDepth = 0;
        wholeFailed = false;
    }
    return ok;
}

void qelDatabase::abandonTransaction() {
    abandonReason = qelString(u"The transaction was rolled back: ") + lastError;
    settleDeferredCounts();
    ++rollbacks;
    if (databaseKind == KindSQLite) {
        if (!sqlite3_get_autocommit(native.sqliteHandle)) {
            std::u16string ignored;
            qelSqliteStatement::executeAll(native.sqliteHandle, u"ROLLBACK", {}, ignored);
        }
    } else {
        // Ends whatever the server still has open and turns autocommit on.
        native.odbc->RollbackTransaction();
    }
    writerGate.leave();
    schemaWriteLocked = false;
    forgetSchemaNames();
    abandonedLevels = transactionDepth - 1;
    transactionDepth = 0;
    wholeDepth = 0;
    wholeFailed = false;
    lastError = abandonReason;
}

int qelDatabase::endAbandonedLevel(bool commit) {
    --abandonedLevels;
    if (!commit) return 1;
    lastError = abandonReason;
    return 0;
}

int qelDatabase::CommitTransaction() { return endTransaction(true); }

int qelDatabase::commitRemadeAtConnect() {
    logFlushWaits = true;
    const int ok = endTransaction(true);
    logFlushWaits = false;
    return ok;
}

int qelDatabase::RollbackTransaction() { return endTransaction(false); }

std::vector<qelString> qelDatabase::ListTables() {
    std::vector<qelString> names;
    if (!connected) return names;
    if (databaseKind == KindSQLite) {
        ReadOnlyCursor cursor;
        // Without the search indexes and the tables behind them, which the
        // triggers of their tables keep.
        if (!OpenCursor(cursor, {qelString(u"SELECT name FROM sqlite_master WHERE type='table' AND name NOT IN "
                                           u"(SELECT name FROM pragma_table_list WHERE type IN ('virtual', 'shadow')) "
                                           u"ORDER BY name"),
                                 {}}))
            return names;
        while (cursor.FetchNext()) {
            qelString name = cursor.GetFieldValueAt(0);
            if (name.length() > 0) names.push_back(name);
        }
        return names;
    }
    if (databaseKind == KindMariaDB || databaseKind == KindSqlServer) return native.odbc->ListTables();
    return names;
}

void qelDatabase::markIndexedColumns(const qelString& table, std::vector<ColumnInfo>& columns) {
    qelSqlStatement query;
    if (databaseKind == KindSQLite)
        query = {qelString(u"SELECT ii.name FROM pragma_index_list(?) il, pragma_index_info(il.name) ii "
                           u"WHERE ii.seqno = 0"),
                 {qelSqlValue(table)}};
    else if (databaseKind == KindMariaDB)
        query = {qelString(u"SELECT COLUMN_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() "
                           u"AND TABLE_NAME = ? AND SEQ_IN_INDEX = 1"),
                 {qelSqlValue(table)}};
    else
        query = {qelString(u"SELECT c.name FROM sys.index_columns ic JOIN sys.columns c ON c.object_id = ic.object_id "
                           u"AND c.column_id = ic.column_id WHERE ic.object_id = OBJECT_ID(?) AND ic.key_ordinal = 1"),
                 {qelSqlValue(table)}};
    ReadOnlyCursor cursor;
    if (!cursor.Open(&native, databaseKind, query.text, query.params)) return;
    while (cursor.FetchNext()) {
        int i = qelSqlBuilder::findColumn(columns, cursor.ValueAt(0));
        if (i >= 0) columns[static_cast<size_t>(i)].indexed = 1;
    }
}

std::vector<ColumnInfo> qelDatabase::listSqliteColumns(const qelString& table) {
    qelString error;
    std::vector<ColumnInfo> columns = qelSqliteCatalog::listColumns(native, table, error);
    if (error.length() > 0) lastError = error;
    return columns;
}

std::vector<ColumnInfo> qelDatabase::listOdbcColumns(const qelString& table) {
    std::vector<ColumnInfo> columns;
    for (const ODBCColumn& o : native.odbc->ListColumns(table))
        columns.push_back(makeColumnInfo(o.name, o.typeName, o.size));
    return columns;
}

std::vector<ColumnInfo> qelDatabase::ListColumns(const qelString& table) { return tableColumns(table); }

const std::vector<ColumnInfo>& qelDatabase::tableColumns(const qelString& table) {
    static const std::vector<ColumnInfo> none;
    if (!connected) return none;
    std::u16string key = tableKey(table);
    auto found = columnCache.find(key);
    if (found != columnCache.end()) return found->second;
    std::vector<ColumnInfo> columns;
    if (databaseKind == KindSQLite && !mayHoldTable(key)) return none;
    if (databaseKind == KindSQLite) columns = listSqliteColumns(table);
    else if (databaseKind == KindMariaDB || databaseKind == KindSqlServer) columns = listOdbcColumns(table);
    if (columns.empty()) return none;
    markIndexedColumns(table, columns);
    std::vector<ColumnInfo>& kept = columnCache[key];
    kept = std::move(columns);
    return kept;
}

bool qelDatabase::mayHoldTable(const std::u16string& key) {
    // Outside its own write transaction another connection may make the table at any time.
    if (!schemaWriteLocked || sqlite3_get_autocommit(native.sqliteHandle)) return true;
    if (!schemaNamesRead) {
        ReadOnlyCursor cursor;
        if (!cursor.Open(&native, databaseKind, qelString(u"SELECT name FROM pragma_table_list"), {})) return true;
        while (cursor.FetchNext()) schemaNames.insert(tableKey(cursor.ValueAt(0)));
        if (cursor.HasError()) {
            schemaNames.clear();
            return true;
        }
        schemaNamesRead = true;
    }
    return schemaNames.count(key) > 0;
}

void qelDatabase::forgetSchemaNames() {
    schemaNamesRead = false;
    schemaNames.clear();
}
