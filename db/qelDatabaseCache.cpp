#include "db/qelDatabaseCache.h"

#include <sqlite3.h>

#include "db/ReadOnlyCursor.h"
#include "db/qelSqlBuilder.h"
#include "db/qelSqliteCatalog.h"
#include "db/qelSqliteLibrary.h"
#include "db/qelSqliteStatement.h"
#include "foundation/qelFile.h"
#include "foundation/qelGlobals.h"

// The connection that every instance of the process shares.
struct qelCacheConnection {
    sqlite3* handle = nullptr;
    // Numbers the keys of inserted rows; the first key of a run uses 1.
    int64_t keyCounter = 0;
    ~qelCacheConnection() {
        if (handle) sqlite3_close_v2(handle);
    }
};

namespace {

const int kSQLite = 1001;
const char16_t* const kComparisons[] = {u"=", u"<>", u"!=", u"<", u">", u"<=", u">=", u"LIKE", u"NOT LIKE"};

std::weak_ptr<qelCacheConnection>& sharedConnection() {
    static std::weak_ptr<qelCacheConnection> connection;
    return connection;
}

const qelSqlDialect& dialect() {
    static const qelSqlDialect sqlite(qelSqlDialect::SQLite);
    return sqlite;
}

qelString quoted(const qelString& name) { return dialect().quoteIdentifier(name); }

qelString quoted(const char16_t* name) { return quoted(qelString(name)); }

bool isPatternOperator(const qelString& op) {
    return op.equalsNoCaseCStr(u"contains") || op.equalsNoCaseCStr(u"startsWith") ||
           op.equalsNoCaseCStr(u"endsWith") || op.equalsNoCaseCStr(u"%");
}

bool isComparison(const qelString& op) {
    for (const char16_t* c : kComparisons)
        if (op.equalsNoCaseCStr(c)) return true;
    return false;
}

// One term of a cache filter: compared as stored (no case folding), the
// value bound unless it is the program's own expression.
bool termSql(const RecordsetFilter& f, qelString& term, qelSqlParams& params) {
    qelString column = quoted(f.column);
    qelString op = f.operatorText;
    op.trim();
    if (isPatternOperator(op)) {
        if (f.isExpression) {
            term = column + u" LIKE " + f.value;
            return true;
        }
        qelString pattern = dialect().escapeLike(f.value);
        if (op.equalsNoCaseCStr(u"contains")) pattern = qelString(u"%") + pattern + u"%";
        else if (op.equalsNoCaseCStr(u"endsWith")) pattern = qelString(u"%") + pattern;
        else pattern = pattern + u"%";
        params.push_back(qelSqlValue(pattern));
        term = column + u" LIKE ?" + dialect().likeEscapeClause();
        return true;
    }
    if (!isComparison(op)) return false;
    if (op.contains(u"LIKE", false)) op = qelString(u" ") + op + u" ";
    if (f.isExpression) {
        term = column + op + f.value;
    } else {
        params.push_back(qelSqlValue(f.value));
        term = column + op + u"?";
    }
    if (op.equalsNoCaseCStr(u"<>")) term = qelString(u"(") + term + u" or " + column + u" IS NULL  )";
    return true;
}

}  // namespace

const char16_t* const qelDatabaseCache::FileName = u"qelDatabaseCacheCmn.db";

qelDatabaseCache::qelDatabaseCache() : temporaryFolder(qelFile::getTempFolder()) {
    if (temporaryFolder.length() > 255) temporaryFolder = qelString();
    cacheDatabasePath = temporaryFolder + FileName;
    Open();
}

qelDatabaseCache::~qelDatabaseCache() {
    while (!recordsets.empty()) RecordsetClose(recordsets.back()->handle);
    RollbackTransaction();
    releaseConnection();
}

qelDatabaseCache* qelDatabaseCache::installGlobal() {
    if (!cacheDatabase.isInstalled()) cacheDatabase.install(std::make_unique<qelDatabaseCache>());
    return cacheDatabase.get<qelDatabaseCache>();
}

qelDatabaseCache* qelDatabaseCache::getGlobal() {
    return cacheDatabase.isInstalled() ? cacheDatabase.get<qelDatabaseCache>() : nullptr;
}

void qelDatabaseCache::releaseConnection() {
    open = 0;
    connection.forgetReadStatements();
    connection.sqliteHandle = nullptr;
    shared.reset();
}

int qelDatabaseCache::Open() {
    if (open) return 1;
    if (temporaryFolder.length() == 0) {
        lastError = qelString(u"No temporary folder for the cache database");
        return 0;
    }
    shared = sharedConnection().lock();
    if (!shared) {
        std::string path;
        (temporaryFolder + FileName).toUtf8(path);
        sqlite3* handle = nullptr;
        qelSqliteLibrary::prepare();
        int rc = sqlite3_open_v2(path.c_str(), &handle,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
                                 nullptr);
        if (rc != SQLITE_OK) {
            lastError = handle ? qelString(qelSqliteStatement::messageOf(handle).c_str()) : qelString(u"out of memory");
            if (handle) sqlite3_close_v2(handle);
            return 0;
        }
        std::u16string ignored;
        qelSqliteStatement::executeAll(handle, u"PRAGMA encoding = \"UTF-8\"", {}, ignored);
        shared = std::make_shared<qelCacheConnection>();
        shared->handle = handle;
        sharedConnection() = shared;
    }
    connection.forgetReadStatements();
    connection.sqliteHandle = shared->handle;
    open = 1;
    BeginTransaction();
    return open;
}

int qelDatabaseCache::runStatement(const qelString& sql, const qelSqlParams& params) {
    if (!open) return 0;
    std::u16string text(sql.view());
    qelSqliteStatement statement;
    long tail = -1;
    if (!statement.prepare(connection.sqliteHandle, text, params, 0, &tail)) {
        lastError = qelString(statement.errorText().c_str());
        return 0;
    }
    if (tail >= 0) {
        lastError = qelString(u"Only one statement can be run at a time");
        return 0;
    }
    qelSqliteStatement::StepResult r;
    while ((r = statement.step()) == qelSqliteStatement::Row) {
    }
    if (r == qelSqliteStatement::Error) {
        lastError = qelString(statement.errorText().c_str());
        return 0;
    }
    return 1;
}

int qelDatabaseCache::BeginTransaction() {
    if (!open) return 0;
    // The run's transaction is open once for all instances.
    if (!sqlite3_get_autocommit(connection.sqliteHandle)) return 1;
    return runStatement(qelString(u"BEGIN TRANSACTION"), {});
}

int qelDatabaseCache::RollbackTransaction() {
    if (!open) return 0;
    if (shared.use_count() > 1) {
        // Others still work in the transaction: only this instance's tables go.
        int ok = 1;
        for (const qelString& table : ownTables)
            if (!runStatement(qelString(u"DROP TABLE IF EXISTS ") + quoted(table), {})) ok = 0;
        ownTables.clear();
        return ok;
    }
    ownTables.clear();
    if (sqlite3_get_autocommit(connection.sqliteHandle)) return 1;
    return runStatement(qelString(u"ROLLBACK TRANSACTION"), {});
}

int64_t qelDatabaseCache::nextKeyNumber() { return shared ? ++shared->keyCounter : 0; }

int qelDatabaseCache::ExecuteSql(const qelString& sql, const qelSqlParams& params) {
    return runStatement(sql, params);
}

int qelDatabaseCache::GetLastError(qelString& text) {
    text = lastError;
    return 1;
}

int qelDatabaseCache::CreateTable(const qelString& table) {
    if (!open) return 0;
    auto column = [](const char16_t* name, int width) {
        return quoted(name) + u" VARCHAR(" + qelString::fromInt(width) + u")";
    };
    qelString sql = qelString(u"CREATE TABLE ") + quoted(table) + u"(" + column(u"qeluid", 40) + u", " +
                    column(u"lastupdatedate", 20) + u"," + column(u"lastupdatetime", 20) + u", " +
                    column(u"updatedatetime", 17) + u", " + column(u"locationid", 20) + u", " +
                    column(u"isactive", 1) + u", " + column(u"CreatedDate", 10) + u")";
    if (!runStatement(sql, {})) return 0;
    ownTables.push_back(table);
    CreateIndex(table, qelString(u"qeluid"), 1);
    CreateIndex(table, qelString(u"lastupdatedate"), 0);
    return 1;
}

int qelDatabaseCache::CreateIndex(const qelString& table, const qelString& columns, int unique) {
    if (!open || table.length() == 0 || columns.length() == 0) return 0;
    return runStatement(qelSqlBuilder(dialect()).createIndex(table, columns, unique), {});
}

int qelDatabaseCache::AddColumn(const qelString& table, const qelString& column, const qelString& type, int,
                                int width, int, int, int, int, int, const qelString&) {
    if (!open) return 0;
    qelString sql;
    if (!qelSqlBuilder(dialect()).addColumn(table, column, type, width, sql)) return 0;
    return runStatement(sql, {});
}

std::vector<ColumnInfo> qelDatabaseCache::ListColumns(const qelString& table) {
    if (!open) return {};
    return qelSqliteCatalog::listColumns(connection, table, lastError);
}

qelString qelDatabaseCache::FiltersToSql(const std::vector<RecordsetFilter>& filters, qelSqlParams& params) {
    qelString condition;
    for (const RecordsetFilter& f : filters) {
        qelString term;
        if (!termSql(f, term, params)) {
            lastError = qelString(u"Invalid filter operator ") + f.operatorText + u" for column " + f.column;
            return qelString();
        }
        if (condition.length() > 0) condition.append(qelString(u" and "));
        condition.append(term);
    }
    return condition;
}

int qelDatabaseCache::Prepare(ReadOnlyCursor& cursor, const qelString& sql, const qelSqlParams& params) {
    if (!open) return 0;
    if (!cursor.Open(&connection, kSQLite, sql, params)) {
        lastError = cursor.GetLastError();
        if (lastError.length() == 0) lastError = qelString(u"Error executing ") + sql;
        return 0;
    }
    return 1;
}

int qelDatabaseCache::ReadRowByKey(const qelString& table, const qelString& key, std::vector<FieldValue>& fields) {
    ReadOnlyCursor cursor;
    qelSqlStatement s = qelSqlBuilder(dialect()).selectRowByKey(table, key);
    if (!Prepare(cursor, s.text, s.params)) return 0;
    if (!cursor.FetchNext()) {
        if (cursor.HasError()) lastError = cursor.GetLastError();
        return 0;
    }
    for (FieldValue& f : fields) f.value = cursor.GetFieldValue(f.name);
    return 1;
}
