// A dine-in evening on both databases: guests seated at table 7 from the
// floor plan get their order in the sale screen; saving it prints the
// kitchen ticket and links the order to the table; two kitchen monitors at
// once fulfil its units and the stored counts end exact; paying settles the
// order and frees the table.

#include "tests/app/editions/restaurant/RestaurantTestSupport.h"

using namespace restauranttest;

namespace {

constexpr int yesButton = 0;
constexpr int noButton = 1;

// Two kitchen monitors side by side in one window, as two kitchen screens.
struct KitchenScreens : basicWidgets::HostDialog {
    KitchenScreens() : HostDialog(1024, 700) {
        qelTablePanel* pane = getContentPane();
        pane->setInsets(10, 10, 10, 10);
        pane->addColumn(497);
        pane->addColumn(497);
        pane->addRow(640);
        pane->add(&left, 0, 0);
        pane->add(&right, 1, 0);
    }
    App_KitchenMonitor left, right;
};

class DineInTest : public RestaurantTest {
protected:
    DineInTest() : RestaurantTest(GetParam()) {}

    // The "-" of the monitor's line with that text, as last painted.
    static qelRect minusOf(App_KitchenMonitor& monitor, const char16_t* text) {
        for (const FulfillmentOrder& card : monitor.queue.orders)
            for (const FulfillmentLine& line : card.lines)
                if (!line.isAddOn && line.text == text) return line.buttonRect;
        return qelRect();
    }
    // Presses the line's "-" and answers "Update item?" with Yes.
    void fulfil(KitchenScreens& screens, App_KitchenMonitor& monitor, const char16_t* text) {
        screens.repaint();
        const qelRect r = minusOf(monitor, text);
        ASSERT_GT(r.width, 0) << ascii(qelString(text)) << " is not shown";
        answerBox(yesButton);
        clickIn(screens, r.x + r.width / 2, r.y + r.height / 2);
    }
    double fulfilledBurgers() {
        return std::stod(scalar("SELECT SUM(FullfilledQuantity) FROM OrderDetail WHERE Name = 'Burger'"));
    }
};

TEST_P(DineInTest, TableSevenIsSeatedSentToTheKitchenFulfilledOnTwoScreensPaidAndFreed) {
    addProduct(u"BG-1", u"Burger", 10.00);
    addProduct(u"SP-1", u"Soup", 4.00);
    App_Dashboard_Restaurant& board = showDashboard();
    const std::string ticket = outputPath("table7-kitchen.pdf");
    qelString orderId;
    run([&] {
        EXPECT_EQ(str(board.cardPanel.getShownCardName()), u"MenuPanel");
        pressMenu(App_Dashboard_Restaurant::NewDineIn);
        EXPECT_EQ(str(board.cardPanel.getShownCardName()), u"DinerSeatingPanel");
        saveScreenshotOf(host, "restaurant-table-selector");
        // Seat Guest(s) with two guests: the sale screen opens for a new dine-in order.
        answerNextMenu(0);
        answerTwoValues(u"Lopez", u"2");
        answerWhenOpen<App_SaleDialog>([&](App_SaleDialog& d) {
            EXPECT_EQ(str(d.orderType), u"DineIn");
            EXPECT_EQ(str(table(u"7").Status), u"Occupied") << "seated before the order is taken";
            orderDish(d, u"Burger");
            orderDish(d, u"Burger");
            orderDish(d, u"Soup");
            saveScreenshot(d, "restaurant-sale-from-table");
            answerPrintToFile(ticket);
            press(d, App_SaleDialog::SaveCommand);
            orderId = d.savedOrderId;
        });
        rightClickTable(u"7");
    });
    ASSERT_FALSE(orderId.isEmpty());
    EXPECT_EQ(menusShown.size(), 1u);
    const FloorLayoutItem seated = table(u"7");
    EXPECT_EQ(str(seated.Status), u"Occupied");
    EXPECT_EQ(ascii(seated.OrderID), ascii(orderId)) << "the saved order belongs to the table";
    EXPECT_EQ(str(seated.GuestName), u"Lopez");
    EXPECT_EQ(seated.GuestCount, 2);
    const std::string ticketText = pdfText(ticket);
    EXPECT_NE(ticketText.find("Table: 7"), std::string::npos) << ticketText;
    OrderHeader stored;
    ASSERT_TRUE(stored.loadByUid(orderId));
    EXPECT_NE(ticketText.find("Order Number: " + ascii(stored.NativeID)), std::string::npos)
        << "the ticket names the stored order\n" << ticketText;
    for (const OrderDetail& line : stored.lines)
        EXPECT_EQ(line.OrderQuantityPrintedToKitchen, line.OrderQuantity) << "stored as sent to the kitchen";
    EXPECT_NE(ticketText.find("Burger"), std::string::npos) << ticketText;
    EXPECT_NE(ticketText.find("Soup"), std::string::npos) << ticketText;

    // Two kitchen screens, each showing the order's three lines (two burgers
    // of one unit and a soup). Each screen fulfils the first burger it shows:
    // the right one still shows the burger the left one has done, and its
    // press adds nothing; so does the left's stale press on the second.
    KitchenScreens kitchen;
    kitchen.script = [&] {
        kitchen.repaint();
        EXPECT_EQ(kitchen.left.queue.countItems(orderId), 3);
        EXPECT_EQ(kitchen.right.queue.countItems(orderId), 3);
        saveScreenshotOf(kitchen, "restaurant-kitchen-monitors");
        fulfil(kitchen, kitchen.left, u"Burger");
        EXPECT_EQ(fulfilledBurgers(), 1);
        fulfil(kitchen, kitchen.right, u"Burger");
        EXPECT_EQ(fulfilledBurgers(), 1) << "the same unit is not counted twice";
        fulfil(kitchen, kitchen.right, u"Burger");
        EXPECT_EQ(fulfilledBurgers(), 2);
        fulfil(kitchen, kitchen.left, u"Soup");
        fulfil(kitchen, kitchen.left, u"Burger");
        EXPECT_EQ(fulfilledBurgers(), 2) << "never above the ordered quantity";
        EXPECT_EQ(kitchen.left.queue.getOrderCount(), 0) << "the left's last line is done";
        EXPECT_EQ(kitchen.right.queue.countItems(orderId), 1) << "the right still shows the soup until it reloads";
        kitchen.right.reload();
        EXPECT_EQ(kitchen.right.queue.getOrderCount(), 0);
        kitchen.closeWindow();
    };
    kitchen.showModal(&owner);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderDetail WHERE FullfilledQuantity = OrderQuantity"), "3");
    EXPECT_EQ(boxes.size(), 5u) << "one question a press";
    OrderHeader saved;
    ASSERT_TRUE(saved.loadByUid(orderId));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].text, str(u"Update and remove the item [Burger] from order [" + saved.NativeID + u"]"))
        << "the order by its number";

    // Paying from the table: Edit Order, then Pay settles and frees the
    // table; the receipt names the table and its guests.
    tender.tenders = {25.92};
    boxes.clear();
    const std::string receipt = outputPath("table7-receipt.pdf");
    run([&] {
        answerNextMenu(0);
        answerWhenOpen<App_SaleDialog>([&](App_SaleDialog& d) {
            EXPECT_NEAR(cartTotal(d), 25.92, 0.001) << "24.00 and 8 % tax";
            answerBox(yesButton);
            answerPrintToFile(receipt);
            press(d, App_SaleDialog::PayCommand);
        });
        rightClickTable(u"7");
        saveScreenshotOf(host, "restaurant-table-freed");
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Print receipt now?");
    const qelSqlParams key{qelSqlValue(orderId)};
    EXPECT_EQ(scalar("SELECT OrderStatus FROM OrderHeader WHERE qeluid = ?", key), "Settled");
    EXPECT_EQ(scalar("SELECT OrderTotal FROM OrderHeader WHERE qeluid = ?", key), "25.92");
    const FloorLayoutItem freed = table(u"7");
    EXPECT_EQ(str(freed.Status), u"Available");
    EXPECT_TRUE(freed.OrderID.isEmpty());
    EXPECT_EQ(freed.GuestCount, 0);
    const std::string receiptText = pdfText(receipt);
    EXPECT_NE(receiptText.find("[Table: 7, Guests: 2]"), std::string::npos) << receiptText;

    // The paid order, opened again once its table serves others, still
    // shows its table and guests.
    OrderHeader paidOrder;
    ASSERT_TRUE(paidOrder.loadByUid(orderId));
    EXPECT_EQ(ascii(paidOrder.TableName) + " " + std::to_string(paidOrder.GuestCount), "7 2");
    EXPECT_EQ(ascii(paidOrder.TableID), ascii(freed.getUid()));
    std::u16string guestsShown, tableShown;
    run([&] {
        App_SaleDialog paid{qelString()};
        answerWhenOpen<App_SaleDialog>([&](App_SaleDialog& d) {
            guestsShown = str(d.infoLabel2.getText()) + u" " + str(d.infoButton2.getText());
            tableShown = str(d.infoLabel3.getText()) + u" " + str(d.infoButton3.getText());
            saveScreenshot(d, "restaurant-paid-order-reopened");
            d.closeWithResult(0);
        });
        paid.showOrder(&owner, orderId);
    });
    EXPECT_EQ(guestsShown, u"Number of Guests 2");
    EXPECT_EQ(tableShown, u"Table Number 7");
}

INSTANTIATE_TEST_SUITE_P(Backends, DineInTest, ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB),
                         dbtest::backendName);

}  // namespace
