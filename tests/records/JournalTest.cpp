// The journal lines of the forecourt system: an imported line is stored once
// however often its file is read, distinct lines of one sale event are all
// kept, rows typed in by hand are always stored.

#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "db/ReadOnlyCursor.h"
#include "records/CollectedTax.h"
#include "records/FuelSale.h"
#include "records/FuelStickReading.h"
#include "records/GasStationStorePurchase.h"
#include "records/GasStationStoreSale.h"
#include "records/TenderInfo.h"
#include "tests/records/RecordTestSupport.h"

using namespace rectest;

namespace {

// Gives the tests a database holding the six journal tables, and two helpers that work as a pair:
// importEvent stores one fixed sale event under a given transaction, and counts shows how many
// rows that left in four of the tables.
class JournalTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (bool ok : {FuelSale::createSchema(&db()), FuelStickReading::createSchema(&db()),
                        GasStationStoreSale::createSchema(&db()), GasStationStorePurchase::createSchema(&db()),
                        TenderInfo::createSchema(&db()), CollectedTax::createSchema(&db())})
            ASSERT_TRUE(ok);
    }

    // One sale event of a journal file: two fuel lines of one grade and
    // position, two items of one code, a split tender in one tender code
    // and two lines of one tax. Returns how many lines were new.
    int importEvent(const char16_t* transaction) {
        int added = 0;
        // Fills in what the lines of one event share, then saves. The record types have the same
        // field names, so one generic lambda serves all four. existing starts at 1, so a save that
        // fails to report a new line is not counted as one.
        auto stored = [&](auto& line, const char16_t* sequence) {
            line.EntryDate = u"20240610";
            line.EventDate = u"20240610";
            line.EventTime = u"101500";
            line.TransactionID = transaction;
            line.LineSequence = sequence;
            qelString message;
            int existing = 1;
            EXPECT_TRUE(line.save(message, existing)) << ascii(message);
            if (!existing) ++added;
        };
        // The two lines of a pair differ in nothing but their sequence. If the sequence were not
        // part of what identifies a line, the second would be taken for the first and the event
        // would add 4 lines, not 8.
        for (const char16_t* sequence : {u"1", u"2"}) {
            FuelSale fuel;
            fuel.PositionID = u"4";
            fuel.FuelTypeID = u"001";
            fuel.Gallons = 10;
            stored(fuel, sequence);
        }
        for (const char16_t* sequence : {u"3", u"4"}) {
            GasStationStoreSale item;
            item.CashierID = u"7";
            item.RegisterID = u"1";
            item.POSCode = u"0123456789";
            item.Quantity = 1;
            stored(item, sequence);
        }
        for (const char16_t* sequence : {u"5", u"6"}) {
            TenderInfo tender;
            tender.CashierID = u"7";
            tender.RegisterID = u"1";
            tender.TenderName = u"cash";
            tender.Amount = 10;
            stored(tender, sequence);
        }
        for (const char16_t* sequence : {u"7", u"8"}) {
            CollectedTax tax;
            tax.CashierID = u"7";
            tax.RegisterID = u"1";
            tax.TaxID = u"101";
            tax.CollectedTaxAmount = 0.7;
            stored(tax, sequence);
        }
        return added;
    }

    std::string counts() {
        // The four counts are joined as text, so "2222" means two rows in each table. This is
        // readable as long as each count has one digit.
        return one("SELECT COUNT(*) FROM FuelSale") + one("SELECT COUNT(*) FROM GasStationStoreSale") +
               one("SELECT COUNT(*) FROM TenderInfo") + one("SELECT COUNT(*) FROM CollectedTax");
    }
};

TEST_P(JournalTest, AFileReadTwiceStoresEveryLineOnce) {
    // Two lines in each of four tables make 8. The same transaction again adds 0, while another
    // transaction ID makes all 8 lines new although nothing else differs.
    EXPECT_EQ(importEvent(u"9001"), 8);
    EXPECT_EQ(counts(), "2222");
    EXPECT_EQ(importEvent(u"9001"), 0);
    EXPECT_EQ(counts(), "2222");
    EXPECT_EQ(importEvent(u"9002"), 8);
    EXPECT_EQ(counts(), "4444");
}

TEST_P(JournalTest, ALineIsKnownByItsKeyInAnyLetterCase) {
    // A line read again with its event's texts in other letters, ASCII or
    // beyond, is the line stored already; other texts make a new line.
    struct Case {
        const char16_t *first, *again;
        bool added;
    } cases[] = {
        {u"ab-éz", u"AB-ÉZ", false},
        {u"Txü", u"tXÜ", false},
        {u"9", u"9", false},
        {u"ab", u"ac", true},
    };
    int event = 0;
    for (const Case& c : cases) {
        // Each case gets a cashier of its own, so that a line can match only the other line of its
        // case and never one left by an earlier case.
        const qelString cashier = qelString::fromInt(++event);
        int existing = 0;
        for (const char16_t* transaction : {c.first, c.again}) {
            TenderInfo line;
            line.EntryDate = u"20240610";
            line.EventDate = u"20240610";
            line.EventTime = u"101500";
            line.CashierID = cashier;
            line.TransactionID = transaction;
            line.LineSequence = u"1";
            line.TenderName = u"cash";
            qelString message;
            ASSERT_TRUE(line.save(message, existing)) << ascii(message);
        }
        // existing holds the answer of the second save here, since each save overwrites it.
        EXPECT_EQ(existing, c.added ? 0 : 1) << ascii(qelString(c.first));
    }
    // The first three cases leave one row each and the last leaves two: 3 + 2 = 5.
    EXPECT_EQ(one("SELECT COUNT(*) FROM TenderInfo"), "5");
}

TEST_P(JournalTest, RowsTypedInByHandAreAlwaysStored) {
    // Both rounds save identical rows. They lack the event date, event time and line sequence that
    // an imported line has, and the store sale shows that a transaction ID alone is not enough to
    // treat a row as a repeat.
    for (int i = 0; i < 2; ++i) {
        TenderInfo tender;
        tender.EntryDate = u"20240610";
        tender.TenderName = u"Cash";
        tender.Amount = 5;
        GasStationStoreSale item;
        item.EntryDate = u"20240610";
        item.TransactionID = u"55";
        item.POSCode = u"A1";
        qelString message;
        // Starts at 1 so that the save has to set it to 0 itself.
        int existing = 1;
        ASSERT_TRUE(tender.save(message, existing)) << ascii(message);
        EXPECT_EQ(existing, 0);
        ASSERT_TRUE(item.save(message, existing)) << ascii(message);
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM TenderInfo"), "2");
    EXPECT_EQ(one("SELECT COUNT(*) FROM GasStationStoreSale"), "2");
}

TEST_P(JournalTest, ALoadedLineIsUpdatedInPlace) {
    importEvent(u"9001");
    std::vector<TenderInfo> tenders;
    ASSERT_TRUE(TenderInfo::loadList(tenders, {}, u"NativeID", 1));
    ASSERT_EQ(tenders.size(), 2u);
    TenderInfo edit;
    ASSERT_TRUE(edit.loadByUid(tenders[0].qeluid));
    edit.Amount = 12.5;
    // 6 is the sequence that the event's second tender was imported with. The save must still go
    // to the row of the loaded key: it may neither add a row nor switch to another line that has
    // the same event texts.
    edit.LineSequence = u"6";
    qelString message;
    int existing = 0;
    ASSERT_TRUE(edit.save(message, existing)) << ascii(message);
    // For a loaded record, 1 means that its row was already there and has been updated.
    EXPECT_EQ(existing, 1);
    EXPECT_EQ(one("SELECT COUNT(*) FROM TenderInfo"), "2");
    EXPECT_DOUBLE_EQ(std::stod(one("SELECT Amount FROM TenderInfo WHERE qeluid = ?", {qelSqlValue(edit.qeluid)})),
                     12.5);
}

TEST_P(JournalTest, ChecksAndTheDateRule) {
    struct Case {
        const char16_t *fuelType, *date;
        const char* result;
    } cases[] = {
        {u"", u"2024061", "Fuel Type ID is not set"}, {u"001", u"2024061", "Entry Date not set"},
        {u"001", u"202406100", "Entry Date not set"}, {u"001", u"20241301", "Entry Date not set"},
        {u"001", u" 20240610 ", "saved"},
    };
    for (const Case& c : cases) {
        FuelSale sale;
        sale.FuelTypeID = c.fuelType;
        sale.EntryDate = c.date;
        qelString message;
        int existing = 0;
        EXPECT_EQ(sale.save(message, existing) ? std::string("saved") : ascii(message), c.result);
        if (std::string(c.result) == "saved") {
            // The object is corrected as well as the row, so the caller sees the trimmed date
            // after the save.
            EXPECT_EQ(ascii(sale.EntryDate), "20240610");
        }
    }
    TenderInfo tender;
    qelString message;
    int existing = 0;
    EXPECT_FALSE(tender.save(message, existing));
    EXPECT_EQ(ascii(message), "Tender Name is not set");
    GasStationStoreSale item;
    EXPECT_FALSE(item.save(message, existing));
    EXPECT_EQ(ascii(message), "POSCode is not set");
    // A tax line has no required text: with a valid entry date it is stored even without a tax ID.
    CollectedTax tax;
    tax.EntryDate = u"20240610";
    EXPECT_TRUE(tax.save(message, existing)) << ascii(message);
}

TEST_P(JournalTest, AStoreSaleWorksOutItsPriceDifference) {
    GasStationStoreSale item;
    item.EntryDate = u"20240610";
    item.POSCode = u"A1";
    item.SalePrice = 1.5;
    item.RegularPrice = 2.0;
    item.Quantity = 4;
    // A value that save must overwrite: the adjustment is (1.5 - 2.0) * 4 = -2.0, negative when an
    // item is sold below its regular price.
    item.AdjustmentAmount = 99;
    qelString message;
    int existing = 0;
    ASSERT_TRUE(item.save(message, existing));
    EXPECT_DOUBLE_EQ(item.AdjustmentAmount, -2.0);
    EXPECT_FALSE(GasStationStoreSale::remove(qelString()));
    ASSERT_TRUE(GasStationStoreSale::remove(item.qeluid));
    EXPECT_EQ(one("SELECT COUNT(*) FROM GasStationStoreSale"), "0");
}

TEST_P(JournalTest, ATenderKeepsOnlyTheLastFourDigitsAndNoHolderName) {
    TenderInfo tender;
    tender.EntryDate = u"20240610";
    tender.TenderName = u"CREDIT";
    tender.AccountNumber = u"4111 1111 1111 1234";
    tender.AccountFirstName = u"Ann";
    tender.AccountLastName = u"Lee";
    qelString message;
    int existing = 0;
    ASSERT_TRUE(tender.save(message, existing)) << ascii(message);
    EXPECT_EQ(one("SELECT AccountNumber FROM TenderInfo"), "1234");
    // The two texts are joined, so the result is empty only if both names are.
    EXPECT_EQ(one("SELECT AccountFirstName FROM TenderInfo") + one("SELECT AccountLastName FROM TenderInfo"), "");
    // The object must be cut down too, or the full number would live on in memory and reach the
    // next user of the record.
    EXPECT_EQ(ascii(tender.AccountNumber), "1234");
}

TEST_P(JournalTest, StorePurchasesAndStickReadings) {
    GasStationStorePurchase p;
    qelString message;
    EXPECT_FALSE(p.save(message));
    EXPECT_EQ(ascii(message), "Supplier ID is not set");
    p.SupplierID = u"S1";
    p.InvoiceNo = u"INV-1";
    // Text that is no date does not stop the save: the next refusal is about the POSCode, and the
    // purchase is stored in the end with this date still set.
    p.InvoiceDate = u"next week";
    EXPECT_FALSE(p.save(message));
    EXPECT_EQ(ascii(message), "POSCode is not set");
    p.POSCode = u"A1";
    EXPECT_FALSE(p.save(message));
    EXPECT_EQ(ascii(message), "Quantity is not set");
    p.Quantity = 3;
    p.Amount = 10;
    ASSERT_TRUE(p.save(message)) << ascii(message);
    GasStationStorePurchase back;
    ASSERT_TRUE(back.loadByUid(p.qeluid));
    EXPECT_DOUBLE_EQ(back.Quantity, 3.0);

    // Two equal readings are both stored and both reported as new, so there is no check for
    // repeats on a reading entered without event data.
    for (int i = 0; i < 2; ++i) {
        FuelStickReading r;
        r.FuelTypeID = u"F1";
        r.EntryDate = u"20240610";
        r.Gallons = 100;
        int existing = 1;
        ASSERT_TRUE(r.save(message, existing)) << ascii(message);
        EXPECT_EQ(existing, 0);
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM FuelStickReading"), "2");
    FuelStickReading reading;
    // "f1" finds the readings stored under "F1": the lookup ignores letter case.
    EXPECT_TRUE(reading.loadByEntryDateAndFuelTypeId(u"20240610", u"f1"));
    FuelSale sale;
    // No fuel sale was stored in this test; after the miss the object holds zero gallons.
    EXPECT_FALSE(sale.loadByEntryDatePositionIdAndFuelTypeId(u"20240610", u"1", u"F1"));
    EXPECT_DOUBLE_EQ(sale.Gallons, 0.0);
}

// Every column of a stored row by its upper-cased name: its text and, on
// SQLite, the kind of value it is stored as.
std::map<std::string, std::string> storedRow(qelDatabase& db, const qelString& table, const qelString& key) {
    std::map<std::string, std::string> row;
    ReadOnlyCursor c;
    const qelString select = qelString(u"SELECT * FROM ") + table + u" WHERE qeluid = ?";
    // An empty map stands for a row that could not be read, so callers have to check for it before
    // they compare two rows.
    if (!c.Open(db.GetNativeConnection(), db.GetDatabaseType(), select, {qelSqlValue(key)}) || !c.FetchNext())
        return row;
    std::vector<std::string> names;
    for (const ColumnInfo& column : c.GetColumns()) {
        qelString name = column.name;
        // Databases differ in the letter case in which they report column names; upper case gives
        // the map one set of keys for all of them.
        names.push_back(ascii(name.makeUpper()));
    }
    for (size_t i = 0; i < names.size(); ++i) row[names[i]] = c.GetFieldValueAt(static_cast<int>(i)).toUtf8();
    c.Close();
    // typeof is an SQLite function. SQLite can store values of different kinds in one column, so
    // equal texts alone would not show that two rows are stored alike.
    if (db.GetDatabaseType() != IDatabase::KindSQLite) return row;
    qelString kinds = u"SELECT ";
    // Builds one typeof(...) per column in the order of names, so that field i of the second query
    // belongs to names[i]. A value then reads like "Y as text".
    for (size_t i = 0; i < names.size(); ++i)
        kinds += qelString(i ? u", typeof(" : u"typeof(") + qelString::fromUtf8(names[i]) + u")";
    kinds += qelString(u" FROM ") + table + u" WHERE qeluid = ?";
    ReadOnlyCursor k;
    // Gives up the values already read, so that a row without its kinds is not mistaken for a
    // complete one.
    if (!k.Open(db.GetNativeConnection(), db.GetDatabaseType(), kinds, {qelSqlValue(key)}) || !k.FetchNext()) return {};
    for (size_t i = 0; i < names.size(); ++i) row[names[i]] += " as " + ascii(k.GetFieldValueAt(static_cast<int>(i)));
    return row;
}

// The stamp of a row agrees with itself and with the key made with it,
// and the row belongs to the location its journal key names; "" or what
// does not agree.
std::string stampFault(std::map<std::string, std::string> row, const std::string& location) {
    // Cuts off the kind that storedRow adds on SQLite. Where there is none, find returns npos and
    // substr keeps the whole value. The map was passed by value, so the caller's row keeps its
    // kinds for later comparison.
    for (auto& [name, value] : row) value = value.substr(0, value.find(" as "));
    const std::string stamp = row["UPDATEDATETIME"];
    // The date and time columns joined end to end must give the 17 characters of the stamp. A
    // missing column reads as an empty text through operator[], so it shows up as a fault and not
    // as a match.
    if (stamp.size() != 17 || stamp != row["LASTUPDATEDATE"] + row["LASTUPDATETIME"]) return "stamp " + stamp;
    if (row["CREATEDDATE"] != row["LASTUPDATEDATE"]) return "created " + row["CREATEDDATE"];
    // rfind with position 0 tests for a prefix: the key must begin with the stamp.
    if (row["QELUID"].rfind(stamp, 0) != 0) return "key " + row["QELUID"] + " under stamp " + stamp;
    // The bar belongs to the prefix, so location "1" does not match a journal key that begins with
    // "12|".
    if (row["LOCATIONID"] != location || row["JOURNALKEY"].rfind(location + "|", 0) != 0)
        return "location " + row["LOCATIONID"] + " of " + row["JOURNALKEY"];
    if (row["ISACTIVE"] != "Y") return "active " + row["ISACTIVE"];
    return "";
}

TEST_P(JournalTest, AnImportedLineIsStoredAsTheRecordsOwnInsertStoresIt) {
    // Each line is stored as an imported line, read back and removed, then
    // stored again by the record's plain save (which writes the same
    // journal key): the two rows hold the same values, stored alike. The
    // lines follow each other so that a placeholder's text is replaced by
    // one of its length, by one beyond ASCII and by an empty one.
    int compared = 0;
    // The line is taken by value and copied once more for the first save, so the plain save below
    // starts from a record that has neither a key nor anything else the first save filled in.
    auto same = [&](auto line, const std::string& location) {
        // Set before either save, since both rows must carry this location.
        db().setLocationId(qelString::fromUtf8(location));
        const qelString table = decltype(line)::tableName();
        auto imported = line;
        qelString message;
        int existing = 1;
        ASSERT_TRUE(imported.save(message, existing)) << ascii(message);
        // A row found as existing would mean that no insert took place and there was nothing to
        // compare.
        ASSERT_EQ(existing, 0);
        std::map<std::string, std::string> first = storedRow(db(), table, imported.qeluid);
        ASSERT_FALSE(first.empty());
        // Read back, the row holds what the line held.
        using Line = decltype(line);
        Line back;
        ASSERT_TRUE(back.loadByUid(imported.qeluid));
        // Turns the fields into texts, so that records of different types can be compared by the
        // same code.
        auto texts = [](const Line& l) {
            std::vector<std::string> out;
            for (const FieldValue& f : Line::table().values(l, true)) out.push_back(f.value.toUtf8());
            return out;
        };
        EXPECT_EQ(texts(back), texts(imported)) << ascii(table);
        EXPECT_EQ(stampFault(first, location), "") << ascii(table);
        // The second save writes the same journal key, so the first row has to be gone before it.
        ASSERT_TRUE(db().DeleteRecord(table, imported.qeluid));
        // The qualified name calls the save of the base class and passes by the record's own save,
        // which looks for a line stored already.
        ASSERT_TRUE(line.qelRecord<Line>::save(message)) << ascii(message);
        std::map<std::string, std::string> second = storedRow(db(), table, line.qeluid);
        EXPECT_EQ(stampFault(second, location), "") << ascii(table);
        // These columns differ between two inserts by nature: the key, the row's number and the
        // times. They are checked by stampFault or left out; the comma runs both erases in each
        // round.
        for (const char* own : {"QELUID", "NATIVEID", "LASTUPDATEDATE", "LASTUPDATETIME", "UPDATEDATETIME", "CREATEDDATE"})
            first.erase(own), second.erase(own);
        // On SQLite the kinds are still part of the values, so a number stored as text in one of
        // the rows fails here.
        EXPECT_EQ(first, second) << ascii(table);
        ++compared;
    };
    struct Case {
        const char16_t *transaction, *text, *code;
        double amount;
        const char* location;
    } cases[] = {
        {u"1", u"Cafe", u"A1", 10, "1"},      {u"2", u"Café", u"A2", 2.345, "1"},
        {u"3", u"", u"A3", 0, "2"},           {u"4", u"Cafe", u"ÀÉÎ", -1.5, "2"},
        {u"40", u"Tea", u"A1", 1e6, "1"},     {u"41", u"Tea", u"B7", 0.005, "1"},
    };
    for (const Case& c : cases) {
        auto event = [&](auto& line, const char16_t* sequence) {
            line.EntryDate = u"20240610";
            line.EventDate = u"20240610";
            line.EventTime = u"101500";
            line.TransactionID = c.transaction;
            line.LineSequence = sequence;
        };
        FuelSale fuel;
        event(fuel, u"1");
        fuel.PositionID = c.code;
        // The case with the empty text needs a stand-by here, because a fuel sale without a fuel
        // type is refused; the tender name below is handled the same way.
        fuel.FuelTypeID = c.text[0] ? c.text : u"001";
        fuel.Gallons = c.amount;
        fuel.Amount = c.amount * 3;
        same(fuel, c.location);
        GasStationStoreSale item;
        event(item, u"2");
        item.CashierID = c.code;
        item.POSCode = u"0123456789";
        item.Description = c.text;
        item.Quantity = 2;
        item.SalePrice = c.amount;
        same(item, c.location);
        TenderInfo tender;
        event(tender, u"3");
        tender.TenderName = c.text[0] ? c.text : u"cash";
        tender.CardType = c.code;
        tender.Amount = c.amount;
        same(tender, c.location);
        CollectedTax tax;
        event(tax, u"4");
        tax.TaxID = c.code;
        tax.CollectedTaxAmount = c.amount;
        same(tax, c.location);
    }
    // Six cases with four record types each. A failed ASSERT inside the lambda leaves just the
    // lambda, before the count, so a comparison cut short is missing from this number.
    EXPECT_EQ(compared, 24);
}

TEST_P(JournalTest, EveryImportedLineCarriesTheStampOfItsKeyAndTheLocationInForce) {
    // Lines over several milliseconds, the location changed in between:
    // each row's stamp is the one its key was made with.
    std::vector<std::pair<qelString, std::string>> stored;
    for (int i = 0; i < 240; ++i) {
        const std::string location = i >= 80 && i < 160 ? "7" : "1";
        db().setLocationId(qelString::fromUtf8(location));
        TenderInfo line;
        line.EntryDate = u"20240610";
        line.EventDate = u"20240610";
        line.EventTime = u"101500";
        // Quotient and remainder give each line its own pair: i = 17 is transaction 2, sequence 2.
        // No line can be taken for a repeat, and the 240 lines form 30 transactions of 8.
        line.TransactionID = qelString::fromInt(i / 8);
        line.LineSequence = qelString::fromInt(i % 8 + 1);
        line.TenderName = u"cash";
        qelString message;
        int existing = 1;
        ASSERT_TRUE(line.save(message, existing)) << ascii(message);
        // The location is kept beside the key, because the rows are read back after the loop, when
        // the database is set to the last location again.
        stored.emplace_back(line.qeluid, location);
        // Waits at least 1.5 ms after each 20 lines, which is longer than one step of a stamp in
        // milliseconds, so the next group gets a later stamp.
        if (i % 20 == 19) std::this_thread::sleep_for(std::chrono::microseconds(1500));
    }
    std::set<std::string> stamps;
    for (const auto& [key, location] : stored) {
        std::map<std::string, std::string> row = storedRow(db(), u"TenderInfo", key);
        ASSERT_EQ(stampFault(row, location), "") << ascii(key);
        stamps.insert(row["UPDATEDATETIME"]);
    }
    // Eleven of the twelve pauses lie between lines and separate twelve groups, so at least 10
    // different stamps are expected. Fewer would mean that a stamp was reused after its time had
    // passed.
    EXPECT_GE(stamps.size(), 10u);
}

RECORDS_TEST_BACKENDS(JournalTest);

}  // namespace
