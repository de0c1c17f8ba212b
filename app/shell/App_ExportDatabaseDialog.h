#pragma once
// Asks for the connection of a target database, copies the whole database
// into it and, when that worked, offers to make it the program's connection.

#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextField.h"

class IDatabase;

class App_ExportDatabaseDialog : public qelStandardDialog {
public:
    enum Kind { SqlServer = 1, MariaDb = 2, Db2 = 3, Sqlite = 4 };

    explicit App_ExportDatabaseDialog(int kind);
    ~App_ExportDatabaseDialog() override;

    // Checks the fields, exports and, on success, asks about the connection.
    void runExport();
    // The connection text of the SQL Server and DB2 targets, every value
    // brace-quoted; the password part only when asked for.
    qelString connectionString(bool withPassword) const;
    // Makes the target the connection of the settings file; false when the
    // file could not be read or written.
    bool saveAsDefaultConnection();

    int getKind() const { return kind; }
    // SQL Server and DB2 cannot be written by this build.
    static bool isAvailable(int kind);
    // What the user is told about a target that is not available.
    static qelString unavailableText(int kind);
    // The SQLite file a typed name stands for: a bare or relative name is in
    // the application folder; always an absolute path.
    static qelString sqliteFilePath(const qelString& typedName);

    qelLabel providerLabel, hostLabel, databaseLabel, portLabel, userLabel, passwordLabel, statusLabel;
    qelTextField providerField, hostField, databaseField, portField, userField, passwordField;
    qelCheckBox windowsAuthentication;

protected:
    void buildForm() override;
    int acceptInput() override;

private:
    bool checkFields();
    void readFields();
    void startingValues();
    bool copyInto(IDatabase& target, qelString& error);
    // The database name as the connection takes it (the file's absolute path for SQLite).
    qelString targetName() const;

    int kind;
    qelString provider, host, databaseName, port, userName, password;
};
