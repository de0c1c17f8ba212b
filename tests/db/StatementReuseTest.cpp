// Statements are prepared once and kept by their text: what is kept must
// never leak into the next run (values, open rows, a connection or a table
// definition of the past).

#include <gtest/gtest.h>

#include <string>

#include "DbTestSupport.h"

using dbtest::ascii;
using dbtest::Backend;
using dbtest::q;
using dbtest::scalar;

namespace {

const char* kInsert = "INSERT INTO Note (Id, Body) VALUES (?, ?)";
const char* kFrom = "SELECT Body FROM Note WHERE Id >= ? ORDER BY Id";
const char* kStar = "SELECT * FROM Note WHERE Id = ?";

class StatementReuseTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        OPEN_SCRATCH(s);
        ASSERT_TRUE(s.db.ExecuteSql(q("CREATE TABLE Note (Id INT NOT NULL, Body VARCHAR(20))")));
    }
    bool insert(const qelSqlValue& id, const qelSqlValue& body) { return s.db.ExecuteSql(q(kInsert), {id, body}); }
    int open(ReadOnlyCursor& c, const char* sql, const qelSqlParams& params) {
        return c.Open(s.db.GetNativeConnection(), s.db.GetDatabaseType(), q(sql), params);
    }
    // Every row of the cursor (the rest of them once it was read from), its
    // values joined by "|", NULL as "-".
    static std::string rest(ReadOnlyCursor& c) {
        std::string out;
        while (c.FetchNext()) {
            for (int i = 0; i < c.GetColumnCount(); ++i) {
                qelString v = c.GetFieldValueAt(i);
                out += (i ? "|" : "") + (v.length() ? ascii(v) : std::string("-"));
            }
            out += ";";
        }
        return c.HasError() ? "<error " + ascii(c.GetLastError()) + ">" : out;
    }
    std::string rows(const char* sql, const qelSqlParams& params) {
        ReadOnlyCursor c;
        if (!open(c, sql, params)) return "<failed " + ascii(c.GetLastError()) + ">";
        return rest(c);
    }
    bool reconnect() {
        s.db.Close();
        if (GetParam() == Backend::SQLite)
            return s.db.Connect(q(s.folder.file("test.db")), qelString(), qelString(), 0, qelString(), qelString(), 0);
        return s.db.Connect(q(s.name), q("MariaDB Unicode"), q("127.0.0.1"), dbtest::mariadbPort(), q("qeltest"),
                            q("qeltest"), 0);
    }
    dbtest::Scratch s{GetParam()};
};

}  // namespace

TEST_P(StatementReuseTest, EachRunTakesItsOwnValues) {
    // A text and then an integer in one slot, NULL after a value and back.
    ASSERT_TRUE(insert(qelSqlValue::integer(1), qelSqlValue(u"one"))) << s.lastError();
    ASSERT_TRUE(insert(qelSqlValue::integer(2), qelSqlValue())) << s.lastError();
    ASSERT_TRUE(insert(qelSqlValue(u"3"), qelSqlValue::integer(3))) << s.lastError();
    ASSERT_TRUE(insert(qelSqlValue::integer(4), qelSqlValue(u"four"))) << s.lastError();
    EXPECT_EQ(rows(kFrom, {qelSqlValue::integer(1)}), "one;-;3;four;");
    EXPECT_EQ(rows(kFrom, {qelSqlValue(u"3")}), "3;four;");
    EXPECT_EQ(rows(kFrom, {qelSqlValue()}), "");
    EXPECT_EQ(rows(kFrom, {qelSqlValue::integer(4)}), "four;");
    // A value the database refuses fails that run alone.
    EXPECT_FALSE(insert(qelSqlValue(), qelSqlValue(u"no id")));
    ASSERT_TRUE(insert(qelSqlValue::integer(5), qelSqlValue(u"five"))) << s.lastError();
    EXPECT_EQ(rows(kFrom, {qelSqlValue::integer(5)}), "five;");
}

TEST_P(StatementReuseTest, TextsOfAnySizeAndScriptRunOneAfterAnother) {
    if (GetParam() != Backend::SQLite) GTEST_SKIP() << "the texts are bound by the SQLite statement";
    ASSERT_TRUE(s.db.ExecuteSql(q("CREATE TABLE Big (Id INT NOT NULL, Body TEXT)")));
    // A large text, then short ones: ASCII, accented, beyond the BMP, with a NUL.
    std::u16string large(100000, u'x');
    large[50000] = u'\u00e9';
    const std::u16string texts[] = {large, u"caf\u00e9", u"\U0001F600!", std::u16string(u"a\0b", 3), u"plain"};
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(s.db.ExecuteSql(q("INSERT INTO Big (Id, Body) VALUES (?, ?)"),
                                    {qelSqlValue::integer(i), qelSqlValue(texts[i])}))
            << s.lastError();
    for (int i = 0; i < 5; ++i) {
        ReadOnlyCursor c;
        ASSERT_TRUE(open(c, "SELECT Body FROM Big WHERE Id = ?", {qelSqlValue::integer(i)}));
        ASSERT_TRUE(c.FetchNext());
        EXPECT_TRUE(c.GetFieldValueAt(0).view() == texts[i]) << i;
    }
}

TEST_P(StatementReuseTest, TwoCursorsOnOneTextReadTheirOwnRows) {
    for (int i = 1; i <= 4; ++i) ASSERT_TRUE(insert(qelSqlValue::integer(i), qelSqlValue(u"n" + std::u16string(1, u'0' + i))));
    ReadOnlyCursor first, second;
    ASSERT_TRUE(open(first, kFrom, {qelSqlValue::integer(1)}));
    ASSERT_TRUE(first.FetchNext());
    EXPECT_EQ(ascii(first.GetFieldValueAt(0)), "n1");
    ASSERT_TRUE(open(second, kFrom, {qelSqlValue::integer(3)}));
    EXPECT_EQ(rest(second), "n3;n4;");
    second.Close();
    // A third one takes the statement the second gave back, while the first still reads.
    EXPECT_EQ(rows(kFrom, {qelSqlValue::integer(4)}), "n4;");
    EXPECT_EQ(rest(first), "n2;n3;n4;");
    first.Close();
    EXPECT_EQ(rows(kFrom, {qelSqlValue::integer(2)}), "n2;n3;n4;");
}

TEST_P(StatementReuseTest, AReconnectStartsWithNoStatementOfTheOldConnection) {
    ASSERT_TRUE(insert(qelSqlValue::integer(1), qelSqlValue(u"one")));
    EXPECT_EQ(rows(kFrom, {qelSqlValue::integer(1)}), "one;");
    // A cursor still open over the reconnect is closed afterwards.
    ReadOnlyCursor left;
    ASSERT_TRUE(open(left, kFrom, {qelSqlValue::integer(1)}));
    ASSERT_TRUE(reconnect()) << s.lastError();
    left.Close();
    ASSERT_TRUE(insert(qelSqlValue::integer(2), qelSqlValue(u"two"))) << s.lastError();
    EXPECT_EQ(rows(kFrom, {qelSqlValue::integer(1)}), "one;two;");
    EXPECT_EQ(rows(kFrom, {qelSqlValue::integer(2)}), "two;");
}

TEST_P(StatementReuseTest, StatementsFollowTheTableWhenItIsAlteredOrMadeAgain) {
    ASSERT_TRUE(insert(qelSqlValue::integer(1), qelSqlValue(u"one")));
    EXPECT_EQ(rows(kStar, {qelSqlValue::integer(1)}), "1|one;");
    ASSERT_TRUE(s.db.ExecuteSql(q("ALTER TABLE Note ADD COLUMN Extra VARCHAR(10) DEFAULT 'x'"))) << s.lastError();
    EXPECT_EQ(rows(kStar, {qelSqlValue::integer(1)}), "1|one|x;");
    ASSERT_TRUE(insert(qelSqlValue::integer(2), qelSqlValue(u"two"))) << s.lastError();
    EXPECT_EQ(rows(kStar, {qelSqlValue::integer(2)}), "2|two|x;");

    ASSERT_TRUE(s.db.ExecuteSql(q("DROP TABLE Note"))) << s.lastError();
    EXPECT_FALSE(insert(qelSqlValue::integer(3), qelSqlValue(u"three")));
    EXPECT_EQ(rows(kStar, {qelSqlValue::integer(3)}).substr(0, 1), "<");
    ASSERT_TRUE(s.db.ExecuteSql(q("CREATE TABLE Note (Body VARCHAR(20), Id INT)"))) << s.lastError();
    ASSERT_TRUE(insert(qelSqlValue::integer(3), qelSqlValue(u"three"))) << s.lastError();
    EXPECT_EQ(rows(kStar, {qelSqlValue::integer(3)}), "three|3;");
    EXPECT_EQ(rows(kFrom, {qelSqlValue::integer(0)}), "three;");
}

INSTANTIATE_TEST_SUITE_P(Backends, StatementReuseTest, ::testing::Values(Backend::SQLite, Backend::MariaDB),
                         dbtest::backendName);

namespace {

// Statements this session has had the server prepare.
int serverPrepares(qelDatabase& db) {
    return atoi(scalar(db, "SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS "
                           "WHERE VARIABLE_NAME = 'COM_STMT_PREPARE'")
                    .c_str());
}

}  // namespace

TEST(MariaDbStatements, ArePreparedOnceAndFollowChangesMadeByAnotherConnection) {
    dbtest::Scratch s(Backend::MariaDB);
    OPEN_SCRATCH(s);
    ASSERT_TRUE(s.db.ExecuteSql(q("CREATE TABLE Note (Id INT, Body VARCHAR(20))")));
    auto read = [&](int id) { return scalar(s.db, kStar, {qelSqlValue::integer(id)}); };
    serverPrepares(s.db);
    int before = serverPrepares(s.db);
    for (int i = 1; i <= 20; ++i) {
        if (i == 11) {
            ASSERT_TRUE(s.db.BeginTransaction());
        }
        ASSERT_TRUE(s.db.ExecuteSql(q(kInsert), {qelSqlValue::integer(i), qelSqlValue(u"n")})) << s.lastError();
        EXPECT_EQ(read(i), std::to_string(i));
        if (i == 15) {
            ASSERT_TRUE(s.db.CommitTransaction());
        }
    }
    // The insert and the read, once each, also over a transaction's end.
    EXPECT_EQ(serverPrepares(s.db) - before, 2);

    // Another terminal changes the table under the kept statements.
    qelDatabase other;
    other.SetDatabaseType(IDatabase::KindMariaDB);
    ASSERT_TRUE(other.Connect(q(s.name), q("MariaDB Unicode"), q("127.0.0.1"), dbtest::mariadbPort(), q("qeltest"),
                              q("qeltest"), 0));
    ASSERT_TRUE(other.ExecuteSql(q("ALTER TABLE Note ADD COLUMN Extra VARCHAR(10) DEFAULT 'x'")));
    ReadOnlyCursor c;
    ASSERT_TRUE(c.Open(s.db.GetNativeConnection(), s.db.GetDatabaseType(), q(kStar), {qelSqlValue::integer(3)}))
        << ascii(c.GetLastError());
    ASSERT_TRUE(c.FetchNext());
    EXPECT_EQ(c.GetColumnCount(), 3);
    EXPECT_EQ(ascii(c.GetFieldValue(q("Extra"))), "x");
    c.Close();
    ASSERT_TRUE(other.ExecuteSql(q("DROP TABLE Note")));
    ASSERT_TRUE(other.ExecuteSql(q("CREATE TABLE Note (Body VARCHAR(20), Id INT)")));
    ASSERT_TRUE(s.db.ExecuteSql(q(kInsert), {qelSqlValue::integer(30), qelSqlValue(u"thirty")})) << s.lastError();
    EXPECT_EQ(scalar(s.db, kStar, {qelSqlValue::integer(30)}), "thirty");
    EXPECT_EQ(scalar(s.db, "SELECT 1"), "1");
}
