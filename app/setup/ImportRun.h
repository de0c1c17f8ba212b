#pragma once
// One import: every row written through its record's checks inside one
// transaction, so that an import stopped half-way (a file refused, a
// database error) stores nothing; the rows imported, the rows skipped and
// why are counted for the report.

#include <functional>
#include <memory>
#include <vector>

#include "app/setup/ImportColumn.h"
#include "app/setup/ImportRowSink.h"
#include "records/RecordTransaction.h"

class ImportRun : public ImportRowSink {
public:
    // Reasons kept for the report at the most.
    static constexpr int reasonsShown = 10;

    ImportRun(const qelString& importType, std::vector<ImportColumn>& columns, int checkDuplicates);

    // Opens the transaction, which the other tills wait for (on SQLite, as
    // long as it lasts); false with the database's reason.
    bool begin(qelString& message);
    // Resolves every column's value from its source text and stores the row.
    void addRow(const SourceText& sourceText);
    // A row refused before it reached its record.
    void skip(const qelString& reason);
    // Keeps what was written; false (nothing kept) with the database's reason.
    bool commit(qelString& message);
    // Undoes every row written.
    void abandon();

    bool row(const SourceText& sourceText) override {
        addRow(sourceText);
        return true;
    }
    bool refused(const qelString& reason) override {
        skip(reason);
        return true;
    }

    int64_t rowsRead() const { return read; }
    int64_t imported() const { return stored; }
    int64_t skipped() const { return notStored; }
    // "n row(s) imported, m skipped." and the first reasons, one a line.
    qelString report() const;

private:
    void note(const qelString& reason);

    qelString importType;
    std::vector<ImportColumn>& columns;
    int checkDuplicates;
    std::unique_ptr<RecordTransaction> transaction;
    int64_t read = 0, stored = 0, notStored = 0;
    std::vector<qelString> reasons;
    ImportRowNotes notes;
};
