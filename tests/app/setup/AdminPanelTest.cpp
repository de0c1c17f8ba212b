// The administration card as the administrator meets it: the buttons of the
// running edition for the screens this build has, the rights checked at
// every press, the three menus and the way back.

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/setup/TaxRateDialog.h"
#include "app/shell/App_AdminPanel.h"
#include "records/EmployeePermissions.h"
#include "records/SMSCarrier.h"
#include "ui/widgets/qelGeneralInputDialog.h"
#include "tests/app/setup/SetupTestSupport.h"

using namespace setuptest;

namespace {

// Drives a real App_AdminPanel in a host window and watches what its buttons lead to. A test names
// the further screens in `screens.others` and, where it matters, the edition before it builds the
// panel, because construction already decides which buttons exist. Presses then go by label, and
// their effects are read from `screens.opened`, `menusShown` and `boxes`. The answer to a dialog,
// menu or message box is queued before the press that raises it, since that press does not return
// until it is closed.
struct ExitRecorder : ExitEventListener {
    void exitRequested(int64_t sourceId) override { sources.push_back(sourceId); }
    std::vector<int64_t> sources;
};

class AdminPanelTest : public SetupHost {
protected:
    // An administrator employee with only the given rights besides the card itself.
    void logInEmployee(std::initializer_list<int EmployeePermissions::*> granted) {
        EmployeePermissions rights;
        rights.EmployeeID = u"E-7";
        // This flag alone does not open the features: with nothing granted, Sales Tax Setup and
        // Employees are still refused, while Customers opens.
        rights.IsAdministrator = 1;
        for (int EmployeePermissions::*r : granted) rights.*r = 1;
        qelString message;
        // A failed ASSERT leaves only this helper, so the login below is skipped but the calling
        // test runs on.
        ASSERT_TRUE(rights.save(message)) << message.toUtf8();
        logIn(u"E-7", u"MBAKER");
    }
    bool placed(App_AdminPanel& panel, const char16_t* label) { return panel.findButton(label) != nullptr; }
    void press(App_AdminPanel& panel, const char16_t* label) {
        // Looked up afresh by label at each press. A missing button is a fatal failure here and
        // nothing is clicked, but the caller carries on with its next line.
        qelButton* b = panel.findButton(label);
        ASSERT_NE(b, nullptr) << qelString(label).toUtf8();
        clickOn(host, *b);
    }
    // The cell of the grid that a placed button fills (column, row).
    std::pair<int, int> cellOf(App_AdminPanel& panel, const char16_t* label) {
        // Precondition: the label is on the card, because the cell is read straight from the
        // button found.
        const qelButton* b = panel.findButton(label);
        return {b->cellColumn, b->cellRow};
    }

    SetupShellScreens screens;
};

TEST_F(AdminPanelTest, RentalEditionPlacesTheButtonsOfTheScreensThisBuildHas) {
    // EmployeeSchedule alone is enough to bring up the Employees button, which opens a menu. Sales
    // Tax Setup needs no entry here.
    screens.others = {AdminScreen::Customers, AdminScreen::EmployeeSchedule};
    App_AdminPanel panel;
    fill(panel);
    run([&] {
        EXPECT_TRUE(placed(panel, u"Sales Tax Setup"));
        EXPECT_TRUE(placed(panel, u"Customers"));
        EXPECT_TRUE(placed(panel, u"Employees")) << "one of its items is there";
        EXPECT_TRUE(placed(panel, u"Utilities")) << "the standard calculator is always there";
        EXPECT_TRUE(placed(panel, u"Exit Administration"));
        // None of these has its screen in `others`. Restaurant Setup would not need one, as the
        // restaurant edition shows it without, so here it is the edition that keeps it away.
        for (const char16_t* absent : {u"Email Server Setup", u"Reports", u"Fuel Type Setup", u"Restaurant Setup",
                                       u"Floor Layout", u"Product Modifiers", u"Department Setup", u"Karat Setup"})
            EXPECT_FALSE(placed(panel, absent)) << qelString(absent).toUtf8();
        EXPECT_EQ(cellOf(panel, u"Sales Tax Setup"), std::make_pair(1, 5));
        EXPECT_EQ(cellOf(panel, u"Exit Administration"), std::make_pair(9, 23));
        screenshot(host, "setup-admin-panel");
    });
}

TEST_F(AdminPanelTest, GasStationEditionHasItsOwnLastColumn) {
    // Comes before the panel, which picks its buttons for the edition in force while it is built.
    dashtest::ScopedEdition gas(u"QoGasStation");
    screens.others = {AdminScreen::FuelTypes, AdminScreen::FuelPumps, AdminScreen::ProductEditor,
                      AdminScreen::Categories, AdminScreen::DataImport, AdminScreen::ExpenseHistory,
                      AdminScreen::PurchaseOrders, AdminScreen::GasStationSettings};
    App_AdminPanel panel;
    fill(panel);
    run([&] {
        EXPECT_TRUE(placed(panel, u"Fuel Type Setup"));
        EXPECT_EQ(cellOf(panel, u"Gas Station Settings"), std::make_pair(9, 7));
        EXPECT_TRUE(placed(panel, u"Fuel Pump Setup"));
        EXPECT_FALSE(placed(panel, u"Fuel Tank Setup")) << "not in this build";
        // Categories, DataImport, ExpenseHistory and PurchaseOrders are in `others`, yet their
        // buttons stay away: a screen being there is not enough, the edition must offer it too.
        for (const char16_t* absent :
             {u"Category Setup", u"Import Excel or Text", u"Expense History", u"Purchase Orders", u"Import Database"})
            EXPECT_FALSE(placed(panel, absent)) << qelString(absent).toUtf8();
        EXPECT_EQ(cellOf(panel, u"Product Setup"), std::make_pair(9, 11));
        // The exit button moves with the edition: column 9 in both, but row 19 here and row 23 on
        // the rental card.
        EXPECT_EQ(cellOf(panel, u"Exit Administration"), std::make_pair(9, 19));
        EXPECT_EQ(cellOf(panel, u"Fuel Pump Setup"), std::make_pair(9, 5));
    });
}

TEST_F(AdminPanelTest, EditionsChooseTheirOwnButtons) {
    // The same screens serve all the cases, so a difference between two cards comes from the
    // edition or the fulfilment switch alone.
    screens.others = {AdminScreen::Departments, AdminScreen::Karats, AdminScreen::ServiceEditor,
                      AdminScreen::RentalEditor, AdminScreen::ProductAddOns, AdminScreen::Suppliers,
                      AdminScreen::PrintPicklist, AdminScreen::FloorLayout};
    struct Case {
        const char16_t* edition;
        // Passed to setFulfillmentEnabled. The two QoRestaurant cases differ only in this: 0 gives
        // Floor Layout and Restaurant Setup, 1 gives Print Picklist in their place.
        int fulfilment;
        std::vector<const char16_t*> present, absent;
    } cases[] = {
        {u"QoWholesale", 0, {u"Department Setup", u"Service Setup", u"Rental Setup"}, {u"Karat Setup"}},
        {u"QoJewelry", 0, {u"Karat Setup", u"Product Add-ons"}, {u"Department Setup"}},
        {u"QoSalon", 0, {u"Service Setup"}, {u"Rental Setup", u"Product Add-ons"}},
        {u"QoRestaurant", 0, {u"Floor Layout", u"Restaurant Setup"}, {u"Service Setup", u"Print Picklist"}},
        {u"QoRestaurant", 1, {u"Print Picklist"}, {u"Floor Layout", u"Restaurant Setup"}},
        {u"QoCellular", 0, {u"Suppliers and Carriers"}, {u"Suppliers"}},
    };
    for (const Case& c : cases) {
        dashtest::ScopedEdition edition(c.edition);
        App_Software::getInstance().setFulfillmentEnabled(c.fulfilment);
        // Neither filled into the host nor run: the buttons can be found as soon as the panel is
        // constructed.
        App_AdminPanel panel;
        for (const char16_t* label : c.present) EXPECT_TRUE(placed(panel, label)) << qelString(label).toUtf8();
        // Needs findButton to match the whole label: the cellular card has "Suppliers and
        // Carriers" and must not be found to have "Suppliers".
        for (const char16_t* label : c.absent) EXPECT_FALSE(placed(panel, label)) << qelString(label).toUtf8();
        // App_Software is one shared instance, so the switch would otherwise stay on for later
        // cases and tests. The checks above are EXPECTs, which do not return early, so this line
        // is reached.
        App_Software::getInstance().setFulfillmentEnabled(0);
    }
}

TEST_F(AdminPanelTest, EveryPressChecksTheRightOfTheUserLoggedInThen) {
    screens.others = {AdminScreen::Customers, AdminScreen::EmployeeSetup};
    logInEmployee({});
    App_AdminPanel panel;
    fill(panel);
    run([&] {
        answerBox();
        press(panel, u"Sales Tax Setup");
        answerBox();
        press(panel, u"Employees");
        // Stops the script before `boxes` is indexed if a refusal did not show.
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].text, u"You do not have the proper permissions to access this feature");
        EXPECT_EQ(boxes[0].title, u"Unauthorized");
        EXPECT_EQ(menusShown.size(), 0u) << "no menu without the right";
        press(panel, u"Customers");
        EXPECT_EQ(screens.opened, std::vector<AdminScreen>{AdminScreen::Customers}) << "needs no right";

        // The right granted later counts at the next press.
        EmployeePermissions rights;
        // Loads the saved row first, so that only EditTaxRates changes and the other rights are
        // written back as they were.
        ASSERT_TRUE(rights.loadByEmployeeId(u"E-7"));
        rights.EditTaxRates = 1;
        qelString message;
        ASSERT_TRUE(rights.save(message));
        // Drops the rights held for the session; without this the next press could still be judged
        // by those read before the grant.
        CurrentUserRights::forget();
        // With the right granted the press opens the real tax rate dialog, so a script must be
        // waiting to cancel it or the press would not return.
        answer<TaxRateDialog>([](TaxRateDialog& d) { clickOn(d, d.cancelButton); });
        press(panel, u"Sales Tax Setup");
        EXPECT_EQ(screens.opened.back(), AdminScreen::TaxRates);
        // Still the two refusals from before: the third try raised no box.
        EXPECT_EQ(boxes.size(), 2u);
    });
}

TEST_F(AdminPanelTest, MenusOfferTheItemsThisBuildHas) {
    screens.others = {AdminScreen::EmployeeSchedule, AdminScreen::EmployeeTimeOff, AdminScreen::LoanCalculator};
    App_AdminPanel panel;
    fill(panel);
    run([&] {
        answerNextMenu(-1);
        press(panel, u"Employees");
        EXPECT_TRUE(screens.opened.empty()) << "a dismissed menu opens nothing";
        // The index counts the separator as an item: 0 is the schedule, 1 the separator, 2
        // time-off.
        answerNextMenu(2);  // past the separator
        press(panel, u"Employees");
        // The loan calculator comes first when it is there. Without it, as in the next test, index
        // 0 is the standard calculator.
        answerNextMenu(0);
        press(panel, u"Utilities");
        // Schedule and time-off with the separator between them; both utilities.
        EXPECT_EQ(menusShown, (std::vector<int>{3, 3, 2}));
        EXPECT_EQ(screens.opened, (std::vector<AdminScreen>{AdminScreen::EmployeeTimeOff, AdminScreen::LoanCalculator}));
    });
}

TEST_F(AdminPanelTest, TheStandardCalculatorSaysSoWhenNoCalculatorIsInstalled) {
    // Copied into a string because setenv may invalidate what getenv returned, and tested for null
    // because a std::string cannot be built from a null pointer.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The process id keeps test processes running side by side out of each other's directory.
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / ("no-calculator-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    // With an empty directory as the whole PATH, a search for a program finds nothing, whatever
    // the machine has installed.
    setenv("PATH", empty.c_str(), 1);
    App_AdminPanel panel;
    fill(panel);
    run([&] {
        answerNextMenu(0);
        answerBox();
        press(panel, u"Utilities");
    });
    // PATH belongs to the whole process, so it is put back before the ASSERT below, which could
    // leave the test early.
    setenv("PATH", path.c_str(), 1);
    std::filesystem::remove_all(empty);
    ASSERT_EQ(boxes.size(), 1u) << "the choice is not silent";
    EXPECT_EQ(boxes[0].title, u"Standard Calculator");
    EXPECT_NE(boxes[0].text.find(u"No calculator program is installed"), std::u16string::npos);
}

TEST_F(AdminPanelTest, ExitTellsTheListenerWhenThereIsOne) {
    App_AdminPanel panel;
    fill(panel);
    ExitRecorder recorder;
    run([&] {
        // Without a listener the press must simply do nothing.
        press(panel, u"Exit Administration");
        EXPECT_TRUE(recorder.sources.empty());
        panel.setExitEventListener(&recorder);
        press(panel, u"Exit Administration");
        // Exactly one entry: the second press is reported with the panel's id, and the first is
        // not delivered late.
        EXPECT_EQ(recorder.sources, std::vector<int64_t>{panel.getId()});
    });
}

TEST_F(AdminPanelTest, RestaurantSetupStoresTheChoiceOnlyWhenConfirmed) {
    dashtest::ScopedEdition restaurant(u"QoRestaurant");
    App_AdminPanel panel;
    fill(panel);
    run([&] {
        answer<qelGeneralInputDialog>([](qelGeneralInputDialog& d) { clickOn(d, d.cancelButton); });
        press(panel, u"Restaurant Setup");
        EXPECT_TRUE(boxes.empty());
        // A new RestaurantType is made for each check, so the answer does not come from an object
        // the dialog might have changed.
        EXPECT_EQ(RestaurantType().isDinerOnly(), 0);

        answer<qelGeneralInputDialog>([](qelGeneralInputDialog& d) {
            d.setValue(u"restauranttype", u"DinerOnly");
            clickOn(d, d.okButton);
        });
        // One press raises two windows in turn, the input dialog and then the restart notice, so
        // both answers are queued beforehand.
        answerBox();
        press(panel, u"Restaurant Setup");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, u"You must restart the application in order for these changes to take effect");
        EXPECT_EQ(RestaurantType().isDinerOnly(), 1);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM RestaurantType"), "1");
    });
}

}  // namespace
