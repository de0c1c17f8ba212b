#include "app/shell/SchemaBuild.h"

#include "db/IDatabase.h"
#include "foundation/qelFile.h"
#include "ui/widgets/qelAskFunctions.h"

bool createProgramTables(IDatabase& database, qelString& error) {
    (void)database;
    error = qelString();
    return true;
}

bool seedFloorLayout(IDatabase&, qelString& error) {
    error = qelString();
    return true;
}

bool buildSchema(IDatabase& database, qelString& error) {
    const bool sqlite = database.getKind() == IDatabase::KindSQLite;
    if (sqlite && !database.BeginTransaction()) {
        database.GetLastError(error);
        return false;
    }
    const bool built = createProgramTables(database, error) && seedFloorLayout(database, error);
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

void exportSchemaScript(qelComponent* owner) {
    (void)owner;
}
