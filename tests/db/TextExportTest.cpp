// The text export of a whole database into one record file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "DbTestSupport.h"

using dbtest::Backend;
using dbtest::q;

namespace {

// Binary mode keeps the "\r\n" line ends that the expected records spell out. A file that can't be
// opened gives an empty string, so absence is tested with exists() instead.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// stat() follows links, so a link whose target is missing counts as absent.
bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

class TextExportTest : public ::testing::TestWithParam<Backend> {
protected:
    // Login gets two columns on top of those CreateTable makes itself; EmptyOne keeps just those,
    // and has no rows.
    void SetUp() override {
        OPEN_SCRATCH(s);
        ASSERT_TRUE(s.db.CreateTable(q("Login"))) << s.lastError();
        ASSERT_TRUE(s.db.AddColumn(q("Login"), q("UserName"), q("varchar"), 100, 40, 0, 0, 0, 0, 0, qelString()));
        ASSERT_TRUE(s.db.AddColumn(q("Login"), q("Notes"), q("varchar"), 100, 40, 0, 0, 0, 0, 0, qelString()));
        ASSERT_TRUE(s.db.CreateTable(q("EmptyOne")));
    }

    std::string path() const { return s.folder.file("export.txt"); }

    dbtest::Scratch s{GetParam()};
};

TEST_P(TextExportTest, WritesTableColumnAndRowRecordsOfEveryTable) {
    // Columns left out of the INSERT are NULL like Notes, and a NULL is exported as a name with
    // nothing after the colon. The name is bound with two spaces on either side; its record holds
    // it without them, in UTF-8.
    ASSERT_TRUE(s.db.ExecuteSql(q("INSERT INTO Login (NativeID, qeluid, UserName, Notes) VALUES (7, ?, ?, NULL)"),
                                {qelSqlValue(u"K1"), qelSqlValue(u"  M\u00fcller \u20ac  ")}));
    ASSERT_TRUE(s.db.ExportToTextFile(q(path()))) << s.lastError();
    std::string text = readFile(path());
    const std::string columns =
        "ColumnName:NativeID,ColumnName:qeluid,ColumnName:lastupdatedate,ColumnName:lastupdatetime,"
        "ColumnName:updatedatetime,ColumnName:locationid,ColumnName:isactive,ColumnName:CreatedDate,";
    std::string login = "{Type:Table,TableName:Login}\r\n{Type:Columns,TableName:Login," + columns +
                        "ColumnName:UserName,ColumnName:Notes}\r\n"
                        "{Type:RowValues,TableName:Login,NativeID:7,qeluid:K1,lastupdatedate:,lastupdatetime:,"
                        "updatedatetime:,locationid:,isactive:,CreatedDate:,UserName:M\xc3\xbcller \xe2\x82\xac,"
                        "Notes:}\r\n\r\n\r\n";
    EXPECT_NE(text.find(login), std::string::npos) << text;
    // The list ends in a comma for Login's further columns; here it is cut so that the brace
    // follows CreatedDate. With no rows, the two blank lines come straight after the column
    // record.
    std::string empty = "{Type:Table,TableName:EmptyOne}\r\n{Type:Columns,TableName:EmptyOne," +
                        columns.substr(0, columns.size() - 1) + "}\r\n\r\n\r\n";
    EXPECT_NE(text.find(empty), std::string::npos) << text;
    // The company tables are exported like every other table.
    EXPECT_NE(text.find("{Type:Table,TableName:BusinessProfile}\r\n"), std::string::npos);
    // SQLite keeps this table itself for its AUTOINCREMENT counters; MariaDB has none.
    if (GetParam() == Backend::SQLite) {
        EXPECT_NE(text.find("{Type:Table,TableName:sqlite_sequence}\r\n"), std::string::npos);
    }
    // It holds every row: private to its owner.
    struct stat info;
    ASSERT_EQ(::stat(path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_P(TextExportTest, ExistingFileIsLeftAsItWas) {
    { std::ofstream(path()) << "keep me"; }
    EXPECT_FALSE(s.db.ExportToTextFile(q(path())));
    EXPECT_EQ(readFile(path()), "keep me");
    // Nor is a link written through.
    std::string link = s.folder.file("link.txt");
    // The target doesn't exist, so an open that followed the link would create it.
    ASSERT_EQ(::symlink(s.folder.file("target.txt").c_str(), link.c_str()), 0);
    EXPECT_FALSE(s.db.ExportToTextFile(q(link)));
    EXPECT_FALSE(exists(s.folder.file("target.txt")));
}

TEST_P(TextExportTest, NothingIsWrittenWhileNotConnected) {
    s.db.Close();
    EXPECT_FALSE(s.db.ExportToTextFile(q(path())));
    EXPECT_FALSE(exists(path()));
}

TEST_P(TextExportTest, FailedWriteIsAFailureAndLeavesNoFile) {
    EXPECT_FALSE(s.db.ExportToTextFile(q(s.folder.file("missing/export.txt"))));
    // Files of this process may not grow past 300 bytes: the writes fail.
    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with EFBIG.
    void (*previous)(int) = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Login's table and column records alone take 280 bytes, so EmptyOne's pass the limit. Just
    // the soft limit is lowered, as an unprivileged process couldn't raise the hard one again.
    small.rlim_cur = 300;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Checked only after the limit and the signal handler are restored, since both hold for the
    // whole process, the test's own output files included.
    int result = s.db.ExportToTextFile(q(path()));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previous);
    EXPECT_FALSE(result);
    EXPECT_FALSE(exists(path()));
}

INSTANTIATE_TEST_SUITE_P(Backends, TextExportTest, ::testing::Values(Backend::SQLite, Backend::MariaDB),
                         dbtest::backendName);

}  // namespace
