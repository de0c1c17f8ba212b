#include "db/NativeConnection.h"

#include "db/ODBCConnection.h"
#include "db/qelSqliteStatement.h"

namespace {

// More distinct reads than this in one session are rare; the cache starts over then.
constexpr size_t kMaxReadStatements = 64;

}  // namespace

NativeConnection::NativeConnection() = default;

NativeConnection::~NativeConnection() {
    forgetReadStatements();
    delete odbc;
}

std::unique_ptr<qelSqliteStatement> NativeConnection::takeReadStatement(const std::u16string& sql) {
    auto found = readStatements.find(sql);
    if (found == readStatements.end()) return nullptr;
    std::unique_ptr<qelSqliteStatement> statement = std::move(found->second);
    readStatements.erase(found);
    return statement;
}

void NativeConnection::giveBackReadStatement(const std::u16string& sql, std::unique_ptr<qelSqliteStatement> statement,
                                             unsigned generationOfStatement) {
    if (!statement || !sqliteHandle || generationOfStatement != handleGeneration) return;
    statement->reset();
    if (readStatements.size() >= kMaxReadStatements) readStatements.clear();
    readStatements[sql] = std::move(statement);
}

void NativeConnection::forgetReadStatements() {
    readStatements.clear();
    ++handleGeneration;
}
