// Reservations and the floor plan: defaults, checks, unique action names,
// and the seeding of a floor plan that never held an item.

#include "foundation/qelDateTime.h"
#include "records/FloorLayoutItem.h"
#include "records/Reservation.h"
#include "tests/records/RecordTestSupport.h"

using namespace rectest;

namespace {

// Gives the tests a database holding the tables of Reservation and FloorLayoutItem, and a helper
// that turns one save into a text to compare.
class FloorLayoutTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // A skip or failed ASSERT in the base SetUp just returns from that method, so without this
        // check the schemas would be created on a database that may not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(Reservation::createSchema(&db()));
        ASSERT_TRUE(FloorLayoutItem::createSchema(&db()));
    }

    // A new item per call makes each save an insert; the refusal's message comes back in place of
    // "saved".
    std::string saved(const char16_t* name, const char16_t* action) {
        FloorLayoutItem item;
        item.Name = name;
        item.ActionName = action;
        qelString message;
        return item.save(message) ? "saved" : ascii(message);
    }
};

TEST_P(FloorLayoutTest, ReservationDefaultsAndChecks) {
    Reservation r;
    qelString today;
    getTodayDate(today);
    EXPECT_EQ(ascii(r.ReservationDate), ascii(today));
    EXPECT_EQ(ascii(r.ReservedOn), ascii(today));
    EXPECT_EQ(ascii(r.ReservationStatus), "Active");
    qelString message;
    EXPECT_FALSE(r.save(message));
    EXPECT_EQ(ascii(message), "Reservation Name is not set");
    // The name is still empty too, so the changed message shows that the date is checked before
    // the name.
    r.ReservationDate = qelString();
    EXPECT_FALSE(r.save(message));
    EXPECT_EQ(ascii(message), "Reservation Date is not set");
    r.ReservationDate = u"20240610";
    r.ReservationName = u"Smith";
    r.ReservationCount = 4;
    ASSERT_TRUE(r.save(message)) << ascii(message);
    // Compared as a number, so "4" and "4.0" both pass.
    EXPECT_DOUBLE_EQ(std::stod(one("SELECT ReservationCount FROM Reservation")), 4.0);
    Reservation back;
    ASSERT_TRUE(back.loadByUid(r.qeluid));
    EXPECT_EQ(back.ReservationCount, 4);
    EXPECT_EQ(ascii(back.ReservedOn), ascii(today));
}

TEST_P(FloorLayoutTest, ActionNamesAreUniqueAmongActiveItems) {
    EXPECT_EQ(saved(u"", u"T1"), "Name is not set");
    EXPECT_EQ(saved(u"Table 1", u""), "Action Name is not set");
    EXPECT_EQ(saved(u"Table 1", u"T1"), "saved");
    // "t1" clashes with "T1": letter case does not make an action name different.
    EXPECT_EQ(saved(u"Table 1b", u"t1"), "This action name is already assigned to another record");
    FloorLayoutItem item;
    ASSERT_TRUE(item.loadByActionName(u"T1"));
    EXPECT_EQ(item.StartRow, 1);
    EXPECT_EQ(item.RowSpan, 1);
    EXPECT_EQ(ascii(item.Status), "Available");
    item.BackgroundColor = qelColor(12, 34, 56);
    item.OrderID = u"ORDER-1";
    item.GuestCount = 3;
    qelString message;
    // The item is saved under the action name it already has; the uniqueness check must not count
    // the item itself.
    ASSERT_TRUE(item.save(message)) << ascii(message);
    EXPECT_EQ(one("SELECT BackgroundColor FROM FloorLayoutItem"), "12,34,56");
    FloorLayoutItem byOrder;
    ASSERT_TRUE(byOrder.loadByOrderId(u"ORDER-1"));
    EXPECT_EQ(byOrder.GuestCount, 3);
    EXPECT_EQ(byOrder.BackgroundColor.green, 34);
    EXPECT_FALSE(byOrder.loadByOrderId(u"ORDER-2"));
    EXPECT_EQ(ascii(byOrder.Status), "Available");
    // Written past the record class, which must bring the 300 down to 255 when it loads the row.
    db().ExecuteSql(q("UPDATE FloorLayoutItem SET BackgroundColor = '300,0,0'"));
    ASSERT_TRUE(byOrder.loadByUid(item.qeluid));
    EXPECT_EQ(byOrder.BackgroundColor.red, 255);

    EXPECT_FALSE(FloorLayoutItem::remove(qelString()));
    ASSERT_TRUE(FloorLayoutItem::remove(item.qeluid));
    // T1 was refused while its holder was active; removing the holder frees the name.
    EXPECT_EQ(saved(u"Table 1b", u"T1"), "saved");
}

TEST_P(FloorLayoutTest, AFloorPlanIsSeededOnlyWhereThereNeverWasOne) {
    qelString message;
    ASSERT_TRUE(FloorLayoutItem::seedFloorPlan(message)) << ascii(message);
    EXPECT_EQ(one("SELECT COUNT(*) FROM FloorLayoutItem"), "100");
    FloorLayoutItem item;
    ASSERT_TRUE(item.loadByActionName(u"37"));
    // Item 37 has 36 items before it, and 36 = 3 * 10 + 6: ten items to a row, with rows and
    // columns counted from 0.
    EXPECT_EQ(item.StartRow, 3);
    EXPECT_EQ(item.StartColumn, 6);
    EXPECT_EQ(ascii(item.Name), "37");

    // Inactive rows still count as a floor plan, so a second seeding succeeds without adding any;
    // otherwise a plan the user had removed would come back.
    db().ExecuteSql(q("UPDATE FloorLayoutItem SET isactive = 'N'"));
    ASSERT_TRUE(FloorLayoutItem::seedFloorPlan(message));
    EXPECT_EQ(one("SELECT COUNT(*) FROM FloorLayoutItem"), "100");
}

RECORDS_TEST_BACKENDS(FloorLayoutTest);

}  // namespace
