/*
 * Runs the parts of a set-up list that do not depend on the record class: the grid, the buttons
 * and the messages. Button events lead to addRow, editSelected or deleteSelected; the last two
 * read the selected row's key from the itemid column and pass it to the virtual methods of the
 * typed list. The derived constructor must call build, since windowOpening only lays out a grid
 * that is already filled.
 */
#include "app/editions/gas/FuelSetupListDialog.h"

#include "app/shell/GridSelection.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTablePanel.h"

namespace {
constexpr int fill = qelTablePanel::fillSize;
}

FuelSetupListDialog::FuelSetupListDialog(const Texts& t) : texts(t) {}

FuelSetupListDialog::~FuelSetupListDialog() = default;

void FuelSetupListDialog::build() {
    grid.setTitle(texts.gridTitle);
    grid.setShowRowNumbers(0);
    grid.setReadOnly(1);
    grid.setMouseHandler(this);
    // Columns come before rows, because the rows' cells are set by column name.
    addColumns();
    loadRows();
}

void FuelSetupListDialog::addColumn(const char16_t* key, const char16_t* caption, int width, int shown) {
    grid.addColumn(key, caption, width, qelAlignLeft, 0, 1, qelString(), 9, 2, qelColor(255, 255, 255),
                   qelColor(0, 0, 0), shown, 0, 0, 1, 0, qelString(), qelString(), 255);
}

void FuelSetupListDialog::windowOpening(WindowEvent*) {
    setSize(600, 400);
    setTitle(texts.title);
    setCentered(1);
    accepted = 0;
    setUpButton(addButton, u"Add", u"add.gif", this);
    setUpButton(editButton, u"Edit", u"edit.gif", this);
    setUpButton(deleteButton, u"Delete", u"delete.gif", this);
    setUpButton(closeButton, u"Close", u"close.gif", this);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {100, 100, 100, fill, 100}) pane->addColumn(c);
    for (int r : {fill, 10, 30}) pane->addRow(r);
    pane->add(&grid, 0, 0, 5);
    pane->add(&addButton, 0, 2);
    pane->add(&editButton, 1, 2);
    pane->add(&deleteButton, 2, 2);
    pane->add(&closeButton, 4, 2);
}

void FuelSetupListDialog::editSelected() {
    int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(qelString(u"Please select the ") + texts.noun + u" you wish to edit", u"Nothing selected");
        return;
    }
    qelString key;
    if (grid.getCellValue(row, u"itemid", key)) editRow(row, key);
}

void FuelSetupListDialog::deleteSelected() {
    int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(qelString(u"Please select the ") + texts.noun + u" you wish to delete", u"Nothing selected");
        return;
    }
    // Only the answer 1 goes on; any other leaves the record as it is.
    if (askQuestion(qelString(u"Are you sure you want to delete the selected ") + texts.noun + u"?",
                    u"Confirm Deletion", 5) != 1)
        return;
    qelString key;
    if (!grid.getCellValue(row, u"itemid", key)) return;
    // The grid row goes only after the record was removed, so a failure leaves the list as it was.
    if (removeRecord(key)) grid.removeRow(row);
    else saveFailed(u"The row could not be deleted.");
}

void FuelSetupListDialog::saveFailed(const qelString& message) {
    showErrorMessage(message, qelString(u"Error saving the ") + texts.noun);
}

void FuelSetupListDialog::finish(int flag) {
    // Set before the window closes, so the flag is ready when a modal caller continues.
    accepted = flag;
    closeWindow();
}

void FuelSetupListDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == closeButton.getId()) finish(0);
    else if (source == addButton.getId()) addRow();
    else if (source == editButton.getId()) editSelected();
    else if (source == deleteButton.getId()) deleteSelected();
}

void FuelSetupListDialog::mouseEvent(MouseEvent* event) {
    // The event only starts the edit; the row is the grid's selected one, not one worked out from
    // the pointer.
    if (event->getSourceId() == grid.getId() && event->button == 2) editSelected();
}
