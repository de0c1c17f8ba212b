// Builds the program's schema once for a test run, on SQLite and (when the
// run has a MariaDB server) on MariaDB, into the folder where the tests look
// for it; the built databases of earlier runs go. When a build fails, the
// run has none (exit 77, skipped): each test then builds the schema itself
// and says what failed.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/app/shell/BuiltSchema.h"

namespace {

// Drops the built databases of earlier runs from the server.
void dropEarlierBuilds(int port, const std::string& kept) {
    qelDatabase db;
    db.SetDatabaseType(IDatabase::KindMariaDB);
    if (db.Connect(dbtest::q(kept), dbtest::q("MariaDB Unicode"), dbtest::q("127.0.0.1"), port, dbtest::q("qeltest"),
                   dbtest::q("qeltest"), 0) != 1)
        return;
    for (const std::string& name :
         dbtest::firstColumnValues(db, "SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME LIKE 'qelbuilt\\_%'"))
        if (name != kept) db.ExecuteSql(dbtest::q("DROP DATABASE `" + name + "`"));
    db.Close();
}

}  // namespace

int main() {
    namespace fs = std::filesystem;
    using dbtest::Backend;
    const int none = 77;
    const std::string folder = shelltest::builtSchemaFolder();
    const std::string staging = folder + ".new";
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::remove_all(staging, ec);
    std::string report;
    if (!shelltest::makeBuiltSchema(shelltest::builtBackendFolder(staging, Backend::SQLite), Backend::SQLite, 0,
                                    report)) {
        std::fprintf(stderr, "the schema build on SQLite failed: %s\n", report.c_str());
        fs::remove_all(staging, ec);
        return none;
    }
    const int port = dbtest::mariadbPort();
    if (dbtest::mariadbInstalled() && port > 0) {
        const std::string maria = shelltest::builtBackendFolder(staging, Backend::MariaDB);
        if (!shelltest::makeBuiltSchema(maria, Backend::MariaDB, port, report)) {
            std::fprintf(stderr, "the schema build on MariaDB failed: %s\n", report.c_str());
            fs::remove_all(staging, ec);
            return none;
        }
        std::ifstream in(maria + "/made");
        std::string name;
        std::getline(in, name);
        dropEarlierBuilds(port, name);
    }
    fs::rename(staging, folder, ec);
    if (ec) {
        std::fprintf(stderr, "%s: %s\n", folder.c_str(), ec.message().c_str());
        return none;
    }
    std::printf("the schema is built for this run in %s\n", folder.c_str());
    return 0;
}
