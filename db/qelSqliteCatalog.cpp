#include "db/qelSqliteCatalog.h"

#include "db/ReadOnlyCursor.h"

namespace {

const int kSQLite = 1001;

// The width in a declared type such as "varchar(50)" or "decimal(18,4)":
// the first whole number >= 1 in its brackets; 100 without one.
int declaredWidth(const qelString& type) {
    const int open = type.indexOf(qelString(u"("));
    if (open < 0) return 100;
    const int width = type.mid(open + 1).trim().toInt();
    return width >= 1 ? width : 100;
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
        columns.push_back(column(name, type, cursor.NumberAt(2) != 0, cursor.NumberAt(3) == 1));
    }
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
    c.width = declaredWidth(c.typeName);
    return c;
}
