/*
 * Turns one stored dialect kind into SQL text: quoted names and literals, paging, column types and
 * transaction statements. The kind is the object's sole state and these methods leave it
 * unchanged, so results depend on it and the arguments alone. Names and literals both pass through
 * encloseInto, which holds the doubling rule. Nothing here runs a statement; callers send the text
 * and can hand a failure back to isToleratedDdlError.
 */
#include "db/qelSqlDialect.h"

// The dialect code counts for kind 1003 alone: 1002 gives MariaDB whatever the code, while 1003
// with a code other than 1 falls through to SQLite.
qelSqlDialect qelSqlDialect::forDatabase(int databaseKind, int dialectCode) {
    if (databaseKind == 1002) return qelSqlDialect(MariaDB);
    if (databaseKind == 1003 && dialectCode == 1) return qelSqlDialect(SqlServer);
    return qelSqlDialect(SQLite);
}

void qelSqlDialect::encloseInto(std::u16string& out, std::u16string_view value, char16_t open, char16_t close) {
    out.push_back(open);
    for (char16_t c : value) {
        // Just the closing character is doubled, since it alone could end the text early: a]b
        // between brackets becomes [a]]b], while an inner [ stays single.
        if (c == close) out.push_back(close);
        out.push_back(c);
    }
    out.push_back(close);
}

qelString qelSqlDialect::enclose(const qelString& value, char16_t open, char16_t close) {
    std::u16string out;
    // Room for the two enclosing characters; doubled ones may still make the string grow.
    out.reserve(static_cast<size_t>(value.length()) + 2);
    encloseInto(out, value.view(), open, close);
    return qelString(std::u16string_view(out));
}

void qelSqlDialect::appendQuoted(std::u16string& out, std::u16string_view name) const {
    if (dialect == MariaDB) encloseInto(out, name, u'`', u'`');
    else if (dialect == SqlServer) encloseInto(out, name, u'[', u']');
    else encloseInto(out, name, u'"', u'"');
}

qelString qelSqlDialect::quoteIdentifier(const qelString& name) const {
    std::u16string out;
    out.reserve(static_cast<size_t>(name.length()) + 2);
    appendQuoted(out, name.view());
    return qelString(std::u16string_view(out));
}

// The split comes before the quoting, so a comma always separates names. On SQLite the list a, ,b
// gives "a","b"; a list of blanks gives an empty text.
qelString qelSqlDialect::quoteIdentifierList(const qelString& names) const {
    qelString out;
    std::vector<qelString> parts;
    names.split(parts, qelString(u","));
    for (qelString part : parts) {
        part.trim();
        if (part.length() == 0) continue;
        if (out.length() > 0) out.appendChar(u',');
        out.append(quoteIdentifier(part));
    }
    return out;
}

qelString qelSqlDialect::quoteLiteral(const qelString& value) const {
    qelString quoted = enclose(value, u'\'', u'\'');
    // Without the N prefix SQL Server reads the literal in the database's code page and can lose
    // characters outside it.
    return dialect == SqlServer ? qelString(u"N") + quoted : quoted;
}

qelString qelSqlDialect::escapeLike(const qelString& value) const {
    qelString out;
    for (int i = 0; i < value.length(); ++i) {
        char16_t c = value.charAt(i);
        // The backslash is escaped too, or one in the value would act as the escape: 5%_a becomes
        // 5\%\_a. Escape the bare value before adding wildcards, as those would be escaped with
        // it.
        if (c == u'%' || c == u'_' || c == u'\\' || (dialect == SqlServer && c == u'[')) out.appendChar(u'\\');
        out.appendChar(c);
    }
    return out;
}

qelString qelSqlDialect::paging(int64_t start, int64_t count) const {
    // SQL Server accepts OFFSET only after an ORDER BY, so the statement must already have one.
    if (dialect == SqlServer)
        return qelString(u" OFFSET ") + qelString::fromInt64(start) + u" ROWS FETCH NEXT " + qelString::fromInt64(count) +
               u" ROWS ONLY";
    return qelString(u" LIMIT ") + qelString::fromInt64(count) + u" OFFSET " + qelString::fromInt64(start);
}

qelString qelSqlDialect::lengthFunction() const {
    if (dialect == SqlServer) return qelString(u"LEN");
    // MariaDB's LENGTH counts bytes, which differs from the characters for non-ASCII text.
    if (dialect == MariaDB) return qelString(u"CHAR_LENGTH");
    return qelString(u"LENGTH");
}

// The MariaDB and SQLite texts also make the column the primary key; the SQL Server text does not.
// SQLite allows AUTOINCREMENT only on an INTEGER PRIMARY KEY.
qelString qelSqlDialect::nativeIdDefinition() const {
    if (dialect == SqlServer) return quoteIdentifier(qelString(u"NativeID")) + u" INT IDENTITY(1,1) NOT NULL";
    if (dialect == MariaDB) return quoteIdentifier(qelString(u"NativeID")) + u" INT AUTO_INCREMENT PRIMARY KEY";
    return quoteIdentifier(qelString(u"NativeID")) + u" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL";
}

// NCHAR has a fixed width, so SQL Server pads shorter values with blanks; added columns use a
// varying type instead.
qelString qelSqlDialect::standardTextType() const { return qelString(dialect == SqlServer ? u"NCHAR" : u"VARCHAR"); }

qelString qelSqlDialect::addedTextType() const { return qelString(dialect == SqlServer ? u"NVARCHAR" : u"varchar"); }

// The texts are made once: every save begins and ends a transaction.
const qelString& qelSqlDialect::beginTransaction() const {
    // A writer takes the lock at once, so that two programs on one file wait
    // in the busy handler instead of failing on the upgrade.
    static const qelString sqlite(u"BEGIN IMMEDIATE TRANSACTION"), mariadb(u"START TRANSACTION"),
        other(u"BEGIN TRANSACTION");
    return dialect == SQLite ? sqlite : dialect == MariaDB ? mariadb : other;
}

const qelString& qelSqlDialect::commitTransaction() const {
    // MariaDB's COMMIT and ROLLBACK do not take the word TRANSACTION; SQLite and SQL Server do.
    static const qelString mariadb(u"COMMIT"), other(u"COMMIT TRANSACTION");
    return dialect == MariaDB ? mariadb : other;
}

const qelString& qelSqlDialect::rollbackTransaction() const {
    static const qelString mariadb(u"ROLLBACK"), other(u"ROLLBACK TRANSACTION");
    return dialect == MariaDB ? mariadb : other;
}

qelString qelSqlDialect::savepoint(const qelString& name) const {
    if (dialect == SqlServer) return qelString(u"SAVE TRANSACTION ") + quoteIdentifier(name);
    return qelString(u"SAVEPOINT ") + quoteIdentifier(name);
}

qelString qelSqlDialect::releaseSavepoint(const qelString& name) const {
    // SQL Server savepoints last until the transaction ends, so there is no statement to run and
    // the caller must expect an empty text.
    if (dialect == SqlServer) return qelString();
    return qelString(u"RELEASE SAVEPOINT ") + quoteIdentifier(name);
}

qelString qelSqlDialect::rollbackToSavepoint(const qelString& name) const {
    // With the savepoint's name this undoes the work since it and keeps the transaction open;
    // without a name it would end the whole transaction.
    if (dialect == SqlServer) return qelString(u"ROLLBACK TRANSACTION ") + quoteIdentifier(name);
    return qelString(u"ROLLBACK TO SAVEPOINT ") + quoteIdentifier(name);
}

bool qelSqlDialect::isToleratedDdlError(const qelString& statement, const qelString& sqlState, int nativeError,
                                        const qelString& message) const {
    qelString text = statement;
    text.trim();
    // The statement kind is paired with its own error, so a duplicate index reported for an ALTER
    // TABLE still counts as a failure. Looking for INDEX anywhere lets CREATE UNIQUE INDEX match
    // too.
    bool alter = text.startsWith(u"ALTER TABLE", false);
    bool create = text.startsWith(u"CREATE", false) && text.contains(u"INDEX", false);
    if (dialect == MariaDB) {
        // 1060 duplicate column name, 1061 duplicate key name.
        return (alter && (nativeError == 1060 || sqlState.equalsNoCaseCStr(u"42S21"))) ||
               (create && (nativeError == 1061 || sqlState.equalsNoCaseCStr(u"42S11")));
    }
    if (dialect == SqlServer) {
        // 2705 column names must be unique, 1913 index already exists.
        return (alter && (nativeError == 2705 || sqlState.equalsNoCaseCStr(u"42S21") ||
                          message.contains(u"Column names in each table must be unique", false))) ||
               (create && (nativeError == 1913 || sqlState.equalsNoCaseCStr(u"42S11") ||
                           message.contains(u"already exists on table", false)));
    }
    // On SQLite no error is tolerated here, whatever its message.
    return false;
}
