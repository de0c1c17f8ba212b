/*
 * Stores imported rows inside one transaction: begin() opens it, addRow() and skip() count each
 * row as stored or not stored, and commit() or abandon() ends it. A refused row does not end the
 * transaction here, so the import goes on with the next one. report() puts the counts into words.
 */
#include "app/setup/ImportRun.h"

#include "db/IDatabase.h"
#include "records/BusinessSettings.h"
#include "records/qelRecordStore.h"

// columns is the caller's own vector: addRow() writes each row's values into it, so it must
// outlive the run.
ImportRun::ImportRun(const qelString& importType, std::vector<ImportColumn>& columns, int checkDuplicates)
    : importType(importType), columns(columns), checkDuplicates(checkDuplicates) {}

bool ImportRun::begin(qelString& message) {
    // Its amounts are read with the shop's currency sign.
    BusinessSettings().load();
    transaction = std::make_unique<RecordTransaction>();
    if (!transaction->begun(message)) return false;
    // All of the file or none of it: the other tills wait for the import
    // to end rather than fail their saves meanwhile.
    if (IDatabase* db = qelRecordStore::database()) db->HoldWritesLong();
    return true;
}

void ImportRun::note(const qelString& reason) {
    ++notStored;
    // Every skipped row is counted, but the list stops at ten reasons. read was raised before
    // this, so row numbers start at 1.
    if (int(reasons.size()) < reasonsShown)
        reasons.push_back(u"Row " + qelString::fromInt64(read) + u": " + reason);
}

void ImportRun::addRow(const SourceText& sourceText) {
    ++read;
    for (ImportColumn& c : columns) c.value = resolveImportValue(c, sourceText(c));
    qelString reason;
    if (writeImportRow(importType, columns, checkDuplicates, notes, reason)) ++stored;
    else note(reason);
}

void ImportRun::skip(const qelString& reason) {
    ++read;
    note(reason);
}

bool ImportRun::commit(qelString& message) {
    if (!transaction) return false;
    const bool kept = transaction->commit(message);
    if (!kept) abandon();
    return kept;
}

void ImportRun::abandon() {
    if (transaction) transaction->rollback();
    // After the rollback no row counts as imported; the skipped count and its reasons stay for the
    // report.
    stored = 0;
    notes.createdCategories.clear();
}

qelString ImportRun::report() const {
    qelString text = qelString::fromInt64(stored) + u" row(s) imported, " + qelString::fromInt64(notStored) + u" skipped.";
    for (const qelString& r : reasons) text += u"\n" + r;
    if (notStored > int64_t(reasons.size())) text += u"\n...";
    const std::vector<qelString>& made = notes.createdCategories;
    if (!made.empty()) {
        text += u"\n" + qelString::fromInt64(int64_t(made.size())) + u" new categor" + (made.size() == 1 ? u"y" : u"ies") +
                u" created:";
        for (size_t i = 0; i < made.size(); ++i) text += (i ? u", " : u" ") + made[i];
    }
    return text;
}
