#pragma once
// What the two import screens share: the import type, the mapping grid of
// the type's target columns, the preview of the first rows and the import
// itself, run in one transaction and closed with a report of the rows
// imported and skipped. A screen supplies its source: how a mapping row
// names a source column, and the reading of the source's rows.

#include <memory>
#include <vector>

#include "app/setup/ImportColumn.h"
#include "app/setup/ImportRowSink.h"
#include "ui/core/qelCardPanel.h"
#include "ui/core/qelSelectionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/tables/qelGridCache.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"

class ImportRun;

class ImportDialog : public qelStandardDialog, public qelSelectionHandler, private ImportRowSink {
public:
    // The preview shows this many rows at the most.
    static constexpr int previewRows = 51;

    ImportDialog();
    ~ImportDialog() override;

    void selectionChanged(SelectionEvent* event) override;
    // While the rows are read, Escape and the close box stop the reading.
    void cancelPressed() override;
    // Checks the mapping and shows the first rows on the commit card.
    void preview();
    // After a question: reads every row of the source into the database.
    void importNow();

    qelCardPanel cards;
    qelTablePanel sourcePanel, commitPanel;
    qelLabel typeLabel, statusLabel, recordLabel;
    qelComboBox typeSelector;
    qelGridMemory mappingGrid;
    qelCheckBox checkDuplicates;
    qelButton previewButton;
    qelGridCache previewGrid;
    qelButton importButton, backButton;
    std::vector<ImportColumn> columns;
    qelString importType;

protected:
    // The window's title and the name of the source card.
    void buildScreen(const qelString& title, const qelString& sourceCard);
    void otherAction(ActionEvent* event) override;
    virtual void sourceAction(ActionEvent*) {}

    // False (after saying why) while there is nothing to read from.
    virtual bool readyToPreview() = 0;
    // The source column of the mapping grid's row, into the column.
    virtual void readMapping(int64_t row, ImportColumn& column) = 0;
    // What names the column's source, for telling two alike apart.
    virtual qelString mappingKey(const ImportColumn& column) const = 0;
    // "file" or "table", in the not-mapped message.
    virtual const char16_t* sourceWord() const = 0;
    // Hands every row of the source to the sink; false with the reason.
    virtual bool readRows(ImportRowSink& sink, qelString& message) = 0;
    // The first line of the report after an import.
    virtual qelString completedText() const = 0;
    // Called for every row read: now and then lets the screen take its
    // events, so that "Cancel" can stop a long read; false once it did.
    bool keepReading();

private:
    bool row(const SourceText& sourceText) override;
    bool refused(const qelString&) override { return true; }
    bool mapColumns();
    void run(bool previewMode);
    // readRows, stoppable; a stopped reading is a failure.
    bool readAll(ImportRowSink& sink, qelString& message);

    qelString sourceCardName;
    int shownRows = 0;
    // Rows are being read, and whether the user asked to stop.
    bool reading = false;
    bool stopAsked = false;
    int64_t rowsSincePump = 0;
};
