// The journal lines of the forecourt system: an imported line is stored once
// however often its file is read, distinct lines of one sale event are all
// kept, rows typed in by hand are always stored.

#include "records/CollectedTax.h"
#include "records/FuelSale.h"
#include "records/FuelStickReading.h"
#include "records/GasStationStorePurchase.h"
#include "records/GasStationStoreSale.h"
#include "records/TenderInfo.h"
#include "tests/records/RecordTestSupport.h"

using namespace rectest;

namespace {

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
        return one("SELECT COUNT(*) FROM FuelSale") + one("SELECT COUNT(*) FROM GasStationStoreSale") +
               one("SELECT COUNT(*) FROM TenderInfo") + one("SELECT COUNT(*) FROM CollectedTax");
    }
};

TEST_P(JournalTest, AFileReadTwiceStoresEveryLineOnce) {
    EXPECT_EQ(importEvent(u"9001"), 8);
    EXPECT_EQ(counts(), "2222");
    EXPECT_EQ(importEvent(u"9001"), 0);
    EXPECT_EQ(counts(), "2222");
    EXPECT_EQ(importEvent(u"9002"), 8);
    EXPECT_EQ(counts(), "4444");
}

TEST_P(JournalTest, RowsTypedInByHandAreAlwaysStored) {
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
    edit.LineSequence = u"6";
    qelString message;
    int existing = 0;
    ASSERT_TRUE(edit.save(message, existing)) << ascii(message);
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
    EXPECT_EQ(one("SELECT AccountFirstName FROM TenderInfo") + one("SELECT AccountLastName FROM TenderInfo"), "");
    EXPECT_EQ(ascii(tender.AccountNumber), "1234");
}

TEST_P(JournalTest, StorePurchasesAndStickReadings) {
    GasStationStorePurchase p;
    qelString message;
    EXPECT_FALSE(p.save(message));
    EXPECT_EQ(ascii(message), "Supplier ID is not set");
    p.SupplierID = u"S1";
    p.InvoiceNo = u"INV-1";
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
    EXPECT_TRUE(reading.loadByEntryDateAndFuelTypeId(u"20240610", u"f1"));
    FuelSale sale;
    EXPECT_FALSE(sale.loadByEntryDatePositionIdAndFuelTypeId(u"20240610", u"1", u"F1"));
    EXPECT_DOUBLE_EQ(sale.Gallons, 0.0);
}

RECORDS_TEST_BACKENDS(JournalTest);

}  // namespace
