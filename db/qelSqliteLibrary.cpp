#include "db/qelSqliteLibrary.h"

#include <sqlite3.h>

void qelSqliteLibrary::prepare() {
    static const bool ready = [] {
        // A page cache takes its pages one at a time rather than a first
        // block of twenty. A read that sorts (a lookup's newest row first)
        // fills a temporary table of a page or two at every run; with the
        // block each run took and gave back some 90 KB, which the allocator
        // handed back to the system and faulted in again run after run.
        sqlite3_config(SQLITE_CONFIG_PAGECACHE, static_cast<void*>(nullptr), 0, 0);
        return sqlite3_initialize() == SQLITE_OK;
    }();
    (void)ready;
}
