// Texts of every script reach the database and come back as typed: the
// characters whose UTF-16 unit has a low byte of 0xD8-0xDB (which the
// MariaDB driver miscounts when a text is bound or read as UTF-16), Hangul
// and a character beyond the basic plane; on the server the stored bytes
// are the text's UTF-8.

#include <algorithm>
#include <cstdio>

#include "db/NativeConnection.h"
#include "db/ODBCConnection.h"
#include "tests/db/DbTestSupport.h"

using namespace dbtest;

namespace {

const std::u16string kNames[] = {
    u"Úrsula", u"Søren Ørsted", u"Ùna", u"Ûrsa", u"מלך", u"동현", u"Zoë 😀", u"Plain",
};

std::string hexOf(const std::string& bytes) {
    std::string out;
    char two[3];
    for (unsigned char c : bytes) {
        std::snprintf(two, sizeof two, "%02X", c);
        out += two;
    }
    return out;
}

// Every value of the first column of the query, in the order read.
std::vector<std::u16string> column(qelDatabase& db, const std::string& sql, const qelSqlParams& params = {}) {
    std::vector<std::u16string> out;
    ReadOnlyCursor c;
    if (!c.Open(db.GetNativeConnection(), db.GetDatabaseType(), q(sql), params)) return {u"<query failed>"};
    while (c.FetchNext()) out.emplace_back(c.GetFieldValueAt(0).view());
    return out;
}

class TextsAsTypedTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        OPEN_SCRATCH(s);
        ASSERT_TRUE(s.db.CreateTable(q("Person")));
        ASSERT_TRUE(s.db.AddColumn(q("Person"), q("Name"), q("varchar"), 40, 20, 0, 0, 0, 0, 0, qelString()));
        for (const std::u16string& name : kNames) {
            qelString key, nativeId;
            ASSERT_TRUE(s.db.InsertValues(q("Person"), {{q("Name"), qelString(name)}}, key, nativeId))
                << s.lastError();
        }
    }
    Scratch s{GetParam()};
};

TEST_P(TextsAsTypedTest, EveryNameIsStoredAndReadBackAsTyped) {
    std::vector<std::u16string> read = column(s.db, "SELECT Name FROM Person ORDER BY NativeID");
    EXPECT_EQ(read, std::vector<std::u16string>(std::begin(kNames), std::end(kNames)));
    if (GetParam() != Backend::MariaDB) return;
    // The bytes the server keeps, with no NUL added.
    for (const std::u16string& name : kNames) {
        const std::string utf8 = wideToUtf8(name);
        EXPECT_EQ(scalar(s.db, "SELECT HEX(Name) FROM Person WHERE Name = ?", {qelSqlValue(qelString(name))}),
                  hexOf(utf8))
            << utf8;
    }
    EXPECT_EQ(scalar(s.db, "SELECT COUNT(*) FROM Person WHERE LOCATE(CHAR(0), Name) > 0"), "0");
}

TEST_P(TextsAsTypedTest, ASearchFindsTheNamesThatHoldTheTypedPart) {
    struct Case {
        std::u16string part;
        std::vector<std::u16string> found;
    } cases[] = {
        {u"rsula", {u"Úrsula"}},      {u"Ørst", {u"Søren Ørsted"}}, {u"Ùn", {u"Ùna"}},
        {u"לך", {u"מלך"}},            {u"동", {u"동현"}},            {u"😀", {u"Zoë 😀"}},
    };
    for (const Case& c : cases) {
        std::vector<std::u16string> found =
            column(s.db, "SELECT Name FROM Person WHERE Name LIKE ?", {qelSqlValue(qelString(u"%" + c.part + u"%"))});
        EXPECT_EQ(found, c.found) << wideToUtf8(c.part);
    }
}

TEST_P(TextsAsTypedTest, StoredNamesSortAsTheTypedNamesDo) {
    // The database's own order of the typed names, bound as values.
    std::string typed;
    qelSqlParams params;
    for (const std::u16string& name : kNames) {
        typed += typed.empty() ? "SELECT ? AS v" : " UNION ALL SELECT ?";
        params.emplace_back(qelString(name));
    }
    const std::vector<std::u16string> expected =
        column(s.db, "SELECT v FROM (" + typed + ") AS typed ORDER BY v", params);
    EXPECT_EQ(column(s.db, "SELECT Name FROM Person ORDER BY Name"), expected);
}

// No SQL Server runs here: what can be seen is that its connection through
// FreeTDS binds texts as UTF-16, which FreeTDS hands to the server's
// NVARCHAR columns whole, while MariaDB's binds them as UTF-8.
TEST(TextsAsTypedOnSqlServer, FreeTdsTakesTextsAsUtf16AndTheMariaDbDriverAsUtf8) {
    for (const auto& [kind, utf8] : {std::pair{IDatabase::KindSqlServer, false}, {IDatabase::KindMariaDB, true}}) {
        qelDatabase db;
        db.SetDatabaseType(kind);
        // Nothing listens on port 1: the connection fails, its settings stay.
        EXPECT_FALSE(db.Connect(q("Shop"), qelString(), q("127.0.0.1"), 1, q("u"), q("p"), 0));
        qelString error;
        db.GetLastError(error);
        EXPECT_EQ(ascii(error).rfind('[', 0), 0u) << ascii(error) << ": the driver itself answers";
        ASSERT_NE(db.GetNativeConnection()->odbc, nullptr);
        EXPECT_EQ(db.GetNativeConnection()->odbc->TextsAsUtf8(), utf8) << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, TextsAsTypedTest, ::testing::Values(Backend::SQLite, Backend::MariaDB),
                         backendName);

}  // namespace
