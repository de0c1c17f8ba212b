#include "db/ODBCStatement.h"

#include <utility>

#include "db/OdbcLibrary.h"
#include "db/qelKeptRoom.h"

ODBCStatement::ODBCStatement(void* handle, std::weak_ptr<const int> life, std::u16string sql, unsigned generation)
    : statementHandle(handle), connectionLife(std::move(life)), sqlText(std::move(sql)), shelfGeneration(generation) {}

ODBCStatement::~ODBCStatement() {
    if (statementHandle && connectionLasts()) odbcApi().SQLFreeHandle(SQL_HANDLE_STMT, statementHandle);
}

bool ODBCStatement::reset() {
    if (!statementHandle || !connectionLasts()) return false;
    return SQL_SUCCEEDED(odbcApi().SQLFreeStmt(statementHandle, SQL_CLOSE));
}

void ODBCStatement::giveBackLargeRooms() {
    bool freed = false;
    for (Parameter& p : parameters) freed = giveBackLargeRoom(p.room) || freed;
    if (freed) {
        // The driver keeps where the values were: every value is bound afresh.
        if (statementHandle && connectionLasts()) odbcApi().SQLFreeStmt(statementHandle, SQL_RESET_PARAMS);
        parameters.clear();
    }
    giveBackLargeRoom(unboundText);
    // The bound columns' buffers have the column's width; their texts as read may be large.
    for (Binding& b : bindings) giveBackLargeRoom(b.text);
}

size_t ODBCStatement::heldBytes() const {
    size_t bytes = roomBytes(unboundText);
    for (const Parameter& p : parameters) bytes += roomBytes(p.room);
    for (const Binding& b : bindings) bytes += roomBytes(b.buffer) + roomBytes(b.narrow) + roomBytes(b.text);
    return bytes;
}
