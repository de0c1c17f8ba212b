// The version row against the program's version.

#include "app/shell/DatabaseVersion.h"
#include "db/IDatabase.h"
#include "tests/app/shell/ShellTestSupport.h"

using namespace shelltest;

namespace {

// Checks the comparison part by part. A part that is missing, empty or not a number counts as 0,
// and blanks around the text are ignored.
TEST(DatabaseVersionTest, VersionsCompareAsDotSeparatedIntegers) {
    struct Case {
        const char16_t* a;
        const char16_t* b;
        int order;
    };
    // As integers 100 is above 68, so 2.100 is the newer version, though plain text would sort it
    // first. In the same way 2.675 is above 2.68, which a reading as decimal fractions would
    // reverse.
    const Case cases[] = {
        {u"2.68", u"2.68", 0},   {u"2.100", u"2.68", 1}, {u"2.68", u"2.100", -1}, {u"2.68", u"2.675", -1},
        {u"3", u"2.99", 1},      {u"2.68", u"2.68.0", 0}, {u"2.68.1", u"2.68", 1}, {u" 2.70 ", u"2.70", 0},
        {u"2.x", u"2.0", 0},     {u"", u"0", 0},          {u"10.0", u"9.9", 1},
    };
    for (const Case& c : cases) {
        const int got = compareVersions(c.a, c.b);
        // Reduces the result to -1, 0 or 1, so compareVersions may return a value of any size as
        // long as its sign is right.
        EXPECT_EQ((got > 0) - (got < 0), c.order) << ascii(c.a) << " vs " << ascii(c.b);
    }
}

class DatabaseVersionRowTest : public ::testing::TestWithParam<dbtest::Backend> {};

TEST_P(DatabaseVersionRowTest, RowIsWrittenOnceAndReadBack) {
    dbtest::Scratch s(GetParam());
    OPEN_SCRATCH(s);
    EXPECT_EQ(ascii(readDatabaseVersion(s.db)), "") << "no table yet";
    ASSERT_TRUE(s.db.CreateTable(u"DatabaseVersion"));
    ASSERT_TRUE(s.db.AddColumn(u"DatabaseVersion", u"VersionNo", u"varchar", 0, 20, 0, 0, 0, 0, 0, qelString()));
    // A table without a row reads like a missing table: as an empty version.
    EXPECT_EQ(ascii(readDatabaseVersion(s.db)), "");
    ASSERT_TRUE(writeDatabaseVersion(s.db, u"2.68")) << s.lastError();
    // The second write has to replace the first row; the count of 1 below would be 2 if it added
    // another.
    ASSERT_TRUE(writeDatabaseVersion(s.db, u"2.100"));
    EXPECT_EQ(ascii(readDatabaseVersion(s.db)), "2.100");
    EXPECT_EQ(dbtest::scalar(s.db, "SELECT COUNT(*) FROM DatabaseVersion"), "1");
}

INSTANTIATE_TEST_SUITE_P(Backends, DatabaseVersionRowTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace
