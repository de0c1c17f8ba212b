/*
 * Talks to a MariaDB server through plain ODBC calls. A connection hands out prepared statements
 * by their SQL text; a run moves its values into the parameter buffers and executes, and each
 * fetch turns one row into UTF-16 texts that stay until the next fetch. Statements report their
 * errors through the connection's check, so the last diagnostics and the failure flag are shared
 * by all statements of a connection. A statement that gave rows has to be closed before it runs
 * again, which readAll does itself and callers of run and fetch do on their own.
 */
#include "bench/RawOdbc.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>

#include "foundation/qelString.h"

// sqlText passes char16_t buffers off as SQLWCHAR by a cast, which only works when both are the
// same size.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager must use 16-bit wide characters");
// The header keeps indicators as long so that it needs no ODBC headers; their addresses are given
// to the driver as SQLLEN pointers.
static_assert(sizeof(SQLLEN) == sizeof(long), "SQLLEN is expected to be a long");

namespace {

// Columns up to this many characters are bound; longer ones are read with
// SQLGetData at each row.
constexpr SQLULEN kBoundChars = 4096;

// Widens byte by byte, so only ASCII comes out right; other texts have to travel as bound values.
std::u16string wide(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// ODBC takes a non-const pointer even for input. The string must outlive the call, and its
// terminator is what SQL_NTS relies on.
SQLWCHAR* sqlText(std::u16string& text) { return reinterpret_cast<SQLWCHAR*>(text.data()); }

}  // namespace

RawOdbc::RawOdbc(int port, const std::string& database) {
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment);
    // The ODBC version has to be set before a connection handle can be allocated from the
    // environment.
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection);
    SQLSetConnectAttrW(connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON),
                       SQL_IS_UINTEGER);
    std::u16string text = wide("Driver={MariaDB Unicode};Server={127.0.0.1};Port=" + std::to_string(port) +
                               ";Database={" + database + "};Uid={qeltest};Pwd={qeltest};Option=2;CHARSET=utf8mb4;");
    if (!check(SQLDriverConnectW(connection, nullptr, sqlText(text), static_cast<SQLSMALLINT>(text.size()), nullptr,
                                 0, nullptr, SQL_DRIVER_NOPROMPT),
               SQL_HANDLE_DBC, connection))
        return;
    // Appends to the session's modes instead of replacing them. Both settings must succeed before
    // ready() answers true.
    connected = exec("SET SESSION sql_mode = CONCAT(@@SESSION.sql_mode, ',NO_BACKSLASH_ESCAPES')") &&
                exec("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED");
}

RawOdbc::~RawOdbc() {
    // The statement handles belong to the connection, so they are freed while it is still open;
    // the member's own destruction would come after the disconnect.
    statements.clear();
    if (connection) {
        SQLDisconnect(connection);
        SQLFreeHandle(SQL_HANDLE_DBC, connection);
    }
    if (environment) SQLFreeHandle(SQL_HANDLE_ENV, environment);
}

// The handle must be the one the failed call reports on: for a failed allocation that is the
// parent, not the new handle. SQL_SUCCESS_WITH_INFO counts as success. Only the first diagnostic
// record is kept, and a later success clears neither the text nor the failure flag.
bool RawOdbc::check(short rc, short handleType, void* handle) {
    if (SQL_SUCCEEDED(rc)) return true;
    anyFailure = true;
    // Five characters of SQLSTATE and a terminator; zeroed, so that both read as empty texts when
    // there is no record.
    SQLCHAR state[6] = {0}, message[1024] = {0};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    SQLGetDiagRec(handleType, handle, 1, state, &native, message, sizeof(message), &length);
    lastError = std::string(reinterpret_cast<char*>(state)) + " " + reinterpret_cast<char*>(message);
    return false;
}

bool RawOdbc::exec(const std::string& sql) {
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!check(SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement), SQL_HANDLE_DBC, connection)) return false;
    std::u16string text = wide(sql);
    SQLRETURN rc = SQLExecDirectW(statement, sqlText(text), SQL_NTS);
    // An UPDATE or DELETE that touches no row answers SQL_NO_DATA, which is no error here. The
    // diagnostics must be read before the handle is freed.
    const bool done = rc == SQL_NO_DATA || check(rc, SQL_HANDLE_STMT, statement);
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return done;
}

// The map owns the statement, so the pointer stays good as long as the connection object lives.
// The same SQL gives the same statement, with one set of buffers and one open result.
RawOdbcStatement* RawOdbc::prepared(const std::string& sql) {
    auto found = statements.find(sql);
    if (found != statements.end()) return found->second.get();
    SQLHSTMT handle = SQL_NULL_HSTMT;
    if (!check(SQLAllocHandle(SQL_HANDLE_STMT, connection, &handle), SQL_HANDLE_DBC, connection)) return nullptr;
    // Owns the handle from here on, so a failed prepare frees it on return. Nothing is stored
    // then, and the next call tries again.
    auto statement = std::make_unique<RawOdbcStatement>(*this, handle);
    std::u16string text = wide(sql);
    if (!check(SQLPrepareW(handle, sqlText(text), SQL_NTS), SQL_HANDLE_STMT, handle) || !statement->bindColumns())
        return nullptr;
    return statements.emplace(sql, std::move(statement)).first->second.get();
}

bool RawOdbc::run(const std::string& sql, const RawOdbcValues& values) {
    RawOdbcStatement* statement = prepared(sql);
    return statement && statement->run(values);
}

int RawOdbc::read(const std::string& sql, const RawOdbcValues& values) {
    RawOdbcStatement* statement = prepared(sql);
    return statement ? statement->readAll(values) : -1;
}

void RawOdbc::begin() {
    // Sends no BEGIN: with autocommit off, the next statement opens the transaction.
    SQLSetConnectAttrW(connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF),
                       SQL_IS_UINTEGER);
}

bool RawOdbc::commit() {
    const bool done = check(SQLEndTran(SQL_HANDLE_DBC, connection, SQL_COMMIT), SQL_HANDLE_DBC, connection);
    SQLSetConnectAttrW(connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON),
                       SQL_IS_UINTEGER);
    return done;
}

void RawOdbc::rollback() {
    // The rollback must come first, as switching autocommit back on commits a transaction that is
    // still open.
    SQLEndTran(SQL_HANDLE_DBC, connection, SQL_ROLLBACK);
    SQLSetConnectAttrW(connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON),
                       SQL_IS_UINTEGER);
}

RawOdbcStatement::RawOdbcStatement(RawOdbc& owner, void* handle) : connection(owner), statement(handle) {}

RawOdbcStatement::~RawOdbcStatement() {
    if (statement) SQLFreeHandle(SQL_HANDLE_STMT, statement);
}

// Calls the driver only when the buffer's address, its size or the kind of value changes;
// otherwise refilling the buffer is enough, as the driver reads it at SQLExecute. A first text of
// 10 characters gets 64 bytes, so later ones of up to 63 fit, while one of 64 needs 65 and is
// bound anew.
bool RawOdbcStatement::bind(size_t index, const RawOdbcValue& value) {
    if (index >= parameters.size()) parameters.resize(index + 1);
    Parameter& p = parameters[index];
    const SQLUSMALLINT number = static_cast<SQLUSMALLINT>(index + 1);
    const bool rebind = p.buffer.empty() || p.isNumber != value.isNumber ||
                        (!value.isNumber && value.text.size() + 1 > p.buffer.size());
    if (value.isNumber) {
        p.number = value.number;
        p.indicator = 0;
    } else {
        if (rebind) p.buffer.assign(std::max<size_t>(value.text.size() + 1, 64), 0);
        std::copy(value.text.begin(), value.text.end(), p.buffer.begin());
        p.indicator = static_cast<long>(value.text.size());
    }
    p.isNumber = value.isNumber;
    if (!rebind) return true;
    if (value.isNumber) {
        // Numbers are sent from p.number; the single byte only marks the parameter as bound.
        p.buffer.assign(1, 0);
        return connection.check(SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 15, 0,
                                                 &p.number, 0, &p.indicator),
                                SQL_HANDLE_STMT, statement);
    }
    const SQLLEN bytes = static_cast<SQLLEN>(p.buffer.size());
    return connection.check(SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                             p.buffer.size() - 1, 0, p.buffer.data(), bytes, &p.indicator),
                            SQL_HANDLE_STMT, statement);
}

// Runs after the prepare and before any execution. A statement without a result has no columns,
// and the loop does nothing.
bool RawOdbcStatement::bindColumns() {
    SQLSMALLINT count = 0;
    if (!connection.check(SQLNumResultCols(statement, &count), SQL_HANDLE_STMT, statement)) return false;
    // Sized once, before binding: the driver keeps the addresses of the buffers and indicators
    // inside these elements.
    columns.resize(static_cast<size_t>(count));
    for (SQLSMALLINT i = 0; i < count; ++i) {
        Column& c = columns[static_cast<size_t>(i)];
        SQLCHAR name[256] = {0};
        SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        if (!connection.check(SQLDescribeCol(statement, static_cast<SQLUSMALLINT>(i + 1), name, sizeof(name),
                                             &nameLength, &type, &size, &digits, &nullable),
                              SQL_HANDLE_STMT, statement))
            return false;
        c.name = reinterpret_cast<char*>(name);
        // Four bytes a character, room for a number's sign, point and
        // digits, and the terminator.
        if (size == 0 || size > kBoundChars) continue;
        // A varchar(30) gets 30 * 4 + 4 = 124 bytes.
        c.buffer.assign(size * 4 + 4, 0);
        c.bound = true;
        if (!connection.check(SQLBindCol(statement, static_cast<SQLUSMALLINT>(i + 1), SQL_C_CHAR, c.buffer.data(),
                                         static_cast<SQLLEN>(c.buffer.size()), &c.indicator),
                              SQL_HANDLE_STMT, statement))
            return false;
    }
    return true;
}

bool RawOdbcStatement::run(const RawOdbcValues& values) {
    for (size_t i = 0; i < values.size(); ++i)
        if (!bind(i, values[i])) return false;
    SQLRETURN rc = SQLExecute(statement);
    if (rc != SQL_NO_DATA && !connection.check(rc, SQL_HANDLE_STMT, statement)) return false;
    return true;
}

bool RawOdbcStatement::fetch() {
    SQLRETURN rc = SQLFetch(statement);
    if (rc == SQL_NO_DATA || !connection.check(rc, SQL_HANDLE_STMT, statement)) return false;
    // The long columns, read whole in parts.
    for (size_t i = 0; i < columns.size(); ++i) {
        Column& c = columns[i];
        // The driver has already filled the bound columns during SQLFetch.
        if (c.bound) continue;
        std::vector<char>& value = c.buffer;
        value.clear();
        char part[2048];
        SQLLEN reported = 0;
        while ((rc = SQLGetData(statement, static_cast<SQLUSMALLINT>(i + 1), SQL_C_CHAR, part, sizeof(part),
                                &reported)) != SQL_NO_DATA) {
            if (!connection.check(rc, SQL_HANDLE_STMT, statement)) return false;
            if (reported == SQL_NULL_DATA) break;
            // The length reported is what was left before this part. A value of 5000 bytes reports
            // 5000, 2953 and 906: the first two parts give 2047 bytes each, as the last byte of a
            // full part is the terminator, and the third ends the value.
            const bool whole = reported != SQL_NO_TOTAL && reported < static_cast<SQLLEN>(sizeof(part));
            value.insert(value.end(), part, part + (whole ? reported : static_cast<SQLLEN>(sizeof(part)) - 1));
            if (whole) break;
        }
        c.indicator = reported == SQL_NULL_DATA ? SQL_NULL_DATA : static_cast<long>(value.size());
    }
    // Every value of the row as UTF-16, as the layer reads a row.
    for (Column& c : columns) {
        // A bound buffer keeps room for its terminator.
        const size_t room = c.bound ? c.buffer.size() - 1 : c.buffer.size();
        // NULL has a negative indicator and reads as an empty text. The indicator of a truncated
        // value can exceed the buffer, hence the limit.
        const size_t n = c.indicator <= 0 ? 0 : std::min(static_cast<size_t>(c.indicator), room);
        utf8ToWide(std::string_view(c.buffer.data(), n), c.text);
    }
    return true;
}

// The view points into the column and changes with the next fetch. A position out of range, such
// as the -1 of column(), gives an empty text.
std::u16string_view RawOdbcStatement::text(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= columns.size()) return {};
    return columns[static_cast<size_t>(index)].text;
}

int RawOdbcStatement::column(const char* name) const {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == name) return static_cast<int>(i);
    return -1;
}

// Drops only the open result; the prepared statement and its bindings stay for the next run.
void RawOdbcStatement::close() { SQLFreeStmt(statement, SQL_CLOSE); }

int RawOdbcStatement::readAll(const RawOdbcValues& values) {
    if (!run(values)) return -1;
    int rows = 0;
    while (fetch()) ++rows;
    close();
    return rows;
}

long RawOdbcStatement::changed() const {
    SQLLEN rows = 0;
    SQLRowCount(statement, &rows);
    return rows;
}
