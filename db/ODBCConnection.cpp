/*
 * Runs SQL over one ODBC connection and keeps prepared statements for reuse on two shelves, one
 * for queries and one for writes. A call first checks that the link stands and runs its statement;
 * after a lost connection it may reconnect and run once more if that cannot repeat a write. Failed
 * runs pass through storeDiagnostics, whose error codes and flags steer these retries. A query
 * goes from OpenQuery through FetchNext and the column readers to CloseQuery, which puts the
 * statement back on its shelf.
 */
#include "db/ODBCConnection.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "db/OdbcLibrary.h"
#include "db/qelDatabaseWait.h"

// Texts are passed to the driver manager by a cast between the two types, not by conversion, so
// another width must stop the build.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager must use 16-bit wide characters");
// The length indicators are kept as long and their addresses are handed over where ODBC expects a
// pointer to SQLLEN.
static_assert(sizeof(SQLLEN) == sizeof(long), "SQLLEN is expected to be a long");

namespace {

// SQL_NO_DATA is not counted as ok: callers for which an empty result is fine test for it
// themselves.
bool ok(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// ODBC takes input texts through non-const pointers, hence the const_cast. Nothing is copied, so
// the string must outlive the use of the pointer.
SQLWCHAR* wide(const qelString& text) {
    return reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(text.cStr()));
}

qelString fromWide(const SQLWCHAR* text, size_t count) {
    return qelString(std::u16string_view(reinterpret_cast<const char16_t*>(text), count));
}

// There is no length limit: the text must end in a NUL unit.
qelString fromWideZ(const SQLWCHAR* text) {
    size_t n = 0;
    while (text[n]) ++n;
    return fromWide(text, n);
}

// MariaDB's client errors of a connection that is gone: 2006 the server
// went away (nothing was sent), 2013 and 2055 the connection was lost
// while a statement ran, 1927 it was killed, 4031 it was idle too long,
// 1053 the server is shutting down; and the ODBC states of a broken link.
constexpr int kGoneAway = 2006;
// Either sign is enough: native code 2013 under the general state HY000 counts as lost, and so
// does state 08S01 with some other native code.
bool connectionLost(const qelString& state, int native) {
    for (int code : {kGoneAway, 2013, 2055, 1927, 4031, 1053})
        if (native == code) return true;
    return state == u"08S01" || state == u"08003" || state == u"08007";
}

// A statement that only reads: running it again changes nothing.
bool onlyReads(const qelString& sql) {
    // Leading spaces, line feeds and opening brackets are skipped, so "(SELECT 1)" is a read. A
    // text that begins with a tab, a comment or WITH is treated as a possible write.
    std::u16string_view text = sql.view();
    while (!text.empty() && (text.front() == u' ' || text.front() == u'\n' || text.front() == u'(')) text.remove_prefix(1);
    for (std::u16string_view word : {std::u16string_view(u"SELECT"), std::u16string_view(u"SHOW")}) {
        if (text.size() < word.size()) continue;
        bool same = true;
        // Clearing bit 0x20 makes an ASCII small letter a capital: 's' is 0x73 and becomes 0x53,
        // 'S'. So "select" matches as well.
        for (size_t i = 0; i < word.size() && same; ++i) same = (text[i] & ~0x20) == word[i];
        if (same) return true;
    }
    return false;
}

}  // namespace

// Reconnect puts this in front of the driver's own reason, which follows in brackets.
const char16_t* const ODBCConnection::unreachableText =
    u"The database server cannot be reached, and nothing is lost: what was not saved or shown yet stays as it "
    u"was, and can be done again once the server is back.";

ODBCConnection::ODBCConnection() = default;

// The environment is made at the first need and kept until the destructor. If functions of the
// ODBC library are missing, their report becomes lastError and no handle is made.
bool ODBCConnection::openEnvironment() {
    if (environment) return true;
    qelString missing;
    const OdbcFunctions& odbc = odbcApi(&missing);
    if (!missing.isEmpty()) {
        lastError = missing;
        return false;
    }
    SQLHENV env = SQL_NULL_HENV;
    odbc.SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
    if (!env) {
        lastError = qelString(u"The ODBC driver manager could not make an environment.");
        return false;
    }
    // The ODBC version has to be declared before a connection handle can be allocated from the
    // environment.
    odbc.SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    environment = env;
    return true;
}

// Handles go from child to parent: statements and link in Disconnect, then the connection handle,
// then the environment. ODBC refuses to free an environment that still has connections.
ODBCConnection::~ODBCConnection() {
    Disconnect();
    if (connection) odbcApi().SQLFreeHandle(SQL_HANDLE_DBC, connection);
    if (environment) odbcApi().SQLFreeHandle(SQL_HANDLE_ENV, environment);
}

// Reads the first diagnostic record of a handle. Without a handle or a record, the earlier error
// values stay. The flags contended and lost are raised here but not lowered, so they outlast the
// statement that caused them.
void ODBCConnection::storeDiagnostics(int handleType, void* handle) {
    if (!handle) return;
    SQLWCHAR state[6] = {0};
    SQLINTEGER native = 0;
    SQLWCHAR message[4096] = {0};
    SQLSMALLINT length = 0;
    SQLRETURN rc = odbcApi().SQLGetDiagRecW(static_cast<SQLSMALLINT>(handleType), handle, 1, state, &native, message,
                                            static_cast<SQLSMALLINT>(sizeof(message) / sizeof(message[0])), &length);
    if (!ok(rc)) return;
    // The driver reports the full length even of a message it had to cut: 5000 becomes 4095, which
    // leaves out the terminator, and a negative length becomes 0.
    size_t n = std::min<size_t>(static_cast<size_t>(std::max<SQLSMALLINT>(length, 0)), 4095);
    lastError = fromWide(message, n);
    lastState = fromWideZ(state);
    lastNativeError = static_cast<int>(native);
    // 40001: serialization failure (a deadlock); 1205: lock wait timeout.
    if (lastState == qelString(u"40001") || lastNativeError == 1213 || lastNativeError == 1205) contended = true;
    if (connectionLost(lastState, lastNativeError)) lost = true;
}

int ODBCConnection::ConnectWithString(const qelString& connectionString) {
    if (!openEnvironment()) return 0;
    // Must come before the text is stored, because Disconnect empties connectionText and the
    // session setup. Reconnect needs the stored text later.
    Disconnect();
    connectionText = connectionString;
    return connect(30);
}

// Each try gets a new connection handle and frees the one before it. Callers disconnect first,
// since a handle that is still connected cannot be freed. After a failure the unconnected handle
// stays in place until the next try or the destructor.
int ODBCConnection::connect(int loginSeconds) {
    if (connection) odbcApi().SQLFreeHandle(SQL_HANDLE_DBC, connection);
    SQLHDBC dbc = SQL_NULL_HDBC;
    odbcApi().SQLAllocHandle(SQL_HANDLE_DBC, environment, &dbc);
    connection = dbc;
    if (!dbc) return 0;
    // The login timeout has an effect only if it is set before connecting.
    odbcApi().SQLSetConnectAttrW(dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(loginSeconds)),
                                 SQL_IS_UINTEGER);
    odbcApi().SQLSetConnectAttrW(dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON),
                                 SQL_IS_UINTEGER);
    SQLWCHAR out[512] = {0};
    SQLSMALLINT outLength = 0;
    // SQL_DRIVER_NOPROMPT makes an incomplete connection string fail instead of opening a dialog.
    SQLRETURN rc = odbcApi().SQLDriverConnectW(dbc, nullptr, wide(connectionText),
                                               static_cast<SQLSMALLINT>(connectionText.length()), out, 512,
                                               &outLength, SQL_DRIVER_NOPROMPT);
    if (!ok(rc)) {
        storeDiagnostics(SQL_HANDLE_DBC, dbc);
        return 0;
    }
    connected = true;
    lost = false;
    inTransaction = false;
    // A new token for each connection. It is given to the statements prepared on it and released
    // in dropConnection.
    life = std::make_shared<const int>(0);
    // Some drivers delete the prepared statements when a transaction ends.
    SQLUSMALLINT onCommit = SQL_CB_PRESERVE, onRollback = SQL_CB_PRESERVE;
    odbcApi().SQLGetInfoW(dbc, SQL_CURSOR_COMMIT_BEHAVIOR, &onCommit, sizeof(onCommit), nullptr);
    odbcApi().SQLGetInfoW(dbc, SQL_CURSOR_ROLLBACK_BEHAVIOR, &onRollback, sizeof(onRollback), nullptr);
    // Both values start as SQL_CB_PRESERVE, so a driver that does not answer is taken to keep its
    // statements. A single SQL_CB_DELETE makes endTransaction empty the shelves.
    statementsOutliveTransactions = onCommit != SQL_CB_DELETE && onRollback != SQL_CB_DELETE;
    // Columns are bound only if SQLGetData may also read any column, in any order, bound ones
    // included. ReadText depends on that: it reads a wide column, or a bound value that outgrew
    // its buffer, with SQLGetData after the fetch. If one of the three bits is missing, nothing is
    // bound.
    SQLUINTEGER getData = 0;
    const SQLUINTEGER anyColumn = SQL_GD_ANY_COLUMN | SQL_GD_ANY_ORDER | SQL_GD_BOUND;
    bindsColumns = ok(odbcApi().SQLGetInfoW(dbc, SQL_GETDATA_EXTENSIONS, &getData, sizeof(getData), nullptr)) &&
                   (getData & anyColumn) == anyColumn;
    return 1;
}

// A setup statement is remembered once, and only after it succeeded. Reconnect replays the list in
// this order, so a new session gets the same settings as the first.
int ODBCConnection::RunForSession(const qelString& sql) {
    if (!Execute(sql)) return 0;
    if (std::find(sessionSetup.begin(), sessionSetup.end(), sql) == sessionSetup.end()) sessionSetup.push_back(sql);
    return 1;
}

// Replays the session setup through executeOnce, not Execute, which would call back into Reconnect
// if the link broke again. A connection whose setup fails is dropped, so that no statement runs in
// a half-prepared session.
int ODBCConnection::Reconnect() {
    if (connectionText.isEmpty() || !environment) return 0;
    dropConnection();
    bool made = connect(reconnectWaitSeconds) != 0;
    for (size_t i = 0; made && i < sessionSetup.size(); ++i) made = executeOnce(sessionSetup[i], {}, nullptr, false);
    if (made) return 1;
    // Saved now, because lastError is rebuilt around it below.
    const qelString reason = lastError;
    dropConnection();
    // connect clears this flag, so after a failed setup step it has to be raised again. With it
    // set, readyToRun tries to reconnect at the next call instead of just reporting that there is
    // no connection.
    lost = true;
    lastError = qelString(unreachableText) + u" (" + reason + u")";
    return 0;
}

// Keeps connectionText and sessionSetup, which Reconnect still needs. The connection handle is
// disconnected but not freed; connect or the destructor does that.
void ODBCConnection::dropConnection() {
    // The kept statements are freed while the connection stands; those
    // still lent are freed by the driver with it.
    ForgetStatements();
    life.reset();
    if (connected && connection) odbcApi().SQLDisconnect(connection);
    connected = false;
    inTransaction = false;
}

// The intended end of a connection, unlike a loss: with the text gone and lost cleared, readyToRun
// does not reconnect by itself.
void ODBCConnection::Disconnect() {
    dropConnection();
    connectionText = qelString();
    sessionSetup.clear();
    lost = false;
}

// Run before each new statement. A connection lost inside a transaction is not remade: the earlier
// statements are gone, and going on would carry out only the later ones. The caller has to end the
// transaction first; endTransaction clears inTransaction, and the next call may reconnect.
bool ODBCConnection::readyToRun() {
    if (!lost) return connected;
    if (inTransaction) {
        lastError = qelString(u"The connection to the database server was lost: the transaction was taken back.");
        return false;
    }
    return Reconnect() != 0;
}

// True means that the caller may run its statement a second time. The link is remade even when the
// answer is false, so that the next statement finds it standing. An UPDATE that failed with 2013
// may have been carried out and is not repeated; with 2006 it was not sent, so it is.
bool ODBCConnection::madeAgainAfterLoss(bool read) {
    if (!lost || inTransaction || connectionText.isEmpty()) return false;
    // Lost while the statement ran: the server may have run a write.
    const bool runAgain = read || lastNativeError == kGoneAway;
    // runAgain is settled before this call, because the statements run by Reconnect can overwrite
    // lastNativeError.
    if (!Reconnect()) return false;
    return runAgain;
}

// The caller owns the handle and ends it with freeStatement or puts it into an ODBCStatement. On
// failure the diagnostics come from the connection, as there is no statement to ask.
void* ODBCConnection::allocStatement() {
    if (!connected) return nullptr;
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!ok(odbcApi().SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement))) {
        storeDiagnostics(SQL_HANDLE_DBC, connection);
        return nullptr;
    }
    return statement;
}

void ODBCConnection::freeStatement(void* statement) {
    if (statement) odbcApi().SQLFreeHandle(SQL_HANDLE_STMT, statement);
}

// ODBC keeps the addresses given here and reads them when the statement runs, so text, narrow and
// indicator must stay in place until then. The indicator counts bytes, the column size counts
// units: "abc" as UTF-16 has size 3 and indicator 6. An empty text is declared with size 1 and
// indicator 0.
short ODBCConnection::bindText(void* statement, unsigned short number, std::u16string_view text, long& indicator,
                               std::string& narrow) {
    if (textsAsUtf8) {
        narrow = wideToUtf8(text);
        const size_t n = narrow.size();
        indicator = static_cast<long>(n);
        return odbcApi().SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_CHAR,
                                          n > 4000 ? SQL_LONGVARCHAR : SQL_VARCHAR, std::max<size_t>(n, 1), 0,
                                          narrow.data(), indicator, &indicator);
    }
    const size_t n = text.size();
    indicator = static_cast<long>(n * sizeof(char16_t));
    return odbcApi().SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_WCHAR,
                                      n > 4000 ? SQL_WLONGVARCHAR : SQL_WVARCHAR, std::max<size_t>(n, 1), 0,
                                      const_cast<char16_t*>(text.data()), indicator, &indicator);
}

bool ODBCConnection::holdsNul(std::u16string_view text) {
    // The driver reads a text back only up to a NUL: such a text is refused, not cut.
    if (text.find(u'\0') == std::u16string_view::npos) return false;
    lastError = qelString(u"A text holding a NUL character cannot be stored in this database.");
    return true;
}

// For statements that run once; bindKept serves the kept ones. Both vectors get their full size
// before the loop, because the driver holds addresses of their elements and growing them midway
// would move these.
bool ODBCConnection::bindParams(void* statement, const qelSqlParams& params, std::vector<long>& indicators,
                                std::vector<std::string>& narrow) {
    indicators.assign(params.size(), 0);
    narrow.resize(params.size());
    for (size_t i = 0; i < params.size(); ++i) {
        const qelSqlValue& v = params[i];
        SQLUSMALLINT number = static_cast<SQLUSMALLINT>(i + 1);
        SQLRETURN rc = SQL_SUCCESS;
        switch (v.kind()) {
            case qelSqlValue::Text: {
                if (holdsNul(v.text())) return false;
                rc = bindText(statement, number, v.text(), indicators[i], narrow[i]);
                break;
            }
            case qelSqlValue::Real:
                // Bound straight to the number inside params, which must therefore outlive the
                // run. The C type has a fixed size, so a buffer length of 0 is enough.
                rc = odbcApi().SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 15, 0,
                                                const_cast<double*>(&params[i].realValue()), 0, &indicators[i]);
                break;
            case qelSqlValue::Integer:
                rc = odbcApi().SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 19, 0,
                                                const_cast<int64_t*>(&params[i].integerValue()), 0, &indicators[i]);
                break;
            default:
                // With SQL_NULL_DATA the data pointer is not read and may be null, but a type has
                // to be named all the same.
                indicators[i] = SQL_NULL_DATA;
                rc = odbcApi().SQLBindParameter(statement, number, SQL_PARAM_INPUT,
                                                textsAsUtf8 ? SQL_C_CHAR : SQL_C_WCHAR,
                                                textsAsUtf8 ? SQL_VARCHAR : SQL_WVARCHAR, 1, 0, nullptr, 0,
                                                &indicators[i]);
                break;
        }
        if (!ok(rc)) {
            storeDiagnostics(SQL_HANDLE_STMT, statement);
            return false;
        }
    }
    return true;
}

namespace {

// Texts up to this long are bound as VARCHAR, longer ones as long texts.
constexpr size_t kShortText = 4000;

// Copies text into the room of a kept value as UTF-8 or UTF-16; the bytes
// it takes.
size_t fillText(std::vector<char>& room, std::u16string_view text, bool asUtf8, std::string& scratch) {
    if (!asUtf8) {
        const size_t bytes = text.size() * sizeof(char16_t);
        // The room at least doubles when it grows and does not shrink here, so repeated texts soon
        // settle at one address and bindKept can leave the binding alone. With 64 bytes of room,
        // 40 UTF-16 units need 80 bytes and the room becomes 128.
        if (room.size() < bytes) room.resize(std::max(bytes, 2 * room.size()));
        std::memcpy(room.data(), text.data(), bytes);
        return bytes;
    }
    // The OR of all units stays below 0x80 only if each of them is ASCII. Then a unit is exactly
    // one UTF-8 byte and no conversion is needed.
    char16_t high = 0;
    for (char16_t c : text) high |= c;
    if (high < 0x80) {
        // Mostly ASCII: narrowed in place.
        if (room.size() < text.size()) room.resize(std::max(text.size(), 2 * room.size()));
        for (size_t i = 0; i < text.size(); ++i) room[i] = static_cast<char>(text[i]);
        return text.size();
    }
    scratch = wideToUtf8(text);
    if (room.size() < scratch.size()) room.resize(std::max(scratch.size(), 2 * room.size()));
    std::memcpy(room.data(), scratch.data(), scratch.size());
    return scratch.size();
}

}  // namespace

// Binds to buffers inside the statement, not to params. A later run then copies its values into
// the same places and calls SQLBindParameter only for a parameter whose kind, buffer or text type
// changed. Another number of parameters starts all bindings afresh.
bool ODBCConnection::bindKept(ODBCStatement& statement, const qelSqlParams& params) {
    void* handle = statement.handle();
    std::vector<ODBCStatement::Parameter>& kept = statement.parameters;
    if (kept.size() != params.size()) {
        // The driver still holds addresses into the old elements, so it must let go of them before
        // assign destroys these.
        odbcApi().SQLFreeStmt(handle, SQL_RESET_PARAMS);
        kept.assign(params.size(), {});
    }
    for (size_t i = 0; i < params.size(); ++i) {
        const qelSqlValue& v = params[i];
        ODBCStatement::Parameter& p = kept[i];
        const SQLUSMALLINT number = static_cast<SQLUSMALLINT>(i + 1);
        bool rebind = p.kind != v.kind();
        SQLRETURN rc = SQL_SUCCESS;
        switch (v.kind()) {
            case qelSqlValue::Text: {
                if (holdsNul(v.text())) return false;
                const char* before = p.room.data();
                const size_t roomBefore = p.room.size();
                // With room in place even an empty text has an address to bind and a width above
                // zero.
                if (p.room.empty()) p.room.resize(64);
                const size_t bytes = fillText(p.room, v.text(), textsAsUtf8, narrowText);
                const bool longText = (textsAsUtf8 ? bytes : bytes / sizeof(char16_t)) > kShortText;
                // A moved or resized room makes the driver's address or length outdated, and
                // crossing 4000 changes the SQL type. Going from "abc" to "abcdef" in 64 bytes of
                // room changes neither, so no call is needed.
                rebind = rebind || p.room.data() != before || p.room.size() != roomBefore || longText != p.longText;
                p.longText = longText;
                // The driver reads this through its address at each run, so the new length counts
                // even without a new binding.
                p.indicator = static_cast<long>(bytes);
                if (!rebind) break;
                // Bound with the room's width, so that a longer text that fits needs no new binding.
                const size_t width = textsAsUtf8 ? p.room.size() : p.room.size() / sizeof(char16_t);
                // A short text may sit in a large room: after one of 5000 bytes the room stays
                // that wide, and the next short one is declared as VARCHAR of 4000, not 5000.
                rc = odbcApi().SQLBindParameter(
                    handle, number, SQL_PARAM_INPUT, textsAsUtf8 ? SQL_C_CHAR : SQL_C_WCHAR,
                    textsAsUtf8 ? (longText ? SQL_LONGVARCHAR : SQL_VARCHAR) : (longText ? SQL_WLONGVARCHAR : SQL_WVARCHAR),
                    longText ? width : std::min(width, kShortText), 0, p.room.data(),
                    static_cast<SQLLEN>(p.room.size()), &p.indicator);
                break;
            }
            case qelSqlValue::Real:
            case qelSqlValue::Integer: {
                const bool real = v.kind() == qelSqlValue::Real;
                // The value goes to the address bound earlier, which is why an unchanged kind
                // needs no call.
                p.real = v.realValue();
                p.whole = v.integerValue();
                p.indicator = 0;
                if (rebind)
                    rc = odbcApi().SQLBindParameter(handle, number, SQL_PARAM_INPUT, real ? SQL_C_DOUBLE : SQL_C_SBIGINT,
                                                    real ? SQL_DOUBLE : SQL_BIGINT, real ? 15 : 19, 0,
                                                    real ? static_cast<void*>(&p.real) : &p.whole, 0, &p.indicator);
                break;
            }
            default:
                // A NULL is bound with a null address. A value that follows must be bound anew,
                // and the changed kind brings that about.
                p.indicator = SQL_NULL_DATA;
                if (rebind)
                    rc = odbcApi().SQLBindParameter(handle, number, SQL_PARAM_INPUT,
                                                    textsAsUtf8 ? SQL_C_CHAR : SQL_C_WCHAR,
                                                    textsAsUtf8 ? SQL_VARCHAR : SQL_WVARCHAR, 1, 0, nullptr, 0,
                                                    &p.indicator);
                break;
        }
        if (!ok(rc)) {
            // Bound afresh at the next run.
            p.kind = -1;
            storeDiagnostics(SQL_HANDLE_STMT, handle);
            return false;
        }
        // Noted only after success, so that the next run compares with what the driver really has
        // bound.
        p.kind = v.kind();
    }
    return true;
}

bool ODBCConnection::run(void* statement, const qelString* directSql, const qelSqlParams& params, bool acceptNoData,
                         int64_t* rowCount) {
    // The driver reads these during execution, not while binding, so they have to live until
    // finishRun is over.
    std::vector<long> indicators;
    std::vector<std::string> narrow;
    if (!bindParams(statement, params, indicators, narrow)) return false;
    const bool done = finishRun(statement, directSql, acceptNoData, rowCount);
    // The bound values live in the caller's params.
    odbcApi().SQLFreeStmt(statement, SQL_RESET_PARAMS);
    return done;
}

// The bindings are not reset afterwards, unlike in run: they point into the statement and serve
// its next run. The null text makes execute run the prepared statement.
bool ODBCConnection::runKept(ODBCStatement& statement, const qelSqlParams& params, bool acceptNoData,
                             int64_t* rowCount) {
    return bindKept(statement, params) && finishRun(statement.handle(), nullptr, acceptNoData, rowCount);
}

// acceptNoData is for writes: ODBC answers SQL_NO_DATA for an UPDATE or DELETE that touched no
// row, which is a success there. rowCount is then left as the caller set it.
bool ODBCConnection::finishRun(void* statement, const qelString* directSql, bool acceptNoData, int64_t* rowCount) {
    const SQLRETURN rc = execute(statement, directSql);
    if (!ok(rc) && !(acceptNoData && rc == SQL_NO_DATA)) return false;
    SQLLEN rows = 0;
    if (rowCount && ok(rc) && ok(odbcApi().SQLRowCount(statement, &rows))) *rowCount = rows;
    return true;
}

// Repeats the statement while the server reports a lock wait timeout and rowLockWaitMs is not used
// up. The time is checked between steps: with 10 seconds allowed and a server timeout of 3, the
// runs end at 3, 6, 9 and 12 seconds, and the fourth is the last.
short ODBCConnection::execute(void* statement, const qelString* directSql) {
    const auto since = std::chrono::steady_clock::now();
    // storeDiagnostics raises contended at the first timeout, even if a later step gets the lock,
    // so the earlier value is kept to be put back.
    const bool contendedBefore = contended;
    auto once = [&] {
        const SQLRETURN rc = directSql ? odbcApi().SQLExecDirectW(statement, wide(*directSql), SQL_NTS)
                                       : odbcApi().SQLExecute(statement);
        if (!ok(rc) && rc != SQL_NO_DATA) storeDiagnostics(SQL_HANDLE_STMT, statement);
        return rc;
    };
    // 1205: a step of the lock wait is over.
    auto waitedOut = [&](SQLRETURN rc) { return !ok(rc) && rc != SQL_NO_DATA && lastNativeError == 1205; };
    SQLRETURN rc = once();
    // With a wait of 0 or less the first answer stands. waitedOut looks at the return code first,
    // because lastNativeError may still hold 1205 from an older failure.
    if (rowLockWaitMs <= 0 || !waitedOut(rc)) return rc;
    // The values stay bound for the next step.
    qelDatabaseWait wait(since);
    while (waitedOut(rc) && std::chrono::steady_clock::now() - since < std::chrono::milliseconds(rowLockWaitMs) &&
           wait.goOn())
        rc = once();
    // A lock that came free within the wait was no contention.
    if (ok(rc) || rc == SQL_NO_DATA) contended = contendedBefore;
    return rc;
}

// Takes a statement off the shelf or prepares a new one. The caller owns it either way, so two
// open queries with the same text have a statement each. Through reused, openQueryOnce learns
// whether a refusal can come from an old preparation.
std::unique_ptr<ODBCStatement> ODBCConnection::prepared(qelStatementShelf<ODBCStatement>& shelf, const qelString& sql,
                                                        bool forRows, bool& reused) {
    std::unique_ptr<ODBCStatement> statement = shelf.take(sql.view());
    reused = statement != nullptr;
    if (statement) return statement;
    void* handle = allocStatement();
    if (!handle) return nullptr;
    // The text and the shelf's present generation travel with the statement, because giving it
    // back needs both.
    statement = std::make_unique<ODBCStatement>(handle, life, std::u16string(sql.view()), shelf.generation());
    if (forRows) {
        // The cursor type and concurrency have to be set before SQLPrepareW: ODBC does not let
        // them change on a prepared statement.
        odbcApi().SQLSetStmtAttrW(handle, SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_STATIC), 0);
        odbcApi().SQLSetStmtAttrW(handle, SQL_ATTR_CONCURRENCY, reinterpret_cast<SQLPOINTER>(SQL_CONCUR_READ_ONLY), 0);
    }
    if (!ok(odbcApi().SQLPrepareW(handle, wide(sql), SQL_NTS))) {
        storeDiagnostics(SQL_HANDLE_STMT, handle);
        return nullptr;
    }
    return statement;
}

// Runs the statement at most twice, lock wait steps aside. The second run needs a lost connection,
// no open transaction, and either a text that only reads or an error saying that nothing was sent.
int ODBCConnection::Execute(const qelString& sql, const qelSqlParams& params, int64_t* rowCount, bool keep) {
    if (!readyToRun()) return 0;
    if (executeOnce(sql, params, rowCount, keep)) return 1;
    return madeAgainAfterLoss(onlyReads(sql)) ? executeOnce(sql, params, rowCount, keep) : 0;
}

int ODBCConnection::executeOnce(const qelString& sql, const qelSqlParams& params, int64_t* rowCount, bool keep) {
    // finishRun writes the count only after a success, so a failed write, or one that touched no
    // row, reports 0.
    if (rowCount) *rowCount = 0;
    if (!keep) {
        void* statement = allocStatement();
        if (!statement) return 0;
        bool done = run(statement, &sql, params, true, rowCount);
        freeStatement(statement);
        return done ? 1 : 0;
    }
    bool reused = false;
    // A statement that failed is dropped: the next run prepares it afresh.
    std::unique_ptr<ODBCStatement> statement = prepared(writes, sql, false, reused);
    if (!statement || !runKept(*statement, params, true, rowCount)) return 0;
    // The generation and a plain reference are taken first: function arguments are evaluated in no
    // fixed order, so statement may already be moved from when text() is called.
    const unsigned generation = statement->generation();
    ODBCStatement& kept = *statement;
    kept.giveBackLargeRooms();
    writes.giveBack(kept.text(), std::move(statement), generation);
    return 1;
}

// The caller owns the statement while it reads the rows and returns it through CloseQuery.
// Destroying it instead is allowed but costs a new preparation next time. Null means that the
// query failed.
std::unique_ptr<ODBCStatement> ODBCConnection::OpenQuery(const qelString& sql, const qelSqlParams& params) {
    if (!readyToRun()) return nullptr;
    if (std::unique_ptr<ODBCStatement> statement = openQueryOnce(sql, params)) return statement;
    return madeAgainAfterLoss(onlyReads(sql)) ? openQueryOnce(sql, params) : nullptr;
}

std::unique_ptr<ODBCStatement> ODBCConnection::openQueryOnce(const qelString& sql, const qelSqlParams& params) {
    bool reused = false;
    std::unique_ptr<ODBCStatement> statement = prepared(queries, sql, true, reused);
    if (!statement) return nullptr;
    if (runKept(*statement, params, false, nullptr)) return statement;
    // The MariaDB driver refuses rows whose column count differs from the one
    // it prepared: another connection changed the table under a kept "*".
    // Such a statement is freed before anything else runs on the connection
    // and prepared afresh. (Only a "*" list can change its count; the
    // layer's inserts return one named column.)
    const int newResultColumns = 2057;
    statement.reset();
    // Only a reused statement can have an outdated column count. A fresh one with the same error
    // would fail the same way again, so it is not tried twice.
    if (!reused || lastNativeError != newResultColumns || !(lastState == u"HY000")) return nullptr;
    statement = prepared(queries, sql, true, reused);
    if (!statement || !runKept(*statement, params, false, nullptr)) return nullptr;
    return statement;
}

// When reset answers false, the statement is freed at the end of this call and does not reach the
// shelf.
void ODBCConnection::CloseQuery(std::unique_ptr<ODBCStatement> statement) {
    if (!statement || !statement->reset()) return;
    const unsigned generation = statement->generation();
    ODBCStatement& kept = *statement;
    kept.giveBackLargeRooms();
    queries.giveBack(kept.text(), std::move(statement), generation);
}

size_t ODBCConnection::keptStatementBytes() const { return queries.heldBytes() + writes.heldBytes(); }

void ODBCConnection::ForgetStatements() {
    queries.forget();
    writes.forget();
}

// The same as FetchNext, because a statement that has just run stands before its first row. It
// does not go back to the start once rows were read.
int ODBCConnection::FetchFirst(qelOdbcStatement statement) { return FetchNext(statement); }

// 0 means the end of the rows or a failure, and fetchFailed tells which. A failed fetch is not
// repeated, since the rows belonged to the old session; a loss noted here is dealt with at the
// next statement.
int ODBCConnection::FetchNext(qelOdbcStatement statement) {
    fetchFailed = false;
    if (!connected || !statement) return 0;
    SQLRETURN rc = odbcApi().SQLFetchScroll(statement, SQL_FETCH_NEXT, 0);
    if (ok(rc)) return 1;
    fetchFailed = rc != SQL_NO_DATA;
    storeDiagnostics(SQL_HANDLE_STMT, statement);
    return 0;
}

// A driver that does not know the number answers -1, which becomes 0, as does a failure. So 0 does
// not prove that the result is empty.
int64_t ODBCConnection::ResultRows(qelOdbcStatement statement) const {
    SQLLEN rows = 0;
    if (!connected || !statement || !ok(odbcApi().SQLRowCount(statement, &rows)) || rows < 0) return 0;
    return rows;
}

// Also 0 for a statement without a result, such as an UPDATE. The readers that check their index
// against this count then refuse each index.
int ODBCConnection::GetColumnCount(qelOdbcStatement statement) {
    if (!connected || !statement) return 0;
    SQLSMALLINT count = 0;
    if (!ok(odbcApi().SQLNumResultCols(statement, &count))) return 0;
    return count;
}

// index counts from 0 while ODBC counts from 1. The output values are written only on success.
int ODBCConnection::DescribeColumn(qelOdbcStatement statement, int index, int& sqlType, qelString& name, int& size,
                                   int& decimals, int& nullable) {
    if (index < 0 || index >= GetColumnCount(statement)) return 0;
    SQLWCHAR buffer[512] = {0};
    SQLSMALLINT nameLength = 0, type = 0, digits = 0, canBeNull = 0;
    SQLULEN columnSize = 0;
    SQLRETURN rc = odbcApi().SQLDescribeColW(statement, static_cast<SQLUSMALLINT>(index + 1), buffer, 512, &nameLength,
                                             &type, &columnSize, &digits, &canBeNull);
    if (!ok(rc)) {
        storeDiagnostics(SQL_HANDLE_STMT, statement);
        return 0;
    }
    name = fromWide(buffer, std::min<size_t>(static_cast<size_t>(std::max<SQLSMALLINT>(nameLength, 0)), 511));
    sqlType = type;
    // Long text types can report more than an int holds: 4294967295 becomes 2147483647 instead of
    // a negative size.
    size = static_cast<int>(std::min<SQLULEN>(columnSize, 0x7fffffff));
    decimals = digits;
    // A driver that does not know whether a column takes NULL counts as one that says yes.
    nullable = canBeNull == SQL_NO_NULLS ? 0 : 1;
    return 1;
}

std::vector<ODBCColumn> ODBCConnection::DescribeColumns(qelOdbcStatement statement) {
    std::vector<ODBCColumn> columns;
    int count = GetColumnCount(statement);
    for (int i = 0; i < count; ++i) {
        ODBCColumn c;
        // The list ends at a column that cannot be described; skipping it would shift the later
        // ones away from their indexes.
        if (!DescribeColumn(statement, i, c.sqlType, c.name, c.size, c.decimals, c.nullable)) break;
        c.typeName = TypeName(c.sqlType);
        columns.push_back(c);
    }
    return columns;
}

namespace {

// Columns up to this wide are bound; wider ones (long texts) are read with
// SQLGetData at each row.
constexpr int kBoundWidth = 1024;

// Room for a value of a column of width characters as UTF-16 text: two
// units a character (characters beyond the basic plane), a number's sign,
// point and exponent, and the terminator.
size_t boundChars(int width) { return static_cast<size_t>(width) * 2 + 8; }
// The same as UTF-8 bytes: four a character.
size_t boundBytes(int width) { return static_cast<size_t>(width) * 4 + 8; }

}  // namespace

// Describes and binds at the first call; later calls return the kept list, even an empty one. For
// a row to arrive in the bound buffers, this has to be called before that row is fetched, as a
// binding takes effect at the next fetch.
const std::vector<ODBCColumn>& ODBCConnection::Columns(ODBCStatement& statement) {
    if (statement.described) return statement.columns;
    statement.described = true;
    statement.columns = DescribeColumns(statement.handle());
    // Given its full size before the loop, since the driver will hold the addresses of the
    // indicators inside it.
    statement.bindings.assign(statement.columns.size(), {});
    if (!bindsColumns) return statement.columns;
    for (size_t i = 0; i < statement.columns.size(); ++i) {
        const int width = statement.columns[i].size;
        // A width of 0 means that the driver does not know it. Such columns and wide ones stay
        // unbound and are read with SQLGetData. The widest bound column, 1024, takes 4104 bytes as
        // UTF-8 or 2056 units as UTF-16.
        if (width <= 0 || width > kBoundWidth) continue;
        ODBCStatement::Binding& b = statement.bindings[i];
        const SQLUSMALLINT number = static_cast<SQLUSMALLINT>(i + 1);
        if (textsAsUtf8) {
            b.narrow.assign(boundBytes(width), 0);
            b.bound = ok(odbcApi().SQLBindCol(statement.handle(), number, SQL_C_CHAR, b.narrow.data(),
                                              static_cast<SQLLEN>(b.narrow.size()), &b.indicator));
            // A refused binding gives its room back, and the readers turn to SQLGetData for this
            // column.
            if (!b.bound) b.narrow = {};
            continue;
        }
        b.buffer.assign(boundChars(width), 0);
        b.bound = ok(odbcApi().SQLBindCol(statement.handle(), number, SQL_C_WCHAR, b.buffer.data(),
                                          static_cast<SQLLEN>(b.buffer.size() * sizeof(SQLWCHAR)), &b.indicator));
        if (!b.bound) b.buffer = {};
    }
    return statement.columns;
}

// Gives the value of the current row in place, without a copy, so the view holds until the next
// fetch overwrites the buffer. False does not mean that reading failed, just that the value is not
// to be had this way. An SQL NULL answers true with isNull set and no bytes.
bool ODBCConnection::ReadBytes(const ODBCStatement& statement, int index, std::string_view& bytes, bool& isNull) const {
    bytes = {};
    isNull = false;
    if (index < 0 || static_cast<size_t>(index) >= statement.bindings.size()) return false;
    const ODBCStatement::Binding& b = statement.bindings[static_cast<size_t>(index)];
    if (!b.bound || b.narrow.empty()) return false;
    if (b.indicator == SQL_NULL_DATA) {
        isNull = true;
        return true;
    }
    // Longer than its width promised: ReadText reads it whole.
    if (b.indicator < 0 || b.indicator > static_cast<SQLLEN>(b.narrow.size() - 1)) return false;
    // A column 10 wide has 48 bytes of room, so up to 47 bytes arrive here; the last place is for
    // the terminator.
    bytes = std::string_view(b.narrow.data(), static_cast<size_t>(b.indicator));
    return true;
}

// Tries the UTF-8 buffer, then the UTF-16 buffer, then SQLGetData. The text is a view into the
// statement and must be used or copied before the next fetch. Values read with SQLGetData share
// unboundText, so reading a second one overwrites the first.
int ODBCConnection::ReadText(ODBCStatement& statement, int index, std::u16string_view& text, bool& isNull) {
    text = {};
    isNull = false;
    if (index < 0 || static_cast<size_t>(index) >= statement.bindings.size()) return 0;
    ODBCStatement::Binding& b = statement.bindings[static_cast<size_t>(index)];
    // Tested ahead of ReadBytes, which answers false for a UTF-16 column without looking at its
    // indicator.
    if (b.bound && b.indicator == SQL_NULL_DATA) {
        isNull = true;
        return 1;
    }
    std::string_view bytes;
    if (ReadBytes(statement, index, bytes, isNull)) {
        utf8ToWide(bytes, b.text);
        text = b.text;
        return 1;
    }
    if (b.bound && !b.buffer.empty() && b.indicator >= 0 &&
        b.indicator <= static_cast<SQLLEN>((b.buffer.size() - 1) * sizeof(SQLWCHAR))) {
        // The indicator counts bytes: 10 of them are 5 units.
        text = std::u16string_view(b.buffer.data(), static_cast<size_t>(b.indicator) / sizeof(SQLWCHAR));
        return 1;
    }
    // Not bound, or longer than its width promised: read whole.
    if (!GetText(statement.handle(), index, statement.unboundText, isNull)) return 0;
    text = statement.unboundText;
    return 1;
}

// A single SQLGetData call, with no loop for long values. length is what the driver reports and
// may exceed bufferBytes when the value was cut. NULL and an unknown total both come out as 0.
int ODBCConnection::GetData(qelOdbcStatement statement, int index, void* buffer, int bufferBytes, int& length,
                            int cType) {
    length = 0;
    if (index < 0 || index >= GetColumnCount(statement)) return 0;
    SQLLEN reported = 0;
    SQLRETURN rc = odbcApi().SQLGetData(statement, static_cast<SQLUSMALLINT>(index + 1),
                                        static_cast<SQLSMALLINT>(cType), buffer, bufferBytes, &reported);
    if (!ok(rc)) {
        storeDiagnostics(SQL_HANDLE_STMT, statement);
        return 0;
    }
    length = reported < 0 ? 0 : static_cast<int>(std::min<SQLLEN>(reported, 0x7fffffff));
    return 1;
}

// Reads the next part of one column: SQLGetData goes on where the last call for that column
// stopped. done is true at each exit except after a part that was cut, which is what ends the loop
// in GetText.
bool ODBCConnection::readNarrowPart(qelOdbcStatement statement, int index, std::string& text, bool& isNull,
                                    bool& done) {
    const SQLLEN chunkBytes = 16192;
    narrowBuffer.resize(static_cast<size_t>(chunkBytes));
    SQLLEN reported = 0;
    SQLRETURN rc = odbcApi().SQLGetData(statement, static_cast<SQLUSMALLINT>(index + 1), SQL_C_CHAR,
                                        narrowBuffer.data(), chunkBytes, &reported);
    done = true;
    // The parts before this one already held the whole value.
    if (rc == SQL_NO_DATA) return true;
    if (!ok(rc)) {
        storeDiagnostics(SQL_HANDLE_STMT, statement);
        return false;
    }
    if (reported == SQL_NULL_DATA) {
        isNull = true;
        return true;
    }
    // A part that did not fit: the buffer is full up to its terminator.
    done = !(rc == SQL_SUCCESS_WITH_INFO && (reported == SQL_NO_TOTAL || reported >= chunkBytes));
    // A value of 20000 bytes takes two calls: the first reports 20000 and adds 16191 bytes without
    // the terminator, the second reports 3809 and ends it.
    text.append(narrowBuffer.data(), done ? static_cast<size_t>(reported) : static_cast<size_t>(chunkBytes - 1));
    return true;
}

// Reads a value of whatever length, part by part. A NULL is a success with isNull set and an empty
// text; 0 means a bad index or a failed read.
int ODBCConnection::GetText(qelOdbcStatement statement, int index, std::u16string& text, bool& isNull) {
    text.clear();
    isNull = false;
    if (index < 0 || index >= GetColumnCount(statement)) return 0;
    if (textsAsUtf8) {
        // The parts are put together first: a character may span two.
        narrowText.clear();
        bool done = false;
        // narrowText is shared with bindKept, which uses it as scratch room, so nothing may rely
        // on its content after this call.
        while (!done)
            if (!readNarrowPart(statement, index, narrowText, isNull, done)) return 0;
        utf8ToWide(narrowText, text);
        return 1;
    }
    const SQLLEN chunkChars = 8096;
    // One buffer for every read: a fresh one per value cost more than the value.
    std::vector<char16_t>& buffer = textBuffer;
    buffer.resize(static_cast<size_t>(chunkChars));
    while (true) {
        SQLLEN reported = 0;
        SQLRETURN rc = odbcApi().SQLGetData(statement, static_cast<SQLUSMALLINT>(index + 1), SQL_C_WCHAR, buffer.data(),
                                            chunkChars * static_cast<SQLLEN>(sizeof(SQLWCHAR)), &reported);
        if (rc == SQL_NO_DATA) return 1;
        if (!ok(rc)) {
            storeDiagnostics(SQL_HANDLE_STMT, statement);
            return 0;
        }
        if (reported == SQL_NULL_DATA) {
            isNull = true;
            return 1;
        }
        // A part that did not fit: the buffer is full up to its terminator.
        bool truncated = rc == SQL_SUCCESS_WITH_INFO &&
                         (reported == SQL_NO_TOTAL || reported >= chunkChars * static_cast<SQLLEN>(sizeof(SQLWCHAR)));
        // A value of 10000 units reports 20000 bytes, more than the 16192 of the buffer. So 8095
        // units are added, and the next call brings the other 1905.
        size_t n = truncated ? static_cast<size_t>(chunkChars - 1)
                             : static_cast<size_t>(reported) / sizeof(SQLWCHAR);
        text.append(buffer.data(), n);
        if (!truncated) return 1;
    }
}

// Empty when there is no connection or the driver does not tell; the two listings then search
// without a catalog. One unit of the zeroed buffer is held back, so that fromWideZ finds a
// terminator.
qelString ODBCConnection::currentCatalog() {
    SQLWCHAR name[512] = {0};
    SQLINTEGER length = 0;
    if (!connected || !ok(odbcApi().SQLGetConnectAttrW(connection, SQL_ATTR_CURRENT_CATALOG, name,
                                                       sizeof(name) - sizeof(SQLWCHAR), &length)))
        return qelString();
    return fromWideZ(name);
}

// An empty list can be a true answer or a failure; the lost flag decides whether to ask again.
// Listing changes nothing on the server, hence the true.
std::vector<qelString> ODBCConnection::ListTables() {
    if (!readyToRun()) return {};
    std::vector<qelString> names = listTablesOnce();
    return names.empty() && madeAgainAfterLoss(true) ? listTablesOnce() : names;
}

std::vector<ODBCColumn> ODBCConnection::ListColumns(const qelString& table) {
    if (!readyToRun()) return {};
    std::vector<ODBCColumn> columns = listColumnsOnce(table);
    return columns.empty() && madeAgainAfterLoss(true) ? listColumnsOnce(table) : columns;
}

std::vector<qelString> ODBCConnection::listTablesOnce() {
    std::vector<qelString> names;
    void* statement = allocStatement();
    if (!statement) return names;
    // This filter leaves out views and system tables.
    qelString type(u"TABLE");
    qelString catalog = currentCatalog();
    // The catalog limits the list to the current database. The null schema and name let each table
    // in it through.
    if (ok(odbcApi().SQLTablesW(statement, catalog.length() ? wide(catalog) : nullptr, catalog.length() ? SQL_NTS : 0,
                                nullptr, 0, nullptr, 0, wide(type), SQL_NTS))) {
        while (ok(odbcApi().SQLFetch(statement))) {
            std::u16string name;
            bool isNull = false;
            // Index 2 counts from 0: the table name is the third column of the SQLTablesW result.
            if (GetText(statement, 2, name, isNull) && !isNull) names.push_back(qelString(name.c_str()));
        }
    } else {
        storeDiagnostics(SQL_HANDLE_STMT, statement);
    }
    freeStatement(statement);
    return names;
}

std::vector<ODBCColumn> ODBCConnection::listColumnsOnce(const qelString& table) {
    std::vector<ODBCColumn> columns;
    void* statement = allocStatement();
    if (!statement) return columns;
    // The table name is a search pattern: its wildcards are escaped so that
    // it matches only itself.
    SQLWCHAR escape[8] = {0};
    SQLSMALLINT escapeLength = 0;
    odbcApi().SQLGetInfoW(connection, SQL_SEARCH_PATTERN_ESCAPE, escape, sizeof(escape), &escapeLength);
    qelString pattern;
    // With a backslash as the escape, my_table becomes my\_table; otherwise it would match
    // myXtable too. The escape character itself is doubled. If the driver names none, the table
    // name is passed on unchanged.
    for (int i = 0; i < table.length(); ++i) {
        char16_t c = table.charAt(i);
        if (escape[0] && (c == u'_' || c == u'%' || c == static_cast<char16_t>(escape[0])))
            pattern.appendChar(static_cast<char16_t>(escape[0]));
        pattern.appendChar(c);
    }
    qelString catalog = currentCatalog();
    if (ok(odbcApi().SQLColumnsW(statement, catalog.length() ? wide(catalog) : nullptr, catalog.length() ? SQL_NTS : 0,
                                 nullptr, 0, wide(pattern), SQL_NTS, nullptr, 0))) {
        while (ok(odbcApi().SQLFetch(statement))) {
            ODBCColumn c;
            std::u16string text;
            bool isNull = false;
            // The columns are read in rising order, 4, 5, 7 and 9, because some drivers allow
            // SQLGetData no other.
            if (!GetText(statement, 3, text, isNull)) break;
            c.name = qelString(text.c_str());
            SQLSMALLINT dataType = 0;
            SQLLEN indicator = 0;
            odbcApi().SQLGetData(statement, 5, SQL_C_SSHORT, &dataType, 0, &indicator);
            SQLINTEGER columnSize = 0;
            // A size or a number of digits can be NULL for types that have none, and then counts
            // as 0.
            if (!ok(odbcApi().SQLGetData(statement, 7, SQL_C_SLONG, &columnSize, 0, &indicator)) ||
                indicator == SQL_NULL_DATA)
                columnSize = 0;
            SQLSMALLINT digits = 0;
            if (!ok(odbcApi().SQLGetData(statement, 9, SQL_C_SSHORT, &digits, 0, &indicator)) ||
                indicator == SQL_NULL_DATA)
                digits = 0;
            c.sqlType = dataType;
            c.typeName = TypeName(dataType);
            c.size = columnSize;
            c.decimals = digits;
            c.nullable = 1;
            columns.push_back(c);
        }
    } else {
        storeDiagnostics(SQL_HANDLE_STMT, statement);
    }
    freeStatement(statement);
    return columns;
}

// ODBC has no call to begin: with autocommit off, the next statement opens the transaction. A lost
// connection may still be remade here, as nothing has been done in the transaction yet.
// inTransaction is set last, because it forbids reconnecting.
int ODBCConnection::BeginTransaction() {
    if (!readyToRun()) return 0;
    auto begin = [this] {
        if (ok(odbcApi().SQLSetConnectAttrW(connection, SQL_ATTR_AUTOCOMMIT,
                                            reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), SQL_IS_UINTEGER)))
            return true;
        storeDiagnostics(SQL_HANDLE_DBC, connection);
        return false;
    };
    commitLost = false;
    if (!begin() && !(madeAgainAfterLoss(true) && begin())) return 0;
    inTransaction = true;
    return 1;
}

// Ends the transaction and returns to autocommit. inTransaction is cleared even if the call
// failed, so that after a loss the next statement may reconnect.
int ODBCConnection::endTransaction(int completion) {
    if (!connected) return 0;
    SQLRETURN rc = odbcApi().SQLEndTran(SQL_HANDLE_DBC, connection, static_cast<SQLSMALLINT>(completion));
    if (!ok(rc)) storeDiagnostics(SQL_HANDLE_DBC, connection);
    // Sets a commit that failed with the connection lost apart from one that the server refused. A
    // rollback needs no such mark: work that was not committed goes with the session.
    if (!ok(rc) && lost && completion == SQL_COMMIT) commitLost = true;
    // Such a driver has deleted the prepared statements with the transaction, so those on the
    // shelves could not run again.
    if (!statementsOutliveTransactions) ForgetStatements();
    inTransaction = false;
    // Otherwise the next single statement would open a transaction that is not committed by
    // itself. After a loss this is left to connect, which sets it on the new connection.
    if (!lost)
        odbcApi().SQLSetConnectAttrW(connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON),
                                     SQL_IS_UINTEGER);
    return ok(rc) ? 1 : 0;
}

int ODBCConnection::CommitTransaction() { return endTransaction(SQL_COMMIT); }

int ODBCConnection::RollbackTransaction() { return endTransaction(SQL_ROLLBACK); }

// Needs the environment but no connection. The first call asks for the first driver and the later
// ones for the next, until SQLDriversW has no more or fails. The list is also empty when the ODBC
// library cannot be used.
std::vector<qelString> ODBCConnection::InstalledDrivers() {
    std::vector<qelString> names;
    if (!openEnvironment()) return names;
    SQLWCHAR description[512];
    SQLWCHAR attributes[2048];
    SQLSMALLINT descriptionLength = 0, attributesLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    while (ok(odbcApi().SQLDriversW(environment, direction, description, 512, &descriptionLength, attributes, 2048,
                                    &attributesLength))) {
        names.push_back(fromWideZ(description));
        direction = SQL_FETCH_NEXT;
    }
    return names;
}

// The numbers are the type codes of ODBC. Codes without a case are called varchar: that is 12
// itself, but also the wide text types -8, -9 and -10.
qelString ODBCConnection::TypeName(int sqlType) {
    switch (sqlType) {
        case -7: return qelString(u"bit");
        case -6: return qelString(u"tinyint");
        case -5: return qelString(u"bigint");
        case -4: return qelString(u"longvarbinary");
        case -3: return qelString(u"varbinary");
        case -2: return qelString(u"binary");
        case 1: return qelString(u"char");
        case 2: return qelString(u"numeric");
        case 3: return qelString(u"decimal");
        case 4: return qelString(u"integer");
        case 5: return qelString(u"smallint");
        case 6: return qelString(u"float");
        case 7: return qelString(u"real");
        case 8: return qelString(u"double");
        case 9: return qelString(u"datetime");
        case 91: return qelString(u"date");
        case 92: return qelString(u"time");
        case 93: return qelString(u"timestamp");
        default: return qelString(u"varchar");
    }
}
