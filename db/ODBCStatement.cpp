#include "db/ODBCStatement.h"

#include <utility>

#include "db/OdbcLibrary.h"

ODBCStatement::ODBCStatement(void* handle, std::weak_ptr<const int> life, std::u16string sql, unsigned generation)
    : statementHandle(handle), connectionLife(std::move(life)), sqlText(std::move(sql)), shelfGeneration(generation) {}

ODBCStatement::~ODBCStatement() {
    if (statementHandle && connectionLasts()) odbcApi().SQLFreeHandle(SQL_HANDLE_STMT, statementHandle);
}

bool ODBCStatement::reset() {
    if (!statementHandle || !connectionLasts()) return false;
    return SQL_SUCCEEDED(odbcApi().SQLFreeStmt(statementHandle, SQL_CLOSE));
}
