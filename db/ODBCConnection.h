#pragma once
// Thin layer over the ODBC 3 driver manager: one environment and one
// connection, statements with bound values, rows read as UTF-16 text, the
// catalogue, transactions and the text of the last diagnostic record.

#include <cstdint>
#include <string>
#include <vector>

#include "db/qelSqlValue.h"
#include "foundation/qelString.h"

// An ODBC statement handle (SQLHSTMT).
using qelOdbcStatement = void*;

struct ODBCColumn {
    qelString name;
    qelString typeName;
    int size = 0;
    int nullable = 1;
    int sqlType = 0;
    int decimals = 0;
};

class ODBCConnection {
public:
    ODBCConnection();
    virtual ~ODBCConnection();
    ODBCConnection(const ODBCConnection&) = delete;
    ODBCConnection& operator=(const ODBCConnection&) = delete;

    int ConnectWithString(const qelString& connectionString);
    void Disconnect();
    int IsConnected() const { return connected ? 1 : 0; }

    qelString GetLastError() const { return lastError; }
    qelString GetLastState() const { return lastState; }
    int GetLastNativeError() const { return lastNativeError; }

    // Runs a statement that returns no rows, with params bound to its '?'
    // placeholders. rowCount (when given) receives the rows it changed.
    int Execute(const qelString& sql, const qelSqlParams& params = {}, int64_t* rowCount = nullptr);
    // Runs a statement that returns rows; null on failure.
    qelOdbcStatement ExecuteQuery(const qelString& sql, const qelSqlParams& params = {});
    int CloseStatement(qelOdbcStatement statement);
    int FetchFirst(qelOdbcStatement statement);
    int FetchNext(qelOdbcStatement statement);
    // Set when the last fetch failed rather than reached the end of the rows.
    int LastFetchFailed() const { return fetchFailed ? 1 : 0; }
    int GetColumnCount(qelOdbcStatement statement);
    int DescribeColumn(qelOdbcStatement statement, int index, int& sqlType, qelString& name, int& size,
                       int& decimals, int& nullable);
    std::vector<ODBCColumn> DescribeColumns(qelOdbcStatement statement);
    int GetData(qelOdbcStatement statement, int index, void* buffer, int bufferBytes, int& length, int cType);
    // The whole text of a column of the current row, however long; isNull
    // tells a NULL value. False when the read fails.
    int GetText(qelOdbcStatement statement, int index, std::u16string& text, bool& isNull);

    std::vector<qelString> ListTables();
    std::vector<ODBCColumn> ListColumns(const qelString& table);

    int BeginTransaction();
    int CommitTransaction();
    int RollbackTransaction();

    // Names of the drivers the driver manager knows (odbcinst).
    std::vector<qelString> InstalledDrivers();
    static qelString TypeName(int sqlType);

private:
    void storeDiagnostics(int handleType, void* handle);
    // The database the connection uses; the catalogue calls look only there.
    qelString currentCatalog();
    void* allocStatement();
    void freeStatement(void* statement);
    bool bindParams(void* statement, const qelSqlParams& params, std::vector<long>& indicators);
    int endTransaction(int completion);

    void* environment = nullptr;
    void* connection = nullptr;
    bool connected = false;
    bool fetchFailed = false;
    qelString lastError;
    qelString lastState;
    int lastNativeError = 0;
};
