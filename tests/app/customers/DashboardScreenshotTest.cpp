// The program as a cashier of this build meets it: an employee logs in to
// the main frame, whose Main card holds the title-rental sale dashboard,
// and picks a customer with orders, a payment and a rented item in the
// profile panel. The frame's back buffer is saved for a look.

#include <filesystem>

#include "app/customers/App_CustomerProfilePanel.h"
#include "app/shell/App_Dashboard_Pos.h"
#include "app/shell/App_Startup.h"
#include "app/shell/TarvikPOSMainFrame.h"
#include "records/Employee.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/Product.h"
#include "records/ProductPart.h"
#include "records/qelSecuritySettings.h"
#include "tests/app/shell/DashboardTestSupport.h"
#include "ui/core/qelBackBuffer.h"
#include "ui/core/qelProgramImages.h"
#include "ui/tables/qelIncrementalSearchDialog.h"

using namespace dialogTests;
using dashtest::RecordingScreens;

namespace {

// Seeds an employee and a customer with sales, a payment and a rented part, then drives the real
// main frame through login and customer selection and writes its back buffer to a PNG. Records
// must be saved before the frame runs, because the script looks them up through the login and the
// search dialog. The script is posted to the dispatcher and executes inside the frame's own
// message loop, which it ends itself.
class DashboardScreenshotTest : public dashtest::ScreenHost {
protected:
    void SetUp() override {
        ScreenHost::SetUp();
        // This setting is static and would outlast the test, so TearDown resets it.
        qelSecuritySettings::setHashCost(1, 64 * 1024);
        configureEdition();
        installProgramImages(getApplication().getImagesFolder());
        // The panel factory has to be in place before the test builds the frame; the test later
        // casts the dashboard's profile panel to this very type.
        screens.makePanel = [] { return std::make_unique<App_CustomerProfilePanel>(); };
        logIn(u"", u"");
    }
    void TearDown() override {
        qelSecuritySettings::reset();
        ScreenHost::TearDown();
    }
    // A failed save is reported with the record's own message but does not stop the seeding; the
    // row counts in the test would then fail as well.
    static void check(bool ok, const qelString& message) { EXPECT_TRUE(ok) << shelltest::ascii(message); }

    void addEmployee() {
        Employee e;
        e.FirstName = u"Dana";
        e.LastName = u"Reyes";
        e.UserName = u"dana";
        e.Password = u"till-2024";
        e.LocationNumber = u"1";
        qelString message;
        check(e.save(message), message);
    }
    // Returns the uid of the saved product, which the sales and the rented part use as their link
    // to it.
    qelString product(const char16_t* sku, const char16_t* name, double price) {
        Product p;
        p.Sku = sku;
        p.Name = name;
        p.CategoryID = u"c1";
        p.Price = price;
        p.CurrentInventory = 12;
        qelString message;
        check(p.save(message), message);
        return p.getUid();
    }
    // Saves a one-line order with no payment entries. With settle the stored order is then moved
    // to Settled by its uid; without it the order keeps the status that saving gave it.
    void sale(const qelString& customerId, const qelString& productId, const char16_t* name, double quantity,
              double price, bool settle) {
        OrderHeader o;
        o.CustomerID = customerId;
        o.addLine(productId, u"", qelString(), qelString(), name, quantity, price, qelString(), 8.25, 0, 0, 0, false,
                  qelString(), false, false, qelString(), u"SALE", qelString());
        qelString message;
        check(o.save(std::vector<PaymentEntry>{}, false, message), message);
        if (settle) {
            EXPECT_TRUE(OrderHeader::setStatus(o.getUid(), u"Settled"));
        }
    }
    void shopData() {
        Customer c;
        c.FirstName = u"Margaret";
        c.LastName = u"Holloway";
        c.AddressLine1 = u"48 Larkspur Lane";
        c.AddressLine2 = u"Maple Grove, MN 55311";
        c.Telephone = u"(763) 555-0148";
        c.Email = u"m.holloway@example.com";
        c.Note = u"Rents the carpet cleaner every spring. Prefers a call before pick-up.";
        qelString message;
        check(c.save(message), message);
        const qelString cleaner = product(u"RNT-CC01", u"Carpet Cleaner Pro", 39.95);
        const qelString sander = product(u"RNT-FS02", u"Floor Sander", 54.00);
        const qelString shampoo = product(u"SUP-SH10", u"Carpet Shampoo 1 gal", 18.49);
        // Two settled sales and one left unsettled, so the history holds orders in both states.
        sale(c.getUid(), cleaner, u"Carpet Cleaner Pro", 1, 39.95, true);
        sale(c.getUid(), shampoo, u"Carpet Shampoo 1 gal", 2, 18.49, true);
        sale(c.getUid(), sander, u"Floor Sander", 1, 54.00, false);
        // Linked to the customer alone and to none of the three orders.
        OrderPayment payment;
        payment.CustomerID = c.getUid();
        payment.PaymentType = u"Cash";
        payment.PaymentAmount = 40;
        check(payment.save(message), message);
        ProductPart part;
        part.ProductID = sander;
        part.SerialNumber = u"FS-20931";
        part.RentalStartDateTime = u"20250314093000";
        // This link to the customer is what the rented grid's single expected row rests on.
        part.RentedByCustomerID = c.getUid();
        check(part.save(message), message);
    }

    RecordingScreens screens;
};

TEST_F(DashboardScreenshotTest, TheTitleRentalDashboardWithASelectedCustomer) {
    addEmployee();
    shopData();
    TarvikPOSMainFrame frame;
    // A failed ASSERT returns from this lambda alone, so the posted call below still reaches
    // exitApplication and the frame's loop ends instead of hanging the test.
    auto act = [&] {
        App_LoginPanel& login = frame.getLoginPanel();
        retype(frame, login.userNameField, u"dana");
        retype(frame, login.passwordField, u"till-2024");
        clickOn(frame, login.loginButton);
        ASSERT_TRUE(frame.isLoggedIn());
        App_Dashboard_Pos* sale = frame.getDashboard().getSaleDashboard();
        ASSERT_NE(sale, nullptr);
        auto* panel = dynamic_cast<App_CustomerProfilePanel*>(sale->getProfilePanel());
        ASSERT_NE(panel, nullptr);
        // The answer is registered before the click that opens the search dialog, as the dialog is
        // modal and the click waits for it.
        answer<qelIncrementalSearchDialog>([](qelIncrementalSearchDialog& s) {
            clickOn(s, s.searchText);
            typeIn(s, u"Hollo");
            s.grid.setSelectedRow(0);
            clickOn(s, s.selectButton);
        });
        clickOn(frame, panel->selectCustomerButton);
        // Three sales give three rows; the separate payment is not expected to add a fourth.
        EXPECT_EQ(panel->historyGrid.getRowCount(), 3);
        EXPECT_EQ(panel->rentedGrid.getRowCount(), 1);
        // Paints the selected customer into the back buffer before it is saved.
        frame.repaint();
        const std::filesystem::path folder = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(frame.getBackBuffer()->savePng(
            qelString::fromUtf8((folder / "dashboard-title-rental.png").string())));
    };
    // Must be posted before run, which keeps control until the frame exits.
    Win32Dispatcher::get().postCall([&] {
        act();
        frame.exitApplication();
    });
    frame.run();
}

}  // namespace
