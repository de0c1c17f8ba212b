#include "app/shell/SchemaBuild.h"

#include <filesystem>

#include "db/IDatabase.h"
#include "records/ProductServiceSchema.h"
#include "records/SalesSchema.h"
#include "records/qelSettingsAndPeopleTables.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelFile.h"
#include "ui/widgets/qelAskFunctions.h"

bool createProgramTables(IDatabase& database, qelString& error, bool seed) {
    error = qelString();
    // Every step runs, so that one failure does not hide the next.
    bool built = createSettingsAndPeopleSchema(&database, error);
    built = createProductServiceSchema(&database, error, seed) && built;
    built = SalesSchema::build(&database, error) && built;
    return built;
}

bool buildSchema(IDatabase& database, qelString& error, bool seed) {
    const bool sqlite = database.getKind() == IDatabase::KindSQLite;
    if (sqlite && !database.BeginTransaction()) {
        database.GetLastError(error);
        return false;
    }
    const bool built = createProgramTables(database, error, seed);
    if (!sqlite) return built;
    if (!built) {
        database.RollbackTransaction();
        return false;
    }
    if (!database.CommitTransaction()) {
        database.GetLastError(error);
        return false;
    }
    return true;
}

bool backupBeforeRebuild(IDatabase& database, qelString& error) {
    if (database.getKind() != IDatabase::KindSQLite || database.ListTables().empty()) return true;
    qelString stamp;
    getNowStampMillis(stamp);
    const qelString copy = database.GetDatabasePath() + u"." + stamp + u".bak";
    // A copy through the database itself, so that what the write-ahead log
    // still holds is in it too.
    if (!database.ExecuteSql(u"VACUUM INTO ?", {copy})) {
        database.GetLastError(error);
        error = u"The database could not be copied before the rebuild: " + error;
        return false;
    }
    std::error_code ignored;
    std::filesystem::permissions(stringToUtf8(copy), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 ignored);
    return true;
}

void exportSchemaScript(qelComponent* owner) {
    IDatabase* database = getApplication().getDatabase();
    const qelString path = qelFile::getTempFolder() + u"dbschema.sql";
    if (database && database->ExportSchemaScript(path))
        showInfoMessage(owner, u"The schema script was written to " + path, u"Export to SQL Script");
    else
        showErrorMessage(owner, u"This database cannot write a schema script.", u"Export to SQL Script");
}
