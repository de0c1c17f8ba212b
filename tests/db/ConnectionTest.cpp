// Opening, connecting, creating and closing databases of each kind.

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "DbTestSupport.h"
#include "db/qelDatabaseFactory.h"
#include "foundation/qelApplication.h"
#include "foundation/qelServices.h"

using dbtest::ascii;
using dbtest::Backend;
using dbtest::q;
using dbtest::scalar;

namespace {

int connectFile(qelDatabase& db, const std::string& path) {
    return db.Connect(q(path), qelString(), qelString(), 0, qelString(), qelString(), 0);
}

bool odbcInProcess() {
    void* handle = ::dlopen("libodbc.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (handle) ::dlclose(handle);
    return handle != nullptr;
}

std::string errorOf(IDatabase& db) {
    qelString t;
    db.GetLastError(t);
    return ascii(t);
}

}  // namespace

TEST(SqliteConnection, ConnectCreatesAMissingFileAndReopeningReplacesTheHandle) {
    dbtest::TempFolder folder;
    qelDatabase db;
    EXPECT_TRUE(db.Close());  // never connected
    EXPECT_FALSE(db.Open(qelString()));
    EXPECT_EQ(db.IsConnected(), 0);
    std::string path = folder.file("new.db");
    ASSERT_TRUE(connectFile(db, path));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(ascii(db.GetDatabasePath()), path);
    EXPECT_NE(db.GetNativeHandle(), nullptr);
    EXPECT_EQ(scalar(db, "PRAGMA journal_mode"), "wal");
    ASSERT_TRUE(db.ExecuteSql(q("CREATE TABLE T (v TEXT)")));
    ASSERT_TRUE(connectFile(db, folder.file("other.db")));
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM sqlite_master WHERE name = 'T'"), "0");
    EXPECT_TRUE(db.Close());
    EXPECT_EQ(db.IsConnected(), 0);
    EXPECT_EQ(db.GetNativeHandle(), nullptr);
}

// The driver manager is opened by the first ODBC connection, not by a
// database object nor by SQLite.
TEST(SqliteConnection, DoesNotLoadTheOdbcDriverManager) {
    if (odbcInProcess()) GTEST_SKIP() << "an earlier test of this process connected through ODBC";
    dbtest::TempFolder folder;
    qelDatabase db;
    ASSERT_TRUE(connectFile(db, folder.file("shop.db")));
    ASSERT_TRUE(db.ExecuteSql(q("CREATE TABLE T (v TEXT)")));
    EXPECT_TRUE(db.Close());
    EXPECT_FALSE(odbcInProcess());
}

TEST(SqliteConnection, TheDatabaseAndItsLogFilesArePrivate) {
    auto modeOf = [](const std::string& path) {
        struct stat info;
        return ::stat(path.c_str(), &info) == 0 ? int(info.st_mode & 0777) : -1;
    };
    dbtest::TempFolder folder;
    std::string path = folder.file("shop.db");
    {
        qelDatabase db;
        ASSERT_TRUE(connectFile(db, path));
        ASSERT_TRUE(db.ExecuteSql(q("CREATE TABLE T (v TEXT)")));
        for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_EQ(modeOf(path + suffix), 0600) << suffix;
        // Files that were wider before are narrowed at the next open.
        for (const char* suffix : {"", "-wal", "-shm"}) ::chmod((path + suffix).c_str(), 0644);
    }
    {
        qelDatabase db;
        ASSERT_TRUE(connectFile(db, path));
        ASSERT_TRUE(db.ExecuteSql(q("INSERT INTO T VALUES ('x')")));
        for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_EQ(modeOf(path + suffix), 0600) << suffix;
        db.Close();
    }
}

TEST(SqliteConnection, AFailedOpenIsAFailureWithTheReasonEvenAfterAnEarlierConnection) {
    dbtest::TempFolder folder;
    qelDatabase db;
    ASSERT_TRUE(connectFile(db, folder.file("good.db")));
    std::string garbage = folder.file("garbage.db");
    std::ofstream(garbage) << std::string(4096, 'x');
    EXPECT_FALSE(connectFile(db, garbage));
    EXPECT_EQ(db.IsConnected(), 0);
    EXPECT_NE(errorOf(db).find("not a database"), std::string::npos) << errorOf(db);
    EXPECT_FALSE(connectFile(db, folder.path));  // a folder
    EXPECT_FALSE(errorOf(db).empty());
    EXPECT_FALSE(connectFile(db, folder.file("missing/sub/x.db")));
    EXPECT_EQ(db.IsConnected(), 0);
    EXPECT_FALSE(db.ExecuteSql(q("SELECT 1")));
    EXPECT_TRUE(db.ListTables().empty());
}

TEST(Connection, KindsSetTheDialectAndItsLengthFunction) {
    qelDatabase db;
    EXPECT_EQ(db.GetDatabaseType(), 1001);
    EXPECT_EQ(ascii(db.GetLengthFunctionName()), "LENGTH");
    db.SetDatabaseType(1003);
    EXPECT_EQ(db.GetDialectCode(), 1);
    EXPECT_EQ(ascii(db.GetLengthFunctionName()), "LEN");
    db.SetDatabaseType(1002);
    EXPECT_EQ(ascii(db.GetLengthFunctionName()), "CHAR_LENGTH");
    db.SetDatabaseType(999);
    EXPECT_EQ(db.GetDatabaseType(), 999);
    EXPECT_EQ(db.GetDialectCode(), 3);
    EXPECT_FALSE(db.Connect(q("x"), qelString(), qelString(), 0, qelString(), qelString(), 0));
    EXPECT_EQ(errorOf(db), "Unknown database kind 999");
    EXPECT_EQ(db.GetNativeHandle(), nullptr);
}

TEST(Connection, OdbcDriversMustBeInstalledDriversNotFiles) {
    for (int kind : {1002, 1003}) {
        qelDatabase db;
        db.SetDatabaseType(kind);
        EXPECT_FALSE(db.Connect(q("shop"), q("/tmp/evil.so"), q("127.0.0.1"), 1, q("u"), q("p"), 0));
        EXPECT_EQ(errorOf(db), "The ODBC driver \"/tmp/evil.so\" is not installed");
        EXPECT_FALSE(db.CreateDatabase(q("shop"), q("NoSuchDriver"), q("127.0.0.1"), 1, q("u"), q("p"), 0));
        EXPECT_EQ(db.IsConnected(), 0);
    }
}

TEST(Connection, FactoryMakesConnectsAndDestroysDatabaseObjects) {
    registerDatabaseServices();
    dbtest::TempFolder folder;
    qelDatabaseServices& s = databaseServices();
    ASSERT_TRUE(s.create && s.destroy && s.connect && s.lastError);
    IDatabase* db = s.create(1001);
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->GetDatabaseType(), 1001);
    EXPECT_TRUE(s.connect(db, q(folder.file("f.db")), qelString(), qelString(), 0, qelString(), qelString(), 0));
    EXPECT_FALSE(s.connect(db, q(folder.path), qelString(), qelString(), 0, qelString(), qelString(), 0));
    EXPECT_GT(s.lastError(db).length(), 0);
    EXPECT_EQ(s.backupToDrive(db, q("/media/x")), 0);
    s.destroy(db);
}

TEST(Connection, ApplicationLoginComesFromTheSettingsWithTheBuiltInDefaults) {
    dbtest::TempFolder folder;
    qelString oldData, oldImages, oldSettings;
    getApplication().getFolders(oldData, oldImages, oldSettings);
    getApplication().setFolders(q(folder.path), q(folder.file("images")), q(folder.file("settings.ini")));
    qelDatabase db;
    applyApplicationLogin(db, q(folder.file("missing.ini")));
    EXPECT_EQ(ascii(db.GetApplicationLoginName()), "qeluser");
    std::string path = folder.file("settings.ini");
    std::ofstream(path) << "[Connection]\r\nApplicationLogin=shopapp\r\nApplicationPassword=s3cret\r\n";
    applyApplicationLogin(db, q(path));
    EXPECT_EQ(ascii(db.GetApplicationLoginName()), "shopapp");
    // A password typed into the file is stored protected from then on.
    std::ifstream written(path);
    std::string content((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content.find("s3cret"), std::string::npos) << content;
    EXPECT_NE(content.find("ApplicationPassword=\xE2\x81\x82pw2:"), std::string::npos) << content;
    getApplication().setFolders(oldData, oldImages, oldSettings);
}

TEST(MariaDbConnection, ConnectsSetsNoBackslashEscapesAndReportsDriverErrors) {
    if (!dbtest::mariadbInstalled()) GTEST_SKIP() << "mariadbd is not installed; MariaDB tests are skipped";
    dbtest::Scratch s(Backend::MariaDB);
    OPEN_SCRATCH(s);
    EXPECT_EQ(ascii(s.db.GetDatabasePath()), s.name);
    EXPECT_EQ(scalar(s.db, "SELECT DATABASE()"), s.name);
    EXPECT_NE(scalar(s.db, "SELECT @@SESSION.sql_mode").find("NO_BACKSLASH_ESCAPES"), std::string::npos);
    EXPECT_EQ(scalar(s.db, "SELECT CHAR_LENGTH('a\\')"), "2");
    EXPECT_NE(s.db.GetNativeHandle(), nullptr);

    // The braces of a settings file's provider are not part of the name.
    qelDatabase braced;
    braced.SetDatabaseType(1002);
    EXPECT_TRUE(braced.Connect(q(s.name), q("{MariaDB Unicode}"), q("127.0.0.1"), dbtest::mariadbPort(), q("qeltest"),
                               q("qeltest"), 0))
        << errorOf(braced);
    // Tables of other databases on the server are not listed.
    ASSERT_TRUE(s.db.CreateTable(q("OnlyHere")));
    dbtest::Scratch neighbour(Backend::MariaDB);
    OPEN_SCRATCH(neighbour);
    for (const qelString& t : neighbour.db.ListTables()) EXPECT_FALSE(t.equalsNoCaseCStr(u"OnlyHere"));
    EXPECT_TRUE(neighbour.db.ListColumns(q("OnlyHere")).empty());

    // A second object connects to the same database by name.
    qelDatabase other;
    other.SetDatabaseType(1002);
    ASSERT_TRUE(other.Connect(q(s.name), qelString(), q("127.0.0.1"), dbtest::mariadbPort(), q("qeltest"), q("qeltest"), 0))
        << errorOf(other);
    EXPECT_TRUE(other.Close());
    EXPECT_FALSE(other.Connect(q(s.name), q("MariaDB Unicode"), q("127.0.0.1"), dbtest::mariadbPort(), q("qeltest"),
                               q("wrong"), 0));
    EXPECT_NE(errorOf(other).find("Access denied"), std::string::npos) << errorOf(other);
    EXPECT_EQ(errorOf(other).find("wrong"), std::string::npos);
    EXPECT_EQ(other.IsConnected(), 0);
}

namespace {

// The connection's memory map limit for its file, as SQLite holds it.
sqlite3_int64 mapLimit(qelDatabase& db) {
    sqlite3_int64 limit = -1;
    sqlite3_file_control(static_cast<sqlite3*>(db.GetNativeHandle()), "main", SQLITE_FCNTL_MMAP_SIZE, &limit);
    return limit;
}

// The pages of a file that the system holds written but not yet on the
// disk, or -1 when the system cannot tell (it asks the kernel's cache
// statistics of the file).
long unflushedPages(const std::string& path) {
    struct Range {
        uint64_t offset, length;
    } range{0, 0};
    struct Stat {
        uint64_t cached, dirty, writeback, evicted, recentlyEvicted;
    } stat{};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    constexpr long cachestatCall = 451;
    const long rc = syscall(cachestatCall, fd, &range, &stat, 0);
    ::close(fd);
    return rc == 0 ? static_cast<long>(stat.dirty + stat.writeback) : -1;
}

// Whether unflushedPages sees a write in this folder that nobody flushed.
bool seesUnflushedWrites(const dbtest::TempFolder& folder) {
    const std::string probe = folder.file("probe");
    {
        std::ofstream out(probe);
        out << std::string(16384, 'x');
    }
    return unflushedPages(probe) > 0;
}

}  // namespace

// A commit is on the disk when it returns, whether it ended a transaction
// (whose log is flushed after the gate is left) or was a write of its own.
TEST(SqliteConnection, ACommitIsOnTheDiskWhenItReturns) {
    dbtest::TempFolder folder;
    if (!seesUnflushedWrites(folder)) GTEST_SKIP() << "the system does not tell a file's unflushed pages here";
    qelDatabase db;
    ASSERT_TRUE(connectFile(db, folder.file("shop.db")));
    ASSERT_TRUE(db.ExecuteSql(q("CREATE TABLE T (v TEXT)")));
    const std::string log = folder.file("shop.db-wal");
    const std::string row = "INSERT INTO T VALUES ('" + std::string(3000, 'r') + "')";
    struct Case {
        const char* what;
        bool inTransaction;
    };
    for (const Case& c : {Case{"a transaction", true}, Case{"a write of its own", false}}) {
        SCOPED_TRACE(c.what);
        if (c.inTransaction) {
            ASSERT_TRUE(db.BeginTransaction());
        }
        for (int i = 0; i < (c.inTransaction ? 20 : 1); ++i) ASSERT_TRUE(db.ExecuteSql(q(row)));
        if (c.inTransaction) {
            ASSERT_TRUE(db.CommitTransaction());
        }
        EXPECT_EQ(unflushedPages(log), 0);
    }
}

namespace {

// The commits a write-ahead log holds: its frames that end a transaction
// (those that give the database's size after it).
int commitsInLog(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto word = [&](size_t at) {
        return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) | (uint32_t(bytes[at + 2]) << 8) |
               uint32_t(bytes[at + 3]);
    };
    if (bytes.size() < 32) return 0;
    const size_t frame = 24 + word(8);
    int commits = 0;
    for (size_t at = 32; at + frame <= bytes.size(); at += frame)
        if (word(at + 4) != 0) ++commits;
    return commits;
}

}  // namespace

// A connect makes the company tables in one commit on a new file, and
// writes nothing where they are made already.
TEST(SqliteConnection, ConnectMakesTheCompanyTablesInOneCommit) {
    dbtest::TempFolder folder;
    const std::string path = folder.file("shop.db");
    qelDatabase db;
    ASSERT_TRUE(connectFile(db, path));
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM sqlite_master WHERE name IN ('BusinessProfile', 'BusinessLocation')"),
              "2");
    EXPECT_EQ(commitsInLog(path + "-wal"), 1);
    qelDatabase again;
    ASSERT_TRUE(connectFile(again, path));
    EXPECT_EQ(commitsInLog(path + "-wal"), 1);
}

// The company tables a connect makes on a new file reach the disk with the
// next commit, or when the connection closes.
TEST(SqliteConnection, TheConnectsCompanyTablesReachTheDiskWithTheNextCommitOrTheClose) {
    dbtest::TempFolder folder;
    if (!seesUnflushedWrites(folder)) GTEST_SKIP() << "the system does not tell a file's unflushed pages here";
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "the next commit" : "the close");
        const std::string path = folder.file(commit ? "commit.db" : "close.db");
        qelDatabase db;
        ASSERT_TRUE(connectFile(db, path));
        if (commit) {
            ASSERT_TRUE(db.BeginTransaction());
            ASSERT_TRUE(db.ExecuteSql(q("CREATE TABLE T (v TEXT)")));
            ASSERT_TRUE(db.CommitTransaction());
            EXPECT_EQ(unflushedPages(path + "-wal"), 0);
        } else {
            db.Close();
            EXPECT_EQ(unflushedPages(path), 0);
        }
    }
}

// Inside a write transaction the columns of a table are listed once any
// statement made it, and a table another connection made between two
// transactions is listed in the next.
TEST(SqliteConnection, ATableIsListedOnceAnyStatementMadeIt) {
    dbtest::TempFolder folder;
    qelDatabase db;
    ASSERT_TRUE(connectFile(db, folder.file("shop.db")));
    ASSERT_TRUE(db.BeginTransaction());
    EXPECT_TRUE(db.ListColumns(q("Made")).empty());
    ASSERT_TRUE(db.ExecuteSql(q("CREATE TABLE Made (v TEXT)")));
    EXPECT_EQ(db.ListColumns(q("made")).size(), 1u);
    EXPECT_TRUE(db.ListColumns(q("Theirs")).empty());
    ASSERT_TRUE(db.CommitTransaction());
    qelDatabase other;
    ASSERT_TRUE(connectFile(other, folder.file("shop.db")));
    ASSERT_TRUE(other.ExecuteSql(q("CREATE TABLE Theirs (v TEXT)")));
    ASSERT_TRUE(db.BeginTransaction());
    EXPECT_EQ(db.ListColumns(q("Theirs")).size(), 1u);
    ASSERT_TRUE(db.CommitTransaction());
}

// A read that sorts for its first row (a lookup's newest row) holds only
// the pages its sort fills, not a first block of page room that it takes
// and gives back at every run.
TEST(SqliteConnection, AReadThatSortsHoldsOnlyThePagesItFills) {
    dbtest::TempFolder folder;
    qelDatabase db;
    ASSERT_TRUE(connectFile(db, folder.file("shop.db")));
    ASSERT_TRUE(db.ExecuteSql(q("CREATE TABLE t (k TEXT, d TEXT)")));
    ASSERT_TRUE(db.ExecuteSql(q("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 200) "
                                "INSERT INTO t SELECT 'k' || (x % 20), printf('%09d', x) FROM c")));
    const qelString sql = q("SELECT k, d FROM t WHERE k = ? ORDER BY d DESC LIMIT 1");
    for (int run = 0; run < 2; ++run) {
        ReadOnlyCursor cursor;
        ASSERT_TRUE(cursor.Open(db.GetNativeConnection(), db.GetDatabaseType(), sql, {qelSqlValue(q("k7"))}));
        const sqlite3_int64 before = sqlite3_memory_used();
        ASSERT_TRUE(cursor.FetchNext());
        EXPECT_EQ(ascii(cursor.ValueAt(1)), "000000187");
        // The second run's statement is prepared already: what it holds
        // more is the sort's own room.
        if (run == 1) {
            EXPECT_LT(sqlite3_memory_used() - before, 40 * 1024);
        }
    }
}

// SQLite's log is copied back into the database as it grows, so that it
// does not grow with every sale.
TEST(SqliteConnection, TheLogIsCopiedBackAsItGrows) {
    dbtest::TempFolder folder;
    qelDatabase db;
    ASSERT_TRUE(connectFile(db, folder.file("shop.db")));
    ASSERT_TRUE(db.ExecuteSql(q("CREATE TABLE T (v BLOB)")));
    // 100 commits of about 50 pages each: five times what the log holds
    // before it is copied back.
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(db.BeginTransaction());
        ASSERT_TRUE(db.ExecuteSql(q("INSERT INTO T VALUES (randomblob(200000))")));
        ASSERT_TRUE(db.CommitTransaction());
    }
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM T"), "100");
    const auto logBytes = std::filesystem::file_size(folder.file("shop.db-wal"));
    EXPECT_LT(logBytes, 8u * 1024 * 1024);
}

// Two tills on one file, each with its connection, and a table to write.
class TwoTills : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(connectFile(till, folder.file("shop.db")));
        ASSERT_TRUE(connectFile(other, folder.file("shop.db")));
        ASSERT_TRUE(till.ExecuteSql(q("CREATE TABLE T (v TEXT)")));
    }
    static bool write(qelDatabase& db) {
        return db.BeginTransaction() && db.ExecuteSql(q("INSERT INTO T VALUES ('x')")) && db.CommitTransaction();
    }
    dbtest::TempFolder folder;
    qelDatabase till, other;
};

// Each commit of another till would make SQLite drop the whole map at this
// connection's next transaction: while others write, it reads through the file.
TEST_F(TwoTills, AWriterReadsWithoutTheMemoryMapWhileAnotherTillWrites) {
    // Alone, a till keeps its map through its own writes.
    ASSERT_TRUE(write(till));
    ASSERT_TRUE(write(till));
    EXPECT_EQ(mapLimit(till), qelDatabase::mapSize);
    ASSERT_TRUE(write(other));
    ASSERT_TRUE(till.BeginTransaction());
    EXPECT_EQ(mapLimit(till), 0);
    EXPECT_EQ(scalar(till, "SELECT count(*) FROM T"), "3");
    ASSERT_TRUE(till.CommitTransaction());
}

// A lone till reads what a save looks up inside its own transaction; while
// another till writes, before it.
TEST_F(TwoTills, OthersWriteFromAnotherTillsCommitUntilTheTillsOwnTransaction) {
    ASSERT_TRUE(write(till));
    EXPECT_FALSE(till.OthersWriting());
    ASSERT_TRUE(write(other));
    EXPECT_TRUE(till.OthersWriting());
    EXPECT_FALSE(other.OthersWriting());
    ASSERT_TRUE(write(till));
    EXPECT_FALSE(till.OthersWriting());
    EXPECT_TRUE(other.OthersWriting());
}
