// The sale dashboards with the real profile panel: the command ids of each
// edition, the new order for the panel's customer, the checks of a product's
// price and stock, and which closed screens refresh the panel. The sale and
// other later screens are a ShellScreens of the test's own.

#include "app/customers/App_CustomerProfilePanel.h"
#include "app/shell/App_Dashboard_Jewelry.h"
#include "app/shell/App_Dashboard_Pos.h"
#include "app/shell/App_Dashboard_TitleRental.h"
#include "app/shell/App_Dashboard_Wholesale.h"
#include "records/OrderHeader.h"
#include "records/Product.h"
#include "tests/app/shell/DashboardTestSupport.h"
#include "ui/core/ActionEvent.h"
#include "ui/tables/qelIncrementalSearchDialog.h"
#include "ui/widgets/qelGetStringDialog.h"

using namespace dialogTests;
using dashtest::RecordingScreens;
using dashtest::ScopedEdition;
using dashtest::addCustomer;
using dashtest::u16;

namespace {

// The dashboards run here with the real profile panel, while the sale, quote, layaway and repair
// screens are played by screens, whose calls list names what was opened and for whom.
class SaleDashboardTest : public dashtest::ScreenHost {
protected:
    void SetUp() override {
        ScreenHost::SetUp();
        // The dashboards get their panel from this factory, so it has to be set before a test
        // builds one.
        screens.makePanel = [] { return std::make_unique<App_CustomerProfilePanel>(); };
    }
    static App_CustomerProfilePanel& panelOf(App_Dashboard_Pos& d) {
        // The cast holds because the factory in SetUp makes this very type; with another panel it
        // would give null, and the reference would not be valid.
        return *dynamic_cast<App_CustomerProfilePanel*>(d.getProfilePanel());
    }
    // Picks the customer through the panel's Select Customer, typing the text.
    void selectInPanel(App_CustomerProfilePanel& panel, const std::u16string& text) {
        // text is captured by value, because the lambda runs later, when the click below opens the
        // dialog.
        answer<qelIncrementalSearchDialog>([text](qelIncrementalSearchDialog& s) {
            clickOn(s, s.searchText);
            typeIn(s, text);
            ASSERT_GE(s.grid.getRowCount(), 1);
            s.grid.setSelectedRow(0);
            clickOn(s, s.selectButton);
        });
        clickOn(host, panel.selectCustomerButton);
    }
    // Stores an order without lines or tenders directly in the records. The panel is not told, so
    // its history shows the order only after a refresh.
    static qelString storeOrder(const qelString& customerId) {
        OrderHeader order;
        order.CustomerID = customerId;
        qelString message;
        EXPECT_TRUE(order.save(std::vector<PaymentEntry>{}, false, message)) << shelltest::ascii(message);
        return order.getUid();
    }

    RecordingScreens screens;
};

// make is a function and not a finished dashboard, so that the dashboard is built after its
// edition is set. buttons holds "id caption" in toolbar order.
struct EditionCommands {
    const char16_t* edition;
    std::function<std::unique_ptr<App_Dashboard_Pos>()> make;
    std::vector<std::u16string> buttons;
};

TEST_F(SaleDashboardTest, EachEditionHasItsOwnCommandIds) {
    const std::vector<std::u16string> retail = {u"1001 New Order",   u"1002 Edit Order", u"1003 Select Order",
                                                u"1004 Quote",       u"1005 Layaway",    u"1006 Price Check",
                                                u"1007 Inventory Check"};
    // The same id means different commands: 1004 is Quote in retail, Select Order in rental and
    // Repair in jewelry. Code that handles a command has to know the edition's table and cannot
    // share the numbers.
    const EditionCommands cases[] = {
        {u"QoRetail", [] { return std::make_unique<App_Dashboard_Pos>(); }, retail},
        {u"QoWholesale", [] { return std::make_unique<App_Dashboard_Wholesale>(); }, retail},
        {u"QoRental",
         [] { return std::make_unique<App_Dashboard_TitleRental>(); },
         {u"1001 New Order", u"1002 Edit Order", u"1004 Select Order", u"1005 Quote", u"1006 Layaway"}},
        {u"QoJewelry",
         [] { return std::make_unique<App_Dashboard_Jewelry>(); },
         {u"1001 New Order", u"1002 Edit Order", u"1003 Select Order", u"1004 Repair", u"1005 Quote",
          u"1006 Layaway"}},
    };
    for (const EditionCommands& c : cases) {
        ScopedEdition edition(c.edition);
        std::unique_ptr<App_Dashboard_Pos> d = c.make();
        std::vector<std::u16string> buttons;
        for (int i = 0; i < d->getToolBar().getEntryCount(); ++i) {
            const auto& e = d->getToolBar().entryAt(i);
            buttons.push_back(u16(qelString::fromInt(e.commandId) + u" " + e.caption));
        }
        // Whole lists are compared, so an extra, missing or moved button fails as well as a wrong
        // id.
        EXPECT_EQ(buttons, c.buttons) << qelString(c.edition).toUtf8();
        EXPECT_NE(d->getProfilePanel(), nullptr);
    }
    ScopedEdition jewelry(u"QoJewelry");
    App_Dashboard_Jewelry d;
    // Index 2 is 1003 Select Order, the third command of the jewelry table.
    EXPECT_EQ(std::u16string(d.getCommands()[2].picture), u"edit.gif") << "Select Order shows Edit Order's picture";
}

TEST_F(SaleDashboardTest, TitleRentalCommandsAndWhichClosedScreensRefreshTheProfile) {
    ScopedEdition edition(u"QoRental");
    const qelString pat = addCustomer(u"Pat", u"Ng", u"555-0100");
    App_Dashboard_TitleRental d;
    fill(d);
    App_CustomerProfilePanel& panel = panelOf(d);
    qelString savedOrder;
    run([&] {
        selectInPanel(panel, u"Pat");
        ASSERT_EQ(u16(panel.getCustomerKey()), u16(pat));
        EXPECT_EQ(panel.historyGrid.getRowCount(), 0);
        // The hook runs each time a played screen is open, so the quote and the layaway leave one
        // order each. After the quote the store holds one order while the panel still shows none;
        // after the layaway it shows both at once.
        screens.whileOpen = [&] { savedOrder = storeOrder(pat); };
        clickCommand(d.getToolBar(), 1005);
        EXPECT_EQ(panel.historyGrid.getRowCount(), 0) << "closing the quote screen refreshes nothing";
        clickCommand(d.getToolBar(), 1006);
        EXPECT_EQ(panel.historyGrid.getRowCount(), 2) << "closing the layaway screen refreshes the panel";
        // Cleared so that the order screen opened below does not store a third order.
        screens.whileOpen = nullptr;

        // The rental toolbar has no 1003 button to click, so the event is built by hand, with the
        // toolbar as its source like that of a real click.
        ActionEvent retailSelect;
        retailSelect.commandId = 1003;
        retailSelect.sourceId = d.getToolBar().getId();
        d.actionPerformed(&retailSelect);

        answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& s) {
            EXPECT_EQ(s.grid.getRowCount(), 2);
            s.grid.setSelectedRow(0);
            clickOn(s, s.selectButton);
        });
        clickCommand(d.getToolBar(), 1004);
    });
    // Checked with ASSERT because the three entries are indexed next. A fourth entry would mean
    // that 1003 had opened something.
    ASSERT_EQ(screens.calls.size(), 3u) << "1003 does nothing in this edition";
    EXPECT_EQ(screens.calls[0], u"Quotes");
    EXPECT_EQ(screens.calls[1], u16(u"Layaway " + pat)) << "on the panel's customer";
    // Only the start is compared, since either of the two stored orders may be the first row of
    // the dialog.
    EXPECT_EQ(screens.calls[2].substr(0, 6), u"Order ");
}

TEST_F(SaleDashboardTest, NewOrderIsAPickupOrderForThePanelsCustomerOrForNone) {
    ScopedEdition edition(u"QoRental");
    const qelString pat = addCustomer(u"Pat", u"Ng", u"555-0100");
    App_Dashboard_TitleRental d;
    fill(d);
    run([&] {
        // Clicked before a customer is picked: the order opens all the same, and the recorded call
        // ends after "Pickup " with no customer id.
        clickCommand(d.getToolBar(), 1001);
        selectInPanel(panelOf(d), u"Pat");
        clickCommand(d.getToolBar(), 1001);
        answer<qelGetStringDialog>([](qelGetStringDialog& s) {
            EXPECT_EQ(str(s.getTitle()), u"Enter the order number you wish to edit");
            retype(s, s.field, u"1042");
            clickOn(s, s.okButton);
        });
        clickCommand(d.getToolBar(), 1002);
        // OK with nothing typed opens no order, so the calls below end with 1042.
        answer<qelGetStringDialog>([](qelGetStringDialog& s) { clickOn(s, s.okButton); });
        clickCommand(d.getToolBar(), 1002);
    });
    EXPECT_EQ(screens.calls, (std::vector<std::u16string>{u"NewOrder Pickup ", u16(u"NewOrder Pickup " + pat),
                                                          u"OrderByNumber 1042"}));
}

TEST_F(SaleDashboardTest, LayawayOpensOnThePanelsCustomerOrOnNone) {
    ScopedEdition edition(u"QoRental");
    const qelString pat = addCustomer(u"Pat", u"Ng", u"555-0100");
    App_Dashboard_TitleRental d;
    fill(d);
    run([&] {
        // As with a new order, no customer is needed: the first call carries an empty id, the
        // second the uid of the customer picked in between.
        clickCommand(d.getToolBar(), 1006);
        selectInPanel(panelOf(d), u"Pat");
        clickCommand(d.getToolBar(), 1006);
    });
    EXPECT_EQ(screens.calls, (std::vector<std::u16string>{u"Layaway ", u16(u"Layaway " + pat)}));
}

TEST_F(SaleDashboardTest, JewelryOpensANewRepairOrderAndSaysWhenAScreenIsNotThere) {
    ScopedEdition edition(u"QoJewelry");
    App_Dashboard_Jewelry d;
    fill(d);
    run([&] {
        clickCommand(d.getToolBar(), 1004);
        // Switched off after the repair order has opened, so the quote command meets a missing
        // screen and says so in a box, with no entry in calls.
        screens.offersAll = false;
        answerBox();
        clickCommand(d.getToolBar(), 1005);
    });
    EXPECT_EQ(screens.calls, std::vector<std::u16string>{u"Repair |"});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"The quote screen is not part of this build.");
}

// One check: the command, the stock of the product it looks up, and the full text of the box.
struct CheckCase {
    int commandId;
    double stock;
    std::u16string text;
};

TEST_F(SaleDashboardTest, PriceAndInventoryChecksShowWholeUnitsCutTowardZero) {
    ScopedEdition edition(u"QoRetail");
    // Cutting toward zero gives 7 for 7.9, where rounding gives 8, and -2 for -2.5, where rounding
    // down gives -3. The two commands show the same facts in a different order: price first for
    // 1006, quantity first for 1007.
    const CheckCase cases[] = {
        {1006, 7.9, u"Product Name:\n     Oak Stain\n\nPrice Per Unit:\n     12.50\n\nAvailable Quantity:\n     7"},
        {1007, -2.5, u"Product Name:\n     Oak Stain\n\nAvailable Quantity:\n     -2\n\nPrice Per Unit:\n     12.50"},
    };
    App_Dashboard_Pos d;
    fill(d);
    int sku = 0;
    for (const CheckCase& c : cases) {
        Product p;
        p.Sku = u"OAK-" + qelString::fromInt(++sku);
        p.Name = u"Oak Stain";
        p.CategoryID = u"c1";
        p.Price = 12.5;
        p.CurrentInventory = c.stock;
        qelString message;
        ASSERT_TRUE(p.save(message)) << shelltest::ascii(message);
    }
    run([&] {
        // Counting starts again, so that the pass below types OAK-1 and OAK-2 for the same cases
        // that stored them.
        sku = 0;
        for (const CheckCase& c : cases) {
            const std::u16string typed = u16(u"OAK-" + qelString::fromInt(++sku));
            answer<qelGetStringDialog>([typed](qelGetStringDialog& s) {
                retype(s, s.field, typed);
                clickOn(s, s.okButton);
            });
            answerBox();
            clickCommand(d.getToolBar(), c.commandId);
        }
        answer<qelGetStringDialog>([](qelGetStringDialog& s) {
            EXPECT_EQ(str(s.getTitle()), u"Price Check...");
            retype(s, s.field, u"NO-SUCH");
            clickOn(s, s.okButton);
        });
        answerBox();
        clickCommand(d.getToolBar(), 1006);
        // Cancel ends the command without a lookup or a message, which is why three boxes are
        // expected and not four.
        answer<qelGetStringDialog>([](qelGetStringDialog& s) { clickOn(s, s.cancelButton); });
        clickCommand(d.getToolBar(), 1007);
    });
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, cases[0].text);
    EXPECT_EQ(boxes[0].title, u"Product Information");
    EXPECT_EQ(boxes[1].text, cases[1].text);
    // The text ends with a blank and does not name the Sku that was typed.
    EXPECT_EQ(boxes[2].text, u"Unable to lookup the product for the entered Sku ");
    EXPECT_EQ(boxes[2].title, u"");
}

}  // namespace
