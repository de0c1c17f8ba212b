/*
 * Runs a grid window that a member fills from its constructor through build and that is laid out
 * when it opens. Button and mouse events lead to editSelected, deleteSelected or finish.
 * Selection, questions and messages are handled here, while the member's editRow and removeRecord
 * work on the record named by the row's itemid. The result stays 0 unless the dialog is accepted.
 */
#include "app/payments/JournalListDialog.h"

#include "app/payments/MoneyRecords.h"
#include "app/shell/GridSelection.h"
#include "foundation/qelDateTime.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/qelTablePanel.h"

namespace {
constexpr int fill = qelTablePanel::fillSize;
}

// The title is kept as a bare pointer until build reads it, so its text must live that long.
JournalListDialog::JournalListDialog(const char16_t* title, const qelString& date, const qelString& second)
    : entryDate(date), secondValue(second), windowTitle(title) {}

JournalListDialog::~JournalListDialog() = default;

// Calls the pure virtual addColumns and loadRows, so it must run from the member's constructor and
// not from this class's own. The columns come first because the rows are written into them.
void JournalListDialog::build(const char16_t* gridTitlePrefix) {
    setTitle(windowTitle);
    grid.setTitle(qelString(gridTitlePrefix) + formatDisplayDate(entryDate));
    grid.setShowRowNumbers(0);
    grid.setReadOnly(1);
    grid.setMouseHandler(this);
    setUpButton(editButton, u"Edit", u"edit.gif", this);
    setUpButton(deleteButton, u"Delete", u"delete.gif", this);
    setUpButton(closeButton, u"Close", u"cancel.gif", this);
    addColumns();
    loadRows();
}

void JournalListDialog::addColumn(const char16_t* key, const char16_t* caption, int width, int alignment, int type,
                                  int shown) {
    grid.addColumn(key, caption, width, alignment, 0, type, qelString(), 9, 2, qelColor(255, 255, 255),
                   qelColor(0, 0, 0), shown, 0, 0, 1, 0, qelString(), qelString(), 255);
}

void JournalListDialog::windowOpening(WindowEvent*) {
    setSize(900, 500);
    setCentered(1);
    result = 0;
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    // The grid spans all five columns. Edit and Delete take columns 0 and 1 and Close column 4, so
    // the fill column keeps them apart.
    for (int c : {120, 120, fill, 120, 120}) pane->addColumn(c);
    for (int r : {fill, 15, 30}) pane->addRow(r);
    pane->add(&grid, 0, 0, 5);
    pane->add(&editButton, 0, 2);
    pane->add(&deleteButton, 1, 2);
    pane->add(&closeButton, 4, 2);
}

void JournalListDialog::editSelected() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"Please select the item you want to edit", qelString());
        return;
    }
    qelString key, error;
    if (!grid.getCellValue(row, u"itemid", key)) return;
    bool found = true;
    // A record that is gone, or a false return without a reason, ends with no message here.
    if (!editRow(row, key, found, error) && found && !error.isEmpty())
        showErrorMessage(u"Error saving the item: " + error, qelString());
}

void JournalListDialog::deleteSelected() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"Please select the item you want to delete", qelString());
        return;
    }
    if (askQuestion(u"Are you sure you want to delete the selected item?", u"Confirm Deletion", 5) != 1) return;
    qelString key;
    if (!grid.getCellValue(row, u"itemid", key)) return;
    if (!removeRecord(key)) {
        showErrorMessage(u"Error deleting the item: " + deleteFailureText(), qelString());
        return;
    }
    // The row goes only after the record is deleted, so a failed delete leaves it on view.
    grid.removeRow(row);
}

void JournalListDialog::finish(int flag) {
    result = flag;
    closeWindow();
}

void JournalListDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == closeButton.getId()) finish(0);
    else if (source == editButton.getId()) editSelected();
    else if (source == deleteButton.getId()) deleteSelected();
}

void JournalListDialog::mouseEvent(MouseEvent* event) {
    if (event->getSourceId() == grid.getId() && event->button == 2) editSelected();
}
