// The insert of a row that a unique index may already hold: the journal
// lines of the forecourt import, each written by one statement whose text
// is kept for the table's field names.

#include "db/qelDatabase.h"
#include "db/qelRowKey.h"
#include "db/qelSqliteStatement.h"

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

int qelDatabase::InsertRecordOnce(const qelString& table, const std::vector<FieldValue>& fields, qelString& qeluid,
                                  int& inserted) {
    inserted = 0;
    qeluid = qelString();
    if (!connected) return 0;
    ++insertCounter;
    qelString date, time, error;
    qelRowKey::now(date, time);
    qelString key = qelRowKey::make(date, time, insertCounter);
    const std::vector<ColumnInfo>& columns = tableColumns(table);
    KeptInsertOnce& kept = keptInsertsOnce[tableKey(table)];
    qelSqlBuilder builder = GetSqlBuilder();
    qelSqlStatement insert;
    const bool fits = kept.write.fits(FieldValueRow(fields), true);
    if (!fits) qelSqlBuilder::insertPositions(fields, columns, kept.positions);
    const bool built =
        fits ? builder.insertValuesAt(key, date, time, locationId, fields, columns, kept.positions, insert.params, error)
             : builder.insertStatement(table, key, date, time, locationId, fields, columns, insert, error) &&
                   skippingHeldRows(databaseKind == KindMariaDB, insert.text, error);
    if (!built) {
        lastError = error;
        return 0;
    }
    // The kept statement runs with the new values (prepared once on SQLite).
    if (!fits) {
        kept.write.names.clear();
        for (const FieldValue& f : fields) kept.write.names.push_back(f.name);
        kept.write.text = insert.text;
        kept.write.bound = insert.params.size();
        kept.write.statement.reset();
    }
    int64_t changed = 0;
    const std::vector<FieldValue> none;
    if (!runPlan(kept.write, insert.params, FieldValueRow(none), {}, &changed)) return 0;
    inserted = changed > 0 ? 1 : 0;
    if (inserted) qeluid = key;
    return 1;
}
