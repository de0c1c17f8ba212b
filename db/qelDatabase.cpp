#include "db/qelDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <initializer_list>
#include <string>

#include "db/ODBCConnection.h"
#include "db/ReadOnlyCursor.h"
#include "db/qelSqliteLibrary.h"
#include "db/qelSqliteStatement.h"

namespace {

qelString text(const std::u16string& s) { return qelString(std::u16string_view(s)); }

// The database and its log files hold data: mode 0600, made so when the
// database is new and narrowed when an older file was wider.
void makeFilesPrivate(const std::string& database, std::initializer_list<const char*> suffixes) {
    if (database.empty() || database == ":memory:" || database.rfind("file:", 0) == 0) return;
    for (const char* suffix : suffixes) {
        std::string path = database + suffix;
        if (*suffix == 0) {
            int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd >= 0) {
                ::fchmod(fd, 0600);
                ::close(fd);
            }
        } else {
            ::chmod(path.c_str(), 0600);
        }
    }
}

}  // namespace

qelDatabase::qelDatabase()
    : loginName(u"qeluser"), loginPassword(u"lomtrubevyk"), locationId(u"1") {
    native.odbc = new ODBCConnection();
    insertCounter = 0;
    connected = 0;
}

qelDatabase::~qelDatabase() {
    closeAllRecordsets();
    Close();
}

void qelDatabase::SetApplicationLogin(const qelString& name, const qelString& password) {
    if (name.length() > 0) loginName = name;
    if (password.length() > 0) loginPassword = password;
}

int qelDatabase::GetLastError(qelString& out) {
    out = lastError;
    return 1;
}

void* qelDatabase::GetNativeHandle() {
    if (databaseKind == KindSQLite) return native.sqliteHandle;
    if (databaseKind == KindMariaDB || databaseKind == KindSqlServer) return native.odbc;
    return nullptr;
}

qelString qelDatabase::GetLengthFunctionName() { return GetSqlBuilder().getDialect().lengthFunction(); }

qelSqlBuilder qelDatabase::GetSqlBuilder() const {
    return qelSqlBuilder(qelSqlDialect::forDatabase(databaseKind, dialectCode));
}

void qelDatabase::forgetSchema() {
    columnCache.clear();
    forgetSchemaNames();
    recordReads.clear();
    recordKeyReads.clear();
    recordsetOpens.clear();
    keptKeyReads.clear();
    keptInserts.clear();
    keptUpdates.clear();
    keptInsertsOnce.clear();
    selectLists.clear();
    // A kept read of "*" would hand out the columns it was prepared with.
    native.forgetReadStatements();
    if (native.odbc) native.odbc->ForgetStatements();
}

void qelDatabase::closeConnection() {
    flushLogIfDue();
    forgetStatements();
    othersCommitsRead.reset();
    // Whatever this object opens next is a database of its own to the marks.
    static std::atomic<uint64_t> openings{0};
    opening = ++openings;
    forgetSchema();
    if (native.sqliteHandle) {
        sqlite3_close_v2(native.sqliteHandle);
        native.sqliteHandle = nullptr;
    }
    if (native.odbc) native.odbc->Disconnect();
    writerGate.close();
    transactionDepth = 0;
    schemaWriteLocked = false;
    wholeDepth = 0;
    wholeFailed = false;
    abandonedLevels = 0;
    connected = 0;
}

int qelDatabase::openSqlite(const qelString& path) {
    closeConnection();
    databasePath = path;
    std::string utf8;
    path.toUtf8(utf8);
    makeFilesPrivate(utf8, {""});
    sqlite3* handle = nullptr;
    qelSqliteLibrary::prepare();
    int rc = sqlite3_open_v2(utf8.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        lastError = handle ? text(qelSqliteStatement::messageOf(handle)) : qelString(u"out of memory");
        if (handle) sqlite3_close_v2(handle);
        return 0;
    }
    sqlite3_busy_handler(handle, &qelDatabase::waitWhileBusy, this);
    sqlite3_wal_hook(handle, &qelDatabase::noteCommit, this);
    std::u16string error;
    qelSqliteStatement::executeAll(handle, u"PRAGMA encoding = \"UTF-8\"", {}, error);
    // Reading the schema tells a database from any other file.
    if (!qelSqliteStatement::executeAll(handle, u"SELECT count(*) FROM sqlite_master", {}, error) ||
        !qelSqliteStatement::executeAll(handle, u"PRAGMA journal_mode = WAL", {}, error)) {
        lastError = text(error);
        sqlite3_close_v2(handle);
        return 0;
    }
    // The log files take the database's mode when they are made; older ones are narrowed here.
    makeFilesPrivate(utf8, {"-wal", "-shm"});
    // Reads of large tables go through a memory map and a larger cache.
    qelSqliteStatement::executeAll(handle, u"PRAGMA cache_size = -16384", {}, error);
    // A commit's log is flushed by the connection itself (noteCommit).
    qelSqliteStatement::executeAll(handle, u"PRAGMA synchronous = NORMAL", {}, error);
    qelSqliteStatement::executeAll(handle, u"PRAGMA mmap_size = " + std::u16string(mapSizeText), {}, error);
    native.sqliteHandle = handle;
    connected = 1;
    mapped = true;
    writerGate.open(utf8);
    EnsureCompanyTables();
    return 1;
}

int qelDatabase::openSqliteReadOnly(const qelString& path) {
    closeConnection();
    databasePath = path;
    sqlite3* handle = nullptr;
    qelSqliteLibrary::prepare();
    int rc = sqlite3_open_v2(path.toUtf8().c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    std::u16string error;
    if (rc == SQLITE_OK) {
        // Nothing that the file holds (triggers, views, functions in its
        // schema) runs with the program's trust, and nothing writes to it.
        sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_busy_timeout(handle, 10000);
        if (qelSqliteStatement::executeAll(handle, u"PRAGMA query_only = 1", {}, error) &&
            qelSqliteStatement::executeAll(handle, u"SELECT count(*) FROM sqlite_master", {}, error)) {
            native.sqliteHandle = handle;
            connected = 1;
            return 1;
        }
        lastError = text(error);
    } else {
        lastError = handle ? text(qelSqliteStatement::messageOf(handle)) : qelString(u"out of memory");
    }
    if (handle) sqlite3_close_v2(handle);
    return 0;
}

int qelDatabase::ConnectReadOnly(const qelString& name, const qelString& driver, const qelString& server, int port,
                                 const qelString& user, const qelString& password, int windowsAuthentication) {
    if (databaseKind == KindSQLite) return openSqliteReadOnly(name);
    qelString driverName;
    if (!resolveDriver(driver, driverName)) return 0;
    if (!openOdbc(GetSqlBuilder().connectionString(driverName, server, port, name, user, password,
                                                   windowsAuthentication)))
        return 0;
    if (databaseKind == KindMariaDB &&
        !native.odbc->RunForSession(qelString(u"SET SESSION TRANSACTION READ ONLY"))) {
        lastError = native.odbc->GetLastError();
        closeConnection();
        return 0;
    }
    databasePath = name;
    return 1;
}

qelString qelDatabase::defaultDriver() const {
    return qelString(databaseKind == KindMariaDB ? u"MariaDB Unicode" : u"FreeTDS");
}

int qelDatabase::resolveDriver(const qelString& driver, qelString& driverName) {
    bool odbcKind = databaseKind == KindMariaDB || (databaseKind == KindSqlServer && dialectCode == 1);
    if (!odbcKind) {
        lastError = qelString(u"Unknown database kind ") + qelString::fromInt(databaseKind);
        return 0;
    }
    // Only a driver the driver manager lists: a path would load any library.
    driverName = driver.length() > 0 ? driver : defaultDriver();
    if (driverName.length() >= 2 && driverName.charAt(0) == u'{' && driverName.charAt(driverName.length() - 1) == u'}')
        driverName = driverName.mid(1, driverName.length() - 2);
    for (const qelString& name : native.odbc->InstalledDrivers())
        if (name.equalsNoCase(driverName)) return 1;
    lastError = qelString(u"The ODBC driver \"") + driverName + u"\" is not installed";
    return 0;
}

int qelDatabase::openOdbc(const qelString& connectionString) {
    closeConnection();
    // The MariaDB driver keeps texts whole only as UTF-8; FreeTDS speaks
    // UTF-16 to the server's NVARCHAR columns itself.
    native.odbc->SetTextsAsUtf8(databaseKind == KindMariaDB);
    if (!native.odbc->ConnectWithString(connectionString)) {
        lastError = native.odbc->GetLastError();
        return 0;
    }
    if (databaseKind == KindMariaDB) {
        // A backslash in a value is only a backslash.
        // A save's reads see what other tills committed before it took its
        // locks, and its searches lock no gaps that other tills insert into;
        // a snapshot asks for its own level.
        if (!native.odbc->RunForSession(
                qelString(u"SET SESSION sql_mode = CONCAT(@@SESSION.sql_mode, ',NO_BACKSLASH_ESCAPES')")) ||
            !native.odbc->RunForSession(qelString(u"SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED"))) {
            lastError = native.odbc->GetLastError();
            native.odbc->Disconnect();
            return 0;
        }
    }
    connected = 1;
    if (databaseKind == KindMariaDB) waitForRowLocksInSteps();
    return 1;
}

void qelDatabase::waitForRowLocksInSteps() {
    int64_t seconds = 0, wholeTakenBack = 1;
    // A server that takes back the whole transaction at the end of a lock
    // wait leaves no statement to run again: its wait stays in one piece.
    if (!readCount(qelString(u"SELECT @@innodb_rollback_on_timeout"), {}, wholeTakenBack) || wholeTakenBack ||
        !readCount(qelString(u"SELECT @@SESSION.innodb_lock_wait_timeout"), {}, seconds) || seconds <= 1)
        return;
    SetRowLockWait(static_cast<int>(seconds));
}

bool qelDatabase::LostConnection() const {
    return databaseKind != KindSQLite && native.odbc && native.odbc->LostConnection();
}

bool qelDatabase::CommitMetLoss() const {
    return databaseKind != KindSQLite && native.odbc && native.odbc->CommitMetLoss();
}

int qelDatabase::Reconnect() {
    if (!LostConnection()) return connected;
    if (IsInsideTransaction()) {
        lastError = qelString(u"A lost connection is made again only outside a transaction");
        return 0;
    }
    if (native.odbc->Reconnect()) return 1;
    lastError = native.odbc->GetLastError();
    return 0;
}

int qelDatabase::SetRowLockWait(int seconds) {
    if (databaseKind != KindMariaDB || !native.odbc || seconds < 1 ||
        !native.odbc->RunForSession(qelString(u"SET SESSION innodb_lock_wait_timeout = 1")))
        return 0;
    native.odbc->SetRowLockWaitInSteps(seconds * 1000);
    return 1;
}

int qelDatabase::Open(const qelString& connection) {
    if (connection.length() == 0) {
        lastError = qelString(u"No database was named");
        return 0;
    }
    if (databaseKind == KindSQLite) return openSqlite(connection);
    if (databaseKind == KindMariaDB || databaseKind == KindSqlServer) {
        if (!openOdbc(connection)) return 0;
        EnsureCompanyTables();
        return 1;
    }
    lastError = qelString(u"Unknown database kind ") + qelString::fromInt(databaseKind);
    return 0;
}

int qelDatabase::Connect(const qelString& name, const qelString& driver, const qelString& server, int port,
                         const qelString& user, const qelString& password, int windowsAuthentication) {
    if (databaseKind == KindSQLite) {
        if (!Open(name)) return 0;
        EnsureCompanyTables();
        return 1;
    }
    qelString driverName;
    if (!resolveDriver(driver, driverName)) return 0;
    qelString connection =
        GetSqlBuilder().connectionString(driverName, server, port, name, user, password, windowsAuthentication);
    if (!Open(connection)) return 0;
    databasePath = name;
    return 1;
}

int qelDatabase::endOdbcSetup(const qelString& database) {
    // Never build the schema anywhere but in the new database.
    ReadOnlyCursor cursor;
    qelString current = qelString(databaseKind == KindMariaDB ? u"SELECT DATABASE()" : u"SELECT DB_NAME()");
    if (!OpenCursor(cursor, {current, {}}) || !cursor.FetchNext() || !cursor.GetFieldValueAt(0).equalsNoCase(database)) {
        if (lastError.length() == 0) lastError = qelString(u"The new database could not be selected");
        closeConnection();
        return 0;
    }
    cursor.Close();
    EnsureCompanyTables();
    return 1;
}

int qelDatabase::CreateDatabase(const qelString& name, const qelString& driver, const qelString& server, int port,
                                const qelString& user, const qelString& password, int windowsAuthentication) {
    if (name.length() == 0) {
        lastError = qelString(u"No database was named");
        return 0;
    }
    databasePath = name;
    if (databaseKind == KindSQLite) return openSqlite(name);
    qelString driverName;
    if (!resolveDriver(driver, driverName)) return 0;
    qelSqlBuilder builder = GetSqlBuilder();
    qelString admin = qelString(databaseKind == KindMariaDB ? u"" : u"master");
    if (!openOdbc(builder.connectionString(driverName, server, port, admin, user, password, windowsAuthentication)))
        return 0;
    qelString quoted = builder.getDialect().quoteIdentifier(name);
    lastError = qelString();
    if (databaseKind == KindMariaDB) {
        // A connection made again goes on in the new database too.
        if (!runOnOdbc(qelString(u"CREATE DATABASE IF NOT EXISTS ") + quoted + u" CHARACTER SET utf8mb4", {}, nullptr) ||
            !native.odbc->RunForSession(qelString(u"USE ") + quoted)) {
            if (lastError.isEmpty()) lastError = native.odbc->GetLastError();
            closeConnection();
            return 0;
        }
        return endOdbcSetup(name);
    }
    std::vector<qelSqlStatement> script = builder.sqlServerSetup(name, loginName, loginPassword);
    for (size_t i = 0; i < script.size(); ++i) {
        int ok = native.odbc->Execute(script[i].text, script[i].params);
        // 1801: the database exists already. The login steps may find
        // their login or user in place.
        bool decisive = i == 1 || i == 2;
        if (!ok && decisive && !(i == 1 && native.odbc->GetLastNativeError() == 1801)) {
            lastError = native.odbc->GetLastError();
            closeConnection();
            return 0;
        }
    }
    return endOdbcSetup(name);
}

int qelDatabase::Close() {
    if (!connected) return 1;
    closeConnection();
    return 1;
}

int qelDatabase::OpenCursor(ReadOnlyCursor& cursor, const qelSqlStatement& statement) {
    return OpenCursor(cursor, statement.text, statement.params);
}

int qelDatabase::OpenCursor(ReadOnlyCursor& cursor, const qelString& sql, const qelSqlParams& params) {
    if (!cursor.Open(&native, databaseKind, sql, params)) {
        lastError = cursor.GetLastError();
        return 0;
    }
    return 1;
}
