#pragma once
// Small pieces the money record lists share: a read-only grid column and
// the delete of a record with the database's reason when it fails.

#include "records/qelRecordStore.h"
#include "ui/tables/qelGrid.h"

void addMoneyColumn(qelGrid& grid, const char16_t* column, const char16_t* caption, int width, int alignment,
                    int type);
// The database's last error, for a message.
qelString lastDatabaseError();

template <class Record>
bool removeMoneyRecord(const qelString& key, qelString& error) {
    if (Record::remove(key)) return true;
    error = lastDatabaseError();
    return false;
}
