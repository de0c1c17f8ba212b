/*
 * Reads a table's columns from SQLite's own schema through a read-only cursor and turns each row
 * into a ColumnInfo. listColumns runs the query and hands each row to column, which derives the
 * numeric flag and the width from the declared type text alone. No state is kept between calls.
 */
#include "db/qelSqliteCatalog.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string_view>

#include "db/ReadOnlyCursor.h"

namespace {

const int kSQLite = 1001;

// The width in a declared type such as "varchar(50)" or "decimal(18,4)":
// the whole number that starts its brackets (after blanks and a sign) when
// it is 1 or more; 100 otherwise.
int declaredWidth(std::u16string_view type) {
    size_t at = type.find(u'(');
    if (at == std::u16string_view::npos) return 100;
    ++at;
    while (at < type.size() && (type[at] == u' ' || (type[at] >= u'\t' && type[at] <= u'\r'))) ++at;
    bool negative = false;
    if (at < type.size() && (type[at] == u'+' || type[at] == u'-')) negative = type[at++] == u'-';
    int64_t width = 0;
    // Capping at each digit keeps the 64-bit product from overflowing; "decimal(18,4)" stops at
    // the comma with 18.
    for (; at < type.size() && type[at] >= u'0' && type[at] <= u'9'; ++at)
        width = std::min<int64_t>(width * 10 + (type[at] - u'0'), INT_MAX);
    return !negative && width >= 1 ? static_cast<int>(width) : 100;
}

}  // namespace

std::vector<ColumnInfo> qelSqliteCatalog::listColumns(NativeConnection& connection, const qelString& table,
                                                      qelString& error) {
    std::vector<ColumnInfo> columns;
    ReadOnlyCursor cursor;
    if (!cursor.Open(&connection, kSQLite, qelString(u"SELECT name, type, \"notnull\", pk FROM pragma_table_info(?)"),
                     {qelSqlValue(table)})) {
        error = cursor.GetLastError();
        return columns;
    }
    qelString name, type;
    while (cursor.FetchNext()) {
        cursor.ReadValueAt(0, name);
        cursor.ReadValueAt(1, type);
        // pk is the column's 1-based place in the primary key, so a composite key marks its first
        // column only.
        columns.push_back(column(name, type, cursor.NumberAt(2) != 0, cursor.NumberAt(3) == 1));
    }
    // Rows read before a failure are dropped, so a partial list is not returned.
    if (cursor.HasError()) {
        error = cursor.GetLastError();
        columns.clear();
    }
    return columns;
}

ColumnInfo qelSqliteCatalog::column(const qelString& name, const qelString& type, bool notNull, bool primaryKey) {
    ColumnInfo c;
    c.name = name;
    c.typeName = type;
    c.nullable = notNull ? 0 : 1;
    c.primaryKey = primaryKey ? 1 : 0;
    c.numeric = isNumericTypeName(c.typeName);
    c.width = declaredWidth(c.typeName.view());
    return c;
}
