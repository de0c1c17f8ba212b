#include "app/shell/App_ExportDatabaseDialog.h"

#include "app/shell/DatabaseExport.h"

#include <filesystem>

#include "db/qelDatabase.h"
#include "db/qelSqlBuilder.h"
#include "foundation/qelApplication.h"
#include "foundation/qelConnectionSettings.h"
#include "foundation/qelIniFile.h"
#include "foundation/qelServices.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {

const char16_t* const kTitles[] = {u"SQL Server Connection Parameters...", u"MariaDB Connection Parameters...",
                                   u"DB2 Connection Parameters...", u"SQLITE Connection Parameters..."};
const char16_t* const kTypeSection = u"CONNECTIONTYPE";
const char16_t* const kConnectionSection = u"Connection";

qelString trimmed(qelString text) { return text.trim(); }

qelString braced(const qelString& value) { return qelSqlBuilder::braceValue(value); }

// The platform's cursor codes: the arrow and the hourglass.
constexpr int kArrowCursor = 1;
constexpr int kWaitCursor = 4;

}  // namespace

App_ExportDatabaseDialog::App_ExportDatabaseDialog(int targetKind) : kind(targetKind) { redirectEnterAndEscape(); }

App_ExportDatabaseDialog::~App_ExportDatabaseDialog() = default;

bool App_ExportDatabaseDialog::isAvailable(int targetKind) { return targetKind == MariaDb || targetKind == Sqlite; }

qelString App_ExportDatabaseDialog::unavailableText(int targetKind) {
    return targetKind == Db2 ? qelString(u"Export to DB2 is not available in this build.")
                             : qelString(u"Export to SQL Server is not available in this build.");
}

qelString App_ExportDatabaseDialog::sqliteFilePath(const qelString& typedName) {
    std::filesystem::path path(stringToUtf8(trimmed(typedName)));
    if (path.is_relative()) path = std::filesystem::path(stringToUtf8(getApplication().getDataFolder())) / path;
    return utf8ToString(path.lexically_normal().string());
}

qelString App_ExportDatabaseDialog::targetName() const {
    return kind == Sqlite ? sqliteFilePath(databaseName) : trimmed(databaseName);
}

void App_ExportDatabaseDialog::startingValues() {
    switch (kind) {
        case SqlServer: providerField.setText(u"SQLOLEDB"); hostField.setText(u"(local)"); break;
        case MariaDb: hostField.setText(u"localhost"); portField.setText(u"3306"); userField.setText(u"root"); break;
        case Db2: providerField.setText(u"IBMDADB2"); portField.setText(u"50000"); userField.setText(u"db2admin"); break;
        default: break;
    }
}

void App_ExportDatabaseDialog::buildForm() {
    setSize(600, 300);
    setTitle(kTitles[(kind >= SqlServer && kind <= Sqlite) ? kind - 1 : Sqlite - 1]);
    layOut(20, 10, 20, 10, {150, fill, 120, 120}, {25, 25, 25, 25, 25, 25, 15, 30, 25});
    providerLabel.setText(u"Provider:");
    hostLabel.setText(u"Host Name:");
    databaseLabel.setText(u"Database Name:");
    portLabel.setText(u"Port:");
    userLabel.setText(u"User Name:");
    passwordLabel.setText(u"Password:");
    statusLabel.setText(u"Attempting to export the database ... Please Wait");
    windowsAuthentication.setText(u"Connect using Windows Authentication");
    passwordField.setPasswordMode();
    startingValues();

    qelLabel* labels[] = {&providerLabel, &hostLabel, &databaseLabel, &portLabel, &userLabel, &passwordLabel};
    qelTextField* fields[] = {&providerField, &hostField, &databaseField, &portField, &userField, &passwordField};
    for (int row = 0; row < 6; ++row) {
        const bool hidden = (kind == MariaDb && row == 0) || (kind == Sqlite && row != 2);
        if (hidden) continue;
        if (!(kind == SqlServer && row == 3)) place(*labels[row], 0, row);
        place(*fields[row], 1, row, 3);
    }
    place(okButton, 2, 7);
    place(cancelButton, 3, 7);
    place(statusLabel, 0, 8, 4);
    statusLabel.setVisible(0);
}

void App_ExportDatabaseDialog::readFields() {
    provider = providerField.getText();
    host = hostField.getText();
    databaseName = databaseField.getText();
    port = trimmed(portField.getText());
    userName = userField.getText();
    password = passwordField.getText();
}

bool App_ExportDatabaseDialog::checkFields() {
    readFields();
    const char16_t* problem = nullptr;
    if ((kind == Db2 || kind == SqlServer) && trimmed(provider).isEmpty())
        problem = u"Please enter the provider name!";
    else if (kind != Sqlite && trimmed(host).isEmpty())
        problem = u"Please enter the server name!";
    else if (trimmed(databaseName).isEmpty())
        problem = u"Please enter the destination database name!";
    else if (kind == SqlServer && !windowsAuthentication.isChecked() && trimmed(userName).isEmpty())
        problem = u"Please enter your username!";
    else if (kind == SqlServer && !windowsAuthentication.isChecked() && password.isEmpty())
        problem = u"Please enter your password!";
    if (!problem) return true;
    showWarningMessage(problem, u"Error");
    return false;
}

qelString App_ExportDatabaseDialog::connectionString(bool withPassword) const {
    if (kind == Db2) {
        qelString s = u"Provider=" + braced(provider) + u";Hostname=" + braced(host) + u";Database=" +
                      braced(databaseName) + u";Protocol=TCPIP;Port=" + braced(port) + u";Uid=" + braced(userName) + u";";
        if (withPassword) s += u"Pwd=" + braced(password) + u";";
        return s;
    }
    if (kind == SqlServer) {
        qelString s = u"Provider=" + braced(provider) + u";Data Source=" + braced(host) + u";Initial Catalog=" +
                      braced(databaseName) + u";";
        if (windowsAuthentication.isChecked()) return s + u"Integrated Security=SSPI;";
        s += u"User id=" + braced(userName) + u";";
        if (withPassword) s += u"Password=" + braced(password) + u";";
        return s;
    }
    return qelString();
}

bool App_ExportDatabaseDialog::copyInto(IDatabase& target, qelString& error) {
    IDatabase* source = getApplication().getDatabase();
    if (!source) {
        error = u"The program's database is not open.";
        return false;
    }
    target.SetDatabaseType(kind == MariaDb ? IDatabase::KindMariaDB : IDatabase::KindSQLite);
    const qelString name = targetName();
    int portNumber = 0;
    if (!qelConnectionSettings::portNumber(port, portNumber, error)) return false;
    if (kind == MariaDb) target.CreateDatabase(name, qelString(), trimmed(host), portNumber, userName, password, 0);
    if (!target.Connect(name, qelString(), trimmed(host), portNumber, userName, password, 0)) {
        target.GetLastError(error);
        return false;
    }
    const bool copied = exportDatabase(*source, target, error);
    target.Close();
    return copied;
}

void App_ExportDatabaseDialog::runExport() {
    if (!isAvailable(kind)) {
        showWarningMessage(unavailableText(kind), u"Error");
        return;
    }
    if (!checkFields()) return;
    statusLabel.setVisible(1);
    setCursor(kWaitCursor);
    repaint();
    qelDatabase target;
    qelString error;
    const bool copied = copyInto(target, error);
    statusLabel.setVisible(0);
    setCursor(kArrowCursor);
    repaint();
    if (!copied) {
        showErrorMessage(u"The database could not be exported.\n" + error, u"Error");
        return;
    }
    const qelString question = kind == Sqlite ? qelString(u"Would you like to make this database the default database "
                                                          u"this program will connect to in the future?")
                                              : qelString(u"Would you like to make this Server database the default "
                                                          u"database this program will connect to in the future?");
    if (askQuestion(question, u"Change database connection?", qelMessageQuestionYesNo) == qelAnswerYes) {
        if (saveAsDefaultConnection())
            showWarningMessage(u"You must restart the application in order for the new connection to take effect",
                               u"Connection Changed");
        else
            showErrorMessage(u"The settings file could not be written; the connection is unchanged.", u"Error");
    }
    result = 1;
    closeWindow();
}

bool App_ExportDatabaseDialog::saveAsDefaultConnection() {
    qelString dataFolder, imagesFolder, settingsPath;
    getApplication().getFolders(dataFolder, imagesFolder, settingsPath);
    qelIniFile file;
    if (!file.load(settingsPath)) return false;
    const bool mariaDb = kind == MariaDb;
    file.setValue(kTypeSection, u"SqlDialect", mariaDb ? u"MARIADB" : u"SQLITE");
    file.setValue(kConnectionSection, u"DatabaseName", targetName());
    file.setValue(kConnectionSection, u"Server", mariaDb ? trimmed(host) : qelString());
    file.setValue(kConnectionSection, u"Port", mariaDb ? port : qelString());
    file.setValue(kConnectionSection, u"UserName", mariaDb ? userName : qelString());
    qelConnectionSettings::setPassword(file, mariaDb ? password : qelString());
    return file.rewrite();
}

int App_ExportDatabaseDialog::acceptInput() {
    runExport();
    return 0;
}
