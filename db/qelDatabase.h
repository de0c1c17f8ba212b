#pragma once
// The database object: SQLite files, MariaDB and SQL Server over ODBC.
// Its operations are spread over files by concern: connections here and in
// qelDatabase.cpp, queries (qelDatabaseQueries.cpp), writes
// (qelDatabaseWrites.cpp), schema and transactions (qelDatabaseSchema.cpp),
// the text export (qelDatabaseExport.cpp) and the company tables
// (qelDatabaseCompany.cpp).

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <cstdio>

#include "db/BusinessLocation.h"
#include "db/BusinessProfile.h"
#include "db/IDatabase.h"
#include "db/NativeConnection.h"
#include "db/RowSource.h"
#include "db/qelSqlBuilder.h"
#include "db/qelRowKey.h"
#include "db/qelSqlTextHash.h"
#include "db/qelSqlStatement.h"
#include "db/qelWriterGate.h"

class ReadOnlyCursor;
class qelSqliteStatement;

class qelDatabase : public IDatabase {
public:
    qelDatabase();
    ~qelDatabase() override;

    int QueryByClause(int handle, const qelString& table, const qelString& clause, int64_t pageStart,
                      int pageSize) override;
    int QueryByFilters(int handle, const qelString& table, const std::vector<RecordsetFilter>& filters,
                       int64_t pageStart, int pageSize) override;
    int QueryColumnsOnly(int handle, const qelString& table) override;
    int FetchPage(int handle, int64_t pageStart, int pageSize) override;
    int FetchLastPage(int handle) override;
    int ReadRecordByQeluid(const qelString& table, const qelString& qeluid, std::vector<FieldValue>& fields) override;
    // Inserts the row unless a unique index already holds its key (one
    // statement: ON CONFLICT DO NOTHING, on MariaDB INSERT IGNORE); inserted
    // tells which, qeluid gets the new row's key.
    int InsertRecordOnce(const qelString& table, const RowSource& row, qelString& qeluid, int& inserted) override;
    int InsertRecord(int handle, const qelString& table, const std::vector<FieldValue>& fields, qelString& qeluid,
                     qelString& nativeId) override;
    int UpdateRecord(int handle, const qelString& table, const qelString& qeluid,
                     const std::vector<FieldValue>& fields) override;
    int DeleteRecord(const qelString& table, const qelString& qeluid) override;
    int DeleteRecordRange(int handle, int64_t firstRow, int64_t rowCount) override;
    int CreateDatabase(const qelString& name, const qelString& driver, const qelString& server, int port,
                       const qelString& user, const qelString& password, int windowsAuthentication) override;
    int Connect(const qelString& name, const qelString& driver, const qelString& server, int port,
                const qelString& user, const qelString& password, int windowsAuthentication) override;
    int Open(const qelString& connection) override;
    // Connects to a database that is only read (the source of an import): a
    // SQLite file must exist and is opened read-only, queries only, its
    // schema not trusted; a MariaDB session is read-only. The program's own
    // tables are not made there.
    int ConnectReadOnly(const qelString& name, const qelString& driver, const qelString& server, int port,
                        const qelString& user, const qelString& password, int windowsAuthentication);
    int Close() override;
    int IsConnected() override { return connected; }
    int GetLastError(qelString& text) override;
    qelString GetDatabasePath() override { return databasePath; }
    void* GetNativeHandle() override;
    qelString GetLengthFunctionName() override;
    int CreateTable(const qelString& table) override;
    // The indexes every new table is made with (the first one unique); the
    // default order of every recordset reads along the last.
    static constexpr const char16_t* StandardIndexColumns[3] = {u"qeluid", u"lastupdatedate", u"updatedatetime"};
    // A new table with the standard columns and the given column
    // definitions (qelSqlBuilder::columnDefinition) in one statement.
    int CreateTableWithColumns(const qelString& table, const std::vector<qelString>& definitions) override;
    int AddColumn(const qelString& table, const qelString& column, const qelString& type, int sizeHint, int width,
                  int flag1, int flag2, int flag3, int flag4, int flag5, const qelString& defaultValue) override;
    int CreateIndex(const qelString& table, const qelString& columns, int unique) override;
    int BeginTransaction() override;
    // A transaction whose every part stands or falls with it: the
    // transactions begun inside it take no savepoint of their own; when one
    // of them is rolled back, the whole one can no longer commit (its
    // commit fails and leaves it to be rolled back). Inside an ordinary
    // transaction it is a savepoint of that one.
    int BeginWholeTransaction() override;
    // A transaction that only reads and sees the database as it stood when
    // it began, whatever other connections commit meanwhile: on SQLite a
    // deferred transaction whose read begins at once, on MariaDB a consistent
    // snapshot, on SQL Server a serializable one. Not inside another
    // transaction; ended by CommitTransaction or RollbackTransaction.
    int BeginSnapshot() override;
    int CommitTransaction() override;
    int RollbackTransaction() override;
    int ExecuteSql(const qelString& sql, const qelSqlParams& params = {}) override;
    std::vector<qelString> ListTables() override;
    std::vector<ColumnInfo> ListColumns(const qelString& table) override;
    int Reserved1() override { return 0; }
    int Reserved2(const qelString&) override { return 0; }
    int Reserved3(const qelString&) override { return 0; }
    int ExportToTextFile(const qelString& path) override;
    int ExportSchemaScript(const qelString&) override { return 0; }
    int Reserved4(const qelString&, const qelString&) override { return 0; }
    int Reserved5(const qelString&, const qelString&) override { return 0; }
    int Reserved6(const qelString&, const qelString&, const qelString&, const qelString&, const qelString&) override {
        return 0;
    }
    int BackupToDrive(const qelString&) override { return 0; }
    int FindActiveRecord(const qelString& table, const std::vector<qelString>& columns,
                         const std::vector<qelString>& values) override;
    int RecountRecordset(int handle) override;

    // A new row from the values, taken as a new row of a recordset takes
    // them (columns the table lacks and the row's key are left out), without
    // a recordset.
    int InsertValues(const qelString& table, const std::vector<FieldValue>& values, qelString& qeluid,
                     qelString& nativeId) override;
    int InsertValues(const qelString& table, const RowSource& row, qelString& qeluid, qelString& nativeId) override;
    // The row with the key gets the values, as a recordset's row writes
    // them, without a recordset; fails when no row has the key.
    int UpdateValues(const qelString& table, const qelString& qeluid, const std::vector<FieldValue>& values) override;
    // As UpdateValues, for the row only while it is active and of this
    // location, in the same statement; found tells whether it was.
    int UpdateActiveValues(const qelString& table, const qelString& qeluid, const std::vector<FieldValue>& values,
                           bool& found) override;
    // Runs a statement that changes rows; changes receives how many it changed.
    int ExecuteCounted(const qelString& sql, const qelSqlParams& params, int64_t& changes) override {
        return runStatement(sql, params, &changes);
    }

    NativeConnection* GetNativeConnection() override { return &native; }
    qelString GetLocationId() const override { return locationId; }
    // The SQL Server application login that CreateDatabase sets up; an empty
    // name or password keeps the current one.
    void SetApplicationLogin(const qelString& name, const qelString& password);
    qelString GetApplicationLoginName() const { return loginName; }
    // The condition text of filter terms, values bound into params.
    qelString FiltersToSql(const std::vector<RecordsetFilter>& filters, qelSqlParams& params);
    // Creates the company tables when missing.
    void EnsureCompanyTables();
    // True for the tables EnsureCompanyTables makes (every connect makes them).
    static bool IsCompanyTable(const qelString& table);
    // The columns of a company table that hold enciphered texts.
    static std::vector<qelString> CompanyCipherColumns(const qelString& table);
    // Depth of the open transactions (0 when none).
    int GetTransactionDepth() const { return transactionDepth; }
    // True while a transaction is open, or the levels of an abandoned one
    // are still to be ended by their callers.
    bool IsInsideTransaction() const override { return transactionDepth > 0 || abandonedLevels > 0; }
    // Whether the outermost transaction begun last met another connection's
    // locks (a deadlock, a lock wait or a busy SQLite file that outlasted the
    // wait): a failure the whole of which may be tried again.
    bool MetContention() const override;
    // Whether the connection to the database server was lost (a server
    // restarted, a network dropped, an idle time-out) and is not made again
    // yet; the server then took back the transaction that met the loss,
    // unless the loss came with its commit (CommitMetLoss: the commit may
    // or may not have reached the server).
    bool LostConnection() const override;
    bool CommitMetLoss() const override;
    // Makes a lost connection again with the same settings; false, with the
    // plain words for the cashier as the last error, while the server
    // cannot be reached. Outside a transaction every statement does it by
    // itself first.
    int Reconnect() override;
    // MariaDB: a row lock is waited for at most seconds in all, a second at
    // a time; after the first the till's wait listener may say so or end the
    // wait (a closing till). The connection starts with the server's lock
    // wait, so waited.
    int SetRowLockWait(int seconds);
    // How long a writer waits for another connection's locks on SQLite.
    static constexpr int writerWaitMs = 10000;
    // The memory map of a SQLite file for its reads, in bytes; and how long
    // a connection reads without it after another till last wrote.
    static constexpr int64_t mapSize = 268435456;
    static constexpr const char16_t* mapSizeText = u"268435456";
    static constexpr int unmappedAfterOthersMs = 10000;
    // Whether this connection reads through the memory map while other
    // tills write too (by default it reads through the file then): the till
    // benchmark sets it to measure what the map costs a till among others.
    void KeepReadMapWhileOthersWrite(bool keep) { keepMapWhileOthersWrite = keep; }
    // The open transaction on SQLite writes for long, all of it or nothing
    // (an import): the other tills wait for it past writerWaitMs, until it
    // ends, rather than fail their saves. Nothing on the other kinds, where
    // the others wait only for the rows it writes.
    void HoldWritesLong() override { writerGate.holdLong(); }
    // Whether other connections write the database now, so that a save had
    // better read what it looks up before it takes the write lock: on
    // SQLite when another till wrote since this connection's last
    // transaction or waits to write (a lone till reads inside its own
    // transaction, where the reads cost least); always on the other kinds,
    // where a shorter transaction holds its row locks for less.
    bool OthersWriting() const override;
    // On SQLite the mark is this object's opening, its rollbacks and the
    // commits of other connections; the other kinds cannot tell.
    bool ReadChangeMark(ChangeMark& mark) override;
    qelSqlBuilder GetSqlBuilder() const override;

    int OpenCursor(ReadOnlyCursor& cursor, const qelSqlStatement& statement) override;
    int OpenCursor(ReadOnlyCursor& cursor, const qelString& sql, const qelSqlParams& params) override;

    int OpenRecordRead(ReadOnlyCursor& cursor, const RecordRead& read, const std::vector<int>*& columnAt) override;

    void SetInterruptCheck(std::function<bool()> check) override;
    bool WasInterrupted() const override { return interrupted; }

    void setLocationId(const qelString& id) override { locationId = id; }

protected:
    // How many record reads by key are kept now, for a look at which read served.
    size_t keptRecordReadsByKey() const { return recordKeyReads.size(); }

private:
    // Runs a statement that returns no rows; changes receives the rows it
    // changed (when given).
    int runStatement(const qelString& sql, const qelSqlParams& params, int64_t* changes);
    // keep: prepared once and kept for the next run of the same text.
    int runOnOdbc(const qelString& sql, const qelSqlParams& params, int64_t* changes, bool keep = false);
    int openSqlite(const qelString& path);
    int openSqliteReadOnly(const qelString& path);
    int openOdbc(const qelString& connectionString);
    // Makes the server's row lock wait one the till waits out in steps.
    void waitForRowLocksInSteps();
    // The kind's ODBC driver (given, or the default), which must be installed.
    int resolveDriver(const qelString& driver, qelString& driverName);
    int endTransaction(bool commit);
    // A nested transaction's end failed, so the database may have ended
    // the transaction already (a MariaDB deadlock rolls it back): the whole
    // of it is rolled back and the connection is out of any transaction. The
    // levels the callers still hold end without effect; until they have,
    // no statement runs and no transaction begins.
    void abandonTransaction();
    // Ends a level that abandonTransaction left to its caller.
    int endAbandonedLevel(bool commit);
    int beginOutermost();
    // Waits on the SQLite file's lock in growing steps up to writerWaitMs.
    static int waitWhileBusy(void* database, int attempt);
    // A schema statement on one table: only that table's column list is
    // dropped, and the kept reads only when its columns change.
    int runTableChange(const qelString& sql, const qelString& table, bool changesColumns);
    // The quoted list of every column of the table, kept with its columns.
    const qelString& tableSelectList(const qelString& table);
    // The key of a table in the kept lists: its name upper-cased.
    static std::u16string tableKey(const qelString& table);
    // The entry of handle, or null (with the error) when table has no columns.
    RecordsetEntry* entryForTable(int handle, const qelString& table);
    // The cached column list of a table (empty when it has none); valid
    // until the schema changes.
    const std::vector<ColumnInfo>& tableColumns(const qelString& table);
    qelString defaultDriver() const;
    void closeConnection();
    void forgetSchema();
    int openQuery(RecordsetEntry& entry, const qelString& table, const qelString& condition,
                  const qelSqlParams& params, const qelString& ownOrder, int64_t pageStart, int pageSize);
    int readCount(const qelString& sql, const qelSqlParams& params, int64_t& count);
    // How a page is read: by offset from either end, or by keyset from the
    // edge of the page read before (qelDatabaseKeyset.cpp).
    struct PagePlan {
        qelString sql;
        qelSqlParams params;
        int64_t skipped = 0;
        int64_t count = 0;
        bool reversed = false;
        bool fromEnd = false;
        bool keyset = false;
        // Set for a statement kept with its shape.
        std::shared_ptr<qelStatementSlot> statement;
    };
    PagePlan offsetPlan(const RecordsetEntry& entry, int64_t pageStart, int pageSize);
    // Replaces the plan by a keyset read when an edge lies nearer the page.
    void keysetPlan(RecordsetEntry& entry, int64_t pageStart, int pageSize, PagePlan& plan);
    bool keysetUsable(RecordsetEntry& entry);
    // The rows a read must give when the rows are unchanged; -1: unknown.
    static int64_t expectedRows(const RecordsetEntry& entry, int64_t pageStart, int pageSize, const PagePlan& plan);
    static void notePageEdges(RecordsetEntry& entry, int64_t pageStart, const std::vector<RecordsetRow>& rows,
                              int tieIndex);
    static void forgetPageEdges(RecordsetEntry& entry);
    int readPage(RecordsetEntry& entry, const PagePlan& plan, std::vector<RecordsetRow>& rows);
    // The cursor's rows (count expected at most) appended to rows, each
    // read into a kept row's room; false, with the error, when a fetch failed.
    bool readRows(ReadOnlyCursor& cursor, int64_t count, std::vector<RecordsetRow>& rows);
    // Makes rows the cached page starting at pageStart, with its edges.
    void keepPage(RecordsetEntry& entry, int64_t pageStart, std::vector<RecordsetRow>& rows);
    // The same without the edges: the rows after the entry's own; rows is
    // left empty.
    void appendRows(RecordsetEntry& entry, std::vector<RecordsetRow>& rows);
    // Sets the order texts of the entry's sort column unless they are set.
    void settleOrder(RecordsetEntry& entry, int& ok);
    // What an open by filters depends on besides the values: the kept open
    // of the same shape serves the next one.
    using KeptOpen = RecordsetKeptOpen;
    static std::u16string openShape(const RecordsetEntry& entry, const std::vector<RecordsetFilter>& working);
    void keepOpen(std::u16string shape, const RecordsetEntry& entry);
    // The texts, order and columns of an entry opened and read, as kept.
    void keptOf(const RecordsetEntry& entry, KeptOpen& kept) const;
    // The first page of the entry's select in the order, with a slot for its
    // statement; none without an order.
    RecordsetPageStatement keptPage(const RecordsetEntry& entry, const qelString& order) const;
    void openAsKept(RecordsetEntry& entry, const KeptOpen& kept, qelSqlParams params);
    // The parts of a statement's shape key (qelDatabaseRecordReads.cpp).
    static void appendShapePart(std::u16string& key, std::u16string_view part);
    static void appendFilterShape(std::u16string& key, const std::vector<RecordsetFilter>& filters);
    struct WritePlan;
    // What every write does first: counts left for later are settled, page
    // edges forgotten (a write may move them).
    void beforeWrite();
    // The kept plan of an insert or update of these values (null, with the
    // error, when the table has no columns).
    WritePlan* insertPlan(const qelString& table, const RowSource& values, bool tableColumnsOnly);
    WritePlan* updatePlan(const qelString& table, const RowSource& values, bool tableColumnsOnly,
                          bool activeHereOnly);
    // The number a numeric column takes from value: its own, or its text read as one.
    bool numberOf(const qelString& name, const RowCell& value, double& number);
    // Every value of a run of the plan, in order, into plan.params (the
    // databases without kept statements).
    bool planParams(WritePlan& plan, const qelSqlParams& leading, const RowSource& values,
                    const qelSqlParams& trailing);
    // Runs a plan: the values of the stamp (and key) that stampValues
    // gives, then the given ones at their places, then trailing values;
    // changes receives the rows it changed.
    int runPlan(WritePlan& plan, const qelRowKey::Stamp& stamp, const std::u16string_view* key,
                const RowSource& values, const qelSqlParams& trailing, int64_t* changes);
    // The values a row's write binds ahead of its own: for an insert (a
    // key given) the key, date, time, stamp, location, active flag and
    // entry date; for an update the date, time and stamp. They stand until
    // the next write of the same kind.
    const qelSqlParams& stampValues(const qelRowKey::Stamp& stamp, const std::u16string_view* key);
    qelSqlParams insertStamp, updateStamp;
    // The same bound to a kept SQLite statement, from placeholder 1.
    bool bindStamp(qelSqliteStatement& s, const qelRowKey::Stamp& stamp, const std::u16string_view* key);
    // The location the tag of the bound location names.
    qelString taggedLocation;
    uint64_t locationTag = 0;
    int insertRow(const qelString& table, const RowSource& values, bool tableColumnsOnly, qelString& qeluid,
                  qelString& nativeId);
    // found is false only when the update ran and matched no row.
    int updateRow(const qelString& table, const qelString& qeluid, const RowSource& values, bool tableColumnsOnly,
                  bool activeHereOnly, bool& found);
    // A MariaDB insert of the plan's params that reads the new NativeID in
    // the same statement.
    int insertReturningId(WritePlan& plan, const qelString& key, qelString& qeluid, qelString& nativeId);
    void markIndexedColumns(const qelString& table, std::vector<ColumnInfo>& columns);
    std::vector<ColumnInfo> listSqliteColumns(const qelString& table);
    std::vector<ColumnInfo> listOdbcColumns(const qelString& table);
    int endOdbcSetup(const qelString& database);

    static int askInterruptCheck(void* database);

    NativeConnection native;
    std::function<bool()> interruptCheck;
    bool interrupted = false;
    qelString loginName;
    qelString loginPassword;
    qelString locationId;
    int transactionDepth = 0;
    // The depth of the outermost whole transaction (0: none; the levels
    // above it are its parts), and whether a part of it was rolled back.
    int wholeDepth = 0;
    bool wholeFailed = false;
    // Levels of an abandoned transaction still held by callers, and why it ended.
    int abandonedLevels = 0;
    qelString abandonReason;
    // The SQLite writers' queue, and whether the file's lock outlasted the wait.
    qelWriterGate writerGate;
    bool busyGaveUp = false;
    // Whether reads go through the memory map, and when another writer was
    // last seen at the gate.
    bool mapped = true;
    // What ReadChangeMark reads: this object's opening (numbered across
    // every object), its rollbacks, and the statement that asks SQLite how
    // often other connections committed.
    uint64_t opening = 0, rollbacks = 0;
    std::unique_ptr<qelSqliteStatement> othersCommitsRead;
    bool keepMapWhileOthersWrite = false;
    std::chrono::steady_clock::time_point othersWroteAt;
    // Every commit of another till makes SQLite drop the whole map at the
    // next transaction and fault it in again page by page: while other
    // tills write, the connection reads through the file; after a quiet
    // while, through the map again.
    void followOtherWriters();
    // A commit on SQLite returns once its pages are in the log, and the log
    // is then flushed to the disk before the commit is reported done: after
    // the gate is left for a transaction of the gate, so that the next till
    // writes while this one's flush runs (the flushes of tills that wait on
    // the disk together go in one), at once for a write outside any
    // transaction. Called by SQLite after every commit, which also copies
    // the log back into the file from time to time, as it does by itself.
    static int noteCommit(void* database, sqlite3* handle, const char* name, int logPages);
    static constexpr int checkpointPages = 1000;
    bool logFlushDue = false;
    // Set while a commit runs whose changes every connect makes again when
    // they are missing: its log is flushed with the next commit's, or at the
    // close, so that a new file is flushed once for the connect and its
    // schema build.
    bool logFlushWaits = false;
    int commitRemadeAtConnect();
    // Flushes the log when a commit left it unflushed; false (with the
    // error) when the disk reports a failure.
    bool flushLogIfDue();
    // Set while a schema statement of one table runs, which forgets only
    // what concerns that table.
    bool oneTableChange = false;
    // Column lists by upper-cased table name, read once until the schema changes.
    std::map<std::u16string, std::vector<ColumnInfo>> columnCache;
    // While this connection's SQLite write transaction holds the file, no
    // other connection changes its schema: the upper-cased names of its
    // tables and views, read once, tell a missing table without a read of
    // its columns.
    bool schemaWriteLocked = false;
    bool schemaNamesRead = false;
    std::unordered_set<std::u16string> schemaNames;
    // A SQLite table just made holds no index yet (its key is the row id):
    // its column list is kept without a read of its indexes, unless a
    // definition may bring one.
    void keepNewTableColumns(const qelString& table, const std::vector<qelString>& definitions);
    // False only when the table is known to be missing.
    bool mayHoldTable(const std::u16string& key);
    void forgetSchemaNames();
    // The terms a read of this location runs with, written into room: this
    // location first, then the filters (but a location of their own), and
    // with activeLast the active rows last unless the filters name the
    // flag. The room keeps its texts' room from one read to the next.
    void locationTerms(const std::vector<RecordsetFilter>& filters, bool activeLast,
                       std::vector<RecordsetFilter>& room) const;
    // The rooms of a recordset's open and of a record read.
    std::vector<RecordsetFilter> openTerms, readTerms;
    // The statements of record reads by their shape (RecordRead), with the
    // values of their last run.
    struct KeptRecordRead {
        qelString sql;
        std::vector<int> columnAt;
        std::shared_ptr<qelStatementSlot> statement;
        qelSqlParams params;
    };
    std::unordered_map<std::u16string, KeptRecordRead> recordReads;
    int openKeptRead(ReadOnlyCursor& cursor, const KeptRecordRead& kept, const std::vector<int>*& columnAt);
    // A record read of the rows of one value of a column (the key, or one
    // like an employee's rights row by the employee) in the default order:
    // found by its reader, table and column without its shape, only the
    // value and this location bound anew.
    static bool readsRecordByKey(const RecordRead& read);
    // Whether a kept read's values are those of its terms in their order:
    // this location, the value read, the active flag.
    bool bindsLocationAndValue(const qelSqlParams& values, const qelString& value) const;
    // A kept read's values set for this location and value.
    void rebindLocationAndValue(qelSqlParams& values, const qelString& value) const;
    struct RecordKeyRead {
        const void* reader;
        qelString table;
        qelString column;
        int64_t limit;
        int ascending;
        KeptRecordRead read;
        bool serves(const RecordRead& read) const;
    };
    std::vector<RecordKeyRead> recordKeyReads;
    void keepReadByKey(const RecordRead& read, const KeptRecordRead& kept);
    // The kept read of read, its values set; null when none is kept.
    const KeptRecordRead* keptReadByKey(const RecordRead& read);
    std::unordered_map<std::u16string, KeptOpen> recordsetOpens;
    // A table's last insert or update, kept for the same field names given
    // in the same order: where each given value is bound (-1: left out),
    // whether as a number, and the statement, prepared once on SQLite.
    struct WritePlan {
        std::vector<qelString> names;
        // The shape of the rows the plan was made for (RowSource::shape).
        const void* shape = nullptr;
        std::vector<int> slot;
        std::vector<char> numeric;
        size_t bound = 0;
        qelString text;
        bool returnsId = false;
        // The insert handing back the row's number, made at its first run.
        qelString returning;
        // The values of the last run, whose room the next run writes in.
        qelSqlParams params;
        // Only the table's columns are written (else every given name).
        bool tableColumnsOnly = true;
        // No given value is written: nothing is run.
        bool writesNothing = false;
        std::unique_ptr<qelSqliteStatement> statement;
        bool fits(const RowSource& row, bool onlyTableColumns) const;
    };
    // An update of any row with the key, and one of an active row of this location.
    struct UpdatePlans {
        WritePlan byKey;
        WritePlan activeHere;
    };
    // The plans of each table, by its upper-cased name; those last asked
    // for are found by the name as given, without making the key: a sale
    // writes row after row of a few tables.
    template <class Plan>
    class TablePlans {
    public:
        Plan& of(const qelString& table) {
            for (const auto& [name, plan] : lastAsked)
                if (name == table) return *plan;
            if (lastAsked.size() >= 8) lastAsked.clear();
            Plan& plan = byKey[tableKey(table)];
            lastAsked.emplace_back(table, &plan);
            return plan;
        }
        void forget(const qelString& table) {
            byKey.erase(tableKey(table));
            lastAsked.clear();
        }
        void clear() {
            byKey.clear();
            lastAsked.clear();
        }

    private:
        std::unordered_map<std::u16string, Plan> byKey;
        std::vector<std::pair<qelString, Plan*>> lastAsked;
    };
    // The read by key of each table (qelDatabaseKeyRead.cpp): what its
    // general open made, and the values it binds, in the order of its
    // terms: this location, the key, the active flag. The recordsets it
    // opened share the values of their read while they are open; the next
    // read binds its own in their room once none holds them.
    struct KeyRead {
        std::shared_ptr<const KeptOpen> open;
        std::shared_ptr<qelSqlParams> params;
    };
    TablePlans<KeyRead> keptKeyReads;
    bool openKeptByKey(RecordsetEntry& entry) override;
    void keepByKey(const RecordsetEntry& entry) override;
    // The entry of handle with its statement texts, which an open by key
    // leaves to be taken from its kept open here (null when there is no
    // such entry).
    RecordsetEntry* entryWithStatements(int handle);
    TablePlans<WritePlan> keptInserts;
    TablePlans<UpdatePlans> keptUpdates;
    // The insert-once statement of a table.
    TablePlans<WritePlan> keptInsertsOnce;
    // Makes plan the insert-once statement of table for the given fields.
    bool planInsertOnce(const qelString& table, const RowSource& row, WritePlan& plan);
    std::unordered_map<std::u16string, qelString> selectLists;
    // Prepared SQLite statements by their text.
    // Looked up by a view of the text, so a run copies no text.
    std::unordered_map<std::u16string, std::unique_ptr<qelSqliteStatement>, qelSqlTextHash, qelSqlTextEqual>
        statementCache;
    // The kept statements run last and their texts (their keys there): a
    // save runs a few again and again (its begin, a running total moved for
    // every line, its commit), found again without their texts hashed.
    struct RecentRun {
        qelSqliteStatement* statement = nullptr;
        std::u16string_view text;
    };
    std::array<RecentRun, 4> recentRuns{};
    size_t nextRecentRun = 0;
    // The kept statement of text among those run last; null when it is not.
    qelSqliteStatement* recentRun(std::u16string_view text) const;
    // Drops the kept statement of text (empty: every one).
    void forgetStatements(std::u16string_view text = {});
    // Runs a bound kept statement to its end and resets it.
    int stepKept(qelSqliteStatement& statement, int64_t* changes);

public:
    // Export, company profile, report pages and cache
    int SaveCompanyProfile(const BusinessProfile& profile) override;
    int LoadCompanyProfile(BusinessProfile& profile) override;
    int SaveBusinessLocation(const BusinessLocation& location) override;
    int ListBusinessLocations(std::vector<BusinessLocation>& list) override;
    int SetCurrentLocation(const qelString& number) override;

private:
    // Opens a recordset on a company table without the location and
    // soft-delete terms, ordered by NativeID; condition may be empty.
    int openCompanyRecordset(int& handle, const qelString& table, const qelString& condition,
                             const qelSqlParams& params);
    int exportTable(FILE* file, const qelString& table);
};
