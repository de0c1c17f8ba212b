/*
 * Lets callers fetch the error text without handling the database pointer themselves.
 */
#include "records/LastDatabaseError.h"

#include "db/IDatabase.h"
#include "records/qelRecordStore.h"

qelString lastDatabaseError() {
    qelString text;
    if (IDatabase* db = qelRecordStore::database()) db->GetLastError(text);
    return text;
}
