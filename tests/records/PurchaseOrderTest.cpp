// Purchase orders: header and lines saved as one, lines that keep their
// rows and received counts, received quantities inside the caller's
// transaction.

#include "records/PurchaseOrderHeader.h"
#include "tests/records/RecordTestSupport.h"

using namespace rectest;

namespace {

// Checks how a purchase order and its lines are saved, reloaded, received against and removed
// together. order() builds an unsaved order, save() gives the header and each line a key, and the
// receiving calls then work on stored lines by those keys. They change the rows and not the lines
// held in memory, so received() loads the order again before comparing. A save that fails must
// leave both the tables and the record as they were.
class PurchaseOrderTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(PurchaseOrderHeader::createSchema(&db()));
    }

    PurchaseOrderHeader order(std::initializer_list<std::pair<const char16_t*, double>> lines) {
        PurchaseOrderHeader po;
        po.SupplierID = u"SUP1";
        for (auto [product, quantity] : lines) po.addLine(product, product, qelString(), u"Item", quantity, 2.5);
        return po;
    }

    std::vector<double> received(const PurchaseOrderHeader& po) {
        PurchaseOrderHeader back;
        EXPECT_TRUE(back.loadByUid(po.qeluid));
        std::vector<double> out;
        for (const PurchaseOrderDetail& line : back.lines) out.push_back(line.ReceivedQuantity);
        return out;
    }
};

TEST_P(PurchaseOrderTest, HeaderChecks) {
    // The dates fail for different reasons: seven digits, dashes, a day that does not exist,
    // letters. 29 February 2024 is a real leap day, so the last row gets past the date and fails
    // on the supplier.
    struct Case {
        const char16_t *date, *supplier;
        const char* message;
    } cases[] = {
        {u"2024011", u"SUP1", "Invalid Order Date"},
        {u"2024-01-01", u"SUP1", "Invalid Order Date"},
        {u"20240230", u"SUP1", "Invalid Order Date"},
        {u"abcdefgh", u"SUP1", "Invalid Order Date"},
        {u"20240229", u"", "SupplierID not set"},
    };
    for (const Case& c : cases) {
        PurchaseOrderHeader po;
        po.OrderDate = c.date;
        po.SupplierID = c.supplier;
        qelString message;
        EXPECT_FALSE(po.save(message));
        EXPECT_EQ(ascii(message), c.message);
    }
    // A new order already has an eight-character date, so the date check fails only when a caller
    // overwrites it.
    PurchaseOrderHeader fresh;
    EXPECT_EQ(fresh.OrderDate.length(), 8);
    EXPECT_EQ(ascii(fresh.PaymentTerm), "None");
    EXPECT_EQ(one("SELECT COUNT(*) FROM PurchaseOrderHeader"), "0");
}

TEST_P(PurchaseOrderTest, LinesKeepTheirOrderKeysAndReceivedCounts) {
    PurchaseOrderHeader po = order({{u"P1", 4}, {u"P2", 3}, {u"P3", 1}});
    qelString message;
    ASSERT_TRUE(po.save(message)) << ascii(message);
    ASSERT_GT(po.NativeID.length(), 0);
    std::vector<qelString> keys;
    // The keys are kept from the first save, to see whether rebuilt lines find their old rows.
    for (const PurchaseOrderDetail& line : po.lines) keys.push_back(line.qeluid);
    // Written straight to the row of P2; the lines in po do not know of it.
    ASSERT_TRUE(PurchaseOrderDetail::addReceivedQuantity(keys[1], 2.5));

    // The screen rebuilds its lines from the grid on every save.
    po.removeAllLines();
    // P2 and P1 return in swapped order, P3 is left out and P4 is new. The rebuilt lines carry
    // neither keys nor received counts.
    po.addLine(u"P2", u"P2", u"S-2", u"Item", 5, 2.5);
    po.addLine(u"P1", u"P1", qelString(), u"Item", 4, 2.5);
    po.addLine(u"P4", u"P4", qelString(), u"Item", 1, 2.5);
    ASSERT_TRUE(po.save(message)) << ascii(message);
    // The save matches the rebuilt lines to their stored rows by product, giving back the key and
    // the 2.5 already received. P3's row goes and P4's is added, so three remain.
    EXPECT_EQ(ascii(po.lines[0].qeluid), ascii(keys[1]));
    EXPECT_EQ(ascii(po.lines[1].qeluid), ascii(keys[0]));
    EXPECT_DOUBLE_EQ(po.lines[0].ReceivedQuantity, 2.5);
    EXPECT_EQ(one("SELECT COUNT(*) FROM PurchaseOrderDetail"), "3");

    PurchaseOrderHeader back;
    ASSERT_TRUE(back.loadByNativeId(po.NativeID));
    ASSERT_EQ(back.getLineCount(), 3);
    PurchaseOrderDetail line;
    ASSERT_TRUE(back.getLine(0, line));
    // On loading, P1 comes first although the rebuilt order had P2 on top: a row that is kept also
    // keeps its place.
    EXPECT_EQ(ascii(line.ProductID), "P1");
    ASSERT_TRUE(back.getLine(1, line));
    EXPECT_EQ(ascii(line.SupplierSku), "S-2");
    EXPECT_DOUBLE_EQ(line.OrderQuantity, 5.0);
    EXPECT_DOUBLE_EQ(line.ReceivedQuantity, 2.5);
    // An index outside 0 to 2 is refused and leaves the caller's line as it was, still with
    // quantity 5.
    EXPECT_FALSE(back.getLine(3, line));
    EXPECT_FALSE(back.getLine(-1, line));
    EXPECT_DOUBLE_EQ(line.OrderQuantity, 5.0);

    back.removeAllLines();
    ASSERT_TRUE(back.save(message));
    EXPECT_EQ(one("SELECT COUNT(*) FROM PurchaseOrderDetail"), "0");
}

TEST_P(PurchaseOrderTest, AMissingHeaderFailsTheSaveAndChangesNothing) {
    PurchaseOrderHeader po = order({{u"P1", 1}});
    qelString message;
    ASSERT_TRUE(po.save(message));
    // Deleting by SQL takes only the header and leaves the line row, as if another user had
    // removed the order.
    db().ExecuteSql(q("DELETE FROM PurchaseOrderHeader"));
    po.addLine(u"P2", u"P2", qelString(), u"Item", 1, 1);
    EXPECT_FALSE(po.save(message));
    EXPECT_GT(message.length(), 0);
    EXPECT_EQ(one("SELECT COUNT(*) FROM PurchaseOrderDetail"), "1");
    // The new line was not stored, and it must not keep a key either, or a later save would take
    // it for an existing row.
    EXPECT_EQ(po.lines[1].qeluid.length(), 0);
}

TEST_P(PurchaseOrderTest, ReceivedQuantitiesFillAndEmptyTheLinesInOrder) {
    PurchaseOrderHeader po = order({{u"P1", 4}, {u"P1", 3}, {u"P2", 3}});
    qelString message;
    ASSERT_TRUE(po.save(message));
    // Lines order 4 and 3 of P1 and 3 of P2. After 0.9, a further 4.1 fills the first line to 4
    // and leaves 1 for the second. -4 empties the first line before touching the second. 10 of P2
    // stops at the ordered 3, and -9 stops at 0. A product without a line changes nothing and
    // still succeeds.
    struct Step {
        const char16_t* product;
        double quantity;
        std::vector<double> after;
    } steps[] = {
        {u"P1", 0.9, {0.9, 0, 0}},    {u"P1", 4.1, {4, 1, 0}},  {u"P1", -4, {0, 1, 0}},
        {u"P2", 10, {0, 1, 3}},       {u"P1", -9, {0, 0, 3}},   {u"P3", 1, {0, 0, 3}},
        {u"P1", 0.0, {0, 0, 3}},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(PurchaseOrderDetail::applyReceivedQuantity(po.qeluid, s.product, s.quantity));
        // The vectors are compared exactly, so a remainder such as 4.1 - 3.1, which in doubles is
        // not quite 1, has to arrive as 1.
        EXPECT_EQ(received(po), s.after) << s.quantity;
    }
    // Unlike an unknown product above, an unknown line key is a failure.
    EXPECT_FALSE(PurchaseOrderDetail::addReceivedQuantity(u"NO-SUCH-LINE", 1));
}

TEST_P(PurchaseOrderTest, ReceivingRollsBackWithTheCaller) {
    PurchaseOrderHeader po = order({{u"P1", 4}});
    qelString message;
    ASSERT_TRUE(po.save(message));
    ASSERT_TRUE(db().BeginTransaction());
    ASSERT_TRUE(PurchaseOrderDetail::applyReceivedQuantity(po.qeluid, u"P1", 2));
    ASSERT_TRUE(PurchaseOrderDetail::addReceivedQuantity(po.lines[0].qeluid, 1));
    // Read on the same connection, the open transaction already shows 2 + 1. Neither call may
    // commit by itself, or the rollback could not bring the line back to 0.
    EXPECT_EQ(received(po), std::vector<double>{3});
    ASSERT_TRUE(db().RollbackTransaction());
    EXPECT_EQ(received(po), std::vector<double>{0});
}

TEST_P(PurchaseOrderTest, RemoveTakesTheLinesAlong) {
    PurchaseOrderHeader po = order({{u"P1", 1}, {u"P2", 2}});
    qelString message;
    ASSERT_TRUE(po.save(message));
    qelString key;
    ASSERT_TRUE(PurchaseOrderHeader::findUidByNativeId(po.NativeID, key));
    EXPECT_EQ(ascii(key), ascii(po.qeluid));
    EXPECT_FALSE(PurchaseOrderHeader::remove(qelString()));
    ASSERT_TRUE(PurchaseOrderHeader::remove(key));
    EXPECT_EQ(one("SELECT COUNT(*) FROM PurchaseOrderDetail"), "0");
    // The failed load also empties the record: its lines are gone and the payment term is back at
    // its default.
    EXPECT_FALSE(po.loadByNativeId(po.NativeID));
    EXPECT_EQ(po.getLineCount(), 0);
    EXPECT_EQ(ascii(po.PaymentTerm), "None");
    // A lookup that finds nothing returns false and leaves the caller's key unchanged.
    key = u"kept";
    EXPECT_FALSE(PurchaseOrderHeader::findUidByNativeId(u"999999", key));
    EXPECT_EQ(ascii(key), "kept");
}

RECORDS_TEST_BACKENDS(PurchaseOrderTest);

}  // namespace
