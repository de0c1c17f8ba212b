#pragma once
// Shared set-up of the db tests: a private folder with a SQLite file, or a
// fresh database on the MariaDB server of the test run.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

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
    size_t recordReadsByKey() const { return keptRecordReadsByKey(); }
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

// The first column of every row of a query.
inline std::vector<std::string> firstColumnValues(qelDatabase& db, const std::string& sql, const qelSqlParams& params = {}) {
    std::vector<std::string> values;
    ReadOnlyCursor c;
    if (!c.Open(db.GetNativeConnection(), db.GetDatabaseType(), q(sql), params)) return values;
    while (c.FetchNext()) values.push_back(ascii(c.GetFieldValueAt(0)));
    return values;
}

// On a MariaDB connection: every table of the database from made again in
// the database to (a table that is there already stays as it is), with the
// rows when asked (to an empty database) and then from's next numbers, so
// that the copy goes on as the original would.
inline bool copyMariaTables(qelDatabase& db, const std::string& from, const std::string& to, bool withRows,
                            std::string& report) {
    const std::string tables = "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?";
    auto failed = [&](const std::string& what) {
        qelString text;
        db.GetLastError(text);
        report = what + ": " + ascii(text);
        return false;
    };
    for (const std::string& t : firstColumnValues(db, tables + " ORDER BY TABLE_NAME", {qelSqlValue(q(from))})) {
        const std::string source = "`" + from + "`.`" + t + "`", target = "`" + to + "`.`" + t + "`";
        if (!db.ExecuteSql(q("CREATE TABLE IF NOT EXISTS " + target + " LIKE " + source))) return failed("cannot copy " + t);
        if (withRows && !db.ExecuteSql(q("INSERT INTO " + target + " SELECT * FROM " + source)))
            return failed("cannot copy the rows of " + t);
    }
    if (!withRows) return true;
    const std::string counters =
        "SELECT CONCAT(TABLE_NAME, ' ', AUTO_INCREMENT) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND "
        "AUTO_INCREMENT IS NOT NULL ORDER BY TABLE_NAME";
    const std::vector<std::string> wanted = firstColumnValues(db, counters, {qelSqlValue(q(from))});
    const std::vector<std::string> now = firstColumnValues(db, counters, {qelSqlValue(q(to))});
    for (const std::string& w : wanted) {
        if (std::find(now.begin(), now.end(), w) != now.end()) continue;
        const size_t space = w.find(' ');
        const std::string t = w.substr(0, space);
        if (!db.ExecuteSql(q("ALTER TABLE `" + to + "`.`" + t + "` AUTO_INCREMENT = " + w.substr(space + 1))))
            return failed("cannot carry the next number of " + t);
    }
    return true;
}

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
        if (!ready(skipReason)) return false;
        if (backend == Backend::SQLite) return connect();
        return db.CreateDatabase(q(name), q("MariaDB Unicode"), q("127.0.0.1"), port, q("qeltest"), q("qeltest"),
                                 0) == 1;
    }
    // As open, on a copy of a database that is not in use: a SQLite file,
    // or a database of the same MariaDB server, tables, rows and all. The
    // copy is opened as the program opens a database it finds.
    bool openCopyOf(const std::string& source, std::string& skipReason) {
        if (!ready(skipReason)) return false;
        if (backend == Backend::SQLite) {
            std::error_code ec;
            if (!std::filesystem::copy_file(source, folder.file("test.db"), ec)) {
                copyProblem = source + ": " + ec.message();
                return false;
            }
            return connect();
        }
        qelDatabase copier;
        copier.SetDatabaseType(IDatabase::KindMariaDB);
        if (copier.Connect(q(source), q("MariaDB Unicode"), q("127.0.0.1"), port, q("qeltest"), q("qeltest"), 0) != 1 ||
            !copier.ExecuteSql(q("CREATE DATABASE `" + name + "` CHARACTER SET utf8mb4")) ||
            !copyMariaTables(copier, source, name, true, copyProblem)) {
            if (copyProblem.empty()) {
                qelString text;
                copier.GetLastError(text);
                copyProblem = ascii(text);
            }
            copier.ExecuteSql(q("DROP DATABASE IF EXISTS `" + name + "`"));
            return false;
        }
        copier.Close();
        return connect();
    }
    std::string lastError() {
        if (!copyProblem.empty()) return copyProblem;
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

private:
    // The backend set and, on MariaDB, a new database name.
    bool ready(std::string& skipReason) {
        if (backend == Backend::SQLite) {
            db.SetDatabaseType(IDatabase::KindSQLite);
            return true;
        }
        if (!mariadbInstalled()) {
            skipReason = "mariadbd is not installed; MariaDB tests are skipped";
            return false;
        }
        std::mt19937_64 r(std::random_device{}());
        name = "qeltest_" + std::to_string(getpid()) + "_" + std::to_string(r() % 1000000000);
        db.SetDatabaseType(IDatabase::KindMariaDB);
        return true;
    }
    bool connect() {
        const std::string target = backend == Backend::SQLite ? folder.file("test.db") : name;
        const qelString driver = backend == Backend::SQLite ? qelString() : q("MariaDB Unicode");
        const qelString server = backend == Backend::SQLite ? qelString() : q("127.0.0.1");
        const qelString account = backend == Backend::SQLite ? qelString() : q("qeltest");
        return db.Connect(q(target), driver, server, port, account, account, 0) == 1;
    }
    std::string copyProblem;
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
