#pragma once
// Shared set-up of the shell tests: the application's folders in a private
// temporary folder, and a database of either kind as the application's one.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "foundation/qelApplication.h"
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
    AppFolders() {
        getApplication().setFolders(q(folder.path), q(folder.file("images")), q(folder.file("QoRental.ini")));
    }
    ~AppFolders() { getApplication().setFolders(qelString(), qelString(), qelString()); }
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
    std::string lastError() { return scratch.lastError(); }
    dbtest::TestDatabase& db() { return scratch.db; }

    dbtest::Scratch scratch;
    bool installed = false;
};

}  // namespace shelltest
