/*
 * Runs the department form on top of RecordSetupDialog, with record as the one object that the
 * form, save and delete all work on. editRecord() fills it from a search, save() copies the fields
 * into it and stores it, and deleteRecord() removes it and empties the form.
 */
#include "app/products/DepartmentDialog.h"

#include "records/LastDatabaseError.h"
#include "app/shell/SearchDialog.h"
#include "foundation/qelServices.h"
#include "records/qelRecordStore.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelAskFunctions.h"

DepartmentDialog::DepartmentDialog(int edit, int pick) : RecordSetupDialog(edit, pick) {}

DepartmentDialog::~DepartmentDialog() = default;

void DepartmentDialog::windowOpening(WindowEvent*) {
    beginLayout(u"Department Setup", u"Edit Department");
    nameLabel.setText(u"Department Name:");
    locationLabel.setText(u"Location in Store:");
    qelTablePanel* pane = getContentPane();
    int row = pane->addRow(25);
    pane->add(&nameLabel, 0, row);
    pane->add(&nameField, 1, row, 4);
    row = pane->addRow(25);
    pane->add(&locationLabel, 0, row);
    pane->add(&locationField, 1, row);
    endLayout();
    nameField.setMaxLength(80);
}

void DepartmentDialog::save(int close) {
    record.Name = nameField.getText();
    record.Location = locationField.getText();
    qelString message;
    // A failed save leaves the typed text in the form, since afterSave() is not reached.
    if (!record.save(message)) {
        showErrorMessage(message, u"Error saving the department");
        return;
    }
    afterSave(close, nameField);
}

void DepartmentDialog::emptyForm() {
    record.clear();
    nameField.setText(qelString());
    locationField.setText(qelString());
}

void DepartmentDialog::editRecord() {
    qelString id, name;
    if (!DepartmentSearchDialog::select(this, id, name)) return;
    // Loaded into a local first, so a department that has vanished since the search leaves record
    // and the fields untouched.
    Department chosen;
    if (!chosen.loadByUid(id)) {
        showErrorMessage(qelRecordStore::vanished, qelString());
        return;
    }
    record = chosen;
    nameField.setText(record.Name);
    locationField.setText(record.Location);
    deleteButton.setEnabled(1);
}

void DepartmentDialog::deleteRecord() {
    // An empty key means no stored department is loaded, so there is nothing to delete.
    if (record.getUid().isEmpty()) return;
    if (askQuestion(u"Are you sure you want to permanently delete this department?", u"Confirm Deletion", 5) !=
        qelAnswerYes)
        return;
    if (!Department::remove(record.getUid())) {
        showErrorMessage(lastDatabaseError(), qelString());
        return;
    }
    showInfoMessage(u"Record deleted", qelString());
    // Clears record too, so the next save() does not work on the deleted department.
    emptyForm();
    deleteButton.setEnabled(0);
}
