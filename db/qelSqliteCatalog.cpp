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
    while (cursor.FetchNext()) {
        ColumnInfo c;
        c.name = cursor.GetFieldValueAt(0);
        c.typeName = cursor.GetFieldValueAt(1);
        c.nullable = cursor.GetFieldValueAt(2).equalsNoCaseCStr(u"0") ? 1 : 0;
        c.primaryKey = cursor.GetFieldValueAt(3).equalsNoCaseCStr(u"1") ? 1 : 0;
        c.numeric = isNumericTypeName(c.typeName);
        c.width = declaredWidth(c.typeName);
        columns.push_back(c);
    }
    if (cursor.HasError()) {
        error = cursor.GetLastError();
        columns.clear();
    }
    return columns;
}
