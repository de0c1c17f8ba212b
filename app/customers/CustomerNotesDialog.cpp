/*
 * Shows one customer's notes in a grid and turns button clicks into changes to the stored notes.
 * The constructor looks the customer up once, and the resulting customerFound flag decides whether
 * the list is opened and whether notes may be added, edited or deleted. Clicks arrive in
 * otherAction; editing, deleting and printing first ask selectedNote for the row's key. Adding and
 * deleting then reopen the list, while an edit only rewrites the cell on screen.
 */
#include "app/customers/CustomerNotesDialog.h"

#include "foundation/qelServices.h"
#include "print/qelLinePrinter.h"
#include "records/Customer.h"
#include "records/CustomerNote.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelButton.h"

// An unknown key still gives a usable dialog object: customerFound stays 0, the name stays empty,
// and buildForm leaves the list unopened.
CustomerNotesDialog::CustomerNotesDialog(const qelString& key) : customerId(key) {
    Customer customer;
    if (customer.loadByUid(key)) {
        customerFound = 1;
        customerName = customer.Name;
    }
    setUpButtons(this, {{&addButton, u"Add Note", u"add.gif"},
                        {&editButton, u"Edit Note", u"edit.gif"},
                        {&deleteButton, u"Delete Note", u"delete.gif"},
                        {&printButton, u"Print", u"print.gif"}});
    grid.setShowRowNumbers(0);
    grid.setTitle(customerName + u" Notes");
    grid.addColumn(u"updatedatetime", u"Date/Time", 100, qelAlignCenter, 0, qelGridDateTime);
    grid.addColumn(u"Note", u"Note", 300, qelAlignLeft, 0, qelGridText);
}

CustomerNotesDialog::~CustomerNotesDialog() = default;

void CustomerNotesDialog::buildForm() {
    setTitle(u"Customer Notes");
    setSize(800, 500);
    cancelButton.setText(u"Close");
    cancelButton.setImage(standardButtonImagePath(u"close.gif"), 0);
    // Six columns and three rows; the stretching fourth column separates the three editing buttons
    // from Print and Close.
    layOut(20, 20, 20, 20, {130, 130, 130, fill, 120, 120}, {fill, 10, 30});
    place(grid, 0, 0, 6);
    place(addButton, 0, 2);
    place(editButton, 1, 2);
    place(deleteButton, 2, 2);
    place(printButton, 4, 2);
    place(cancelButton, 5, 2);
    if (customerFound) openList();
}

void CustomerNotesDialog::openList() {
    // The list is reopened after each add or delete, so the old filter goes first and exactly one
    // CustomerID condition applies.
    grid.clearFilters();
    grid.addFilter(u"CustomerID", u"=", customerId, 0, 0);
    grid.open(CustomerNote::tableName(), u"updatedatetime", 0);
}

void CustomerNotesDialog::otherAction(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == addButton.getId()) addNote();
    else if (source == editButton.getId()) editNote();
    else if (source == deleteButton.getId()) deleteNote();
    else if (source == printButton.getId()) printNote();
}

bool CustomerNotesDialog::requireCustomer() {
    if (customerFound) return true;
    showErrorMessage(u"Invalid customer id", qelString());
    return false;
}

// The purpose is a verb that completes the message, so "edit" gives "Please select the note you
// wish to edit". The key is written only when true is returned.
bool CustomerNotesDialog::selectedNote(const char16_t* purpose, qelString& key) {
    const int64_t row = grid.getSelectedRow();
    // Both ends are checked: a negative row, and a row at or past the current row count, count as
    // no selection.
    if (row < 0 || row >= grid.getRowCount()) {
        showErrorMessage(qelString(u"Please select the note you wish to ") + purpose, u"No note selected");
        return false;
    }
    grid.getSelectedRowCellValue(u"qeluid", key);
    return true;
}

void CustomerNotesDialog::addNote() {
    if (!requireCustomer()) return;
    qelString text;
    // Trimming works on a copy, so a text of blanks only is dropped without a message, while a
    // real note is saved with its spaces as typed.
    if (!askNote(this, u"Note:", text, u"Note for " + customerName) || qelString(text).trim().isEmpty()) return;
    CustomerNote note;
    note.CustomerID = customerId;
    note.Note = text;
    qelString message;
    if (!note.save(message)) {
        showErrorMessage(message, u"Error saving the new note");
        return;
    }
    openList();
}

void CustomerNotesDialog::editNote() {
    if (!requireCustomer()) return;
    qelString key;
    if (!selectedNote(u"edit", key)) return;
    CustomerNote note;
    // The note is read from the store by its key, so editing starts from the stored text and not
    // from the grid's copy.
    if (!note.loadByUid(key)) return;
    qelString text = note.Note;
    if (!askNote(this, u"Note:", text, u"Note for " + customerName)) return;
    note.Note = text;
    qelString message;
    if (!note.save(message)) {
        showErrorMessage(message, u"Error saving the new note");
        return;
    }
    grid.setSelectedRowCellValue(u"Note", note.Note);
}

void CustomerNotesDialog::deleteNote() {
    if (!requireCustomer()) return;
    qelString key;
    if (!selectedNote(u"delete", key)) return;
    // Any answer other than Yes leaves the note in place.
    if (askQuestion(u"Delete selected note", u"Confirm Deletion", 5) != qelAnswerYes) return;
    if (!CustomerNote::remove(key)) {
        showErrorMessage(u"There was an error deleting the selected note", u"Error deleting the note");
        return;
    }
    openList();
}

void CustomerNotesDialog::printNote() {
    qelString key;
    if (!selectedNote(u"print", key)) return;
    qelString text;
    // The printed text is the one in the grid row; the stored note is not loaded again.
    grid.getSelectedRowCellValue(u"Note", text);
    if (text.isEmpty()) {
        showWarningMessage(u"Selected note contains no text", qelString());
        return;
    }
    printPlainText(text, 1);
}
