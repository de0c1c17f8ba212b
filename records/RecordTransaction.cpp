/*
 * Ties a database transaction to the life of an object: the constructor begins it, begun tells
 * whether that worked, and the destructor rolls back whatever was not committed. runRetrying puts
 * a piece of work in such an object and repeats it after contention or a lost connection, while
 * afterLoss decides whether lost work is run again, counts as stored or is given up.
 */
#include "records/RecordTransaction.h"

#include "db/IDatabase.h"
#include "records/qelRecordStore.h"

namespace {

qelString lastError(IDatabase* db) {
    qelString text;
    if (db) db->GetLastError(text);
    return text;
}

}  // namespace

RecordTransaction::RecordTransaction(Kind kind) : db(qelRecordStore::database()) {
    // Without a connection open stays false, and begun later gives the reason that a constructor
    // cannot return.
    if (!db || !db->IsConnected()) return;
    open = kind == Whole ? db->BeginWholeTransaction() : db->BeginTransaction();
}

RecordTransaction::~RecordTransaction() { rollback(); }

bool RecordTransaction::begun(qelString& message) const {
    if (open) return true;
    message = db && db->IsConnected() ? lastError(db) : qelString(qelRecordStore::noDatabase);
    return false;
}

bool RecordTransaction::commit(qelString& message) {
    if (!open) return begun(message);
    // Cleared before the commit so that the destructor does not roll back a second time. A failed
    // commit is rolled back below, after its error text has been fetched.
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

namespace {

enum class AfterLoss { RunAgain, Stored, Stop };

// The connection made again after a loss, and what becomes of the work.
AfterLoss afterLoss(IDatabase& sql, const RecordTransaction::StoredLook& look, qelString& message) {
    // Asked before Reconnect, while the answer still concerns the connection that was lost.
    const bool atCommit = sql.CommitMetLoss();
    if (!sql.Reconnect()) {
        sql.GetLastError(message);
        return AfterLoss::Stop;
    }
    if (!atCommit) return AfterLoss::RunAgain;
    bool stored = false;
    if (!look) {
        message = u"The connection to the database server was lost as the save was committed, so whether it was "
                  u"stored is not known: look for it before saving it again.";
        return AfterLoss::Stop;
    }
    if (!look(stored, message)) return AfterLoss::Stop;
    return stored ? AfterLoss::Stored : AfterLoss::RunAgain;
}

}  // namespace

bool RecordTransaction::runRetrying(const std::function<bool(qelString&)>& work, qelString& message, int attempts,
                                    const StoredLook& stored) {
    IDatabase* sql = qelRecordStore::database();
    // Only an outermost transaction can be tried again as a whole.
    const bool outermost = sql && !sql->IsInsideTransaction();
    bool ranAfterLoss = false;
    for (int attempt = 1;; ++attempt) {
        message = qelString();
        {
            // The inner block ends the transaction, rolling it back if needed, before the code
            // below reconnects or starts another try.
            RecordTransaction transaction(Whole);
            if (transaction.begun(message) && work(message) && transaction.commit(message)) return true;
        }
        if (outermost && sql->LostConnection()) {
            const AfterLoss next = afterLoss(*sql, stored, message);
            if (next != AfterLoss::RunAgain) return next == AfterLoss::Stored;
            if (ranAfterLoss) {
                message = u"The connection to the database server was lost again while saving: nothing was saved. "
                          u"Try again.";
                return false;
            }
            ranAfterLoss = true;
            // A run after a loss does not use up a try: a loss in try 2 sets the counter to 1 and
            // the loop raises it to 2 again. ranAfterLoss keeps this from going on without end.
            --attempt;
            continue;
        }
        // Failures other than contention, and failures inside a caller's transaction, return at
        // once with the message that work left.
        if (!outermost || !sql->MetContention()) return false;
        if (attempt >= attempts) {
            message = qelString(u"The database stayed busy with other tills' work: nothing was saved after ") +
                      qelString::fromInt(attempts) + u" tries. Try again. (" + message + u")";
            return false;
        }
    }
}
