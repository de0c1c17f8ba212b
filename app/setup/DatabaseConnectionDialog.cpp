/*
 * Collects the parameters of a database connection and checks that the needed ones are present,
 * without connecting. The public value members fill the fields when the form is built, and
 * acceptInput() writes the fields back into them. The chosen type drives the rest:
 * selectionChanged() supplies defaults, enableForType() sets captions and clears what the type
 * does not use, and enableLogin() decides whether user name and password can be typed.
 */
#include "app/setup/DatabaseConnectionDialog.h"

#include "ui/core/ActionEvent.h"
#include "ui/core/SelectionEvent.h"

namespace {

const char16_t* const kSqlServer = u"SQLSERVER";
const char16_t* const kMariaDb = u"MARIADB";
const char16_t* const kSqlite = u"SQLITE";

// Works on a copy because trim() changes the string it is called on.
qelString trimmed(const qelString& text) {
    qelString t = text;
    return t.trim();
}

}  // namespace

DatabaseConnectionDialog::DatabaseConnectionDialog() {
    typeLabel.setText(u"Database Type:");
    databaseLabel.setText(u"Database Name:");
    passwordField.setPasswordMode();
    typeSelector.addItem(u"SQL Server Database", kSqlServer, 1);
    typeSelector.addItem(u"SQLite", kSqlite, 1);
    typeSelector.addItem(u"MariaDB Database", kMariaDb, 1);
    typeSelector.setSelectionHandler(this);
    integratedSecurity.setActionHandler(this);
}

DatabaseConnectionDialog::~DatabaseConnectionDialog() = default;

void DatabaseConnectionDialog::buildForm() {
    setSize(500, 300);
    setTitle(u"Database Connection Parameters");
    layOut(10, 10, 10, 10, {160, 5, fill, 100, 100}, {30, 30, 30, 30, 30, 30, 30, 15, 30});
    place(typeLabel, 0, 0);
    place(typeSelector, 2, 0, 3);
    place(databaseLabel, 0, 1);
    place(databaseField, 2, 1, 3);
    place(serverLabel, 0, 2);
    place(serverField, 2, 2, 3);
    place(portLabel, 0, 3);
    place(portField, 2, 3);
    place(integratedSecurity, 2, 4, 3);
    place(userLabel, 0, 5);
    place(userField, 2, 5, 3);
    place(passwordLabel, 0, 6);
    place(passwordField, 2, 6, 3);
    place(okButton, 3, 8);
    place(cancelButton, 4, 8);
    // Dropping the selection first means that no earlier choice is left standing when the caller's
    // type is looked up.
    typeSelector.setSelectedIndex(-1);
    typeSelector.selectByKey(databaseType);
    serverField.setText(serverName);
    portField.setText(qelString::fromInt(port));
    databaseField.setText(databaseName);
    userField.setText(userName);
    passwordField.setText(password);
    integratedSecurity.setChecked(0);
    // Has to come after the fields are filled, since it blanks those that the type does not use;
    // for SQLite that is the server, port, user name and password.
    enableForType();
}

void DatabaseConnectionDialog::enableForType() {
    const qelString type = typeSelector.getSelectedKey();
    // Everything but SQLite counts as a server, and so does having no type selected yet.
    const bool server = !type.equalsNoCaseCStr(kSqlite);
    serverLabel.setText(server ? u"Server Name:" : u"");
    portLabel.setText(server ? u"Port Number:" : u"");
    userLabel.setText(server ? u"User Name:" : u"");
    passwordLabel.setText(server ? u"Password:" : u"");
    integratedSecurity.setText(type.equalsNoCaseCStr(kSqlServer) ? u"Use Integrated Security" : u"");
    for (qelTextField* f : {&serverField, &portField}) {
        if (!server) f->setText(qelString());
        f->setEnabled(server);
    }
    if (!server) {
        userField.setText(qelString());
        passwordField.setText(qelString());
    }
    // Windows logins are SQL Server's own.
    integratedSecurity.setEnabled(type.equalsNoCaseCStr(kSqlServer));
    integratedSecurity.setVisible(type.equalsNoCaseCStr(kSqlServer));
    // The box must be cleared before enableLogin() runs, because that reads it. A tick left from
    // SQL Server would otherwise keep the user name and password locked for MariaDB.
    if (!type.equalsNoCaseCStr(kSqlServer)) integratedSecurity.setChecked(0);
    enableLogin();
}

void DatabaseConnectionDialog::enableLogin() {
    const qelString type = typeSelector.getSelectedKey();
    // SQLite takes no login, and integrated security replaces the typed one. SQL Server with the
    // box ticked locks both fields; unticking it opens them again through otherAction().
    const bool login = !type.equalsNoCaseCStr(kSqlite) && !integratedSecurity.isChecked();
    userField.setEnabled(login);
    passwordField.setEnabled(login);
}

void DatabaseConnectionDialog::selectionChanged(SelectionEvent* event) {
    if (event->getSourceId() != typeSelector.getId()) return;
    const qelString type = typeSelector.getSelectedKey();
    // Defaults go only into a blank server name and a port below 1, so typed values survive a
    // change of type. A form opened with port 0 shows "0", which counts as unset: choosing SQL
    // Server turns it into 1433, choosing MariaDB into 3306.
    if (!type.equalsNoCaseCStr(kSqlite)) {
        const bool sqlServer = type.equalsNoCaseCStr(kSqlServer);
        if (trimmed(serverField.getText()).isEmpty()) serverField.setText(sqlServer ? u"(local)" : u"127.0.0.1");
        if (portField.getText().toInt() < 1) portField.setText(sqlServer ? u"1433" : u"3306");
    }
    enableForType();
}

void DatabaseConnectionDialog::otherAction(ActionEvent* event) {
    if (event->getSourceId() == integratedSecurity.getId()) enableLogin();
}

int DatabaseConnectionDialog::acceptInput() {
    // The members are written before the checks, so they hold the typed values even when 0 is
    // returned; a caller should use them only after a result of 1.
    databaseType = typeSelector.getSelectedKey();
    serverName = trimmed(serverField.getText());
    databaseName = trimmed(databaseField.getText());
    userName = trimmed(userField.getText());
    password = trimmed(passwordField.getText());
    port = portField.getText().toInt();
    integratedSecurityFlag = integratedSecurity.isChecked();
    const bool sqlServer = databaseType.equalsNoCaseCStr(kSqlServer);
    if (sqlServer || databaseType.equalsNoCaseCStr(kMariaDb)) {
        // The checks run in a chain, so one message appears at a time, for the first value
        // missing. With integrated security the user name and password may be empty.
        const char16_t* missing = nullptr;
        if (serverName.isEmpty()) missing = u"The server name is required";
        else if (port <= 0) missing = u"The server port is required";
        else if (databaseName.isEmpty()) missing = u"The database name is required";
        else if (!integratedSecurityFlag && userName.isEmpty()) missing = u"The user name is required";
        else if (!integratedSecurityFlag && password.isEmpty()) missing = u"The password is required";
        if (missing) {
            showErrorMessage(missing, qelString());
            return 0;
        }
    } else if (databaseType.equalsNoCaseCStr(kSqlite) && databaseName.isEmpty()) {
        showErrorMessage(u"Please enter the database path", qelString());
        return 0;
    }
    return 1;
}
