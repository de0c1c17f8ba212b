#pragma once
// Shared set-up of the db tests: a private folder with a SQLite file, or a
// fresh database on the MariaDB server of the test run.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "db/ReadOnlyCursor.h"
#include "db/qelDatabase.h"

namespace dbtest {

inline qelString q(const std::string& ascii) {
    std::u16string s(ascii.begin(), ascii.end());
    return qelString(s.c_str());
}

inline std::string ascii(const qelString& s) {
    std::string out;
    for (int i = 0; i < s.length(); ++i) out += static_cast<char>(s.charAt(i));
    return out;
}

inline bool mariadbInstalled() { return access("/usr/sbin/mariadbd", X_OK) == 0; }

inline int mariadbPort() {
    const char* p = getenv("QEL_MARIADB_PORT");
    return p ? atoi(p) : 0;
}

// The test run's second server, which takes back the whole transaction when
// a lock wait ends (after three seconds); 0 when none runs.
inline int wholeTakenBackServerPort() {
    const char* p = getenv("QEL_MARIADB_WHOLE_PORT");
    return p ? atoi(p) : 0;
}

// A database object whose current location can be chosen.
class TestDatabase : public qelDatabase {
public:
    void useLocation(const qelString& id) { setLocationId(id); }
    RecordsetEntry* entry(int handle) { return findEntry(handle); }
    // Whether an open recordset of the table has counted its rows.
    bool hasCounted(const qelString& table) {
        for (const auto& e : recordsets)
            if (e->open && e->countKnown && e->table.equalsNoCase(table)) return true;
        return false;
    }
};

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qeldbtest-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

enum class Backend { SQLite, MariaDB };

inline std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::SQLite ? "SQLite" : "MariaDB";
}

// Opens a new empty database of the backend; the destructor removes it.
class Scratch {
public:
    explicit Scratch(Backend b) : backend(b) {}
    ~Scratch() {
        if (db.IsConnected() && backend == Backend::MariaDB) {
            db.ExecuteSql(q("DROP DATABASE IF EXISTS `" + name + "`"));
        }
        db.Close();
    }
    // False with a skip reason when the backend cannot run here.
    bool open(std::string& skipReason) {
        if (backend == Backend::SQLite) {
            db.SetDatabaseType(IDatabase::KindSQLite);
            return db.Connect(q(folder.file("test.db")), qelString(), qelString(), 0, qelString(), qelString(), 0) == 1;
        }
        if (!mariadbInstalled()) {
            skipReason = "mariadbd is not installed; MariaDB tests are skipped";
            return false;
        }
        std::mt19937_64 r(std::random_device{}());
        name = "qeltest_" + std::to_string(getpid()) + "_" + std::to_string(r() % 1000000000);
        db.SetDatabaseType(IDatabase::KindMariaDB);
        return db.CreateDatabase(q(name), q("MariaDB Unicode"), q("127.0.0.1"), port, q("qeltest"), q("qeltest"),
                                 0) == 1;
    }
    std::string lastError() {
        qelString t;
        db.GetLastError(t);
        return ascii(t);
    }

    Backend backend;
    // The MariaDB server's.
    int port = mariadbPort();
    TempFolder folder;
    TestDatabase db;
    std::string name;
};

// The first column of the first row of a query, or "<none>".
inline std::string scalar(qelDatabase& db, const std::string& sql, const qelSqlParams& params = {}) {
    ReadOnlyCursor c;
    if (!c.Open(db.GetNativeConnection(), db.GetDatabaseType(), q(sql), params) || !c.FetchNext()) return "<none>";
    return ascii(c.GetFieldValueAt(0));
}

}  // namespace dbtest

#define OPEN_SCRATCH(scratch)                                           \
    do {                                                                \
        std::string skipReason;                                         \
        if (!(scratch).open(skipReason)) {                              \
            if (!skipReason.empty()) GTEST_SKIP() << skipReason;        \
            FAIL() << "cannot open the database: " << (scratch).lastError(); \
        }                                                               \
    } while (0)
