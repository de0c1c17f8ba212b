#pragma once
// Thin layer over the ODBC 3 driver manager: one environment and one
// connection, statements with bound values, rows read as UTF-16 text, the
// catalogue, transactions and the text of the last diagnostic record.
// Statements that run again and again are prepared once and kept by their
// text until the connection or the schema changes.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/ODBCStatement.h"
#include "db/qelSqlValue.h"
#include "db/qelStatementShelf.h"
#include "foundation/qelString.h"

// An ODBC statement handle (SQLHSTMT).
using qelOdbcStatement = void*;

class ODBCConnection {
public:
    ODBCConnection();
    virtual ~ODBCConnection();
    ODBCConnection(const ODBCConnection&) = delete;
    ODBCConnection& operator=(const ODBCConnection&) = delete;

    int ConnectWithString(const qelString& connectionString);
    void Disconnect();
    // A lost connection counts as connected: the next statement makes it again.
    int IsConnected() const { return connected || lost ? 1 : 0; }
    // Runs a statement that sets up the session (its mode, its isolation,
    // its database) and keeps it: a connection made again runs it again.
    int RunForSession(const qelString& sql);

    // A connection lost (the server restarted or shut down, the network
    // dropped, an idle time-out, the connection killed) is made again with
    // the same settings before the next statement outside a transaction;
    // a statement that met the loss outside a transaction runs again on the
    // new connection when the server cannot have run it (a read, or one the
    // loss kept from reaching it). Inside a transaction nothing runs again:
    // the server took the transaction back, unless the loss came with its
    // commit (CommitMetLoss), and the caller decides.
    bool LostConnection() const { return lost; }
    bool CommitMetLoss() const { return commitLost; }
    // Makes the connection again; false, with the plain words for the
    // cashier as the last error, while the server cannot be reached.
    int Reconnect();
    // How long a new connection is waited for, in seconds.
    static constexpr int reconnectWaitSeconds = 5;
    // What the last error says while the server stays away.
    static const char16_t* const unreachableText;

    qelString GetLastError() const { return lastError; }
    qelString GetLastState() const { return lastState; }
    int GetLastNativeError() const { return lastNativeError; }
    // Whether a statement failed on a deadlock or a lock wait since the
    // last ForgetContention (the server then ended or can end the
    // transaction; the whole of it may be tried again).
    bool MetContention() const { return contended; }
    void ForgetContention() { contended = false; }
    // A row lock is waited for in steps of the server's lock wait (one
    // second, set by the caller), up to totalMs in all: between steps the
    // till may say it waits and may be closed (the wait then ends and the
    // statement fails). The server takes back only the statement that
    // waited, so the transaction keeps its locks and runs it again. 0 waits
    // in one piece, as the server's lock wait says.
    void SetRowLockWaitInSteps(int totalMs) { rowLockWaitMs = totalMs; }
    // Texts go to the driver and come back from it as UTF-8 instead of
    // UTF-16 (the MariaDB driver miscounts UTF-16 units whose low byte is
    // 0xD8-0xDB: it adds NULs to a bound text and drops units of one read).
    void SetTextsAsUtf8(bool on) { textsAsUtf8 = on; }
    bool TextsAsUtf8() const { return textsAsUtf8; }

    // Runs a statement that returns no rows, with params bound to its '?'
    // placeholders. rowCount (when given) receives the rows it changed. With
    // keep the statement is prepared once and kept for the next run of the
    // same text; without, it runs directly (schema changes, set-up).
    int Execute(const qelString& sql, const qelSqlParams& params = {}, int64_t* rowCount = nullptr,
                bool keep = false);
    // Runs a statement that returns rows; null on failure. The statement is
    // the caller's alone until it gives it back with CloseQuery, which keeps
    // it prepared for the next query of the same text.
    std::unique_ptr<ODBCStatement> OpenQuery(const qelString& sql, const qelSqlParams& params = {});
    void CloseQuery(std::unique_ptr<ODBCStatement> statement);
    // Drops the kept statements; called when the schema changes.
    void ForgetStatements();
    // The room the kept statements hold between their runs.
    size_t keptStatementBytes() const;
    int FetchFirst(qelOdbcStatement statement);
    int FetchNext(qelOdbcStatement statement);
    // Set when the last fetch failed rather than reached the end of the rows.
    int LastFetchFailed() const { return fetchFailed ? 1 : 0; }
    // The rows a query's result holds, where the driver tells before they
    // are fetched (one that took the whole result at once); 0 otherwise.
    int64_t ResultRows(qelOdbcStatement statement) const;
    int GetColumnCount(qelOdbcStatement statement);
    int DescribeColumn(qelOdbcStatement statement, int index, int& sqlType, qelString& name, int& size,
                       int& decimals, int& nullable);
    std::vector<ODBCColumn> DescribeColumns(qelOdbcStatement statement);
    // The columns of a kept statement's rows, described at its first run and
    // kept with it; where the driver allows, those of a known width are bound
    // there to buffers of the statement, which each fetch fills at once.
    const std::vector<ODBCColumn>& Columns(ODBCStatement& statement);
    // A value of the current row of the statement (after Columns): text
    // lasts until the next fetch or read. False when the read fails.
    int ReadText(ODBCStatement& statement, int index, std::u16string_view& text, bool& isNull);
    // The UTF-8 bytes of a value bound as UTF-8, as the driver wrote them
    // (they last until the next fetch); false when the value is not read so.
    bool ReadBytes(const ODBCStatement& statement, int index, std::string_view& bytes, bool& isNull) const;
    int GetData(qelOdbcStatement statement, int index, void* buffer, int bufferBytes, int& length, int cType);
    // The whole text of a column of the current row, however long; isNull
    // tells a NULL value. False when the read fails.
    int GetText(qelOdbcStatement statement, int index, std::u16string& text, bool& isNull);

    std::vector<qelString> ListTables();
    std::vector<ODBCColumn> ListColumns(const qelString& table);

    int BeginTransaction();
    // A commit that fails on a lost connection sets CommitMetLoss: whether
    // the server took the commit before the loss is not known.
    int CommitTransaction();
    int RollbackTransaction();

    // Names of the drivers the driver manager knows (odbcinst).
    std::vector<qelString> InstalledDrivers();
    static qelString TypeName(int sqlType);

private:
    // The driver's connect with the saved connection string.
    int connect(int loginSeconds);
    // Drops the statements and the handle's connection, keeping the settings.
    void dropConnection();
    // Whether the failure just met was a loss after which the statement may
    // run again (read: it changes nothing), and the connection was made again.
    bool madeAgainAfterLoss(bool read);
    // Before a statement: a connection known lost outside a transaction is
    // made again; false (with the reason) when the statement cannot run.
    bool readyToRun();
    int executeOnce(const qelString& sql, const qelSqlParams& params, int64_t* rowCount, bool keep);
    std::unique_ptr<ODBCStatement> openQueryOnce(const qelString& sql, const qelSqlParams& params);
    std::vector<qelString> listTablesOnce();
    std::vector<ODBCColumn> listColumnsOnce(const qelString& table);
    // Loads the driver manager and makes the environment, once; false with
    // the reason as the last error when it cannot.
    bool openEnvironment();
    void storeDiagnostics(int handleType, void* handle);
    // The database the connection uses; the catalogue calls look only there.
    qelString currentCatalog();
    void* allocStatement();
    void freeStatement(void* statement);
    // Whether a text to bind holds a NUL (then refused, with the last error said).
    bool holdsNul(std::u16string_view text);
    // narrow holds the UTF-8 forms of the texts while they are bound.
    bool bindParams(void* statement, const qelSqlParams& params, std::vector<long>& indicators,
                    std::vector<std::string>& narrow);
    // A text value bound to the '?' of number.
    short bindText(void* statement, unsigned short number, std::u16string_view text, long& indicator,
                   std::string& narrow);
    // One part of a column's text as UTF-8: the bytes are appended to text.
    // done tells whether it was the last part.
    bool readNarrowPart(qelOdbcStatement statement, int index, std::string& text, bool& isNull, bool& done);
    // The kept statement of sql from the shelf, or one prepared now (reused
    // tells which); null with the diagnostics stored when preparing fails.
    std::unique_ptr<ODBCStatement> prepared(qelStatementShelf<ODBCStatement>& shelf, const qelString& sql,
                                            bool forRows, bool& reused);
    // Binds params and runs the statement: the prepared one, or sql directly
    // when given. False with the diagnostics stored; acceptNoData counts a
    // statement that found no row to change as run.
    bool run(void* statement, const qelString* directSql, const qelSqlParams& params, bool acceptNoData,
             int64_t* rowCount);
    // The same for a kept statement, whose values stay bound to its own room.
    bool runKept(ODBCStatement& statement, const qelSqlParams& params, bool acceptNoData, int64_t* rowCount);
    bool bindKept(ODBCStatement& statement, const qelSqlParams& params);
    bool finishRun(void* statement, const qelString* directSql, bool acceptNoData, int64_t* rowCount);
    // Runs the bound statement (or sql directly), waiting out a row lock in
    // steps; the driver's answer, the diagnostics stored when it failed.
    short execute(void* statement, const qelString* directSql);
    int endTransaction(int completion);

    void* environment = nullptr;
    void* connection = nullptr;
    bool connected = false;
    // What a connection made again is made with.
    qelString connectionText;
    std::vector<qelString> sessionSetup;
    bool lost = false;
    bool commitLost = false;
    bool inTransaction = false;
    // Lasts as long as the current connection; statements watch it.
    std::shared_ptr<const int> life;
    qelStatementShelf<ODBCStatement> queries;
    qelStatementShelf<ODBCStatement> writes;
    // False when the driver deletes prepared statements at a commit or rollback.
    bool statementsOutliveTransactions = true;
    // Whether the driver reads any column, bound or not, with SQLGetData in
    // any order: only then are columns bound.
    bool bindsColumns = false;
    // Where GetText reads a value in parts.
    std::vector<char16_t> textBuffer;
    std::vector<char> narrowBuffer;
    std::string narrowText;
    bool fetchFailed = false;
    qelString lastError;
    qelString lastState;
    int lastNativeError = 0;
    bool contended = false;
    int rowLockWaitMs = 0;
    bool textsAsUtf8 = false;
};
