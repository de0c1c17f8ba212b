// The screens a cashier meets, walked headless at the two screen sizes of a
// till, 1024 x 768 and 1280 x 1024, with the program's own screens: the
// sale dashboard of the Main card, the sale screen its "New Order" opens,
// the payment screens its Pay opens, and the Admin card. Every caption,
// column heading and button text they draw must stand whole in its box;
// each screen is saved for a look.

#include <filesystem>
#include <string>
#include <vector>

#include "app/ProgramScreens.h"
#include "app/payments/App_OrderPaymentsDialog.h"
#include "app/payments/App_PaymentDialog.h"
#include "app/sales/App_SaleDialog.h"
#include "app/sales/SalePayments.h"
#include "app/sales/SaleScreens.h"
#include "app/shell/App_Dashboard_Pos.h"
#include "app/shell/App_Startup.h"
#include "app/shell/LoginSetup.h"
#include "app/shell/TarvikPOSMainFrame.h"
#include "records/Category.h"
#include "records/Employee.h"
#include "records/PaymentMethod.h"
#include "records/Product.h"
#include "records/TaxRate.h"
#include "records/qelSecuritySettings.h"
#include "tests/app/payments/OpenShift.h"
#include "tests/app/shell/DashboardTestSupport.h"
#include "ui/core/qelBackBuffer.h"
#include "ui/core/qelDrawnTexts.h"
#include "ui/core/qelProgramImages.h"

using namespace dialogTests;

namespace {

struct ScreenSize {
    int width;
    int height;
};

// Each test gets a fresh fixture with its own shop data, sets the screen size and then calls walk,
// which drives the whole tour from login to the Admin card.
class CashierScreensFitTest : public dashtest::ScreenHost {
protected:
    void SetUp() override {
        ScreenHost::SetUp();
        // Lowered before any employee is saved or logged in, so that hashing costs the test
        // little: one pass over 65536 bytes. The result is not looked at, so both numbers must
        // stay within what setHashCost accepts.
        qelSecuritySettings::setHashCost(1, 64 * 1024);
        configureEdition();
        installProgramImages(getApplication().getImagesFolder());
        installProgramScreens();
        shopData();
    }
    // The installed screens, the screen size and the hash cost are shared by the whole process, so
    // they are put back here for the tests that follow. The base class goes last, the reverse of
    // SetUp.
    void TearDown() override {
        installShellScreens(nullptr);
        installSaleScreens(nullptr);
        installSalePayments(nullptr);
        installLoginSetup(nullptr);
        Win32Window::setScreenSizeForTests(1024, 768);
        qelSecuritySettings::reset();
        ScreenHost::TearDown();
    }
    // message is taken by reference, so it shows what save wrote into it although both stand in
    // one call. The assertion returns from check alone; shopData goes on after a failed save.
    static void check(bool ok, const qelString& message) { ASSERT_TRUE(ok) << shelltest::ascii(message); }

    // The order matters: the employee is saved before her uid goes into the permissions and the
    // shift, and the category before the product that refers to it.
    void shopData() {
        qelString message;
        Employee e;
        e.FirstName = u"Dana";
        e.LastName = u"Reyes";
        // walk types this user name and password into the login panel, so they must change
        // together.
        e.UserName = u"dana";
        e.Password = u"till-2024";
        e.LocationNumber = u"1";
        check(e.save(message), message);
        EmployeePermissions rights;
        rights.EmployeeID = e.getUid();
        rights.IsAdministrator = 1;
        check(rights.save(message), message);
        // Dana takes cash in her open shift.
        paymentstest::openCashierShift(e.getUid());
        TaxRate rates;
        rates.TaxEffectiveDate = u"20000101";
        rates.Tax1Rate = u"8.25";
        rates.Tax2Rate = u"0";
        rates.Tax3Rate = u"0";
        check(rates.save(message), message);
        PaymentMethod cash;
        cash.Code = u"CASH";
        cash.Name = u"Cash";
        cash.PaymentType = u"Cash";
        check(cash.save(message), message);
        Category general;
        general.Name = u"General";
        general.CategoryType = u"STOCK";
        check(general.save(message), message);
        Product p;
        p.CategoryID = general.getUid();
        // walk enters this same code in the sale screen to get its line.
        p.Sku = u"1002";
        p.Name = u"Upholstery Shampoo 1L";
        p.Price = 12.50;
        p.CurrentInventory = 40;
        check(p.save(message), message);
    }

    // The texts the window draws that do not stand whole in their boxes;
    // its back buffer goes to <build>/screenshots/fit-<name>-<width>.png.
    void expectWholeTexts(qelWindow& w, qelBackBuffer& buffer, const std::string& name) {
        std::vector<qelDrawnText> cut;
        // The watcher only collects; failures are reported after the repaint. It holds a reference
        // to the local cut, so it must be taken off before this method returns.
        watchDrawnTexts([&](const qelDrawnText& t) {
            if (t.isCut()) cut.push_back(t);
        });
        w.repaint();
        watchDrawnTexts({});
        for (const qelDrawnText& t : cut)
            ADD_FAILURE() << name << " at " << screen.width << " x " << screen.height << ": \""
                          << shelltest::ascii(t.text) << "\" needs " << t.width << " x " << t.height
                          << " in a box of " << t.box.width << " x " << t.box.height << " at " << t.box.x << ","
                          << t.box.y;
        const std::filesystem::path folder = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        // The width keeps the pictures of the two tests apart, such as fit-payments-1024.png and
        // fit-payments-1280.png.
        const std::string file = "fit-" + name + "-" + std::to_string(screen.width) + ".png";
        EXPECT_TRUE(buffer.savePng(qelString::fromUtf8((folder / file).string())));
    }
    // Draws on the buffer of the dialog's modal state, so call it only while the dialog is running
    // modally.
    void expectWholeTexts(qelDialog& d, const std::string& name) {
        expectWholeTexts(d, d.getModalState()->backBuffer, name);
    }
    // Clicks the middle of the first entry with this command. When there is none the test fails
    // but the walk goes on.
    static void clickCommand(qelWindow& w, qelToolBar& bar, int commandId) {
        for (int i = 0; i < bar.getEntryCount(); ++i)
            if (bar.entryAt(i).commandId == commandId) {
                const qelRect r = bar.entryAt(i).buttonRect;
                clickIn(w, r.x + r.width / 2, r.y + r.height / 2);
                return;
            }
        ADD_FAILURE() << "no tool bar button " << commandId;
    }
    static void press(App_SaleDialog& d, int command) {
        // Painted first, so that the rectangles read below belong to the present layout.
        d.actionGrid.repaint();
        for (const qelButtonGridItem& item : d.actionGrid.items)
            if (item.key == qelString::fromLong(command)) {
                clickIn(d, item.screenRect.x + item.screenRect.width / 2, item.screenRect.y + item.screenRect.height / 2);
                return;
            }
        ADD_FAILURE() << "no action button " << command;
    }
    static void doubleClickFirstRow(App_OrderPaymentsDialog& d) {
        d.repaint();
        for (const GridCellRegion& r : d.grid.getCellRegions()) {
            if (r.row != 0 || r.column != 0) continue;
            const int x = r.rect.x + r.rect.width / 2, y = r.rect.y + r.rect.height / 2;
            // Windows reports a double click as down, up, double click, up; the plain click comes
            // first and the two messages below complete the sequence.
            clickIn(d, x, y);
            sendTo(d, Win32Message::mouse(win32::WM_LBUTTONDBLCLK, x, y));
            sendTo(d, Win32Message::mouse(win32::WM_LBUTTONUP, x, y));
            return;
        }
        ADD_FAILURE() << "the payments list shows no method";
    }

    // The payment screens over the sale screen: the list of methods, then
    // one payment's entry, both left without paying.
    void walkPayments(App_SaleDialog& sale) {
        answer<App_OrderPaymentsDialog>([this](App_OrderPaymentsDialog& payments) {
            expectWholeTexts(payments, "payments");
            answer<App_PaymentDialog>([this](App_PaymentDialog& payment) {
                expectWholeTexts(payment, "payment");
                clickOn(payment, payment.cancelButton);
            });
            doubleClickFirstRow(payments);
            clickOn(payments, payments.cancelButton);
        });
        press(sale, App_SaleDialog::PayCommand);
    }

    void walk() {
        TarvikPOSMainFrame frame;
        bool walked = false;
        // The script is posted before frame.run, which then carries it out from its message loop.
        // Its references to frame and walked stay good because run returns within this same
        // function.
        Win32Dispatcher::get().postCall([&] {
            App_LoginPanel& login = frame.getLoginPanel();
            retype(frame, login.userNameField, u"dana");
            retype(frame, login.passwordField, u"till-2024");
            clickOn(frame, login.loginButton);
            ASSERT_TRUE(frame.isLoggedIn());
            expectWholeTexts(frame, *frame.getBackBuffer(), "sale-dashboard");
            App_Dashboard_Pos* dashboard = frame.getDashboard().getSaleDashboard();
            ASSERT_NE(dashboard, nullptr);
            // Set before the click on command 1001 further down that opens the sale screen; the
            // body runs only once that dialog is up.
            answer<App_SaleDialog>([this](App_SaleDialog& sale) {
                expectWholeTexts(sale, "sale-screen");
                retype(sale, sale.skuField, u"1002");
                keyIn(sale, win32::VK_RETURN);
                clickOn(sale, sale.walkInCustomerButton);
                expectWholeTexts(sale, "sale-screen-with-a-line");
                walkPayments(sale);
                // The line is not kept.
                answerWhen<qelMessageBox>([](qelMessageBox&) { return true; },
                                          [](qelMessageBox& box) { clickOn(box, box.getButton(1)); });
                sale.closeWithResult(0);
            });
            clickCommand(frame, dashboard->getToolBar(), 1001);
            clickCommand(frame, frame.getDashboard().getToolBar(), App_CustomerDashboard::SettingsCommand);
            EXPECT_EQ(shelltest::ascii(frame.getShownCardName()), "Admin");
            expectWholeTexts(frame, *frame.getBackBuffer(), "admin-card");
            // Reached only after the last screen has been checked, so a run that ends earlier
            // fails at the final expectation.
            walked = true;
            // Closing while the Admin card shows must answer 0 and leave the program running, so
            // exitApplication is what ends the loop.
            EXPECT_EQ(frame.windowClosing(nullptr), 0) << "back to the Main card first";
            frame.exitApplication();
        });
        frame.run();
        EXPECT_TRUE(walked);
    }

    // Used for the failure texts and picture names only; the windows take their size from
    // setScreenSizeForTests, so a test must give both the same numbers.
    ScreenSize screen{1024, 768};
};

TEST_F(CashierScreensFitTest, EveryTextOfTheSaleScreensAndTheAdminCardStandsWholeAt1024By768) {
    Win32Window::setScreenSizeForTests(screen.width, screen.height);
    walk();
}

TEST_F(CashierScreensFitTest, EveryTextOfTheSaleScreensAndTheAdminCardStandsWholeAt1280By1024) {
    // Changed before walk creates the frame, so that the main window and all dialogs are laid out
    // for 1280 x 1024 from the start.
    screen = {1280, 1024};
    Win32Window::setScreenSizeForTests(screen.width, screen.height);
    walk();
}

}  // namespace
