#include "db/ColumnInfo.h"

int isNumericTypeName(const qelString& typeName) {
    // "int" stands for every integer type (tinyint, smallint, bigint ...).
    static const char16_t* const words[] = {u"int", u"double", u"numeric", u"decimal"};
    for (const char16_t* w : words)
        if (typeName.contains(w, false)) return 1;
    return 0;
}

ColumnInfo makeColumnInfo(const qelString& name, const qelString& typeName, int width) {
    ColumnInfo c;
    c.name = name;
    c.typeName = typeName;
    c.width = width;
    c.numeric = isNumericTypeName(typeName);
    c.nullable = 1;
    return c;
}

int ColumnFinder::find(const qelString& name) {
    const size_t n = columns.size();
    // The expected place first; a search of the whole list decides.
    if (next < n && columns[next].name.equalsNoCase(name)) return static_cast<int>(next++);
    for (size_t i = 0; i < n; ++i)
        if (columns[i].name.equalsNoCase(name)) {
            next = i + 1;
            return static_cast<int>(i);
        }
    return -1;
}
