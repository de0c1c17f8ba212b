#pragma once
// "Database Connection Parameters": the source database of a database
// import, a MariaDB or SQL Server database or a SQLite file. The screen
// only collects and checks the values; the password lives in this object
// and the caller's copies for the connection, never in a file.

#include "ui/core/qelSelectionHandler.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextField.h"

class DatabaseConnectionDialog : public qelStandardDialog, public qelSelectionHandler {
public:
    DatabaseConnectionDialog();
    ~DatabaseConnectionDialog() override;

    void selectionChanged(SelectionEvent* event) override;

    qelLabel typeLabel, serverLabel, portLabel, databaseLabel, userLabel, passwordLabel;
    qelTextField serverField, portField, databaseField, userField, passwordField;
    qelComboBox typeSelector;
    qelCheckBox integratedSecurity;

    // The values: filled by the caller before, read back after a result of 1.
    qelString databaseType, serverName, databaseName, userName, password;
    int integratedSecurityFlag = 0;
    int port = 0;

protected:
    void buildForm() override;
    int acceptInput() override;
    void otherAction(ActionEvent* event) override;

private:
    void enableForType();
    void enableLogin();
};
