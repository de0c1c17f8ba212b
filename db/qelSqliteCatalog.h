#pragma once
// The column list of a SQLite table: names, types, flags and the widths
// declared in the table's creation text (100 when none is given).

#include <vector>

#include "db/ColumnInfo.h"
#include "foundation/qelString.h"

class NativeConnection;

class qelSqliteCatalog {
public:
    // Empty when the table does not exist or cannot be read; error then
    // holds the reason (when there is one).
    static std::vector<ColumnInfo> listColumns(NativeConnection& connection, const qelString& table,
                                               qelString& error);
    // A column as listColumns gives it, from its name, declared type and flags.
    static ColumnInfo column(const qelString& name, const qelString& type, bool notNull, bool primaryKey);
};
