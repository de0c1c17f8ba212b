#pragma once
// Shared set-up of the shell tests: the application's folders in a private
// temporary folder, and a database of either kind as the application's one.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/shell/DatabaseKey.h"
#include "app/shell/SchemaBuild.h"
#include "tests/app/shell/BuiltSchema.h"
#include "foundation/qelApplication.h"
#include "records/KeyedLookupHash.h"
#include "records/qelRecordStore.h"
#include "records/qelSecuritySettings.h"
#include "tests/db/DbTestSupport.h"

namespace shelltest {

using dbtest::ascii;
using dbtest::q;

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

inline void writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

// The application folder, images folder and settings file under a private
// folder; the folders go back to empty afterwards.
class AppFolders {
public:
    // A new folder has no key file: the built-in key, and lookup hashes of
    // the direct form, as a database keyed in an earlier test left them.
    AppFolders() {
        getApplication().setFolders(q(folder.path), q(folder.file("images")), q(folder.file("QoRental.ini")));
        KeyedLookupHash::setLayered(false);
    }
    ~AppFolders() {
        getApplication().setFolders(qelString(), qelString(), qelString());
        KeyedLookupHash::setLayered(false);
    }
    std::string file(const std::string& name) const { return folder.file(name); }

    dbtest::TempFolder folder;
};

// A scratch database made the application's database for the test.
class AppDatabase {
public:
    explicit AppDatabase(dbtest::Backend backend) : scratch(backend) {}
    ~AppDatabase() {
        if (installed) getApplication().useDatabase(nullptr);
    }
    bool open(std::string& skipReason) {
        if (!scratch.open(skipReason)) return false;
        getApplication().useDatabase(&scratch.db);
        installed = true;
        return true;
    }
    // As open, on a database of the program's schema: a copy of the test
    // run's built one (in builtFolder), opened as the program opens a
    // database it finds, or where the run has none, built here.
    bool openBuilt(std::string& skipReason, const std::string& builtFolder = builtSchemaFolder()) {
        std::string keyFile;
        const std::string source = builtSchemaSource(builtFolder, scratch.backend, keyFile);
        // A build without an application folder keeps the built-in key.
        if (source.empty() || getApplication().getDataFolder().isEmpty()) {
            if (!open(skipReason)) return false;
            qelString error;
            const bool built = buildSchema(scratch.db, error);
            problem = ascii(error);
            return built;
        }
        const std::string key = ascii(getApplication().getCipherKeyPath());
        std::error_code ec;
        if (!std::filesystem::copy_file(keyFile, key, ec)) {
            problem = keyFile + ": " + ec.message();
            return false;
        }
        if (!scratch.openCopyOf(source, skipReason)) return false;
        getApplication().useDatabase(&scratch.db);
        installed = true;
        qelString text;
        const bool fits = loadCipherKey(q(key)) == 1 && checkDatabaseKey(scratch.db, text);
        problem = fits ? std::string() : key + ": " + ascii(text);
        return fits;
    }
    std::string lastError() { return problem.empty() ? scratch.lastError() : problem; }
    dbtest::TestDatabase& db() { return scratch.db; }

    dbtest::Scratch scratch;
    bool installed = false;
    // Why the schema could not be built or copied.
    std::string problem;
};

// A database of the parameter's kind in private application folders, made
// the records' database, with a cheap password hash; build runs the schema
// build on it.
class BuiltDatabaseTest : public ::testing::TestWithParam<dbtest::Backend> {
protected:
    // With startsBuilt, each test starts on its own database of the
    // program's schema (AppDatabase::openBuilt).
    explicit BuiltDatabaseTest(bool startsBuilt = false) : startsBuilt(startsBuilt) {}
    void SetUp() override {
        qelSecuritySettings::setHashCost(1, 64 * 1024);
        std::string skip;
        if (!(startsBuilt ? database.openBuilt(skip) : database.open(skip))) {
            if (!skip.empty()) GTEST_SKIP() << skip;
            FAIL() << database.lastError();
        }
        qelRecordStore::useDatabase(&database.db());
    }
    void TearDown() override {
        qelRecordStore::useDatabase(nullptr);
        KeyedLookupHash::setLayered(false);
        qelSecuritySettings::reset();
    }
    bool build() {
        qelString error;
        const bool built = buildSchema(database.db(), error);
        EXPECT_TRUE(built) << ascii(error);
        return built;
    }
    std::string raw(const std::string& sql) { return dbtest::scalar(database.db(), sql); }

    const bool startsBuilt;
    AppFolders folders;
    AppDatabase database{GetParam()};
};

}  // namespace shelltest
