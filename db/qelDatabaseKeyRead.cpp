// Recordsets opened on the row of one key, the most common read of all: the
// first general open of a table's read by key is kept with the values it
// binds, and every later one binds this location and the key to the kept
// statement of its first page and reads the rows as that page's read does.
// The statement texts a page, a count or a delete needs, and the values
// bound, are taken from the kept read only when one of them first asks.

#include "db/ReadOnlyCursor.h"
#include "db/qelDatabase.h"

void qelDatabase::keepByKey(const RecordsetEntry& e) {
    const qelSqlParams& values = e.selectParams;
    if (!e.orderSettled || e.columns.empty() || !bindsLocationAndValue(values, e.filters.front().value)) return;
    auto kept = std::make_shared<KeptOpen>();
    keptOf(e, *kept);
    KeyRead& plan = keptKeyReads.of(e.table);
    plan.open = std::move(kept);
    plan.params = std::make_shared<qelSqlParams>(values);
}

bool qelDatabase::openKeptByKey(RecordsetEntry& e) {
    KeyRead& plan = keptKeyReads.of(e.table);
    if (!plan.open || !connected) return false;
    const KeptOpen& kept = *plan.open;
    // The values of a recordset still open stay its own: this read binds a copy.
    if (plan.params.use_count() > 1) plan.params = std::make_shared<qelSqlParams>(*plan.params);
    qelSqlParams& values = *plan.params;
    rebindLocationAndValue(values, e.filters.front().value);
    ReadOnlyCursor cursor;
    // The rows are read straight into the page the open let go of. A read
    // that fails leaves it empty again, to the general open, which says why
    // as it does.
    std::vector<RecordsetRow>& rows = e.rows;
    if (!cursor.Open(&native, databaseKind, kept.firstPage.sql, values, kept.firstPage.statement) ||
        !readRows(cursor, PageSize, rows)) {
        rowStock.keepAll(rows);
        return false;
    }
    e.open = 1;
    e.columns = kept.columns;
    e.keyColumn = kept.keyColumn;
    e.tieColumn = kept.tieColumn;
    e.keyRead = plan.open;
    e.keyParams = plan.params;
    // A short page holds every row: that is the count.
    e.recordCount = static_cast<int64_t>(rows.size());
    e.countKnown = e.recordCount < PageSize ? 1 : 0;
    e.pageStart = 0;
    e.firstPagePending = 0;
    // The order is settled with the statement texts.
    e.orderSettled = 0;
    e.keysetChecked = 0;
    // The edges of the page would serve a keyset read of the order, which
    // is settled anew when a page is read.
    for (RecordsetRow& row : rows) markRead(row);
    return true;
}

RecordsetEntry* qelDatabase::entryWithStatements(int handle) {
    RecordsetEntry* e = findEntry(handle);
    if (!e || !e->keyRead) return e;
    const std::shared_ptr<const KeptOpen> kept = std::move(e->keyRead);
    e->selectParams = *e->keyParams;
    e->keyParams.reset();
    e->selectStatement = kept->selectStatement;
    e->countStatement = kept->countStatement;
    e->keysetSelect = kept->keysetSelect;
    e->clauseOrder = qelString();
    int ordered = 0;
    settleOrder(*e, ordered);
    return e;
}
