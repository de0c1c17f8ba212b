// The whole database copied into another one, table by table.

#include "app/shell/DatabaseExport.h"
#include "tests/app/shell/ShellTestSupport.h"

using namespace shelltest;

namespace {

qelString text(dbtest::TestDatabase& db, const std::string& sql) {
    ReadOnlyCursor c;
    if (!db.OpenCursor(c, {q(sql), {}}) || !c.FetchNext()) return u"<none>";
    return c.GetFieldValueAt(0);
}

class DatabaseExportTest : public ::testing::TestWithParam<dbtest::Backend> {
protected:
    // A source with one table of the program's form and three rows.
    void fillSource(dbtest::TestDatabase& db) {
        ASSERT_TRUE(db.CreateTable(u"Thing"));
        ASSERT_TRUE(db.AddColumn(u"Thing", u"Name", u"varchar", 0, 40, 0, 0, 0, 0, 0, qelString()));
        ASSERT_TRUE(db.AddColumn(u"Thing", u"Amount", u"decimal", 0, 0, 0, 0, 0, 0, 0, qelString()));
        const char* rows[][3] = {{"a1", "O'Brien \\", "12.50"}, {"a2", "Zoë", ""}, {"a3", "", "-3.00"}};
        for (auto& r : rows)
            ASSERT_TRUE(db.ExecuteSql(u"INSERT INTO Thing (qeluid, Name, Amount, isactive) VALUES (?, ?, ?, 'Y')",
                                      {q(r[0]), qelString::fromUtf8(r[1]),
                                       *r[2] ? qelSqlValue(q(r[2])) : qelSqlValue::null()}));
    }
};

TEST_P(DatabaseExportTest, EveryRowArrivesWithItsKeyAndNumberAndASecondExportIsRefused) {
    dbtest::Scratch source(dbtest::Backend::SQLite);
    OPEN_SCRATCH(source);
    fillSource(source.db);
    dbtest::Scratch target(GetParam());
    OPEN_SCRATCH(target);

    qelString error;
    ASSERT_TRUE(exportDatabase(source.db, target.db, error)) << ascii(error);
    EXPECT_EQ(dbtest::scalar(target.db, "SELECT COUNT(*) FROM Thing"), "3");
    EXPECT_TRUE(text(target.db, "SELECT Name FROM Thing WHERE qeluid='a2'") == u"Zo\u00eb");
    EXPECT_EQ(dbtest::scalar(target.db, "SELECT Name FROM Thing WHERE qeluid='a1'"), "O'Brien \\");
    EXPECT_EQ(dbtest::scalar(target.db, "SELECT NativeID FROM Thing WHERE qeluid='a3'"),
              dbtest::scalar(source.db, "SELECT NativeID FROM Thing WHERE qeluid='a3'"));
    EXPECT_EQ(dbtest::scalar(target.db, "SELECT COUNT(*) FROM Thing WHERE Amount IS NULL"), "1");

    EXPECT_FALSE(exportDatabase(source.db, target.db, error));
    EXPECT_NE(ascii(error).find("already holds rows in table Thing"), std::string::npos) << ascii(error);
    EXPECT_EQ(dbtest::scalar(target.db, "SELECT COUNT(*) FROM Thing"), "3") << "nothing copied twice";
}

INSTANTIATE_TEST_SUITE_P(Targets, DatabaseExportTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace
