/*
 * Keeps prepared SQLite read statements between uses and hands each one out together with its
 * ownership, found by its text, by its place on the shelf or in a slot of the caller. The borrower
 * hands in the generation its statement belongs to. If the shelf has moved on since, or the handle
 * is gone, the statement is freed instead of kept.
 */
#include "db/NativeConnection.h"

#include "db/ODBCConnection.h"
#include "db/qelSqliteStatement.h"

qelStatementSlot::qelStatementSlot() = default;
qelStatementSlot::~qelStatementSlot() = default;

NativeConnection::NativeConnection() = default;

NativeConnection::~NativeConnection() {
    // The SQLite statements go before the ODBC connection, which this object owns and deletes.
    forgetReadStatements();
    delete odbc;
}

std::unique_ptr<qelSqliteStatement> NativeConnection::takeReadStatement(const std::u16string& sql) {
    return readStatements.take(sql);
}

void NativeConnection::giveBackReadStatement(const std::u16string& sql, std::unique_ptr<qelSqliteStatement> statement,
                                             unsigned generationOfStatement) {
    if (!statement || !sqliteHandle || generationOfStatement != readStatements.generation()) return;
    statement->rest();
    readStatements.giveBack(sql, std::move(statement), generationOfStatement);
}

std::unique_ptr<qelSqliteStatement> NativeConnection::takeReadStatement(std::u16string_view sql, ReadPlace& place) {
    return readStatements.take(sql, place);
}

bool NativeConnection::giveBackReadStatement(const ReadPlace& place, std::unique_ptr<qelSqliteStatement>& statement,
                                             unsigned generationOfStatement) {
    if (statement && sqliteHandle && generationOfStatement == readStatements.generation()) statement->rest();
    else statement.reset();
    // Called even with an emptied statement, since the answer tells the caller whether the place
    // still exists.
    return readStatements.giveBack(place, statement, generationOfStatement);
}

std::unique_ptr<qelSqliteStatement> NativeConnection::takeReadStatement(qelStatementSlot& slot) {
    // A slot filled in generation 3 yields nothing at generation 4; its old statement stays there
    // until overwritten.
    if (slot.generation != readStatements.generation()) return nullptr;
    return std::move(slot.statement);
}

void NativeConnection::giveBackReadStatement(qelStatementSlot& slot, std::unique_ptr<qelSqliteStatement> statement,
                                             unsigned generationOfStatement) {
    if (!statement || !sqliteHandle || generationOfStatement != readStatements.generation()) return;
    statement->rest();
    slot.statement = std::move(statement);
    slot.generation = generationOfStatement;
}

size_t NativeConnection::keptStatementBytes() const {
    return readStatements.heldBytes() + (odbc ? odbc->keptStatementBytes() : 0);
}

void NativeConnection::forgetReadStatements() {
    readStatements.forget();
}
