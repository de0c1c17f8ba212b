/*
 * Builds and queries a SQLite full-text index through generated SQL. build creates the index
 * table, three triggers and the first filling; match turns a search text into a full-text query,
 * which countFound and condition both put behind the same subselect of row keys. No state is kept
 * between calls: build and match both ask the database which columns stand indexed. A caller first
 * checks that the match is answerable, may use countFound to choose a Reading, and then takes the
 * condition; containsCondition goes that way in one step, reading by key.
 */
#include "db/qelTrigramIndex.h"

#include "db/ReadOnlyCursor.h"
#include "db/qelDatabase.h"

namespace {

const qelSqlDialect kSqlite(qelSqlDialect::SQLite);

// Null for every other kind of database, which build takes as nothing to do, indexedColumns as no
// index and countFound as -1.
IDatabase* sqliteOf(IDatabase& db) {
    return db.getKind() == IDatabase::KindSQLite ? &db : nullptr;
}

bool containsName(const std::vector<qelString>& names, const qelString& name) {
    for (const qelString& n : names)
        if (n.equalsNoCase(name)) return true;
    return false;
}

qelString joined(const std::vector<qelString>& names, const char16_t* prefix) {
    qelString out;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out.append(qelString(u", "));
        out = out + prefix + kSqlite.quoteIdentifier(names[i]);
    }
    return out;
}

// The statements that make the index and its triggers.
std::vector<qelString> buildStatements(const qelString& table, const std::vector<qelString>& columns) {
    const qelString index = qelTrigramIndex::indexName(table);
    const qelString quotedIndex = kSqlite.quoteIdentifier(index);
    const qelString quotedTable = kSqlite.quoteIdentifier(table);
    const qelString insertNew = qelString(u"INSERT INTO ") + quotedIndex + u"(rowid, " + joined(columns, u"") +
                                u") VALUES (new.\"NativeID\", " + joined(columns, u"new.") + u");";
    // The index holds no copy of the texts, so FTS5 has to be handed the old values to take their
    // trigrams out. The word 'delete', written to the column named like the table, is its command
    // for that.
    const qelString deleteOld = qelString(u"INSERT INTO ") + quotedIndex + u"(" + quotedIndex + u", rowid, " +
                                joined(columns, u"") + u") VALUES ('delete', old.\"NativeID\", " +
                                joined(columns, u"old.") + u");";
    auto trigger = [&](const char16_t* suffix, const qelString& event, const qelString& body) {
        return qelString(u"CREATE TRIGGER ") + kSqlite.quoteIdentifier(index + suffix) + u" AFTER " + event + u" ON " +
               quotedTable + u" BEGIN " + body + u" END";
    };
    // The update trigger fires only for statements that set an indexed column, and it removes the
    // old texts before adding the new ones under the row's key.
    return {
        qelString(u"CREATE VIRTUAL TABLE ") + quotedIndex + u" USING fts5(" + joined(columns, u"") + u", content=" +
            kSqlite.quoteLiteral(table) + u", content_rowid='NativeID', tokenize='trigram')",
        trigger(u"_insert", qelString(u"INSERT"), insertNew),
        trigger(u"_delete", qelString(u"DELETE"), deleteOld),
        trigger(u"_update", qelString(u"UPDATE OF ") + joined(columns, u""), deleteOld + u" " + insertNew),
    };
}

// Whether the table holds a row: a new index is filled from them.
bool holdsRows(IDatabase& db, const qelString& table) {
    // A table that cannot be read counts as filled, so that build still attempts the rebuild and
    // reports its failure.
    ReadOnlyCursor cursor;
    if (!db.OpenCursor(cursor, qelString(u"SELECT 1 FROM ") + kSqlite.quoteIdentifier(table) + u" LIMIT 1", {}))
        return true;
    return cursor.FetchNext() != 0;
}

// Order matters here but letter case does not: an index of A, B asked for as B, A is dropped and
// made again.
bool sameColumns(const std::vector<qelString>& a, const std::vector<qelString>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!a[i].equalsNoCase(b[i])) return false;
    return true;
}

}  // namespace

qelString qelTrigramIndex::indexName(const qelString& table) { return table + u"_trigram"; }

bool qelTrigramIndex::build(IDatabase& db, const qelString& table, const std::vector<qelString>& columns,
                            qelString& error) {
    // An empty column list also succeeds, and leaves a standing index as it is.
    if (!sqliteOf(db) || columns.empty()) return true;
    const std::vector<qelString> standing = indexedColumns(db, table);
    if (sameColumns(standing, columns)) return true;
    // An index of other columns goes first, triggers with it.
    if (!standing.empty()) {
        const qelString index = indexName(table);
        // The triggers belong to the indexed table, so dropping the index alone would leave them
        // behind, writing to a table that is gone.
        for (const char16_t* suffix : {u"_insert", u"_delete", u"_update"})
            db.ExecuteSql(qelString(u"DROP TRIGGER IF EXISTS ") + kSqlite.quoteIdentifier(index + suffix));
        db.ExecuteSql(qelString(u"DROP TABLE IF EXISTS ") + kSqlite.quoteIdentifier(index));
    }
    std::vector<qelString> statements = buildStatements(table, columns);
    // The triggers see only later writes; rows already there come in through FTS5's 'rebuild',
    // which reads the whole table and therefore runs last, once the index exists.
    if (holdsRows(*sqliteOf(db), table))
        statements.push_back(qelString(u"INSERT INTO ") + kSqlite.quoteIdentifier(indexName(table)) + u"(" +
                             kSqlite.quoteIdentifier(indexName(table)) + u") VALUES ('rebuild')");
    for (const qelString& sql : statements)
        if (!db.ExecuteSql(sql)) {
            qelString reason;
            db.GetLastError(reason);
            error = qelString(u"The search index of ") + table + u" could not be made: " + reason;
            return false;
        }
    return true;
}

std::vector<qelString> qelTrigramIndex::indexedColumns(IDatabase& db, const qelString& table) {
    std::vector<qelString> names;
    IDatabase* sqlite = sqliteOf(db);
    if (!sqlite) return names;
    ReadOnlyCursor cursor;
    // The test on m.sql keeps an ordinary table that happens to bear the index's name from passing
    // as one. The order by cid is the order of creation, which sameColumns compares.
    const qelSqlStatement query{qelString(u"SELECT p.name FROM sqlite_master m, pragma_table_info(m.name) p "
                                          u"WHERE m.type = 'table' AND m.name = ? AND m.sql LIKE 'CREATE VIRTUAL%' "
                                          u"ORDER BY p.cid"),
                                {qelSqlValue(indexName(table))}};
    // A failed query looks the same as a missing index.
    if (!sqlite->OpenCursor(cursor, query)) return names;
    while (cursor.FetchNext()) names.push_back(cursor.GetFieldValueAt(0));
    return names;
}

namespace {

// The one placeholder takes Match::query. Naming the table itself before MATCH searches the index
// as a whole; the narrowing to columns is inside the query text.
qelString foundRows(const qelString& table) {
    const qelString index = kSqlite.quoteIdentifier(qelTrigramIndex::indexName(table));
    return qelString(u"SELECT rowid FROM ") + index + u" WHERE " + index + u" MATCH ?";
}

}  // namespace

qelTrigramIndex::Match qelTrigramIndex::match(IDatabase& db, const qelString& table,
                                              const std::vector<qelString>& columns, const qelString& text) {
    Match out;
    if (columns.empty() || text.length() < MinimumLength) return out;
    // Characters, not code units: a pair of surrogates is one.
    int characters = 0;
    // Every unit but a low surrogate counts. An emoji and one letter are three units but two
    // characters, so they are refused here although the length test above let them pass.
    for (int i = 0; i < text.length(); ++i)
        if (text.charAt(i) < 0xDC00 || text.charAt(i) > 0xDFFF) ++characters;
    if (characters < MinimumLength) return out;
    // One missing column refuses the whole question, since rows matching only there would silently
    // be left out. The order of the columns is of no account here.
    const std::vector<qelString> indexed = indexedColumns(db, table);
    for (const qelString& c : columns)
        if (!containsName(indexed, c)) return out;
    // One phrase, its quotes doubled, in the named columns only.
    qelString query(u"{");
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) query.appendChar(u' ');
        query.append(kSqlite.quoteIdentifier(columns[i]));
    }
    out.table = table;
    // Columns Name and Code with the text 5" nail give {"Name" "Code"} : "5"" nail". Inside the
    // quotes, words such as AND or a star are plain text and not operators.
    out.query = query + u"} : " + qelSqlDialect::enclose(text, u'"', u'"');
    return out;
}

int64_t qelTrigramIndex::countFound(IDatabase& db, const Match& match, int64_t mostRows, int64_t& lastKey) {
    IDatabase* sqlite = sqliteOf(db);
    if (!sqlite || !match.answerable()) return -1;
    // Counted only up to the limit: the index hands its rows out in order.
    ReadOnlyCursor cursor;
    // The limit sits in a subselect because beside count(*) it would limit the single result row,
    // not the rows counted. With mostRows 100 a result of 101 means more than 100.
    const qelSqlStatement count{qelString(u"SELECT count(*), max(rowid) FROM (") + foundRows(match.table) +
                                    u" LIMIT ?)",
                                {qelSqlValue(match.query), qelSqlValue::integer(mostRows + 1)}};
    if (!sqlite->OpenCursor(cursor, count) || !cursor.FetchNext()) return -1;
    lastKey = cursor.GetFieldValueAt(1).toInt64();
    return cursor.GetFieldValueAt(0).toInt64();
}

void qelTrigramIndex::condition(const Match& match, Reading reading, int64_t firstFound, qelString& condition,
                                qelSqlParams& params) {
    qelString found = foundRows(match.table);
    // Zero or less means no limit. The number is written into the text, so params gains just one
    // value either way.
    if (firstFound > 0) found = found + u" LIMIT " + qelString::fromInt64(firstFound);
    // Marked as holding few rows, the planner reads the rows found by their
    // keys; the unary plus keeps it from doing so, so that it walks the
    // caller's order instead and stops at the end of the page.
    condition = reading == ByKey ? qelString(u"likelihood(\"NativeID\" IN (") + found + u"), 0.0001)"
                                 : qelString(u"+\"NativeID\" IN (") + found + u")";
    // The caller must place the condition where this value's turn comes among the placeholders of
    // its statement.
    params.emplace_back(match.query);
}

bool qelTrigramIndex::containsCondition(IDatabase& db, const qelString& table, const std::vector<qelString>& columns,
                                        const qelString& text, qelString& out, qelSqlParams& params) {
    const Match found = match(db, table, columns, text);
    // On false, out and params are untouched, so the caller can still add another condition.
    if (!found.answerable()) return false;
    condition(found, ByKey, 0, out, params);
    return true;
}
