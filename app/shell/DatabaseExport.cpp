/*
 * Builds the target's tables, opens one snapshot on the source and copies table by table, stopping
 * at the first failure. For each table the target first gains the columns it lacks and must hold
 * no rows; the rows then pass from a read cursor into a parameterised INSERT inside one target
 * transaction. Afterwards the number of rows read is held against a fresh count in the target.
 * Reasons for a failure travel up through the error argument, and the snapshot is ended whether or
 * not the copying succeeded.
 */
#include "app/shell/DatabaseExport.h"

#include <vector>

#include "app/shell/SchemaBuild.h"
#include "db/ReadOnlyCursor.h"
#include "db/IDatabase.h"
#include "db/qelSqlStatement.h"

namespace {

// Width given to a text column whose width the catalogue does not tell.
constexpr int kUnknownTextWidth = 255;

bool hasColumn(const std::vector<ColumnInfo>& columns, const qelString& name) {
    for (const ColumnInfo& c : columns)
        if (c.name.equalsNoCase(name)) return true;
    return false;
}

// The target's columns, with every column of the source that it lacks added.
bool matchColumns(IDatabase& target, const qelString& table, const std::vector<ColumnInfo>& sourceColumns,
                  std::vector<ColumnInfo>& targetColumns, qelString& error) {
    targetColumns = target.ListColumns(table);
    // A table without columns is taken as missing and is created before columns are added to it.
    if (targetColumns.empty() && !target.CreateTable(table)) {
        target.GetLastError(error);
        error = table + u": " + error;
        return false;
    }
    for (const ColumnInfo& c : sourceColumns) {
        // The second look asks the target again, because targetColumns was read before CreateTable
        // and before the columns added in earlier rounds. After a creation that list is still
        // empty, so a column the creation itself made shows up only here.
        if (hasColumn(targetColumns, c.name) || hasColumn(target.ListColumns(table), c.name)) continue;
        const int width = c.width > 0 ? c.width : kUnknownTextWidth;
        if (!target.AddColumn(table, c.name, c.numeric ? u"decimal" : u"varchar", 0, width, 0, 0, 0, 0, 0,
                              qelString())) {
            target.GetLastError(error);
            error = table + u"." + c.name + u": " + error;
            return false;
        }
    }
    // Read afresh, since the earlier list lacks the columns just added and sharedColumns would
    // leave them out of the copy.
    targetColumns = target.ListColumns(table);
    return true;
}

bool countRows(IDatabase& db, const qelString& table, int64_t& count, qelString& error) {
    ReadOnlyCursor cursor;
    const qelString sql = u"SELECT COUNT(*) FROM " + db.GetSqlBuilder().getDialect().quoteIdentifier(table);
    // COUNT(*) yields one row even for an empty table, so getting no row is a failure and not a
    // count of zero.
    if (!db.OpenCursor(cursor, qelSqlStatement{sql, {}}) || !cursor.FetchNext()) {
        db.GetLastError(error);
        return false;
    }
    count = cursor.GetFieldValueAt(0).toInt64();
    return true;
}

// The columns both sides have, in the source's order.
std::vector<ColumnInfo> sharedColumns(const std::vector<ColumnInfo>& sourceColumns,
                                      const std::vector<ColumnInfo>& targetColumns) {
    // Keeps the source's entries, so insertRows judges numeric by the source's column type and not
    // by the target's.
    std::vector<ColumnInfo> shared;
    for (const ColumnInfo& c : sourceColumns)
        if (hasColumn(targetColumns, c.name)) shared.push_back(c);
    return shared;
}

qelString columnList(const qelSqlDialect& dialect, const std::vector<ColumnInfo>& columns) {
    qelString list;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i) list += u", ";
        list += dialect.quoteIdentifier(columns[i].name);
    }
    return list;
}

// One question mark for each column: 3 gives "?, ?, ?", and 0 gives an empty text.
qelString placeholders(size_t count) {
    qelString list;
    for (size_t i = 0; i < count; ++i) list += i ? u", ?" : u"?";
    return list;
}

// Writes the rows of the open cursor; the number written in copied.
bool insertRows(ReadOnlyCursor& cursor, IDatabase& target, const qelString& insert,
                const std::vector<ColumnInfo>& columns, int64_t& copied, qelString& error) {
    copied = 0;
    // One parameter list serves all rows; the inner loop overwrites every slot, so nothing of the
    // previous row remains.
    qelSqlParams params(columns.size());
    while (cursor.FetchNext()) {
        for (size_t i = 0; i < columns.size(); ++i) {
            const qelString value = cursor.GetFieldValueAt(static_cast<int>(i));
            // Empty text is no number, so it goes into a numeric column as NULL; in a text column
            // it stays an empty text.
            params[i] = (columns[i].numeric && value.isEmpty()) ? qelSqlValue::null() : qelSqlValue(value);
        }
        if (!target.ExecuteSql(insert, params)) {
            target.GetLastError(error);
            return false;
        }
        ++copied;
    }
    // FetchNext also returns false when reading breaks off. Without this test a half-read table
    // would pass as complete, since the later count would match the rows copied so far.
    if (cursor.HasError()) {
        error = cursor.GetLastError();
        return false;
    }
    return true;
}

bool copyTable(IDatabase& source, IDatabase& target, const qelString& table, qelString& error) {
    const std::vector<ColumnInfo> sourceColumns = source.ListColumns(table);
    std::vector<ColumnInfo> targetColumns;
    if (!matchColumns(target, table, sourceColumns, targetColumns, error)) return false;
    int64_t existing = 0;
    if (!countRows(target, table, existing, error)) return false;
    // Rows already there would mix with the copied ones and upset the final count, so a filled
    // table ends the export before anything is inserted into it.
    if (existing > 0) {
        error = u"The target database already holds rows in table " + table;
        return false;
    }
    const std::vector<ColumnInfo> columns = sharedColumns(sourceColumns, targetColumns);
    // Each side quotes names by its own dialect, so the SELECT and the INSERT need one each.
    const qelSqlDialect from = source.GetSqlBuilder().getDialect();
    const qelSqlDialect to = target.GetSqlBuilder().getDialect();
    ReadOnlyCursor cursor;
    if (!source.OpenCursor(cursor, {u"SELECT " + columnList(from, columns) + u" FROM " + from.quoteIdentifier(table), {}})) {
        source.GetLastError(error);
        return false;
    }
    // The SELECT, this column list and the placeholders all follow the order of columns, which is
    // what lets insertRows match field i to parameter i.
    const qelString insert = u"INSERT INTO " + to.quoteIdentifier(table) + u" (" + columnList(to, columns) +
                             u") VALUES (" + placeholders(columns.size()) + u")";
    if (!target.BeginTransaction()) {
        target.GetLastError(error);
        return false;
    }
    int64_t copied = 0;
    // The commit is tried only after all rows are in. insertRows fetches its own reason, so an
    // error that is still empty points to the commit, and its reason is fetched before the
    // rollback runs.
    if (!insertRows(cursor, target, insert, columns, copied, error) || !target.CommitTransaction()) {
        if (error.isEmpty()) target.GetLastError(error);
        target.RollbackTransaction();
        return false;
    }
    int64_t stored = 0;
    if (!countRows(target, table, stored, error)) return false;
    // With 1200 rows read and 1199 stored, the message ends in "1200 rows read but 1199 stored".
    // The transaction is already committed here, so the stored rows remain in the target.
    if (stored != copied) {
        error = table + u": " + qelString::fromInt64(copied) + u" rows read but " + qelString::fromInt64(stored) +
                u" stored";
        return false;
    }
    return true;
}

}  // namespace

bool exportDatabase(IDatabase& source, IDatabase& target, qelString& error) {
    error = qelString();
    // One transaction on SQLite: a statement each would wait for the disk thousands of times.
    if (!buildTables(target, error, false)) return false;
    // Every table is read from one snapshot of the source, so that an order
    // saved meanwhile arrives whole or not at all.
    if (!source.BeginSnapshot()) {
        source.GetLastError(error);
        error = u"The database could not be read as one snapshot: " + error;
        return false;
    }
    bool copied = true;
    for (const qelString& table : source.ListTables()) {
        // SQLite's own bookkeeping tables are not data.
        if (table.startsWith(u"sqlite_", false)) continue;
        if (!copyTable(source, target, table, error)) {
            // The messages of matchColumns and of the count comparison begin with the table's name
            // already; the others get it here.
            if (!error.startsWith(table)) error = table + u": " + error;
            copied = false;
            break;
        }
    }
    // Reached after a failed table too. The source was only read, so the rollback loses nothing
    // and just ends the snapshot.
    source.RollbackTransaction();
    return copied;
}
