// The insert of a row that a unique index may already hold: the journal
// lines of the forecourt import, each written by one statement.

#include "db/qelDatabase.h"
#include "db/qelRowKey.h"

int qelDatabase::InsertRecordOnce(const qelString& table, const std::vector<FieldValue>& fields, qelString& qeluid,
                                  int& inserted) {
    inserted = 0;
    qeluid = qelString();
    if (!connected) return 0;
    ++insertCounter;
    qelString date, time, error;
    qelRowKey::now(date, time);
    qelString key = qelRowKey::make(date, time, insertCounter);
    qelSqlStatement insert;
    if (!GetSqlBuilder().insertStatement(table, key, date, time, locationId, fields, tableColumns(table), insert,
                                         error)) {
        lastError = error;
        return 0;
    }
    if (databaseKind == KindMariaDB) {
        if (!insert.text.startsWith(u"INSERT INTO ")) {
            lastError = u"The insert statement has an unexpected form";
            return 0;
        }
        insert.text = qelString(u"INSERT IGNORE INTO ") + insert.text.mid(12);
    } else {
        insert.text.append(qelString(u" ON CONFLICT DO NOTHING"));
    }
    int64_t changed = 0;
    if (!runStatement(insert.text, insert.params, &changed)) return 0;
    inserted = changed > 0 ? 1 : 0;
    if (inserted) qeluid = key;
    return 1;
}
