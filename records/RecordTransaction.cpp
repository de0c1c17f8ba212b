#include "records/RecordTransaction.h"

#include "db/IDatabase.h"
#include "db/qelDatabase.h"
#include "records/qelRecordStore.h"

namespace {

qelString lastError(IDatabase* db) {
    qelString text;
    if (db) db->GetLastError(text);
    return text;
}

}  // namespace

RecordTransaction::RecordTransaction(Kind kind) : db(qelRecordStore::database()) {
    if (!db || !db->IsConnected()) return;
    qelDatabase* sql = kind == Whole ? dynamic_cast<qelDatabase*>(db) : nullptr;
    open = sql ? sql->BeginWholeTransaction() : db->BeginTransaction();
}

RecordTransaction::~RecordTransaction() { rollback(); }

bool RecordTransaction::begun(qelString& message) const {
    if (open) return true;
    message = db && db->IsConnected() ? lastError(db) : qelString(qelRecordStore::noDatabase);
    return false;
}

bool RecordTransaction::commit(qelString& message) {
    if (!open) return begun(message);
    open = false;
    if (db->CommitTransaction()) return true;
    message = lastError(db);
    db->RollbackTransaction();
    return false;
}

void RecordTransaction::rollback() {
    if (open) db->RollbackTransaction();
    open = false;
}
