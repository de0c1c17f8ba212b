#include "records/qelTableSchema.h"

#include "db/ReadOnlyCursor.h"
#include "db/qelDatabase.h"

namespace {

void addLine(qelString& report, const qelString& line) {
    if (report.length() > 0) report.appendChar(u'\n');
    report.append(line);
}

qelString lastError(IDatabase* db) {
    qelString text;
    db->GetLastError(text);
    return text;
}

bool hasColumn(const std::vector<ColumnInfo>& columns, const qelString& name) {
    return qelSqlBuilder::findColumn(columns, name) >= 0;
}

// The names of the table's indexes, from the catalogue.
std::vector<qelString> indexNames(IDatabase& db, const qelString& table) {
    qelString sql;
    switch (db.GetDatabaseType()) {
    case IDatabase::KindSQLite:
        sql = u"SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ?";
        break;
    case IDatabase::KindMariaDB:
        sql = u"SELECT DISTINCT INDEX_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() "
              u"AND TABLE_NAME = ?";
        break;
    default:
        sql = u"SELECT name FROM sys.indexes WHERE object_id = OBJECT_ID(?)";
        break;
    }
    std::vector<qelString> names;
    ReadOnlyCursor cursor;
    if (!db.OpenCursor(cursor, {sql, {qelSqlValue(table)}})) return names;
    while (cursor.FetchNext()) names.push_back(cursor.GetFieldValueAt(0));
    return names;
}

bool contains(const std::vector<qelString>& names, const qelString& name) {
    for (const qelString& n : names)
        if (n.equalsNoCase(name)) return true;
    return false;
}

// Characters as the database counts them: a surrogate pair is one.
int characterCount(std::u16string_view text) {
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c >= 0xDC00 && c <= 0xDFFF && i > 0 && text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF) continue;
        ++count;
    }
    return count;
}

qelString columnType(const qelColumnSpec& c) { return c.isDecimal() ? qelString(u"decimal") : qelString(u"varchar"); }

}  // namespace

const qelColumnSpec* qelTableSchema::find(const qelString& column) const {
    for (const qelColumnSpec& c : columnList)
        if (c.name.equalsNoCase(column)) return &c;
    return nullptr;
}

bool qelTableSchema::build(IDatabase* db, qelString& report) const {
    if (!db || !db->IsConnected()) {
        addLine(report, qelString(u"Table ") + table + u": the database is not connected");
        return false;
    }
    std::vector<ColumnInfo> present = db->ListColumns(table);
    const bool fresh = present.empty();
    // A table its CREATE made with all its columns misses none of them.
    bool whole = false;
    if (fresh) {
        whole = createWithColumns(db);
        if (!whole && !db->CreateTable(table)) {
            addLine(report, qelString(u"Table ") + table + u" could not be created: " + lastError(db));
            return false;
        }
        if (!whole) present = db->ListColumns(table);
    }
    std::vector<const qelColumnSpec*> missing;
    if (!whole)
        for (const qelColumnSpec& c : columnList)
            if (!hasColumn(present, c.name)) missing.push_back(&c);
    bool ok = addMissingColumns(db, fresh, missing, report);
    ok = addMissingIndexes(db, fresh, report) && ok;
    // A catalogue that missed no column holds them all still.
    return (missing.empty() || checkCatalogue(db, report)) && ok;
}

bool qelTableSchema::addMissingColumns(IDatabase* db, bool fresh, const std::vector<const qelColumnSpec*>& missing,
                                       qelString& report) const {
    if (missing.empty()) return true;
    // MariaDB rebuilds the table for every ALTER: one statement adds all.
    if (db->GetDatabaseType() == IDatabase::KindMariaDB && addTogether(db, missing)) return true;
    bool ok = true;
    for (const qelColumnSpec* c : missing) {
        if (!db->AddColumn(table, c->name, columnType(*c), 80, c->isDecimal() ? c->decimals : c->width, 0, 0, 0, 0, 0, c->defaultText) ||
            (!fresh && !fillDefault(db, *c))) {
            addLine(report, qelString(u"Column ") + c->name + u" could not be added to table " + table + u": " +
                                lastError(db));
            ok = false;
        }
    }
    return ok;
}

// SQLite reads its whole schema again after every change, so a new table
// gets all its columns in its CREATE. False when the database cannot (the
// caller then creates the bare table and adds the columns one by one).
bool qelTableSchema::createWithColumns(IDatabase* db) const {
    if (!db) return false;
    qelSqlBuilder builder = db->GetSqlBuilder();
    std::vector<qelString> definitions;
    for (const qelColumnSpec& c : columnList) {
        // The standard columns come with every table.
        if (qelSqlBuilder::isStandardColumn(c.name)) continue;
        definitions.emplace_back();
        if (!builder.columnDefinition(c.name, columnType(c), c.isDecimal() ? c.decimals : c.width, c.defaultText,
                                      definitions.back()))
            return false;
    }
    return db->CreateTableWithColumns(table, definitions) != 0;
}

bool qelTableSchema::addTogether(IDatabase* db, const std::vector<const qelColumnSpec*>& missing) const {
    qelSqlBuilder builder = db->GetSqlBuilder();
    qelString sql, one;
    for (const qelColumnSpec* c : missing) {
        if (!builder.addColumn(table, c->name, columnType(*c), c->isDecimal() ? c->decimals : c->width, one, c->defaultText)) return false;
        // "ALTER TABLE `t` add `c` ...": the first keeps its head, the
        // others join as further clauses.
        int clause = one.indexOf(qelString(u" add "));
        if (clause < 0) return false;
        sql.append(sql.length() == 0 ? one : qelString(u",") + one.mid(clause));
    }
    return db->ExecuteSql(sql);
}

// The rows a new column finds take its default on every kind of database.
bool qelTableSchema::fillDefault(IDatabase* db, const qelColumnSpec& column) const {
    if (column.defaultText.length() == 0) return true;
    qelSqlDialect dialect = db->GetSqlBuilder().getDialect();
    qelString name = dialect.quoteIdentifier(column.name);
    qelSqlValue value = column.isDecimal() ? qelSqlValue::real(column.defaultText.toDouble())
                                           : qelSqlValue(column.defaultText);
    return db->ExecuteSql(qelString(u"UPDATE ") + dialect.quoteIdentifier(table) + u" SET " + name + u" = ? WHERE " +
                              name + u" IS NULL",
                          {value});
}

bool qelTableSchema::addMissingIndexes(IDatabase* db, bool fresh, qelString& report) const {
    qelSqlBuilder builder = db->GetSqlBuilder();
    // A table made just now has the indexes every table is made with: their
    // names after the table's own, the same for every table.
    static const std::vector<qelString> standard = [&builder] {
        std::vector<qelString> names;
        for (const char16_t* c : qelDatabase::StandardIndexColumns)
            names.push_back(builder.indexName(qelString(), qelString(c)));
        return names;
    }();
    const std::vector<qelString> present = fresh ? std::vector<qelString>() : indexNames(*db, table);
    bool ok = true;
    for (const qelIndexSpec& index : indexList) {
        if (contains(fresh ? standard : present, builder.indexName(fresh ? qelString() : table, index.columns)))
            continue;
        if (!db->CreateIndex(table, index.columns, index.unique)) {
            addLine(report, qelString(u"Index ") + builder.indexName(table, index.columns) +
                                u" could not be created: " + lastError(db));
            ok = false;
        }
    }
    return ok;
}

bool qelTableSchema::checkCatalogue(IDatabase* db, qelString& report) const {
    std::vector<ColumnInfo> present = db->ListColumns(table);
    bool ok = true;
    for (const qelColumnSpec& c : columnList) {
        if (hasColumn(present, c.name)) continue;
        addLine(report, qelString(u"Table ") + table + u" has no column " + c.name);
        ok = false;
    }
    return ok;
}

bool qelTableSchema::buildAll(IDatabase* db, const std::vector<const qelTableSchema*>& tables, qelString& report) {
    bool ok = true;
    for (const qelTableSchema* t : tables) ok = t->build(db, report) && ok;
    return ok;
}

bool qelTableSchema::checkWidths(const std::vector<FieldValue>& values, qelString& message) const {
    // The values come in the declared order: the next column is tried first.
    size_t next = 0;
    for (const FieldValue& v : values) {
        const qelColumnSpec* c = nullptr;
        if (next < columnList.size() && (columnList[next].name == v.name ||
                                         columnList[next].name.equalsNoCase(v.name)))
            c = &columnList[next++];
        else if ((c = find(v.name)) != nullptr) next = static_cast<size_t>(c - columnList.data()) + 1;
        if (c && !v.isNumber && !fitsWidth(*c, v.value.view(), message)) return false;
    }
    return true;
}

bool qelTableSchema::fitsInCharacters(const qelColumnSpec& column, std::u16string_view text, qelString& message) {
    if (characterCount(text) <= column.width) return true;
    message = qelString();
    message.format(u"%s is too long: at most %d characters", column.name, column.width);
    return false;
}
