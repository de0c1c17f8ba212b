// The home dashboard as a user meets it: its tool bar per edition, the
// customer view's search and selection, and the buttons that need a
// customer, each driven through the window's entry point. The later screens
// are a ShellScreens of the test's own that records what was asked of it.

#include <algorithm>

#include "app/shell/App_CustomerDashboard.h"
#include "app/shell/App_Dashboard_Jewelry.h"
#include "app/shell/App_Dashboard_TitleRental.h"
#include "app/shell/App_Dashboard_Wholesale.h"
#include "records/EmployeePermissions.h"
#include "records/OrderHeader.h"
#include "records/Product.h"
#include "records/qelRecordStore.h"
#include "tests/app/shell/DashboardTestSupport.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/ui/widgets/DialogTestSupport.h"
#include "ui/widgets/qelGeneralInputDialog.h"
#include "ui/widgets/qelGetNoteDialog.h"
#include "ui/widgets/qelGetStringDialog.h"
#include "ui/widgets/qelMultipleInputDialog.h"

using namespace dialogTests;
using dashtest::RecordingListener;
using dashtest::RecordingScreens;
using dashtest::ScopedEdition;
using dashtest::addCustomer;
using dashtest::u16;

namespace {

// Puts a real dashboard into a host window and works it by typing and clicking, as a user would. A
// test queues the answers to menus, message boxes and dialogs first and then clicks, because a
// click returns only after the windows it opened have closed. What happened is gathered in three
// places: boxes for the messages, calls of RecordingScreens for the screens asked for, and heard
// of the listener for the customer changes. The fixtures below fix the edition, which decides
// whether the customer view or a sale dashboard fills the content area.
class DashboardHost : public dashtest::ScreenHost {
protected:
    // The dashboard fills the host, built as at the first login.
    void place(App_CustomerDashboard& d) {
        fill(d);
        d.activate();
        // The listener is set last, so heard begins with what the test itself does.
        d.setCustomerChangeListener(&listener);
    }
    // Clicks the Select cell of a row of the results.
    void clickSelect(App_CustomerDashboard& d, int64_t row) {
        qelTable& t = d.resultsTable;
        // Only rows on view have a rectangle, so the row number is counted from the first visible
        // one: row 12 with row 10 at the top is rectangle 2. A failed assertion leaves only this
        // helper, not the calling test.
        ASSERT_LT(row - t.getFirstVisibleRow(), static_cast<int64_t>(t.getRowRects().size()));
        const qelRect cell = t.getRowRects()[static_cast<size_t>(row - t.getFirstVisibleRow())];
        // The column's header gives the x of the click and the row's rectangle the y; together
        // they hit the cell.
        const qelRect column = t.getColumn(t.findColumn(u"Select")).headerRect;
        clickIn(host, column.x + column.width / 2, cell.y + cell.height / 2);
    }
    // The first names of the results, sorted.
    static std::vector<std::u16string> results(App_CustomerDashboard& d) {
        std::vector<std::u16string> names;
        for (int64_t row = 0; row < d.resultsTable.getRecordCount(); ++row) {
            qelString first;
            d.resultsTable.getCellValue(row, u"FirstName", first);
            names.push_back(u16(first));
        }
        // Sorting keeps the tests free of the order in which the database returns the rows.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The lines of the selected customer's panel, trimmed. Rows without text are left out, so a
    // customer without an address gives two lines, the name and the telephone.
    static std::vector<std::u16string> gridLines(App_CustomerDashboard& d) {
        std::vector<std::u16string> lines;
        for (const qelTextGrid::Row& row : d.selectedCustomerGrid.getRows())
            if (!row.cells.empty() && !row.cells[0].text.isEmpty()) {
                qelString text = row.cells[0].text;
                lines.push_back(u16(text.trim()));
            }
        return lines;
    }
    // Notes each change as "id|name|flag", where the flag is 1 for the walk-in customer. The name
    // can be empty, as in "id||0" after an order was opened.
    RecordingListener listener;
};

// The customer view stands in the content area of an edition without a
// sale dashboard of its own.
class CustomerDashboardTest : public DashboardHost {
protected:
    // QoKiosk is one of the editions with an empty sale dashboard in the table below. The member
    // is set up before the test body makes its dashboard.
    ScopedEdition edition{u"QoKiosk"};
};

// What one edition should show; an empty saleDashboard means that the customer view stands there.
struct EditionCase {
    const char16_t* edition;
    bool returnRental;
    std::vector<std::u16string> workShiftItems;
    const char* saleDashboard;
};

TEST_F(DashboardHost, TheToolBarAndTheSaleDashboardFollowTheEdition) {
    const std::vector<std::u16string> all = {u"Clock In", u"Clock Out", u"-----------", u"Start Cashier Shift",
                                             u"Close Cashier Shift"};
    const std::vector<std::u16string> clock = {u"Clock In", u"Clock Out"};
    const std::vector<std::u16string> shifts = {u"-----------", u"Start Cashier Shift", u"Close Cashier Shift"};
    const EditionCase cases[] = {
        {u"QoRental", true, all, "title rental"}, {u"QoRetail", false, all, "retail"},
        {u"QoWholesale", false, clock, "wholesale"}, {u"QoJewelry", false, all, "jewelry"},
        {u"QoSalon", false, shifts, ""},           {u"QoGasStation", false, clock, ""},
        {u"QoRestaurant", false, all, ""},         {u"QoKiosk", false, all, ""},
    };
    for (const EditionCase& c : cases) {
        SCOPED_TRACE(qelString(c.edition).toUtf8());
        // The edition has to be in force before the dashboard is made. Being declared first, it
        // also outlives the dashboard.
        ScopedEdition edition(c.edition);
        App_CustomerDashboard d;
        d.activate();
        std::vector<int> ids;
        std::vector<std::u16string> items;
        for (int i = 0; i < d.getToolBar().getEntryCount(); ++i) {
            const auto& e = d.getToolBar().entryAt(i);
            // A button is noted by its command id and anything else by its negated kind, so one
            // list shows both the entries and the gaps between them.
            ids.push_back(e.isButton() ? e.commandId : -e.kind);
            // The menu items of all entries go into one list, so an item under any button but the
            // work shift one would fail the comparison too.
            for (const auto& item : e.popupItems) items.push_back(u16(item.caption));
        }
        // -4 a separator, -5 a gap of 10.
        std::vector<int> expected = {1001, -4, 1991, -4, 1002};
        if (c.returnRental) expected.insert(expected.end(), {-5, -4, 9001});
        expected.insert(expected.end(), {-5, -4, 880, -5, -4, 1003, -5, -4, 1099});
        EXPECT_EQ(ids, expected);
        EXPECT_EQ(items, c.workShiftItems);
        App_Dashboard_Pos* sale = d.getSaleDashboard();
        // "retail" is what remains when none of the casts fits, so a new kind of sale dashboard
        // needs a cast of its own here or it passes for retail.
        const std::string kind = !sale                                              ? ""
                                 : dynamic_cast<App_Dashboard_TitleRental*>(sale) ? "title rental"
                                 : dynamic_cast<App_Dashboard_Wholesale*>(sale)   ? "wholesale"
                                 : dynamic_cast<App_Dashboard_Jewelry*>(sale)     ? "jewelry"
                                                                                  : "retail";
        EXPECT_EQ(kind, c.saleDashboard);
        // The search panel has a parent only while the customer view is in use.
        EXPECT_EQ(d.searchPanel.getParent() != nullptr, !sale) << "the customer view stands in its place";
    }
}

TEST_F(CustomerDashboardTest, TheLogoutButtonNamesWhoeverIsLoggedIn) {
    App_CustomerDashboard d;
    logIn(u"7", u"alice");
    d.activate();
    auto logoutCaption = [&] {
        for (int i = 0; i < d.getToolBar().getEntryCount(); ++i)
            if (d.getToolBar().entryAt(i).commandId == App_CustomerDashboard::LogoutCommand)
                return u16(d.getToolBar().entryAt(i).caption);
        // Without a logout button the caption is empty, which fails the comparison below.
        return std::u16string();
    };
    // The name is shown with a capital first letter and the rest small, whichever way it was
    // typed: "alice" gives Alice and "BOB" gives Bob.
    EXPECT_EQ(logoutCaption(), u"Logout Alice");
    logIn(u"8", u"BOB");
    d.activate();
    EXPECT_EQ(logoutCaption(), u"Logout Bob") << "a later login does not rebuild, but renames the button";
    // 14 is the full bar of an edition without the rental return, so the second activate added no
    // entries.
    EXPECT_EQ(d.getToolBar().getEntryCount(), 14);
}

TEST_F(CustomerDashboardTest, AScreenThatIsNotPartOfTheBuildIsSaidSoAndOneThatIsOpens) {
    App_CustomerDashboard d;
    place(d);
    run([&] {
        // No screens are installed yet, so both the work shift item and the gift card button end
        // in a message box.
        answerNextMenu(0);
        answerBox();
        clickCommand(d.getToolBar(), App_CustomerDashboard::WorkShiftCommand);
        answerBox();
        clickOn(host, d.giftCardButton);

        // From here on there are screens to ask, so the same button opens one and shows no box.
        // Item 1 of the menu is Clock Out, recorded with a 0.
        RecordingScreens screens;
        answerNextMenu(1);
        clickCommand(d.getToolBar(), App_CustomerDashboard::WorkShiftCommand);
        EXPECT_EQ(screens.calls, std::vector<std::u16string>{u"ClockCard 0"});
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"The clock card is not part of this build.");
    EXPECT_EQ(boxes[1].text, u"The gift certificate screen is not part of this build.");
}

// CustomerDashboardTest is already a googletest Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class CustomerSearchTest : public CustomerDashboardTest, public ::testing::WithParamInterface<dbtest::Backend> {
protected:
    // Makes the host's set-up open its database on the backend of the current parameter.
    dbtest::Backend backend() const override { return GetParam(); }
    // The name columns in the order the results' condition names them.
    std::string conditionOrder(App_CustomerDashboard& d) {
        const RecordsetEntry* e = database->db().entry(d.resultsTable.recordsetHandle);
        if (!e) return "not open";
        const std::string sql = shelltest::ascii(e->selectStatement);
        // The search starts at WHERE, because the list of selected columns may name both fields as
        // well.
        const std::string condition = sql.substr(sql.find(" WHERE "));
        const size_t first = condition.find("FirstName"), last = condition.find("LastName");
        // The condition itself is returned when a name is missing, so that the failure message
        // shows it.
        if (first == std::string::npos || last == std::string::npos) return condition;
        return first < last ? "FirstName LastName" : "LastName FirstName";
    }
};

TEST_P(CustomerSearchTest, TheChangedFieldSearchesFirstNamesFromTheStartTelephonesAnywhere) {
    // The four customers are near misses of each other: the same last name in two spellings, one
    // that starts with O and b but has no quote, and one with a percent sign.
    addCustomer(u"Pat", u"O'Brien", u"555-0100");
    addCustomer(u"Sam", u"o'brien", u"777-1555");
    addCustomer(u"Patricia", u"Obst", u"555-0199");
    addCustomer(u"Ann", u"O%Hara", u"555-0300");
    App_CustomerDashboard d;
    place(d);
    run([&] {
        // Capitals do not matter, so both O'Brien and o'brien are found; Obst lacks the quote and
        // stays out.
        retype(host, d.lastNameField, u"O'B");
        EXPECT_EQ(results(d), (std::vector<std::u16string>{u"Pat", u"Sam"})) << "a typed quote is a letter";
        // "pa" alone would also find Patricia; the O'B still in the last name field leaves Pat
        // only.
        retype(host, d.firstNameField, u"pa");
        EXPECT_EQ(results(d), std::vector<std::u16string>{u"Pat"}) << "the last name still counts";
        EXPECT_EQ(conditionOrder(d), "FirstName LastName") << "the changed field comes first";
        // A search by the remaining O'B would bring Sam back, so the unchanged list shows that
        // none was run.
        retype(host, d.firstNameField, u"");
        EXPECT_EQ(results(d), std::vector<std::u16string>{u"Pat"}) << "an emptied field runs no search";
        // Both name fields are now empty, so the digits alone decide the next search.
        retype(host, d.lastNameField, u"");
        retype(host, d.telephoneField, u"0199");
        EXPECT_EQ(results(d), std::vector<std::u16string>{u"Patricia"}) << "anywhere in the number";
        retype(host, d.telephoneField, u"");
        // Taken as a wildcard, the % would match all four last names, since each starts with an O.
        retype(host, d.lastNameField, u"O%");
        EXPECT_EQ(results(d), std::vector<std::u16string>{u"Ann"}) << "a typed % is a letter";
        retype(host, d.lastNameField, u"");
        // The letters occur inside Patricia but not at her start. The list held Ann before, so
        // being empty shows that the search did run.
        retype(host, d.firstNameField, u"atricia");
        EXPECT_TRUE(results(d).empty()) << "names match from their start";
    });
}

INSTANTIATE_TEST_SUITE_P(Backends, CustomerSearchTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

// Four selections follow, but only two of them change the customer: the repeated click and the
// unknown key must leave both the panel and the listener alone.
TEST_F(CustomerDashboardTest, ChoosingAResultSelectsItOnceAndTheWalkInCustomerHasNoDetails) {
    const qelString pat = addCustomer(u"Pat", u"O'Brien", u"555-0100", u"1 Elm Street");
    App_CustomerDashboard d;
    place(d);
    qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    run([&] {
        EXPECT_EQ(gridLines(d), std::vector<std::u16string>{u"No Customer Is Selected"});
        retype(host, d.lastNameField, u"o'b");
        clickSelect(d, 0);
        EXPECT_EQ(gridLines(d), (std::vector<std::u16string>{u"Pat O'Brien", u"1 Elm Street", u"555-0100"}));
        host.repaint();
        saveScreenshot("dashboard-customer-view");
        // Pat is selected already, so this click must not be heard again.
        clickSelect(d, 0);
        // A key that no customer has leaves Pat selected and tells the listener nothing.
        d.selectCustomer(u"no-such-key");
        d.selectCustomer(walkIn);
        EXPECT_EQ(gridLines(d),
                  (std::vector<std::u16string>{u"Walk-in Customer", u"Address Unknown", u"Telephone Unknown"}));
    });
    // The walk-in customer is announced with an empty name and the flag 1, while
    // getSelectedCustomer below gives the name in full.
    EXPECT_EQ(listener.heard, (std::vector<std::u16string>{u16(pat + u"|Pat O'Brien|0"), u16(walkIn + u"||1")}));
    qelString id, name;
    int isWalkIn = 0;
    ASSERT_EQ(d.getSelectedCustomer(id, name, isWalkIn), 1);
    EXPECT_EQ(u16(name), u"Walk-in Customer");
    EXPECT_EQ(isWalkIn, 1);
}

TEST_F(CustomerDashboardTest, NewOrderNeedsACustomerAndStartsAPickupOrderForIt) {
    const qelString pat = addCustomer(u"Pat", u"Ng", u"555-0100");
    App_CustomerDashboard d;
    place(d);
    RecordingScreens screens;
    run([&] {
        // Nobody is selected yet, so the first click ends in the box and asks for no screen.
        answerBox();
        clickOn(host, d.newOrderButton);
        EXPECT_TRUE(screens.calls.empty());
        d.selectCustomer(pat);
        clickOn(host, d.newOrderButton);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Please select a customer, click New Customer, or click Walk-in customer first in order "
                             u"to create a new order");
    EXPECT_EQ(boxes[0].title, u"No customer selected");
    EXPECT_EQ(screens.calls, std::vector<std::u16string>{u16(u"NewOrder Pickup " + pat)});
    // After the order screen returns, the listener hears the customer once more, with an empty
    // name.
    EXPECT_EQ(listener.heard.back(), u16(pat + u"||0"));
}

TEST_F(CustomerDashboardTest, EditOrderFindsTheNumberBeforeTheKeyAndRefusesTwoEmptyValues) {
    const qelString pat = addCustomer(u"Pat", u"Ng", u"555-0100");
    const qelString sam = addCustomer(u"Sam", u"Ng", u"555-0101");
    // The two orders belong to different customers, so the listener's entries show which order was
    // found.
    OrderHeader first, second;
    first.CustomerID = pat;
    second.CustomerID = sam;
    qelString message;
    ASSERT_TRUE(first.save(std::vector<PaymentEntry>{}, false, message)) << shelltest::ascii(message);
    ASSERT_TRUE(second.save(std::vector<PaymentEntry>{}, false, message)) << shelltest::ascii(message);
    App_CustomerDashboard d;
    place(d);
    RecordingScreens screens;
    run([&] {
        // Two empty values accepted with OK are refused with a box.
        answerTwoValues(u"", u"");
        answerBox();
        clickOn(host, d.editOrderButton);
        // The same empty values with the dialog cancelled give no box, which is why one box is
        // expected at the end and not two.
        answerTwoValues(u"", u"", false);
        clickOn(host, d.editOrderButton);
        // The number is that of Pat's order and the key that of Sam's; Pat's order opens, so the
        // number goes first.
        answerTwoValues(u16(first.getNativeId()), u16(second.getUid()));
        clickOn(host, d.editOrderButton);
        // Without a number the key is used, and Sam's order opens.
        answerTwoValues(u"", u16(second.getUid()));
        clickOn(host, d.editOrderButton);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"The order number you have specified is invalid");
    EXPECT_EQ(boxes[0].title, u"Order not found");
    EXPECT_EQ(screens.calls,
              (std::vector<std::u16string>{u16(u"Order " + first.getUid()), u16(u"Order " + second.getUid())}));
    // Each order found gives two entries: its customer is selected with the name, then heard again
    // with an empty one.
    EXPECT_EQ(listener.heard, (std::vector<std::u16string>{u16(pat + u"|Pat Ng|0"), u16(pat + u"||0"),
                                                           u16(sam + u"|Sam Ng|0"), u16(sam + u"||0")}));
}

TEST_F(CustomerDashboardTest, EditCustomerIsRefusedWithoutARealCustomerAndTheListenerHearsTheNewNameThenAConfirmation) {
    const qelString pat = addCustomer(u"Pat", u"Ng", u"555-0100");
    App_CustomerDashboard d;
    place(d);
    RecordingScreens screens;
    // Plays the part of the customer editor: it writes the new first name to the database itself
    // and reports back only that it saved, and which id.
    screens.onEditor = [](const qelString& id, int& saved, qelString& savedId) {
        Customer c;
        ASSERT_TRUE(c.loadByUid(id));
        c.FirstName = u"Patricia";
        qelString message;
        ASSERT_TRUE(c.save(message));
        saved = 1;
        savedId = id;
    };
    qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    run([&] {
        answerBox();
        clickOn(host, d.editCustomerButton);
        // The walk-in customer is a selection, but one that may not be edited, so this click gives
        // a different message from the one before.
        d.selectCustomer(walkIn);
        answerBox();
        clickOn(host, d.editCustomerButton);
        d.selectCustomer(pat);
        // Clears the entries of the two selections, so that only those of the edit are compared at
        // the end.
        listener.heard.clear();
        clickOn(host, d.editCustomerButton);
        // The dashboard was told no name by the editor, so it must have read the customer again to
        // show Patricia.
        EXPECT_EQ(gridLines(d), (std::vector<std::u16string>{u"Patricia Ng", u"555-0100"}));
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, u"No selected customer");
    EXPECT_EQ(boxes[1].text, u"You cannot update the Walk-in customer information");
    EXPECT_EQ(screens.calls, std::vector<std::u16string>{u16(u"CustomerEditor " + pat)});
    EXPECT_EQ(listener.heard, (std::vector<std::u16string>{u16(pat + u"|Patricia Ng|0"), u16(pat + u"||0")}));
}

TEST_F(CustomerDashboardTest, NewCustomerWithoutTheCustomerEditorUsesTheShortFormAndSelectsTheCustomer) {
    App_CustomerDashboard d;
    place(d);
    run([&] {
        // No screens are installed, so the button falls back to this form. Its fields are set by
        // their keys.
        answer<qelGeneralInputDialog>([](qelGeneralInputDialog& f) {
            f.setValue(u"firstname", u"Lee");
            f.setValue(u"lastname", u"Park");
            f.setValue(u"telephone", u"555-0142");
            clickOn(f, f.okButton);
        });
        clickOn(host, d.newCustomerButton);
    });
    // No address was given, so the panel has two lines and no blank one between them.
    EXPECT_EQ(gridLines(d), (std::vector<std::u16string>{u"Lee Park", u"555-0142"}));
    // A new customer is heard once; the second entry with an empty name, which follows an edit,
    // does not come here.
    ASSERT_EQ(listener.heard.size(), 1u);
}

TEST_F(CustomerDashboardTest, SendEmailNeedsTheMarketingRightAndReportsItsOutcomeAsItIs) {
    const qelString pat = addCustomer(u"Pat", u"Ng", u"555-0100", u"", u"pat@example.com");
    const qelString sam = addCustomer(u"Sam", u"Ng", u"555-0101");
    // The clerk gets a permission record in which no right is set, so the refusal comes from the
    // record's values.
    EmployeePermissions clerk;
    clerk.EmployeeID = u"clerk-1";
    qelString message;
    ASSERT_TRUE(clerk.save(message)) << shelltest::ascii(message);
    App_CustomerDashboard d;
    place(d);
    d.selectCustomer(pat);
    run([&] {
        // The rights are looked up at each click, so changing the login while the dashboard is
        // open is enough to change the answer.
        logIn(u"clerk-1", u"clerk");
        answerBox();
        clickOn(host, d.sendEmailButton);
        // The user with id 0 gets past the check of rights and so meets the next obstacle, the
        // missing e-mail screen.
        logIn(u"0", u"ADMIN");
        answerBox();
        clickOn(host, d.sendEmailButton);

        RecordingScreens screens;
        answer<qelGetNoteDialog>([](qelGetNoteDialog& n) {
            EXPECT_EQ(str(n.promptLabel.getText()), u"Send Email To: pat@example.com");
            n.textArea.setText(u"Your order is ready.");
            clickOn(n, n.okButton);
        });
        answerBox();
        clickOn(host, d.sendEmailButton);
        // The recorder now fails each sending with this text, which must reach the user unchanged.
        screens.emailError = u"Connection refused";
        // The note is accepted untouched, so its prompt text is sent as the message.
        answer<qelGetNoteDialog>([](qelGetNoteDialog& n) { clickOn(n, n.okButton); });
        answerBox();
        clickOn(host, d.sendEmailButton);
        // Sam has no address, so a box comes at once: no note is asked for and no third call is
        // recorded.
        d.selectCustomer(sam);
        answerBox();
        clickOn(host, d.sendEmailButton);
        // The failed sending is recorded too, so two calls stand against only one "Email sent"
        // box.
        EXPECT_EQ(screens.calls, (std::vector<std::u16string>{u"Email pat@example.com|Email|Your order is ready.",
                                                              u"Email pat@example.com|Email|Type the email message here..."}));
    });
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[0].text, u"You do not have the proper permissions to access this feature");
    EXPECT_EQ(boxes[1].text, u"E-mail is not part of this build.");
    EXPECT_EQ(boxes[2].text, u"Email sent to pat@example.com");
    EXPECT_EQ(boxes[2].icon, qelMessageBox::informationIcon) << "a sent e-mail is no error";
    EXPECT_EQ(boxes[3].title, u"Error sending email");
    EXPECT_EQ(boxes[3].text, u"Connection refused");
    EXPECT_EQ(boxes[4].text, u"Selected customer does not have an email address setup");
}

class ReturnRentalTest : public DashboardHost {
protected:
    // QoRental is the one edition in the table above whose tool bar has the rental return button.
    ScopedEdition edition{u"QoRental"};
};

TEST_F(ReturnRentalTest, FiveUnknownSkusEndTheReturnAndAKnownOneIsReturned) {
    Product product;
    product.Sku = u"RENT-1";
    product.Name = u"Floor Sander";
    product.CategoryID = u"cat";
    qelString message;
    ASSERT_TRUE(product.save(message)) << shelltest::ascii(message);
    App_CustomerDashboard d;
    place(d);
    run([&] {
        // Without screens the button says so before it asks for any SKU.
        answerBox();
        clickCommand(d.getToolBar(), App_CustomerDashboard::ReturnRentalCommand);
        RecordingScreens screens;
        // Cancelling the question ends the return quietly, with no box and no call.
        answerTwoValues(u"", u"", false);
        clickCommand(d.getToolBar(), App_CustomerDashboard::ReturnRentalCommand);
        // All five answers are queued before the single click, because the dialog asks again after
        // each refusal within that one click. After the fifth it gives up, so no sixth answer is
        // needed.
        for (int i = 0; i < 5; ++i) {
            answerTwoValues(u"NOPE", u"S-1");
            answerBox();
        }
        clickCommand(d.getToolBar(), App_CustomerDashboard::ReturnRentalCommand);
        EXPECT_TRUE(screens.calls.empty());
        answerTwoValues(u"RENT-1", u"S-9");
        clickCommand(d.getToolBar(), App_CustomerDashboard::ReturnRentalCommand);
        // The call carries the product's id, not the SKU typed, followed by the second value as it
        // was entered.
        EXPECT_EQ(screens.calls, std::vector<std::u16string>{u16(u"ReturnRental " + product.getUid() + u"|S-9|")});
    });
    // One box for the missing screen and five for the unknown SKUs; the cancelled and the
    // successful return add none.
    ASSERT_EQ(boxes.size(), 6u);
    EXPECT_EQ(boxes[0].text, u"The rental return is not part of this build.");
    for (size_t i = 1; i < boxes.size(); ++i) EXPECT_EQ(boxes[i].text, u"Invalid Sku");
}

}  // namespace
