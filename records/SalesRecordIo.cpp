/*
 * Builds the conditions and deletes of the sales tables and edits the column values of a save.
 * Both deletes take their condition from matches, so they compare a key as the lookups do; values
 * are bound, while table and column names are quoted into the text.
 */
#include "records/SalesRecordIo.h"

#include "db/IDatabase.h"
#include "records/qelRecordStore.h"

qelString SalesRecordIo::matches(const char16_t* column) {
    qelString term = qelRecordStore::quoted(qelString(column)) + u" = ?";
    IDatabase* db = qelRecordStore::database();
    // On SQLite a column such as OrderID gets COLLATE NOCASE; qeluid, and a call with no database,
    // keep the plain comparison.
    if (db && db->getKind() == IDatabase::KindSQLite && !qelString(column).equalsNoCaseCStr(u"qeluid"))
        term += u" COLLATE NOCASE";
    return term;
}

bool SalesRecordIo::deleteRow(const qelString& table, const qelString& key, qelString& message) {
    return deleteWhere(table, u"qeluid", key, message);
}

bool SalesRecordIo::deleteWhere(const qelString& table, const char16_t* column, const qelString& value,
                                qelString& message) {
    return qelRecordStore::execute(qelString(u"DELETE FROM ") + qelRecordStore::quoted(table) + u" WHERE " +
                                       matches(column),
                                   {qelSqlValue(value)}, message);
}

void SalesRecordIo::dropValue(std::vector<FieldValue>& values, const char16_t* column) {
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (it->name.equalsNoCaseCStr(column)) {
            // The erase invalidates the iterator, so the search must end here.
            values.erase(it);
            return;
        }
    }
}

void SalesRecordIo::setValue(std::vector<FieldValue>& values, const char16_t* column, const qelString& value) {
    for (FieldValue& v : values) {
        if (v.name.equalsNoCaseCStr(column)) {
            v.value = value;
            return;
        }
    }
    values.emplace_back(qelString(column), value);
}
