#pragma once
// "Export to SQL Database": collects what an export of the program's data to
// a database server needs (the kind of server, a connection string with its
// password kept apart and masked, the server's system database and the name
// of the database to create) and checks that all of it is there. It carries
// out no transfer. Any window opens it on Ctrl+Shift+F12, for a user with the
// administrator right only.

#include "ui/core/qelSelectionHandler.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextField.h"

class qelWindow;

class qelDatabaseExportDialog : public qelStandardDialog, public qelSelectionHandler {
public:
    qelDatabaseExportDialog();
    ~qelDatabaseExportDialog() override;

    // Proposes the system database (and for SQL Server a sample connection) for the chosen type.
    void selectionChanged(SelectionEvent* event) override;
    // The values are complete (after OK).
    int isChecked() const { return checked; }
    // Ctrl+Shift+F12: shows the dialog over the window when the current user
    // is an administrator; nothing otherwise.
    static void openFromHotKey(qelWindow* window);
    // The sample connection text proposed for SQL Server.
    static qelString sqlServerSample();

    qelComboBox connectionTypeList;
    qelTextField systemDatabaseField;
    qelTextField connectionStringField;
    qelTextField applicationDatabaseField;
    qelTextField passwordField;
    qelLabel connectionTypeLabel;
    qelLabel systemDatabaseLabel;
    qelLabel connectionStringLabel;
    qelLabel applicationDatabaseLabel;
    qelLabel passwordLabel;

protected:
    void buildForm() override;
    // Checks the four values in order; the first missing one is reported.
    int acceptInput() override;
    // OK checks and keeps the dialog open; only Cancel (then "Close") and the caption box close it.
    void acceptPressed() override;

private:
    int checked = 0;
};
