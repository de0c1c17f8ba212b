// Speed of the shell on SQLite: the schema build of a new database against
// replaying the same statements (the catalogue's own CREATE texts and the
// floor plan's 100 rows) through plain sqlite3 in one transaction; and a
// login at the default password cost (the check, the current user and the
// rights) against libsodium's own verify of the same hash.
//
// Both sides run in turn in the same loop; the figures and their ratio are
// reported as counters.

#include <benchmark/benchmark.h>
#include <sodium.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/shell/LoginCheck.h"
#include "app/shell/SchemaBuild.h"
#include "db/qelDatabase.h"
#include "foundation/qelApplication.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"
#include "records/qelRecordStore.h"

namespace {

double elapsedMillis(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qelshellbench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

bool openSqlite(qelDatabase& db, const std::string& path) {
    db.SetDatabaseType(IDatabase::KindSQLite);
    return db.Connect(qelString::fromUtf8(path), qelString(), qelString(), 0, qelString(), qelString(), 0);
}

// The CREATE statements of a built database, tables first.
std::vector<std::string> catalogueStatements(const std::string& path) {
    std::vector<std::string> sql;
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' "
                       "ORDER BY type = 'index', rowid",
                       -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) sql.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return sql;
}

// The plain side: the same statements and the 100 floor plan rows in one transaction.
void replaySchema(const std::string& path, const std::vector<std::string>& statements) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const std::string& s : statements) sqlite3_exec(db, s.c_str(), nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO FloorLayoutItem (qeluid, Name, ActionName, StartRow, StartColumn) "
                           "VALUES (?, ?, ?, ?, ?)", -1, &insert, nullptr);
    for (int i = 0; i < 100; ++i) {
        const std::string name = std::to_string(i + 1);
        sqlite3_reset(insert);
        sqlite3_bind_text(insert, 1, ("k" + name).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 4, i / 10);
        sqlite3_bind_int(insert, 5, i % 10);
        sqlite3_step(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void BM_SchemaBuildOfANewDatabase(benchmark::State& state) {
    Folder folder;
    getApplication().setFolders(qelString::fromUtf8(folder.path), qelString(), qelString());
    std::vector<std::string> statements;
    {
        qelDatabase first;
        openSqlite(first, folder.file("template.db"));
        qelRecordStore::useDatabase(&first);
        qelString error;
        buildSchema(first, error);
        qelRecordStore::useDatabase(nullptr);
        first.Close();
        statements = catalogueStatements(folder.file("template.db"));
    }
    double ours = 0, plain = 0;
    int n = 0;
    for (auto _ : state) {
        const std::string stamp = std::to_string(n++);
        auto start = std::chrono::steady_clock::now();
        {
            qelDatabase db;
            openSqlite(db, folder.file("ours" + stamp + ".db"));
            qelRecordStore::useDatabase(&db);
            qelString error;
            if (!buildSchema(db, error)) state.SkipWithError("the schema build failed");
            qelRecordStore::useDatabase(nullptr);
            db.Close();
        }
        ours += elapsedMillis(start);
        start = std::chrono::steady_clock::now();
        replaySchema(folder.file("plain" + stamp + ".db"), statements);
        plain += elapsedMillis(start);
    }
    state.counters["ours_ms"] = ours / n;
    state.counters["plain_ms"] = plain / n;
    state.counters["ratio"] = ours / plain;
    getApplication().setFolders(qelString(), qelString(), qelString());
}
BENCHMARK(BM_SchemaBuildOfANewDatabase)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_LoginAtTheDefaultCost(benchmark::State& state) {
    Folder folder;
    getApplication().setFolders(qelString::fromUtf8(folder.path), qelString(), qelString());
    qelDatabase db;
    openSqlite(db, folder.file("login.db"));
    getApplication().useDatabase(&db);
    qelRecordStore::useDatabase(&db);
    qelString error;
    buildSchema(db, error);
    Employee clerk;
    clerk.FirstName = u"Pat";
    clerk.LastName = u"Clerk";
    clerk.UserName = u"clerk";
    clerk.Password = u"Pa55word";
    clerk.LocationNumber = u"1";
    if (!clerk.save(error)) state.SkipWithError("no employee");
    std::string hash;
    {
        char out[crypto_pwhash_STRBYTES];
        crypto_pwhash_str(out, "pa55word", 8, crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE);
        hash = out;
    }
    double ours = 0, plain = 0;
    int n = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        bool mustChange = false;
        if (!checkLogin(nullptr, u"clerk", u"Pa55word", mustChange)) state.SkipWithError("the login failed");
        CurrentUserRights::get();
        ours += elapsedMillis(start);
        start = std::chrono::steady_clock::now();
        if (crypto_pwhash_str_verify(hash.c_str(), "pa55word", 8) != 0) state.SkipWithError("libsodium refused");
        plain += elapsedMillis(start);
        ++n;
    }
    state.counters["ours_ms"] = ours / n;
    state.counters["plain_ms"] = plain / n;
    state.counters["ratio"] = ours / plain;
    qelRecordStore::useDatabase(nullptr);
    getApplication().useDatabase(nullptr);
    db.Close();
    getApplication().setFolders(qelString(), qelString(), qelString());
}
BENCHMARK(BM_LoginAtTheDefaultCost)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
