// Two terminals and one table: the second cannot seat or reserve a table the
// first has taken, cannot link its order to a table that holds another, and
// cannot free a table whose order changed since it looked; voiding an order
// frees its table.

#include "tests/app/editions/restaurant/RestaurantTestSupport.h"

using namespace restauranttest;

namespace {

class TableOccupancyTest : public RestaurantTest {};

TEST_F(TableOccupancyTest, ATableTakenAtOneTerminalIsNotTakenOrDetachedAtAnother) {
    const qelString key = table(u"3").getUid();
    qelString message;
    // Both terminals saw table 3 free; the first seats it.
    ASSERT_TRUE(FloorLayoutItem::takeTable(key, u"Occupied", u"Ito", 2, message)) << ascii(message);
    EXPECT_FALSE(FloorLayoutItem::takeTable(key, u"Reserved", u"Nash", 4, message));
    EXPECT_EQ(ascii(message), "Table 3 is no longer free: it is Occupied");
    EXPECT_EQ(str(table(u"3").GuestName), u"Ito");

    ASSERT_TRUE(FloorLayoutItem::recordOrder(key, u"order-a", false, message)) << ascii(message);
    EXPECT_FALSE(FloorLayoutItem::recordOrder(key, u"order-b", false, message));
    EXPECT_EQ(ascii(message), "Table 3 already holds another order");
    EXPECT_EQ(ascii(table(u"3").OrderID), "order-a") << "the first order stays linked";
    // A terminal that looked before the order was linked does not free it.
    EXPECT_FALSE(FloorLayoutItem::freeTable(key, qelString(), message));
    EXPECT_EQ(str(table(u"3").Status), u"Occupied");

    ASSERT_TRUE(FloorLayoutItem::freeTableOfOrder(u"order-a", message)) << ascii(message);
    const FloorLayoutItem freed = table(u"3");
    EXPECT_EQ(str(freed.Status), u"Available");
    EXPECT_TRUE(freed.OrderID.isEmpty());
    EXPECT_TRUE(freed.GuestName.isEmpty());
}

TEST_F(TableOccupancyTest, TheLookupsOfTheSaleScreenAnswerFalseForAnEmptyKey) {
    FloorLayoutItem t;
    EXPECT_FALSE(App_TableSelectorPanel::loadTableByUid(qelString(), t));
    EXPECT_FALSE(App_TableSelectorPanel::loadTableByOrderId(qelString(), t));
    EXPECT_TRUE(App_TableSelectorPanel::loadTableByUid(table(u"9").getUid(), t));
    EXPECT_EQ(str(t.Name), u"9");
}

}  // namespace
