/*
 * Every way of choosing a row, be it the Select button, acceptPressed or a mouse event, ends in
 * select(), which notes the grid's current row and closes the window. Columns and rows come from
 * the caller through addColumn, addRow and setCell. The outcome lives in chosenRow and selected,
 * which windowOpening resets and getSelectedRow reads once the dialog has closed.
 */
#include "app/shell/MemoryGridSelectionDialog.h"

#include "app/shell/GridSelection.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTablePanel.h"

namespace {
constexpr int fill = qelTablePanel::fillSize;
}

MemoryGridSelectionDialog::MemoryGridSelectionDialog() {
    setSize(800, 400);
    setEscapeCancels(1);
    grid.setShowRowNumbers(0);
    grid.setMouseHandler(this);
}

MemoryGridSelectionDialog::~MemoryGridSelectionDialog() = default;

void MemoryGridSelectionDialog::windowOpening(WindowEvent*) {
    setCentered(1);
    // Forgets the last outcome, so that a dialog shown again and then dismissed does not report
    // the earlier choice.
    selected = 0;
    chosenRow = -1;
    setUpButton(cancelButton, u"Cancel", u"cancel.gif", this);
    setUpButton(selectButton, u"Select", u"select.gif", this);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    // The grid spans all four columns; the buttons sit in columns 1 and 3, with column 2 and row 1
    // as gaps.
    for (int c : {fill, 80, 2, 80}) pane->addColumn(c);
    for (int r : {fill, 10, 30}) pane->addRow(r);
    pane->add(&grid, 0, 0, 4);
    pane->add(&selectButton, 1, 2);
    pane->add(&cancelButton, 3, 2);
    grid.requestFocus();
}

void MemoryGridSelectionDialog::addColumn(const qelString& column, const qelString& caption, int width, int type,
                                          int alignment, int visible) {
    grid.addColumn(column, caption, width, alignment, 0, type, qelString(), 0, 2, qelColor(255, 255, 255),
                   qelColor(0, 0, 0), visible, 0, 0, 0, 0, qelString(), qelString(), 0);
}

int64_t MemoryGridSelectionDialog::addRow() {
    // The row count tells whether a row was really added: 3 before and 4 after gives the new row,
    // 3 and 3 gives -1.
    const int64_t before = grid.getRowCount();
    const int64_t row = grid.addRow(0);
    return grid.getRowCount() > before ? row : -1;
}

void MemoryGridSelectionDialog::setCell(int64_t row, const qelString& column, const qelString& text) {
    if (row < 0 || row >= grid.getRowCount()) return;
    grid.setCellValue(row, column, text);
}

qelString MemoryGridSelectionDialog::getCell(int64_t row, const qelString& column) {
    qelString text;
    // An unknown row or column reads as empty text.
    if (row < 0 || row >= grid.getRowCount() || grid.findColumn(column) < 0) return text;
    grid.getCellValue(row, column, text);
    return text;
}

int MemoryGridSelectionDialog::getSelectedRow(int64_t& row) const {
    if (!selected || chosenRow < 0) return 0;
    row = chosenRow;
    return 1;
}

void MemoryGridSelectionDialog::select() {
    const int64_t row = grid.getSelectedRow();
    // With no current row the dialog stays open, so the user can pick one or cancel.
    if (row < 0) {
        showErrorMessage(u"Nothing selected", u"Please select an item first!");
        return;
    }
    chosenRow = row;
    selected = 1;
    closeWindow();
}

void MemoryGridSelectionDialog::acceptPressed() { select(); }

void MemoryGridSelectionDialog::cancelPressed() {
    selected = 0;
    closeWindow();
}

void MemoryGridSelectionDialog::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == selectButton.getId()) select();
    if (event->getSourceId() == cancelButton.getId()) cancelPressed();
}

void MemoryGridSelectionDialog::mouseEvent(MouseEvent* event) {
    if (event->button > 1) select();
}
