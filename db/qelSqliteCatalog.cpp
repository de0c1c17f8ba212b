#include "db/qelSqliteCatalog.h"

#include "db/ReadOnlyCursor.h"

namespace {

const int kSQLite = 1001;

// The width written after the column's name in the creation text: the
// last mention of the name followed by a type and a whole number >= 1.
int declaredWidth(const std::vector<qelString>& words, const qelString& column) {
    for (size_t i = words.size(); i-- > 0;) {
        if (!words[i].equalsNoCase(column)) continue;
        if (i + 2 < words.size() && words[i + 2].toInt() >= 1) return words[i + 2].toInt();
        break;
    }
    return 100;
}

}  // namespace

std::vector<ColumnInfo> qelSqliteCatalog::listColumns(NativeConnection& connection, const qelString& table,
                                                      qelString& error) {
    std::vector<ColumnInfo> columns;
    std::vector<qelString> words;
    {
        ReadOnlyCursor cursor;
        if (!cursor.Open(&connection, kSQLite,
                         qelString(u"SELECT sql FROM sqlite_master WHERE tbl_name = ? COLLATE NOCASE AND type = 'table'"),
                         {qelSqlValue(table)})) {
            error = cursor.GetLastError();
            return columns;
        }
        if (cursor.FetchNext()) cursor.GetFieldValueAt(0).tokenize(words, qelString(u" \t,()\r\n\"`[]"));
    }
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
        c.width = declaredWidth(words, c.name);
        columns.push_back(c);
    }
    if (cursor.HasError()) {
        error = cursor.GetLastError();
        columns.clear();
    }
    return columns;
}
