// Layaway: a customer chosen, a product found and placed on layaway with a
// quantity at what its sale would cost, paid in two instalments through the
// payment screen, a third refused above what remains, a payment deleted as a
// refund of its method (by someone with the refunds right), an item with
// payments kept from deletion, and a paid-up item handed over once as a
// sale.

#include "app/sales/App_LayawayDialog.h"
#include "app/sales/App_LayawayPanelPaymentsDialog.h"
#include "records/Customer.h"
#include "records/EmployeePermissions.h"
#include "ui/core/qelDrawnTexts.h"
#include "ui/core/win32/Win32Window.h"
#include "tests/app/sales/OrderScreensTestSupport.h"
#include "tests/app/sales/SalesSetUpTestSupport.h"
#include "ui/tables/qelIncrementalSearchDialog.h"
#include "ui/widgets/qelGetNumberDialog.h"

using namespace setuptest;

namespace {

// The payment screen as the test stands in for it: each payment tenders the
// next amount in cash and records the balance it was offered.
class InstalmentTender : public CashTender {
public:
    // Gets one entry per call, so comparing the whole vector also proves how often the payment
    // screen was opened.
    std::vector<double> balancesOffered;
    // The amount tendered is handed back even when it is above the balance, so refusing it is left
    // to the dialog under test. With no tender left it returns false and leaves the entry
    // untouched.
    bool takePayment(qelComponent*, double balance, PaymentEntry& entry) override {
        balancesOffered.push_back(balance);
        if (tenders.empty()) return false;
        entry.PaymentType = u"Cash";
        entry.PaymentAmount = tenders.front();
        tenders.erase(tenders.begin());
        return true;
    }
};

class LayawayScreenTest : public SalesSetUpTest {
protected:
    // The base goes first, since the products and the customer are stored through what it sets up.
    void SetUp() override {
        SalesSetUpTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be looked for here before anything is stored.
        if (IsSkipped() || HasFatalFailure()) return;
        addProduct(u"DR-18", u"Cordless Drill", 19.99);
        addProduct(u"SAW-2", u"Hand Saw", 12.00);
        pat = addCustomer(u"Pat", u"Layaway");
        // The member itself is installed, so a test steers later payments by filling
        // instalments.tenders and reads the balances back from the same object.
        installSalePayments(&instalments);
    }

    // The dialog is repainted before the cell is looked up, so the click lands where the row
    // stands now, even when the grid has just been filled.
    static void clickCell(qelDialog& d, qelGrid& grid, int64_t row, const char16_t* column) {
        d.repaint();
        const qelPoint at = ordertest::centreOf(ordertest::cellOf(grid, row, column));
        clickIn(d, at.x, at.y);
    }
    // For the add and delete buttons of a grid, which are known by a rectangle and not by a widget
    // that clickOn could take.
    static void clickRect(qelDialog& d, const qelRect& r) { clickIn(d, r.x + r.width / 2, r.y + r.height / 2); }
    // Chooses the only customer in the customer picker.
    void chooseCustomer(App_LayawayDialog& d) {
        // The answer is set up before the click that opens the picker, because that click comes
        // back after the picker has been dealt with.
        answer<qelIncrementalSearchDialog>([](qelIncrementalSearchDialog& picker) {
            // One row proves that row 0 is the fixture's customer. A failed ASSERT leaves this
            // lambda and not the whole test.
            ASSERT_EQ(picker.grid.getRowCount(), 1);
            picker.grid.setSelectedRow(0);
            clickOn(picker, picker.selectButton);
        });
        clickOn(d, d.panel.findCustomerButton);
    }
    // Places the first search result on layaway with the quantity typed.
    void placeFirstResult(App_LayawayDialog& d, const std::u16string& quantity) {
        // The quantity is typed over what the field holds and Enter accepts it. Like the picker's,
        // this answer must be waiting before the cell is clicked.
        answer<qelGetNumberDialog>([quantity](qelGetNumberDialog& n) {
            retype(n, n.field, quantity);
            keyIn(n, win32::VK_RETURN);
        });
        // The column is found by its key, which has to be spelled exactly as the grid spells it.
        clickCell(d, d.panel.resultsGrid, 0, u"PlaceOnLayway");
    }
    // Runs a query with exactly one placeholder, which is bound to the customer's uid. The result
    // must be numeric text: std::stod throws on an empty one.
    double number(const std::string& sql) { return std::stod(scalar(sql, {qelSqlValue(pat)})); }

    // Tests set its tenders before they open the payments dialog; a payment taken with none left
    // is turned down.
    InstalmentTender instalments;
    // The customer's uid, as the CustomerID columns and Customer.qeluid hold it.
    qelString pat;
};

TEST_F(LayawayScreenTest, PlacedTaxedPaidInTwoInstalmentsRefusedAThirdAndADeletedPaymentIsGivenBack) {
    // Filled while the dialogs are open and compared after the screen has closed.
    std::u16string title, titleAfterDelete;
    App_LayawayDialog screen;
    runScreen<App_LayawayDialog>(screen, [&](App_LayawayDialog& d) {
        chooseCustomer(d);
        EXPECT_EQ(textOf(d.panel.customerPanel.nameField), u"Pat Layaway");
        // Two characters are enough to search, and they match DR-18 but not SAW-2.
        retype(d, d.panel.skuField, u"DR");
        ASSERT_EQ(d.panel.resultsGrid.getRowCount(), 1) << "searched as soon as two characters are typed";
        placeFirstResult(d, u"3");
        ASSERT_EQ(d.panel.itemsGrid.getRowCount(), 1);

        // 20.00 and 30.00 bring the 64.77 down to 14.77, so the last 20.00 is more than remains
        // and must be refused.
        instalments.tenders = {20.00, 30.00, 20.00};
        answer<App_LayawayPanelPaymentsDialog>([&](App_LayawayPanelPaymentsDialog& p) {
            p.repaint();
            for (int i = 0; i < 3; ++i) {
                // The refusal of the third payment is the one message box expected in this loop.
                if (i == 2) answerBox();
                clickRect(p, p.paymentsGrid.getAddButtonRect());
                p.repaint();
            }
            title = str(p.paymentsGrid.getTitle());
            saveScreenshotOf(p, "sales-layaway-payments");
            // The oldest payment, 20.00, is the last row (newest first).
            p.paymentsGrid.setSelectedRow(1);
            // Yes to the question, then 0 for the notice that tells how much to hand back. The
            // answers are used in the order the boxes appear.
            answerBoxesInTurn({yesButton, 0});
            clickRect(p, p.paymentsGrid.getDeleteButtonRect());
            titleAfterDelete = str(p.paymentsGrid.getTitle());
            clickOn(p, p.closeButton);
        });
        // Opens the payments dialog answered above; when the click returns, that dialog is closed
        // and the items grid can be read.
        clickCell(d, d.panel.itemsGrid, 0, u"ShowItemPayments");
        qelString shownPayments;
        d.panel.itemsGrid.getCellValue(0, u"PaymentsTotal", shownPayments);
        EXPECT_DOUBLE_EQ(shownPayments.toDouble(), 30.0) << "the items grid was refreshed";

        // The item still holds the 30.00 payment, so the delete button brings up a single refusal
        // and the row stays.
        d.panel.itemsGrid.setSelectedRow(0);
        answerBox();
        clickRect(d, d.panel.itemsGrid.getDeleteButtonRect());
        d.repaint();
        saveScreenshotOf(d, "sales-layaway");
    });
    // 3 x 19.99 = 59.97 and 8 % of it, 4.80, as the sale of the drill would cost.
    EXPECT_EQ(instalments.balancesOffered, (std::vector<double>{64.77, 44.77, 14.77}))
        << "each payment is offered what remains";
    EXPECT_EQ(title, u"[Cordless Drill] Payments / Remaining Balance = [14.77]");
    // Deleting the 20.00 payment puts it back on what is owed: 14.77 + 20.00 = 34.77.
    EXPECT_EQ(titleAfterDelete, u"[Cordless Drill] Payments / Remaining Balance = [34.77]");
    // In order: the refused third payment, the question and the notice of the deleted payment, and
    // the refused deletion of the item.
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].text, u"The payment amount cannot be more than the remaining balance of 14.77");
    EXPECT_EQ(boxes[1].text, u"Are you sure you want to delete the selected payment? Its 20.00 Cash is given back "
                             u"to the customer and recorded as a refund.");
    // rfind from position 0 tests how the text starts, as the refund number that follows is not
    // fixed here.
    EXPECT_EQ(boxes[2].text.rfind(u"Give the customer back 20.00 Cash (refund number ", 0), 0u);
    EXPECT_EQ(boxes[3].text, u"Payments have already been made on this layway item, you must delete the payments "
                             u"first before you may delete this item");
    EXPECT_EQ(boxes[3].title, u"Layaway item not deleted");
    EXPECT_EQ(scalar("SELECT Sku || '|' || printf('%.2f', Tax1Amount) || '|' || Tax1Rate FROM Layaway WHERE "
                     "CustomerID = ?",
                     {qelSqlValue(pat)}),
              "DR-18|4.80|8") << "the current rates are kept and their tax charged";
    // The quantity typed is stored as it is; with the tax, 59.97 + 4.80 gives the 64.77 checked
    // next.
    EXPECT_DOUBLE_EQ(number("SELECT OrderQuantity FROM Layaway WHERE CustomerID = ?"), 3.0);
    EXPECT_EQ(scalar("SELECT printf('%.2f', ItemTotal) FROM Layaway WHERE CustomerID = ?", {qelSqlValue(pat)}),
              "64.77");
    // Agrees with the grid: 50.00 taken less the 20.00 given back.
    EXPECT_DOUBLE_EQ(number("SELECT PaymentsTotal FROM Layaway WHERE CustomerID = ?"), 30.0);
    // The payment given back stays among the money taken, and its refund is money given.
    EXPECT_EQ(scalar("SELECT group_concat(printf('%.2f', PaymentAmount) || isactive, ' ') FROM (SELECT * FROM "
                     "OrderPayment WHERE CustomerID = ? ORDER BY NativeID)",
                     {qelSqlValue(pat)}),
              "20.00N 30.00Y");
    // The comparisons inside the query yield 1 when they hold, so today's date and the link to the
    // layaway item are checked without knowing their values. The subquery relies on this test
    // having placed a single item.
    EXPECT_EQ(scalar("SELECT PaymentType || '|' || printf('%.2f', RefundAmount) || '|' || EmployeeID || '|' || "
                     "(RefundDate = strftime('%Y%m%d', 'now', 'localtime')) || '|' || Note || '|' || "
                     "(LayawayItemID = (SELECT qeluid FROM Layaway)) FROM Refund WHERE CustomerID = ?",
                     {qelSqlValue(pat)}),
              "Cash|20.00|0|1|Layaway payment given back|1");
    // Until the item is handed over, its payments belong to the customer and the item but to no
    // order.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderPayment WHERE OrderID IS NOT NULL AND OrderID <> ''"), "0");
    // Money taken lowers the balance and a refund raises it: -20.00 - 30.00 + 20.00 = -30.00, a
    // credit in the customer's favour.
    EXPECT_DOUBLE_EQ(number("SELECT Balance FROM Customer WHERE qeluid = ?"), -30.0)
        << "the 20.00 given back went back onto the customer's balance";
}

// Paid up, the item is handed over once: it becomes a settled sale of the
// product (its tax, cost and stock as any sale's) that its layaway payments
// pay; before it is paid up, and once it is handed over, it is refused.
TEST_F(LayawayScreenTest, APaidUpItemIsHandedOverOnceAsASaleItsPaymentsPay) {
    Product drill = addProduct(u"TD-1", u"Tile Drill", 100.00);
    // A cost unlike the price lets the test see that the sale line carries the product's cost. It
    // is saved before the screen opens and finds the product.
    drill.ProductCost = 55.00;
    qelString message;
    ASSERT_TRUE(drill.save(message)) << ascii(message);
    qelString status;
    App_LayawayDialog screen;
    runScreen<App_LayawayDialog>(screen, [&](App_LayawayDialog& d) {
        chooseCustomer(d);
        retype(d, d.panel.skuField, u"TD-1");
        placeFirstResult(d, u"1");
        ASSERT_EQ(d.panel.itemsGrid.getRowCount(), 1);
        auto pay = [&](double amount) {
            instalments.tenders = {amount};
            answer<App_LayawayPanelPaymentsDialog>([&](App_LayawayPanelPaymentsDialog& p) {
                p.repaint();
                clickRect(p, p.paymentsGrid.getAddButtonRect());
                clickOn(p, p.closeButton);
            });
            clickCell(d, d.panel.itemsGrid, 0, u"ShowItemPayments");
        };
        // Two answers are needed whether or not it succeeds: yes to the question, then 0 for the
        // box that tells the outcome.
        auto handOver = [&] {
            answerBoxesInTurn({yesButton, 0});
            clickCell(d, d.panel.itemsGrid, 0, u"HandOver");
        };
        // The item costs 108.00 with tax. After 50.00 the hand-over is refused with 58.00 open;
        // paying that lets the second try through, and the third is refused because the item is
        // already gone.
        pay(50.00);
        handOver();
        pay(58.00);
        handOver();
        handOver();
        d.panel.itemsGrid.getCellValue(0, u"Status", status);
        d.repaint();
        saveScreenshotOf(d, "sales-layaway-handed-over");
    });
    EXPECT_EQ(str(status), u"Handed Over");
    // Three tries with two boxes each: the even indexes hold the questions, the odd ones the
    // outcomes.
    ASSERT_EQ(boxes.size(), 6u);
    EXPECT_EQ(boxes[0].text, u"Hand Tile Drill over to the customer now? It becomes a sale paid by its layaway "
                             u"payments.");
    EXPECT_EQ(boxes[1].text, u"This layaway item is not paid in full: 58.00 remains to be paid before it is handed "
                             u"over");
    EXPECT_EQ(boxes[1].title, u"Layaway item not handed over");
    // This local hides the fixture's number method, which is why the balance below is converted
    // with std::stod directly.
    const std::string number = scalar("SELECT NativeID FROM OrderHeader");
    EXPECT_EQ(boxes[3].text, u"Handed over as sale number " + str(qelString::fromUtf8(number)));
    EXPECT_EQ(boxes[5].text, u"This layaway item has already been handed over to the customer");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderHeader"), "1") << "handed over once";
    // The payments total already equals the order total, so the sale is settled without a new
    // tender.
    EXPECT_EQ(scalar("SELECT OrderStatus || '|' || printf('%.2f', OrderTotal) || '|' || printf('%.2f', "
                     "PaymentsTotal) || '|' || (CustomerID = ?) FROM OrderHeader",
                     {qelSqlValue(pat)}),
              "Settled|108.00|108.00|1");
    EXPECT_EQ(scalar("SELECT Sku || '|' || OrderQuantity || '|' || printf('%.2f', Tax1Amount) || '|' || "
                     "printf('%.2f', ProductCost) FROM OrderDetail"),
              "TD-1|1|8.00|55.00");
    EXPECT_EQ(scalar("SELECT CurrentInventory FROM Product WHERE Sku = 'TD-1'"), "9") << "the drill left the stock";
    // Both the 50.00 and the 58.00 now point at the order and still at the layaway item.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderPayment WHERE OrderID = (SELECT qeluid FROM OrderHeader) AND "
                     "LayawayItemID = (SELECT qeluid FROM Layaway)"),
              "2") << "the item's payments are the sale's";
    // The layaway row is kept and linked to the sale it became.
    EXPECT_EQ(scalar("SELECT Status || '|' || (OrderID = (SELECT qeluid FROM OrderHeader)) FROM Layaway"),
              "Handed Over|1");
    // The two payments had brought the balance to -108.00, and the sale charges the same amount
    // against it.
    EXPECT_DOUBLE_EQ(std::stod(scalar("SELECT Balance FROM Customer WHERE qeluid = ?", {qelSqlValue(pat)})), 0.0)
        << "the sale was paid by the payments taken before";
}

// Deleting a payment gives its money back, so it takes the refunds right;
// a removed item keeps its row, marked removed.
TEST_F(LayawayScreenTest, DeletingAPaymentTakesTheRefundsRightAndARemovedItemKeepsItsRow) {
    App_LayawayDialog screen;
    runScreen<App_LayawayDialog>(screen, [&](App_LayawayDialog& d) {
        chooseCustomer(d);
        retype(d, d.panel.skuField, u"SAW");
        placeFirstResult(d, u"1");
        instalments.tenders = {10.00};
        // The clerk may edit payments but not give refunds. The login changes while the screen
        // stays open, so the right has to be looked up when the payment is deleted.
        logInClerk({&EmployeePermissions::EditPayments});
        // The answers differ by login: one box for a refusal, two for a deletion that is confirmed
        // and then reported.
        auto deleteFirstPayment = [&](std::vector<int> answers) {
            answer<App_LayawayPanelPaymentsDialog>([&, answers](App_LayawayPanelPaymentsDialog& p) {
                p.repaint();
                // The first run adds the 10.00 payment. The second finds it still listed, as its
                // deletion was refused, and so needs no tender, of which none is left.
                if (p.paymentsGrid.getRowCount() == 0) clickRect(p, p.paymentsGrid.getAddButtonRect());
                p.paymentsGrid.setSelectedRow(0);
                answerBoxesInTurn(answers);
                clickRect(p, p.paymentsGrid.getDeleteButtonRect());
                clickOn(p, p.closeButton);
            });
            clickCell(d, d.panel.itemsGrid, 0, u"ShowItemPayments");
        };
        deleteFirstPayment({0});
        // Employee 0 is the one the refund row must name in the checks after the screen has
        // closed.
        logIn(u"0", u"ADMIN");
        deleteFirstPayment({yesButton, 0});
        d.panel.itemsGrid.setSelectedRow(0);
        // With its payment given back the item no longer counts as paid on, so the screen asks for
        // confirmation instead of refusing.
        answerBox(yesButton);
        clickRect(d, d.panel.itemsGrid.getDeleteButtonRect());
        EXPECT_EQ(d.panel.itemsGrid.getRowCount(), 0);
    });
    // One box for the clerk's refusal, two for the administrator's deletion and one for removing
    // the item.
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].text, u"Deleting a payment gives its money back to the customer as a refund, and your login "
                             u"has no right to give refunds");
    EXPECT_EQ(boxes[0].title, u"Payment not deleted");
    EXPECT_EQ(boxes[3].text, u"Are you sure you want to delete the selected layaway item?");
    // The payment is marked inactive and keeps its amount, while the money given back has a row of
    // its own in Refund.
    EXPECT_EQ(scalar("SELECT printf('%.2f', PaymentAmount) || isactive FROM OrderPayment"), "10.00N");
    EXPECT_EQ(scalar("SELECT PaymentType || '|' || printf('%.2f', RefundAmount) || '|' || EmployeeID FROM Refund"),
              "Cash|10.00|0");
    EXPECT_EQ(scalar("SELECT Sku || '|' || Status || '|' || isactive FROM Layaway"), "SAW-2|Removed|N");
}

// Enter in the SKU field searches (a text too short to search says so)
// instead of closing the screen; the customer's telephone shows whole, in
// the store's telephone mask, at both screen sizes.
TEST_F(LayawayScreenTest, EnterInTheSkuFieldSearchesAndTheTelephoneShowsWhole) {
    // The number is stored as bare digits before the screen opens, so the brackets and dash looked
    // for below come from the mask.
    Customer customer;
    ASSERT_TRUE(customer.loadByUid(pat));
    customer.Telephone = u"5035550123";
    qelString message;
    ASSERT_TRUE(customer.save(message)) << ascii(message);
    const struct {
        int width, height;
    } screens[] = {{1024, 768}, {1280, 1024}};
    for (const auto& size : screens) {
        // The size is set before the dialog is constructed, so its layout is made for that size.
        Win32Window::setScreenSizeForTests(size.width, size.height);
        // The boxes of the previous size would otherwise be counted in this turn.
        boxes.clear();
        bool openAfterEnter = false;
        std::vector<qelDrawnText> phone;
        App_LayawayDialog screen;
        runScreen<App_LayawayDialog>(screen, [&](App_LayawayDialog& d) {
            chooseCustomer(d);
            d.panel.skuField.requestFocus();
            // One character is one short of a search, so Enter must bring up the message, which
            // shows that the key reached the search.
            typeIn(d, u"S");
            answerBox();
            keyIn(d, win32::VK_RETURN);
            openAfterEnter = isOpen(d);
            // Texts are collected during a single repaint and matched in their masked form. The
            // watcher is taken off straight after, as it refers to locals of this loop.
            watchDrawnTexts([&](const qelDrawnText& t) {
                if (t.shown == qelString(u"(503) 555-0123")) phone.push_back(t);
            });
            d.repaint();
            watchDrawnTexts({});
            saveScreenshotOf(d, ("sales-layaway-" + std::to_string(size.width)).c_str());
        });
        EXPECT_TRUE(openAfterEnter) << "Enter in the SKU field closed the screen at " << size.width;
        ASSERT_EQ(boxes.size(), 1u) << size.width;
        EXPECT_EQ(boxes[0].text, u"You must enter at minimum 2 characters in either the SKU, or the description search "
                                 u"boxes, and then click the Find button again");
        // Exactly one match also makes sure that phone[0] exists before its width is checked.
        ASSERT_EQ(phone.size(), 1u) << size.width;
        EXPECT_FALSE(phone[0].isCut()) << "the telephone is cut at " << size.width << ": " << phone[0].width << " in "
                                       << phone[0].box.width;
    }
    // The size is shared by the whole process and would otherwise carry over into later tests.
    Win32Window::setScreenSizeForTests(1024, 768);
}

TEST_F(LayawayScreenTest, AnUnpaidItemIsDeletedAndNothingIsPlacedWithoutACustomer) {
    App_LayawayDialog screen;
    runScreen<App_LayawayDialog>(screen, [&](App_LayawayDialog& d) {
        // The name search ignores case and matches inside the name: "saw" finds Hand Saw.
        retype(d, d.panel.productNameField, u"saw");
        ASSERT_EQ(d.panel.resultsGrid.getRowCount(), 1);
        // Without a customer a message box comes up in place of the quantity dialog, so that box
        // is what gets answered.
        answerBox();
        clickCell(d, d.panel.resultsGrid, 0, u"PlaceOnLayway");
        chooseCustomer(d);
        placeFirstResult(d, u"1");
        ASSERT_EQ(d.panel.itemsGrid.getRowCount(), 1);
        d.repaint();
        d.panel.itemsGrid.setSelectedRow(0);
        answerBox(yesButton);
        clickRect(d, d.panel.itemsGrid.getDeleteButtonRect());
        EXPECT_EQ(d.panel.itemsGrid.getRowCount(), 0);
        // A lone blank and an empty name are both too short to search, so the Find button must say
        // so.
        retype(d, d.panel.skuField, u" ");
        retype(d, d.panel.productNameField, u"");
        answerBox();
        clickOn(d, d.panel.findButton);
    });
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"Please select a customer first");
    EXPECT_EQ(boxes[1].text, u"Are you sure you want to delete the selected layaway item?");
    EXPECT_EQ(boxes[2].text.rfind(u"You must enter at minimum 2 characters", 0), 0u);
    // A removed item's row stays in the table marked N, so the check counts the rows not marked
    // that way.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Layaway WHERE isactive <> 'N'"), "0");
}

}  // namespace
