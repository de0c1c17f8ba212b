// The split-tender dialog: its totals and their colours, tenders that keep
// their own rows, a tender taken by a double click, clearing one, and the
// sale screen's way in through the installed payment screens.

#include "app/payments/App_OrderPaymentsDialog.h"
#include "app/payments/App_PaymentDialog.h"
#include "app/payments/App_SalePayments.h"
#include "app/payments/ShiftTakings.h"
#include "app/sales/App_GiftCertificate.h"
#include "foundation/qelDateTime.h"
#include "records/CashierShift.h"
#include "records/Customer.h"
#include "records/GiftCertificate.h"
#include "records/OrderHeader.h"
#include "records/Refund.h"
#include "records/SaleStore.h"
#include "records/SalesRecordIo.h"
#include "tests/app/payments/PaymentsTestSupport.h"
#include "tests/app/payments/SplitTenderTestSupport.h"

using namespace paymentstest;

namespace {

// The gateway fields stay at their defaults, so a test that needs a gateway answer sets them on
// the returned entry.
PaymentEntry tender(const char* type, double amount, const char* reference = "") {
    PaymentEntry e;
    e.PaymentType = q(type);
    e.PaymentAmount = amount;
    e.PaymentReferenceNo = q(reference);
    return e;
}

// Each test starts with the four store methods saved, so the dialog has a row for each of them
// even when no tender is given.
class SplitTenderTest : public PaymentsTest {
protected:
    void SetUp() override {
        // The base set-up comes first: it opens the database and points the record store at it,
        // and the payment methods are saved through that store.
        PaymentsTest::SetUp();
        addStoreMethods();
    }
    // Shows the dialog over the host; act runs inside it.
    std::vector<PaymentEntry> split(double due, const std::vector<PaymentEntry>& given, bool inFull,
                                    std::function<void(App_OrderPaymentsDialog&)> act, int* result = nullptr) {
        std::vector<PaymentEntry> out;
        run([&] {
            App_OrderPaymentsDialog dialog(due, given, inFull);
            // The answer is queued before showModal, which holds this call until the dialog
            // closes. Every act therefore has to end with the dialog closed, by Save or by Cancel.
            answer<App_OrderPaymentsDialog>(act);
            dialog.showModal(&host);
            // Payments and result are read after the close but while the dialog object still
            // exists. The result is 1 after Save and 0 after Cancel.
            out = dialog.getPayments();
            if (result) *result = dialog.getResult();
        });
        return out;
    }
};

TEST_F(SplitTenderTest, TheRemainingBalanceAndItsColourFollowTheTenders) {
    // Against 100.00 due, the cases cover settled (60 + 40, black), overpaid (60 + 50, -10.00 in
    // green) and short (60, 40.00 in red). The last, 99.995, leaves about half a cent: it shows as
    // 0.00 and must take the settled colour, not the red of a balance still owed.
    const struct {
        std::vector<PaymentEntry> given;
        const char* remaining;
        std::string colour;
    } cases[] = {{{tender("Cash", 60), tender("Check", 40, "101")}, "0.00", "0,0,0"},
                 {{tender("Cash", 60), tender("Check", 50, "102")}, "-10.00", "0,128,0"},
                 {{tender("Cash", 60)}, "40.00", "255,0,0"},
                 {{tender("Cash", 99.995)}, "0.00", "0,0,0"}};
    for (const auto& c : cases) {
        split(100.00, c.given, false, [&](App_OrderPaymentsDialog& d) {
            EXPECT_EQ(ascii(d.dueValue.getText()), "100.00");
            EXPECT_EQ(ascii(d.remainingValue.getText()), c.remaining);
            EXPECT_EQ(rgb(d.remainingCaption.getForegroundColor()), c.colour);
            // Enter must not act as a press of Save; the dialog is still open afterwards and is
            // closed by Cancel.
            keyIn(d, win32::VK_RETURN);
            EXPECT_TRUE(isOpen(d)) << "Enter does not save";
            clickOn(d, d.cancelButton);
        });
    }
}

// Two tenders of one type, and one whose type is not among the store's methods, each need a row of
// their own. Merging or dropping one would lose its reference number.
TEST_F(SplitTenderTest, EveryGivenTenderKeepsItsRowItsTypeAndItsGatewayAnswer) {
    PaymentEntry card = tender("CreditCard", 30, "4111111111111111");
    card.GatewayTransactionID = q("2000000001");
    card.GatewayAuthorizationType = q("AUTH_CAPTURE");
    card.GatewayAuthorizationCode = q("A1B2C3");
    // The amounts 20 + 15 + 30 + 10 make exactly the 75 due, so Save passes although full payment
    // is required.
    const std::vector<PaymentEntry> given = {tender("Check", 20, "1001"), tender("Check", 15, "1002"), card,
                                             tender("Transfer", 10, "WIRE-9")};
    int result = 0;
    std::vector<PaymentEntry> back = split(
        75, given, true,
        [&](App_OrderPaymentsDialog& d) {
            EXPECT_EQ(d.grid.getRowCount(), 6) << "four methods, a second check and the transfer";
            EXPECT_EQ(ascii(d.remainingValue.getText()), "0.00");
            clickOn(d, d.saveButton);
        },
        &result);
    EXPECT_EQ(result, 1);
    // Cash and Gift Certificate got no tender and come back as entries with a zero amount; the
    // loop below leaves them out.
    ASSERT_EQ(back.size(), 6u) << "one entry per row, zero rows too";
    std::vector<std::string> seen;
    for (const PaymentEntry& e : back)
        if (e.PaymentAmount > 0)
            seen.push_back(ascii(e.PaymentType) + " " + qelString::fromDouble(e.PaymentAmount, 2).toUtf8() + " " +
                           ascii(e.PaymentReferenceNo) + " " + ascii(e.GatewayTransactionID));
    // Sorted so that the comparison does not depend on the order of the dialog's rows. An entry
    // without a gateway transaction ends in a blank, as the joined text keeps its separator.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"Check 15.00 1002 ", "Check 20.00 1001 ",
                                              "CreditCard 30.00 4111111111111111 2000000001",
                                              "Transfer 10.00 WIRE-9 "}));
}

TEST_F(SplitTenderTest, ADoubleClickTakesATenderForTheRowAndFullPaymentIsEnforced) {
    std::vector<std::string> amounts;
    int result = 0;
    std::vector<PaymentEntry> back = split(
        42.30, {}, true,
        [&](App_OrderPaymentsDialog& d) {
            const int64_t cash = rowOfType(d, "Cash");
            // The same row is tendered twice, 20 and then 5. The amount is replaced, not added to,
            // so 5.00 is paid and 37.30 of the 42.30 stays open.
            for (const char16_t* typed : {u"20", u"5"}) {
                // Queued before the double click, because the payment dialog opens, is filled in
                // and closes while that click is still being handled.
                answer<App_PaymentDialog>([typed](App_PaymentDialog& p) {
                    EXPECT_EQ(str(p.balanceLabel.getText()).substr(0, 10), u"Balance = ");
                    retype(p, p.amountField, typed);
                    clickOn(p, p.saveButton);
                });
                doubleClickRow(d, cash);
                amounts.push_back(cellOf(d, cash, "paymentamount"));
            }
            // This Save comes with 37.30 still open: the message box is answered, and the split
            // dialog must stay up with its balance unchanged.
            answerBox();
            clickOn(d, d.saveButton);
            EXPECT_TRUE(isOpen(d));
            EXPECT_EQ(ascii(d.remainingValue.getText()), "37.30");
            // 37.30 by check on top of the 5.00 in cash makes the full 42.30, so the next Save is
            // accepted.
            answer<App_PaymentDialog>([](App_PaymentDialog& p) {
                retype(p, p.amountField, u"37.30");
                retype(p, p.referenceField, u"2210");
                clickOn(p, p.saveButton);
            });
            doubleClickRow(d, rowOfType(d, "Check"));
            clickOn(d, d.saveButton);
        },
        &result);
    EXPECT_EQ(amounts, (std::vector<std::string>{"20.00", "5.00"})) << "a second tender replaces the first";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Balance must be fully paid");
    EXPECT_EQ(result, 1);
    // Rows without a tender add zero to the sum. The comparison allows a tolerance because these
    // amounts are binary doubles.
    double paid = 0;
    for (const PaymentEntry& e : back) paid += e.PaymentAmount;
    EXPECT_NEAR(paid, 42.30, 0.001);
}

// With full payment required a tender one cent short is refused; the
// whole amount, or a cent short when full payment is not required, is taken.
TEST_F(SplitTenderTest, FullPaymentRefusesATenderOneCentShort) {
    const struct {
        double given;
        bool inFull;
        int result;
    } cases[] = {{42.29, true, 0}, {42.30, true, 1}, {42.29, false, 1}};
    for (const auto& c : cases) {
        // The list of seen boxes belongs to the fixture and grows over the whole test, so it is
        // emptied to count the boxes of one case alone.
        boxes.clear();
        // Starts at a value that is neither Save's 1 nor Cancel's 0, so a result that was never
        // written fails the check.
        int result = -1;
        split(
            42.30, {tender("Cash", c.given)}, c.inFull,
            [&](App_OrderPaymentsDialog& d) {
                // A box is expected only where the Save is refused. The dialog is then still open
                // and has to be cancelled, which gives the expected 0; after an accepted Save it
                // is already closed.
                if (!c.result) answerBox();
                clickOn(d, d.saveButton);
                if (isOpen(d)) clickOn(d, d.cancelButton);
            },
            &result);
        EXPECT_EQ(result, c.result) << c.given << (c.inFull ? " in full" : "");
        EXPECT_EQ(boxes.size(), c.result ? 0u : 1u) << c.given;
        if (!c.result && !boxes.empty()) {
            EXPECT_EQ(boxes[0].text, u"Balance must be fully paid");
        }
    }
}

// The same Clear is pressed twice, answered first with the box's second button and then with its
// first. The refusal leaves 50.00; the consent sets 0.00 and reopens the whole balance, while
// reference 777 stays on the row.
TEST_F(SplitTenderTest, ClearingATenderAsksFirstAndKeepsItsReference) {
    std::vector<std::string> after;
    split(50, {tender("Check", 50, "777")}, false, [&](App_OrderPaymentsDialog& d) {
        const int64_t check = rowOfType(d, "Check");
        // Clear works on the selected row; this one selection serves both presses.
        selectRow(d, check);
        answerBox(1);
        clickOn(d, d.clearButton);
        after.push_back(cellOf(d, check, "paymentamount"));
        answerBox(0);
        clickOn(d, d.clearButton);
        after.push_back(cellOf(d, check, "paymentamount"));
        after.push_back(cellOf(d, check, "paymentreferenceno"));
        after.push_back(ascii(d.remainingValue.getText()));
        clickOn(d, d.cancelButton);
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, u"Confirm Amount Reset");
    EXPECT_EQ(after, (std::vector<std::string>{"50.00", "0.00", "777", "50.00"}));
}

// The list passed to collectPayments is both input and output. Cash 12 of 30 is accepted because
// full payment is not required, and the zero rows that the dialog itself returns are gone from the
// list.
TEST_F(SplitTenderTest, TheSaleScreenGetsBackOnlyTheTendersThatCarryAnAmount) {
    App_SalePayments screens;
    std::vector<PaymentEntry> payments = {tender("Cash", 12)};
    bool accepted = false;
    run([&] {
        answer<App_OrderPaymentsDialog>([](App_OrderPaymentsDialog& d) { clickOn(d, d.saveButton); });
        accepted = screens.collectPayments(&host, 30, payments, false);
    });
    EXPECT_TRUE(accepted);
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(ascii(payments[0].PaymentType), "Cash");

    // Starts from the list the first round left, so one entry after the cancel means that it was
    // not touched.
    run([&] {
        answer<App_OrderPaymentsDialog>([](App_OrderPaymentsDialog& d) { clickOn(d, d.cancelButton); });
        accepted = screens.collectPayments(&host, 30, payments, false);
    });
    EXPECT_FALSE(accepted);
    EXPECT_EQ(payments.size(), 1u) << "a cancel leaves the sale's payments";
}

// A return's money may go onto a new gift certificate, as the cashier
// chooses on the refund screen: the certificate screen issues it to the
// customer for the refund's amount, which it holds and was bought for and
// which may be spent at once; once issued it is not taken back, the refund
// is stored with its method, and the drawer gives nothing.
TEST_F(SplitTenderTest, AReturnsMoneyGoesOntoANewGiftCertificateOfItsAmount) {
    // Saved first, since the refund, the certificate and the stored return all refer to the
    // customer by its uid.
    Customer buyer;
    buyer.FirstName = q("Rita");
    buyer.LastName = q("Moreno");
    qelString message;
    ASSERT_TRUE(buyer.save(message)) << ascii(message);
    // The shift is only filled in memory, with the current user and a start time taken before the
    // refund, so that the takings computed at the end cover it.
    CashierShift shift;
    shift.EmployeeID = getApplication().getUserId();
    getNowStampMillis(shift.InDateTime);
    std::vector<PaymentEntry> refunds;
    std::vector<std::u16string> fixed;
    bool given = false, openAfterCancel = false;
    run([&] {
        answer<App_OrderPaymentsDialog>([&](App_OrderPaymentsDialog& d) {
            // The double click below sets off a chain, and its answers are queued beforehand: the
            // question whether to give the money back on a certificate, then the certificate
            // screen, and inside that the box its Save brings up, answered with the second button.
            answerBox(0);
            answer<App_GiftCertificate>([&](App_GiftCertificate& g) {
                // Both amounts must already hold 9.25 and be disabled, so the cashier cannot issue
                // a certificate for another sum than the refund.
                for (qelMaskedField* field : {&g.purchaseField, &g.valueField})
                    fixed.push_back(str(field->getText()) + (field->isEnabled() ? u" typed" : u" fixed"));
                retype(g, g.numberField, u"RF-20931");
                retype(g, g.issuedToField, u"Rita Moreno");
                saveGalleryPicture(g, "payments-refund-certificate-issued");
                answerBox(1);
                clickOn(g, g.saveButton);
            });
            doubleClickRow(d, rowOfType(d, "GiftCard"));
            EXPECT_EQ(ascii(d.remainingValue.getText()), "0.00");
            // By now the certificate exists, so Cancel only brings up a message and the dialog
            // stays open. Closing it here would leave an issued certificate without its refund.
            answerBox(0);
            clickOn(d, d.cancelButton);
            openAfterCancel = isOpen(d);
            saveGalleryPicture(d, "payments-refund-onto-certificate");
            clickOn(d, d.saveButton);
        });
        given = App_SalePayments().collectRefund(&host, 9.25, buyer.getUid(), q("Cash"), nullptr, refunds);
    });
    ASSERT_TRUE(given);
    EXPECT_EQ(fixed, (std::vector<std::u16string>{u"9.25 fixed", u"9.25 fixed"}));
    EXPECT_TRUE(openAfterCancel) << "the certificate is issued: only Save is left";
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"Give 9.25 back on a new Gift Certificate?");
    EXPECT_EQ(boxes[2].text, u"The gift certificate has been issued already: save the refund.");
    // Cash was passed in as the payment type, yet the only entry returned is the gift certificate
    // the cashier chose, with its number as reference.
    ASSERT_EQ(refunds.size(), 1u);
    EXPECT_EQ(ascii(refunds[0].PaymentType), "GiftCard");
    EXPECT_DOUBLE_EQ(refunds[0].PaymentAmount, 9.25);
    // Read back from the database by its number, which shows that the screen really stored it.
    GiftCertificate certificate;
    ASSERT_TRUE(certificate.loadByCertificateNumber(q("RF-20931")));
    EXPECT_EQ(ascii(refunds[0].PaymentReferenceNo), ascii(certificate.CertificateNumber));
    EXPECT_EQ(ascii(certificate.CustomerID), ascii(buyer.getUid()));
    EXPECT_DOUBLE_EQ(certificate.Value, 9.25);
    EXPECT_DOUBLE_EQ(certificate.PurchaseValue, 9.25);
    double remaining = 0.0;
    ASSERT_TRUE(certificate.getRemaining(remaining));
    EXPECT_DOUBLE_EQ(remaining, 9.25) << "good for the refund at once";

    // The return is stored with no payments, only the refunds, and its refund row is then looked
    // up by the order's uid.
    OrderHeader returned;
    returned.CustomerID = buyer.getUid();
    ASSERT_TRUE(SaleStore::store(returned, {}, true, 0.0, message, refunds)) << ascii(message);
    std::vector<Refund> rows;
    ASSERT_TRUE(Refund::loadList(rows, {SalesRecordIo::equals(u"OrderID", returned.getUid())}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(ascii(rows[0].PaymentType) + " " + ascii(qelString::fromDouble(rows[0].RefundAmount, 2)), "GiftCard 9.25");
    // The 9.25 refund row exists, but a refund onto a certificate must count neither as cash nor
    // as non-cash money given out in the shift.
    ShiftTakings takings;
    ASSERT_TRUE(computeShiftTakings(shift, takings));
    EXPECT_DOUBLE_EQ(takings.cashRefunds + takings.nonCashRefunds, 0.0) << "no money left the drawer";
}

}  // namespace
