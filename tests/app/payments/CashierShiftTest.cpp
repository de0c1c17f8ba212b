// Cashier shifts on a fixture day: a shift started with a count and its
// printout, then cash, card and check payments, refunds and expenses of the
// cashier and of others, and the shift closed with figures computed by
// hand.

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "app/payments/App_CloseCashierShiftDialog.h"
#include "app/payments/App_PaymentDialog.h"
#include "app/payments/CashShift.h"
#include "app/payments/App_StartCashierShiftDialog.h"
#include "app/payments/ShiftTakings.h"
#include "app/sales/App_LayawayPanelPaymentsDialog.h"
#include "app/shell/App_Startup.h"
#include "app/shell/LoginCheck.h"
#include "foundation/App_Software.h"
#include "foundation/qelDateTime.h"
#include "records/AirtimePayment.h"
#include "print/qelPrintDestination.h"
#include "records/EmployeePermissions.h"
#include "records/Expense.h"
#include "records/Layaway.h"
#include "records/GenericType.h"
#include "records/OrderPayment.h"
#include "records/Refund.h"
#include "tests/app/payments/PaymentsTestSupport.h"
#include "tests/print/PrintTestSupport.h"
#include "ui/widgets/qelGetStringDialog.h"

using namespace paymentstest;

namespace {

// Ann is the cashier under test and Bo the one whose rows must stay out of her figures. Every
// password question is answered through a queued handler, and time for the login throttle stands
// still unless a test moves it.
class CashierShiftTest : public PaymentsTest {
protected:
    void SetUp() override {
        PaymentsTest::SetUp();
        ann = addEmployee("Ann", "Lee");
        other = addEmployee("Bo", "Ray");
        logInAs(ann, "Ann");
        // The throttle reads the fixture's clock, so a test gets past a waiting time by adding
        // seconds to now and never sleeps for it.
        loginThrottle() = LoginThrottle([this] { return now; });
        setPrintChooser([this](qelPrintDestination& d) {
            d.fileName = qelString::fromUtf8(pdf);
            return 1;
        });
    }
    void TearDown() override {
        // The throttle made in SetUp holds a pointer to this fixture, so it must be replaced
        // before the fixture is destroyed.
        loginThrottle() = LoginThrottle();
        setPrintChooser(nullptr);
        PaymentsTest::TearDown();
    }
    // Also decides whose takings the next pay() calls are, because pay() itself names no employee.
    void logInAs(const qelString& id, const char* name) { getApplication().setCurrentUser(id, q(name), qelString()); }
    // The next password question gets the password.
    void answerPassword(const char16_t* password) {
        // This only queues the answer. It has to be called before the click that brings the
        // question up.
        answer<qelGetStringDialog>([password](qelGetStringDialog& d) {
            typeIn(d, password);
            clickOn(d, d.okButton);
        });
    }
    // The payment counts for whoever is logged in when it is saved. The ASSERT leaves only this
    // helper when a save fails, and the test goes on after it.
    void pay(const char* type, double amount, const char* reference = "") {
        OrderPayment p;
        p.PaymentType = q(type);
        p.PaymentAmount = amount;
        p.PaymentReferenceNo = q(reference);
        p.CustomerID = q("99999999");
        qelString message;
        ASSERT_TRUE(p.save(message)) << ascii(message);
    }
    // Unlike pay(), the employee is passed in, so a refund can be booked for someone who is not
    // logged in.
    void refund(const char* type, double amount, const qelString& employee) {
        Refund r;
        r.CustomerID = q("99999999");
        r.PaymentType = q(type);
        r.RefundAmount = amount;
        r.EmployeeID = employee;
        qelString message;
        ASSERT_TRUE(r.save(message)) << ascii(message);
    }
    // The payer and the date are both given, because a shift looks at both when it picks its
    // paid-outs.
    void expense(const char* type, double amount, const qelString& payer, const qelString& date) {
        Expense e;
        e.PaidToName = q("Window Cleaner");
        e.PaymentType = q(type);
        e.PaymentAmount = amount;
        e.PaidByID = payer;
        e.PaymentDate = date;
        qelString message;
        ASSERT_TRUE(e.save(message)) << ascii(message);
    }
    // Moves every row written so far to a day long past.
    void ageAllRows(const char* table) {
        // The stamp has 17 digits, the date and the time down to milliseconds, like those
        // getNowStampMillis writes. The whole table is moved, so call this before the shift's own
        // rows are written.
        qelString message;
        ASSERT_TRUE(qelRecordStore::execute(
            q(std::string("UPDATE ") + table + " SET updatedatetime = '20000101000000000'"), {}, message));
    }
    // The close screen, the cashier logged in on it; then act.
    void onCloseScreen(const std::function<void(App_CloseCashierShiftDialog&)>& act) {
        // The password answer is queued inside the dialog's handler, as the question opens on top
        // of the close screen. The act then runs with the shift's figures loaded, and the callers
        // here end it by closing the shift.
        run([&] {
            App_CloseCashierShiftDialog close;
            answer<App_CloseCashierShiftDialog>([&](App_CloseCashierShiftDialog& d) {
                answerPassword(u"secret-1");
                clickOn(d, d.loginButton);
                act(d);
            });
            close.showModal(&host);
        });
    }
    std::string value(App_CloseCashierShiftDialog& d, App_CloseCashierShiftDialog::Figure f) {
        return ascii(d.values[f].getText());
    }
    std::string caption(App_CloseCashierShiftDialog& d, App_CloseCashierShiftDialog::Figure f) {
        return ascii(d.captions[f].getText());
    }

    std::string log() {
        std::ifstream in(stringToUtf8(getApplication().getLogFilePath()));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A fixed moment, an hour from the clock's zero, that moves only when a test adds to it.
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    qelString ann, other;
    std::string pdf = folders.file("starting-cash.pdf");
};

TEST_F(CashierShiftTest, AShiftStartedAndClosedOnTheDayCountsItsOwnRowsAndComparesCashAndNonCashApart) {
    qelString today, yesterday;
    getTodayDate(today);
    // Not literally yesterday, just a date well before the shift.
    yesterday = q("20000101");
    // Before the shift, and not counted.
    pay("Cash", 999);
    // The 999 is pushed out of the shift's time span. If it were counted, the cash payments below
    // would read 1149.00 and not 150.00.
    ageAllRows("OrderPayment");

    // The start: a wrong password first, then the count.
    std::vector<std::string> amounts;
    run([&] {
        App_StartCashierShiftDialog start;
        answer<App_StartCashierShiftDialog>([&](App_StartCashierShiftDialog& d) {
            EXPECT_FALSE(d.table.counts[0].isEnabled()) << "locked until the cashier logs in";
            // Two answers are queued for one click: the password question comes first, then the
            // box that refuses it.
            answerPassword(u"wrong");
            answerBox();
            clickOn(d, d.loginButton);
            EXPECT_FALSE(d.saveButton.isEnabled());
            // One failed login costs a wait of one second. Without this step the right password
            // would be refused as well.
            now += std::chrono::seconds(1);
            answerPassword(u"secret-1");
            clickOn(d, d.loginButton);
            // Three of 0.25 make 0.75, two of 20 make 40.00, and the 5 of other money brings the
            // total to 45.75.
            retype(d, d.table.counts[3], u"3");
            retype(d, d.table.counts[9], u"2");
            retype(d, d.table.other, u"5");
            // The store's "20.0" is drawn with its cents, as every other line; the float's total shows.
            amounts = {ascii(d.table.amounts[3].getText()), ascii(d.table.amounts[9].getText()),
                       ascii(d.table.denominations[9].getText()), ascii(d.totalValue.getText())};
            // The first button answers yes to the printout, which the chooser sends to the PDF
            // read below.
            answerBox(0);
            clickOn(d, d.saveButton);
        });
        start.showModal(&host);
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Invalid username and/or password");
    EXPECT_EQ(boxes[1].title, u"Print Report?");
    EXPECT_EQ(amounts, (std::vector<std::string>{"0.75", "40.00", "20.00", "45.75"}));
    CashierShift open;
    ASSERT_TRUE(open.loadOpenShift());
    EXPECT_EQ(ascii(open.InDenomination1), "0.01") << "stored without blanks";
    EXPECT_EQ(ascii(open.InDenomination4Count), "3");
    EXPECT_TRUE(open.InDenomination1Count.isEmpty()) << "an empty count stays empty";
    EXPECT_DOUBLE_EQ(open.InAdditionalAmount, 5.0);
    const std::string printed = printTests::pdfText(pdf);
    printTests::savePdfPages(pdf, "payments-starting-cash");
    printTests::expectFiguresWholeOnOneBaseline(pdf);
    EXPECT_NE(printed.find("STARTING CASH"), std::string::npos);
    EXPECT_NE(printed.find("45.75"), std::string::npos) << printed;
    EXPECT_NE(printed.find(formatDisplayDateTime(open.InDateTime).toUtf8()), std::string::npos)
        << "the printout shows when the shift started";

    // The day's rows: Ann's, another employee's and the administrator's.
    pay("Cash", 100);
    pay("Cash", 50);
    pay("CreditCard", 80, "4111111111111111");
    pay("Check", 30, "1201");
    pay("GiftCard", 13.53, "GC7001");
    refund("Cash", 12, ann);
    // A check handed back lowers the non-cash the drawer should hold: 80 + 30 - 5 = 105. The
    // refund to the card just below changes neither that nor the cash.
    refund("Check", 5, ann);
    // A card's money goes back at its gateway: it is no check to hand back.
    refund("CreditCard", 6, ann);
    // The change handed back on a sale.
    Refund change;
    // Saved through saveChange() and marked by its note, so the screen shows these 4.00 as change
    // given and keeps them out of the 12.00 of refunds.
    change.CustomerID = q("99999999");
    change.PaymentType = q("Cash");
    change.RefundAmount = 4;
    change.EmployeeID = ann;
    change.Note = Refund::changeNote();
    qelString changeMessage;
    ASSERT_TRUE(change.saveChange(changeMessage)) << ascii(changeMessage);
    // Only the first of the three is a cash paid-out of this shift: the second was paid by check
    // and the third carries a date outside it. Paidouts must therefore read 20.00.
    expense("Cash", 20, ann, today);
    expense("Check", 7, ann, today);
    expense("Cash", 9, ann, yesterday);
    // Rows of two other users within the same time span. None of the 40, 3 and 33 may reach Ann's
    // figures.
    logInAs(other, "Bo");
    pay("Cash", 40);
    refund("Cash", 3, other);
    logInAs(q("0"), "admin");
    pay("Cash", 33);
    logInAs(ann, "Ann");
    // The store changes its denominations in the meantime.
    CurrencyDenominations setup;
    // The fourth denomination changes from 0.25 to 0.20 while the shift is open. The close screen
    // must still show 0.25, or the three coins would no longer be worth the 0.75 they were counted
    // as.
    setup.load();
    setup.Denomination4 = q("0.20");
    qelString message;
    ASSERT_TRUE(setup.save(message)) << ascii(message);

    boxes.clear();
    std::map<std::string, std::string> seen;
    onCloseScreen([&](App_CloseCashierShiftDialog& d) {
        // The index is counted from 0 and the record's fields from 1, so 3 here is
        // InDenomination4.
        seen["start line"] = ascii(d.starting.denomination(3)) + " " + ascii(d.starting.amounts[3].getText());
        using F = App_CloseCashierShiftDialog;
        // Captions are read along with the values because some change with the figures. The cash
        // that should be there is 45.75 + 150 - 12 - 4 - 20 = 159.75.
        for (F::Figure f : {F::StartingTotal, F::CreditCardPayments, F::NonCashPayments, F::CashPayments,
                            F::Refunds, F::ChangeGiven, F::Paidouts, F::Tips, F::ShouldHave,
                            F::GiftCertificates, F::NonCashShouldHave})
            seen[ascii(d.captions[f].getText())] = value(d, f);
        // Eight of 20 make 160.00, which is 0.25 more than the 159.75 expected, so the caption
        // turns to "Over:".
        retype(d, d.ending.counts[9], u"8");
        seen["have"] = value(d, F::Have);
        seen["cash"] = caption(d, F::ShortOver) + " " + value(d, F::ShortOver);
        retype(d, d.cardsTotal, u"80");
        // The check of 5.00 given back is no longer in the drawer.
        retype(d, d.checksTotal, u"25");
        // 80 in cards and 25 in checks meet the 105 expected. The gift card's 13.53 has a line of
        // its own and is not part of what must be counted.
        seen["non-cash"] = caption(d, F::NonCashShortOver) + " " + value(d, F::NonCashShortOver);
        clickOn(d, d.note);
        // One character more than a note may have. The click on close then brings up a message,
        // and the shift stays open for another try.
        typeIn(d, std::u16string(256, u'x'));
        answerBox();
        clickOn(d, d.closeShiftButton);
        clickOn(d, d.note);
        // The caret goes to the end first because backspace deletes only what is before it. 300
        // strokes are more than the 256 characters typed, and the surplus ones find the note
        // empty.
        sendTo(d, Win32Message::keyDown(win32::VK_END, 1, 0));
        for (int i = 0; i < 300; ++i) keyIn(d, win32::VK_BACK);
        typeIn(d, u"two");
        // Return must start a new line inside the note and not press a button; the stored note is
        // checked for the line break.
        keyIn(d, win32::VK_RETURN);
        typeIn(d, u"lines");
        saveGalleryPicture(d, "payments-shift-close");
        // The first button confirms the question whether to close the shift.
        answerBox(0);
        clickOn(d, d.closeShiftButton);
    });
    const std::map<std::string, std::string> expected = {
        {"start line", "0.25 0.75"},      {"Starting Total:", "45.75"},    {"Credit Card Payments:", "80.00"},
        {"Non-Cash Payments:", "123.53"}, {"Cash Payments:", "150.00"},    {"Refunds:", "12.00"},
        {"Change Given:", "4.00"},        {"Paidouts:", "20.00"},          {"Tips:", "0.00"},
        {"SHOULD HAVE:", "159.75"},       {"Gift Certificates:", "13.53"}, {"NON-CASH SHOULD HAVE:", "105.00"},
        {"have", "160.00"},               {"cash", "Over: 0.25"},          {"non-cash", "Non-Cash Over/Short: 0.00"}};
    EXPECT_EQ(seen, expected);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"The note may be at most 255 characters long");
    EXPECT_EQ(boxes[1].title, u"Are you sure you want to close this shift?");

    // Once checked out the shift is no longer found as the open one, so it is loaded by the id
    // remembered from the start.
    CashierShift closed;
    EXPECT_FALSE(closed.loadOpenShift()) << "the shift is checked out";
    ASSERT_TRUE(closed.loadByUid(open.getUid()));
    EXPECT_TRUE(closed.IsCheckedOut);
    EXPECT_EQ(closed.InDateTime, open.InDateTime);
    EXPECT_EQ(ascii(closed.InDenomination4), "0.25") << "the shift keeps the denominations it was counted in";
    EXPECT_EQ(ascii(closed.OutDenomination10), "20.00") << "as the screen drew it";
    EXPECT_EQ(ascii(closed.OutDenomination10Count), "8");
    EXPECT_DOUBLE_EQ(closed.OutCashPayments, 150);
    EXPECT_DOUBLE_EQ(closed.OutCreditCardPayments, 80);
    // This sum holds the card payments too: 80 + 30 + 13.53, although the 80 is also stored by
    // itself in the field before.
    EXPECT_DOUBLE_EQ(closed.OutOtherNonCashPayments, 123.53);
    EXPECT_DOUBLE_EQ(closed.OutCashRefunds, 16) << "the refunds and the change: all the cash paid back";
    EXPECT_DOUBLE_EQ(closed.OutCashPaidouts, 20);
    EXPECT_DOUBLE_EQ(closed.OutAmountCreditCards, 80);
    EXPECT_DOUBLE_EQ(closed.OutAmountChecks, 25);
    EXPECT_EQ(ascii(closed.OutNote), "two\nlines");
}

// The tips of the shift's sales are shown, and the cash they were paid in
// is in the drawer: the should-have says it counts them. A voided sale's
// tip, or one taken before the shift, is not the shift's.
TEST_F(CashierShiftTest, TheCloseShowsTheTipsOfTheShiftsSalesAndSaysItsShouldHaveHoldsThem) {
    qelString message;
    // The orders are written straight to the table, each with a different tip (9, 5 and 3), so a
    // wrong total would tell which one slipped in.
    ASSERT_TRUE(qelRecordStore::execute(
        q("INSERT INTO OrderHeader (qeluid, OrderTotal, GratuityAmount, OrderStatus) VALUES ('before-1', 30, 9, "
          "'Settled'), ('cut-1', 98.20, 5, 'Settled'), ('voided-1', 20, 3, 'Voided')"),
        {}, message))
        << ascii(message);
    // Ties the payment to its order, which is how a tip gets into a shift: the tip stands on the
    // order, the time and the cashier come with the payment.
    auto payOrder = [&](const char* order, double amount) {
        OrderPayment p;
        p.PaymentType = q("Cash");
        p.PaymentAmount = amount;
        p.OrderID = q(order);
        p.CustomerID = q("99999999");
        qelString text;
        ASSERT_TRUE(p.save(text)) << ascii(text);
    };
    payOrder("before-1", 30);
    // Only the payment of before-1 exists so far, so it alone is moved out of the shift. After the
    // next two payments this call would age them too.
    ageAllRows("OrderPayment");
    // The record is saved directly, without a counted float, so the starting total is zero and
    // what should be there equals the cash payments.
    CashierShift shift;
    shift.EmployeeID = ann;
    shift.IsCheckedOut = false;
    // The start is stamped after the old payment was aged and before the next ones are made, which
    // puts just those two inside the shift.
    getNowStampMillis(shift.InDateTime);
    getTodayDate(shift.EntryDate);
    ASSERT_TRUE(shift.save(message)) << ascii(message);
    payOrder("cut-1", 98.20);
    payOrder("voided-1", 20);
    std::map<std::string, std::string> seen;
    onCloseScreen([&](App_CloseCashierShiftDialog& d) {
        using F = App_CloseCashierShiftDialog;
        for (F::Figure f : {F::CashPayments, F::Tips, F::ShouldHave}) seen[ascii(d.captions[f].getText())] = value(d, f);
        saveGalleryPicture(d, "payments-shift-close-tips");
        answerBox(0);
        clickOn(d, d.closeShiftButton);
    });
    // The cash is 98.20 + 20 = 118.20: the voided sale's money still counts as taken, and only its
    // tip of 3 is left out. The tip of 5 is already within the cash and is not added a second
    // time.
    EXPECT_EQ(seen, (std::map<std::string, std::string>{
                        {"Cash Payments:", "118.20"}, {"Tips:", "5.00"}, {"SHOULD HAVE (tips in):", "118.20"}}));
    CashierShift closed;
    ASSERT_TRUE(closed.loadByUid(shift.getUid()));
    EXPECT_DOUBLE_EQ(closed.OutTips, 5);
}

// Cash taken with no shift open would lie in no shift's count: the
// cashier is asked to start the shift first; No takes nothing, Yes opens
// the start screen, and once the shift is saved the cash may be taken.
TEST_F(CashierShiftTest, CashWithNoShiftOpenAsksForTheShiftFirst) {
    PaymentEntry entry;
    // Starts as true so that the false checked below can only have come from the dialog.
    bool taken = true;
    run([&] {
        // The second button is No.
        answerBox(1);
        taken = showPaymentDialog(&host, 20, entry, q("Cash"));
    });
    EXPECT_FALSE(taken) << "No takes nothing";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"Start Cashier Shift First");
    EXPECT_EQ(boxes[0].text, u"No cashier shift is open for Ann: cash taken or given back now would be counted in no "
                             u"shift's drawer. Start your cashier shift now?");
    // The gas station and the wholesale shop keep no shifts: nothing to ask.
    for (const char16_t* edition : {u"QoGasStation", u"QoWholesale"}) {
        // The edition is set on a shared instance, so configureEdition() puts the tests' own back
        // after the loop. The box count is then still one, which shows that neither edition asked
        // anything.
        App_Software::getInstance().setEdition(edition);
        run([&] { EXPECT_TRUE(cashShiftReady(&host)) << ascii(qelString(edition)); });
    }
    configureEdition();
    ASSERT_EQ(boxes.size(), 1u);
    bool ready = false;
    run([&] {
        // The answers are queued in the order they are needed: Yes to the question, then the start
        // screen, and inside it the password, the 50 and the No to the printout.
        answerBox(0);
        answer<App_StartCashierShiftDialog>([&](App_StartCashierShiftDialog& d) {
            answerPassword(u"secret-1");
            clickOn(d, d.loginButton);
            retype(d, d.table.other, u"50");
            answerBox(1);
            clickOn(d, d.saveButton);
        });
        ready = cashShiftReady(&host);
    });
    EXPECT_TRUE(ready);
    CashierShift open;
    ASSERT_TRUE(open.loadOpenShift()) << "the shift was started";
    EXPECT_DOUBLE_EQ(open.InAdditionalAmount, 50);
    // Asked again with the shift now open: the same call must return true without showing a box.
    boxes.clear();
    run([&] { EXPECT_TRUE(cashShiftReady(&host)); });
    EXPECT_TRUE(boxes.empty()) << "an open shift asks nothing";
}

// Both shift screens check the password as the login does: a wrong one is
// logged with the user name, and the next try waits, even with the right
// password.
TEST_F(CashierShiftTest, AWrongShiftPasswordIsLoggedAndTheNextTryWaits) {
    // Takes either shift screen and finds its type from the argument, so both go through the very
    // same steps.
    auto tryTwice = [&](auto& screen) {
        using Screen = std::remove_reference_t<decltype(screen)>;
        answer<Screen>([&](Screen& d) {
            answerPassword(u"wrong");
            answerBox();
            clickOn(d, d.loginButton);
            // The clock was not moved since the wrong password, so even the right one meets the
            // waiting time and a second box appears.
            answerPassword(u"secret-1");
            answerBox();
            clickOn(d, d.loginButton);
            clickOn(d, d.cancelButton);
        });
        screen.showModal(&host);
        // A new throttle for the next screen. Otherwise the failure counted here would block that
        // screen's first try, and its first box would be the wrong one.
        loginThrottle() = LoginThrottle([this] { return now; });
    };
    run([&] {
        App_StartCashierShiftDialog start;
        tryTwice(start);
        App_CloseCashierShiftDialog close;
        tryTwice(close);
    });
    const std::u16string wait = u"Too many failed logins. Please wait 1 seconds before trying again.";
    ASSERT_EQ(boxes.size(), 4u);
    // The boxes come in pairs, 0 and 1 from the start screen and 2 and 3 from the close screen:
    // first the refusal, then the wait.
    for (size_t screen : {0u, 2u}) {
        EXPECT_EQ(boxes[screen].text, u"Invalid username and/or password");
        EXPECT_EQ(boxes[screen].title, u"Invalid Credentials");
        EXPECT_EQ(boxes[screen + 1].text, wait) << "the right password at once is not taken";
    }
    const std::string text = log();
    // Both screens must have logged their failure, so the second search begins just past the first
    // hit.
    size_t first = text.find("Failed login for user name \"Ann\"");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.find("Failed login for user name \"Ann\"", first + 1), std::string::npos) << text;
}

TEST_F(CashierShiftTest, TheAdministratorsShiftCountsOnlyTheAdministratorsTakings) {
    // The shift is never saved: the takings are worked out from its employee, its start and the
    // rows in the database.
    CashierShift shift;
    shift.EmployeeID = q("0");
    getNowStampMillis(shift.InDateTime);
    // Still Ann's, as SetUp logged her in. A shift of user 0 that took everyone's rows would show
    // 32 and not 7.
    pay("Cash", 25);
    logInAs(q("0"), "admin");
    pay("Cash", 7);
    refund("Cash", 2, q("0"));
    ShiftTakings takings;
    ASSERT_TRUE(computeShiftTakings(shift, takings));
    EXPECT_DOUBLE_EQ(takings.cashPayments, 7);
    EXPECT_DOUBLE_EQ(takings.cashRefunds, 2);
}

// The change handed back on a sale stands apart from the refunds; the money
// a return gives back is a refund, though it is handed back as a sale's
// change is.
TEST_F(CashierShiftTest, TheChangeOfASaleStandsApartFromTheRefundsAndAReturnsMoneyIsARefund) {
    CashierShift shift;
    shift.EmployeeID = ann;
    getNowStampMillis(shift.InDateTime);
    qelString message;
    // The sign of the order's total tells the two cases apart: 20.5 is a sale and -13.53 a return.
    ASSERT_TRUE(qelRecordStore::execute(
        q("INSERT INTO OrderHeader (qeluid, OrderTotal) VALUES ('sale-1', 20.5), ('return-1', -13.53)"), {}, message))
        << ascii(message);
    // All three rows are saved the same way and with the same note, so nothing but the order can
    // decide where each amount is counted.
    auto given = [&](const char* order, double amount, const qelString& note) {
        Refund r;
        r.CustomerID = q("99999999");
        r.OrderID = q(order);
        r.PaymentType = q("Cash");
        r.RefundAmount = amount;
        r.EmployeeID = ann;
        r.Note = note;
        qelString text;
        ASSERT_TRUE(r.saveChange(text)) << ascii(text);
    };
    given("sale-1", 4.5, Refund::changeNote());
    // A change row without any order still counts as change.
    given("", 0.5, Refund::changeNote());
    given("return-1", 13.53, Refund::changeNote());
    refund("Cash", 7, ann);
    ShiftTakings takings;
    ASSERT_TRUE(computeShiftTakings(shift, takings));
    // Change is 4.5 + 0.5 = 5.0. The return's 13.53 joins the plain refund of 7 to make 20.53.
    EXPECT_DOUBLE_EQ(takings.changeGiven, 5.0);
    EXPECT_DOUBLE_EQ(takings.cashRefunds, 20.53);
}

// A layaway payment deleted on its payments screen is money given back: the
// shift counts it as taken and as refunded, so the drawer is short if it
// was not handed back.
TEST_F(CashierShiftTest, ALayawayPaymentDeletedIsTakenAndRefundedInTheShift) {
    logInAs(q("0"), "admin");
    CurrentUserRights::forget();
    CashierShift shift;
    shift.EmployeeID = q("0");
    getNowStampMillis(shift.InDateTime);
    Layaway item;
    item.CustomerID = q("99999999");
    item.ProductID = q("tile-saw");
    item.Sku = q("TS-1");
    item.Name = q("Tile Saw");
    item.OrderQuantity = 1;
    item.UnitPrice = 40;
    qelString message;
    ASSERT_TRUE(item.save(message)) << ascii(message);
    // The deposit hangs on the layaway item through LayawayItemID, which is what makes it a row in
    // the grid opened below.
    OrderPayment deposit;
    deposit.PaymentType = q("Cash");
    deposit.PaymentAmount = 10;
    deposit.CustomerID = item.CustomerID;
    deposit.LayawayItemID = item.getUid();
    ASSERT_TRUE(deposit.save(message)) << ascii(message);
    run([&] {
        App_LayawayPanelPaymentsDialog payments(item.getUid());
        answer<App_LayawayPanelPaymentsDialog>([&](App_LayawayPanelPaymentsDialog& d) {
            d.repaint();
            d.paymentsGrid.setSelectedRow(0);
            // Deleting asks two questions in a row, and both get the first button.
            answerBoxesInTurn({0, 0});
            // The delete button belongs to the grid and is no widget of its own, so the test asks
            // for its rectangle and clicks the middle of it.
            const qelRect del = d.paymentsGrid.getDeleteButtonRect();
            clickIn(d, del.x + del.width / 2, del.y + del.height / 2);
            clickOn(d, d.closeButton);
        });
        payments.showModal(&host);
    });
    ShiftTakings takings;
    ASSERT_TRUE(computeShiftTakings(shift, takings));
    EXPECT_DOUBLE_EQ(takings.cashPayments, 10) << "the deposit was taken";
    EXPECT_DOUBLE_EQ(takings.cashRefunds, 10) << "and given back";
    // The deposit cancels itself out: 100 at the start, plus 10 taken, less 10 given back, leaves
    // 100.
    EXPECT_DOUBLE_EQ(ShiftClose(takings, 100, 100, 0).cashToHold(), 100);
    // The deletion must leave one refund row, booked on the user who deleted the payment and on
    // the layaway's customer.
    EXPECT_EQ(dbtest::scalar(database.db(), "SELECT COUNT(*) FROM Refund WHERE EmployeeID = '0' AND CustomerID = "
                                            "'99999999' AND PaymentType = 'Cash'"),
              "1");
    CurrentUserRights::forget();
}

// An airtime payment is a record of its own for the carrier: the shift
// that took it counts none of it among its takings.
TEST_F(CashierShiftTest, AnAirtimePaymentIsNoTakingOfTheShift) {
    CashierShift shift;
    shift.EmployeeID = q("0");
    getNowStampMillis(shift.InDateTime);
    logInAs(q("0"), "admin");
    pay("Cash", 7);
    // The airtime payment falls in the shift's time and has the same employee, so neither of those
    // can be what keeps its 30 out.
    AirtimePayment airtime;
    airtime.CarrierID = q("carrier-1");
    airtime.CustomerID = q("99999999");
    airtime.EmployeeID = q("0");
    airtime.IMEI = q("490154203237518");
    airtime.Telephone = q("555-0101");
    getTodayDate(airtime.EntryDate);
    airtime.PaymentAmount = 30;
    qelString message;
    ASSERT_TRUE(airtime.save(message)) << ascii(message);
    ShiftTakings takings;
    ASSERT_TRUE(computeShiftTakings(shift, takings));
    EXPECT_DOUBLE_EQ(takings.cashPayments, 7);
    EXPECT_DOUBLE_EQ(takings.nonCashPayments(), 0);
}

// Two shifts of one cashier on one day: each counts the cash refunds and
// paid-outs written between its own start and end, not the whole day's.
TEST_F(CashierShiftTest, TwoShiftsOnOneDayCountOnlyTheRefundsAndPaidoutsOfTheirOwnHours) {
    qelString today;
    getTodayDate(today);
    // Stamps count milliseconds, so the pauses on both sides keep each row clearly before or after
    // the boundary. Without them a row could carry the same stamp as the shift's end.
    auto stampNow = [](qelString& stamp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        getNowStampMillis(stamp);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    // The morning has an end and the afternoon has none, which covers both a closed shift and one
    // still running.
    CashierShift morning;
    morning.EmployeeID = ann;
    stampNow(morning.InDateTime);
    refund("Cash", 5, ann);
    // Both expenses carry today's date, so only the time they were written can tell the shifts
    // apart.
    expense("Cash", 20, ann, today);
    stampNow(morning.OutDateTime);
    morning.IsCheckedOut = true;
    CashierShift afternoon;
    afternoon.EmployeeID = ann;
    afternoon.IsCheckedOut = false;
    stampNow(afternoon.InDateTime);
    refund("Cash", 3, ann);
    expense("Cash", 7, ann, today);
    ShiftTakings first, second;
    // Worked out only after all rows exist, so the morning really has later rows to leave out: it
    // would show 8 and 27 if its end were ignored.
    ASSERT_TRUE(computeShiftTakings(morning, first));
    ASSERT_TRUE(computeShiftTakings(afternoon, second));
    EXPECT_DOUBLE_EQ(first.cashRefunds, 5);
    EXPECT_DOUBLE_EQ(first.cashPaidouts, 20);
    EXPECT_DOUBLE_EQ(second.cashRefunds, 3);
    EXPECT_DOUBLE_EQ(second.cashPaidouts, 7);
}

TEST_F(CashierShiftTest, ClosingWithoutAnOpenShiftSaysSo) {
    run([&] {
        App_CloseCashierShiftDialog close;
        answer<App_CloseCashierShiftDialog>([&](App_CloseCashierShiftDialog& d) {
            // The password is right and the login succeeds; the box queued after it is the message
            // that there is no shift to close.
            answerPassword(u"secret-1");
            answerBox();
            clickOn(d, d.loginButton);
            // The close button stays locked after the login, so cancel is the way out and no shift
            // record is written.
            EXPECT_FALSE(d.closeShiftButton.isEnabled());
            clickOn(d, d.cancelButton);
        });
        close.showModal(&host);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"There is currently no shift started for user Ann");
}

}  // namespace
