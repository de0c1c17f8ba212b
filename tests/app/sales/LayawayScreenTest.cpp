// Layaway: a customer chosen, a product found and placed on layaway with a
// quantity, paid in two instalments through the payment screen, a third
// refused above what remains, a payment deleted with the customer's balance
// restored, and an item with payments kept from deletion.

#include "app/sales/App_LayawayDialog.h"
#include "app/sales/App_LayawayPanelPaymentsDialog.h"
#include "records/Customer.h"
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
    std::vector<double> balancesOffered;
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
    void SetUp() override {
        SalesSetUpTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        addProduct(u"DR-18", u"Cordless Drill", 19.99);
        addProduct(u"SAW-2", u"Hand Saw", 12.00);
        pat = addCustomer(u"Pat", u"Layaway");
        installSalePayments(&instalments);
    }

    static void clickCell(qelDialog& d, qelGrid& grid, int64_t row, const char16_t* column) {
        d.repaint();
        const qelPoint at = ordertest::centreOf(ordertest::cellOf(grid, row, column));
        clickIn(d, at.x, at.y);
    }
    static void clickRect(qelDialog& d, const qelRect& r) { clickIn(d, r.x + r.width / 2, r.y + r.height / 2); }
    // Chooses the only customer in the customer picker.
    void chooseCustomer(App_LayawayDialog& d) {
        answer<qelIncrementalSearchDialog>([](qelIncrementalSearchDialog& picker) {
            ASSERT_EQ(picker.grid.getRowCount(), 1);
            picker.grid.setSelectedRow(0);
            clickOn(picker, picker.selectButton);
        });
        clickOn(d, d.panel.findCustomerButton);
    }
    // Places the first search result on layaway with the quantity typed.
    void placeFirstResult(App_LayawayDialog& d, const std::u16string& quantity) {
        answer<qelGetNumberDialog>([quantity](qelGetNumberDialog& n) {
            retype(n, n.field, quantity);
            keyIn(n, win32::VK_RETURN);
        });
        clickCell(d, d.panel.resultsGrid, 0, u"PlaceOnLayway");
    }
    double number(const std::string& sql) { return std::stod(scalar(sql, {qelSqlValue(pat)})); }

    InstalmentTender instalments;
    qelString pat;
};

TEST_F(LayawayScreenTest, PlacedPaidInTwoInstalmentsRefusedAThirdAndADeletedPaymentRestoresTheBalance) {
    std::u16string title, titleAfterDelete;
    App_LayawayDialog screen;
    runScreen<App_LayawayDialog>(screen, [&](App_LayawayDialog& d) {
        chooseCustomer(d);
        EXPECT_EQ(textOf(d.panel.customerPanel.nameField), u"Pat Layaway");
        retype(d, d.panel.skuField, u"DR");
        ASSERT_EQ(d.panel.resultsGrid.getRowCount(), 1) << "searched as soon as two characters are typed";
        placeFirstResult(d, u"3");
        ASSERT_EQ(d.panel.itemsGrid.getRowCount(), 1);

        instalments.tenders = {20.00, 30.00, 15.00};
        answer<App_LayawayPanelPaymentsDialog>([&](App_LayawayPanelPaymentsDialog& p) {
            p.repaint();
            for (int i = 0; i < 3; ++i) {
                if (i == 2) answerBox();
                clickRect(p, p.paymentsGrid.getAddButtonRect());
                p.repaint();
            }
            title = str(p.paymentsGrid.getTitle());
            saveScreenshotOf(p, "sales-layaway-payments");
            // The oldest payment, 20.00, is the last row (newest first).
            p.paymentsGrid.setSelectedRow(1);
            answerBox(yesButton);
            clickRect(p, p.paymentsGrid.getDeleteButtonRect());
            titleAfterDelete = str(p.paymentsGrid.getTitle());
            clickOn(p, p.closeButton);
        });
        clickCell(d, d.panel.itemsGrid, 0, u"ShowItemPayments");
        qelString shownPayments;
        d.panel.itemsGrid.getCellValue(0, u"PaymentsTotal", shownPayments);
        EXPECT_DOUBLE_EQ(shownPayments.toDouble(), 30.0) << "the items grid was refreshed";

        d.panel.itemsGrid.setSelectedRow(0);
        answerBox();
        clickRect(d, d.panel.itemsGrid.getDeleteButtonRect());
        d.repaint();
        saveScreenshotOf(d, "sales-layaway");
    });
    EXPECT_EQ(instalments.balancesOffered, (std::vector<double>{59.97, 39.97, 9.97}))
        << "each payment is offered what remains";
    EXPECT_EQ(title, u"[Cordless Drill] Payments / Remaining Balance = [9.97]");
    EXPECT_EQ(titleAfterDelete, u"[Cordless Drill] Payments / Remaining Balance = [29.97]");
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"The payment amount cannot be more than the remaining balance of 9.97");
    EXPECT_EQ(boxes[1].text, u"Are you sure you want to delete the selected payment?");
    EXPECT_EQ(boxes[2].text, u"Payments have already been made on this layway item, you must delete the payments "
                             u"first before you may delete this item");
    EXPECT_EQ(scalar("SELECT Sku || '|' || Tax1Amount || '|' || Tax1Rate FROM Layaway WHERE CustomerID = ?",
                     {qelSqlValue(pat)}),
              "DR-18|0|8") << "the current rates are kept, no tax is charged";
    EXPECT_DOUBLE_EQ(number("SELECT OrderQuantity FROM Layaway WHERE CustomerID = ?"), 3.0);
    EXPECT_DOUBLE_EQ(number("SELECT ItemTotal FROM Layaway WHERE CustomerID = ?"), 59.97);
    EXPECT_DOUBLE_EQ(number("SELECT PaymentsTotal FROM Layaway WHERE CustomerID = ?"), 30.0);
    EXPECT_DOUBLE_EQ(number("SELECT SUM(PaymentAmount) FROM OrderPayment WHERE CustomerID = ?"), 30.0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderPayment WHERE OrderID IS NOT NULL AND OrderID <> ''"), "0");
    EXPECT_DOUBLE_EQ(number("SELECT Balance FROM Customer WHERE qeluid = ?"), -30.0)
        << "the deleted 20.00 went back onto the customer's balance";
}

// Enter in the SKU field searches (a text too short to search says so)
// instead of closing the screen; the customer's telephone shows whole at
// both screen sizes.
TEST_F(LayawayScreenTest, EnterInTheSkuFieldSearchesAndTheTelephoneShowsWhole) {
    Customer customer;
    ASSERT_TRUE(customer.loadByUid(pat));
    customer.Telephone = u"5035550123";
    qelString message;
    ASSERT_TRUE(customer.save(message)) << ascii(message);
    const struct {
        int width, height;
    } screens[] = {{1024, 768}, {1280, 1024}};
    for (const auto& size : screens) {
        Win32Window::setScreenSizeForTests(size.width, size.height);
        boxes.clear();
        bool openAfterEnter = false;
        std::vector<qelDrawnText> phone;
        App_LayawayDialog screen;
        runScreen<App_LayawayDialog>(screen, [&](App_LayawayDialog& d) {
            chooseCustomer(d);
            d.panel.skuField.requestFocus();
            typeIn(d, u"S");
            answerBox();
            keyIn(d, win32::VK_RETURN);
            openAfterEnter = isOpen(d);
            watchDrawnTexts([&](const qelDrawnText& t) {
                if (t.shown == qelString(u"5035550123")) phone.push_back(t);
            });
            d.repaint();
            watchDrawnTexts({});
            saveScreenshotOf(d, ("sales-layaway-" + std::to_string(size.width)).c_str());
        });
        EXPECT_TRUE(openAfterEnter) << "Enter in the SKU field closed the screen at " << size.width;
        ASSERT_EQ(boxes.size(), 1u) << size.width;
        EXPECT_EQ(boxes[0].text, u"You must enter at minimum 2 characters in either the SKU, or the description search "
                                 u"boxes, and then click the Find button again");
        ASSERT_EQ(phone.size(), 1u) << size.width;
        EXPECT_FALSE(phone[0].isCut()) << "the telephone is cut at " << size.width << ": " << phone[0].width << " in "
                                       << phone[0].box.width;
    }
    Win32Window::setScreenSizeForTests(1024, 768);
}

TEST_F(LayawayScreenTest, AnUnpaidItemIsDeletedAndNothingIsPlacedWithoutACustomer) {
    App_LayawayDialog screen;
    runScreen<App_LayawayDialog>(screen, [&](App_LayawayDialog& d) {
        retype(d, d.panel.productNameField, u"saw");
        ASSERT_EQ(d.panel.resultsGrid.getRowCount(), 1);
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
        retype(d, d.panel.skuField, u" ");
        retype(d, d.panel.productNameField, u"");
        answerBox();
        clickOn(d, d.panel.findButton);
    });
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"Please select a customer first");
    EXPECT_EQ(boxes[1].text, u"Are you sure you want to delete the selected layaway item?");
    EXPECT_EQ(boxes[2].text.rfind(u"You must enter at minimum 2 characters", 0), 0u);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Layaway WHERE isactive <> 'N'"), "0");
}

}  // namespace
