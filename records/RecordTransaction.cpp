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

bool RecordTransaction::runRetrying(const std::function<bool(qelString&)>& work, qelString& message, int attempts) {
    qelDatabase* sql = dynamic_cast<qelDatabase*>(qelRecordStore::database());
    // Only an outermost transaction can be tried again as a whole.
    const bool outermost = sql && !sql->IsInsideTransaction();
    for (int attempt = 1;; ++attempt) {
        message = qelString();
        {
            RecordTransaction transaction(Whole);
            if (transaction.begun(message) && work(message) && transaction.commit(message)) return true;
        }
        if (!outermost || !sql->MetContention()) return false;
        if (attempt >= attempts) {
            message = qelString(u"The database stayed busy with other tills' work: nothing was saved after ") +
                      qelString::fromInt(attempts) + u" tries. Try again. (" + message + u")";
            return false;
        }
    }
}
