#include "app/shell/SchemaBuild.h"

#include <fcntl.h>
#include <unistd.h>

#include "app/shell/DatabaseKey.h"
#include "app/shell/DatabaseVersion.h"
#include "db/IDatabase.h"
#include "records/ProductSearchIndex.h"
#include "records/ProductServiceSchema.h"
#include "records/SalesSchema.h"
#include "records/StoredDataUpgrade.h"
#include "records/qelRecordStore.h"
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
    built = ProductSearchIndex::build(database, error) && built;
    built = SalesSchema::build(&database, error) && built;
    return built;
}

namespace {

// The tables, and with storedData what older rows and the cipher key need;
// on SQLite all of it in one transaction, on a server (which commits each
// change of a table at once) the stored data alone.
bool build(IDatabase& database, qelString& error, bool seed, bool storedData) {
    const bool sqlite = database.getKind() == IDatabase::KindSQLite;
    if (sqlite && !database.BeginTransaction()) {
        database.GetLastError(error);
        return false;
    }
    bool built = createProgramTables(database, error, seed);
    bool inTransaction = sqlite;
    if (!sqlite && built && storedData) {
        inTransaction = database.BeginTransaction() != 0;
        if (!inTransaction) database.GetLastError(error);
        built = inTransaction;
    }
    if (!inTransaction) return built;
    DatabaseKeying keying;
    if (storedData) {
        qelRecordStore::On records(&database);
        built = built && keying.run(error);
    }
    if (!built) {
        if (inTransaction) database.RollbackTransaction();
        keying.finish(false);
        return false;
    }
    const bool committed = database.CommitTransaction() != 0;
    if (!committed) database.GetLastError(error);
    keying.finish(committed);
    return committed;
}

}  // namespace

bool buildSchema(IDatabase& database, qelString& error, bool seed) { return build(database, error, seed, true); }

bool buildTables(IDatabase& database, qelString& error, bool seed) { return build(database, error, seed, false); }

namespace {

// The empty file the copy goes into, private from its first byte; false when
// it cannot be made (or something stands there already).
bool makePrivateEmptyFile(const qelString& path) {
    const int fd = ::open(stringToUtf8(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    return ::close(fd) == 0;
}

}  // namespace

bool backupBeforeRebuild(IDatabase& database, qelString& error) {
    // A database that holds only what every connect makes holds nothing to keep.
    if (database.getKind() != IDatabase::KindSQLite || isEmptyDatabase(database)) return true;
    qelString stamp;
    getNowStampMillis(stamp);
    const qelString copy = database.GetDatabasePath() + u"." + stamp + u".bak";
    const char16_t* const failed = u"The database could not be copied before the rebuild: ";
    if (!makePrivateEmptyFile(copy)) {
        error = failed + copy + u" cannot be made";
        return false;
    }
    // A copy through the database itself, so that what the write-ahead log
    // still holds is in it too.
    if (!database.ExecuteSql(u"VACUUM INTO ?", {copy})) {
        database.GetLastError(error);
        error = failed + error;
        qelFile::remove(copy);
        return false;
    }
    return true;
}

bool rebuildWithBackup(IDatabase& database, const qelString& version, qelString& error) {
    error = qelString();
    const bool built =
        backupBeforeRebuild(database, error) && buildSchema(database, error) && writeDatabaseVersion(database, version);
    if (!built && error.isEmpty()) database.GetLastError(error);
    return built;
}

void mendStoredTexts(IDatabase& database) {
    qelRecordStore::On records(&database);
    qelString mended, report;
    StoredDataUpgrade::mendTextsEndedByNuls(mended, report);
    if (!mended.isEmpty())
        getApplication().appendLog(u"Texts stored with NUL characters at their end were mended (table: rows): " +
                                   mended);
    if (!report.isEmpty())
        getApplication().appendLog(u"Texts stored with NUL characters at their end could not be mended: " + report);
}

void addNewColumns(IDatabase& database) {
    qelRecordStore::On records(&database);
    qelString report;
    if (!StoredDataUpgrade::addOrderTableColumns(report))
        getApplication().appendLog(u"The columns of this build could not be added: " + report);
}

void exportSchemaScript(qelComponent* owner) {
    IDatabase* database = getApplication().getDatabase();
    const qelString path = qelFile::getTempFolder() + u"dbschema.sql";
    if (database && database->ExportSchemaScript(path))
        showInfoMessage(owner, u"The schema script was written to " + path, u"Export to SQL Script");
    else
        showErrorMessage(owner, u"This database cannot write a schema script.", u"Export to SQL Script");
}
