#include "records/SalesRecordIo.h"

#include "records/qelRecordStore.h"

bool SalesRecordIo::deleteRow(const qelString& table, const qelString& key, qelString& message) {
    return deleteWhere(table, u"qeluid", key, message);
}

bool SalesRecordIo::deleteWhere(const qelString& table, const char16_t* column, const qelString& value,
                                qelString& message) {
    return qelRecordStore::execute(qelString(u"DELETE FROM ") + qelRecordStore::quoted(table) + u" WHERE " +
                                       qelRecordStore::quoted(qelString(column)) + u" = ?",
                                   {qelSqlValue(value)}, message);
}

void SalesRecordIo::dropValue(std::vector<FieldValue>& values, const char16_t* column) {
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (it->name.equalsNoCaseCStr(column)) {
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
