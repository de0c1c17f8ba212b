#pragma once
// Where the database object's SQLite handle and ODBC connection are found;
// the cursor reaches them through it.

#include <memory>

struct sqlite3;
class ODBCConnection;

class NativeConnection {
public:
    NativeConnection();
    virtual ~NativeConnection();
    NativeConnection(const NativeConnection&) = delete;
    NativeConnection& operator=(const NativeConnection&) = delete;

    sqlite3* sqliteHandle = nullptr;
    ODBCConnection* odbc = nullptr;
};
