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

// "3" typed where the seating form opens does not seat the table with no
// guests: the form asks for the count and stays; the count typed in its
// field reaches the order.
TEST_F(TableOccupancyTest, TheGuestCountTypedAtSeatingReachesTheOrder) {
    showDashboard();
    std::u16string nameHint, countHint, caption, shownCount;
    bool stayed = false;
    run([&] {
        pressMenu(App_Dashboard_Restaurant::NewDineIn);
        answerNextMenu(0);
        answerWhenOpen<qelMultipleInputDialog>([&](qelMultipleInputDialog& d) {
            nameHint = str(d.getField(0).field.getPlaceholderText());
            countHint = str(d.getField(1).field.getPlaceholderText());
            saveScreenshotOf(d, "restaurant-seat-guests");
            typeIn(d, u"3");
            answerBox(0);
            keyIn(d, win32::VK_RETURN);
            stayed = isOpen(d);
            typeInto(d, d.getField(1).field, u"3");
            keyIn(d, win32::VK_RETURN);
        });
        answerWhenOpen<App_SaleDialog>([&](App_SaleDialog& d) {
            caption = str(d.infoLabel2.getText());
            shownCount = str(d.infoButton2.getText());
            d.modified = 0;
            d.closeWithResult(0);
        });
        rightClickTable(u"7");
    });
    EXPECT_FALSE(nameHint.empty());
    EXPECT_FALSE(countHint.empty());
    EXPECT_TRUE(stayed) << "an empty count keeps the form";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Enter the number of guests in \"Number of Guests:\" as a whole number from 1 to 999, such as 3.");
    EXPECT_EQ(caption, u"Number of Guests");
    EXPECT_EQ(shownCount, u"3");
    EXPECT_EQ(table(u"7").GuestCount, 3);
}

// A table seats from 1 to 999 guests: 999 is taken, 1000 typed whole is
// refused with the form kept.
TEST_F(TableOccupancyTest, TheSeatingFormTakes999GuestsAndRefuses1000) {
    showDashboard();
    struct Case {
        const char16_t* table;
        const char16_t* typed;
        bool taken;
    } cases[] = {{u"7", u"999", true}, {u"8", u"1000", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ascii(qelString(c.typed)));
        boxes.clear();
        std::u16string shownCount, typed;
        bool stayed = false;
        run([&] {
            pressMenu(App_Dashboard_Restaurant::NewDineIn);
            answerNextMenu(0);
            answerWhenOpen<qelMultipleInputDialog>([&](qelMultipleInputDialog& d) {
                typeInto(d, d.getField(0).field, u"Ito");
                typeInto(d, d.getField(1).field, c.typed);
                typed = str(d.getField(1).field.getText());
                if (!c.taken) answerBox(0);
                keyIn(d, win32::VK_RETURN);
                stayed = isOpen(d);
                if (stayed) keyIn(d, win32::VK_ESCAPE);
            });
            if (c.taken)
                answerWhenOpen<App_SaleDialog>([&](App_SaleDialog& d) {
                    shownCount = str(d.infoButton2.getText());
                    d.modified = 0;
                    d.closeWithResult(0);
                });
            rightClickTable(c.table);
        });
        EXPECT_EQ(typed, c.typed) << "the field holds the count as typed";
        EXPECT_EQ(stayed, !c.taken);
        if (c.taken) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(shownCount, c.typed);
            EXPECT_EQ(table(c.table).GuestCount, 999);
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text,
                      u"Enter the number of guests in \"Number of Guests:\" as a whole number from 1 to 999, such as 3.");
            EXPECT_EQ(str(table(c.table).Status), u"Available");
        }
    }
}

TEST_F(TableOccupancyTest, TheLookupsOfTheSaleScreenAnswerFalseForAnEmptyKey) {
    FloorLayoutItem t;
    EXPECT_FALSE(App_TableSelectorPanel::loadTableByUid(qelString(), t));
    EXPECT_FALSE(App_TableSelectorPanel::loadTableByOrderId(qelString(), t));
    EXPECT_TRUE(App_TableSelectorPanel::loadTableByUid(table(u"9").getUid(), t));
    EXPECT_EQ(str(t.Name), u"9");
}

}  // namespace
