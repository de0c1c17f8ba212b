// Voiding a settled, paid sale on the sale screen: one question, each
// payment refunded by its own tender (the card at the gateway stand-in) and
// the order voided, then what to hand back is said; a refusal at the
// gateway changes nothing.

#include "app/payments/App_SalePayments.h"
#include "app/payments/CardAuthorization.h"
#include "records/OrderHeader.h"
#include "records/Refund.h"
#include "tests/app/payments/GatewayTestSupport.h"
#include "tests/app/sales/SaleScreenTestSupport.h"

namespace {

using namespace saletest;
using paymentstest::GatewayServers;

// Index of the Yes button in the question box, the first button, given as the first of the answers
// voidOnScreen queues.
constexpr int yesButton = 0;

class VoidPaidOrderTest : public SaleScreenTest {
protected:
    void SetUp() override {
        SaleScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it is
        // checked here before the rest builds on it.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(GatewayServers::get().ready) << "the gateway stand-in did not start";
        paymentstest::writeGatewaySettings(folders.file("QoRental.ini"),
                                           paymentstest::hostOf(GatewayServers::get().production),
                                           paymentstest::hostOf(GatewayServers::get().test));
        paymentstest::useTestAccount(qelPaymentGatewayHelper::ofApplication());
        // Only the address of screens is handed over, which is why it is a member that lasts
        // through the test and not a local of SetUp.
        installSalePayments(&screens);
        drill = addProduct(u"DR-18", u"Cordless Drill", 59.99);
        customer = addCustomer(u"Dana", u"Doe");
    }
    void TearDown() override {
        // The application's helper is taken away before the base fixture tears down, so this
        // test's gateway account does not carry over into the next test.
        getApplication().setPaymentGatewayHelper(nullptr);
        SaleScreenTest::TearDown();
    }
    GatewayServers& gateway() { return GatewayServers::get(); }

    // A settled sale of one drill (64.79 with its tax): a card charged at
    // the gateway for 50.00 and 20.00 in cash, 5.21 of it handed back as
    // change. transactionId replaces the card's own transaction when given.
    qelString storeSettledSale(const char* transactionId = nullptr) {
        OrderHeader order = orderOfOne(drill, customer);
        PaymentEntry card;
        card.PaymentType = u"CreditCard";
        card.PaymentReferenceNo = q(paymentstest::approvedCard);
        card.CardExpirationDate = u"1230";
        run([&] { EXPECT_TRUE(chargeCard(&host, card, 50.00)); });
        card.PaymentAmount = 50.00;
        // Replaced after the charge and before the save: the charge itself succeeds, and only the
        // stored payment names a transaction the gateway will refuse to give back.
        if (transactionId) card.GatewayTransactionID = q(transactionId);
        PaymentEntry cash;
        cash.PaymentType = u"Cash";
        cash.PaymentAmount = 20.00;
        qelString message;
        // The tenders come to 70.00 against 64.79 owed, and the 5.21 too much is what the change
        // refund below records.
        EXPECT_TRUE(order.save(std::vector<PaymentEntry>{card, cash}, true, message)) << ascii(message);
        EXPECT_TRUE(OrderHeader::setStatus(order.getUid(), u"Settled", message)) << ascii(message);
        Refund change;
        change.CustomerID = customer;
        change.OrderID = order.getUid();
        change.PaymentType = u"Cash";
        // Voiding has to count this as cash already returned: of the 20.00 taken, 20.00 - 5.21 =
        // 14.79 is left to give back.
        change.RefundAmount = 5.21;
        change.Note = u"Change Amount";
        EXPECT_TRUE(change.save(message)) << ascii(message);
        return order.getUid();
    }
    // Opens the stored sale and presses Void, answering the question Yes
    // and every further box with its first button.
    void voidOnScreen(const qelString& key) {
        App_SaleDialog screen{qelString()};
        run([&] {
            // The answers are queued before showOrder opens the screen, because the code after
            // that call runs only once the screen has closed.
            answer<App_SaleDialog>([&](App_SaleDialog& d) {
                answerBoxesInTurn({yesButton, 0, 0});
                press(d, App_SaleDialog::VoidCommand);
                // A void may already have closed the screen; one still open is closed here so that
                // showOrder can return.
                if (isOpen(d)) d.closeWithResult(0);
            });
            screen.showOrder(&host, key);
        });
    }
    // The order's state: its status, its payments, its refunds by tender,
    // the customer's balance and the drill's stock.
    std::string state(const qelString& key) {
        // The inner ORDER BY clauses fix the order of the joined text, so the comparison does not
        // hang on the order rows were written: Cash comes before CreditCard, and Cash 5.21 before
        // Cash 14.79.
        const qelSqlParams k{qelSqlValue(key)};
        return scalar("SELECT OrderStatus FROM OrderHeader WHERE qeluid = ?", k) + " payments " +
               scalar("SELECT GROUP_CONCAT(PaymentType || ' ' || printf('%.2f', PaymentAmount), ', ') FROM "
                      "(SELECT * FROM OrderPayment WHERE OrderID = ? ORDER BY PaymentType)",
                      k) +
               " refunds " +
               scalar("SELECT GROUP_CONCAT(PaymentType || ' ' || printf('%.2f', RefundAmount), ', ') FROM "
                      "(SELECT * FROM Refund WHERE OrderID = ? ORDER BY PaymentType, RefundAmount)",
                      k) +
               " balance " + scalar("SELECT printf('%.2f', Balance) FROM Customer WHERE qeluid = ?",
                                    {qelSqlValue(customer)}) +
               " stock " + scalar("SELECT CAST(CurrentInventory AS INTEGER) FROM Product WHERE qeluid = ?",
                                  {qelSqlValue(drill.getUid())});
    }

    App_SalePayments screens;
    Product drill;
    qelString customer;
};

TEST_F(VoidPaidOrderTest, EachPaymentIsRefundedByItsTenderAndTheOrderVoidedAfterOneQuestion) {
    const qelString key = storeSettledSale();
    // Checks the starting point, so that a failure further down belongs to the void and not to the
    // setup.
    ASSERT_EQ(state(key), "Settled payments Cash 20.00, CreditCard 50.00 refunds Cash 5.21 balance 0.00 stock 9");
    std::vector<OrderPayment> payments;
    ASSERT_TRUE(OrderPayment::loadAllForOrder(key, payments));
    // The card is payments[0] because storeSettledSale saves it first; state() lists Cash first
    // only because it sorts by type.
    const std::string cardTransaction = ascii(payments[0].GatewayTransactionID);
    // Drops the charge made while storing the sale, so that the requests counted below are those
    // of the void alone.
    gateway().production.clearRequests();

    voidOnScreen(key);

    ASSERT_EQ(boxes.size(), 2u) << "the question, then what to hand back";
    EXPECT_EQ(boxes[0].text, u"Are you sure you want to void this sale and refund its payments?");
    EXPECT_EQ(boxes[1].text, u"The sale was voided.\nGive back 14.79 in cash\nVisa ending 1111: 50.00 given back\n");
    // The refunds now add up to what was paid, 5.21 + 14.79 + 50.00 = 70.00, and the drill is back
    // in stock, 9 to 10.
    EXPECT_EQ(state(key),
              "Voided payments Cash 20.00, CreditCard 50.00 refunds Cash 5.21, Cash 14.79, CreditCard 50.00 "
              "balance 0.00 stock 10");
    // Two of the three refunds match; the change keeps its own note, Change Amount, and is left
    // out.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Refund WHERE OrderID = ? AND Note = 'Order Voided' AND EmployeeID = '0'",
                     {qelSqlValue(key)}),
              "2")
        << "the refunds are the cashier's";
    const std::vector<paymentstest::GatewayRequest> sent = gateway().production.requests();
    // The void was accepted, so no credit follows it; in the refused case below a credit is tried
    // as well.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].pairs.at("x_type"), "VOID");
    EXPECT_EQ(sent[0].pairs.at("x_trans_id"), cardTransaction);
}

TEST_F(VoidPaidOrderTest, ACardTheGatewayDoesNotGiveBackLeavesTheOrderAndItsPaymentsAsTheyWere) {
    const qelString key = storeSettledSale("9999999999");
    const std::string before = state(key);
    gateway().production.clearRequests();

    voidOnScreen(key);

    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Are you sure you want to void this sale and refund its payments?");
    EXPECT_EQ(boxes[1].text,
              u"The sale was not voided: not every card could be given back\nVisa ending 1111: not given back, the "
              u"gateway answered: The referenced transaction does not meet the criteria for issuing a credit.\n");
    // Equal as a whole, so the cash was not refunded either, though nothing stood in its way: one
    // refused card holds back every refund and the status.
    EXPECT_EQ(state(key), before);
    EXPECT_EQ(gateway().production.requests().size(), 2u) << "a void, then a credit, both refused";
}

}  // namespace
