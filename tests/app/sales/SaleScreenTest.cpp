// The sale screen as a cashier meets it: its controls, a scanned SKU that
// becomes a cart line at once, the lines on the ticket, and the screen as it
// looks with them.

#include "records/OrderHeader.h"
#include "tests/app/sales/SaleScreenTestSupport.h"

namespace {

using namespace saletest;

// Drives the sale screen through its modal loop on the fixture's default SQLite database, with a
// script playing the cashier. Each test first stores the products, and where needed the customers
// and orders, that the screen will read. It then hands runNewOrder a lambda that scans, clicks and
// checks while the dialog is open. Answers to message boxes are queued before the press that
// raises them, and the boxes shown are counted after the screen has closed. A failed ASSERT inside
// a script ends only that script, and runNewOrder still closes the screen.
class SaleScreenLayoutTest : public SaleScreenTest {};

TEST_F(SaleScreenLayoutTest, AScannedSkuBecomesACartLineAtOnceAndTheTicketShowsItsTotal) {
    // The first SKU is also the start of the second, so a lookup by partial text would find two
    // products for "12".
    addProduct(u"12", u"Hex Key Set", 12.50);
    addProduct(u"123", u"Hex Key Set Long", 19.00);
    addProduct(u"4711", u"Cordless Drill", 89.99);
    App_SaleDialog screen{qelString()};
    std::vector<std::u16string> captions;
    runNewOrder(screen, [&](App_SaleDialog& d) {
        for (const qelButtonGridItem& item : d.actionGrid.items) captions.push_back(str(item.firstCaption()));
        EXPECT_EQ(str(d.skuLabel.getText()), u"CODE (SKU): [Enter] ");
        EXPECT_EQ(str(d.getTitle()), u"New Order");
        scan(d, u"12");
        ASSERT_EQ(lineCount(d), 1) << "the whole SKU, with no choice among the SKUs that contain it";
        EXPECT_EQ(str(d.order.lines[0].Name), u"Hex Key Set");
        EXPECT_EQ(str(d.skuField.getText()), u"") << "ready for the next scan";
        scan(d, u"4711");
        scan(d, u"4711");
        EXPECT_EQ(lineCount(d), 3);
        // 12.50 + 179.98 = 192.48, and with 8 % tax 207.8784; the tolerance lets the total be
        // rounded or not, while the balance below must read 207.88.
        EXPECT_NEAR(cartTotal(d), (12.50 + 2 * 89.99) * 1.08, 0.005);
        EXPECT_EQ(str(d.balanceText.getText()), u"207.88");
        EXPECT_EQ(str(d.balanceLabel.getText()), u"Balance");
        saveScreenshot(d, "sale-screen");
        // The answer is a button's index: 2 is Cancel here, and 1 below is No, which drops the
        // sale and lets the screen close.
        answerBox(2);
        press(d, App_SaleDialog::ExitCommand);
        EXPECT_TRUE(isOpen(d)) << "Cancel on \"Save changes?\" keeps the screen";
        answerBox(1);
        press(d, App_SaleDialog::ExitCommand);
    });
    const std::vector<std::u16string> expected = {u"Discount Item",      u"Discount Order", u"Apply Promotion",
                                                  u"Return Item",        u"Add Surcharge",  u"Hold Sale",
                                                  u"Credit To Employee", u"Pay and Finalize", u"Print",
                                                  u"Void Sale",          u"Exit"};
    EXPECT_EQ(captions, expected);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Save changes?");
}

// The rates in force are read once for the lines of a sale, and again once
// a rate was changed: a line scanned after the change takes the new rate.
TEST_F(SaleScreenLayoutTest, ALineScannedAfterATaxRateChangedTakesTheNewRate) {
    addProduct(u"12", u"Hex Key Set", 10.00);
    App_SaleDialog screen{qelString()};
    runNewOrder(screen, [&](App_SaleDialog& d) {
        scan(d, u"12");
        scan(d, u"12");
        TaxRate rates;
        // Starts from the 8 % row the fixture stored, so only the first rate differs when it is
        // saved again.
        ASSERT_TRUE(rates.loadCurrent());
        rates.Tax1Rate = u"5";
        qelString message;
        ASSERT_TRUE(rates.save(message)) << ascii(message);
        scan(d, u"12");
        ASSERT_EQ(lineCount(d), 3);
        std::vector<double> rate1;
        for (const OrderDetail& line : d.order.lines) rate1.push_back(line.Tax1Rate);
        EXPECT_EQ(rate1, (std::vector<double>{8.0, 8.0, 5.0}));
        // The two earlier lines keep their 8 %: 21.60 + 10.50 = 32.10.
        EXPECT_NEAR(cartTotal(d), 20.0 * 1.08 + 10.0 * 1.05, 0.005);
        // With nothing marked as unsaved, leaving the screen raises no question that the script
        // has not answered.
        d.modified = 0;
        d.cart.clearModified();
    });
}

TEST_F(SaleScreenLayoutTest, TheCustomersHistoryShowsServicesAndProductsApartAndADoubleClickSellsAgain) {
    const qelString customer = addCustomer(u"Dana", u"O'Hara");
    const qelString other = addCustomer(u"Lee", u"Other");
    Product haircut = addProduct(u"SVC-1", u"Haircut", 20.00);
    // The flag is what puts the haircut in the service grid; addProduct does not set it, hence the
    // second save.
    haircut.IsServiceProduct = 1;
    qelString message;
    ASSERT_TRUE(haircut.save(message)) << ascii(message);
    const Product drill = addProduct(u"DR-18", u"Cordless Drill", 89.99);
    // Both customers buy the same two products, so a history that ignored the customer would show
    // two rows per grid instead of one.
    for (const qelString& who : {customer, other}) {
        OrderHeader order;
        order.CustomerID = who;
        // The cast gives both pointers one type, without which the braced list could not be
        // deduced.
        for (const Product* p : {static_cast<const Product*>(&haircut), &drill})
            order.addLine(p->getUid(), p->Sku, qelString(), generalCategory, p->Name, 1, p->Price, qelString(), 8, 0,
                          0, 0, false, u"1", false, false, qelString(), u"SALE", qelString());
        ASSERT_TRUE(order.save(std::vector<PaymentEntry>{}, true, message)) << ascii(message);
    }
    OrderHeader many;
    many.CustomerID = other;
    // With the drill already sold above, this customer has 106 product lines, more than the grid
    // shows.
    for (int i = 0; i < 105; ++i)
        many.addLine(drill.getUid(), drill.Sku, qelString(), generalCategory, drill.Name, 1, drill.Price, qelString(),
                     8, 0, 0, 0, false, u"1", false, false, qelString(), u"SALE", qelString());
    ASSERT_TRUE(many.save(std::vector<PaymentEntry>{}, true, message)) << ascii(message);
    App_SaleDialog busy{other};
    runNewOrder(
        busy, [&](App_SaleDialog& d) { EXPECT_EQ(d.productHistoryGrid.getRowCount(), 100) << "the last 100 lines"; },
        other);

    App_SaleDialog screen{customer};
    runNewOrder(
        screen,
        [&](App_SaleDialog& d) {
            ASSERT_EQ(d.serviceHistoryGrid.getRowCount(), 1) << "only this customer's lines";
            ASSERT_EQ(d.productHistoryGrid.getRowCount(), 1);
            qelString name;
            d.serviceHistoryGrid.getCellValue(0, u"Name", name);
            EXPECT_EQ(str(name), u"Haircut");
            d.productHistoryGrid.getCellValue(0, u"Name", name);
            EXPECT_EQ(str(name), u"Cordless Drill");
            // Painted first, so that the cell regions read next match the rows now in the grid.
            d.repaint();
            qelRect cell;
            for (const GridCellRegion& r : d.productHistoryGrid.getCellRegions())
                if (r.row == 0) cell = r.rect;
            answerBox(0);
            // A double click reaches a window as down, up, double click, up; the single line
            // expected afterwards shows that the first click alone sells nothing.
            sendTo(d, Win32Message::mouse(win32::WM_LBUTTONDOWN, cell.x + 5, cell.y + 5));
            sendTo(d, Win32Message::mouse(win32::WM_LBUTTONUP, cell.x + 5, cell.y + 5));
            sendTo(d, Win32Message::mouse(win32::WM_LBUTTONDBLCLK, cell.x + 5, cell.y + 5));
            sendTo(d, Win32Message::mouse(win32::WM_LBUTTONUP, cell.x + 5, cell.y + 5));
            ASSERT_EQ(lineCount(d), 1);
            EXPECT_EQ(str(d.order.lines[0].Name), u"Cordless Drill");
            saveScreenshot(d, "sale-screen-customer");
            d.modified = 0;
        },
        customer);
    // The one box is the question about the drill, so neither screen asked about unsaved changes
    // on closing.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Add the item [ Cordless Drill ] to the cart?");
}

}  // namespace
