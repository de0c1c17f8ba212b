#pragma once
// One column of a table or of a result.

#include <vector>

#include "foundation/qelString.h"

struct ColumnInfo {
    qelString name;
    qelString value;
    int width = 0;
    int numeric = 0;
    int reserved = 0;
    qelString typeName;
    int nullable = 0;
    int primaryKey = 0;
    // Set when the column leads an index the key comparisons can use.
    int indexed = 0;
};

// The numeric rule of type names: int, double, tinyint, smallint, bigint,
// numeric or decimal anywhere in the name, ignoring case.
int isNumericTypeName(const qelString& typeName);

// A result or catalogue column: name, type and width, numeric by the rule
// above, nullable.
ColumnInfo makeColumnInfo(const qelString& name, const qelString& typeName, int width);

// Finds columns by name, the case of A-Z ignored; quickly (without a
// search) when they are asked for in the order of the list, as the values a
// record writes are.
class ColumnFinder {
public:
    explicit ColumnFinder(const std::vector<ColumnInfo>& columns) : columns(columns) {}
    // The position of the first column of that name, -1 when none.
    int find(const qelString& name);

private:
    const std::vector<ColumnInfo>& columns;
    size_t next = 0;
};
