#include "records/RowLock.h"

#include "db/IDatabase.h"
#include "db/ReadOnlyCursor.h"
#include "records/qelRecordStore.h"

bool RowLock::read(const qelString& table, const qelString& key,
                                 const std::vector<qelString>& columns, std::vector<qelString>& values,
                                 qelString& message) {
    values.clear();
    IDatabase* db = qelRecordStore::database();
    if (!db) {
        message = qelRecordStore::noDatabase;
        return false;
    }
    qelString list;
    for (const qelString& c : columns) {
        if (!list.isEmpty()) list += u", ";
        list += qelRecordStore::quoted(c);
    }
    qelString sql = qelString(u"SELECT ") + list + u" FROM " + qelRecordStore::quoted(table);
    if (db->getKind() == IDatabase::KindSqlServer) sql += u" WITH (UPDLOCK, ROWLOCK)";
    sql += qelString(u" WHERE ") + qelRecordStore::quoted(qelString(u"qeluid")) + u" = ?";
    if (db->getKind() == IDatabase::KindMariaDB) sql += u" FOR UPDATE";
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, sql, {qelSqlValue(key)})) {
        db->GetLastError(message);
        return false;
    }
    if (!cursor.FetchNext()) {
        if (cursor.HasError()) message = cursor.GetLastError();
        else message = qelRecordStore::vanished;
        return false;
    }
    for (size_t i = 0; i < columns.size(); ++i) values.push_back(cursor.GetFieldValueAt(static_cast<int>(i)));
    return true;
}
