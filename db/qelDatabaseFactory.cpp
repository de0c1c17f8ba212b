#include "db/qelDatabaseFactory.h"

#include "db/qelDatabase.h"
#include "foundation/qelApplication.h"
#include "foundation/qelConnectionSettings.h"
#include "foundation/qelIniFile.h"
#include "foundation/qelServices.h"

void applyApplicationLogin(qelDatabase& database, const qelString& settingsPath) {
    qelIniFile file;
    if (settingsPath.length() == 0 || !file.load(settingsPath)) return;
    qelString password = qelConnectionSettings::readSecret(file, qelString(u"ApplicationPassword"), settingsPath);
    database.SetApplicationLogin(file.getValue(qelString(u"Connection"), qelString(u"ApplicationLogin")), password);
}

void registerDatabaseServices() {
    qelDatabaseServices& s = databaseServices();
    s.create = [](int kind) -> IDatabase* {
        auto* database = new qelDatabase();
        database->SetDatabaseType(kind);
        applyApplicationLogin(*database, getApplication().getSettingsPath());
        return database;
    };
    s.destroy = [](IDatabase* database) { delete database; };
    s.connect = [](IDatabase* database, const qelString& name, const qelString& provider, const qelString& server,
                   int port, const qelString& user, const qelString& password, int windowsAuthentication) {
        return database ? database->Connect(name, provider, server, port, user, password, windowsAuthentication) : 0;
    };
    s.lastError = [](IDatabase* database) {
        qelString text;
        if (database) database->GetLastError(text);
        return text;
    };
    s.backupToDrive = [](IDatabase* database, const qelString& drive) {
        return database ? database->BackupToDrive(drive) : 0;
    };
    s.filePath = [](IDatabase* database) {
        return database && database->getKind() == IDatabase::KindSQLite ? database->GetDatabasePath() : qelString();
    };
}
