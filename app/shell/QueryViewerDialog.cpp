/*
 * Runs a fixed query with bound values and shows its rows in a grid. The caller declares the
 * columns, the width and any heading texts before showing the dialog, because windowOpening lays
 * out the window, creates the cache table and calls loadRows. The buttons arrive in
 * actionPerformed, and result ends as 1 for OK and 0 for Cancel.
 */
#include "app/shell/QueryViewerDialog.h"

#include "app/shell/GridSelection.h"
#include "db/ReadOnlyCursor.h"
#include "db/IDatabase.h"
#include "db/qelSqlStatement.h"
#include "foundation/qelApplication.h"
#include "foundation/qelServices.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"

namespace {
constexpr int fill = qelTablePanel::fillSize;
}

QueryViewerDialog::QueryViewerDialog(const qelString& text, const qelSqlParams& bound, int print)
    : query(text), values(bound), showPrint(print) {}

QueryViewerDialog::~QueryViewerDialog() = default;

// Clamps the width: 650 becomes 700, 850 stays and 1200 becomes 1000. It is applied in
// windowOpening.
void QueryViewerDialog::setDialogWidth(int width) { dialogWidth = width < 700 ? 700 : width > 1000 ? 1000 : width; }

void QueryViewerDialog::setHeaderTexts(const qelString& t1, const qelString& t2, const qelString& t3,
                                       const qelString& t4, const qelString& t5, const qelString& t6) {
    grid.setHeaderTexts(t1, t2, t3, t4, t5, t6);
}

void QueryViewerDialog::addColumn(const qelString& column, const qelString& caption, int width, int type) {
    addPickerColumn(grid, column, caption, width, type);
    // loadRows reads the cursor by these names, so a column added to the grid alone would stay
    // blank.
    columnNames.push_back(column);
}

void QueryViewerDialog::windowOpening(WindowEvent*) {
    setSize(dialogWidth, 400);
    setCentered(1);
    result = 0;
    setUpButton(cancelButton, u"Cancel", u"cancel.gif", this);
    setUpButton(okButton, u"OK", u"ok.gif", this);
    setUpButton(printButton, u"Print", u"print.gif", this);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {100, fill, 100, 100}) pane->addColumn(c);
    for (int r : {fill, 10, 30}) pane->addRow(r);
    pane->add(&grid, 0, 0, 4);
    if (showPrint) pane->add(&printButton, 0, 2);
    pane->add(&okButton, 2, 2);
    pane->add(&cancelButton, 3, 2);
    grid.setTitle(getTitle());
    grid.setShowRowNumbers(0);
    // The cache table is made after the columns are declared and before loadRows puts rows in it.
    if (!columnNames.empty()) grid.createCacheTable();
    loadRows();
}

void QueryViewerDialog::loadRows() {
    // Clearing first lets a repeated call replace the rows instead of appending to them. With no
    // query, columns, database or cursor the grid stays empty.
    grid.clearRows();
    if (query.isEmpty() || columnNames.empty()) return;
    IDatabase* database = getApplication().getDatabase();
    ReadOnlyCursor cursor;
    if (!database || !database->OpenCursor(cursor, qelSqlStatement{query, values})) return;
    while (cursor.FetchNext()) {
        const int64_t row = grid.addRow(0);
        if (row < 0) continue;
        for (const qelString& column : columnNames) {
            const qelString value = cursor.GetFieldValue(column);
            // Empty values are not written, so those cells stay as addRow left them.
            if (!value.isEmpty()) grid.setCellValue(row, column, value);
        }
        // Saves each row once its cells are set, before the next row is added.
        grid.saveChanges();
    }
    cursor.Close();
}

void QueryViewerDialog::printRows() {
    if (askQuestion(u"Print the displayed data?", u"Confirm Printing", 5) == qelAnswerYes)
        grid.print(0, 0);
}

void QueryViewerDialog::acceptPressed() {
    result = 1;
    closeWindow();
}

void QueryViewerDialog::cancelPressed() {
    result = 0;
    closeWindow();
}

void QueryViewerDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == okButton.getId()) acceptPressed();
    if (source == cancelButton.getId()) cancelPressed();
    if (source == printButton.getId()) printRows();
}
