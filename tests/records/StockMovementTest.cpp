// Receipts move the product's stock by exactly what changed, fractions
// included; adjustments and rental history are only recorded.

#include "records/InventoryAdjustment.h"
#include "records/Product.h"
#include "records/ProductInventory.h"
#include "records/ProductRentalHistory.h"
#include "tests/records/RecordTestSupport.h"

using namespace rectest;

namespace {

// Each test starts with two products holding 10 units each, saves receipts, adjustments or rental
// history against them, and reads the stock back with plain SQL rather than through the record
// classes. Expected values follow from that 10 and from the moves before them, so the steps within
// a test depend on their order.
class StockMovementTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // A skip or a failed assertion in the base SetUp returns only from that function, so it
        // has to be looked for here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        for (bool ok : {Product::createSchema(&db()), ProductInventory::createSchema(&db()),
                        InventoryAdjustment::createSchema(&db()), ProductRentalHistory::createSchema(&db())})
            ASSERT_TRUE(ok);
        first = product(u"A-1");
        second = product(u"B-1");
    }

    qelString product(const char16_t* sku) {
        Product p;
        p.Sku = sku;
        p.Name = sku;
        p.CategoryID = u"CAT1";
        p.CurrentInventory = 10.0;
        qelString message;
        EXPECT_TRUE(p.save(message)) << ascii(message);
        return p.qeluid;
    }

    double stock(const qelString& key) {
        return std::stod(one("SELECT CurrentInventory FROM Product WHERE qeluid = ?", {qelSqlValue(key)}));
    }

    qelString first, second;
};

TEST_P(StockMovementTest, ReceiptsMoveTheStockByWhatChanged) {
    ProductInventory receipt;
    qelString message;
    EXPECT_FALSE(receipt.save(message));
    EXPECT_EQ(ascii(message), "Product ID is not set");

    receipt.ProductID = first;
    receipt.Quantity = 2.75;
    receipt.Cost = 1.234;
    ASSERT_TRUE(receipt.save(message)) << ascii(message);
    EXPECT_DOUBLE_EQ(stock(first), 12.75);
    // Saving the same receipt again changes no quantity, so the stock stays at 12.75.
    ASSERT_TRUE(receipt.save(message));
    EXPECT_DOUBLE_EQ(stock(first), 12.75);

    ProductInventory edit;
    ASSERT_TRUE(edit.loadByUid(receipt.qeluid));
    EXPECT_DOUBLE_EQ(edit.Cost, 1.23);
    // From 2.75 to 8 is a move of 5.25: 12.75 + 5.25 = 18.
    edit.Quantity = 8;
    ASSERT_TRUE(edit.save(message));
    EXPECT_DOUBLE_EQ(stock(first), 18.0);
    // The change is counted from the 8 just saved, not from the 2.75 first loaded: 18 - 3 = 15.
    edit.Quantity = 5;
    ASSERT_TRUE(edit.save(message));
    EXPECT_DOUBLE_EQ(stock(first), 15.0);

    // A change of product takes the receipt's 5 from the first (15 to 10) and gives it to the
    // second (10 to 15).
    edit.ProductID = second;
    ASSERT_TRUE(edit.save(message));
    EXPECT_DOUBLE_EQ(stock(first), 10.0);
    EXPECT_DOUBLE_EQ(stock(second), 15.0);

    // A receipt loaded and saved untouched moves nothing.
    ProductInventory back;
    ASSERT_TRUE(back.loadByUid(receipt.qeluid));
    ASSERT_TRUE(back.save(message));
    EXPECT_DOUBLE_EQ(stock(second), 15.0);

    ProductInventory negative;
    negative.ProductID = first;
    // A negative receipt takes stock away: 10 - 3 = 7.
    negative.Quantity = -3;
    ASSERT_TRUE(negative.save(message));
    EXPECT_DOUBLE_EQ(stock(first), 7.0);
    ProductInventory none;
    none.ProductID = first;
    ASSERT_TRUE(none.save(message));
    EXPECT_DOUBLE_EQ(stock(first), 7.0);

    // Removing a receipt does not undo its move: the stock stays at 7 and does not go back to 10.
    // An empty key is refused.
    ASSERT_TRUE(ProductInventory::remove(negative.qeluid));
    EXPECT_DOUBLE_EQ(stock(first), 7.0);
    EXPECT_FALSE(ProductInventory::remove(qelString()));
}

// A move of less than half a unit is a move: stored and read back as it was.
TEST_P(StockMovementTest, AMoveOfAQuarterUnitIsStoredAndReadBack) {
    ProductInventory receipt;
    receipt.ProductID = first;
    receipt.Quantity = 0.25;
    qelString message;
    ASSERT_TRUE(receipt.save(message)) << ascii(message);
    EXPECT_DOUBLE_EQ(stock(first), 10.25);
    ProductInventory back;
    ASSERT_TRUE(back.loadByUid(receipt.qeluid));
    EXPECT_DOUBLE_EQ(back.Quantity, 0.25);
    Product product;
    ASSERT_TRUE(product.loadByUid(first));
    EXPECT_DOUBLE_EQ(product.CurrentInventory, 10.25);

    // The stock can also be moved without a receipt: 10 - 0.25 = 9.75.
    ASSERT_TRUE(Product::adjustStock(second, qelString(), -0.25, message)) << ascii(message);
    EXPECT_DOUBLE_EQ(stock(second), 9.75);
}

TEST_P(StockMovementTest, AReceiptOfAMissingProductIsNotStored) {
    ProductInventory receipt;
    receipt.ProductID = u"NO-SUCH-PRODUCT";
    receipt.Quantity = 1;
    qelString message;
    EXPECT_FALSE(receipt.save(message));
    EXPECT_GT(message.length(), 0);
    // A refused receipt is left without a key.
    EXPECT_EQ(receipt.qeluid.length(), 0);
    EXPECT_EQ(one("SELECT COUNT(*) FROM ProductInventory"), "0");
}

TEST_P(StockMovementTest, AdjustmentsNeedAQuantityToTheHundredthAndLeaveTheStock) {
    struct Case {
        double quantity;
        bool accepted;
    } cases[] = {{0.5, true}, {-0.99, true}, {0.0, false}, {0.004, false}, {-0.004, false},
                 {0.005, true}, {1.0, true}, {-1.0, true}, {1.5, true}};
    // The quantity is judged after rounding to the hundredth: 0.004 becomes 0 and is refused,
    // 0.005 becomes 0.01 and is accepted.
    for (const Case& c : cases) {
        InventoryAdjustment a;
        a.ProductID = first;
        a.AdjustmentQuantity = c.quantity;
        a.AdjustmentReason = u"Count";
        qelString message;
        EXPECT_EQ(a.save(message), c.accepted) << c.quantity;
        if (!c.accepted) {
            EXPECT_EQ(ascii(message), "Adjustment Quantity is not set");
        }
    }
    // Neither product nor quantity is set here; the message shows that the product is checked
    // first.
    InventoryAdjustment none;
    qelString message;
    EXPECT_FALSE(none.save(message));
    EXPECT_EQ(ascii(message), "ProductID is not set");
    EXPECT_DOUBLE_EQ(stock(first), 10.0);
    // Six of the nine cases are accepted, and the refused ones leave no row.
    EXPECT_EQ(one("SELECT COUNT(*) FROM InventoryAdjustment"), "6");
    EXPECT_EQ(one("SELECT COUNT(*) FROM InventoryAdjustment WHERE AdjustmentQuantity = 0.01"), "1");
}

TEST_P(StockMovementTest, RentalHistoryNeedsSerialStartAndReturn) {
    ProductRentalHistory h;
    qelString message;
    const char* expected[] = {"Serial Number is not set", "Rental DateTime is not set",
                              "Rental Return DateTime is not set"};
    // The fields stand in the order in which save checks them. Each round expects the message for
    // the first one still empty, then fills it, so the next round gets one check further.
    qelString* fields[] = {&h.SerialNumber, &h.RentalDateTime, &h.RentalReturnDateTime};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(h.save(message));
        EXPECT_EQ(ascii(message), expected[i]);
        *fields[i] = u"20240101120000";
    }
    ASSERT_TRUE(h.save(message)) << ascii(message);
    // A late fee that was not set is stored as a number, zero; stod would throw on an empty text.
    EXPECT_DOUBLE_EQ(std::stod(one("SELECT RentalLateFeeAmount FROM ProductRentalHistory")), 0.0);
}

RECORDS_TEST_BACKENDS(StockMovementTest);

}  // namespace
