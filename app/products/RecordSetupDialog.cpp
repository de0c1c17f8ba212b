/*
 * Lays out and drives a set-up dialog whose form fields and record handling come from a derived
 * class. The derived class calls beginLayout(), adds its own rows and then calls endLayout(),
 * which places the buttons below them. Button presses arrive in actionPerformed() and lead to its
 * save, edit and delete methods; after storing, save() can hand over to afterSave(). A caller
 * reads savedId and savedName only when result is 1.
 */
#include "app/products/RecordSetupDialog.h"

#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelButton.h"

RecordSetupDialog::RecordSetupDialog(int edit, int pick) : allowEdit(edit), picking(pick) {}

RecordSetupDialog::~RecordSetupDialog() = default;

void RecordSetupDialog::beginLayout(const char16_t* title, const char16_t* editCaption) {
    setTitle(title);
    setSize(500, 250);
    setCentered(1);
    result = 0;
    setUpButtons(this, {{&saveButton, u"Save", u"ok.gif"},
                        {&saveCloseButton, u"Save and Close", u"ok.gif"},
                        {&closeButton, u"Close", u"close.gif"},
                        {&editButton, editCaption, u"find.gif"},
                        {&selectButton, u"Select", u"select.gif"},
                        {&deleteButton, u"Delete", u"delete.gif"}});
    // Disabled until code outside this class enables it.
    deleteButton.setEnabled(0);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {180, 180, qelTablePanel::fillSize, 100, 100}) pane->addColumn(c);
    // Without editing no rows are added here, so the form starts at row 0 instead of row 2.
    if (!allowEdit) return;
    const int row = pane->addRow(30);
    pane->add(&editButton, 1, row);
    pane->add(&deleteButton, 4, row);
    pane->addRow(10);
}

void RecordSetupDialog::endLayout() {
    qelTablePanel* pane = getContentPane();
    const int row = pane->addRow(30);
    if (picking) pane->add(&selectButton, 0, row);
    if (allowEdit) {
        pane->add(&saveCloseButton, 1, row, 2);
        pane->add(&saveButton, 3, row);
    } else {
        // The one save button still closes after saving.
        saveCloseButton.setText(u"Save");
        pane->add(&saveCloseButton, 3, row);
    }
    pane->add(&closeButton, 4, row);
    // The height grows with the index of the button row: row 5 gives 25 x 10 = 250, row 8 gives
    // 325.
    setSize(500, 25 * (row + 5));
}

void RecordSetupDialog::acceptPressed() { save(1); }

// Records stored earlier with plain Save stay stored; result 0 only says that none is handed to
// the caller.
void RecordSetupDialog::cancelPressed() {
    result = 0;
    closeWindow();
}

// The results are set before the window closes, so they are ready when the modal call returns.
void RecordSetupDialog::finishWith(const qelString& key, const qelString& name) {
    savedId = key;
    savedName = name;
    result = 1;
    closeWindow();
}

// The key and name are read from the form, so this must run while it still shows the saved record.
// The open form is emptied only in the other case.
void RecordSetupDialog::afterSave(int close, qelComponent& firstField) {
    if (close) {
        finishWith(recordKey(), recordName());
        return;
    }
    emptyForm();
    firstField.requestFocus();
}

void RecordSetupDialog::select() {
    // An empty key means that the form shows no stored record, so the dialog stays open after the
    // warning.
    if (recordKey().isEmpty()) {
        showWarningMessage(u"No record is currently selected", u"Nothing selected");
        return;
    }
    finishWith(recordKey(), recordName());
}

void RecordSetupDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == closeButton.getId())
        cancelPressed();
    else if (source == saveButton.getId())
        save(0);
    else if (source == saveCloseButton.getId())
        save(1);
    else if (source == editButton.getId())
        editRecord();
    else if (source == selectButton.getId())
        select();
    else if (source == deleteButton.getId())
        deleteRecord();
    else
        otherAction(event);
}
