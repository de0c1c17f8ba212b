#include "ui/widgets/qelDatabaseExportDialog.h"

#include "foundation/qelServices.h"
#include "ui/core/qelWindow.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {

struct ConnectionType {
    const char16_t* text;
    const char16_t* key;
};
const ConnectionType connectionTypes[] = {
    {u"SQLSERVER", u"0"}, {u"POSTGRESQL", u"1"}, {u"ORACLE", u"2"}, {u"DB2", u"3"}};

// A value that must be there: the message and title shown when it is not.
struct RequiredValue {
    bool present;
    const char16_t* text;
    const char16_t* title;
};

}  // namespace

// Escape closes it as Cancel does; Enter stays with the fields.
qelDatabaseExportDialog::qelDatabaseExportDialog() { setEscapeCancels(1); }

qelDatabaseExportDialog::~qelDatabaseExportDialog() = default;

qelString qelDatabaseExportDialog::sqlServerSample() {
    return qelString(u"Provider=SQLNCLI;Data Source=OFFICE-PC\\SQLEXPRESS;Initial Catalog=tempdb;User id=;");
}

void qelDatabaseExportDialog::buildForm() {
    setSize(600, 320);
    setTitle(qelString(u"Export to SQL Database"));
    checked = 0;
    for (const ConnectionType& type : connectionTypes) connectionTypeList.addItem(type.text, type.key, 1);
    connectionTypeList.setSelectionHandler(this);
    connectionTypeLabel.setText(qelString(u"Connection Type: "));
    systemDatabaseLabel.setText(qelString(u"System Database: "));
    connectionStringLabel.setText(qelString(u"Connection String:"));
    connectionStringLabel.setAlignment(0);
    applicationDatabaseLabel.setText(qelString(u"Application Database: "));
    passwordLabel.setText(qelString(u"Password: "));
    passwordField.setPasswordMode();
    // The first column holds "Application Database: " whole.
    layOut(20, 20, 20, 20, {150, 120, 120, fill, fill}, {25, 25, 25, 25, 25, 25, fill, 30});
    place(connectionTypeLabel, 0, 0);
    place(connectionTypeList, 1, 0, 2);
    place(systemDatabaseLabel, 0, 1);
    place(systemDatabaseField, 1, 1, 2);
    place(connectionStringLabel, 0, 2, 5);
    place(connectionStringField, 0, 3, 5);
    place(passwordLabel, 0, 4);
    place(passwordField, 1, 4, 2);
    place(applicationDatabaseLabel, 0, 5);
    place(applicationDatabaseField, 1, 5, 2);
    place(okButton, 1, 7);
    place(cancelButton, 2, 7);
}

void qelDatabaseExportDialog::selectionChanged(SelectionEvent*) {
    const qelString type = connectionTypeList.getSelectedText();
    if (type.equalsNoCaseCStr(u"SQLSERVER")) {
        systemDatabaseField.setText(qelString(u"tempdb"));
        connectionStringField.setText(sqlServerSample());
    } else if (type.equalsNoCaseCStr(u"POSTGRESQL")) {
        systemDatabaseField.setText(qelString(u"admin"));
    } else if (type.equalsNoCaseCStr(u"ORACLE")) {
        systemDatabaseField.setText(qelString());
    } else if (type.equalsNoCaseCStr(u"DB2")) {
        systemDatabaseField.setText(qelString(u"SAMPLE"));
    }
}

int qelDatabaseExportDialog::acceptInput() {
    const RequiredValue values[] = {
        {!connectionTypeList.getSelectedText().isEmpty(), u"Please select a connection type",
         u"No server type selected"},
        {!connectionStringField.getText().isEmpty(), u"Please enter a connection string",
         u"No connection string entered"},
        {!systemDatabaseField.getText().isEmpty(), u"Please enter the system database name",
         u"System Database Name missing"},
        {!applicationDatabaseField.getText().isEmpty(), u"Please enter the application database name",
         u"System Application Name missing"},
    };
    for (const RequiredValue& value : values) {
        if (value.present) continue;
        showErrorMessage(qelString(value.text), qelString(value.title));
        return 0;
    }
    return 1;
}

void qelDatabaseExportDialog::acceptPressed() {
    if (checked || !acceptInput()) return;
    checked = 1;
    okButton.setEnabled(0);
    cancelButton.setText(qelString(u"Close"));
    showInfoMessage(qelString(u"The connection values are complete. No data has been transferred."),
                    qelString(u"Export to SQL Database"));
}

void qelDatabaseExportDialog::openFromHotKey(qelWindow* window) {
    // One at a time: the key pressed inside the dialog opens no second one.
    static bool showing = false;
    if (showing || !currentUserIsAdministrator()) return;
    showing = true;
    qelDatabaseExportDialog dialog;
    dialog.showModal(window);
    showing = false;
}
