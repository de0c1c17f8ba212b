// The read-only cursor on SQLite and on the MariaDB server.

#include <gtest/gtest.h>

#include "DbTestSupport.h"

using dbtest::ascii;
using dbtest::Backend;
using dbtest::q;

namespace {

class CursorTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        OPEN_SCRATCH(s);
        ASSERT_TRUE(s.db.ExecuteSql(q("CREATE TABLE Note (Id INT, Body TEXT)")));
    }
    int open(ReadOnlyCursor& c, const std::string& sql, const qelSqlParams& params = {}) {
        return c.Open(s.db.GetNativeConnection(), s.db.GetDatabaseType(), q(sql), params);
    }
    dbtest::Scratch s{GetParam()};
};

}  // namespace

TEST_P(CursorTest, ReadsRowsByNameIgnoringCaseWithBoundValues) {
    ASSERT_TRUE(s.db.ExecuteSql(q("INSERT INTO Note (Id, Body) VALUES (?, ?), (?, ?), (?, ?)"),
                                {qelSqlValue::integer(1), qelSqlValue(u"  padded  "), qelSqlValue::integer(2),
                                 qelSqlValue(u"   "), qelSqlValue::integer(3), qelSqlValue()}));
    ReadOnlyCursor c;
    ASSERT_TRUE(open(c, "SELECT Id, Body FROM Note WHERE Id >= ? ORDER BY Id", {qelSqlValue::integer(1)}))
        << ascii(c.GetLastError());
    EXPECT_EQ(c.GetColumnCount(), 2);
    EXPECT_EQ(ascii(c.GetFieldValue(q("ID"))), "");  // before the first row
    std::vector<std::string> bodies;
    while (c.FetchNext()) {
        EXPECT_EQ(ascii(c.GetFieldValue(q("id"))), std::to_string(bodies.size() + 1));
        bodies.push_back(ascii(c.GetFieldValue(q("BODY"))));
        EXPECT_EQ(ascii(c.GetFieldValue(q("NoSuchColumn"))), "");
    }
    EXPECT_FALSE(c.HasError());
    EXPECT_EQ(bodies, (std::vector<std::string>{"padded", "", ""}));
    EXPECT_TRUE(c.Close());
    EXPECT_FALSE(c.FetchNext());
    EXPECT_EQ(c.GetColumnCount(), 0);
}

TEST_P(CursorTest, ValuesLongerThanTheReadBufferComeBackWhole) {
    std::u16string body;
    for (int i = 0; i < 20000; ++i) body += static_cast<char16_t>(u'a' + i % 26);
    body += u"\u00e9\u4e2d";
    ASSERT_TRUE(s.db.ExecuteSql(q("INSERT INTO Note (Id, Body) VALUES (1, ?)"), {qelSqlValue(body)}));
    ReadOnlyCursor c;
    ASSERT_TRUE(open(c, "SELECT Body FROM Note"));
    ASSERT_TRUE(c.FetchNext());
    EXPECT_EQ(std::u16string(c.GetFieldValueAt(0).cStr()), body);
}

TEST_P(CursorTest, BadStatementsFailWithTheDatabaseMessage) {
    ReadOnlyCursor c;
    EXPECT_FALSE(open(c, "SELEC nonsense"));
    EXPECT_GT(c.GetLastError().length(), 0);
    EXPECT_FALSE(open(c, "SELECT * FROM NoSuchTable"));
    EXPECT_NE(ascii(c.GetLastError()).find("NoSuchTable"), std::string::npos) << ascii(c.GetLastError());
}

TEST(Cursor, SqliteStepErrorIsAnErrorNotTheEndOfTheRows) {
    dbtest::Scratch s(Backend::SQLite);
    OPEN_SCRATCH(s);
    ReadOnlyCursor c;
    ASSERT_TRUE(c.Open(s.db.GetNativeConnection(), 1001, q("SELECT abs(-9223372036854775807 - 1)")));
    EXPECT_FALSE(c.FetchNext());
    EXPECT_TRUE(c.HasError());
    EXPECT_NE(ascii(c.GetLastError()).find("overflow"), std::string::npos) << ascii(c.GetLastError());
    EXPECT_FALSE(c.Open(s.db.GetNativeConnection(), 1001, q("")));
    EXPECT_FALSE(c.Open(s.db.GetNativeConnection(), 1001, q("SELECT ?"), {}));
    EXPECT_FALSE(c.Open(nullptr, 1001, q("SELECT 1")));
    EXPECT_FALSE(c.Open(s.db.GetNativeConnection(), 77, q("SELECT 1")));
}

INSTANTIATE_TEST_SUITE_P(Backends, CursorTest, ::testing::Values(Backend::SQLite, Backend::MariaDB),
                         dbtest::backendName);
