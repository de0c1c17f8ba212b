#pragma once
// The state of one recordset of the cache database.

#include <cstdint>
#include <memory>
#include <vector>

#include "db/CachedRow.h"
#include "db/ColumnInfo.h"
#include "db/RecordsetFilter.h"
#include "db/qelCacheRowFile.h"
#include "db/qelSqlValue.h"
#include "foundation/qelString.h"

struct CacheRecordset {
    // Rows kept in the window at most.
    static const int WindowSize = 30;

    int handle = 0;
    int64_t recordCount = 0;
    int64_t currentRow = 0;
    // Open exactly while the row file is.
    qelCacheRowFile rowFile;
    qelString table;
    qelString queryText;
    qelSqlParams queryParams;
    std::vector<RecordsetFilter> filters;
    std::vector<ColumnInfo> columns;
    // Consecutive rows by number, at most WindowSize.
    std::vector<CachedRow> cachedRows;
    // Changed rows that left the window, kept until they are written.
    std::vector<CachedRow> heldRows;
};
