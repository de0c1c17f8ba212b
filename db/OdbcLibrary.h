#pragma once
// The ODBC driver manager, opened when a connection or the list of drivers
// first needs it (see qelSharedLibrary), so that a program on SQLite never
// loads it.

#include <sql.h>
#include <sqlext.h>

#include "foundation/qelSharedLibrary.h"

#define QEL_ODBC_FUNCTIONS(X)                                                                                \
    X(SQLAllocHandle) X(SQLFreeHandle) X(SQLSetEnvAttr) X(SQLGetDiagRecW) X(SQLSetConnectAttrW)               \
    X(SQLGetConnectAttrW) X(SQLDriverConnectW) X(SQLGetInfoW) X(SQLDisconnect) X(SQLBindParameter)            \
    X(SQLExecDirectW) X(SQLExecute) X(SQLRowCount) X(SQLFreeStmt) X(SQLSetStmtAttrW) X(SQLPrepareW)           \
    X(SQLFetch) X(SQLFetchScroll) X(SQLNumResultCols) X(SQLDescribeColW) X(SQLGetData) X(SQLTablesW)          \
    X(SQLColumnsW) X(SQLEndTran) X(SQLDriversW) X(SQLBindCol)

struct OdbcFunctions {
    QEL_ODBC_FUNCTIONS(QEL_LIBRARY_FUNCTION)
    void resolveFrom(qelSharedLibrary& library) { QEL_ODBC_FUNCTIONS(QEL_RESOLVE_FUNCTION) }
};

// The driver manager's functions, loaded by the first call. Where it cannot
// be loaded, functions that refuse every handle (SQL_INVALID_HANDLE) stand
// in, and error (when given) says why.
const OdbcFunctions& odbcApi(qelString* error = nullptr);
