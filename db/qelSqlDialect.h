#pragma once
// The SQL spelling of one database kind: identifier quoting, the literal
// quoting of the database layer, paging, types of the standard columns,
// transactions and savepoints, and the DDL errors a schema re-run tolerates.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/qelString.h"

class qelSqlDialect {
public:
    // The dialect codes of the database kinds.
    enum Kind { SqlServer = 1, MariaDB = 3, SQLite = 4 };

    explicit qelSqlDialect(Kind kind = SQLite) : dialect(kind) {}
    // 1001 SQLite, 1002 MariaDB, 1003 SQL Server (dialect code 1); else SQLite.
    static qelSqlDialect forDatabase(int databaseKind, int dialectCode);

    Kind kind() const { return dialect; }

    // "name" (SQLite), `name` (MariaDB), [name] (SQL Server), the closing
    // quote doubled inside.
    qelString quoteIdentifier(const qelString& name) const;
    // Appends name quoted as an identifier to out.
    void appendQuoted(std::u16string& out, std::u16string_view name) const;
    // The text between open and close with every close character doubled.
    static qelString enclose(const qelString& value, char16_t open, char16_t close);
    static void encloseInto(std::u16string& out, std::u16string_view value, char16_t open, char16_t close);
    // A comma-separated list of names, each quoted; blanks around names dropped.
    qelString quoteIdentifierList(const qelString& names) const;
    // The one literal quoting of the layer, for the few texts that must be
    // built as finished SQL: '...' with every ' doubled (N'...' on SQL Server).
    qelString quoteLiteral(const qelString& value) const;
    // The value with %, _ and the escape character (and [ on SQL Server)
    // escaped for LIKE ... ESCAPE '\'.
    qelString escapeLike(const qelString& value) const;
    qelString likeEscapeClause() const { return qelString(u" ESCAPE '\\'"); }

    qelString paging(int64_t start, int64_t count) const;
    qelString lengthFunction() const;
    qelString nativeIdDefinition() const;
    // Type word of the standard text columns and of added text columns.
    qelString standardTextType() const;
    qelString addedTextType() const;

    const qelString& beginTransaction() const;
    const qelString& commitTransaction() const;
    const qelString& rollbackTransaction() const;
    qelString savepoint(const qelString& name) const;
    qelString releaseSavepoint(const qelString& name) const;  // empty when the dialect has none
    qelString rollbackToSavepoint(const qelString& name) const;

    // A failed DDL statement that a re-run of the schema build treats as done:
    // an existing column or index.
    bool isToleratedDdlError(const qelString& statement, const qelString& sqlState, int nativeError,
                             const qelString& message) const;

private:
    Kind dialect;
};
