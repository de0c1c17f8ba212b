/*
 * Takes the user through an import in two stages: a data type is chosen and its columns are
 * mapped, then the commit card shows the first rows and offers the import itself. preview() maps
 * the columns and reads rows with the dialog itself as the sink; importNow() reads the source
 * again, with CountedRows passing the rows on to an ImportRun. Both go through readAll(), which
 * raises the reading flag. Events are pumped during that time, and the handlers here then do no
 * more than note a wish to stop.
 */
#include "app/setup/ImportDialog.h"

#include <functional>
#include <utility>

#include "app/setup/ImportRun.h"
#include "app/setup/SetupGrid.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/SelectionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelEventLoop.h"
#include "ui/widgets/qelButton.h"

namespace {

const char16_t* const kCommitCard = u"CommitDataPanel";
const char16_t* const kNoType = u"Select...";
// The record counter is shown again after this many rows.
constexpr int64_t kCounterStep = 250;

// The screen takes its events after this many rows read.
constexpr int64_t kPumpStep = 100;

// The rows of an import into the run, the counter shown as they go.
class CountedRows : public ImportRowSink {
public:
    CountedRows(ImportRun& run, qelLabel& label, std::function<bool()> keepReading)
        : run(run), label(label), keepReading(std::move(keepReading)) {}
    bool row(const SourceText& sourceText) override {
        run.addRow(sourceText);
        show();
        return keepReading();
    }
    bool refused(const qelString& reason) override {
        run.skip(reason);
        show();
        return keepReading();
    }

private:
    void show() {
        // The row is counted before this test, so the label changes at rows 1, 251, 501 and so on,
        // skipped rows included.
        if (run.rowsRead() % kCounterStep == 1) label.setText(u"Record " + qelString::fromInt64(run.rowsRead()));
    }
    ImportRun& run;
    qelLabel& label;
    std::function<bool()> keepReading;
};

}  // namespace

ImportDialog::ImportDialog() {
    typeLabel.setText(u"Type of Data to Import:");
    typeSelector.addItem(kNoType, kNoType, 0);
    for (const qelString& key : importTypes()) typeSelector.addItem(key, key, 0);
    typeSelector.selectByKey(kNoType);
    typeSelector.setSelectionHandler(this);
    statusLabel.setFont(u"Arial", 12, 0, 0);
    statusLabel.setAlignment(qelAlignLeft);
    recordLabel.setAlignment(qelAlignLeft);
    checkDuplicates.setText(u"Check for Duplicates");
    mappingGrid.setTitle(u"Column Mappings");
    mappingGrid.setShowRowNumbers(0);
    setUpButton(previewButton, u"Preview", u"go.gif", this);
    setUpButton(importButton, u"Import Now", u"save.gif", this);
    setUpButton(backButton, u"Cancel", u"cancel.gif", this);
    previewGrid.setShowRowNumbers(0);
}

ImportDialog::~ImportDialog() = default;

void ImportDialog::buildScreen(const qelString& title, const qelString& sourceCard) {
    setSize(1000, 650);
    setTitle(title);
    sourceCardName = sourceCard;
    layOut(20, 20, 20, 20, {fill}, {fill});
    place(cards, 0, 0);
    cards.addCard(sourceCard, &sourcePanel);
    cards.addCard(kCommitCard, &commitPanel);
    for (int c : {fill, 200, 200}) commitPanel.addColumn(c);
    for (int r : {fill, 10, 30}) commitPanel.addRow(r);
    commitPanel.add(&previewGrid, 0, 0, 3);
    commitPanel.add(&recordLabel, 0, 2);
    commitPanel.add(&importButton, 1, 2);
    commitPanel.add(&backButton, 2, 2);
    cards.showCard(sourceCard);
}

void ImportDialog::selectionChanged(SelectionEvent* event) {
    // ImportRun holds a reference to columns and row() walks through them, so a type picked while
    // events are pumped must not rebuild them in the middle of a read.
    if (reading || event->getSourceId() != typeSelector.getId()) return;
    importType = typeSelector.getSelectedKey();
    buildImportColumns(importType, columns, mappingGrid);
}

void ImportDialog::cancelPressed() {
    // readRows() is still on the call stack here, so the window stays open and the flag ends the
    // read through the next keepReading().
    if (reading) stopAsked = true;
    else qelStandardDialog::cancelPressed();
}

bool ImportDialog::keepReading() {
    // The 100th call resets the counter and pumps. The flag is tested after that, so a "Cancel"
    // taken in this pump already counts for the current row.
    if (++rowsSincePump >= kPumpStep) {
        rowsSincePump = 0;
        qelEventLoop::pumpPending();
    }
    return !stopAsked;
}

void ImportDialog::otherAction(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    // While rows are read only "Cancel" is taken: it stops the reading.
    if (reading) {
        if (source == backButton.getId()) stopAsked = true;
        return;
    }
    if (source == previewButton.getId()) preview();
    else if (source == importButton.getId()) importNow();
    else if (source == backButton.getId()) cards.showCard(sourceCardName);
    else sourceAction(event);
}

bool ImportDialog::mapColumns() {
    // A second preview starts from a blank mapping; otherwise a column whose grid row was emptied
    // since would keep its old source.
    for (ImportColumn& c : columns) {
        c.sourceColumnNo = -1;
        c.sourceColumnName = qelString();
        c.defaultValue = qelString();
    }
    for (int64_t row = 0; row < mappingGrid.getRowCount(); ++row) {
        qelString name;
        mappingGrid.getCellValue(row, u"TargetColumnName", name);
        for (ImportColumn& c : columns) {
            // Grid rows find their column by display name, whatever the letter case; rows without
            // a name are passed over. When two rows name the same column, the later one is read
            // over the earlier.
            if (name.isEmpty() || !c.displayName.equalsNoCase(name)) continue;
            mappingGrid.getCellValue(row, u"DefaultValue", c.defaultValue);
            c.defaultValue.trim();
            readMapping(row, c);
            break;
        }
    }
    for (const ImportColumn& c : columns)
        if (c.required && !c.takesPart()) {
            showErrorMessage(u"Column [" + c.displayName +
                                 u"] has not been mapped. A required column must be mapped to a column in the " +
                                 sourceWord() + u" to be imported, or a Default Value MUST be entered.",
                             u"Required Column not mapped");
            return false;
        }
    for (size_t i = 0; i < columns.size(); ++i)
        for (size_t j = i + 1; j < columns.size(); ++j) {
            // Keys are compared without regard to letter case. An empty key is no duplicate, so
            // several columns may have one side by side.
            const qelString key = mappingKey(columns[i]);
            if (key.isEmpty() || !key.equalsNoCase(mappingKey(columns[j]))) continue;
            showErrorMessage(u"You have mapped more than one column to the same target column: " + key, qelString());
            return false;
        }
    return true;
}

void ImportDialog::preview() {
    if (!readyToPreview()) return;
    if (columns.empty()) {
        showErrorMessage(u"Please select the data type to import", u"Data to Import Selection missing");
        return;
    }
    if (!mapColumns()) return;
    previewGrid.clear();
    for (const ImportColumn& c : columns)
        if (c.takesPart()) addGridColumn(previewGrid, c.targetColumnName, c.displayName, 100, qelAlignLeft);
    previewGrid.createCacheTable();
    statusLabel.setText(u"Preparing Preview, Please wait...");
    repaint();
    run(true);
    statusLabel.setText(qelString());
}

void ImportDialog::importNow() {
    // The mapping used is the one the last preview left in columns; the grid is not read again.
    if (askQuestion(u"The data imported will be saved immediately to the database, continue?", u"Confirm Import", 5) !=
        1)
        return;
    run(false);
}

bool ImportDialog::row(const SourceText& sourceText) {
    if (shownRows >= previewRows) return false;
    const int64_t r = previewGrid.addRow(1);
    for (const ImportColumn& c : columns)
        if (c.takesPart())
            previewGrid.setCellValue(r, c.targetColumnName, importPreviewText(c, resolveImportValue(c, sourceText(c))));
    previewGrid.saveChanges();
    // With 50 rows shown, the next one makes 51 and returns false without pumping. stopAsked is
    // left alone, so readAll() does not take a full preview for a stopped one.
    return ++shownRows < previewRows && keepReading();
}

bool ImportDialog::readAll(ImportRowSink& sink, qelString& message) {
    reading = true;
    stopAsked = false;
    rowsSincePump = 0;
    bool read = readRows(sink, message);
    reading = false;
    // The sink also returns false when the preview is full, so the flag, not the early end of the
    // rows, tells a user's stop. A failure of the source keeps its own message.
    if (read && stopAsked) {
        message = u"The reading was stopped.";
        read = false;
    }
    return read;
}

void ImportDialog::run(bool previewMode) {
    qelString message;
    setCursor(4);
    if (previewMode) {
        shownRows = 0;
        cards.showCard(kCommitCard);
        previewGrid.setPaintEnabled(0);
        const bool read = readAll(*this, message);
        previewGrid.setPaintEnabled(1);
        setCursor(1);
        if (read) return;
        cards.showCard(sourceCardName);
        showErrorMessage(message, u"The data cannot be read");
        return;
    }
    ImportRun importRun(importType, columns, checkDuplicates.isChecked());
    bool done = importRun.begin(message);
    if (done) {
        CountedRows rows(importRun, recordLabel, [this] { return keepReading(); });
        done = readAll(rows, message);
        // A failed commit() abandons by itself, so a failed read is the case left to handle here.
        if (!done) importRun.abandon();
    }
    if (done) done = importRun.commit(message);
    setCursor(1);
    if (!done) {
        showErrorMessage(u"Nothing was imported. " + message, u"Import refused");
        return;
    }
    // The counter moves in steps, so the total is set at the end: after 620 rows the label goes
    // from 501 to 620.
    recordLabel.setText(u"Record " + qelString::fromInt64(importRun.rowsRead()));
    showInfoMessage(completedText() + u"\n" + importRun.report(), qelString());
    result = 1;
    closeWindow();
}
