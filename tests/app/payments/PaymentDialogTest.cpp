// The payment dialog: the amount rule it shares with the payment record,
// the gift certificate's remaining balance, the fields each payment type
// shows, and what showPaymentDialog hands back.

#include "app/payments/App_OrderPaymentsDialog.h"
#include "app/payments/App_PaymentDialog.h"
#include "app/payments/App_SalePayments.h"
#include "app/sales/GiftCertificateBalance.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "tests/app/payments/PaymentsTestSupport.h"

using namespace paymentstest;

namespace {

// Types into the payment dialog, presses its buttons and checks the PaymentEntry that comes back,
// or the message box that refuses it. The helper take opens the dialog for a fixed payment type
// and runs a test's steps in it; saveAmount builds on take where only an amount and a reference
// matter. The dialog fills the entry but saves no payment, so tests that need stored payments or
// certificates create them themselves. SetUp adds the store's payment methods, as the dialog warns
// when there are none.
class PaymentDialogTest : public PaymentsTest {
protected:
    void SetUp() override {
        PaymentsTest::SetUp();
        addStoreMethods();
    }
    // Runs the dialog for a fixed type; act fills it and presses its buttons.
    bool take(const char* type, double balance, PaymentEntry& entry, std::function<void(App_PaymentDialog&)> act) {
        bool accepted = false;
        run([&] {
            // Registered before the dialog is shown, because showPaymentDialog returns only after
            // act has closed it.
            answer<App_PaymentDialog>(act);
            accepted = showPaymentDialog(&host, balance, entry, q(type));
        });
        return accepted;
    }
    // Types the amount and presses Save; a refusal's box is recorded and
    // the dialog cancelled.
    bool saveAmount(const char* type, const char16_t* amount, const char16_t* reference, bool expectRefusal,
                    PaymentEntry* taken = nullptr) {
        PaymentEntry entry;
        // A balance of 0.0 sets no upper limit: 1,234.50 is accepted this way, while a payment
        // towards a balance of 9.97 is held to it.
        const bool saved = take(type, 0.0, entry, [&, amount, reference, expectRefusal](App_PaymentDialog& d) {
            retype(d, d.amountField, amount);
            if (reference) retype(d, d.referenceField, reference);
            if (expectRefusal) answerBox();
            clickOn(d, d.saveButton);
            // A refused save leaves the dialog open, so it has to be cancelled here for
            // showPaymentDialog to return.
            if (expectRefusal) clickOn(d, d.cancelButton);
        });
        // Handed over after a refusal too; the entry is then the one a cancelled dialog left.
        if (taken) *taken = entry;
        return saved;
    }
};

TEST_F(PaymentDialogTest, AnAmountIsTakenOnlyWhenThePaymentRecordWouldSaveIt) {
    // The smallest amount accepted is above 0.01: 0.01 is answered as if nothing had been entered,
    // and 0.02 passes. A comma is accepted only before a group of three digits, so 1,234.50 is
    // read as 1234.5 while 12,50 is refused and not read as 1250 or 12.5. The box is null in the
    // rows that are accepted, since no message is expected there.
    const struct {
        const char16_t* amount;
        bool taken;
        double value;
        const char16_t* box;
    } cases[] = {
        {u"0.009", false, 0, u"Please enter the payment amount"},
        {u"0.01", false, 0, u"Please enter the payment amount"},
        {u"0.02", true, 0.02, nullptr},
        {u"1,234.50", true, 1234.5, nullptr},
        {u"$20", true, 20, nullptr},
        {u"abc", false, 0, u"\"abc\" is not an amount"},
        {u"12.50abc", false, 0, u"\"12.50abc\" is not an amount: \"abc\" follows the number"},
        {u"12,50", false, 0, u"\"12,50\" is not an amount: \",\" separates groups of three digits only"},
    };
    for (const auto& c : cases) {
        boxes.clear();
        PaymentEntry entry;
        EXPECT_EQ(saveAmount("Cash", c.amount, nullptr, !c.taken, &entry), c.taken) << ascii(qelString(c.amount));
        if (c.taken) {
            EXPECT_DOUBLE_EQ(entry.PaymentAmount, c.value) << ascii(qelString(c.amount));
        } else {
            // ASSERT_EQ, because the next line reads the first box and there must be one.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.box);
        }
    }
}

TEST_F(PaymentDialogTest, AGiftCertificateCoversTheAmountUpToItsRemainingBalance) {
    addCertificate("GC-1000-2000", 10.00);
    EXPECT_TRUE(saveAmount("GiftCard", u"10.01", u"GC-1000-2000", false)) << "a difference of -0.01 still passes";
    boxes.clear();
    // 10.00 less 10.02 is -0.02, a cent beyond the shortfall that still passes.
    EXPECT_FALSE(saveAmount("GiftCard", u"10.02", u"GC-1000-2000", true));
    ASSERT_EQ(boxes.size(), 1u);
    // The balance named is still 10.00 although 10.01 was accepted just before: accepting an
    // amount in the dialog spends nothing, only a saved payment does.
    EXPECT_EQ(boxes[0].text, u"The gift certificate you have entered has a remaining balance of 10.00, which is "
                             u"insufficient for the payment amount you have specified.");
    boxes.clear();
    // An unknown number and a missing one are told apart by their messages.
    EXPECT_FALSE(saveAmount("GiftCard", u"5", u"GC-0000-0000", true));
    EXPECT_FALSE(saveAmount("GiftCard", u"5", nullptr, true));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"The gift certificate number you have entered is invalid");
    EXPECT_EQ(boxes[1].text, u"Please enter the gift certificate number");
}

TEST_F(PaymentDialogTest, APaymentTowardsABalanceIsRefusedAboveItBeforeAnythingIsTaken) {
    PaymentEntry entry;
    bool accepted = false;
    run([&] {
        answer<App_PaymentDialog>([&](App_PaymentDialog& d) {
            EXPECT_EQ(str(d.balanceLabel.getText()), u"Balance = 9.97");
            d.methodCombo.requestFocus();
            // Down is pressed until Cash is selected, so the test does not depend on its place in
            // the list. The limit of four presses ends the loop if Cash is not there.
            for (int i = 0; i < 4 && !d.methodCombo.getSelectedKey().equalsNoCaseCStr(u"Cash"); ++i)
                keyIn(d, win32::VK_DOWN);
            retype(d, d.amountField, u"15");
            // 15 is above the balance of 9.97 and is refused with the dialog still open. Exactly
            // 9.97 is accepted, so the limit includes the balance itself.
            answerBox();
            clickOn(d, d.saveButton);
            EXPECT_TRUE(d.getPeer()->isWindow()) << "still open";
            retype(d, d.amountField, u"9.97");
            clickOn(d, d.saveButton);
        });
        App_SalePayments screens;
        accepted = screens.takePayment(&host, 9.97, entry);
    });
    ASSERT_TRUE(accepted);
    EXPECT_DOUBLE_EQ(entry.PaymentAmount, 9.97);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"The payment amount cannot be more than the balance of 9.97");
    EXPECT_EQ(boxes[0].title, u"Payment too large");
}

TEST_F(PaymentDialogTest, TheCertificateBalanceCountsEveryLocationButNoVoidedOrder) {
    const qelString number = addCertificate("GC-7777-8888", 50.00);
    // Saves a certificate payment directly, without the dialog. An empty order id makes a payment
    // that belongs to no order; it still counts against the certificate.
    auto spend = [&](double amount, const qelString& orderId) {
        OrderPayment p;
        p.PaymentType = q("GiftCard");
        p.PaymentReferenceNo = q("GC-7777-8888");
        p.PaymentAmount = amount;
        p.OrderID = orderId;
        qelString message;
        ASSERT_TRUE(p.save(message)) << ascii(message);
    };
    spend(20.00, qelString());
    database.db().useLocation(q("2"));
    spend(10.00, qelString());
    // Back to the first location before the order is saved and the balance is read, so the 10.00
    // spent at location 2 is counted from elsewhere.
    database.db().useLocation(q("1"));
    OrderHeader voided;
    voided.CustomerID = q("99999999");
    qelString message;
    ASSERT_TRUE(voided.save(std::vector<OrderPayment>(), true, message)) << ascii(message);
    spend(5.00, voided.getUid());
    // The order is voided only after its payment of 5.00 was saved. The payment row stays in the
    // database, so the balance has to leave it out by looking at the status of its order.
    ASSERT_TRUE(qelRecordStore::execute(q("UPDATE OrderHeader SET OrderStatus = 'Voided' WHERE qeluid = ?"),
                                        {qelSqlValue(voided.getUid())}, message))
        << ascii(message);
    double balance = -1;
    ASSERT_TRUE(getGiftCertificateBalance(number, balance));
    EXPECT_DOUBLE_EQ(balance, 20.00) << "50 less 20 here and 10 at another location; the voided order's 5 is back";
    EXPECT_FALSE(getGiftCertificateBalance(q("424242"), balance));
    // A number that is not found also sets the balance to 0.0; the 20.00 from the call before does
    // not remain in it.
    EXPECT_EQ(balance, 0.0);
}

TEST_F(PaymentDialogTest, EachPaymentTypeShowsItsOwnFields) {
    // One row for each type, with the parts that must be visible and the exact captions. A null
    // balanceText means that the balance label is hidden, as it is for a balance of 0.0.
    const struct {
        const char* type;
        double balance;
        bool reference, card;
        const char16_t* caption;
        const char16_t* balanceText;
    } cases[] = {{"CreditCard", 0.01, true, true, u"Credit Card Number:", u"Balance = 0.01"},
                 {"Check", 12.5, true, false, u"Check Number:", u"Balance = 12.50"},
                 {"Cash", 0.0, false, false, u"Note:", nullptr}};
    for (const auto& c : cases) {
        PaymentEntry entry;
        take(c.type, c.balance, entry, [&](App_PaymentDialog& d) {
            EXPECT_FALSE(d.methodCombo.isEnabled()) << "a fixed type cannot be changed";
            EXPECT_EQ(ascii(d.methodCombo.getSelectedKey()), c.type);
            EXPECT_EQ(d.referenceField.isVisible() != 0, c.reference) << c.type;
            EXPECT_EQ(str(d.referenceLabel.getText()), c.caption);
            // The parts belong to different classes; the casts to their common base give the
            // braced list a single element type to loop over.
            for (qelComponent* cardPart : {static_cast<qelComponent*>(&d.expirationField),
                                           static_cast<qelComponent*>(&d.securityField),
                                           static_cast<qelComponent*>(&d.nameField),
                                           static_cast<qelComponent*>(&d.scanButton),
                                           static_cast<qelComponent*>(&d.authorizeButton)})
                EXPECT_EQ(cardPart->isVisible() != 0, c.card) << c.type;
            EXPECT_EQ(d.balanceLabel.isVisible() != 0, c.balanceText != nullptr);
            if (c.balanceText) {
                EXPECT_EQ(str(d.balanceLabel.getText()), c.balanceText);
            }
            if (std::string(c.type) == "CreditCard") saveGalleryPicture(d, "payments-payment-dialog");
            clickOn(d, d.cancelButton);
        });
    }
}

// Enter in the amount field presses Save, Escape cancels.
TEST_F(PaymentDialogTest, EnterInTheAmountSavesAndEscapeCancels) {
    // Two separate entries, so the 20.0 saved in the first cannot be mistaken for something the
    // cancelled dialog left in the second.
    PaymentEntry saved, cancelled;
    EXPECT_TRUE(take("Cash", 20.0, saved, [&](App_PaymentDialog& d) {
        retype(d, d.amountField, u"20");
        keyIn(d, win32::VK_RETURN);
    }));
    EXPECT_DOUBLE_EQ(saved.PaymentAmount, 20.0);
    EXPECT_FALSE(take("Cash", 20.0, cancelled, [&](App_PaymentDialog& d) {
        retype(d, d.amountField, u"20");
        keyIn(d, win32::VK_ESCAPE);
    }));
    EXPECT_EQ(cancelled.PaymentAmount, 0.0);
}

TEST_F(PaymentDialogTest, ACardSavedWithoutTheGatewayHandsOnNoSecurityCodeAndCancelKeepsTheEntry) {
    PaymentEntry entry;
    // Set by the caller before the dialog opens. The cancel must leave both values alone, and the
    // later save must keep the order id but empty the security code.
    entry.OrderID = q("order-1");
    entry.CardSecurityCode = q("kept");
    EXPECT_FALSE(take("Cash", 0.0, entry, [&](App_PaymentDialog& d) {
        retype(d, d.amountField, u"30");
        clickOn(d, d.cancelButton);
    }));
    EXPECT_EQ(ascii(entry.CardSecurityCode), "kept") << "a cancel leaves the caller's entry untouched";
    EXPECT_EQ(entry.PaymentAmount, 0.0);

    EXPECT_TRUE(take("CreditCard", 25.0, entry, [&](App_PaymentDialog& d) {
        retype(d, d.amountField, u"25.00");
        retype(d, d.referenceField, u"4111111111111111");
        retype(d, d.expirationField, u"1230");
        retype(d, d.securityField, u"123");
        retype(d, d.nameField, u"Pat Doe");
        // Without a gateway Enter is the plain Save, which asks first.
        answerBox(1);
        keyIn(d, win32::VK_RETURN);
        EXPECT_TRUE(isOpen(d)) << "No keeps the card off the sale";
        answerBox(0);
        clickOn(d, d.saveButton);
    }));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, u"Card not charged");
    EXPECT_NE(boxes[0].text.find(u"NOT been charged here"), std::u16string::npos);
    EXPECT_EQ(entry.PaymentAmount, 25.0);
    EXPECT_EQ(ascii(entry.PaymentType), "CreditCard");
    EXPECT_EQ(ascii(entry.CardExpirationDate), "1230");
    EXPECT_EQ(ascii(entry.CardholderName), "Pat Doe");
    // The entry came in holding "kept", so an empty value shows that the save cleared the field
    // and did not merely leave out the 123 that was typed.
    EXPECT_TRUE(entry.CardSecurityCode.isEmpty()) << "the security code stays in the dialog";
    EXPECT_TRUE(entry.GatewayTransactionID.isEmpty());
    EXPECT_TRUE(entry.GatewayAuthorizationType.isEmpty());
    EXPECT_EQ(ascii(entry.OrderID), "order-1") << "what the caller set stays";
}

// The Payments screen lists the methods as they were set up and marks a
// card saved without the gateway.
TEST_F(PaymentDialogTest, ThePaymentsRowsFollowTheSetUpAndACardNotChargedHereIsMarked) {
    // The card has an amount but no gateway transaction id, and its row is therefore marked as not
    // charged here.
    PaymentEntry card;
    card.PaymentType = q("CreditCard");
    card.PaymentAmount = 25.0;
    std::vector<std::string> names;
    run([&] {
        App_OrderPaymentsDialog dialog(40.0, {card}, false);
        answer<App_OrderPaymentsDialog>([&](App_OrderPaymentsDialog& d) {
            for (int64_t row = 0; row < d.grid.getRowCount(); ++row) {
                qelString name;
                d.grid.getCellValue(row, u"paymentmethodname", name);
                names.push_back(ascii(name));
            }
            clickOn(d, d.cancelButton);
        });
        dialog.showModal(&host);
    });
    // Sorted by name, Credit Card would come before Gift Certificate; this order is that of the
    // set-up. The mark is appended to the method's name in the same cell.
    EXPECT_EQ(names, (std::vector<std::string>{"Cash", "Check", "Gift Certificate", "Credit Card (not charged here)"}));
}

TEST_F(PaymentDialogTest, WithoutAFixedTypeTheChosenMethodDecidesAndNoMethodsIsSaid) {
    PaymentEntry entry;
    EXPECT_TRUE(take("", 0.0, entry, [&](App_PaymentDialog& d) {
        EXPECT_TRUE(d.methodCombo.isEnabled());
        retype(d, d.amountField, u"15");
        // No method is chosen yet, so this Save is refused while the 15 stays in its field for the
        // second one.
        answerBox();
        clickOn(d, d.saveButton);
        d.methodCombo.requestFocus();
        for (int i = 0; i < 4 && !d.methodCombo.getSelectedKey().equalsNoCaseCStr(u"Check"); ++i)
            keyIn(d, win32::VK_DOWN);
        // Choosing Check has to bring up the reference field at once, as the check number is typed
        // into it next.
        EXPECT_TRUE(d.referenceField.isVisible());
        retype(d, d.referenceField, u"1044");
        clickOn(d, d.saveButton);
    }));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Please select the payment type");
    EXPECT_EQ(ascii(entry.PaymentType), "Check");
    EXPECT_EQ(ascii(entry.PaymentReferenceNo), "1044");

    qelString message;
    ASSERT_TRUE(qelRecordStore::execute(q("DELETE FROM PaymentMethod"), {}, message)) << ascii(message);
    boxes.clear();
    run([&] {
        // Two answers are needed: one for the warning that there are no methods, one for the
        // dialog, which opens all the same and is cancelled.
        answerBox();
        answer<App_PaymentDialog>([&](App_PaymentDialog& d) { clickOn(d, d.cancelButton); });
        EXPECT_FALSE(showPaymentDialog(&host, 0.0, entry, qelString()));
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"Warning");
}

}  // namespace
