// Card tenders through the screens and the local gateway: the payment
// dialog's "Authorize and Save", a swiped card, and a sale split over two
// cards and cash.

#include <atomic>

#include "app/payments/App_CreditCardScannerReaderDialog.h"
#include "app/payments/App_OrderPaymentsDialog.h"
#include "app/payments/App_PaymentDialog.h"
#include "app/payments/App_SalePayments.h"
#include "app/payments/CardAuthorization.h"
#include "app/payments/PaymentGatewayLogin.h"
#include "records/CardGiveBack.h"
#include "records/Customer.h"
#include "records/OrderHeader.h"
#include "records/PaymentAuthorization.h"
#include "records/Refund.h"
#include "records/SaleStore.h"
#include "records/SalesRecordIo.h"
#include "tests/app/payments/GatewayTestSupport.h"
#include "tests/app/payments/SplitTenderTestSupport.h"

using namespace paymentstest;

namespace {

// Fixture for card tests that drive real dialogs against the gateway test server. A modal window
// blocks its caller, so a test sets up the answers to it first, then makes the click or call that
// opens it. Afterwards the test compares three records of what happened: the message boxes in
// boxes, the requests the server received, and the rows in the database.
class CardPaymentTest : public PaymentsWithGatewayTest {
protected:
    // The test framework calls only the most derived SetUp, so the base one has to be called here,
    // and it runs before the store methods are added.
    void SetUp() override {
        PaymentsWithGatewayTest::SetUp();
        addStoreMethods();
    }
    // The hooks may hold lambdas that write to a local variable of the test. A failed ASSERT
    // leaves the test before it clears its own hook, and by now that local is gone, so the hooks
    // are emptied before the base tears down.
    void TearDown() override {
        servers().production.beforeGiveBack = nullptr;
        servers().production.beforeCharge = nullptr;
        PaymentsWithGatewayTest::TearDown();
    }
    // Gives the x_type of the production server's requests in the order the server holds them, so
    // a test can compare the whole conversation, for example AUTH_CAPTURE then VOID. A request
    // without x_type makes at() throw and fails the test.
    std::vector<std::string> sentTypes() {
        std::vector<std::string> types;
        for (const GatewayRequest& r : servers().production.requests()) types.push_back(r.pairs.at("x_type"));
        return types;
    }
    // The state of each card authorisation recorded, oldest first.
    std::vector<std::string> states() {
        std::vector<PaymentAuthorization> rows;
        // EXPECT is used because ASSERT returns without a value and so compiles only in functions
        // returning void. After a failed load the comparison in the caller fails as well.
        EXPECT_TRUE(PaymentAuthorization::loadList(rows, {}, qelString(u"NativeID"), 1));
        std::vector<std::string> out;
        for (const PaymentAuthorization& a : rows)
            out.push_back(qelString::fromDouble(a.PaymentAmount, 2).toUtf8() + " " + ascii(a.Status));
        return out;
    }
    // The rows' names read, then the first row double-clicked and its
    // question answered Yes.
    void refundByFirstRow(App_OrderPaymentsDialog& d, std::vector<std::string>& names) {
        // Names are appended, not replaced, so a caller that uses this twice must clear its list
        // in between.
        for (int64_t row = 0; row < d.grid.getRowCount(); ++row) {
            qelString name;
            d.grid.getCellValue(row, u"paymentmethodname", name);
            names.push_back(ascii(name));
        }
        d.repaint();
        const qelRect header = d.grid.getHeaderRect();
        // The point is the middle of the header's width and 24 below its bottom edge. Rows are
        // taken as 48 high, as in the row arithmetic further down, so 24 is half way down row 0.
        const int x = header.x + header.width / 2, y = header.y + header.height + 24;
        // The answer is set up before the mouse messages because the question opens while the
        // double click is still being handled.
        answerBox(0);
        clickIn(d, x, y);
        // Windows reports a double click as press, release, double-click message, release. The
        // click before this line supplies the first half, and these two messages supply the
        // second.
        sendTo(d, Win32Message::mouse(win32::WM_LBUTTONDBLCLK, x, y));
        sendTo(d, Win32Message::mouse(win32::WM_LBUTTONUP, x, y));
    }
    // A stored sale of the buyer's paid 13.50 by card; its payment.
    PaymentEntry storedCardSale(Customer& buyer, OrderHeader& sale) {
        buyer.FirstName = q("Rita");
        buyer.LastName = q("Return");
        qelString message;
        // The customer is stored before the sale because the sale refers to it through CustomerID.
        EXPECT_TRUE(buyer.save(message)) << ascii(message);
        sale.CustomerID = buyer.getUid();
        // The card is really charged at the test server while the argument is built, so the first
        // request of a test that uses this helper is an AUTH_CAPTURE.
        EXPECT_TRUE(sale.save(std::vector<PaymentEntry>{chargedCard(13.50)}, true, message)) << ascii(message);
        // The payment is read back from the stored order, so the refund works from what a later
        // return would find and not from the entry still in memory.
        std::vector<OrderPayment> stored;
        EXPECT_TRUE(OrderPayment::loadAllForOrder(sale.getUid(), stored));
        EXPECT_EQ(stored.size(), 1u);
        // An empty entry is returned when nothing was stored. The expectation above has already
        // failed by then, and indexing an empty vector would be undefined.
        return stored.empty() ? PaymentEntry() : stored[0];
    }
    // Charges the approved test card without opening the payment dialog. chargeCard fills the
    // gateway fields of the entry and also leaves an authorisation row, which stays Pending until
    // something records or voids it. A failed charge is reported, but the entry is still returned.
    PaymentEntry chargedCard(double amount) {
        PaymentEntry entry;
        entry.PaymentType = q("CreditCard");
        entry.PaymentReferenceNo = q(approvedCard);
        entry.CardExpirationDate = q("1230");
        entry.PaymentAmount = amount;
        run([&] { EXPECT_TRUE(chargeCard(&host, entry, amount)); });
        return entry;
    }
    // The card part of the payment dialog, then "Authorize and Save"; the
    // approval's box, when one comes, is closed.
    static void charge(App_PaymentDialog& d, const char16_t* amount, const char16_t* card) {
        retype(d, d.amountField, amount);
        retype(d, d.referenceField, card);
        retype(d, d.expirationField, u"1230");
        // Posted before the click because the click does not return while the approval box is
        // open.
        closeApproval();
        clickOn(d, d.authorizeButton);
    }
    // Posts a call that looks at the newest window once and closes it only if it is a message box
    // titled "Card Approved". The cast gives null for other windows, and a decline or error box is
    // left to answerBox. An approval closed here is not added to boxes, so tests that count boxes
    // count only the others.
    static void closeApproval() {
        Win32Dispatcher::get().postCall([] {
            auto* box = dynamic_cast<qelMessageBox*>(newestWindow());
            if (box && str(box->getTitle()) == u"Card Approved") clickOn(*box, box->getButton(0));
        });
    }
};

TEST_F(CardPaymentTest, AnApprovedCardIsChargedAndADeclinedOneLeavesNoGatewayAnswer) {
    PaymentEntry entry;
    bool taken = false;
    run([&] {
        // The handler is registered before showPaymentDialog, which does not return until the
        // dialog has closed.
        answer<App_PaymentDialog>([&](App_PaymentDialog& d) { charge(d, u"25", u"4111111111111111"); });
        taken = showPaymentDialog(&host, 25, entry, q("CreditCard"));
    });
    ASSERT_TRUE(taken);
    EXPECT_EQ(ascii(entry.GatewayAuthorizationType), "AUTH_CAPTURE") << "an approved sale is collected";
    EXPECT_EQ(ascii(entry.GatewayAuthorizationCode), "A1B2C3");
    EXPECT_FALSE(entry.GatewayTransactionID.isEmpty());
    EXPECT_EQ(ascii(entry.GatewayID), "Authorize.Net");
    EXPECT_EQ(ascii(entry.GatewayStatusCode), "1");
    const GatewayRequest sent = servers().production.requests().back();
    EXPECT_EQ(sent.pairs.at("x_type"), "AUTH_CAPTURE");
    EXPECT_EQ(sent.pairs.at("x_amount"), "25.00");

    PaymentEntry refused;
    run([&] {
        answer<App_PaymentDialog>([&](App_PaymentDialog& d) {
            // Takes the decline message that the charge below brings up. The second answer, set up
            // just before Save, is for the "Card not charged" question.
            answerBox();
            // The temporary string behind cStr() lives until the end of this full expression, so
            // the pointer stays valid for the whole call to charge.
            charge(d, u"12", q(declinedCard).cStr());
            EXPECT_TRUE(isOpen(d)) << "a declined card keeps the dialog open";
            answerBox(0);
            clickOn(d, d.saveButton);
        });
        taken = showPaymentDialog(&host, 12, refused, q("CreditCard"));
    });
    // Both boxes come from the second dialog, since the approval in the first was closed by
    // closeApproval. The ASSERT stops the test before a missing box is indexed.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].title, u"Card not charged");
    EXPECT_EQ(boxes[0].text, u"This transaction has been declined.");
    EXPECT_EQ(boxes[0].title, u"Payment Processing Error");
    // Saving after a decline still takes the payment. What marks it as not charged is that its
    // gateway fields are empty.
    EXPECT_TRUE(taken);
    EXPECT_TRUE(refused.GatewayTransactionID.isEmpty()) << "a declined card carries no transaction";
    EXPECT_TRUE(refused.GatewayAuthorizationCode.isEmpty());
    EXPECT_TRUE(refused.GatewayStatusCode.isEmpty());
    EXPECT_EQ(states(), (std::vector<std::string>{"25.00 Pending"})) << "the declined charge left no row";
}

// With a gateway set up, Enter in the card's fields charges the card and
// the approval is shown with the card, the amount and the approval code.
TEST_F(CardPaymentTest, EnterChargesTheCardAndTheApprovalIsShown) {
    PaymentEntry entry;
    bool taken = false;
    run([&] {
        answer<App_PaymentDialog>([&](App_PaymentDialog& d) {
            retype(d, d.amountField, u"25");
            retype(d, d.referenceField, u"4111111111111111");
            retype(d, d.expirationField, u"1230");
            // answerBox is used here instead of closeApproval because the test needs the
            // approval's title and text kept in boxes.
            answerBox();
            keyIn(d, win32::VK_RETURN);
        });
        taken = showPaymentDialog(&host, 25, entry, q("CreditCard"));
    });
    ASSERT_TRUE(taken);
    EXPECT_EQ(sentTypes(), (std::vector<std::string>{"AUTH_CAPTURE"})) << "Enter charged the card";
    EXPECT_EQ(ascii(entry.GatewayAuthorizationCode), "A1B2C3");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"Card Approved");
    EXPECT_EQ(boxes[0].text, u"Approved: Visa ending 1111\nAmount 25.00\nApproval code A1B2C3");
}

// A return's refund screen: the tender of the sale first, a card given
// back at the gateway as its charge, no certificate; a card that went
// back cannot be cancelled away. The money that leaves is in a committed
// row before the call and after it, and the return's save takes its refund.
TEST_F(CardPaymentTest, ARefundGoesBackToTheCardItWasPaidByAtTheGateway) {
    // The card paid a stored sale; the return offers that sale's payment.
    Customer buyer;
    OrderHeader sale;
    qelString message;
    const PaymentEntry paid = storedCardSale(buyer, sale);
    // Another process reads what is committed while the gateway is asked.
    const std::string file = database.scratch.folder.file("test.db");
    // The hook runs while the gateway call is in progress, possibly on another thread, so the
    // result is atomic. The start value -1 remains if the hook is never called, which the later
    // check for 1 also catches.
    std::atomic<int> recordedDuringCall{-1};
    servers().production.beforeGiveBack = [&recordedDuringCall, file] {
        // A separate sqlite3 process can see only committed rows, so this proves the row was
        // committed and not merely written. 'none' is not valid JSON, so json() raises an error
        // and the command fails unless exactly one row matches. The timeout lets it wait up to 500
        // milliseconds for a lock.
        recordedDuringCall = runQuietly({"sqlite3", "-cmd", ".timeout 500", file,
                                         "SELECT CASE WHEN COUNT(*) = 1 THEN 1 ELSE json('none') END FROM "
                                         "CardGiveBack WHERE Status = 'GivingBack' AND CAST(PaymentAmount AS REAL) = 13.5"});
    };
    std::vector<std::string> names;
    std::vector<PaymentEntry> refunds;
    bool given = false;
    run([&] {
        answer<App_OrderPaymentsDialog>([&](App_OrderPaymentsDialog& d) {
            EXPECT_EQ(str(d.getTitle()), u"Refund");
            EXPECT_EQ(str(d.dueCaption.getText()), u"Refund Due:");
            refundByFirstRow(d, names);
            EXPECT_EQ(ascii(d.remainingValue.getText()), "0.00");
            // Cancel brings up a box because money has already left, and this is the second of the
            // two boxes counted below. The dialog must still be open after it.
            answerBox(0);
            clickOn(d, d.cancelButton);
            EXPECT_TRUE(isOpen(d)) << "the card went back: only Save is left";
            saveGalleryPicture(d, "payments-refund-to-card");
            clickOn(d, d.saveButton);
        });
        given = App_SalePayments().collectRefund(&host, 13.50, qelString(), q("CreditCard"), &paid, refunds);
    });
    ASSERT_TRUE(given);
    EXPECT_EQ(names, (std::vector<std::string>{"Credit Card", "Cash", "Check", "Gift Certificate"})) << "its card first";
    // The charge is not settled yet and the whole 13.50 goes back, so a VOID is enough and no
    // CREDIT is sent.
    EXPECT_EQ(sentTypes(), (std::vector<std::string>{"AUTH_CAPTURE", "VOID"})) << "the charge given back";
    ASSERT_EQ(refunds.size(), 1u);
    EXPECT_EQ(ascii(refunds[0].PaymentType), "CreditCard");
    EXPECT_DOUBLE_EQ(refunds[0].PaymentAmount, 13.50);
    // The refund carries the transaction of the original charge, which ties it to the card payment
    // it reverses.
    EXPECT_EQ(ascii(refunds[0].GatewayTransactionID), ascii(paid.GatewayTransactionID));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, u"Refund to the card");
    EXPECT_EQ(boxes[0].text, u"Give 13.50 back to the card it was paid by (Visa ending 1111) through the card gateway?");
    // The hook refers to a local of this test, so it is removed once the call it watches is over.
    servers().production.beforeGiveBack = nullptr;
    EXPECT_EQ(recordedDuringCall.load(), 1) << "the give-back was committed before the call";
    std::vector<CardGiveBack> rows;
    // Give-back rows are looked up by the original sale, not by the return. At this point the
    // return has not been stored at all, yet the row must already exist.
    ASSERT_TRUE(CardGiveBack::loadForOrder(sale.getUid(), rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(ascii(rows[0].Status), "GivenBack") << "committed after the call, before the return is saved";
    EXPECT_EQ(ascii(refunds[0].GiveBackID), ascii(rows[0].getUid()));
    EXPECT_NE(ascii(unsettledGiveBacksText()).find("Visa ending 1111, 13.50 of 13.50"), std::string::npos)
        << "a till that stops now leaves the money listed";
    // The return's save stores its refund, which its give-back row names.
    OrderHeader returned;
    returned.CustomerID = buyer.getUid();
    // The refunds from collectRefund are handed over unchanged. Their GiveBackID is what lets the
    // store find the give-back row and move it from GivenBack to Released.
    ASSERT_TRUE(SaleStore::store(returned, {}, true, 0.0, message, refunds)) << ascii(message);
    std::vector<Refund> refundRows;
    ASSERT_TRUE(Refund::loadList(refundRows, {SalesRecordIo::equals(u"OrderID", returned.getUid())}));
    ASSERT_EQ(refundRows.size(), 1u);
    ASSERT_TRUE(CardGiveBack::loadForOrder(sale.getUid(), rows));
    EXPECT_EQ(ascii(rows[0].Status) + " " + ascii(rows[0].RefundID), "Released " + ascii(refundRows[0].getUid()));
    // Once a stored refund accounts for the give-back, it must drop off the list of unsettled
    // ones.
    EXPECT_EQ(ascii(unsettledGiveBacksText()), "");

    // Paid in cash: no card is offered, and the cash gives the whole refund back.
    names.clear();
    // names and boxes still hold the card refund's entries. refunds is not cleared, and the size
    // of 1 checked below shows that collectRefund replaces its contents.
    boxes.clear();
    run([&] {
        answer<App_OrderPaymentsDialog>([&](App_OrderPaymentsDialog& d) {
            refundByFirstRow(d, names);
            clickOn(d, d.saveButton);
        });
        // With nullptr for the paid entry there is no charge to give back to, so the Credit Card
        // row is absent and Cash becomes the first row.
        given = App_SalePayments().collectRefund(&host, 9.25, qelString(), q("Cash"), nullptr, refunds);
    });
    ASSERT_TRUE(given);
    EXPECT_EQ(names, (std::vector<std::string>{"Cash", "Check", "Gift Certificate"}));
    ASSERT_EQ(refunds.size(), 1u);
    EXPECT_EQ(ascii(refunds[0].PaymentType), "Cash");
    EXPECT_DOUBLE_EQ(refunds[0].PaymentAmount, 9.25);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Give 9.25 back by Cash?");
}

// Part of a card sale returned once its charge is settled: that part goes
// back as a credit, never the whole charge.
TEST_F(CardPaymentTest, APartOfACardSaleReturnedGoesBackAsACreditOfThatPart) {
    Customer buyer;
    OrderHeader sale;
    const PaymentEntry paid = storedCardSale(buyer, sale);
    // Settling has to come after the charge and before the refund, because the gateway gives back
    // part of a charge only when it is settled.
    servers().production.settleAll();
    std::vector<std::string> names;
    std::vector<PaymentEntry> refunds;
    bool given = false;
    run([&] {
        answer<App_OrderPaymentsDialog>([&](App_OrderPaymentsDialog& d) {
            refundByFirstRow(d, names);
            clickOn(d, d.saveButton);
        });
        given = App_SalePayments().collectRefund(&host, 5.00, qelString(), q("CreditCard"), &paid, refunds);
    });

    ASSERT_TRUE(given);
    std::vector<std::string> sent;
    // A request may come without an amount, so x_amount is looked up only when present. A VOID
    // without one would read "VOID " and still show up as a difference.
    for (const GatewayRequest& r : servers().production.requests())
        sent.push_back(r.pairs.at("x_type") + " " + (r.pairs.count("x_amount") ? r.pairs.at("x_amount") : ""));
    EXPECT_EQ(sent, (std::vector<std::string>{"AUTH_CAPTURE 13.50", "CREDIT 5.00"}));
    // The server's own books are checked as well as the requests: 5.00 credited to this
    // transaction and the charge itself not voided, so 8.50 of the 13.50 stays with the store.
    const GatewayTestServer::Money money = servers().production.money(ascii(paid.GatewayTransactionID));
    EXPECT_DOUBLE_EQ(money.credited, 5.00);
    EXPECT_FALSE(money.voided);
    ASSERT_EQ(refunds.size(), 1u);
    EXPECT_DOUBLE_EQ(refunds[0].PaymentAmount, 5.00);
    OrderHeader returned;
    returned.CustomerID = buyer.getUid();
    qelString message;
    ASSERT_TRUE(SaleStore::store(returned, {}, true, 0.0, message, refunds)) << ascii(message);
    // The give-back row keeps both amounts, the part returned and the full charge, so a partial
    // refund can be told from a whole one.
    EXPECT_EQ(dbtest::scalar(database.db(), "SELECT printf('%.2f of %.2f ', PaymentAmount, ChargedAmount) || Status "
                                            "FROM CardGiveBack"),
              "5.00 of 13.50 Released");
    EXPECT_EQ(dbtest::scalar(database.db(), "SELECT printf('%.2f ', RefundAmount) || PaymentType FROM Refund WHERE "
                                            "OrderID = ?",
                             {qelSqlValue(returned.getUid())}),
              "5.00 CreditCard");
}

// A return's money on the card of its sale: a part of a charge the gateway
// has not settled yet is refused with what the cashier can do now, on the
// same screen (the cash gives it back); the whole of a settled charge,
// whose void the gateway refuses, goes back as a credit of it.
TEST_F(CardPaymentTest, AReturnTheCardCannotTakeYetSaysWhatToDoAndASettledChargeGoesBackAsACredit) {
    // One round of the test: what was charged and returned, whether the charge is settled first,
    // the requests expected in order, and the payment type that ends up giving the money back.
    struct Case {
        double charged, returned;
        bool settled;
        std::vector<std::string> sent;
        const char* givenBy;
    };
    // In the first case 8.00 of an unsettled 20.00 is tried as a CREDIT, refused, and then given
    // in cash. In the second the whole settled 13.50 is tried as a VOID, refused, and then sent as
    // a CREDIT without the cashier doing anything more.
    const Case cases[] = {
        {20.00, 8.00, false, {"AUTH_CAPTURE", "CREDIT"}, "Cash"},
        {13.50, 13.50, true, {"AUTH_CAPTURE", "VOID", "CREDIT"}, "CreditCard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settled ? "settled" : "not settled");
        // Both rounds use the same server, and sentTypes compares the complete list of requests,
        // so the earlier round's requests must be gone.
        servers().production.reset();
        Customer buyer;
        buyer.FirstName = q("Rita");
        buyer.LastName = q(c.settled ? "Settled" : "Open");
        qelString message;
        ASSERT_TRUE(buyer.save(message)) << ascii(message);
        OrderHeader sale;
        sale.CustomerID = buyer.getUid();
        ASSERT_TRUE(sale.save(std::vector<PaymentEntry>{chargedCard(c.charged)}, true, message)) << ascii(message);
        if (c.settled) servers().production.settleAll();
        std::vector<OrderPayment> stored;
        ASSERT_TRUE(OrderPayment::loadAllForOrder(sale.getUid(), stored));
        const PaymentEntry paid = stored.at(0);
        boxes.clear();
        std::vector<PaymentEntry> refunds;
        bool given = false;
        run([&] {
            answer<App_OrderPaymentsDialog>([&](App_OrderPaymentsDialog& d) {
                answerBox(0);
                // The unsettled case shows a second box straight after the question, the gateway's
                // refusal. With the cash question answered further down, that makes the three
                // boxes counted below.
                if (!c.settled) answerBox(0);
                doubleClickRow(d, rowOfType(d, "CreditCard"));
                if (!c.settled) {
                    // A refused give-back must not reduce what is due. If it did, the cashier
                    // could save with the customer still short of 8.00.
                    EXPECT_EQ(ascii(d.remainingValue.getText()), "8.00") << "nothing went back yet";
                    answerBox(0);
                    doubleClickRow(d, rowOfType(d, "Cash"));
                }
                EXPECT_EQ(ascii(d.remainingValue.getText()), "0.00");
                clickOn(d, d.saveButton);
            });
            given = App_SalePayments().collectRefund(&host, c.returned, qelString(), q("CreditCard"), &paid, refunds);
        });
        ASSERT_TRUE(given);
        EXPECT_EQ(sentTypes(), c.sent);
        // Only the tender that really paid is returned. The refused card attempt must not appear
        // beside the cash.
        ASSERT_EQ(refunds.size(), 1u);
        EXPECT_EQ(ascii(refunds[0].PaymentType), c.givenBy);
        EXPECT_DOUBLE_EQ(refunds[0].PaymentAmount, c.returned);
        if (!c.settled) {
            ASSERT_EQ(boxes.size(), 3u);
            EXPECT_EQ(boxes[1].title, u"Refund to the card");
            const std::u16string text = boxes[1].text;
            // The start and the end of the message are compared separately, so the text between
            // them may vary.
            const std::u16string opening =
                u"The card was not given back: the gateway gives back part of a charge only once the charge is settled";
            const std::u16string advice = u"; give the money back by cash or check on this screen instead";
            EXPECT_EQ(text.substr(0, opening.size()), opening) << ascii(qelString(text));
            EXPECT_EQ(text.substr(text.size() - advice.size()), advice) << ascii(qelString(text));
        }
    }
}

TEST_F(CardPaymentTest, ANumberThatFailsTheCheckDigitIsNeverSent) {
    run([&] {
        answer<App_PaymentDialog>([&](App_PaymentDialog& d) {
            answerBox();
            // The last digit is one too high. By the usual check-digit sum, 4111111111111111 gives
            // 30, a multiple of ten, while this number gives 31.
            charge(d, u"5", u"4111111111111112");
            clickOn(d, d.cancelButton);
        });
        PaymentEntry entry;
        EXPECT_FALSE(showPaymentDialog(&host, 5, entry, q("CreditCard")));
    });
    ASSERT_EQ(boxes.size(), 1u);
    // Only the first 26 characters are compared, which leaves the rest of the wording free to
    // change.
    EXPECT_EQ(boxes[0].text.substr(0, 26), u"The card number is not val");
    EXPECT_TRUE(servers().production.requests().empty());
}

TEST_F(CardPaymentTest, ASwipedCardIsShownMaskedAndItsExpiryGoesMonthFirst) {
    // Scans that must be refused, each with the title of its box: an empty field, a scan with only
    // the second track, a first track that begins with %A instead of %B, and an expiry cut to two
    // digits where year and month need four.
    const struct {
        const char16_t* track;
        const char16_t* title;
    } refused[] = {{u"", u"Nothing has been scanned yet"},
                   {u";4111111111111111=30011010000?", u"Invalid scan detected."},
                   {u"%A4111111111111111^DOE/JOHN^3001", u"Invalid scan detected."},
                   {u"%B4111111111111111^DOE/JOHN^30", u"Invalid scan detected."}};
    PaymentEntry entry;
    std::vector<std::string> shown;
    run([&] {
        answer<App_PaymentDialog>([&](App_PaymentDialog& d) {
            // Nested inside the payment dialog's handler because the reader opens from that
            // dialog. It has to be registered before the click on scanButton.
            answer<App_CreditCardScannerReaderDialog>([&](App_CreditCardScannerReaderDialog& s) {
                EXPECT_TRUE(s.scanField.hasFocus());
                for (const auto& r : refused) {
                    retype(s, s.scanField, r.track);
                    answerBox();
                    clickOn(s, s.okButton);
                }
                // The name comes with spaces around it and a slash, and must end up as "DOE JOHN".
                // The expiry on the track is year then month, so 3001 becomes 0130.
                retype(s, s.scanField, u"%B4111111111111111^ DOE/JOHN ^30011010000000000000?;4111111111111111=3001?");
                keyIn(s, win32::VK_RETURN);
                EXPECT_TRUE(isOpen(s)) << "the reader's Enter neither parses nor accepts";
                // The first OK parses the scan and fills the fields, after which the button reads
                // "Accept". Only the second OK, below, closes the reader and passes the card on.
                clickOn(s, s.okButton);
                shown = {ascii(s.numberField.getText()), ascii(s.nameField.getText()),
                         ascii(s.expirationField.getText()), ascii(s.okButton.getText())};
                saveGalleryPicture(s, "payments-card-reader");
                clickOn(s, s.okButton);
            });
            clickOn(d, d.scanButton);
            shown.push_back(ascii(d.referenceField.getText()));
            shown.push_back(ascii(d.expirationField.getText()));
            retype(d, d.amountField, u"19.99");
            closeApproval();
            clickOn(d, d.authorizeButton);
        });
        EXPECT_TRUE(showPaymentDialog(&host, 19.99, entry, q("CreditCard")));
    });
    // The four boxes are the four refused scans, in order. The approval was closed by
    // closeApproval and is not among them.
    ASSERT_EQ(boxes.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(boxes[i].title, refused[i].title);
    EXPECT_EQ(shown, (std::vector<std::string>{"************1111", "DOE JOHN", "0130", "Accept", "************1111",
                                               "0130"}));
    const GatewayRequest sent = servers().production.requests().back();
    // The dialogs show only the masked number, so this proves that the full one is kept behind the
    // field and not replaced by the asterisks.
    EXPECT_EQ(sent.pairs.at("x_card_num"), "4111111111111111") << "the scanned number is charged";
    EXPECT_EQ(sent.pairs.at("x_exp_date"), "0130");
    EXPECT_EQ(ascii(entry.CardholderName), "DOE JOHN");
}

TEST_F(CardPaymentTest, ASaleSplitOverTwoCardsAndCashKeepsEachCardWithItsTransaction) {
    int64_t firstCard = -1;
    std::vector<PaymentEntry> back;
    run([&] {
        App_OrderPaymentsDialog dialog(60.00, {}, true);
        answer<App_OrderPaymentsDialog>([&](App_OrderPaymentsDialog& d) {
            auto rowOf = [&](const char* type) {
                for (int64_t row = 0; row < d.grid.getRowCount(); ++row) {
                    qelString t;
                    d.grid.getCellValue(row, u"paymentmethodtype", t);
                    if (ascii(t) == type) return row;
                }
                // The cast is required: a lambda without a declared return type must return the
                // same type everywhere, and row is an int64_t.
                return int64_t(-1);
            };
            auto doubleClickRow = [&](int64_t row) {
                d.repaint();
                const qelRect header = d.grid.getHeaderRect();
                // Rows are 48 high and the click lands in the middle of one, so row 2 is clicked 2
                // * 48 + 24 = 120 below the header.
                const int x = header.x + header.width / 2, y = header.y + header.height + int(row) * 48 + 24;
                clickIn(d, x, y);
                sendTo(d, Win32Message::mouse(win32::WM_LBUTTONDBLCLK, x, y));
                sendTo(d, Win32Message::mouse(win32::WM_LBUTTONUP, x, y));
            };
            firstCard = rowOf("CreditCard");
            // Both charges start from the same card row. The second must not overwrite the first,
            // and 30 + 20 with the 10 in cash makes up the 60.00 due.
            for (const char16_t* amount : {u"30", u"20"}) {
                answer<App_PaymentDialog>([amount](App_PaymentDialog& p) { charge(p, amount, u"4111111111111111"); });
                doubleClickRow(firstCard);
            }
            answer<App_PaymentDialog>([](App_PaymentDialog& p) {
                retype(p, p.amountField, u"10");
                // Cash is saved with the plain Save button, so no third request reaches the
                // gateway.
                clickOn(p, p.saveButton);
            });
            doubleClickRow(rowOf("Cash"));
            EXPECT_EQ(d.grid.getRowCount(), 5) << "the second card got a row of its own";
            EXPECT_EQ(ascii(d.remainingValue.getText()), "0.00");
            saveGalleryPicture(d, "payments-split-tender");
            clickOn(d, d.saveButton);
        });
        dialog.showModal(&host);
        back = dialog.getPayments();
    });
    std::vector<std::string> cards;
    double cash = 0;
    for (const PaymentEntry& e : back) {
        // Card rows without an amount are skipped, so only cards that were charged are counted.
        if (ascii(e.PaymentType) == "CreditCard" && e.PaymentAmount > 0)
            cards.push_back(qelString::fromDouble(e.PaymentAmount, 2).toUtf8() + " " +
                            ascii(e.GatewayAuthorizationType) + " " + ascii(e.GatewayTransactionID));
        if (ascii(e.PaymentType) == "Cash") cash += e.PaymentAmount;
    }
    ASSERT_EQ(cards.size(), 2u);
    // The last ten characters are taken from the transaction number. Comparing the whole strings
    // would prove nothing, because the amounts already differ.
    EXPECT_NE(cards[0].substr(cards[0].size() - 10), cards[1].substr(cards[1].size() - 10)) << "two transactions";
    EXPECT_EQ(cards[0].substr(0, 18), "30.00 AUTH_CAPTURE");
    EXPECT_EQ(cards[1].substr(0, 18), "20.00 AUTH_CAPTURE");
    EXPECT_DOUBLE_EQ(cash, 10.00);
    EXPECT_EQ(sentTypes(), (std::vector<std::string>{"AUTH_CAPTURE", "AUTH_CAPTURE"}));
}

TEST_F(CardPaymentTest, AChargedCardIsVoidedWhenClearedOrWhenTheDialogIsCancelled) {
    PaymentEntry charged;
    charged.PaymentType = q("CreditCard");
    std::vector<std::string> amounts;
    run([&] {
        App_OrderPaymentsDialog dialog(45.00, {}, false);
        answer<App_OrderPaymentsDialog>([&](App_OrderPaymentsDialog& d) {
            d.repaint();
            const qelRect header = d.grid.getHeaderRect();
            // Declared outside the loop because the row found is needed for the click position
            // below.
            int64_t card = 0;
            for (; card < d.grid.getRowCount(); ++card) {
                qelString t;
                d.grid.getCellValue(card, u"paymentmethodtype", t);
                if (ascii(t) == "CreditCard") break;
            }
            const int x = header.x + header.width / 2, y = header.y + header.height + int(card) * 48 + 24;
            // Two charges of 15 are made from the same row, leaving 15 of the 45.00 unpaid. One is
            // there for Clear to void and the other for Cancel.
            for (int i = 0; i < 2; ++i) {
                answer<App_PaymentDialog>([](App_PaymentDialog& p) { charge(p, u"15", u"4111111111111111"); });
                clickIn(d, x, y);
                sendTo(d, Win32Message::mouse(win32::WM_LBUTTONDBLCLK, x, y));
                sendTo(d, Win32Message::mouse(win32::WM_LBUTTONUP, x, y));
            }
            // Selects the first charge's row, so that Clear acts on that one alone.
            clickIn(d, x, y);
            answerBox(0);
            clickOn(d, d.clearButton);
            qelString text;
            d.grid.getCellValue(card, u"paymentamount", text);
            amounts.push_back(ascii(text));
            answerBox(0);
            clickOn(d, d.cancelButton);
        });
        dialog.showModal(&host);
        EXPECT_EQ(dialog.getResult(), 0);
    });
    EXPECT_EQ(amounts, (std::vector<std::string>{"0.00"}));
    // The order matters: the first VOID comes from Clear and the second from Cancel. A third would
    // mean that the cleared card was voided again.
    EXPECT_EQ(sentTypes(), (std::vector<std::string>{"AUTH_CAPTURE", "AUTH_CAPTURE", "VOID", "VOID"}))
        << "the cleared card and the one the cancel dropped are both voided";
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].title, u"Confirm Cancel");
}

// An approval is recorded as pending before any sale is saved; a sale that
// is discarded voids the cards it charged that no saved order holds, a void
// the gateway refuses is kept for the manager, and what no saved sale holds
// is listed at the next start.
TEST_F(CardPaymentTest, AChargeIsRecordedAtOnceAndADiscardedSaleVoidsItsUnsavedCards) {
    // Another process reads what is committed while the gateway is asked.
    const std::string file = database.scratch.folder.file("test.db");
    std::atomic<int> recordedDuringCall{-1};
    servers().production.beforeCharge = [&recordedDuringCall, file] {
        // The row must already be there with status Unknown before the gateway has answered. The
        // approval then turns it into Pending, as checked after the call.
        recordedDuringCall = runQuietly({"sqlite3", "-cmd", ".timeout 500", file,
                                         "SELECT CASE WHEN COUNT(*) = 1 THEN 1 ELSE json('none') END FROM "
                                         "PaymentAuthorization WHERE Status = 'Unknown' AND "
                                         "CAST(PaymentAmount AS REAL) = 15"});
    };
    const PaymentEntry discarded = chargedCard(15);
    // Left in place, the hook would run again for the 16 and 17 charges. It would find no Unknown
    // row of 15 and overwrite the result before it is checked.
    servers().production.beforeCharge = nullptr;
    EXPECT_EQ(recordedDuringCall.load(), 1) << "the charge was committed before the call";
    EXPECT_EQ(states(), (std::vector<std::string>{"15.00 Pending"})) << "recorded as soon as it was approved";
    const PaymentEntry saved = chargedCard(16);
    qelString message;
    // Marks the 16.00 charge as held by an order without saving one. This is what makes
    // saleDiscarded leave it alone even though it is in the list passed in.
    ASSERT_TRUE(PaymentAuthorization::markRecorded(saved, q("order-1"), q("payment-1"), message)) << ascii(message);
    // This charge is neither saved nor passed to saleDiscarded, like one left behind when the
    // program stops in mid sale.
    const PaymentEntry killed = chargedCard(17);
    // A copy of a real charge with a transaction number that the server never issued, so giving it
    // back must fail. Its pending row is written by hand because no charge was made for it.
    PaymentEntry unknownToTheGateway = discarded;
    unknownToTheGateway.GatewayTransactionID = q("2999999998");
    unknownToTheGateway.PaymentAmount = 18;
    ASSERT_TRUE(PaymentAuthorization::recordPending(unknownToTheGateway, qelString(), message)) << ascii(message);
    // Drops the three charges, so that the list below starts with the first VOID.
    servers().production.clearRequests();

    App_SalePayments screens;
    run([&] {
        answerBox();
        screens.saleDiscarded(&host, {discarded, saved, unknownToTheGateway});
    });
    // The first VOID gives back the 15.00. For the unknown transaction the VOID is refused and a
    // CREDIT is tried, which fails too, so its row ends as VoidFailed.
    EXPECT_EQ(sentTypes(), (std::vector<std::string>{"VOID", "VOID", "CREDIT"}))
        << "the saved sale's card is left alone";
    EXPECT_EQ(servers().production.requests()[0].pairs.at("x_trans_id"), ascii(discarded.GatewayTransactionID));
    EXPECT_EQ(states(), (std::vector<std::string>{"15.00 Voided", "16.00 Recorded", "17.00 Pending",
                                                  "18.00 VoidFailed"}));
    // Voided and Recorded charges need no attention and must be absent. The 17.00 still Pending
    // and the 18.00 whose void failed must both be listed.
    const std::string listed = ascii(unsettledChargesText());
    EXPECT_EQ(listed.find("15.00"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("16.00"), std::string::npos) << listed;
    EXPECT_NE(listed.find("Visa ending 1111, 17.00"), std::string::npos) << listed;
    EXPECT_NE(listed.find("in no saved sale, transaction " + ascii(killed.GatewayTransactionID)), std::string::npos)
        << listed;
    EXPECT_NE(listed.find("18.00"), std::string::npos) << listed;
    EXPECT_NE(listed.find("the void was refused"), std::string::npos) << listed;
}

// A charge whose answer is lost is recorded with its outcome unknown, and
// "Authorize and Save" pressed again sends the same invoice number within
// the gateway's duplicate window: the gateway refuses the repeat, so the
// card is charged once.
TEST_F(CardPaymentTest, ALostAnswerIsRecordedAndARetryIsRefusedAsADuplicate) {
    writeGatewaySettings(folders.file("QoRental.ini"), hostOf(servers().production), hostOf(servers().test), "0.5");
    PaymentEntry entry;
    run([&] {
        answer<App_PaymentDialog>([&](App_PaymentDialog& d) {
            answerBox();
            charge(d, u"21", q(closingCard).cStr());
            answerBox();
            // The button is pressed again with the fields untouched, so the retry is the same
            // payment and must reuse its invoice number.
            clickOn(d, d.authorizeButton);
            EXPECT_TRUE(isOpen(d));
            clickOn(d, d.cancelButton);
        });
        showPaymentDialog(&host, 21, entry, q("CreditCard"));
    });
    // The server received two requests but took money for only one of them.
    EXPECT_EQ(servers().production.charges(), 1) << "charged once";
    const std::vector<GatewayRequest> sent = servers().production.requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_FALSE(sent[0].pairs.count("x_invoice_num") == 0 || sent[0].pairs.at("x_invoice_num").empty());
    // The two fallback values differ on purpose. If both requests lacked an invoice number, "" and
    // "-" would still not match and the check would fail.
    EXPECT_EQ(sent[1].pairs.count("x_invoice_num") ? sent[1].pairs.at("x_invoice_num") : "",
              sent[0].pairs.count("x_invoice_num") ? sent[0].pairs.at("x_invoice_num") : "-");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].text.find(u"is not known"), std::u16string::npos);
    EXPECT_EQ(boxes[1].text, u"A duplicate transaction has been submitted.");
    std::vector<PaymentAuthorization> rows;
    ASSERT_TRUE(PaymentAuthorization::loadUnsettled(rows));
    // The refused repeat must not leave a row of its own; only the first attempt, whose outcome is
    // open, stays unsettled.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(ascii(rows[0].Status), "Unknown");
    EXPECT_EQ(ascii(rows[0].CardLastFour), "0010");
    EXPECT_DOUBLE_EQ(rows[0].PaymentAmount, 21);
    EXPECT_EQ(ascii(rows[0].InvoiceNumber), sent[0].pairs.count("x_invoice_num") ? sent[0].pairs.at("x_invoice_num") : "");
    // No answer arrived, so there is no transaction number to store. The invoice number checked
    // above is what links the row to the gateway's record.
    EXPECT_TRUE(rows[0].GatewayTransactionID.isEmpty());
    EXPECT_NE(ascii(unsettledChargesText()).find("ending 0010, 21.00"), std::string::npos);
}

// The first login of a run lists the charges that no saved sale holds, for
// whoever logs in to pass on to the manager; later logins do not repeat it.
TEST_F(CardPaymentTest, TheFirstLoginListsTheChargesThatNoSavedSaleHolds) {
    // The returned entry is not needed. The charge matters only for the Pending row it leaves,
    // which no order ever takes over.
    chargedCard(17);
    PaymentGatewayLogin login;
    run([&] {
        // One answer serves both logins, because the second is expected to show nothing. The count
        // of one box below confirms it.
        answerBox();
        login.userLoggedIn();
        login.userLoggedIn();
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"Card charges to look up");
    EXPECT_NE(boxes[0].text.find(u"ending 1111, 17.00"), std::u16string::npos);
}

}  // namespace
