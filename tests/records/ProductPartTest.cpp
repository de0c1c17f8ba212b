// Serial-numbered parts and consignments: serial numbers unique across
// products in any letter case, soft removal, the rental rule, consignment of
// whole products next to their serial items.

#include "records/Consignment.h"
#include "records/ProductPart.h"
#include "tests/records/RecordTestSupport.h"

using namespace rectest;

namespace {

// Checks the rules for single serial-numbered items and for goods held on consignment, using
// records saved to a scratch database. The helpers part() and consignment() build unsaved records,
// and saved() stores one and returns either "saved" or the refusal, so a rule reads as one
// comparison. Cases within a test build on rows stored before them, so their order matters. Where
// a stored value could not come from a normal save, it is written by SQL and then loaded.
class ProductPartTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(ProductPart::createSchema(&db()));
        ASSERT_TRUE(Consignment::createSchema(&db()));
    }

    ProductPart part(const char16_t* product, const char16_t* serial) {
        ProductPart p;
        p.ProductID = product;
        p.SerialNumber = serial;
        return p;
    }

    Consignment consignment(const char16_t* product, const char16_t* serial, const char16_t* owner) {
        Consignment c;
        c.ProductID = product;
        c.SerialNumber = serial;
        c.OwnerName = owner;
        return c;
    }

    // The record is taken by value, so whatever save() changes, such as a new key, stays in the
    // copy and the caller's object is untouched.
    template <class R>
    std::string saved(R record) {
        qelString message;
        return record.save(message) ? "saved" : ascii(message);
    }
};

TEST_P(ProductPartTest, SerialNumbersAreCheckedAcrossProductsInAnyCase) {
    ProductPart first = part(u"P1", u"SN-1");
    qelString message;
    ASSERT_TRUE(first.save(message)) << ascii(message);
    EXPECT_EQ(first.IsInStock, 1);
    EXPECT_EQ(first.IsConsignment, 0);
    // The refusal depends on who holds the number: with SN-1 stored for P1, sn-1 under P2 is
    // reported as another product's and Sn-1 under P1 as this product's own.
    struct Case {
        const char16_t *product, *serial;
        std::string result;
    } cases[] = {
        {u"P1", u"", "SerialNumber is not set"},
        {u"", u"SN-2", "Product ID is not set"},
        {u"P2", u"sn-1", "This Serial Number is assigned to another product"},
        {u"P1", u"Sn-1", "This Serial Number already exists for this product"},
        {u"P1", u"SN-2", "saved"},
    };
    for (const Case& c : cases) EXPECT_EQ(saved(part(c.product, c.serial)), c.result) << ascii(qelString(c.serial));
    // first already has its key, so this is an update and its own row does not count as a
    // duplicate.
    EXPECT_EQ(saved(first), "saved");

    ProductPart noCheck = part(u"P2", u"SN-1");
    noCheck.checkDuplicateOnInsert = 0;
    // clear() resets the record but keeps the caller's choice about the duplicate check.
    noCheck.clear();
    EXPECT_EQ(noCheck.checkDuplicateOnInsert, 0);
    EXPECT_EQ(saved(part(u"P1", u"SN-1")), "This Serial Number already exists for this product");
}

TEST_P(ProductPartTest, RemovingAPartOnlyDeactivatesIt) {
    ProductPart p = part(u"P1", u"SN-1");
    qelString message;
    ASSERT_TRUE(p.save(message));
    // An empty key is refused instead of matching nothing and reporting success.
    EXPECT_FALSE(ProductPart::remove(qelString()));
    ASSERT_TRUE(ProductPart::remove(p.qeluid));
    EXPECT_EQ(one("SELECT isactive FROM ProductPart"), "N");
    ProductPart back;
    EXPECT_FALSE(back.loadBySerialNumber(u"SN-1"));
    // A failed load leaves the record at its defaults, in which a part is in stock.
    EXPECT_EQ(back.IsInStock, 1);
    // An inactive part no longer holds its serial number, so another product can take it.
    EXPECT_EQ(saved(part(u"P2", u"SN-1")), "saved");
    // p still carries the key of the deactivated row while its number now belongs to an active
    // part of P2; saving it is refused.
    EXPECT_FALSE(p.save(message));
}

TEST_P(ProductPartTest, FlagsAndTheRentalRule) {
    ProductPart p = part(u"P1", u"SN-1");
    qelString message;
    ASSERT_TRUE(p.save(message));
    // Reading a flag accepts a lower-case y as set; an empty text or another letter reads as 0.
    for (auto [stored, inStock] : {std::pair{"y", 1}, {"", 0}, {"x", 0}}) {
        db().ExecuteSql(q("UPDATE ProductPart SET IsInStock = ?"), {qelSqlValue(q(stored))});
        ProductPart back;
        ASSERT_TRUE(back.loadByProductIdAndSerialNumber(u"p1", u"sn-1"));
        EXPECT_EQ(back.IsInStock, inStock) << stored;
    }
    // A part is out when it has a rental start later than its last return. A start on 3 January
    // after a return on 2 January means out; a start on 1 January with the same return means it
    // came back. Without a start it is not out.
    struct Case {
        const char16_t *start, *lastReturn;
        bool out;
    } cases[] = {
        {u"20240101100000", u"", true},
        {u"20240101100000", u"20240102090000", false},
        {u"20240103100000", u"20240102090000", true},
        {u"", u"", false},
    };
    // The dates are set only in memory, so isRentedOut() is judged from the fields, without a
    // save.
    for (const Case& c : cases) {
        p.RentalStartDateTime = c.start;
        p.RentalLastReturnDateTime = c.lastReturn;
        EXPECT_EQ(p.isRentedOut(), c.out) << ascii(qelString(c.start));
    }
}

TEST_P(ProductPartTest, ConsignmentsOfAProductAndOfItsSerialItems) {
    EXPECT_EQ(saved(consignment(u"", u"", u"Ann")), "Product ID is not set");
    EXPECT_EQ(saved(consignment(u"P1", u"", u"")), "Owner Name is not set");
    EXPECT_EQ(saved(consignment(u"P1", u"SN-1", u"Ann")), "saved");
    EXPECT_EQ(saved(consignment(u"P1", u"SN-2", u"Bob")), "saved");
    EXPECT_EQ(saved(consignment(u"P1", u"sn-1", u"Carl")), "The specified Product is already on consignment");

    // A consignment without a serial number covers the product as a whole and is accepted although
    // two serial items of P1 are already consigned.
    Consignment whole = consignment(u"P1", u"", u"Dora");
    whole.MinimumSellingPrice = 12.345;
    qelString message;
    ASSERT_TRUE(whole.save(message)) << ascii(message);
    EXPECT_EQ(saved(consignment(u"P1", u"", u"Eve")), "The specified Product is already on consignment");
    // The whole-product consignment does not block further serial items, and saving it again does
    // not collide with itself.
    EXPECT_EQ(saved(consignment(u"P1", u"SN-3", u"Fay")), "saved");
    EXPECT_TRUE(whole.save(message)) << ascii(message);

    Consignment back;
    // Loading by product alone finds the entry without a serial number, Dora's, not those of Ann
    // or Bob.
    ASSERT_TRUE(back.loadByProductId(u"p1"));
    EXPECT_EQ(ascii(back.OwnerName), "Dora");
    // 12.345 was rounded to two decimals on its way to the database.
    EXPECT_DOUBLE_EQ(back.MinimumSellingPrice, 12.35);
    ASSERT_TRUE(back.loadByProductIdAndSerialNumber(u"P1", u"SN-2"));
    EXPECT_EQ(ascii(back.OwnerName), "Bob");
    EXPECT_FALSE(Consignment::remove(qelString()));
    ASSERT_TRUE(Consignment::remove(whole.qeluid));
    // The serial items of P1 are still consigned, but they do not answer a lookup of the whole
    // product.
    EXPECT_FALSE(back.loadByProductId(u"P1"));
}

RECORDS_TEST_BACKENDS(ProductPartTest);

}  // namespace
