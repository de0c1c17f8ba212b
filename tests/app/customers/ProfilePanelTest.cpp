// The customer profile panel: the summary per edition and how payments and
// refunds move it, the refusals without a customer or for the walk-in
// customer, the save of the customer's details, and the double clicks.

#include "app/customers/App_CustomerProfilePanel.h"
#include "app/shell/QueryViewerDialog.h"
#include "foundation/qelDateTime.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/Product.h"
#include "tests/app/shell/DashboardTestSupport.h"
#include "ui/tables/qelIncrementalSearchDialog.h"

using namespace dialogTests;
using dashtest::RecordingScreens;
using dashtest::ScopedEdition;
using dashtest::u16;

namespace {

// Every test starts with one stored customer, whose uid is in pat. The tests drive the real panel
// with clicks, while screens plays the payment, refund and order screens: its hooks fill in what a
// cashier would enter, and its calls list says which screens were opened, in order. Message boxes
// are not in that list; they gather in boxes.
class ProfilePanelTest : public dashtest::ScreenHost {
protected:
    void SetUp() override {
        ScreenHost::SetUp();
        Customer c;
        c.FirstName = u"Pat";
        c.LastName = u"Ng";
        c.Name = u"Pat Ng";
        c.AddressLine1 = u"1 Elm Street";
        c.AddressLine2 = u"Springfield";
        c.Telephone = u"555-0100";
        qelString message;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // empty pat.
        ASSERT_TRUE(c.save(message)) << shelltest::ascii(message);
        pat = c.getUid();
    }
    void selectPat(App_CustomerProfilePanel& panel) {
        // The answer is registered before the click, because the search dialog opens while that
        // click is being handled.
        answer<qelIncrementalSearchDialog>([](qelIncrementalSearchDialog& s) {
            clickOn(s, s.searchText);
            typeIn(s, u"Pat");
            s.grid.setSelectedRow(0);
            clickOn(s, s.selectButton);
        });
        clickOn(host, panel.selectCustomerButton);
    }
    // A settled order of one line for Pat.
    qelString settledOrder(double amount) {
        const qelString number = openOrder(amount, {});
        // Settled, the order still counts in Sales and in the balance but takes no part of a
        // payment on account. Tests that need an invoice asking for money use openOrder instead.
        EXPECT_TRUE(OrderHeader::setStatus(number, u"Settled"));
        return number;
    }
    // An order of one line for Pat, saved with the tenders given and not
    // settled; its number.
    qelString openOrder(double amount, const std::vector<PaymentEntry>& tenders) {
        Product p;
        // The counter gives the products of one test different Skus: SKU-1, SKU-2 and so on.
        p.Sku = u"SKU-" + qelString::fromInt(++products);
        p.Name = u"Walnut Table";
        p.CategoryID = u"c1";
        qelString message;
        EXPECT_TRUE(p.save(message)) << shelltest::ascii(message);
        OrderHeader order;
        order.CustomerID = pat;
        order.addLine(p.getUid(), p.Sku, qelString(), qelString(), p.Name, 1, amount, qelString(), 0, 0, 0, 0, false,
                      qelString(), false, false, qelString(), u"SALE", qelString());
        EXPECT_TRUE(order.save(tenders, !tenders.empty(), message)) << shelltest::ascii(message);
        return order.getNativeId();
    }
    // An order's payments as "type amount", oldest first.
    static std::vector<std::string> paymentsOf(const qelString& number) {
        OrderHeader order;
        std::vector<OrderPayment> rows;
        std::vector<std::string> out;
        // A failed load returns a row of its own, since an empty list is a valid result: an order
        // without payments.
        if (!order.loadByNativeId(number) || !OrderPayment::loadAllForOrder(order.getUid(), rows)) return {"unread"};
        // Nothing is sorted here. The rows stay in the order loadAllForOrder gives them, so the
        // lists the tests expect check that order too.
        for (const OrderPayment& p : rows)
            out.push_back((p.PaymentType + u" " + qelString::fromDouble(p.PaymentAmount, 2)).toUtf8());
        return out;
    }
    // Reads the grid as "type total" rows. With a customer set, 0 is Sales, 1 Returns, 2 Payments,
    // 3 Refunds, 4 Change and 5 Balance, then a blank row and the edition's own rows; the tests
    // index by these places. Without figures the list is empty, so an index into it is valid only
    // after a customer is set.
    static std::vector<std::u16string> summary(App_CustomerProfilePanel& panel) {
        std::vector<std::u16string> rows;
        for (int64_t row = 0; row < panel.summaryGrid.getRowCount(); ++row) {
            qelString type, total;
            panel.summaryGrid.getCellValue(row, u"Type", type);
            panel.summaryGrid.getCellValue(row, u"Total", total);
            rows.push_back(u16(type + u" " + total));
        }
        return rows;
    }
    // Double clicks the first column of that row of the grid.
    void doubleClickRow(qelGrid& grid, int64_t row) {
        // The click point comes from the region of a cell the grid reports, so the grid must have
        // been shown first. A row without a region fails the test instead of clicking somewhere
        // else.
        for (const GridCellRegion& r : grid.getCellRegions())
            if (r.row == row && r.column == 0) return doubleClick(r.rect.x + 4, r.rect.y + r.rect.height / 2);
        ADD_FAILURE() << "row " << row << " is not shown";
    }

    RecordingScreens screens;
    qelString pat;
    int products = 0;
};

// What differs between editions: the title of the third grid, and the rows that follow the blank
// one in the summary.
struct EditionSummary {
    const char16_t* edition;
    std::u16string thirdGrid;
    std::vector<std::u16string> lastTypes;
};

TEST_F(ProfilePanelTest, TheEditionChoosesTheThirdGridAndTheInformationRows) {
    settledOrder(50);
    const EditionSummary cases[] = {
        {u"QoRental", u"Rented Items", {u"Layaway Payments (-) 0.00"}},
        {u"QoJewelry", u"Repair Orders", {u"Layaway Payments (-) 0.00", u"Repair Payments (-) 0.00"}},
        {u"QoCellular",
         u"Un-shipped Orders",
         {u"Layaway Payments (-) 0.00", u"Airtime Payments (-) 0.00", u"Repair Payments (-) 0.00"}},
        {u"QoRetail", u"Un-shipped Orders", {u"Layaway Payments (-) 0.00"}},
    };
    for (const EditionSummary& c : cases) {
        SCOPED_TRACE(qelString(c.edition).toUtf8());
        // The edition is set before the panel is built, and the panel is destroyed before the
        // edition's scope ends, because locals go in reverse order. Each pass therefore builds a
        // new panel under its own edition.
        ScopedEdition edition(c.edition);
        App_CustomerProfilePanel panel;
        // The customer is set directly, without the search dialog. The grids fill from this call
        // alone, so the panel needs neither a host window nor run().
        panel.customerChanged(pat, qelString(), 0);
        EXPECT_EQ(u16(panel.editionGrid()->getTitle()), c.thirdGrid);
        // The one settled order of 50 is the whole story: Sales 50.00, nothing paid or returned,
        // so Balance 50.00. The " " entry is the blank row, an empty type and an empty total
        // joined by the space that summary() puts between them.
        std::vector<std::u16string> expected = {u"Sales (+) 50.00", u"Returns (-) 0.00", u"Payments (-) 0.00",
                                                u"Refunds (+) 0.00", u"Change (+) 0.00", u"Balance 50.00", u" "};
        expected.insert(expected.end(), c.lastTypes.begin(), c.lastTypes.end());
        EXPECT_EQ(summary(panel), expected);
    }
}

TEST_F(ProfilePanelTest, APaymentLowersTheBalanceAtOnceAndARefundRaisesIt) {
    ScopedEdition edition(u"QoRental");
    settledOrder(50);
    // This record is saved with an employee id and no right set, which makes the clerk the one
    // whose payment is refused at the end.
    EmployeePermissions clerk;
    clerk.EmployeeID = u"clerk-1";
    qelString message;
    ASSERT_TRUE(clerk.save(message)) << shelltest::ascii(message);
    App_CustomerProfilePanel panel;
    fill(panel);
    // The hook plays the cashier: it fills the entry, and its true lets the panel go on to save
    // the payment.
    screens.fillPayment = [](PaymentEntry& e) {
        e.PaymentType = u"Cash";
        e.PaymentAmount = 20;
        return true;
    };
    screens.fillRefund = [](Refund& r) {
        getTodayDate(r.RefundDate);
        r.PaymentType = u"Cash";
        r.RefundAmount = 5;
        r.Note = u"Scratched top";
        return true;
    };
    run([&] {
        selectPat(panel);
        EXPECT_EQ(u16(panel.nameField.getText()), u"Pat Ng");
        EXPECT_EQ(summary(panel)[5], u"Balance 50.00");
        // The box opens during the click, so its answer has to be waiting. The refund below queues
        // none, because it is saved without a message.
        answerBox();
        clickOn(host, panel.addPaymentButton);
        EXPECT_EQ(summary(panel)[2], u"Payments (-) 20.00");
        EXPECT_EQ(summary(panel)[5], u"Balance 30.00");
        clickOn(host, panel.issueRefundButton);
        EXPECT_EQ(summary(panel)[3], u"Refunds (+) 5.00");
        EXPECT_EQ(summary(panel)[5], u"Balance 35.00");
        // From here the payment screen counts as missing. This stays so for the clerk's click as
        // well, and the clerk still reads about permissions: the right is checked before the panel
        // asks for the screen.
        screens.offersAll = false;
        answerBox();
        clickOn(host, panel.addPaymentButton);
        // A payment on account needs the right to take payments.
        logIn(u"clerk-1", u"clerk");
        answerBox();
        clickOn(host, panel.addPaymentButton);
        // The administrator logs in again, so the clerk does not stay the current user.
        logIn(u"0", u"ADMIN");
    });
    // Three clicks on Add Payment but one "Payment" call: neither refusal opened the screen.
    EXPECT_EQ(screens.calls, (std::vector<std::u16string>{u"Payment", u16(u"Refund " + pat)}));
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text,
              u"Payment of 20.00 saved:\n20.00 kept on account\nNo receipt is printed for a payment on account.")
        << "a settled order asks for nothing more";
    EXPECT_EQ(boxes[1].text, u"The payment screen is not part of this build.");
    EXPECT_EQ(boxes[2].text, u"You do not have the proper permissions to access this feature");
    Customer stored;
    ASSERT_TRUE(stored.loadByUid(pat));
    // Read back from the store and not from the panel: 50 sold, less 20 paid, plus 5 refunded
    // leaves 35.
    EXPECT_NEAR(stored.Balance, 50 - 20 + 5, 0.001) << "the records moved the stored balance too";
}

// A payment on account reaches the open invoices: the oldest first, or the
// one picked in the order history; what they do not take stays on account,
// and the cashier is told where it went.
TEST_F(ProfilePanelTest, APaymentOnAccountReachesTheOpenInvoicesOldestFirstOrThePickedOne) {
    ScopedEdition edition(u"QoWholesale");
    // The check is tendered with the first invoice, which then still asks for 537.60 - 200 =
    // 337.60. The second asks for 100, and the settled order of 40 for nothing, though its 40 is
    // in the balance: 537.60 + 100 + 40 - 200 = 477.60.
    PaymentEntry check;
    check.PaymentType = u"Check";
    check.PaymentAmount = 200;
    settledOrder(40);
    const qelString first = openOrder(537.60, {check});
    const qelString second = openOrder(100, {});
    App_CustomerProfilePanel panel;
    fill(panel);
    double next = 0;
    // next is captured by reference, so one hook serves the three payments; pay() sets the amount
    // before it clicks.
    screens.fillPayment = [&](PaymentEntry& e) {
        e.PaymentType = u"Cash";
        e.PaymentAmount = next;
        return true;
    };
    const auto pay = [&](double amount) {
        next = amount;
        answerBox();
        clickOn(host, panel.addPaymentButton);
    };
    run([&] {
        selectPat(panel);
        EXPECT_EQ(summary(panel)[5], u"Balance 477.60");
        // Drawn, the order history shows its first row selected: no pick.
        host.repaint();
        EXPECT_EQ(panel.historyGrid.getSelectedRow(), 0);
        // With no order picked, the 150 goes to the oldest open invoice, which then asks for
        // 337.60 - 150 = 187.60. The settled order is older still and is passed over.
        pay(150);
        EXPECT_EQ(summary(panel)[5], u"Balance 327.60");
        // The newest order is the first row of the history.
        for (const GridCellRegion& r : panel.historyGrid.getCellRegions())
            if (r.row == 0 && r.column == 0) click(r.rect.x + 4, r.rect.y + r.rect.height / 2);
        // The click on row 0 turns the selection that drawing made into a pick, so the second
        // invoice is served first. It takes its 100, and the other 150 goes to the first invoice,
        // leaving 187.60 - 150 = 37.60 open there.
        pay(250);
        // The picked invoice is paid by now, so the first one takes its last 37.60 and 50 - 37.60
        // = 12.40 stays on account.
        pay(50);
    });
    // One payment is stored as a row on every invoice it reaches: the 250 shows as 150.00 here and
    // as 100.00 on the second invoice.
    EXPECT_EQ(paymentsOf(first),
              (std::vector<std::string>{"Check 200.00", "Cash 150.00", "Cash 150.00", "Cash 37.60"}));
    EXPECT_EQ(paymentsOf(second), (std::vector<std::string>{"Cash 100.00"}));
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"Payment of 150.00 saved:\n150.00 to order " + u16(first) +
                                 u"\nNo receipt is printed for a payment on account.");
    EXPECT_EQ(boxes[1].text, u"Payment of 250.00 saved:\n100.00 to order " + u16(second) + u"\n150.00 to order " +
                                 u16(first) + u"\nNo receipt is printed for a payment on account.");
    EXPECT_EQ(boxes[2].text, u"Payment of 50.00 saved:\n37.60 to order " + u16(first) +
                                 u"\n12.40 kept on account\nNo receipt is printed for a payment on account.");
    EXPECT_EQ(boxes[2].title, u"Payment saved");
    OrderHeader paid;
    ASSERT_TRUE(paid.loadByNativeId(first));
    // 200 + 150 + 150 + 37.60 = 537.60, so the stored total equals the amount of the order.
    EXPECT_NEAR(paid.PaymentsTotal, 537.60, 0.001) << "the invoice's stored payments total follows";
    Customer stored;
    ASSERT_TRUE(stored.loadByUid(pat));
    // The payments 150, 250 and 50 make 450, and 477.60 - 450 = 27.60. That is the settled order's
    // 40 less the 12.40 kept on account, so money on account lowers the balance as well.
    EXPECT_NEAR(stored.Balance, 537.60 + 100 + 40 - 200 - 450, 0.001);
}

// A payment on account to the cent: what the invoice does not take stays on
// account, a lone cent too; a card charge goes whole to an invoice that asks
// for all of it, else whole on account.
TEST_F(ProfilePanelTest, APaymentOnAccountLeavesTheCentTheInvoiceDoesNotTakeAndACardChargeGoesWhole) {
    ScopedEdition edition(u"QoWholesale");
    // Every case pays against a new invoice of 49.99. Cash of 50.00 is split into 49.99 and 0.01,
    // while a card charge is not split: 49.99 fits the invoice exactly and goes there, 50.00 does
    // not and stays on account whole.
    struct Case {
        const char* what;
        const char16_t* type;
        double amount;
        std::u16string toInvoice;  // "" when nothing reaches it
        std::u16string onAccount;  // "" when nothing stays there
    } cases[] = {
        {"cash past the invoice by a cent", u"Cash", 50.00, u"49.99", u"0.01"},
        {"a card charge equal to what the invoice asks", u"Credit Card", 49.99, u"49.99", u""},
        {"a card charge past it", u"Credit Card", 50.00, u"", u"50.00"},
    };
    App_CustomerProfilePanel panel;
    fill(panel);
    // Points at the payment of the running case. It must be set before the click, because the hook
    // copies the whole entry from it, transaction id included.
    const PaymentEntry* next = nullptr;
    screens.fillPayment = [&](PaymentEntry& e) {
        e = *next;
        return true;
    };
    double paidIn = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count and the index below are per case, so the box of the case before has to go.
        boxes.clear();
        // The first two cases pay their invoices in full, so in the third the new invoice is again
        // the one that is open. The cent left from the first case is not drawn on later: the
        // second invoice shows a single row, the card charge.
        const qelString invoice = openOrder(49.99, {});
        PaymentEntry payment;
        payment.PaymentType = c.type;
        payment.PaymentAmount = c.amount;
        // The entries that are not cash carry a gateway transaction id, here "T-49.99" and
        // "T-50.00".
        if (qelString(c.type) != u"Cash") payment.GatewayTransactionID = u"T-" + qelString::fromDouble(c.amount, 2);
        next = &payment;
        run([&] {
            // Pat is picked again in every pass, since the invoice was stored behind the panel's
            // back.
            selectPat(panel);
            answerBox();
            clickOn(host, panel.addPaymentButton);
        });
        std::u16string said = u"Payment of " + u16(qelString::fromDouble(c.amount, 2)) + u" saved:";
        if (!c.toInvoice.empty()) said += u"\n" + c.toInvoice + u" to order " + u16(invoice);
        if (!c.onAccount.empty()) said += u"\n" + c.onAccount + u" kept on account";
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, said + u"\nNo receipt is printed for a payment on account.");
        const std::vector<std::string> rows = paymentsOf(invoice);
        // An invoice that got nothing must give an empty list, which differs from the "unread" row
        // of a failed load.
        EXPECT_EQ(rows, c.toInvoice.empty() ? std::vector<std::string>{}
                                            : std::vector<std::string>{shelltest::ascii(qelString(c.type)) + " " +
                                                                       shelltest::ascii(qelString(c.toInvoice))});
        paidIn += c.amount;
    }
    Customer stored;
    ASSERT_TRUE(stored.loadByUid(pat));
    // 3 * 49.99 = 149.97 was sold and 50.00 + 49.99 + 50.00 = 149.99 was paid, so the balance ends
    // at -0.02. Rounding away the lone cent would show here.
    EXPECT_NEAR(stored.Balance, 3 * 49.99 - paidIn, 0.001) << "every cent paid moves the balance";
}

TEST_F(ProfilePanelTest, WithoutACustomerOrForTheWalkInCustomerTheButtonsRefuse) {
    ScopedEdition edition(u"QoRental");
    App_CustomerProfilePanel panel;
    fill(panel);
    qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    run([&] {
        // These two are disabled without a customer, so there is no click to refuse. The four
        // buttons below can be clicked and answer with a box.
        for (qelButton* b : {&panel.editCustomerButton, &panel.saveCustomerButton})
            EXPECT_FALSE(b->isEnabled()) << b->getText().toUtf8();
        answerBox();
        clickOn(host, panel.saveNoteButton);
        answerBox();
        clickOn(host, panel.customerNotesButton);
        answerBox();
        clickOn(host, panel.issueRefundButton);
        answerBox();
        clickOn(host, panel.addPaymentButton);
        panel.customerChanged(pat, qelString(), 0);
        EXPECT_FALSE(summary(panel).empty());
        EXPECT_EQ(u16(panel.nameField.getText()), u"Pat Ng") << "the details follow the key";
        // The change from Pat to the walk-in customer must empty both the details and the summary;
        // a panel that merely skipped the load would go on showing Pat's figures.
        panel.customerChanged(walkIn, qelString(), 1);
        EXPECT_EQ(u16(panel.nameField.getText()), u"");
        EXPECT_TRUE(summary(panel).empty()) << "no figures of the customer before stay beside the walk-in customer";
        answerBox();
        clickOn(host, panel.saveNoteButton);
        answerBox();
        clickOn(host, panel.customerNotesButton);
    });
    // Four refusals without a customer, then two for the walk-in customer, whose texts differ from
    // the first ones.
    ASSERT_EQ(boxes.size(), 6u);
    EXPECT_EQ(boxes[0].text, u"No customer is currently selected");
    EXPECT_EQ(boxes[0].title, u"");
    EXPECT_EQ(boxes[1].text, u"No customer is currently selected");
    EXPECT_EQ(boxes[2].text, u"You must select the customer to whom you wish to issue a refund");
    EXPECT_EQ(boxes[2].title, u"No customer selected");
    EXPECT_EQ(boxes[3].text, u"You must first select the customer from whom you received the payment");
    EXPECT_EQ(boxes[4].text, u"You cannot save a note for a walk-in customer");
    EXPECT_EQ(boxes[5].text, u"You cannot save notes for a walk-in customers");
    // The refusals come before any screen is asked for.
    EXPECT_TRUE(screens.calls.empty());
}

TEST_F(ProfilePanelTest, SaveCustomerSavesRealChangesOnlyAndRefusesAnEmptyFirstAddressLine) {
    ScopedEdition edition(u"QoRental");
    App_CustomerProfilePanel panel;
    fill(panel);
    run([&] {
        selectPat(panel);
        EXPECT_FALSE(panel.nameField.isEnabled());
        clickOn(host, panel.editCustomerButton);
        EXPECT_TRUE(panel.nameField.isEnabled());
        // The stored name is "Pat Ng", so this differs in letter case alone and does not count as
        // a change. The field keeps the typed text all the same, and the later save, which has a
        // real change, stores "PAT NG".
        retype(host, panel.nameField, u"PAT NG");
        clickOn(host, panel.saveCustomerButton);
        EXPECT_FALSE(panel.nameField.isEnabled()) << "a change of letter case only locks the fields again";
        EXPECT_FALSE(panel.saveCustomerButton.isEnabled());
        clickOn(host, panel.editCustomerButton);
        retype(host, panel.address1Field, u"");
        answerBox();
        // The refused save leaves the fields open for editing, so the address can be put right
        // without clicking Edit Customer again.
        clickOn(host, panel.saveCustomerButton);
        EXPECT_TRUE(panel.nameField.isEnabled());
        retype(host, panel.address1Field, u"1 Elm Street");
        // A customer may have no second address line.
        retype(host, panel.address2Field, u"");
        // The note is typed before the customer is saved and stored by its own button after that,
        // so the text has to survive the customer's save.
        retype(host, panel.noteArea, u"Prefers mornings");
        clickOn(host, panel.saveCustomerButton);
        answerBox();
        clickOn(host, panel.saveNoteButton);
    });
    // The boxes are the refused address and the saved note; a customer's save that succeeds says
    // nothing.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Please enter a valid customer address (Line 1)");
    EXPECT_EQ(boxes[1].text, u"Note Saved!");
    Customer stored;
    ASSERT_TRUE(stored.loadByUid(pat));
    EXPECT_EQ(u16(stored.Name), u"PAT NG") << "saved with the real change, as the field holds it";
    EXPECT_EQ(u16(stored.AddressLine2), u"");
    EXPECT_EQ(u16(stored.Note), u"Prefers mornings");
}

// The telephone shows in the store's mask, and is edited and saved as it is stored.
TEST_F(ProfilePanelTest, TheTelephoneShowsInTheStoresMaskAndIsEditedAsStored) {
    ScopedEdition edition(u"QoRental");
    Customer c;
    ASSERT_TRUE(c.loadByUid(pat));
    // Ten digits replace the fixture's number before the panel loads the customer, to give the
    // mask a full number to work on.
    c.Telephone = u"5035550123";
    qelString message;
    ASSERT_TRUE(c.save(message)) << shelltest::ascii(message);
    App_CustomerProfilePanel panel;
    fill(panel);
    // Holds the field's text in three states: locked after the load, open for editing, and locked
    // again after the save.
    std::vector<std::u16string> shown;
    run([&] {
        selectPat(panel);
        shown.push_back(u16(panel.telephoneField.getText()));
        clickOn(host, panel.editCustomerButton);
        shown.push_back(u16(panel.telephoneField.getText()));
        clickOn(host, panel.saveCustomerButton);
        shown.push_back(u16(panel.telephoneField.getText()));
    });
    EXPECT_EQ(shown, (std::vector<std::u16string>{u"(503) 555-0123", u"5035550123", u"(503) 555-0123"}));
    Customer stored;
    ASSERT_TRUE(stored.loadByUid(pat));
    // The brackets, the blank and the dash belong to the display and must not get into the record.
    EXPECT_EQ(u16(stored.Telephone), u"5035550123");
}

TEST_F(ProfilePanelTest, DoubleClicksOpenTheOrderOrTheLinesBehindAFigure) {
    ScopedEdition edition(u"QoRental");
    const qelString number = settledOrder(50);
    App_CustomerProfilePanel panel;
    fill(panel);
    // Starts at -1, so a viewer that never opened is told apart from one that opened without rows.
    int64_t shownRows = -1;
    qelString shownTitle;
    run([&] {
        selectPat(panel);
        doubleClickRow(panel.summaryGrid, 4);
        answer<QueryViewerDialog>([&](QueryViewerDialog& v) {
            shownTitle = v.getTitle();
            shownRows = v.grid.getRowCount();
            clickOn(v, v.okButton);
        });
        // Row 0 is the Sales figure. Its double click opens the viewer, which lists the one line
        // of the one order; the history row after it opens the order itself.
        doubleClickRow(panel.summaryGrid, 0);
        doubleClickRow(panel.historyGrid, 0);
    });
    EXPECT_EQ(u16(shownTitle), u"Customer Sales History");
    EXPECT_EQ(shownRows, 1);
    // The history row opens the order by its number, not its uid. The viewer is a dialog that was
    // answered above, so it leaves no entry in calls.
    EXPECT_EQ(screens.calls, std::vector<std::u16string>{u16(u"OrderByNumber " + number)})
        << "the Balance row opened nothing";
}

}  // namespace
