#include "db/NativeConnection.h"

#include "db/ODBCConnection.h"

NativeConnection::NativeConnection() = default;

NativeConnection::~NativeConnection() { delete odbc; }
