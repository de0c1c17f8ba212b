// Statements are prepared once and kept by their text: what is kept must
// never leak into the next run (values, open rows, a connection or a table
// definition of the past).

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "DbTestSupport.h"
#include "db/NativeConnection.h"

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
    // So does a run of the text just run with too few values.
    if (GetParam() == Backend::SQLite) {
        ASSERT_TRUE(insert(qelSqlValue::integer(6), qelSqlValue(u"six"))) << s.lastError();
        EXPECT_FALSE(s.db.ExecuteSql(q(kInsert), {qelSqlValue::integer(7)}));
        ASSERT_TRUE(insert(qelSqlValue::integer(7), qelSqlValue(u"seven"))) << s.lastError();
        EXPECT_EQ(rows(kFrom, {qelSqlValue::integer(6)}), "six;seven;");
    }
}

TEST_P(StatementReuseTest, AValueLikeTheLastRunsOneTakesItsPlaceAfterANullANumberOrAKeptRead) {
    // The same text run after run, between a NULL, a whole number and a
    // real; the same real twice.
    const qelSqlValue bodies[] = {qelSqlValue(u"same"), qelSqlValue(u"same"), qelSqlValue(),
                                  qelSqlValue(u"same"), qelSqlValue::integer(7), qelSqlValue(u"same"),
                                  qelSqlValue::real(2.5), qelSqlValue::real(2.5), qelSqlValue(u"same")};
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(insert(qelSqlValue::integer(i + 1), bodies[i])) << s.lastError();
    EXPECT_EQ(rows(kFrom, {qelSqlValue::integer(1)}), "same;same;-;same;7;same;2.5;2.5;same;");
    // A read given back is cleared: the same value opens it again.
    for (int run = 0; run < 2; ++run) EXPECT_EQ(rows(kFrom, {qelSqlValue(u"8")}), "2.5;same;") << run;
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

TEST_P(StatementReuseTest, AKeptInsertTellsATextFromTheLastOneByAnyOneOfItsUnits) {
    // Texts of every length up to 20, each bound after one of its own length
    // that differs from it in one unit, at every place: another letter, a
    // letter beyond ASCII, a surrogate without its pair (stored as U+FFFD)
    // and, in a file (a server refuses it), a NUL. Each row keeps its own
    // text.
    std::vector<char16_t> units{u'Z', u'\u00e9', static_cast<char16_t>(0xD800)};
    if (GetParam() == Backend::SQLite) units.push_back(u'\0');
    std::vector<std::u16string> bound, stored;
    for (size_t n = 0; n <= 20; ++n) {
        std::u16string base;
        for (size_t i = 0; i < n; ++i) base += static_cast<char16_t>(u'a' + i);
        bound.push_back(base);
        stored.push_back(base);
        for (size_t at = 0; at < n; ++at)
            for (const char16_t unit : units) {
                std::u16string changed = base;
                changed[at] = unit;
                bound.push_back(changed);
                changed[at] = unit == 0xD800 ? u'\uFFFD' : unit;
                stored.push_back(changed);
                bound.push_back(base);
                stored.push_back(base);
            }
    }
    ASSERT_TRUE(s.db.BeginTransaction());
    for (size_t i = 0; i < bound.size(); ++i)
        ASSERT_TRUE(insert(qelSqlValue::integer(static_cast<int>(i)), qelSqlValue(bound[i]))) << i << " " << s.lastError();
    ASSERT_TRUE(s.db.CommitTransaction());
    ReadOnlyCursor c;
    ASSERT_TRUE(open(c, "SELECT Id, Body FROM Note ORDER BY Id", {}));
    size_t read = 0;
    for (; c.FetchNext(); ++read) {
        ASSERT_LT(read, stored.size());
        EXPECT_EQ(c.GetFieldValueAt(0).toInt(), static_cast<int>(read));
        EXPECT_TRUE(c.GetFieldValueAt(1).view() == stored[read]) << read << " " << ascii(c.GetFieldValueAt(1));
    }
    EXPECT_EQ(read, stored.size());
}

TEST_P(StatementReuseTest, AKeptInsertTakesLongAndShortTextsInTurn) {
    // The values of a kept statement stay bound to its own room: a long
    // text, shorter ones in that room, a longer one again, NULL and back.
    ASSERT_TRUE(s.db.ExecuteSql(q("CREATE TABLE Passage (Id INT NOT NULL, Body TEXT)")));
    std::u16string longest(10000, u'x');
    longest[7000] = u'\u00e9';
    const std::u16string texts[] = {std::u16string(5000, u'y'), u"caf\u00e9", u"\U0001F600!", longest, u"", u"plain"};
    const int count = static_cast<int>(std::size(texts));
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(s.db.ExecuteSql(q("INSERT INTO Passage (Id, Body) VALUES (?, ?)"),
                                    {qelSqlValue::integer(i), i == 4 ? qelSqlValue() : qelSqlValue(texts[i])}))
            << i << " " << s.lastError();
    for (int i = 0; i < count; ++i) {
        ReadOnlyCursor c;
        ASSERT_TRUE(open(c, "SELECT Body FROM Passage WHERE Id = ?", {qelSqlValue::integer(i)}));
        ASSERT_TRUE(c.FetchNext());
        EXPECT_TRUE(c.GetFieldValueAt(0).view() == texts[i]) << i;
    }
}

TEST_P(StatementReuseTest, AKeptStatementGivesBackTheRoomOfALargeText) {
    // A text of 300,000 characters written, looked for and read through
    // kept statements: what they keep between runs stays small, and each
    // runs again with short and large texts.
    ASSERT_TRUE(s.db.ExecuteSql(q("CREATE TABLE Passage (Id INT NOT NULL, Body LONGTEXT)")));
    const std::u16string large(300000, u'x');
    const char* insertPassage = "INSERT INTO Passage (Id, Body) VALUES (?, ?)";
    const char* byBody = "SELECT Id FROM Passage WHERE Body = ?";
    const char* body = "SELECT Body FROM Passage WHERE Id = ?";
    auto read = [&](int id) {
        ReadOnlyCursor c;
        if (!open(c, body, {qelSqlValue::integer(id)}) || !c.FetchNext()) return std::u16string(u"<none>");
        return std::u16string(c.GetFieldValueAt(0).view());
    };
    for (int round = 0; round < 2; ++round) {
        const int id = 2 * round + 1;
        ASSERT_TRUE(s.db.ExecuteSql(q(insertPassage), {qelSqlValue::integer(id), qelSqlValue(large)})) << s.lastError();
        EXPECT_EQ(rows(byBody, {qelSqlValue(large)}), round ? "1;3;" : "1;");
        EXPECT_TRUE(read(id) == large) << round;
        EXPECT_LT(s.db.GetNativeConnection()->keptStatementBytes(), large.size()) << round;
        ASSERT_TRUE(s.db.ExecuteSql(q(insertPassage), {qelSqlValue::integer(id + 1), qelSqlValue(u"short")}))
            << s.lastError();
        EXPECT_EQ(rows(byBody, {qelSqlValue(u"short")}), round ? "2;4;" : "2;");
        EXPECT_TRUE(read(id + 1) == u"short") << round;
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

TEST_P(StatementReuseTest, ACursorOpenWhileManyOtherTextsRunClosesAndRunsAgain) {
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(insert(qelSqlValue::integer(i), qelSqlValue(u"n" + std::u16string(1, u'0' + i))));
    // Kept after its first run, then out while more texts than are kept run.
    EXPECT_EQ(rows(kFrom, {qelSqlValue::integer(3)}), "n3;");
    ReadOnlyCursor first;
    ASSERT_TRUE(open(first, kFrom, {qelSqlValue::integer(1)}));
    ASSERT_TRUE(first.FetchNext());
    for (int i = 0; i < 200; ++i) {
        const std::string other = "SELECT Body FROM Note WHERE Id = " + std::to_string(i);
        EXPECT_EQ(rows(other.c_str(), {}), i >= 1 && i <= 3 ? "n" + std::to_string(i) + ";" : "") << i;
    }
    EXPECT_EQ(rest(first), "n2;n3;");
    first.Close();
    EXPECT_EQ(rows(kFrom, {qelSqlValue::integer(2)}), "n2;n3;");
    EXPECT_EQ(rows(kFrom, {qelSqlValue::integer(1)}), "n1;n2;n3;");
}

TEST_P(StatementReuseTest, AKeptQueryFindsEachTextWhateverTheLengthOfTheOneBefore) {
    // Short, longer than the room the first one got, a long text, and short
    // again: each run compares its own whole text, nothing of the one before.
    ASSERT_TRUE(s.db.ExecuteSql(q("CREATE TABLE Page (Id INT NOT NULL, Body TEXT)"))) << s.lastError();
    const std::u16string bodies[] = {u"abc", std::u16string(300, u'b') + u"x", std::u16string(4500, u'c') + u"\u00e9",
                                     std::u16string(300, u'b'), u"ab", u"abc" + std::u16string(4, u'd')};
    for (size_t i = 0; i < std::size(bodies); ++i)
        ASSERT_TRUE(s.db.ExecuteSql(q("INSERT INTO Page (Id, Body) VALUES (?, ?)"),
                                    {qelSqlValue::integer(int64_t(i)), qelSqlValue(bodies[i])}))
            << s.lastError();
    for (size_t i = 0; i < std::size(bodies); ++i)
        EXPECT_EQ(rows("SELECT Id FROM Page WHERE Body = ?", {qelSqlValue(bodies[i])}), std::to_string(i) + ";")
            << "text " << i;
    EXPECT_EQ(rows("SELECT Id FROM Page WHERE Body = ?", {qelSqlValue(u"abcd")}), "");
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

TEST_P(StatementReuseTest, KeptWritesTakeEachRowsValuesAndFollowTheirTable) {
    ASSERT_TRUE(s.db.CreateTable(q("Shelf")));
    ASSERT_TRUE(s.db.AddColumn(q("Shelf"), q("Code"), q("varchar"), 80, 20, 0, 0, 0, 0, 0, qelString()));
    ASSERT_TRUE(s.db.AddColumn(q("Shelf"), q("Stock"), q("decimal"), 80, 0, 0, 0, 0, 0, 0, qelString()));
    // Code|Stock in cents|location of the row.
    auto shelf = [this](const char* key) {
        const std::string where = " FROM Shelf WHERE qeluid = '" + std::string(key) + "'";
        const std::string stock = scalar(s.db, "SELECT Stock" + where);
        return scalar(s.db, "SELECT Code" + where) + "|" +
               std::to_string(std::lround(std::stod(stock.empty() ? "0" : stock) * 100)) + "|" +
               scalar(s.db, "SELECT locationid" + where);
    };
    // The same names again and again: each row with its own values; a name
    // the table lacks is left out, a later value of a column wins.
    const std::vector<std::pair<const char*, const char*>> rows{{"a", "1.5"}, {"", "0"}, {"c", "-2"}};
    std::vector<std::string> keys;
    for (const auto& r : rows) {
        qelString key, number;
        ASSERT_TRUE(s.db.InsertValues(q("Shelf"), {{q("Code"), q("x")}, {q("Stock"), q(r.second)},
                                                   {q("Missing"), q("m")}, {q("code"), q(r.first)}},
                                      key, number))
            << s.lastError();
        EXPECT_FALSE(number.isEmpty());
        keys.push_back(ascii(key));
    }
    const std::string here = ascii(s.db.GetLocationId());
    EXPECT_EQ(shelf(keys[0].c_str()), "a|150|" + here);
    EXPECT_EQ(shelf(keys[1].c_str()), "|0|" + here);
    EXPECT_EQ(shelf(keys[2].c_str()), "c|-200|" + here);
    // A number column refuses a text that is no finite number whole, rather
    // than the number it starts with; nothing is stored, and the next row goes in.
    qelString key, number;
    const std::string rowsBefore = scalar(s.db, "SELECT COUNT(*) FROM Shelf");
    for (const char* text : {"1e999", "12.50abc", "n/a", "1,234.50", "$5.00"}) {
        EXPECT_FALSE(s.db.InsertValues(q("Shelf"), {{q("Code"), q("x")}, {q("Stock"), q(text)}}, key, number)) << text;
        EXPECT_NE(s.lastError().find("Stock is not a number"), std::string::npos) << s.lastError();
    }
    EXPECT_EQ(scalar(s.db, "SELECT COUNT(*) FROM Shelf"), rowsBefore);
    // A column added later is written by the next row of the same names.
    ASSERT_TRUE(s.db.AddColumn(q("Shelf"), q("Missing"), q("varchar"), 80, 20, 0, 0, 0, 0, 0, qelString()));
    ASSERT_TRUE(s.db.InsertValues(q("Shelf"), {{q("Code"), q("x")}, {q("Stock"), q("3")}, {q("Missing"), q("m")},
                                               {q("code"), q("d")}},
                                  key, number))
        << s.lastError();
    EXPECT_EQ(scalar(s.db, "SELECT Missing FROM Shelf WHERE qeluid = '" + ascii(key) + "' AND Code = 'd'"), "m");
    // Updates: by key, and only of an active row of this location.
    ASSERT_TRUE(s.db.UpdateValues(q("Shelf"), q(keys[0]), {{q("Stock"), q("7")}})) << s.lastError();
    EXPECT_EQ(shelf(keys[0].c_str()), "a|700|" + here);
    ASSERT_TRUE(s.db.ExecuteSql(q("UPDATE Shelf SET isactive = 'N' WHERE qeluid = ?"), {qelSqlValue(q(keys[1]))}));
    bool found = true;
    EXPECT_FALSE(s.db.UpdateActiveValues(q("Shelf"), q(keys[1]), {{q("Code"), q("b")}}, found));
    EXPECT_FALSE(found);
    EXPECT_TRUE(s.db.UpdateActiveValues(q("Shelf"), q(keys[2]), {{q("Code"), q("e")}}, found)) << s.lastError();
    EXPECT_TRUE(found);
    EXPECT_EQ(shelf(keys[1].c_str()), "|0|" + here);
    EXPECT_EQ(shelf(keys[2].c_str()), "e|-200|" + here);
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
