// The cache database and its recordsets, on the real cache file in the
// program's private temporary folder.

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "DbTestSupport.h"
#include "db/RowIndexRecord.h"
#include "db/qelDatabaseCache.h"
#include "foundation/qelGlobals.h"

using dbtest::ascii;
using dbtest::q;

namespace {

std::string scalarOf(qelDatabaseCache& cache, const std::string& sql) {
    ReadOnlyCursor c;
    if (!cache.Prepare(c, q(sql)) || !c.FetchNext()) return "<none>";
    return ascii(c.GetFieldValueAt(0));
}

int rowFilesIn(const std::string& folder) {
    int n = 0;
    DIR* d = ::opendir(folder.c_str());
    if (!d) return -1;
    while (dirent* e = ::readdir(d))
        if (std::string(e->d_name).rfind("qel", 0) == 0 && std::string(e->d_name).find(".db") == std::string::npos) ++n;
    ::closedir(d);
    return n;
}

class CacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(cache.IsOpen());
        table = "Grid" + std::to_string(++tableCounter);
        ASSERT_TRUE(cache.CreateTable(q(table))) << error();
        ASSERT_TRUE(cache.AddColumn(q(table), q("Name"), q("varchar"), 80, 40, 0, 0, 0, 0, 0, qelString()));
        ASSERT_TRUE(cache.AddColumn(q(table), q("Price"), q("Decimal"), 80, 0, 0, 0, 0, 0, 0, qelString()));
    }

    std::string error() {
        qelString t;
        cache.GetLastError(t);
        return ascii(t);
    }

    // Adds rows through the recordset API and closes it.
    void addRows(int count, const std::string& prefix = "row") {
        int h = open();
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(cache.RecordsetAddNew(h));
            ASSERT_TRUE(cache.RecordsetSetFieldValue(h, q("Name"), q(prefix + std::to_string(i))));
            qelString key;
            ASSERT_TRUE(cache.RecordsetUpdate(h, key)) << error();
        }
        cache.RecordsetClose(h);
    }

    int open(const char* sort = "", int ascending = 1, const std::vector<RecordsetFilter>& filters = {}) {
        int h = 0;
        EXPECT_TRUE(cache.RecordsetCreate(h));
        for (const RecordsetFilter& f : filters)
            EXPECT_TRUE(cache.RecordsetAddFilterColumn(h, f.column, f.operatorText, f.value, 0, f.isExpression));
        EXPECT_TRUE(cache.RecordsetOpen(h, q(table), q(sort), ascending)) << error();
        return h;
    }

    std::string field(int h, const char* column = "Name") {
        qelString v;
        if (!cache.RecordsetGetFieldValue(h, q(column), v)) return "<false>";
        return ascii(v);
    }

    std::string count() { return scalarOf(cache, "SELECT count(*) FROM " + table); }

    static int tableCounter;
    qelDatabaseCache cache;
    std::string table;
};

int CacheTest::tableCounter = 0;

TEST_F(CacheTest, FileLivesInThePrivateFolderOfTheRun) {
    std::string folder = ascii(cache.GetTemporaryFolder());
    struct stat st;
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(ascii(cacheDatabasePath), folder + "qelDatabaseCacheCmn.db");
    EXPECT_EQ(::stat(ascii(cacheDatabasePath).c_str(), &st), 0);
}

TEST_F(CacheTest, ColumnsTheirTypesAndWidths) {
    EXPECT_FALSE(cache.AddColumn(q(table), q("Count"), q("integer"), 80, 10, 0, 0, 0, 0, 0, qelString()));
    EXPECT_FALSE(cache.AddColumn(q(table), q("Empty"), q("varchar"), 80, 0, 0, 0, 0, 0, 0, qelString()));
    // An existing column is an error here.
    EXPECT_FALSE(cache.AddColumn(q(table), q("name"), q("varchar"), 80, 10, 0, 0, 0, 0, 0, qelString()));
    EXPECT_FALSE(error().empty());
    ASSERT_TRUE(cache.AddColumn(q(table), q("Code"), q("varchar"), 80, 12, 0, 0, 0, 0, 0, qelString()));
    ASSERT_TRUE(cache.ExecuteSql(q("ALTER TABLE " + table + " ADD Memo TEXT")));
    std::vector<ColumnInfo> columns = cache.ListColumns(q(table));
    std::vector<std::string> names;
    for (const ColumnInfo& c : columns) names.push_back(ascii(c.name));
    EXPECT_EQ(names, (std::vector<std::string>{"qeluid", "lastupdatedate", "lastupdatetime", "updatedatetime",
                                               "locationid", "isactive", "CreatedDate", "Name", "Price", "Code",
                                               "Memo"}));
    EXPECT_EQ(columns[0].width, 40);
    EXPECT_EQ(ascii(columns[8].typeName), "decimal(30,2)");
    EXPECT_EQ(columns[8].numeric, 1);
    EXPECT_EQ(columns[9].width, 12);
    EXPECT_EQ(columns[10].width, 100);
    EXPECT_TRUE(cache.ListColumns(q("NoSuchTable")).empty());
    // A second table of the same name fails with SQLite's message.
    EXPECT_FALSE(cache.CreateTable(q(table)));
    EXPECT_NE(error().find("already exists"), std::string::npos);
    EXPECT_FALSE(cache.CreateIndex(q(table), qelString(), 0));
}

TEST_F(CacheTest, InsertWritesKeyAndBookkeepingAndSecondUpdateWritesNothing) {
    int h = open();
    int64_t n = -1, row = -1;
    ASSERT_TRUE(cache.RecordsetAddNew(h));
    ASSERT_TRUE(cache.RecordsetGetRecordCount(h, n));
    ASSERT_TRUE(cache.RecordsetGetCurrentRow(h, row));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(field(h), "");
    EXPECT_EQ(field(h, "qeluid"), "");
    qelString key = q("stale");
    EXPECT_TRUE(cache.RecordsetUpdate(h, key));
    EXPECT_EQ(key.length(), 0);
    EXPECT_EQ(count(), "0");

    ASSERT_TRUE(cache.RecordsetSetFieldValue(h, q("Name"), q("x'); DROP TABLE " + table + "; --")));
    ASSERT_TRUE(cache.RecordsetSetFieldValue(h, q("locationid"), q("7")));
    ASSERT_TRUE(cache.RecordsetUpdate(h, key)) << error();
    ASSERT_GE(key.length(), 18);
    for (int i = 0; i < key.length(); ++i) EXPECT_TRUE(isDigitChar(key.charAt(i)));
    EXPECT_EQ(field(h, "qeluid"), ascii(key));
    EXPECT_EQ(field(h), "x'); DROP TABLE " + table + "; --");
    EXPECT_EQ(field(h, "locationid"), "1");
    EXPECT_EQ(field(h, "isactive"), "Y");
    EXPECT_EQ(field(h, "updatedatetime").size(), 17u);
    EXPECT_EQ(field(h, "updatedatetime"), field(h, "lastupdatedate") + field(h, "lastupdatetime"));
    qelString again;
    EXPECT_TRUE(cache.RecordsetUpdate(h, again));
    EXPECT_EQ(again.length(), 0);
    EXPECT_EQ(count(), "1");
    for (const char* column : {"qeluid", "QELUID", "QelUid"}) EXPECT_FALSE(cache.RecordsetSetFieldValue(h, q(column), q("k")));
    EXPECT_FALSE(cache.RecordsetSetFieldValue(h, q("NoSuchColumn"), q("k")));
    // An update changes the row in place.
    ASSERT_TRUE(cache.RecordsetSetFieldValue(h, q("Name"), q("O'Neil")));
    ASSERT_TRUE(cache.RecordsetUpdate(h, again));
    EXPECT_TRUE(again == key);
    EXPECT_EQ(scalarOf(cache, "SELECT Name FROM " + table), "O'Neil");
    EXPECT_TRUE(cache.RecordsetClose(h));
    EXPECT_FALSE(cache.RecordsetClose(h));
}

TEST_F(CacheTest, KeysFollowTheSharedCounterAndHandlesAreNeverReused) {
    int first = 0, second = 0;
    ASSERT_TRUE(cache.RecordsetCreate(first));
    ASSERT_TRUE(cache.RecordsetCreate(second));
    EXPECT_EQ(second, first + 1);
    EXPECT_FALSE(cache.RecordsetIsOpen(first));
    cache.RecordsetClose(first);
    cache.RecordsetClose(second);
    int third = 0;
    ASSERT_TRUE(cache.RecordsetCreate(third));
    EXPECT_EQ(third, second + 1);
    cache.RecordsetClose(third);
    addRows(2);
    int h = open("Name");
    ASSERT_TRUE(cache.RecordsetMoveTo(h, 0));
    std::string k0 = field(h, "qeluid");
    cache.RecordsetMoveTo(h, 1);
    std::string k1 = field(h, "qeluid");
    EXPECT_EQ(std::stoll(k1.substr(17)), std::stoll(k0.substr(17)) + 1);
    cache.RecordsetClose(h);
}

TEST_F(CacheTest, FiltersCompareAsStoredAndSortOrdersTheRows) {
    addRows(1, "O'Neil_");
    addRows(3, "b");
    addRows(2, "a%");
    ASSERT_TRUE(cache.ExecuteSql(q("UPDATE " + table + " SET Price = NULL WHERE Name = ?"), {qelSqlValue(u"b1")}));
    ASSERT_TRUE(cache.ExecuteSql(q("UPDATE " + table + " SET Price = 5 WHERE Name <> ?"), {qelSqlValue(u"b1")}));
    struct Case {
        RecordsetFilter filter;
        int64_t rows;
    } cases[] = {
        {{q("Name"), q("="), q("O'Neil_0")}, 1},
        {{q("Name"), q("="), q("o'neil_0")}, 0},
        {{q("Name"), q("contains"), q("'Neil_")}, 1},
        {{q("Name"), q("startsWith"), q("a%")}, 2},
        {{q("Name"), q("startsWith"), q("a_")}, 0},
        {{q("Name"), q("endsWith"), q("1")}, 2},
        {{q("Name"), q("%"), q("b")}, 3},
        {{q("Price"), q("<>"), q("5")}, 1},
        {{q("Name"), q(">="), q("b")}, 3},
        {{q("Price"), q("="), q("2 + 3"), 0, 1}, 5},
    };
    for (const Case& c : cases) {
        int h = open("", 1, {c.filter});
        int64_t n = -1;
        EXPECT_TRUE(cache.RecordsetGetRecordCount(h, n));
        EXPECT_EQ(n, c.rows) << ascii(c.filter.column) << " " << ascii(c.filter.operatorText) << " "
                             << ascii(c.filter.value);
        cache.RecordsetClose(h);
    }
    // Operators and columns must be known.
    for (const char* column : {"Name", "NoSuchColumn"}) {
        int h = 0;
        ASSERT_TRUE(cache.RecordsetCreate(h));
        const char* op = std::string(column) == "Name" ? "; DROP TABLE x; --" : "=";
        ASSERT_TRUE(cache.RecordsetAddFilterColumn(h, q(column), q(op), q("1"), 0, 0));
        EXPECT_FALSE(cache.RecordsetOpen(h, q(table), qelString(), 1));
        EXPECT_FALSE(cache.RecordsetIsOpen(h));
        EXPECT_FALSE(error().empty());
        cache.RecordsetClose(h);
    }
    int h = open("Name", 0);
    std::vector<std::string> names;
    for (int64_t r = 0; cache.RecordsetMoveTo(h, r); ++r) names.push_back(field(h));
    EXPECT_EQ(names, (std::vector<std::string>{"b2", "b1", "b0", "a%1", "a%0", "O'Neil_0"}));
    // After an open the current row is the last row.
    int64_t row = -1;
    cache.RecordsetGetCurrentRow(h, row);
    EXPECT_EQ(row, 5);
    EXPECT_FALSE(cache.RecordsetMoveTo(h, 6));
    EXPECT_FALSE(cache.RecordsetMoveTo(h, -1));
    EXPECT_TRUE(cache.RecordsetAddFilterColumn(h, q("Name"), q("="), q("b1"), 0, 0) == 0);
    cache.RecordsetClose(h);
    h = 0;
    ASSERT_TRUE(cache.RecordsetCreate(h));
    EXPECT_FALSE(cache.RecordsetOpen(h, q(table), q("NoSuchColumn"), 1));
    EXPECT_FALSE(cache.RecordsetOpen(h, q("NoSuchTable"), qelString(), 1));
    cache.RecordsetClose(h);
}

TEST_F(CacheTest, WindowHoldsTheLastThirtyRowsRead) {
    addRows(41);
    int h = open("Name");
    for (int64_t r = 0; r <= 40; ++r) {
        ASSERT_TRUE(cache.RecordsetMoveTo(h, r));
        ASSERT_NE(field(h), "<false>");
    }
    // With the table emptied only cached rows can still be read.
    ASSERT_TRUE(cache.ExecuteSql(q("DELETE FROM " + table)));
    ASSERT_TRUE(cache.RecordsetMoveTo(h, 11));
    EXPECT_NE(field(h), "<false>");
    ASSERT_TRUE(cache.RecordsetMoveTo(h, 40));
    EXPECT_NE(field(h), "<false>");
    ASSERT_TRUE(cache.RecordsetMoveTo(h, 10));
    EXPECT_EQ(field(h), "<false>");
    cache.RecordsetClose(h);
}

TEST_F(CacheTest, ChangesOfARowThatLeftTheWindowAreKeptUntilWritten) {
    addRows(40);
    int h = open("Name");
    ASSERT_TRUE(cache.RecordsetMoveTo(h, 0));
    ASSERT_TRUE(cache.RecordsetSetFieldValue(h, q("Name"), q("changed")));
    ASSERT_TRUE(cache.RecordsetMoveTo(h, 35));
    EXPECT_NE(field(h), "<false>");
    ASSERT_TRUE(cache.RecordsetMoveTo(h, 0));
    EXPECT_EQ(field(h), "changed");
    qelString key;
    ASSERT_TRUE(cache.RecordsetUpdate(h, key));
    EXPECT_EQ(scalarOf(cache, "SELECT count(*) FROM " + table + " WHERE Name = 'changed'"), "1");
    cache.RecordsetClose(h);
}

TEST_F(CacheTest, DeleteMovesLaterRowsUpAndDeleteAllEmptiesTheRecordset) {
    addRows(5);
    int h = open("Name");
    ASSERT_TRUE(cache.RecordsetMoveTo(h, 3));
    EXPECT_EQ(field(h), "row3");
    ASSERT_TRUE(cache.RecordsetDelete(h)) << error();
    int64_t n = 0, row = 0;
    cache.RecordsetGetRecordCount(h, n);
    cache.RecordsetGetCurrentRow(h, row);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(field(h), "row4");
    EXPECT_FALSE(cache.RecordsetMoveTo(h, 4));
    EXPECT_EQ(count(), "4");

    ASSERT_TRUE(cache.RecordsetDeleteAll(h));
    cache.RecordsetGetRecordCount(h, n);
    cache.RecordsetGetCurrentRow(h, row);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(row, -1);
    EXPECT_EQ(count(), "0");
    EXPECT_FALSE(cache.RecordsetDelete(h));
    ASSERT_TRUE(cache.RecordsetAddNew(h));
    cache.RecordsetGetCurrentRow(h, row);
    EXPECT_EQ(row, 0);
    cache.RecordsetClose(h);
}

TEST_F(CacheTest, ClosingDropsUnwrittenChangesAndTheRowFile) {
    addRows(2);
    std::string folder = ascii(cache.GetTemporaryFolder());
    int before = rowFilesIn(folder);
    int h = open("Name");
    EXPECT_EQ(rowFilesIn(folder), before + 1);
    ASSERT_TRUE(cache.RecordsetSetFieldValue(h, q("Name"), q("never stored")));
    ASSERT_TRUE(cache.RecordsetAddNew(h));
    ASSERT_TRUE(cache.RecordsetSetFieldValue(h, q("Name"), q("never added")));
    EXPECT_TRUE(cache.RecordsetClose(h));
    EXPECT_EQ(rowFilesIn(folder), before);
    EXPECT_EQ(count(), "2");
    EXPECT_EQ(scalarOf(cache, "SELECT count(*) FROM " + table + " WHERE Name LIKE 'never%'"), "0");
}

TEST_F(CacheTest, InstancesShareTheRunAndEachTakesItsTablesAlong) {
    addRows(1);
    {
        qelDatabaseCache own;
        ASSERT_TRUE(own.IsOpen());
        ASSERT_TRUE(own.CreateTable(q("TableOwn"))) << error();
        ASSERT_TRUE(own.AddColumn(q("TableOwn"), q("Item"), q("varchar"), 80, 20, 0, 0, 0, 0, 0, qelString()));
        ASSERT_TRUE(own.ExecuteSql(q("INSERT INTO TableOwn (qeluid, Item) VALUES (?, ?)"),
                                   {qelSqlValue(u"k1"), qelSqlValue(u"i")}));
        // Both instances keep writing; neither is locked out.
        addRows(1, "more");
        EXPECT_EQ(scalarOf(cache, "SELECT count(*) FROM TableOwn"), "1");
    }
    EXPECT_EQ(scalarOf(cache, "SELECT count(*) FROM sqlite_master WHERE name = 'TableOwn'"), "0");
    EXPECT_EQ(count(), "2");
    EXPECT_FALSE(cache.ExecuteSql(q("SELECT 1; SELECT 2")));
}

TEST(CacheRunTest, NothingOfARunOutlivesTheLastInstance) {
    {
        qelDatabaseCache first;
        ASSERT_TRUE(first.CreateTable(q("RunTable")));
        ASSERT_TRUE(first.ExecuteSql(q("INSERT INTO RunTable (qeluid) VALUES ('a')")));
    }
    qelDatabaseCache next;
    ASSERT_TRUE(next.IsOpen());
    EXPECT_EQ(scalarOf(next, "SELECT count(*) FROM sqlite_master WHERE name = 'RunTable'"), "0");
}

TEST(CacheRowRecordTest, RecordsKeepTheirKeyFlagsAndSize) {
    qelString sixty;
    sixty.fill(u'7', 60);
    struct Case {
        qelString key;
        int keyLength;
        int newRow;
    } cases[] = {{sixty, 49, 0}, {q("2024010112000000012"), 19, 0}, {q("   "), 3, 1}, {qelString(), 0, 1}};
    for (const Case& c : cases) {
        RowIndexRecord r = RowIndexRecord::forKey(c.key);
        r.changed = 1;
        uint8_t bytes[RowIndexRecord::Size];
        r.encode(bytes);
        EXPECT_EQ(bytes[0], 1);
        EXPECT_EQ(bytes[1], c.newRow);
        EXPECT_EQ(bytes[16], 0xff);
        EXPECT_EQ(bytes[127], 0);
        RowIndexRecord back = RowIndexRecord::decode(bytes);
        EXPECT_EQ(back.key.length(), c.keyLength);
        EXPECT_TRUE(back.key == c.key.left(49));
        EXPECT_EQ(back.newRow, c.newRow);
        EXPECT_EQ(back.rowId, -1);
    }
    // A record without a terminator still gives at most 49 key units.
    uint8_t hostile[RowIndexRecord::Size];
    std::fill(hostile, hostile + sizeof hostile, 0x41);
    EXPECT_EQ(RowIndexRecord::decode(hostile).key.length(), 49);
}

}  // namespace

namespace {

TEST(CacheGlobalTest, GridsShareOneInstalledInstance) {
    qelDatabaseCache* installed = qelDatabaseCache::installGlobal();
    ASSERT_NE(installed, nullptr);
    EXPECT_TRUE(installed->IsOpen());
    EXPECT_EQ(qelDatabaseCache::installGlobal(), installed);
    EXPECT_EQ(qelDatabaseCache::getGlobal(), installed);
    cacheDatabase.reset();
    EXPECT_EQ(qelDatabaseCache::getGlobal(), nullptr);
}

}  // namespace
