// The insert of a row that a unique index may already hold: the journal
// lines of the forecourt import, each written by one statement whose text
// is kept for the table's field names.

#include "db/qelDatabase.h"
#include "db/qelRowKey.h"
#include "db/qelSqliteStatement.h"

#include <utility>
#include <vector>

namespace {

// The insert as one that skips a row whose unique key is held already.
bool skippingHeldRows(bool mariaDb, qelString& text, qelString& error) {
    if (!mariaDb) {
        text.append(qelString(u" ON CONFLICT DO NOTHING"));
        return true;
    }
    if (!text.startsWith(u"INSERT INTO ")) {
        error = u"The insert statement has an unexpected form";
        return false;
    }
    text = qelString(u"INSERT IGNORE INTO ") + text.mid(12);
    return true;
}

}  // namespace

int qelDatabase::InsertRecordOnce(const qelString& table, const RowSource& row, qelString& qeluid, int& inserted) {
    inserted = 0;
    qeluid = qelString();
    if (!connected) return 0;
    ++insertCounter;
    const qelRowKey::Stamp& stamp = qelRowKey::stampNow();
    // The key stands in units of its own: a line stored before needs no text of it.
    const qelRowKey::Key key = qelRowKey::makeKey(stamp.date(), stamp.time(), insertCounter);
    const std::u16string_view keyText = key.view();
    WritePlan& plan = keptInsertsOnce.of(table);
    if (!plan.fits(row, true) && !planInsertOnce(table, row, plan)) return 0;
    // The kept statement runs with the new values (prepared once on SQLite).
    int64_t changed = 0;
    if (!runPlan(plan, stamp, &keyText, row, {}, &changed)) return 0;
    inserted = changed > 0 ? 1 : 0;
    if (inserted) qeluid = qelString(keyText);
    return 1;
}

bool qelDatabase::planInsertOnce(const qelString& table, const RowSource& row, WritePlan& plan) {
    // Every given value is written after the key and the bookkeeping
    // columns (those the insert writes itself left out), a number into a
    // numeric column as a number.
    const std::vector<FieldValue> fields = row.values();
    const std::vector<ColumnInfo>& columns = tableColumns(table);
    std::vector<int> positions;
    qelSqlBuilder::insertPositions(fields, columns, positions);
    WritePlan fresh;
    fresh.text = GetSqlBuilder().insertText(table, fields);
    qelString error;
    if (!skippingHeldRows(databaseKind == KindMariaDB, fresh.text, error)) {
        lastError = error;
        return false;
    }
    size_t next = 7;
    for (size_t i = 0; i < fields.size(); ++i) {
        const int at = positions[i];
        fresh.names.push_back(fields[i].name);
        fresh.slot.push_back(at == -2 ? -1 : static_cast<int>(next++));
        fresh.numeric.push_back(at >= 0 && columns[static_cast<size_t>(at)].numeric ? 1 : 0);
    }
    fresh.bound = next;
    fresh.shape = row.shape();
    plan = std::move(fresh);
    return true;
}
