// The read-only cursor on SQLite and on the MariaDB server.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// A server's driver holds the whole result once the statement ran, and
// tells its rows before the first fetch, none for an empty one, a kept
// statement's next run its own; SQLite tells none ahead.
TEST_P(CursorTest, TheRowsAheadAreThoseTheServerSent) {
    ASSERT_TRUE(s.db.ExecuteSql(q("INSERT INTO Note (Id, Body) VALUES (1, 'a'), (2, 'b'), (3, 'c')")));
    const bool server = GetParam() != Backend::SQLite;
    for (const auto& [from, rows] : {std::pair{1, 3}, std::pair{3, 1}, std::pair{9, 0}, std::pair{2, 2}}) {
        ReadOnlyCursor c;
        ASSERT_TRUE(open(c, "SELECT Id, Body FROM Note WHERE Id >= ? ORDER BY Id", {qelSqlValue::integer(from)}))
            << ascii(c.GetLastError());
        EXPECT_EQ(c.RowsAhead(), server ? rows : 0) << from;
        int fetched = 0;
        while (c.FetchNext()) ++fetched;
        EXPECT_EQ(fetched, rows) << from;
        c.Close();
        EXPECT_EQ(c.RowsAhead(), 0);
    }
}

TEST_P(CursorTest, ReadRowGivesEveryValueAsReadOneByOne) {
    ASSERT_TRUE(s.db.ExecuteSql(q("INSERT INTO Note (Id, Body) VALUES (?, ?), (?, ?), (?, ?), (?, ?)"),
                                {qelSqlValue::integer(1), qelSqlValue(u"  padded  "), qelSqlValue::integer(2),
                                 qelSqlValue(u"   "), qelSqlValue::integer(3), qelSqlValue(),
                                 qelSqlValue::integer(4), qelSqlValue(u" M\u00fcller \u20ac")}));
    ReadOnlyCursor c;
    ASSERT_TRUE(open(c, "SELECT Id, Body FROM Note ORDER BY Id")) << ascii(c.GetLastError());
    std::vector<std::u16string> bodies;
    while (c.FetchNext()) {
        std::vector<qelString> row, again;
        c.ReadRow(row);
        ASSERT_EQ(row.size(), 2u);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(row[static_cast<size_t>(i)], c.GetFieldValueAt(i));
        c.ReadRow(again);  // after the values were read one by one
        EXPECT_EQ(again, row);
        bodies.emplace_back(row[1].view());
    }
    EXPECT_EQ(bodies, (std::vector<std::u16string>{u"padded", u"", u"", u"M\u00fcller \u20ac"}));
}

// Texts of a column narrow enough to be bound lose the blanks at either end
// and nothing else, whatever characters stand next to the blanks, read whole
// or one by one.
TEST_P(CursorTest, ShortTextsLoseOnlyTheirOuterBlanks) {
    ASSERT_TRUE(s.db.ExecuteSql(q("CREATE TABLE Code (Id INT, Code VARCHAR(12))")));
    const struct {
        qelSqlValue stored;
        std::u16string read;
    } cases[] = {{qelSqlValue(u"  padded  "), u"padded"},
                 {qelSqlValue(u"   "), u""},
                 {qelSqlValue(), u""},
                 {qelSqlValue(u" \u00e9 a \u20ac "), u"\u00e9 a \u20ac"},
                 {qelSqlValue(u"\U0001F600  "), u"\U0001F600"},
                 {qelSqlValue(u"x"), u"x"}};
    for (size_t i = 0; i < std::size(cases); ++i)
        ASSERT_TRUE(s.db.ExecuteSql(q("INSERT INTO Code (Id, Code) VALUES (?, ?)"),
                                    {qelSqlValue::integer(static_cast<int64_t>(i)), cases[i].stored}));
    ReadOnlyCursor c;
    ASSERT_TRUE(open(c, "SELECT Id, Code FROM Code ORDER BY Id")) << ascii(c.GetLastError());
    for (const auto& expected : cases) {
        ASSERT_TRUE(c.FetchNext());
        std::vector<qelString> row;
        c.ReadRow(row);
        ASSERT_EQ(row.size(), 2u);
        EXPECT_EQ(std::u16string(row[1].view()), expected.read);
        EXPECT_EQ(std::u16string(c.ValueAt(1).view()), expected.read);
    }
    EXPECT_FALSE(c.FetchNext());
}

// Each kind of value the file holds, read one by one as the records read it
// and a row at a time as the recordsets do; bytes as the UTF-8 text they hold.
TEST_P(CursorTest, ValueAtGivesEveryKindOfValueAsItsText) {
    if (GetParam() != Backend::SQLite) GTEST_SKIP() << "SQLite's own texts of numbers";
    const std::u16string longText = std::u16string(600, u'x') + u" \u00e9";
    ASSERT_TRUE(s.db.ExecuteSql(q("CREATE TABLE Kinds (v)")));
    const qelSqlParams values{qelSqlValue::integer(-9007199254740993LL), qelSqlValue::real(2.5), qelSqlValue::real(10.0),
                              qelSqlValue(u" M\u00fcller \U0001F600 "), qelSqlValue(longText), qelSqlValue(u"  "),
                              qelSqlValue()};
    for (const qelSqlValue& v : values) ASSERT_TRUE(s.db.ExecuteSql(q("INSERT INTO Kinds VALUES (?)"), {v}));
    ASSERT_TRUE(s.db.ExecuteSql(q("INSERT INTO Kinds VALUES (X'2041C3A92020')")));
    ReadOnlyCursor c;
    ASSERT_TRUE(open(c, "SELECT v FROM Kinds ORDER BY rowid"));
    std::vector<std::u16string> read;
    while (c.FetchNext()) {
        std::vector<qelString> row;
        c.ReadRow(row);
        ASSERT_EQ(row.size(), 1u);
        EXPECT_EQ(row[0], c.ValueAt(0));
        read.emplace_back(row[0].view());
    }
    EXPECT_EQ(read, (std::vector<std::u16string>{u"-9007199254740993", u"2.5", u"10.0", u"M\u00fcller \U0001F600",
                                                 longText, u"", u"", u"A\u00e9"}));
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

// Values that fill their column (characters beyond the basic plane take two
// UTF-16 units each, numbers their sign and point), NULLs and empty texts,
// with a long text before and after them, read again and again through the
// kept statement.
TEST_P(CursorTest, ValuesThatFillTheirColumnsComeBackWholeAtEveryRun) {
    ASSERT_TRUE(s.db.ExecuteSql(q("CREATE TABLE Wide (Id INT, Head TEXT, Code VARCHAR(4), Amount DECIMAL(5,2), "
                                  "Ratio DOUBLE, Big BIGINT, Tail TEXT)")));
    std::u16string longText(9000, u'x');
    const std::u16string faces = u"\U0001F600\U0001F601\U0001F602\U0001F603";
    struct Row {
        std::u16string head, code, amount, ratio, big, tail;
    };
    const std::vector<Row> rows = {
        {longText, faces, u"-999.99", u"-1.5e+300", u"-9223372036854775808", u"end"},
        {u"", u"", u"0.00", u"0", u"0", longText + u"\u4e2d"},
        {u"h", u"abcd", u"999.99", u"0.25", u"9223372036854775807", u""},
    };
    for (size_t i = 0; i < rows.size(); ++i)
        ASSERT_TRUE(s.db.ExecuteSql(q("INSERT INTO Wide VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                    {qelSqlValue::integer(static_cast<int64_t>(i)), qelSqlValue(rows[i].head),
                                     qelSqlValue(rows[i].code), qelSqlValue(rows[i].amount),
                                     qelSqlValue(rows[i].ratio), qelSqlValue(rows[i].big), qelSqlValue(rows[i].tail)}));
    ASSERT_TRUE(s.db.ExecuteSql(q("INSERT INTO Wide (Id) VALUES (3)")));
    for (int run = 0; run < 3; ++run) {
        ReadOnlyCursor c;
        ASSERT_TRUE(open(c, "SELECT Head, Code, Amount, Ratio, Big, Tail FROM Wide WHERE Id >= ? ORDER BY Id",
                         {qelSqlValue::integer(run)}))
            << ascii(c.GetLastError());
        for (size_t i = static_cast<size_t>(run); i < rows.size(); ++i) {
            ASSERT_TRUE(c.FetchNext());
            std::vector<qelString> row;
            c.ReadRow(row);
            ASSERT_EQ(row.size(), 6u);
            EXPECT_EQ(std::u16string(row[0].view()), rows[i].head);
            EXPECT_EQ(std::u16string(row[1].view()), rows[i].code);
            EXPECT_EQ(row[2].toDouble(), qelString(std::u16string_view(rows[i].amount)).toDouble());
            EXPECT_EQ(row[3].toDouble(), qelString(std::u16string_view(rows[i].ratio)).toDouble());
            EXPECT_EQ(std::u16string(row[4].view()), rows[i].big);
            EXPECT_EQ(std::u16string(row[5].view()), rows[i].tail);
        }
        ASSERT_TRUE(c.FetchNext());  // the row of NULLs
        for (int column = 0; column < 6; ++column) EXPECT_EQ(ascii(c.GetFieldValueAt(column)), "") << column;
        EXPECT_FALSE(c.FetchNext());
        EXPECT_FALSE(c.HasError());
    }
}

// A number read as a number is the one its text reads as, whatever the
// file holds (reals of few and of many digits, whole numbers, texts, NULL);
// a text read into a kept room is the text ValueAt gives, longer or shorter
// than the one before.
TEST_P(CursorTest, NumbersAndTextsReadInPlaceAreThoseOfTheirTexts) {
    ASSERT_TRUE(s.db.ExecuteSql(q("CREATE TABLE Figures (Id INT, Amount DOUBLE, Code VARCHAR(40))")));
    const struct {
        qelSqlValue amount, code;
    } rows[] = {
        {qelSqlValue::real(12.5), qelSqlValue(u"  a code longer than the next ones ")},
        {qelSqlValue::real(0.1 + 0.2), qelSqlValue(u" 7.25 ")},
        {qelSqlValue::real(1.0 / 3.0), qelSqlValue(u"x")},
        {qelSqlValue::real(-0.0), qelSqlValue(u"")},
        {qelSqlValue::real(0.07), qelSqlValue()},
        {qelSqlValue::real(9999999999999.99), qelSqlValue(u"M\u00fcller")},
        {qelSqlValue::real(0.0001), qelSqlValue(u"12")},
        {qelSqlValue::real(1e-7), qelSqlValue(u"-3")},
        {qelSqlValue::real(1e300), qelSqlValue(u"1e3")},
        {qelSqlValue::integer(9007199254740993LL), qelSqlValue(u"abc")},
        {qelSqlValue(u"4.75"), qelSqlValue(u"  ")},
        {qelSqlValue(), qelSqlValue(u"0.30000000000000004")},
    };
    int id = 0;
    for (const auto& row : rows)
        ASSERT_TRUE(s.db.ExecuteSql(q("INSERT INTO Figures VALUES (?, ?, ?)"),
                                    {qelSqlValue::integer(id++), row.amount, row.code}));
    ReadOnlyCursor c;
    ASSERT_TRUE(open(c, "SELECT Amount, Code FROM Figures ORDER BY Id")) << ascii(c.GetLastError());
    qelString kept;
    int read = 0;
    while (c.FetchNext()) {
        for (int column = 0; column < 2; ++column) {
            const double number = c.NumberAt(column);
            EXPECT_EQ(std::bit_cast<uint64_t>(number), std::bit_cast<uint64_t>(c.ValueAt(column).toDouble()))
                << "row " << read << " column " << column << ": " << ascii(c.ValueAt(column));
            std::string_view bytes;
            if (c.Utf8InRow(column, bytes)) {
                EXPECT_EQ(qelString::fromUtf8(std::string(bytes)), c.ValueAt(column))
                    << "row " << read << " column " << column;
            }
        }
        // An SQLite row hands out the bytes of every text as they stand.
        std::string_view code;
        if (GetParam() == Backend::SQLite) {
            EXPECT_TRUE(c.Utf8InRow(1, code)) << read;
        }
        c.ReadValueAt(1, kept);
        EXPECT_EQ(kept, c.ValueAt(1)) << read;
        c.ReadValueAt(2, kept);
        EXPECT_EQ(kept, qelString()) << read;
        ++read;
    }
    EXPECT_EQ(read, static_cast<int>(std::size(rows)));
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

namespace {

// The statements prepared on the handle whose text is sql.
int preparedCopies(sqlite3* handle, const char* sql) {
    int n = 0;
    for (sqlite3_stmt* s = sqlite3_next_stmt(handle, nullptr); s; s = sqlite3_next_stmt(handle, s))
        if (std::string(sqlite3_sql(s)) == sql) ++n;
    return n;
}

}  // namespace

TEST(Cursor, SqliteReadsArePreparedOnceAndStayTransparent) {
    dbtest::Scratch s(Backend::SQLite);
    OPEN_SCRATCH(s);
    ASSERT_TRUE(s.db.ExecuteSql(q("CREATE TABLE Note (Id INT, Body TEXT)")));
    ASSERT_TRUE(s.db.ExecuteSql(q("INSERT INTO Note VALUES (1, 'one'), (2, 'two'), (3, 'three')")));
    const char* sql = "SELECT Body FROM Note WHERE Id >= ? ORDER BY Id";
    auto bodies = [&](ReadOnlyCursor& c, int from) {
        std::string out;
        if (!c.Open(s.db.GetNativeConnection(), s.db.GetDatabaseType(), q(sql), {qelSqlValue::integer(from)}))
            return std::string("<failed>");
        while (c.FetchNext()) out += ascii(c.GetFieldValueAt(0)) + ",";
        return out;
    };
    sqlite3* handle = static_cast<sqlite3*>(s.db.GetNativeHandle());
    {
        ReadOnlyCursor first;
        EXPECT_EQ(bodies(first, 1), "one,two,three,");
        // A second cursor of the same text while the first is open gets its own statement.
        ReadOnlyCursor second;
        EXPECT_EQ(bodies(second, 3), "three,");
        EXPECT_EQ(preparedCopies(handle, sql), 2);
    }
    // Closed cursors leave their statement prepared for the next one, bound afresh.
    EXPECT_GE(preparedCopies(handle, sql), 1);
    for (int round = 0; round < 3; ++round) {
        ReadOnlyCursor c;
        EXPECT_EQ(bodies(c, 2), "two,three,");
        EXPECT_LE(preparedCopies(handle, sql), 2);
    }
    // A cursor left half read does not hold the next one back, nor a write.
    {
        ReadOnlyCursor half;
        ASSERT_TRUE(half.Open(s.db.GetNativeConnection(), s.db.GetDatabaseType(), q(sql), {qelSqlValue::integer(1)}));
        ASSERT_TRUE(half.FetchNext());
    }
    ASSERT_TRUE(s.db.ExecuteSql(q("INSERT INTO Note VALUES (4, 'four')")));
    ReadOnlyCursor after;
    EXPECT_EQ(bodies(after, 3), "three,four,");
    after.Close();
    // Another database on the same object starts with no statement of the old one.
    ASSERT_TRUE(s.db.Connect(q(s.folder.file("other.db")), qelString(), qelString(), 0, qelString(), qelString(), 0));
    ASSERT_TRUE(s.db.ExecuteSql(q("CREATE TABLE Note (Id INT, Body TEXT)")));
    ReadOnlyCursor fresh;
    EXPECT_EQ(bodies(fresh, 1), "");
}
