#include "db/NativeConnection.h"

#include "db/ODBCConnection.h"
#include "db/qelSqliteStatement.h"

NativeConnection::NativeConnection() = default;

NativeConnection::~NativeConnection() {
    forgetReadStatements();
    delete odbc;
}

std::unique_ptr<qelSqliteStatement> NativeConnection::takeReadStatement(const std::u16string& sql) {
    return readStatements.take(sql);
}

void NativeConnection::giveBackReadStatement(const std::u16string& sql, std::unique_ptr<qelSqliteStatement> statement,
                                             unsigned generationOfStatement) {
    if (!statement || !sqliteHandle || generationOfStatement != readStatements.generation()) return;
    statement->reset();
    readStatements.giveBack(sql, std::move(statement), generationOfStatement);
}

void NativeConnection::forgetReadStatements() {
    readStatements.forget();
}
