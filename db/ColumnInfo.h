#pragma once
// One column of a table or of a result.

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
