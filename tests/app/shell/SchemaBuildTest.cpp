// The schema build on a new database and again on a built one, the rebuild
// the settings file asks for at start-up, and the version check.

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "app/shell/App_Startup.h"
#include "app/shell/DatabaseVersion.h"
#include "app/shell/SchemaBuild.h"
#include "foundation/qelIniFile.h"
#include "foundation/qelServices.h"
#include "records/qelRecordStore.h"
#include "tests/app/shell/ShellTestSupport.h"

using namespace shelltest;

namespace {

// Builds, rebuilds and version-checks real databases, then reads tables, settings and files back
// to see what was left behind. The schema test runs once for each backend, while the start-up and
// version tests use SQLite. The start-up tests write a settings file, run the rebuild from it and
// load the file again to see whether the request was cleared. Message boxes are caught by
// replacing a process-wide service, which has to be restored before the test ends.
class SchemaBuildTest : public ::testing::TestWithParam<dbtest::Backend> {};

TEST_P(SchemaBuildTest, ANewDatabaseGetsEveryTableAndOneFloorPlanAndASecondBuildChangesNothing) {
    AppFolders folders;
    AppDatabase database(GetParam());
    std::string skip;
    // A reason in skip means that the backend cannot be used here, so the test is skipped; failing
    // to open without a reason is a real failure.
    if (!database.open(skip)) {
        if (!skip.empty()) GTEST_SKIP() << skip;
        FAIL() << database.lastError();
    }
    qelRecordStore::useDatabase(&database.db());
    qelString error;
    ASSERT_TRUE(buildSchema(database.db(), error)) << ascii(error);
    // Remembered so that the second build can be shown to add no table.
    const size_t tables = database.db().ListTables().size();
    for (const char* t : {"AdminLogin", "Employee", "OrderHeader", "OrderDetailAddOn", "Product",
                          "PurchaseOrderDetail", "FloorLayoutItem", "CashierShift", "DatabaseVersion"})
        EXPECT_NE(dbtest::scalar(database.db(), std::string("SELECT COUNT(*) FROM ") + t), "<none>") << t;
    // The item at row 9, column 9 is named 100, which fits a grid of ten by ten counted from 0: 9
    // * 10 + 9 + 1 = 100.
    EXPECT_EQ(dbtest::scalar(database.db(), "SELECT COUNT(*) FROM FloorLayoutItem"), "100");
    EXPECT_EQ(dbtest::scalar(database.db(), "SELECT Name FROM FloorLayoutItem WHERE StartRow = 9 AND StartColumn = 9"),
              "100");

    // The second build runs over the full tables and must not seed the floor plan again, or the
    // count would grow beyond 100.
    ASSERT_TRUE(buildSchema(database.db(), error)) << ascii(error);
    EXPECT_EQ(database.db().ListTables().size(), tables);
    EXPECT_EQ(dbtest::scalar(database.db(), "SELECT COUNT(*) FROM FloorLayoutItem"), "100") << "seeded once";
    // The store holds a pointer to the local database, which is destroyed when this test returns.
    qelRecordStore::useDatabase(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, SchemaBuildTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

// Settings of a SQLite database in the application folder, with a rebuild request.
void writeSettings(const AppFolders& folders, const char* rebuild, const std::string& databasePath) {
    writeFile(folders.file("QoRental.ini"), std::string("[CONNECTIONTYPE]\nSqlDialect=sqlite\nRebuildDatabase=") +
                                                rebuild + "\n[Connection]\nDatabaseName=" + databasePath + "\n");
}

TEST(StartupRebuildTest, ARequestedRebuildBuildsWritesTheVersionAndClearsTheRequest) {
    AppFolders folders;
    const std::string path = folders.file("shop.db");
    writeSettings(folders, "True", path);
    ASSERT_TRUE(rebuildFromSettings(q(folders.file("QoRental.ini"))));
    qelIniFile settings;
    ASSERT_TRUE(settings.load(q(folders.file("QoRental.ini"))));
    // The request went in as "True" and comes back as "N", so the file itself was rewritten and
    // the next start will not rebuild.
    EXPECT_EQ(ascii(settings.getValue(u"CONNECTIONTYPE", u"RebuildDatabase")), "N");

    qelDatabase db;
    // The kind is set before Connect, which then takes the file path in place of a server's
    // database name.
    db.SetDatabaseType(IDatabase::KindSQLite);
    ASSERT_TRUE(db.Connect(q(path), qelString(), qelString(), 0, qelString(), qelString(), 0));
    EXPECT_EQ(ascii(readDatabaseVersion(db)), ascii(kProgramVersion));
    EXPECT_EQ(dbtest::scalar(db, "SELECT COUNT(*) FROM FloorLayoutItem"), "100") << "seeded through the same database";
    // Closed before the next rebuild, which opens the same file.
    db.Close();

    // A rebuild of a database that holds tables keeps a copy of it first; the
    // new one held only what every connect makes, and was not copied.
    writeSettings(folders, "Y", path);
    ASSERT_TRUE(rebuildFromSettings(q(folders.file("QoRental.ini"))));
    int copies = 0;
    // Copies are recognised by a name that starts with "shop.db." and ends in ".bak", which leaves
    // out the database and the settings file.
    for (const auto& entry : std::filesystem::directory_iterator(folders.folder.path))
        if (entry.path().filename().string().rfind("shop.db.", 0) == 0 && entry.path().extension() == ".bak") {
            ++copies;
            EXPECT_EQ(std::filesystem::status(entry.path()).permissions() & std::filesystem::perms::others_read,
                      std::filesystem::perms::none);
        }
    EXPECT_EQ(copies, 1) << "one for the rebuild of the built database only";
}

// The copy before a rebuild is private from its first byte: a watcher that
// looks at it the moment it appears finds it readable by its owner only.
TEST(StartupRebuildTest, TheCopyBeforeARebuildIsPrivateFromItsFirstByte) {
    dbtest::Scratch s(dbtest::Backend::SQLite);
    OPEN_SCRATCH(s);
    ASSERT_TRUE(s.db.ExecuteSql(u"CREATE TABLE Bulk (Data TEXT)"));
    // Enough rows that the copy takes a while to write.
    ASSERT_TRUE(s.db.ExecuteSql(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                                u"INSERT INTO Bulk SELECT hex(randomblob(200)) FROM n"));
    // The watch is in place before the copy starts. The kernel queues its events, so the creation
    // is not missed even if the thread gets going late.
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, s.folder.path.c_str(), IN_CREATE), 0);
    // Written by the watcher thread; -1 means that no copy has been seen yet.
    std::atomic<int> seenMode{-1};
    std::thread watcher([&] {
        // The bytes are read through inotify_event pointers, so the buffer needs that type's
        // alignment.
        alignas(inotify_event) char events[4096];
        pollfd p{watch, POLLIN, 0};
        // The loop ends with the first mode seen or after five seconds without an event, so join()
        // below returns even if no copy is ever made.
        while (seenMode < 0 && ::poll(&p, 1, 5000) > 0) {
            const ssize_t n = ::read(watch, events, sizeof events);
            // One read can return several events of different lengths. Each is a fixed header
            // followed by e->len bytes of name, and the step at the end of the loop moves on by
            // both.
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(events + at);
                const std::string name = e->len ? e->name : "";
                struct stat info;
                if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bak") == 0 &&
                    ::stat((s.folder.path + "/" + name).c_str(), &info) == 0)
                    seenMode = static_cast<int>(info.st_mode & 0777);
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
    });
    qelString error;
    const bool copied = backupBeforeRebuild(s.db, error);
    // The thread must have finished before the descriptor it polls is closed, and before its
    // result is read.
    watcher.join();
    ::close(watch);
    ASSERT_TRUE(copied) << ascii(error);
    // This is the mode at the moment of creation; a copy made readable for others first and
    // restricted afterwards could show up here with a wider mode.
    EXPECT_EQ(seenMode, 0600);
}

TEST(StartupRebuildTest, AFailedRebuildIsShownAndTheRequestStays) {
    AppFolders folders;
    // The parent folder does not exist, so SQLite cannot create the file and the rebuild fails.
    writeSettings(folders, "Y", folders.file("no-such-folder/shop.db"));
    std::vector<std::string> shown;
    messageServices().messageBox = [&](qelComponent*, const qelString& text, const qelString&, int) {
        shown.push_back(ascii(text));
        return 3;
    };
    EXPECT_FALSE(rebuildFromSettings(q(folders.file("QoRental.ini"))));
    // Restored before the first ASSERT, because an early return would otherwise leave a handler
    // that refers to this test's local list.
    messageServices() = qelMessageServices();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("The database could not be rebuilt", 0), 0u) << shown[0];
    qelIniFile settings;
    ASSERT_TRUE(settings.load(q(folders.file("QoRental.ini"))));
    // The request is still in the file, so the next start finds it again.
    EXPECT_EQ(ascii(settings.getValue(u"CONNECTIONTYPE", u"RebuildDatabase")), "Y");
}

TEST(VersionCheckTest, AnOlderDatabaseIsRebuiltAndANewerOneOnlyWarned) {
    dbtest::Scratch s(dbtest::Backend::SQLite);
    OPEN_SCRATCH(s);
    std::vector<std::string> titles;
    messageServices().messageBox = [&](qelComponent*, const qelString&, const qelString& title, int) {
        titles.push_back(ascii(title));
        return 3;
    };
    // A database without a version counts as out of date and shows the first box, which the totals
    // below include.
    EXPECT_FALSE(checkDatabaseVersion(s.db, u"2.68", nullptr)) << "no version row";
    ASSERT_TRUE(s.db.CreateTable(u"DatabaseVersion"));
    ASSERT_TRUE(s.db.AddColumn(u"DatabaseVersion", u"VersionNo", u"varchar", 0, 20, 0, 0, 0, 0, 0, qelString()));
    const struct {
        const char16_t* stored;
        bool current;
        // A running total: one box came from the call above, 2.67 adds the second, 2.68 none,
        // 2.100 the third and 2.68.0 none. The parts are compared as numbers, so 2.100 is newer
        // than 2.68 although it sorts before it as text, and a trailing .0 makes no difference.
        size_t boxes;
    } cases[] = {{u"2.67", false, 2}, {u"2.68", true, 2}, {u"2.100", true, 3}, {u"2.68.0", true, 3}};
    for (const auto& c : cases) {
        ASSERT_TRUE(writeDatabaseVersion(s.db, c.stored));
        EXPECT_EQ(checkDatabaseVersion(s.db, u"2.68", nullptr), c.current) << ascii(c.stored);
        EXPECT_EQ(titles.size(), c.boxes) << ascii(c.stored);
    }
    messageServices() = qelMessageServices();
    EXPECT_EQ(titles[0], "Warning");
    // The third box came from 2.100, the one case where the database is newer than the program.
    EXPECT_EQ(titles[2], "You are running an older version of the software");
}

}  // namespace
