#pragma once
// The program's schema built once for a test run, on each backend, and
// copied from there into each test's own new database. A test run makes the
// built databases first (program make_built_schema); a test finds them under
// the build folder and takes a copy when they are newer than its own
// program, else it builds the schema itself. Each built database keeps the
// cipher key file that its build made beside it.

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/shell/SchemaBuild.h"
#include "foundation/qelApplication.h"
#include "foundation/qelCipher.h"
#include "records/KeyedLookupHash.h"
#include "records/qelRecordStore.h"
#include "records/qelSecuritySettings.h"
#include "tests/db/DbTestSupport.h"

namespace shelltest {

// The folder of the test run's built databases.
inline std::string builtSchemaFolder() { return std::string(QEL_BUILD_DIR) + "/tests/built-schema"; }

inline std::string builtBackendFolder(const std::string& folder, dbtest::Backend backend) {
    return folder + (backend == dbtest::Backend::SQLite ? "/sqlite" : "/mariadb");
}

// The built database of the backend in folder (made by makeBuiltSchema) to
// copy from: a SQLite file, or a database name on the run's MariaDB server;
// empty when there is none newer than this program.
inline std::string builtSchemaSource(const std::string& builtFolder, dbtest::Backend backend, std::string& keyFile) {
    namespace fs = std::filesystem;
    const std::string folder = builtBackendFolder(builtFolder, backend);
    std::error_code ec, ownEc;
    const auto made = fs::last_write_time(folder + "/made", ec);
    const auto own = fs::last_write_time("/proc/self/exe", ownEc);
    if (ec || ownEc || made < own) return std::string();
    keyFile = folder + "/" + dbtest::ascii(cipherKeyFileName());
    if (backend == dbtest::Backend::SQLite) return folder + "/test.db";
    std::ifstream in(folder + "/made");
    std::string name;
    std::getline(in, name);
    return name;
}

// Builds the schema on a new database of the backend whose own files (the
// SQLite file, the key file) go into folder, as a test's set-up builds it:
// private application folders, cheap password hashes, no user logged in.
// The database's name (or file) is written into folder/made last.
inline bool makeBuiltSchema(const std::string& folder, dbtest::Backend backend, int port, std::string& report) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder + "/images", ec);
    getApplication().setFolders(dbtest::q(folder), dbtest::q(folder + "/images"), dbtest::q(folder + "/QoRental.ini"));
    KeyedLookupHash::setLayered(false);
    resetCipherKey();
    qelSecuritySettings::setHashCost(1, 64 * 1024);
    std::string name = folder + "/test.db";
    dbtest::TestDatabase db;
    bool open = false;
    if (backend == dbtest::Backend::SQLite) {
        db.SetDatabaseType(IDatabase::KindSQLite);
        open = db.Connect(dbtest::q(name), qelString(), qelString(), 0, qelString(), qelString(), 0) == 1;
    } else {
        name = "qelbuilt_" + std::to_string(getpid()) + "_" + std::to_string(time(nullptr));
        db.SetDatabaseType(IDatabase::KindMariaDB);
        open = db.CreateDatabase(dbtest::q(name), dbtest::q("MariaDB Unicode"), dbtest::q("127.0.0.1"), port,
                                 dbtest::q("qeltest"), dbtest::q("qeltest"), 0) == 1;
    }
    qelString error;
    bool built = false;
    if (open) {
        getApplication().useDatabase(&db);
        qelRecordStore::useDatabase(&db);
        built = buildSchema(db, error);
        qelRecordStore::useDatabase(nullptr);
        getApplication().useDatabase(nullptr);
    } else {
        db.GetLastError(error);
    }
    db.Close();
    getApplication().setFolders(qelString(), qelString(), qelString());
    KeyedLookupHash::setLayered(false);
    resetCipherKey();
    qelSecuritySettings::reset();
    report = dbtest::ascii(error);
    if (!built) return false;
    std::ofstream(folder + "/made") << name << "\n";
    return true;
}

}  // namespace shelltest
