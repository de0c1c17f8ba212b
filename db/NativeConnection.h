#pragma once
// Where the database object's SQLite handle and ODBC connection are found;
// the cursor reaches them through it.

#include <memory>
#include <string>
#include <string_view>

#include "db/qelStatementShelf.h"

struct sqlite3;
class ODBCConnection;
class qelSqliteStatement;

// One kept statement of a caller that knows its statement (a record read):
// found without its text. Shared with the cursor that has it out, so that it
// outlives the caller's list of them.
struct qelStatementSlot {
    qelStatementSlot();
    ~qelStatementSlot();
    std::unique_ptr<qelSqliteStatement> statement;
    unsigned generation = 0;
};

class NativeConnection {
public:
    NativeConnection();
    virtual ~NativeConnection();
    NativeConnection(const NativeConnection&) = delete;
    NativeConnection& operator=(const NativeConnection&) = delete;

    sqlite3* sqliteHandle = nullptr;
    ODBCConnection* odbc = nullptr;

    // Prepared read statements by their text, lent to one cursor at a time:
    // preparing costs more than most lookups. The cursor gives it back when
    // it closes; one prepared under an earlier handle is dropped then.
    std::unique_ptr<qelSqliteStatement> takeReadStatement(const std::u16string& sql);
    void giveBackReadStatement(const std::u16string& sql, std::unique_ptr<qelSqliteStatement> statement,
                               unsigned handleGeneration);
    // The same, the statement's place on the shelf written to place: given
    // back to it without its text. False when the place is gone (the shelf
    // started over): the caller gives it back by its text.
    using ReadPlace = qelStatementShelf<qelSqliteStatement>::Place;
    std::unique_ptr<qelSqliteStatement> takeReadStatement(std::u16string_view sql, ReadPlace& place);
    bool giveBackReadStatement(const ReadPlace& place, std::unique_ptr<qelSqliteStatement>& statement,
                               unsigned handleGeneration);
    // Finalizes the kept statements; called before the handle closes or
    // changes, and when the schema changes.
    void forgetReadStatements();
    // The same for a statement kept in a slot.
    std::unique_ptr<qelSqliteStatement> takeReadStatement(qelStatementSlot& slot);
    void giveBackReadStatement(qelStatementSlot& slot, std::unique_ptr<qelSqliteStatement> statement,
                               unsigned handleGeneration);
    unsigned generation() const { return readStatements.generation(); }
    // The room the kept statements of both kinds hold between their runs.
    size_t keptStatementBytes() const;

private:
    qelStatementShelf<qelSqliteStatement> readStatements;
};
