#include "db/ColumnInfo.h"

#include <string_view>

int isNumericTypeName(const qelString& typeName) {
    // "int" stands for every integer type (tinyint, smallint, bigint ...).
    static constexpr std::u16string_view words[] = {u"int", u"double", u"numeric", u"decimal"};
    const std::u16string_view type = typeName.view();
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
    // One pass: a word is tried only where its first letter stands.
    for (size_t at = 0; at < type.size(); ++at) {
        const char16_t first = lower(type[at]);
        for (std::u16string_view word : words) {
            if (word[0] != first || type.size() - at < word.size()) continue;
            size_t i = 1;
            while (i < word.size() && lower(type[at + i]) == word[i]) ++i;
            if (i == word.size()) return 1;
        }
    }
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
