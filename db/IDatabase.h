#pragma once
// The database interface: the operations a concrete database implements and
// the recordset API, in which every result set is addressed by a handle.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "db/BusinessLocation.h"
#include "db/BusinessProfile.h"
#include "db/ColumnInfo.h"
#include "db/FieldValue.h"
#include "db/RecordsetEntry.h"
#include "db/RecordsetFilter.h"
#include "db/RecordsetRowStock.h"
#include "db/RowSource.h"
#include "db/qelSqlBuilder.h"
#include "db/qelSqlStatement.h"
#include "db/qelSqlValue.h"
#include "foundation/qelString.h"

class NativeConnection;
class ReadOnlyCursor;

class IDatabase {
public:
    // Database kinds.
    enum { KindSQLite = 1001, KindMariaDB = 1002, KindSqlServer = 1003 };
    static const int PageSize = 50;

    IDatabase();
    IDatabase(const IDatabase&) = delete;
    IDatabase& operator=(const IDatabase&) = delete;

    // Row queries.
    virtual int QueryByClause(int handle, const qelString& table, const qelString& clause, int64_t pageStart,
                              int pageSize) = 0;
    virtual int QueryByFilters(int handle, const qelString& table, const std::vector<RecordsetFilter>& filters,
                               int64_t pageStart, int pageSize) = 0;
    virtual int QueryColumnsOnly(int handle, const qelString& table) = 0;
    virtual int FetchPage(int handle, int64_t pageStart, int pageSize) = 0;
    // Reads the last page from the end without counting the rows: 1 when
    // read, 0 on an error, -1 when the order has no reverse (the page is
    // then found by the count).
    virtual int FetchLastPage(int handle) = 0;
    virtual int ReadRecordByQeluid(const qelString& table, const qelString& qeluid, std::vector<FieldValue>& fields) = 0;
    // Row writes.
    virtual int InsertRecord(int handle, const qelString& table, const std::vector<FieldValue>& fields,
                             qelString& qeluid, qelString& nativeId) = 0;
    virtual int UpdateRecord(int handle, const qelString& table, const qelString& qeluid,
                             const std::vector<FieldValue>& fields) = 0;
    virtual int DeleteRecord(const qelString& table, const qelString& qeluid) = 0;
    virtual int DeleteRecordRange(int handle, int64_t firstRow, int64_t rowCount) = 0;
    // Connections.
    virtual int CreateDatabase(const qelString& name, const qelString& driver, const qelString& server, int port,
                               const qelString& user, const qelString& password, int windowsAuthentication) = 0;
    virtual int Connect(const qelString& name, const qelString& driver, const qelString& server, int port,
                        const qelString& user, const qelString& password, int windowsAuthentication) = 0;
    virtual int Open(const qelString& connection) = 0;
    virtual int Close() = 0;
    virtual int IsConnected() = 0;
    virtual int GetLastError(qelString& text) = 0;
    virtual qelString GetDatabasePath() = 0;
    virtual void* GetNativeHandle() = 0;
    virtual qelString GetLengthFunctionName() = 0;
    // Schema, transactions and catalogue.
    virtual int CreateTable(const qelString& table) = 0;
    virtual int AddColumn(const qelString& table, const qelString& column, const qelString& type, int sizeHint,
                          int width, int flag1, int flag2, int flag3, int flag4, int flag5,
                          const qelString& defaultValue) = 0;
    virtual int CreateIndex(const qelString& table, const qelString& columns, int unique) = 0;
    virtual int BeginTransaction() = 0;
    virtual int CommitTransaction() = 0;
    virtual int RollbackTransaction() = 0;
    // Runs statements that return no rows; params are bound to the '?'
    // placeholders in order.
    virtual int ExecuteSql(const qelString& sql, const qelSqlParams& params = {}) = 0;
    virtual std::vector<qelString> ListTables() = 0;
    virtual std::vector<ColumnInfo> ListColumns(const qelString& table) = 0;
    virtual int Reserved1() = 0;
    virtual int Reserved2(const qelString& argument) = 0;
    virtual int Reserved3(const qelString& argument) = 0;
    virtual int ExportToTextFile(const qelString& path) = 0;
    virtual int ExportSchemaScript(const qelString& path) = 0;
    virtual int Reserved4(const qelString& first, const qelString& second) = 0;
    virtual int Reserved5(const qelString& first, const qelString& second) = 0;
    virtual int Reserved6(const qelString& a, const qelString& b, const qelString& c, const qelString& d,
                          const qelString& e) = 0;
    // A copy of the database onto a drive; 0 when nothing was made.
    virtual int BackupToDrive(const qelString& drive) = 0;
    virtual int FindActiveRecord(const qelString& table, const std::vector<qelString>& columns,
                                 const std::vector<qelString>& values) = 0;
    // Counts the rows of an open recordset again (after deletes).
    virtual int RecountRecordset(int handle) = 0;
    virtual ~IDatabase();

    // Raw statements: a cursor on a statement (on failure the cursor's error
    // becomes the last error), a statement that changes rows and tells how
    // many it changed, and the connection a cursor reads through.
    virtual int OpenCursor(ReadOnlyCursor& cursor, const qelSqlStatement& statement) = 0;
    virtual int OpenCursor(ReadOnlyCursor& cursor, const qelString& sql, const qelSqlParams& params) = 0;
    virtual int ExecuteCounted(const qelString& sql, const qelSqlParams& params, int64_t& changes) = 0;
    virtual NativeConnection* GetNativeConnection() = 0;
    // The SQL spelling of the current kind.
    virtual qelSqlBuilder GetSqlBuilder() const = 0;

    // The company tables, and the business location new rows are written
    // under and lookups compare with (an import of another site's files sets
    // that site's).
    virtual int SaveCompanyProfile(const BusinessProfile& profile) = 0;
    virtual int LoadCompanyProfile(BusinessProfile& profile) = 0;
    virtual int SaveBusinessLocation(const BusinessLocation& location) = 0;
    virtual int ListBusinessLocations(std::vector<BusinessLocation>& list) = 0;
    virtual int SetCurrentLocation(const qelString& number) = 0;
    virtual qelString GetLocationId() const = 0;
    virtual void setLocationId(const qelString& id) = 0;

    // Rows without a recordset. InsertRecordOnce inserts the row unless a
    // unique index already holds its key (inserted tells which). InsertValues
    // takes the values as a new row of a recordset takes them (columns the
    // table lacks and the row's key are left out); UpdateValues writes them
    // into the row with the key (it fails when no row has it);
    // UpdateActiveValues only while that row is active and of this location,
    // in the same statement (found tells whether it was).
    virtual int InsertRecordOnce(const qelString& table, const RowSource& row, qelString& qeluid, int& inserted) = 0;
    virtual int InsertValues(const qelString& table, const std::vector<FieldValue>& values, qelString& qeluid,
                             qelString& nativeId) = 0;
    virtual int InsertValues(const qelString& table, const RowSource& row, qelString& qeluid,
                             qelString& nativeId) = 0;
    virtual int UpdateValues(const qelString& table, const qelString& qeluid,
                             const std::vector<FieldValue>& values) = 0;
    virtual int UpdateActiveValues(const qelString& table, const qelString& qeluid,
                                   const std::vector<FieldValue>& values, bool& found) = 0;
    // A new table with the standard columns and the given column
    // definitions (qelSqlBuilder::columnDefinition) in one statement.
    virtual int CreateTableWithColumns(const qelString& table, const std::vector<qelString>& definitions) = 0;

    // What a record class reads: the rows of table that a recordset with
    // these filters holds (this location, active rows unless a filter names
    // isActive), in the recordset's order (empty sort: newest update first),
    // at most limit of them (0: all), with only the given columns.
    struct RecordRead {
        const qelString& table;
        const std::vector<RecordsetFilter>& filters;
        const qelString& sortColumn;
        int ascending;
        int64_t limit;
        const std::vector<qelString>& columns;
        // Tells the kept statements of different readers of one table apart.
        const void* reader;
    };
    // Opens the cursor on such a read. columnAt gives, for each wanted
    // column, its position in the cursor's row (-1 when the table lacks it);
    // it stays valid until the next read.
    virtual int OpenRecordRead(ReadOnlyCursor& cursor, const RecordRead& read,
                               const std::vector<int>*& columnAt) = 0;

    // A transaction whose every part stands or falls with it: the
    // transactions begun inside it take no savepoint of their own; when one
    // of them is rolled back, the whole one can no longer commit. Inside an
    // ordinary transaction it is a savepoint of that one.
    virtual int BeginWholeTransaction() = 0;
    // A transaction that only reads and sees the database as it stood when
    // it began, whatever other connections commit meanwhile; not inside
    // another transaction, ended by CommitTransaction or RollbackTransaction.
    virtual int BeginSnapshot() = 0;
    // True while a transaction is open, or the levels of an abandoned one
    // are still to be ended by their callers.
    virtual bool IsInsideTransaction() const = 0;
    // Whether the outermost transaction begun last met another connection's
    // locks: a failure the whole of which may be tried again.
    virtual bool MetContention() const = 0;
    // Whether the connection to the database server was lost and is not
    // made again yet; the server then took back the transaction that met the
    // loss, unless the loss came with its commit (CommitMetLoss: the commit
    // may or may not have reached the server). Reconnect makes it again with
    // the same settings; false, with the plain words for the cashier as the
    // last error, while the server cannot be reached.
    virtual bool LostConnection() const = 0;
    virtual bool CommitMetLoss() const = 0;
    virtual int Reconnect() = 0;
    // The open transaction writes for long, all of it or nothing (an
    // import): the other tills wait for it rather than fail their saves.
    virtual void HoldWritesLong() = 0;
    // Whether other connections write the database now, so that a save had
    // better read what it looks up before it takes the write lock.
    virtual bool OthersWriting() const = 0;
    // Where this connection stands against changes it did not make: it
    // moves when another connection commits a change, when the database is
    // opened anew and when a transaction is rolled back. A value read from
    // the database and kept with the mark stands as long as the mark does
    // and the program wrote nothing of it itself. False on the kinds that
    // cannot tell: nothing read there may be kept.
    struct ChangeMark {
        uint64_t opening = 0, rollbacks = 0;
        int64_t othersCommits = -1;
        bool operator==(const ChangeMark&) const = default;
    };
    virtual bool ReadChangeMark(ChangeMark& mark) = 0;
    // While a check is set, a running statement asks it now and then and
    // fails when it answers true (a search that newer input makes useless);
    // an empty check ends it. WasInterrupted tells whether the check stopped
    // a statement since it was set.
    virtual void SetInterruptCheck(std::function<bool()> check) = 0;
    virtual bool WasInterrupted() const = 0;

    // Kind and dialect.
    void SetDatabaseType(int kind);
    int GetDatabaseType() const { return databaseKind; }
    int getKind() const { return databaseKind; }
    int GetDialectCode() const { return dialectCode; }

    // Recordsets.
    int RecordsetCreate(int& handle);
    int RecordsetAddFilterColumn(int handle, const qelString& column, const qelString& op, const qelString& value,
                                 int option, int isExpression);
    // A condition used instead of the filter terms (it may end in ORDER BY);
    // params are bound to its '?' placeholders.
    int RecordsetSetWhereGroupByAndOrderByClause(int handle, const qelString& clause, const qelSqlParams& params = {});
    // The same rows as that condition, written so that the database counts
    // them faster (another plan); params are bound to its placeholders.
    int RecordsetSetCountClause(int handle, const qelString& clause, const qelSqlParams& params);
    int RecordsetSetDistinctClause(int handle, const qelString& columns);
    // Counts no more than limit rows (0: all), so that a count of a search
    // matching many rows stops early; the recordset then holds that many.
    int RecordsetSetCountLimit(int handle, int64_t limit);
    int RecordsetOpen(int handle, const qelString& table, const qelString& sortColumn, int sortAscending);
    int RecordsetOpenNew(int handle, const qelString& table);
    int RecordsetGetRecordCount(int handle, int64_t& count);
    int RecordsetGetCurrentRow(int handle, int64_t& row);
    // Moves write the pending change of the row left first and fail when
    // that write fails; a record being added and not updated is dropped.
    int RecordsetMoveFirst(int handle);
    int RecordsetMoveNext(int handle);
    int RecordsetMoveTo(int handle, int64_t row);
    // Moves to the row back rows before the last (0: the last row). Near the
    // end the last page is read from the end and the count is taken only when
    // a row number is asked for (GetCurrentRow, MoveTo, GetRecordCount).
    int RecordsetMoveFromEnd(int handle, int64_t back);
    // The rows known without counting them: the count when it is taken
    // (exact 1), else the rows read so far (exact 0: there may be more). A
    // first page an open left unread is read for it.
    int RecordsetGetKnownRows(int handle, int64_t& rows, int& exact);
    int RecordsetGetFieldValue(int handle, const qelString& column, qelString& value);
    int RecordsetGetFieldDouble(int handle, const qelString& column, double& value);
    int RecordsetGetFieldLong(int handle, const qelString& column, long& value);
    int RecordsetSetFieldValue(int handle, const qelString& column, const qelString& value);
    // The values of the pending new record at once, as RecordsetSetFieldValue
    // sets them one by one (in time linear in their number).
    int RecordsetSetNewValues(int handle, const std::vector<FieldValue>& values);
    int RecordsetAddNew(int handle);
    int RecordsetUpdate(int handle, qelString& qeluid, qelString& nativeId);
    int RecordsetDelete(int handle);
    int RecordsetDeleteAll(int handle);
    int RecordsetSetSortOrder(int handle, const qelString& column, int ascending);
    int RecordsetInsertOrUpdate(const qelString& table, const std::vector<FieldValue>& values,
                                const std::vector<FieldValue>& keys, int allowUpdate, int& existed, qelString& qeluid,
                                qelString& nativeId);
    // Writes the pending change and removes the recordset; false when that
    // write failed (the recordset is removed all the same).
    int RecordsetClose(int handle);
    int RecordsetRequery(int handle);

    // Filled by the query operations while they read a page.
    int RecordsetAddColumn(int handle, const qelString& name, int width, int numeric);

    const qelString& GetTemporaryFolder() const { return temporaryFolder; }

protected:
    // Whether an open of the entry reads the row of one key in the default
    // order: its one filter compares qeluid with a value, nothing else
    // shapes it.
    static bool readsByKey(const RecordsetEntry& entry, const qelString& sortColumn);
    // Opens such an entry (its table and order set) through the statement
    // kept for its table, reading its rows as the general open would hold
    // them; false, with the entry as it was, when none is kept or it cannot
    // serve (the general open then runs, and keepByKey keeps what it made).
    virtual bool openKeptByKey(RecordsetEntry&) { return false; }
    virtual void keepByKey(const RecordsetEntry&) {}
    RecordsetEntry* findEntry(int handle);
    // The open entry of a handle that may be changed; null otherwise (a
    // read-only one sets the last error).
    RecordsetEntry* writableEntry(int handle);
    int RecordsetLoadPage(RecordsetEntry& entry, int64_t row);
    // The record count, taken now when it was deferred; false when the
    // count query fails.
    int ensureRecordCount(RecordsetEntry& entry);
    // Takes the count of a page read from the end and numbers its rows from
    // the start; false when the count query fails.
    int numberFromStart(RecordsetEntry& entry);
    // Whether row is a row of the result: a row in the cached page is, so
    // that the count is taken only for rows beyond it.
    int rowExists(RecordsetEntry& entry, int64_t row);
    // Index of row in the cached page, or -1.
    static int64_t cachedIndex(const RecordsetEntry& entry, int64_t row);
    // Takes every deferred count before a write, so that counts keep
    // describing the result as it was when the recordset was (re)opened.
    void settleDeferredCounts();
    int RecordsetWrite(RecordsetEntry& entry, qelString& qeluid, qelString& nativeId);
    int RecordsetFlush(RecordsetEntry& entry);
    void endAdd(RecordsetEntry& entry);
    // Closes every recordset, last first; the concrete database calls it
    // before it closes its connection.
    void closeAllRecordsets();
    void setError(const qelString& text) { lastError = text; }
    // Lets go of the entry's page, its rows kept for the next page read.
    void letGoOfRows(RecordsetEntry& entry) { rowStock.keepAll(entry.rows); }
    // Marks row as the database holds it (nothing changed), and adds such a
    // row to the entry's page.
    static void markRead(RecordsetRow& row);
    static void appendReadRow(RecordsetEntry& entry, RecordsetRow&& row);
    // The key of a row of the entry's page (empty when its rows have none).
    static const qelString& rowKey(const RecordsetEntry& entry, const RecordsetRow& row);
    // The entry of a handle that is not open yet; on an open one the misuse
    // is shown in an error box and null comes back.
    RecordsetEntry* unopenedEntry(int handle, const char16_t* title, const char16_t* text);

    int databaseKind = KindSQLite;
    int dialectCode = 4;
    qelString temporaryFolder;
    qelString databasePath;
    int connected = 0;
    qelString lastError;
    int64_t insertCounter = 0;
    // In creation order; entries keep their address while they live.
    std::vector<std::unique_ptr<RecordsetEntry>> recordsets;
    // Rows of the pages let go, read into again by the next pages.
    RecordsetRowStock rowStock;
    // The entry of the last recordset closed, made new again by the next
    // create with the room of its texts kept.
    std::unique_ptr<RecordsetEntry> spareEntry;
};
