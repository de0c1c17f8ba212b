// Products: checks, lookups in any letter case, the count that only moves
// by relative updates, serial-numbered stock, the SKU change.

#include "records/Product.h"
#include "records/ProductPart.h"
#include "records/StockServices.h"
#include "tests/records/RecordTestSupport.h"

using namespace rectest;

namespace {

// Exercises a product from its first save through lookups, stock movements and a SKU change. The
// fixture builds the product and part tables, because a movement with a serial number acts on
// ProductPart and one without acts on the product's CurrentInventory. stored() supplies a saved
// product and stockOf() reads the count from the table, not from a record that may be stale. Most
// tests alternate between records held in memory and rows changed behind them, to show which of
// the two wins.
class ProductTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(Product::createSchema(&db()));
        ASSERT_TRUE(ProductPart::createSchema(&db()));
    }

    // A stored product; its key.
    qelString stored(const char16_t* sku, double stock = 0.0, const char16_t* name = u"Widget") {
        Product p;
        p.Sku = sku;
        p.Name = name;
        p.CategoryID = u"CAT1";
        p.CurrentInventory = stock;
        qelString message;
        EXPECT_TRUE(p.save(message)) << ascii(message);
        return p.qeluid;
    }

    // CurrentInventory must not be NULL here, as std::stod throws on text that is not a number.
    double stockOf(const qelString& key) {
        return std::stod(one("SELECT CurrentInventory FROM Product WHERE qeluid = ?", {qelSqlValue(key)}));
    }
};

TEST_P(ProductTest, SaveRefusesWhatIsMissingOrTaken) {
    stored(u"ABC-1");
    // Each row breaks one rule and is otherwise valid, so the message can come only from that
    // rule. The last differs from ABC-1 in letter case and name and is still taken.
    struct Case {
        const char16_t *sku, *name, *category, *message;
    } cases[] = {
        {u"", u"Widget", u"CAT1", u"Sku is not set"},
        {u"NEW", u"", u"CAT1", u"Product name is not set"},
        {u"NEW", u"Widget", u"", u"Category is not set"},
        {u"abc-1", u"Other", u"CAT1", u"This sku is already assigned to another product"},
    };
    for (const Case& c : cases) {
        Product p;
        p.Sku = c.sku;
        p.Name = c.name;
        p.CategoryID = c.category;
        qelString message;
        EXPECT_FALSE(p.save(message));
        EXPECT_EQ(ascii(message), ascii(c.message));
        // A refused save leaves the key empty, so the record still counts as new and can be
        // corrected and saved again.
        EXPECT_EQ(p.qeluid.length(), 0);
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM Product"), "1");
}

TEST_P(ProductTest, RoundTripOfEveryKindOfColumn) {
    Product p;
    p.Sku = u"RING-18K";
    p.Name = u"Ring";
    p.CategoryID = u"CAT1";
    p.IsSerialized = 1;
    // Chosen to show rounding to cents: 19.999 reads back as 20.0.
    p.Price = 19.999;
    p.BinNumber = 12;
    p.BackgroundColor = qelColor(12, 34, 56);
    p.Cutlet = u"Medium";
    p.Table = u"57%";
    p.RentalDurationPeriod = u"DAYS";
    qelString message;
    ASSERT_TRUE(p.save(message)) << ascii(message);
    // save() also fills in NativeID on the record.
    EXPECT_GT(p.NativeID.length(), 0);

    Product back;
    ASSERT_TRUE(back.loadBySku(u"ring-18k"));
    EXPECT_EQ(ascii(back.qeluid), ascii(p.qeluid));
    EXPECT_EQ(back.IsSerialized, 1);
    EXPECT_EQ(back.IsCombo, 0);
    EXPECT_DOUBLE_EQ(back.Price, 20.0);
    EXPECT_EQ(back.BinNumber, 12);
    EXPECT_EQ(back.BackgroundColor.red, 12);
    EXPECT_EQ(back.ForegroundColor.red, 0);
    EXPECT_EQ(ascii(back.Table), "57%");
    EXPECT_EQ(ascii(back.Cutlet), "Medium");
    EXPECT_EQ(one("SELECT IsCombo FROM Product"), "N");

    // A lower-case y written from elsewhere is read as set, and the next save turns it into the
    // usual Y.
    db().ExecuteSql(q("UPDATE Product SET IsCombo = 'y'"));
    ASSERT_TRUE(back.loadByUid(p.qeluid));
    EXPECT_EQ(back.IsCombo, 1);
    ASSERT_TRUE(back.save(message)) << ascii(message);
    EXPECT_EQ(one("SELECT IsCombo FROM Product"), "Y");
    EXPECT_TRUE(back.loadByName(u"RING"));
    // A failed load also drops the key of the product loaded before, so back cannot be mistaken
    // for it.
    EXPECT_FALSE(back.loadByImportedProductId(u"X1"));
    EXPECT_EQ(back.qeluid.length(), 0);
}

TEST_P(ProductTest, SavingALoadedProductSucceedsAndOthersSeeNoDeactivatedSku) {
    qelString key = stored(u"SKU-1");
    Product p;
    ASSERT_TRUE(p.loadByUid(key));
    qelString message;
    // The duplicate check leaves out the product's own row; otherwise no loaded product could be
    // saved.
    EXPECT_TRUE(p.save(message)) << ascii(message);

    // Deactivating the product hides it from the SKU lookup and frees the SKU. The old row stays,
    // so the second save brings the count to 2.
    db().ExecuteSql(q("UPDATE Product SET isactive = 'N'"));
    EXPECT_FALSE(p.loadBySku(u"SKU-1"));
    stored(u"SKU-1");
    EXPECT_EQ(one("SELECT COUNT(*) FROM Product"), "2");
}

TEST_P(ProductTest, ALongTextIsRefusedNamingItsField) {
    Product p;
    p.Sku = u"SKU-1";
    p.Name = u"Widget";
    p.CategoryID = u"CAT1";
    // Eleven characters are more than Size takes. The save is refused, not shortened, and the
    // message has to name the field.
    p.Size = u"12345678901";
    qelString message;
    EXPECT_FALSE(p.save(message));
    EXPECT_NE(ascii(message).find("Size"), std::string::npos) << ascii(message);
}

TEST_P(ProductTest, StockIsWrittenOnInsertAndMovesOnlyRelatively) {
    qelString key = stored(u"SKU-1", 5.0);
    // The editor loads the count 5 before the movements, as a screen left open would.
    Product editor;
    ASSERT_TRUE(editor.loadByUid(key));
    qelString message;
    ASSERT_TRUE(Product::adjustStock(key, qelString(), 2.75, message)) << ascii(message);
    ASSERT_TRUE(Product::adjustStock(key, qelString(), -1.0, message)) << ascii(message);
    editor.Price = 3.5;
    // An update must not write the count: 5 + 2.75 - 1 gives 6.75, and neither the stale 5 nor
    // this 99 may replace it.
    editor.CurrentInventory = 99.0;
    ASSERT_TRUE(editor.save(message)) << ascii(message);
    EXPECT_DOUBLE_EQ(stockOf(key), 6.75);

    // A NULL count is treated as 0, so adding 3 gives 3; a plain NULL + 3 in SQL would stay NULL.
    db().ExecuteSql(q("UPDATE Product SET CurrentInventory = NULL"));
    ASSERT_TRUE(updateProductStock(key, qelString(), 3.0, message)) << ascii(message);
    EXPECT_DOUBLE_EQ(stockOf(key), 3.0);
    // A change of zero and a movement without a product key have nothing to do and succeed, while
    // a key that matches no product is an error.
    EXPECT_TRUE(Product::adjustStock(key, qelString(), 0.0, message));
    EXPECT_TRUE(updateProductStock(qelString(), qelString(), 4.0, message));
    EXPECT_FALSE(Product::adjustStock(u"NO-SUCH-KEY", qelString(), 1.0, message));
}

TEST_P(ProductTest, ASerialNumberMovesItsPartAndNotTheCount) {
    qelString key = stored(u"PHONE", 1.0);
    ProductPart part;
    // The part refers to the product by its key, not by its SKU.
    part.ProductID = key;
    part.SerialNumber = u"SN-100";
    qelString message;
    ASSERT_TRUE(part.save(message)) << ascii(message);

    // With a serial number only the sign matters: -1 takes the part out of stock and 3 puts it
    // back, while the count stays at 1.
    ASSERT_TRUE(Product::adjustStock(key, u"sn-100", -1.0, message)) << ascii(message);
    EXPECT_EQ(one("SELECT IsInStock FROM ProductPart"), "N");
    ASSERT_TRUE(Product::adjustStock(key, u"SN-100", 3.0, message)) << ascii(message);
    EXPECT_EQ(one("SELECT IsInStock FROM ProductPart"), "Y");
    EXPECT_DOUBLE_EQ(stockOf(key), 1.0);

    // Cleared so that the text checked below can come only from this call.
    message = qelString();
    EXPECT_FALSE(Product::adjustStock(key, u"SN-999", -1.0, message));
    EXPECT_NE(ascii(message).find("SN-999"), std::string::npos);
    EXPECT_DOUBLE_EQ(stockOf(key), 1.0);
}

TEST_P(ProductTest, AnEditorOnAnotherConnectionKeepsTheCountRight) {
    qelString key = stored(u"SKU-1", 10.0);
    // A second connection to the same scratch database stands for another workstation: the same
    // file under SQLite, the same schema name under MariaDB.
    dbtest::TestDatabase other;
    if (GetParam() == Backend::SQLite) {
        other.SetDatabaseType(IDatabase::KindSQLite);
        ASSERT_TRUE(other.Connect(q(scratch.folder.file("test.db")), qelString(), qelString(), 0, qelString(),
                                  qelString(), 0));
    } else {
        other.SetDatabaseType(IDatabase::KindMariaDB);
        ASSERT_TRUE(other.Connect(q(scratch.name), q("MariaDB Unicode"), q("127.0.0.1"), dbtest::mariadbPort(),
                                  q("qeltest"), q("qeltest"), 0));
    }
    Product editor;
    // Loaded while the count is 10, before the other connection changes it.
    ASSERT_TRUE(editor.loadByUid(key));

    // useDatabase() switches the connection that records work on, so it has to point back to the
    // first one before the editor saves.
    qelRecordStore::useDatabase(&other);
    qelString message;
    ASSERT_TRUE(Product::adjustStock(key, qelString(), -4.0, message)) << ascii(message);
    qelRecordStore::useDatabase(&db());

    editor.Name = u"Renamed";
    ASSERT_TRUE(editor.save(message)) << ascii(message);
    // 10 - 4 leaves 6; had the save written the editor's loaded count, it would be 10 again.
    EXPECT_DOUBLE_EQ(stockOf(key), 6.0);
    other.Close();
}

TEST_P(ProductTest, ChangeSkuChecksItsArgumentsAndTheStoredSku) {
    qelString key = stored(u"OLD-1");
    stored(u"TAKEN", 0.0, u"Other");
    // A null key stands for the key of the stored product, which is known only at run time; the
    // empty text in the first row tests a blank key.
    struct Case {
        const char16_t *key, *oldSku, *newSku, *message;
    } cases[] = {
        {u"", u"OLD-1", u"NEW-1", u"Product ID cannot be blank"},
        {nullptr, u"", u"NEW-1", u"Old Sku cannot be blank"},
        {nullptr, u"OLD-1", u"", u"New Sku cannot be blank"},
        {nullptr, u"OLD-1", u"taken", u"This new sku is already assigned to another product"},
        {nullptr, u"WRONG", u"NEW-1", u"The old sku is not the sku of this product"},
    };
    for (const Case& c : cases) {
        qelString message;
        EXPECT_FALSE(Product::changeSku(c.key ? qelString(c.key) : key, c.oldSku, c.newSku, message));
        EXPECT_EQ(ascii(message), ascii(c.message));
    }
    qelString message;
    // Changing only the letter case is allowed, so the product itself is not counted as the holder
    // of the new SKU. The next call must then give old-1 as the old one.
    EXPECT_TRUE(Product::changeSku(key, u"OLD-1", u"old-1", message)) << ascii(message);
    EXPECT_TRUE(Product::changeSku(key, u"old-1", u"NEW-1", message)) << ascii(message);
    Product p;
    ASSERT_TRUE(p.loadBySku(u"new-1"));
    EXPECT_EQ(ascii(p.qeluid), ascii(key));
}

TEST_P(ProductTest, StockStateFromOrdersIsOpenUnderTheRentalStockRule) {
    qelString key = stored(u"SKU-1");
    // The starting values differ from the expected ones, so the checks show that the call sets
    // both flags and empties the message.
    int inStock = 0, out = 0;
    qelString message = u"old";
    Product::getStockStateFromOrders(key, inStock, out, message);
    EXPECT_EQ(inStock, 1);
    EXPECT_EQ(out, 1);
    EXPECT_EQ(message.length(), 0);
    Product::getStockStateFromOrders(u"NO-SUCH-KEY", inStock, out, message);
    // An unknown product gets the same answer: both flags are 1, which sums to 2.
    EXPECT_EQ(inStock + out, 2);
}

RECORDS_TEST_BACKENDS(ProductTest);

}  // namespace
