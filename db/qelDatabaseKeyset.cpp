// Page reads by keyset: a page next to the one read before is read from that
// page's edge row (the rows after or before it in the sort order, tie-breaker
// included), so its cost does not grow with its distance from either end.
// Other pages are read by offset from the nearer end.

#include <algorithm>

#include "db/NativeConnection.h"
#include "db/ReadOnlyCursor.h"
#include "db/qelDatabase.h"

qelDatabase::PagePlan qelDatabase::offsetPlan(const RecordsetEntry& e, int64_t pageStart, int pageSize) {
    PagePlan plan;
    int64_t start = pageStart;
    int64_t count = pageSize;
    qelString order = e.orderText;
    // A page in the second half is read from the end in reverse order, so
    // that no query skips more than half of the rows; not under a count that
    // stopped at its limit, whose end is not the end of the rows.
    const bool countCapped = e.countLimit > 0 && e.recordCount >= e.countLimit;
    if (e.countKnown && !countCapped && pageStart >= 0 && pageSize >= 1 && e.reverseOrderText.length() > 0 &&
        pageStart > e.recordCount / 2) {
        plan.reversed = plan.fromEnd = true;
        order = e.reverseOrderText;
        start = e.recordCount - pageStart - pageSize;
        if (start < 0) {
            count += start;
            start = 0;
        }
        if (count < 1) count = 1;
    }
    plan.skipped = start;
    plan.count = count;
    plan.params = e.selectParams;
    if (!plan.reversed && start == 0 && count == PageSize && e.firstPage.statement) {
        plan.sql = e.firstPage.sql;
        plan.statement = e.firstPage.statement;
        return plan;
    }
    plan.sql = GetSqlBuilder().pageStatement(e.selectStatement, order, start, count);
    return plan;
}

void qelDatabase::keysetPlan(RecordsetEntry& e, int64_t pageStart, int pageSize, PagePlan& plan) {
    if (pageStart < 0 || pageSize < 1) return;
    int64_t skip = plan.skipped;
    const qelString* edge = nullptr;
    bool forward = true;
    if (e.lastEdgeRow >= 0 && pageStart > e.lastEdgeRow && pageStart - e.lastEdgeRow - 1 < skip) {
        skip = pageStart - e.lastEdgeRow - 1;
        edge = &e.lastEdgeKey;
    }
    if (e.firstEdgeRow >= 0 && pageStart + pageSize <= e.firstEdgeRow &&
        e.firstEdgeRow - pageStart - pageSize < skip) {
        skip = e.firstEdgeRow - pageStart - pageSize;
        edge = &e.firstEdgeKey;
        forward = false;
    }
    if (!edge || !keysetUsable(e)) return;
    const bool greater = forward == (e.sortAscending != 0);
    PagePlan keyed;
    keyed.sql = GetSqlBuilder().pageStatement(e.keysetSelect + (greater ? e.keyset.after : e.keyset.before),
                                              forward ? e.orderText : e.reverseOrderText, skip, pageSize);
    keyed.params = e.selectParams;
    for (int i = 0; i < e.keyset.edgeParams; ++i) keyed.params.emplace_back(*edge);
    keyed.skipped = skip;
    keyed.count = pageSize;
    keyed.reversed = !forward;
    keyed.keyset = true;
    plan = std::move(keyed);
}

bool qelDatabase::keysetUsable(RecordsetEntry& e) {
    if (e.keysetChecked) return e.keyset.after.length() > 0;
    e.keysetChecked = 1;
    e.keyset = qelKeysetTerms();
    if (e.clauseOrder.length() > 0 || e.distinctClause.length() > 0 || e.reverseOrderText.length() == 0) return false;
    qelKeysetTerms terms;
    if (!GetSqlBuilder().keysetTerms(e.table, e.sortColumn, tableColumns(e.table), terms)) return false;
    if (terms.nullTest.length() > 0) {
        // A NULL sort value has no place in a row comparison: such rows are
        // paged by offset.
        ReadOnlyCursor cursor;
        qelString sql = e.keysetSelect + u"(" + terms.nullTest + u")" + GetSqlBuilder().getDialect().paging(0, 1);
        if (!OpenCursor(cursor, {sql, e.selectParams}) || cursor.FetchNext() || cursor.HasError()) return false;
    }
    e.keyset = terms;
    return true;
}

int64_t qelDatabase::expectedRows(const RecordsetEntry& e, int64_t pageStart, int pageSize, const PagePlan& plan) {
    if (e.countKnown) return std::max<int64_t>(0, std::min<int64_t>(pageSize, e.recordCount - pageStart));
    return plan.reversed ? pageSize : -1;
}

void qelDatabase::notePageEdges(RecordsetEntry& e, int64_t pageStart, const std::vector<RecordsetRow>& rows,
                                int tieIndex) {
    forgetPageEdges(e);
    if (rows.empty() || tieIndex < 0) return;
    const size_t tie = static_cast<size_t>(tieIndex);
    if (rows.front().cells.size() <= tie || rows.back().cells.size() <= tie) return;
    e.firstEdgeRow = pageStart;
    e.firstEdgeKey = rows.front().cells[tie];
    e.lastEdgeRow = pageStart + static_cast<int64_t>(rows.size()) - 1;
    e.lastEdgeKey = rows.back().cells[tie];
}

void qelDatabase::forgetPageEdges(RecordsetEntry& e) {
    e.firstEdgeRow = e.lastEdgeRow = -1;
    e.firstEdgeKey = e.lastEdgeKey = qelString();
}
