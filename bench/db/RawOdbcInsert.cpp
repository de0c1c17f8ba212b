/*
 * Opens an ODBC connection to a MariaDB server, prepares one INSERT and runs it row by row,
 * fetching the new NativeID after each execution. Handles are made in the order environment,
 * connection, statement, and a failed connect or mode change ends the constructor before the
 * prepared flag is set, which makes insert refuse to run. Checked calls share one helper that
 * stores the diagnostic text for the caller. For the rows to be undone, begin has to come before
 * insert and rollback after it.
 */
#include "bench/db/RawOdbcInsert.h"

#include <sql.h>
#include <sqlext.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

constexpr int kTexts = 9;
constexpr int kTextChars = 64;

// UTF-16 copy of an ASCII text into a bound buffer; the byte length.
SQLLEN put(SQLWCHAR* buffer, const std::string& ascii) {
    // A text of 64 or more characters is cut to 63, which leaves room for the terminating zero.
    size_t n = ascii.size() < kTextChars ? ascii.size() : kTextChars - 1;
    for (size_t i = 0; i < n; ++i) buffer[i] = static_cast<SQLWCHAR>(ascii[i]);
    buffer[n] = 0;
    return static_cast<SQLLEN>(n * sizeof(SQLWCHAR));
}

}  // namespace

RawOdbcInsert::RawOdbcInsert(int port, const std::string& database) {
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment);
    // The version has to be set before a connection handle is allocated, or the driver manager
    // rejects the allocation.
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection);
    std::string text = "Driver={MariaDB Unicode};Server={127.0.0.1};Port=" + std::to_string(port) + ";Database={" +
                       database + "};Uid={qeltest};Pwd={qeltest};Option=2;";
    if (!check(SQLDriverConnect(connection, nullptr, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS, nullptr, 0,
                                nullptr, SQL_DRIVER_NOPROMPT),
               SQL_HANDLE_DBC, connection))
        return;
    SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement);
    const char* mode = "SET SESSION sql_mode = CONCAT(@@SESSION.sql_mode, ',NO_BACKSLASH_ESCAPES')";
    if (!check(SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(mode)), SQL_NTS), SQL_HANDLE_STMT,
               statement))
        return;
    const char* sql =
        "INSERT INTO Product (qeluid, lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, "
        "CreatedDate, Sku, Name, Price) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING NativeID";
    prepared = check(SQLPrepare(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql)), SQL_NTS),
                     SQL_HANDLE_STMT, statement);
}

RawOdbcInsert::~RawOdbcInsert() {
    if (statement) SQLFreeHandle(SQL_HANDLE_STMT, statement);
    if (connection) {
        SQLDisconnect(connection);
        SQLFreeHandle(SQL_HANDLE_DBC, connection);
    }
    if (environment) SQLFreeHandle(SQL_HANDLE_ENV, environment);
}

// SQL_SUCCESS_WITH_INFO passes, while SQL_NO_DATA counts as a failure, so a fetch that finds no
// row fails too. The zeroed buffers keep the stored text well defined when there is no diagnostic
// record.
bool RawOdbcInsert::check(short rc, short handleType, void* handle) {
    if (SQL_SUCCEEDED(rc)) return true;
    SQLCHAR state[6] = {0}, message[1024] = {0};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    SQLGetDiagRec(handleType, handle, 1, state, &native, message, sizeof(message), &length);
    lastError = std::string(reinterpret_cast<char*>(state)) + " " + reinterpret_cast<char*>(message);
    return false;
}

void RawOdbcInsert::begin() {
    SQLSetConnectAttr(connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
}

void RawOdbcInsert::rollback() {
    // Roll back first: turning autocommit on while a transaction is open would commit its rows.
    SQLEndTran(SQL_HANDLE_DBC, connection, SQL_ROLLBACK);
    SQLSetConnectAttr(connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
}

bool RawOdbcInsert::insert(int rows) {
    if (!prepared) return false;
    // Texts: the key, the dates and times, location, active flag, created
    // date, Sku and Name; then the price as a number.
    SQLWCHAR texts[kTexts][kTextChars];
    SQLLEN lengths[kTexts + 1];
    double price = 12.5;
    // Binding stores addresses, and the values are read at each SQLExecute. The buffers are
    // locals, so every call has to bind them again.
    for (int i = 0; i < kTexts; ++i)
        if (!check(SQLBindParameter(statement, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_WCHAR,
                                    SQL_WVARCHAR, kTextChars, 0, texts[i], 0, &lengths[i]),
                   SQL_HANDLE_STMT, statement))
            return false;
    if (!check(SQLBindParameter(statement, kTexts + 1, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 15, 0, &price, 0,
                                &lengths[kTexts]),
               SQL_HANDLE_STMT, statement))
        return false;
    const std::string date = "20240101", time = "101010101";
    lengths[1] = put(texts[1], date);
    lengths[2] = put(texts[2], time);
    lengths[3] = put(texts[3], date + time);
    lengths[4] = put(texts[4], "1");
    lengths[5] = put(texts[5], "Y");
    lengths[6] = put(texts[6], date);
    lengths[8] = put(texts[8], "Inserted product");
    // A double needs no length, but the slot is read at execution and must not hold SQL_NULL_DATA
    // by chance.
    lengths[kTexts] = 0;
    // Keys of the layer's shape: date, time, twelve random digits, a counter.
    std::mt19937_64 random(11);
    for (int row = 0; row < rows; ++row) {
        // At most twelve digits, so the padding count cannot go below zero: 42 becomes ten zeros
        // and 42. The key is then 29 characters plus the row number, well within the buffer.
        std::string digits = std::to_string(random() % 1000000000000ULL);
        lengths[0] = put(texts[0], date + time + std::string(12 - digits.size(), '0') + digits + std::to_string(row));
        lengths[7] = put(texts[7], std::to_string(row));
        if (!check(SQLExecute(statement), SQL_HANDLE_STMT, statement)) return false;
        int64_t id = 0;
        SQLLEN indicator = 0;
        if (!check(SQLFetch(statement), SQL_HANDLE_STMT, statement) ||
            !check(SQLGetData(statement, 1, SQL_C_SBIGINT, &id, 0, &indicator), SQL_HANDLE_STMT, statement))
            return false;
        // Closes the cursor so that the statement can execute again; the prepared text and the
        // bindings stay.
        SQLFreeStmt(statement, SQL_CLOSE);
    }
    return true;
}
