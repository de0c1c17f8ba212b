// The record pattern on a small record of its own: schema build and
// upgrade, load, save, width check, vanished rows, removal and totals.

#include <cmath>
#include <cstring>

#include "foundation/qelMoney.h"
#include "records/qelRecord.h"
#include "tests/records/RecordTestSupport.h"

using namespace rectest;

namespace {

// The record most tests here work on. It declares one column of each kind the tests need, with and
// without a default, plus a unique and a plain index. OldShelf maps to the same table name, so a
// change of name or columns here also changes what the upgrade tests compare.
class Shelf : public qelRecord<Shelf> {
public:
    // The defaults declared in the table are put into the members here, so a new Shelf has IsOpen
    // 1 although its initialiser says 0. The call belongs in this constructor: the base's
    // constructor runs before these members are initialised, and their initialisers would
    // overwrite its work.
    Shelf() { clear(); }
    static const qelRecordTable<Shelf>& table() {
        // Built once, on the first call, and shared by all Shelf objects. Stock is InsertOnly: a
        // save writes it with a new row and leaves it alone on an update, so that adjust can move
        // it in the database. The 1 after the Code index makes it unique.
        static const qelRecordTable<Shelf> t = qelRecordTable<Shelf>(u"Shelf")
                                                   .text(u"Code", &Shelf::Code, 20)
                                                   .text(u"Label", &Shelf::Label, 40, u"none")
                                                   .flag(u"IsOpen", &Shelf::IsOpen, true)
                                                   .amount(u"Price", &Shelf::Price)
                                                   .amount(u"Stock", &Shelf::Stock, 0.0, qelColumnSpec::InsertOnly)
                                                   .whole(u"Position", &Shelf::Position, 7)
                                                   .colour(u"Colour", &Shelf::Colour, qelColor(255, 255, 255))
                                                   .index(u"Code", 1)
                                                   .index(u"Position");
        return t;
    }
    // Deletes the row itself, whereas deactivate keeps it and sets its isactive to N. Either way
    // the record can no longer be loaded or updated.
    static bool remove(const qelString& key) { return removeRow(key, false); }
    static bool deactivate(const qelString& key) { return removeRow(key, true); }
    // The comparison ignores letter case, and if several rows match, the one updated last is
    // loaded. A miss returns false and leaves the record cleared to its defaults.
    bool loadByCode(const qelString& code) { return loadWhere({{u"Code", u"=", code}}); }
    // Only a Code of length zero is refused; nothing is trimmed, so a Code of spaces passes. The
    // message is set only on failure.
    bool validate(qelString& message) {
        if (Code.length() == 0) {
            message = u"Code is not set";
            return false;
        }
        return true;
    }

    qelString Code, Label;
    // Held as 1 or 0 in memory and as Y or N in the row.
    int IsOpen = 0;
    double Price = 0, Stock = 0;
    int Position = 0;
    qelColor Colour;
};

// The same table as an older program version knew it.
class OldShelf : public qelRecord<OldShelf> {
public:
    OldShelf() { clear(); }
    // Declares Code alone and no index, so createSchema on an empty database makes the narrow
    // table that Shelf::createSchema later has to widen.
    static const qelRecordTable<OldShelf>& table() {
        static const qelRecordTable<OldShelf> t = qelRecordTable<OldShelf>(u"Shelf").text(u"Code", &OldShelf::Code, 20);
        return t;
    }
    bool loadByCode(const qelString& code) { return loadWhere({{u"Code", u"=", code}}); }
    qelString Code;
};

// Declares no index on Code, which lets two rows differing only in letter case be saved before
// FailedStepIsReported asks for a unique one.
class BadShelf : public qelRecord<BadShelf> {
public:
    BadShelf() { clear(); }
    static const qelRecordTable<BadShelf>& table() {
        static const qelRecordTable<BadShelf> t =
            qelRecordTable<BadShelf>(u"BadShelf").text(u"Code", &BadShelf::Code, 20);
        return t;
    }
    qelString Code;
};

// A table's shape in a form that can be compared with ==. Each entry of columns is a name joined
// to its type, in the order the database lists them, so a changed type or order shows up as well
// as a missing column.
struct Catalogue {
    std::vector<std::string> columns;
    std::string indexes;
};

class RecordPatternTest : public RecordsTest {
protected:
    // Index names are sorted before they are joined, so the order in which the indexes were
    // created makes no difference. SQLite gets its order from the inner SELECT; MariaDB has one
    // STATISTICS row for each column of an index, hence the DISTINCT.
    Catalogue catalogue(const char16_t* table) {
        Catalogue c;
        for (const ColumnInfo& i : db().ListColumns(qelString(table))) c.columns.push_back(ascii(i.name) + ascii(i.typeName));
        c.indexes = GetParam() == Backend::SQLite
                        ? one("SELECT group_concat(name) FROM (SELECT name FROM sqlite_master WHERE type='index' "
                              "AND tbl_name=? ORDER BY name)",
                              {qelSqlValue(table)})
                        : one("SELECT GROUP_CONCAT(DISTINCT INDEX_NAME ORDER BY INDEX_NAME) FROM "
                              "information_schema.STATISTICS WHERE TABLE_SCHEMA=DATABASE() AND TABLE_NAME=?",
                              {qelSqlValue(table)});
        return c;
    }
    // Saves a shelf with default values and the given code. EXPECT is used because ASSERT cannot
    // return from a function with a result, so a failed save is reported but the calling test goes
    // on.
    Shelf saved(const char16_t* code) {
        Shelf s;
        s.Code = code;
        qelString message;
        EXPECT_TRUE(s.save(message)) << ascii(message);
        return s;
    }
};

TEST_P(RecordPatternTest, SchemaBuildTwiceChangesNothing) {
    qelString report;
    ASSERT_TRUE(Shelf::createSchema(&db(), report)) << ascii(report);
    Catalogue first = catalogue(u"Shelf");
    // Seven of these are declared by Shelf; the others come from the record pattern. A column
    // added to either changes this number.
    EXPECT_EQ(first.columns.size(), 15u);
    EXPECT_NE(first.indexes.find("Shelf_Code"), std::string::npos);
    EXPECT_NE(first.indexes.find("Shelf_Position"), std::string::npos);
    ASSERT_TRUE(Shelf::createSchema(&db(), report)) << ascii(report);
    // An empty report means that the second build found nothing to do and nothing to complain
    // about.
    EXPECT_EQ(ascii(report), "");
    Catalogue second = catalogue(u"Shelf");
    EXPECT_EQ(first.columns, second.columns);
    EXPECT_EQ(first.indexes, second.indexes);
}

TEST_P(RecordPatternTest, UpgradeAddsColumnsWithTheirDefaults) {
    ASSERT_TRUE(OldShelf::createSchema(&db()));
    // This row is written while the table has no Label, IsOpen or Position, so the values read
    // below can only come from the upgrade.
    OldShelf old;
    old.Code = u"A1";
    qelString message;
    ASSERT_TRUE(old.save(message)) << ascii(message);
    qelString report;
    ASSERT_TRUE(Shelf::createSchema(&db(), report)) << ascii(report);
    Shelf s;
    ASSERT_TRUE(s.loadByUid(old.getUid()));
    EXPECT_EQ(ascii(s.Label), "none");
    EXPECT_EQ(s.IsOpen, 1);
    EXPECT_EQ(s.Position, 7);
    // Price has no declared default, so the upgrade leaves it NULL in the old row, and a NULL
    // amount loads as zero.
    EXPECT_DOUBLE_EQ(s.Price, 0.0);
    // The default is the database's too, for rows other programs insert.
    ASSERT_TRUE(db().ExecuteSql(q("INSERT INTO Shelf (qeluid, Code) VALUES ('k2', 'B2')")));
    EXPECT_EQ(one("SELECT IsOpen FROM Shelf WHERE qeluid='k2'"), "Y");
    // A column without a default stays empty.
    EXPECT_EQ(one("SELECT COALESCE(Price, 'null') FROM Shelf WHERE qeluid='k2'"), "null");
}

// A new table made in one statement has the columns, types and indexes that
// an older table gets from the upgrade.
TEST_P(RecordPatternTest, ANewTableHasWhatAnUpgradeGives) {
    ASSERT_TRUE(Shelf::createSchema(&db()));
    Catalogue fresh = catalogue(u"Shelf");
    // Without the drop, OldShelf would find the full table already there and the second half would
    // test no upgrade.
    ASSERT_TRUE(db().ExecuteSql(q("DROP TABLE Shelf")));
    ASSERT_TRUE(OldShelf::createSchema(&db()));
    ASSERT_TRUE(Shelf::createSchema(&db()));
    Catalogue upgraded = catalogue(u"Shelf");
    EXPECT_EQ(fresh.columns, upgraded.columns);
    EXPECT_EQ(fresh.indexes, upgraded.indexes);
}

// A class's kept read is the read of its own columns: another class of the
// same table reads its own, and a read kept before an upgrade sees the
// columns the upgrade added.
TEST_P(RecordPatternTest, KeptReadsFollowTheirClassAndTheSchema) {
    ASSERT_TRUE(OldShelf::createSchema(&db()));
    OldShelf old;
    old.Code = u"A1";
    qelString message;
    ASSERT_TRUE(old.save(message)) << ascii(message);
    OldShelf back;
    // This load makes OldShelf keep its read while the table is still narrow, before the upgrade
    // below changes it.
    ASSERT_TRUE(back.loadByUid(old.getUid()));
    EXPECT_EQ(ascii(back.Code), "A1");
    ASSERT_TRUE(Shelf::createSchema(&db()));
    // The values differ from the defaults none and 7, so a read that misses the new columns cannot
    // pass by luck.
    ASSERT_TRUE(db().ExecuteSql(q("UPDATE Shelf SET Label = 'top', Position = 3 WHERE qeluid = ?"), {old.getUid()}));
    // The second pass uses the reads kept by the first. Both classes read in turn, so a read kept
    // by table name alone would be handed to the wrong class.
    for (int twice = 0; twice < 2; ++twice) {
        Shelf s;
        ASSERT_TRUE(s.loadByUid(old.getUid()));
        EXPECT_EQ(ascii(s.Code), "A1");
        EXPECT_EQ(ascii(s.Label), "top");
        EXPECT_EQ(s.Position, 3);
        EXPECT_EQ(ascii(s.getNativeId()), ascii(old.getNativeId()));
        OldShelf o;
        ASSERT_TRUE(o.loadByCode(u"a1"));
        EXPECT_EQ(ascii(o.getUid()), ascii(old.getUid()));
    }
    std::vector<Shelf> list;
    ASSERT_TRUE(Shelf::loadList(list, {{u"Code", u"=", u"a1"}}));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(ascii(list[0].Label), "top");
}

TEST_P(RecordPatternTest, FailedStepIsReported) {
    ASSERT_TRUE(BadShelf::createSchema(&db()));
    // Two rows that differ in letter case only: the case-blind unique index
    // of the full declaration cannot be built on them.
    qelTableSchema schema(u"BadShelf");
    schema.addColumn({u"Code", qelColumnSpec::Text, 20, u"", 0});
    // The default is not a number, so this column cannot be added. Together with the index that
    // cannot be built, it gives the build two separate failures.
    schema.addColumn({u"Count", qelColumnSpec::Whole, 0, u"many", 0});
    schema.addIndex({u"Code", 1});
    BadShelf a, b;
    a.Code = u"abc";
    b.Code = u"ABC";
    qelString message;
    ASSERT_TRUE(a.save(message) && b.save(message)) << ascii(message);
    qelString report;
    // The build does not stop at its first failure: the report names the column, the index and,
    // from the check of the finished table, the column that is still absent.
    EXPECT_FALSE(schema.build(&db(), report));
    std::string text = ascii(report);
    EXPECT_NE(text.find("Column Count could not be added to table BadShelf"), std::string::npos) << text;
    EXPECT_NE(text.find("Index BadShelf_Code could not be created"), std::string::npos) << text;
    EXPECT_NE(text.find("Table BadShelf has no column Count"), std::string::npos) << text;
}

TEST_P(RecordPatternTest, SaveInsertsOnceThenUpdatesTheRow) {
    ASSERT_TRUE(Shelf::createSchema(&db()));
    Shelf s = saved(u"A1");
    EXPECT_FALSE(s.getUid().isEmpty());
    EXPECT_FALSE(s.getNativeId().isEmpty());
    s.Label = u"changed";
    qelString message;
    // The first save gave the record its key, and the key is what turns this save into an update.
    // The count of one row below shows that no second insert took place.
    ASSERT_TRUE(s.save(message)) << ascii(message);
    EXPECT_EQ(one("SELECT COUNT(*) FROM Shelf"), "1");
    Shelf back;
    ASSERT_TRUE(back.loadByCode(u"a1"));  // any letter case
    EXPECT_EQ(ascii(back.Label), "changed");
    EXPECT_EQ(ascii(back.getNativeId()), ascii(s.getNativeId()));
}

TEST_P(RecordPatternTest, ValuesAreWrittenAndReadByTheirConventions) {
    ASSERT_TRUE(Shelf::createSchema(&db()));
    // 2.125 is exact in binary, a true tie, and it rounds away from zero on both sides: 2.13 and
    // -2.13. The codes hold a quote and a backslash, which have to come back unchanged.
    struct Case {
        const char16_t* code;
        double price;
        std::string stored;
    } cases[] = {{u"O'Brien", 2.125, "2.13"}, {u"back\\", -2.125, "-2.13"}, {u"x", 0.005, "0.01"}};
    for (const Case& c : cases) {
        Shelf s;
        s.Code = c.code;
        s.Price = c.price;
        s.Colour = qelColor(1, 2, 3);
        qelString message;
        ASSERT_TRUE(s.save(message)) << ascii(message);
        Shelf back;
        ASSERT_TRUE(back.loadByUid(s.getUid()));
        EXPECT_EQ(back.Code, qelString(c.code));
        EXPECT_EQ(qelString::fromDouble(back.Price, 2), q(c.stored));
        EXPECT_EQ(back.Colour.blue, 3);
    }
    // Only the letter y, in either case, counts as set. A 1 or an empty text in the column loads
    // as 0.
    struct FlagCase {
        const char* stored;
        int loaded;
    } flags[] = {{"y", 1}, {"Y", 1}, {"1", 0}, {"", 0}, {"N", 0}};
    Shelf s = saved(u"flags");
    for (const FlagCase& f : flags) {
        ASSERT_TRUE(db().ExecuteSql(q("UPDATE Shelf SET IsOpen=? WHERE qeluid=?"), {qelSqlValue(q(f.stored)), qelSqlValue(s.getUid())}));
        Shelf back;
        ASSERT_TRUE(back.loadByUid(s.getUid()));
        EXPECT_EQ(back.IsOpen, f.loaded) << f.stored;
    }
}

// A row written with its amounts and whole numbers as numbers, or read
// from the record's members as the statement binds them, stores what the
// same row written as texts stores.
TEST_P(RecordPatternTest, NumbersAreStoredAsTheirTextsWouldBe) {
    // The same shelf is stored three times, once for each Way, and the rows are compared as the
    // database prints them. Texts is the yardstick for the other two.
    ASSERT_TRUE(Shelf::createSchema(&db()));
    Shelf s;
    s.Label = u"caf\u00e9";
    s.Price = -2.125;
    s.Stock = 1e15 / 3;
    s.Position = -42;
    s.Colour = qelColor(1, 2, 3);
    enum Way { Texts, Numbers, Members };
    std::string rows[3];
    for (Way way : {Texts, Numbers, Members}) {
        // The unique index needs a different Code for each row, which is also why Code is left out
        // of the columns compared below.
        s.Code = qelString(way == Texts ? u"texts" : way == Numbers ? u"numbers" : u"members");
        qelString key, number, message;
        const bool stored = way == Members ? Shelf::table().insert(s, key, number, message)
                                           : qelRecordStore::insert(Shelf::tableName(),
                                                                    Shelf::table().values(s, true, way == Numbers),
                                                                    key, number, message);
        ASSERT_TRUE(stored) << ascii(message);
        EXPECT_FALSE(key.isEmpty());
        EXPECT_FALSE(number.isEmpty());
        for (const char* column : {"Label", "IsOpen", "Price", "Stock", "Position", "Colour"})
            rows[way] += one(std::string("SELECT ") + column + " FROM Shelf WHERE Code=?", {qelSqlValue(s.Code)}) + "|";
    }
    EXPECT_EQ(rows[Numbers], rows[Texts]);
    EXPECT_EQ(rows[Members], rows[Texts]);
    // Guards against three rows that agree but are all wrong: IsOpen has to be Y and -2.125 has to
    // be stored as -2.13.
    EXPECT_NE(rows[Texts].find("|Y|-2.13|"), std::string::npos) << rows[Texts];
}

TEST_P(RecordPatternTest, TooLongTextFailsNamingTheField) {
    ASSERT_TRUE(Shelf::createSchema(&db()));
    Shelf s;
    s.Code = qelString(std::u16string(500, u'x'));
    qelString message;
    EXPECT_FALSE(s.save(message));
    EXPECT_EQ(ascii(message), "Code is too long: at most 20 characters");
    qelString key, number;
    // Emptied so that the check below cannot pass on the text left by the failed save.
    message = qelString();
    // The direct insert does its own width check and does not depend on save having made one.
    EXPECT_FALSE(Shelf::table().insert(s, key, number, message));
    EXPECT_EQ(ascii(message), "Code is too long: at most 20 characters");
    EXPECT_EQ(one("SELECT COUNT(*) FROM Shelf"), "0");
    // Twenty characters fit, one of them outside the basic plane.
    s.Code = qelString(std::u16string(18, u'x') + u"\U0001F600y");
    // The width counts characters, not UTF-16 units: 18 + 1 + 1 is 20 characters, but the emoji
    // takes two units, which makes 21.
    EXPECT_TRUE(s.save(message)) << ascii(message);
    s.Code = qelString(std::u16string(18, u'z') + u"\U0001F600y");
    // The record has a key by now, so another save would update its row; the table's insert adds a
    // new one. The z keeps the Code unique.
    EXPECT_TRUE(Shelf::table().insert(s, key, number, message)) << ascii(message);
}

TEST_P(RecordPatternTest, UpdateOfARowOfAnotherLocationChangesNothing) {
    ASSERT_TRUE(Shelf::createSchema(&db()));
    Shelf theirs = saved(u"theirs");
    const qelString here = db().GetLocationId();
    // Updates match on the location as well as the key, so from elsewhere the row cannot be found.
    // The refused save leaves the key in the record, and the same object can be saved again once
    // the location is restored.
    db().setLocationId(qelString(u"elsewhere"));
    theirs.Code = u"changed";
    qelString message;
    EXPECT_FALSE(theirs.save(message));
    EXPECT_EQ(ascii(message), "The record no longer exists");
    db().setLocationId(here);
    Shelf back;
    ASSERT_TRUE(back.loadByUid(theirs.getUid()));
    EXPECT_EQ(ascii(back.Code), "theirs");
    // Back home the same save goes through, with the row's number kept.
    EXPECT_TRUE(theirs.save(message)) << ascii(message);
    EXPECT_EQ(ascii(theirs.getNativeId()), ascii(back.getNativeId()));
    ASSERT_TRUE(back.loadByUid(theirs.getUid()));
    EXPECT_EQ(ascii(back.Code), "changed");
}

TEST_P(RecordPatternTest, UpdateOfAVanishedRowSaysSo) {
    ASSERT_TRUE(Shelf::createSchema(&db()));
    Shelf gone = saved(u"gone");
    Shelf hidden = saved(u"hidden");
    ASSERT_TRUE(Shelf::remove(gone.getUid()));
    ASSERT_TRUE(Shelf::deactivate(hidden.getUid()));
    // A deleted row and a deactivated one look the same to a save: neither is updated, inserted
    // again or brought back to life.
    for (Shelf* s : {&gone, &hidden}) {
        qelString message;
        EXPECT_FALSE(s->save(message));
        EXPECT_EQ(ascii(message), "The record no longer exists");
    }
    EXPECT_EQ(one("SELECT isactive FROM Shelf"), "N");
    EXPECT_FALSE(Shelf().loadByUid(hidden.getUid()));
    EXPECT_FALSE(Shelf::remove(qelString()));
    // A key that matches no row is not an error, but an empty key is. The quotes are taken as part
    // of the key, so the remaining row stays.
    EXPECT_TRUE(Shelf::remove(q("x' OR '1'='1")));
    EXPECT_EQ(one("SELECT COUNT(*) FROM Shelf"), "1");
}

TEST_P(RecordPatternTest, LookupLoadsTheLatestUpdateAndMissesClear) {
    ASSERT_TRUE(Shelf::createSchema(&db()));
    Shelf a = saved(u"a");
    a.Label = u"first";
    Shelf b;
    b.Code = u"b";
    b.Label = u"second";
    qelString message;
    ASSERT_TRUE(b.save(message));
    // Both rows are about to get the same Code, which the unique index would refuse. MariaDB wants
    // the table named in DROP INDEX, SQLite does not.
    ASSERT_TRUE(db().ExecuteSql(q("DROP INDEX Shelf_Code" + std::string(GetParam() == Backend::MariaDB ? " ON Shelf" : ""))));
    ASSERT_TRUE(db().ExecuteSql(q("UPDATE Shelf SET Code='same'")));
    a.Code = u"same";
    // Saving a after b makes it the row updated last, which is what the lookup below has to pick.
    // It also writes the label first, until now only in memory.
    ASSERT_TRUE(a.save(message)) << ascii(message);
    Shelf s;
    ASSERT_TRUE(s.loadByCode(u"SAME"));
    EXPECT_EQ(ascii(s.Label), "first");
    EXPECT_FALSE(s.loadByCode(u"nothing"));
    EXPECT_TRUE(s.getUid().isEmpty());
    EXPECT_TRUE(s.Code.isEmpty());
    EXPECT_EQ(ascii(s.Label), "none");
    EXPECT_FALSE(s.loadByUid(qelString()));
    std::vector<Shelf> all;
    ASSERT_TRUE(Shelf::loadList(all, {}, u"Label", 1));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(ascii(all[0].Label), "first");
}

TEST_P(RecordPatternTest, UniqueIndexIgnoresLetterCase) {
    ASSERT_TRUE(Shelf::createSchema(&db()));
    saved(u"Aisle");
    Shelf twin;
    twin.Code = u"AISLE";
    qelString message;
    EXPECT_FALSE(twin.save(message));
    EXPECT_FALSE(message.isEmpty());
    // A refused insert gives the record no key, so it still counts as new and a later save would
    // insert it.
    EXPECT_TRUE(twin.getUid().isEmpty());
}

TEST_P(RecordPatternTest, TotalsMoveInsideTheCallersTransaction) {
    ASSERT_TRUE(Shelf::createSchema(&db()));
    Shelf s;
    s.Code = u"t";
    s.Stock = 10;
    qelString message;
    ASSERT_TRUE(s.save(message));
    ASSERT_TRUE(db().BeginTransaction());
    // The adjustment is made on the row; s itself keeps its Stock of 10. The rollback undoes it,
    // so the -2.5 leaves no trace in the final total.
    ASSERT_TRUE(Shelf::adjust(s.getUid(), u"Stock", -2.5, message)) << ascii(message);
    ASSERT_TRUE(db().RollbackTransaction());
    ASSERT_TRUE(db().BeginTransaction());
    ASSERT_TRUE(Shelf::adjust(s.getUid(), u"Stock", 0.1, message)) << ascii(message);
    ASSERT_TRUE(Shelf::adjust(s.getUid(), u"Stock", 0.2, message)) << ascii(message);
    ASSERT_TRUE(db().CommitTransaction());
    // A save of the record loaded earlier does not write its old total back.
    s.Stock = 99;
    ASSERT_TRUE(s.save(message));
    Shelf back;
    ASSERT_TRUE(back.loadByUid(s.getUid()));
    // 10 + 0.1 + 0.2 gives 10.30, without the -2.5 and without the 99. Cents are compared because
    // 0.1 and 0.2 are not exact in binary.
    EXPECT_EQ(qelMoney::cents(back.Stock), 1030);
    EXPECT_FALSE(Shelf::adjust(q("missing"), u"Stock", 1, message));
    EXPECT_EQ(ascii(message), "The record no longer exists");
    // Code is a text column, so there is no total to move and the call fails although the row
    // exists.
    EXPECT_FALSE(Shelf::adjust(s.getUid(), u"Code", 1, message));
}

RECORDS_TEST_BACKENDS(RecordPatternTest);

TEST(RecordValues, DatesAndTimes) {
    // A date is eight digits naming a real day: 2000 and 2024 have a 29 February, 2023 and 2100 do
    // not. A time is four digits from 0000 to 2359, so 930 lacks its leading zero.
    struct Case {
        const char16_t* text;
        bool date, time;
    } cases[] = {{u"20240229", true, false}, {u"20230229", false, false}, {u"21000229", false, false},
                 {u"20000229", true, false}, {u"20241231", true, false}, {u"20241232", false, false},
                 {u"20241301", false, false}, {u"2024011", false, false},  {u"2024-1-1", false, false},
                 {u"0000", false, true},     {u"2359", false, true},      {u"2400", false, false},
                 {u"1260", false, false},    {u"930", false, false},      {u"", false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(qelRecordValues::isValidDate(qelString(c.text)), c.date) << ascii(qelString(c.text));
        EXPECT_EQ(qelRecordValues::isValidTime(qelString(c.text)), c.time) << ascii(qelString(c.text));
    }
    EXPECT_EQ(qelMoney::cents(0.005), 1);
    EXPECT_EQ(qelMoney::cents(-2.125), -213);
}

// Chosen for the places where rounding goes astray: exact ties such as 0.125 and 12.5, near ties
// such as 1.005, which lies just below in binary, negatives that round to zero, and 1e300, far
// beyond a 64-bit integer.
const double amounts[] = {0,        -0.0,       0.005,   -0.005, 1.005, 2.675, 0.125, -2.125,
                          1e15 / 3, 123456.785, -99.995, 1e-9,   4.35,  1e300, 12.5,  -0.4999};

// Amounts are written as the text formatter writes them, ties and signs included.
TEST(RecordValues, AmountsAreWrittenAsTheFormatterWritesThem) {
    for (double v : amounts)
        for (int decimals : {0, 1, 2, 3, 4, 6})
            EXPECT_EQ(ascii(qelRecordValues::writeAmount(v, decimals)), ascii(qelString::fromDouble(v, decimals)))
                << v << " with " << decimals;
}

// An amount given as a number is the number its written text reads back as,
// to the last bit, and its text is that text.
TEST(RecordValues, AmountsAsNumbersAreWhatTheirTextsStandFor) {
    for (double v : amounts)
        for (int decimals : {0, 1, 2, 3, 4, 6}) {
            double number = 0.0;
            ASSERT_TRUE(qelRecordValues::storedAmount(v, decimals, number));
            const qelString text = qelRecordValues::writeAmount(v, decimals);
            const double read = text.toDouble();
            // Compared byte by byte because == takes 0.0 and -0.0 for equal, and the sign of a
            // zero has to match too.
            EXPECT_EQ(std::memcmp(&number, &read, sizeof number), 0) << v << " with " << decimals;
            FieldValue field;
            field.setNumber(number, decimals);
            EXPECT_EQ(ascii(field.text()), ascii(text)) << v << " with " << decimals;
        }
    double number = 0.0;
    // NaN has no stored number, so the caller is told by the result and must not use the number.
    EXPECT_FALSE(qelRecordValues::storedAmount(std::nan(""), 2, number));
}

}  // namespace
