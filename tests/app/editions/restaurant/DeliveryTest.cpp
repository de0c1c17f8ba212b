// Delivery and take-out orders on the dashboard: a new delivery order from
// the menu is listed on the "Delivery and Takeout Status" card (the default
// restaurant type serves both), goes through its statuses in the delivery
// form, each stored with its employee and moment; an open order of an
// earlier day stays listed; a dine-in order is in neither list; a status
// that could not be stored is said and the row keeps its values.

#include <chrono>
#include <thread>

#include "foundation/qelDateTime.h"
#include "print/qelPrintDialog.h"
#include "records/Employee.h"
#include "ui/tables/qelCellText.h"
#include "tests/app/editions/restaurant/RestaurantTestSupport.h"
#include "tests/app/sales/OrderScreensTestSupport.h"
#include "ui/widgets/qelGeneralInputDialog.h"

using namespace restauranttest;

namespace {

class DeliveryTest : public RestaurantTest {
protected:
    // Answers the next delivery form with the status and employee keys.
    void answerDeliveryForm(const qelString& status, const qelString& employee) {
        answerWhenOpen<qelGeneralInputDialog>([status, employee](qelGeneralInputDialog& form) {
            EXPECT_EQ(str(form.getTitle()), u"Delivery Info");
            form.setValue(u"deliveryStatus", status);
            form.setValue(u"deliveredByEmployeeID", employee);
            clickOn(form, form.okButton);
        });
    }
    // Presses the "Delivery Status" button of the list's row.
    void pressStatusButton(qelGridMemory& list, int64_t row) {
        list.repaint();
        clickAt(host, ordertest::cellOf(list, row, u"ChangeDeliveryStatus"));
    }
    // Pays a new delivery order of a pizza (12.96) with 20.00 from the
    // dashboard's menu: the boxes and the print dialog are answered in the
    // order given, each noting what stood then in events (the status the
    // ticket shows, the units stored as sent to the kitchen); the receipt is
    // not printed. The order's key.
    qelString payDelivery(std::vector<std::string>& events, bool printDialog) {
        tender.tenders = {20.00};
        qelString orderId;
        run([&] {
            answerWhenOpen<App_SaleDialog>([&](App_SaleDialog& d) {
                orderDish(d, u"Pizza", false);
                clickOn(d, d.walkInCustomerButton);
                const auto now = [this, &d] {
                    return "status " + ascii(d.cart.getOrderStatusText()) + ", sent " +
                           scalar("SELECT COALESCE(SUM(OrderQuantityPrintedToKitchen), 0) FROM OrderDetail");
                };
                answer<qelMessageBox>([&events, now](qelMessageBox& box) {
                    events.push_back(ascii(box.getText()) + ": " + now());
                    clickOn(box, box.getButton(0));
                });
                if (printDialog)
                    answer<qelPrintDialog>([&events, now, this](qelPrintDialog& dialog) {
                        events.push_back("print dialog: " + now());
                        if (!dialog.toFile.isChecked()) clickOn(dialog, dialog.toFile);
                        retype(dialog, dialog.fileName, std::u16string(q(outputPath("kitchen.pdf")).view()));
                        clickOn(dialog, dialog.okButton);
                    });
                answerBox(1);  // no receipt
                press(d, App_SaleDialog::PayCommand);
                orderId = d.savedOrderId;
            });
            pressMenu(App_Dashboard_Restaurant::NewDelivery);
        });
        return orderId;
    }
    static std::u16string cell(qelGridMemory& list, int64_t row, const char16_t* column) {
        qelString text;
        list.getCellValue(row, column, text);
        return str(text);
    }
};

TEST_F(DeliveryTest, ADeliveryOrderGoesThroughItsStatusesAndOpenOrdersOfEarlierDaysStayListed) {
    addProduct(u"PZ-1", u"Pizza", 12.00);
    Employee driver;
    driver.FirstName = u"Sam";
    driver.LastName = u"Driver";
    driver.UserName = u"sam";
    driver.Password = u"pw-sam";
    driver.LocationNumber = u"1";
    qelString message;
    ASSERT_TRUE(driver.save(message)) << ascii(message);
    // A take-out order still open from yesterday and a dine-in order of today.
    database.db().ExecuteSql(q("INSERT INTO OrderHeader(qeluid, NativeID, locationid, isactive, OrderType, "
                               "OrderStatus, ShipToName, lastupdatedate, updatedatetime) VALUES ('old-pickup', "
                               "'900', '1', 'Y', 'Pickup', 'New', 'Yesterday', '20000101', '20000101120000000')"));
    database.db().ExecuteSql(q("INSERT INTO OrderHeader(qeluid, NativeID, locationid, isactive, OrderType, "
                               "OrderStatus, lastupdatedate, updatedatetime) VALUES ('dine-in', '901', '1', 'Y', "
                               "'DineIn', 'New', '20000101', '20000101120000000')"));
    App_Dashboard_Restaurant& board = showDashboard();
    qelString orderId;
    run([&] {
        saveScreenshotOf(host, "restaurant-dashboard");
        answerWhenOpen<App_SaleDialog>([&](App_SaleDialog& d) {
            EXPECT_EQ(str(d.orderType), u"Delivery");
            EXPECT_EQ(str(d.infoLabel3.getText()), u"Delivery Date/Time");
            EXPECT_EQ(str(d.infoButton3.getText()), u"") << "no time given yet";
            orderDish(d, u"Pizza", false);
            clickOn(d, d.walkInCustomerButton);
            answerPrintToFile(outputPath("delivery-kitchen.pdf"));
            press(d, App_SaleDialog::SaveCommand);
            orderId = d.savedOrderId;
        });
        pressMenu(App_Dashboard_Restaurant::NewDelivery);
        pressMenu(App_Dashboard_Restaurant::DeliveryStatus);
        EXPECT_EQ(str(board.cardPanel.getShownCardName()), u"DeliveriesAndTakeoutsPanel");
        ASSERT_EQ(board.deliveryOrdersList.getRowCount(), 1);
        EXPECT_EQ(ascii(qelString(cell(board.deliveryOrdersList, 0, u"orderid").c_str())), ascii(orderId));
        EXPECT_EQ(cell(board.deliveryOrdersList, 0, u"OrderDeliveryStatus"), u"Not Ready");
        ASSERT_EQ(board.takeoutOrdersList.getRowCount(), 1) << "yesterday's open take-out order, not the dine-in one";
        EXPECT_EQ(cell(board.takeoutOrdersList, 0, u"CustomerName"), u"Yesterday");

        for (const char16_t* status : {u"Ready", u"In Delivery", u"Delivered"}) {
            answerDeliveryForm(status, driver.getUid());
            pressStatusButton(board.deliveryOrdersList, 0);
            EXPECT_EQ(cell(board.deliveryOrdersList, 0, u"OrderDeliveryStatus"), status);
        }
        saveScreenshotOf(host, "restaurant-deliveries");

        // Yesterday's take-out order vanished meanwhile: the failed update is said.
        const std::u16string before = cell(board.takeoutOrdersList, 0, u"OrderDeliveryStatus");
        database.db().ExecuteSql(q("DELETE FROM OrderHeader WHERE qeluid = 'old-pickup'"));
        answerWhenOpen<qelGeneralInputDialog>([this, &driver](qelGeneralInputDialog& form) {
            form.setValue(u"deliveryStatus", u"Ready");
            form.setValue(u"deliveredByEmployeeID", driver.getUid());
            answerBox();
            clickOn(form, form.okButton);
        });
        pressStatusButton(board.takeoutOrdersList, 0);
        EXPECT_EQ(cell(board.takeoutOrdersList, 0, u"OrderDeliveryStatus"), before) << "the row keeps its values";
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.rfind(u"The delivery status could not be stored", 0), 0u) << ascii(qelString(boxes[0].text.c_str()));
    const qelSqlParams key{qelSqlValue(orderId)};
    EXPECT_EQ(scalar("SELECT OrderDeliveryStatus FROM OrderHeader WHERE qeluid = ?", key), "Delivered");
    EXPECT_EQ(ascii(qelString::fromUtf8(scalar("SELECT DeliveredByEmployeeID FROM OrderHeader WHERE qeluid = ?", key))),
              ascii(driver.getUid()));
    const std::string moment = scalar("SELECT DeliveryDateTime FROM OrderHeader WHERE qeluid = ?", key);
    EXPECT_EQ(moment.size(), 14u) << moment;
    const int column = board.deliveryOrdersList.findColumn(u"OrderDeliveryDateTime");
    ASSERT_GE(column, 0);
    const qelString shown =
        qelCellText::printForm(board.deliveryOrdersList.getColumn(column).type, qelString::fromUtf8(moment));
    EXPECT_EQ(ascii(shown), ascii(formatDisplayDateTime(qelString::fromUtf8(moment))))
        << "the delivery moment shows its date and time";
}

// Paid: the change is told first, the ticket showing the order settled;
// the kitchen's ticket follows, through the print dialog where no kitchen
// printer is set up, and straight to the kitchen printer where one is.
TEST_F(DeliveryTest, APaidOrderTellsTheChangeFirstThenSendsTheKitchenTicket) {
    addProduct(u"PZ-1", u"Pizza", 12.00);
    showDashboard();
    std::vector<std::string> events;
    payDelivery(events, true);
    EXPECT_EQ(events, (std::vector<std::string>{"Change amount = 7.04: status Settled, sent 0",
                                                "print dialog: status Settled, sent 0"}));
    EXPECT_NE(pdfText(outputPath("kitchen.pdf")).find("Pizza"), std::string::npos);

    if (!OwnPrintQueues::serverRuns()) GTEST_SKIP() << "the test print server is not running (cupsd not installed?)";
    OwnPrintQueues queues;
    const std::string queue = queues.own("qel-kitchen");
    OwnPrintQueues::addPdf(queue);
    PrinterRecord kitchen;
    kitchen.printerType = 12;
    kitchen.printerName = q(queue);
    std::vector<PrinterRecord> printers{kitchen};
    ASSERT_TRUE(qelPrinterRecordManager().savePrinters(printers));
    database.db().ExecuteSql(q("DELETE FROM OrderDetail"));
    events.clear();
    const qelString orderId = payDelivery(events, false);
    EXPECT_EQ(events, (std::vector<std::string>{"Change amount = 7.04: status Settled, sent 0"}))
        << "no question before the ticket";
    EXPECT_EQ(scalar("SELECT OrderQuantityPrintedToKitchen FROM OrderDetail WHERE OrderID = ?", {qelSqlValue(orderId)}),
              "1");
    const std::string job = OwnPrintQueues::jobOf(queue);
    for (int i = 0; i < 300 && pdfPages(job) < 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_NE(pdfText(job).find("Pizza"), std::string::npos) << "no ticket in " << job;
}

}  // namespace
