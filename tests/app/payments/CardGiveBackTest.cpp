// Card money given back at the gateway stand-in, which keeps each
// transaction's money. A void of a paid sale: the card gets back what the
// sale kept and never more, other tills write while the gateway answers
// late, and a card given back stays recorded, and said, when the void
// cannot finish. A stored card cleared from a wholesale sale's payments
// goes back when the change is saved, and the order says so when the save
// fails.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

#include "app/payments/App_SalePayments.h"
#include "app/payments/CardAuthorization.h"
#include "app/payments/PaymentGatewayLogin.h"
#include "foundation/App_Software.h"
#include "records/CardGiveBack.h"
#include "records/OrderHeader.h"
#include "records/OrderVoid.h"
#include "records/PaymentMethod.h"
#include "records/Refund.h"
#include "records/SalesRecordIo.h"
#include "records/SaveFaults.h"
#include "records/TillJournal.h"
#include "tests/app/payments/GatewayTestSupport.h"
#include "tests/db/TillProcess.h"
#include "tests/app/payments/SplitTenderTestSupport.h"
#include "tests/app/sales/SaleScreenTestSupport.h"

namespace {

using namespace saletest;
using paymentstest::GatewayServers;
using Money = paymentstest::GatewayTestServer::Money;

constexpr int yesButton = 0;

// Another till's write to the same database file, from a process of its
// own: true when it was stored within half a second.
bool otherTillWrites(const std::string& databaseFile) {
    return paymentstest::runQuietly({"sqlite3", "-cmd", ".timeout 500", databaseFile,
                                     "UPDATE Product SET CurrentInventory = CurrentInventory + 1 WHERE Sku = 'HM-01'"});
}

class CardGiveBackTest : public SaleScreenTest {
protected:
    explicit CardGiveBackTest(dbtest::Backend backend = dbtest::Backend::SQLite) : SaleScreenTest(backend) {}

    void SetUp() override {
        SaleScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(gateway().ready) << "the gateway stand-in did not start";
        paymentstest::writeGatewaySettings(folders.file("QoRental.ini"), paymentstest::hostOf(gateway().production),
                                           paymentstest::hostOf(gateway().test));
        paymentstest::useTestAccount(qelPaymentGatewayHelper::ofApplication());
        installSalePayments(&screens);
        customer = addCustomer(u"Dana", u"Doe");
        gateway().production.clearRequests();
    }
    void TearDown() override {
        gateway().production.beforeGiveBack = nullptr;
        gateway().production.giveBackMilliseconds = 0;
        gateway().production.defaultDuplicateWindowSeconds = 0;
        getApplication().setPaymentGatewayHelper(nullptr);
        SaleScreenTest::TearDown();
    }
    static GatewayServers& gateway() { return GatewayServers::get(); }
    std::string databaseFile() { return database.scratch.folder.file("test.db"); }

    // A card charged at the gateway for amount, as the payment screen
    // leaves it; transactionId replaces the gateway's own when given.
    PaymentEntry chargedCard(double amount, const char* transactionId = nullptr) {
        PaymentEntry card;
        card.PaymentType = u"CreditCard";
        card.PaymentReferenceNo = q(paymentstest::approvedCard);
        card.CardExpirationDate = u"1230";
        run([&] { EXPECT_TRUE(chargeCard(&host, card, amount)); });
        card.PaymentAmount = amount;
        if (transactionId) card.GatewayTransactionID = q(transactionId);
        return card;
    }
    // A settled sale of one item at price with the tax rate, paid with the
    // tenders; what they pay beyond the total is handed back as cash change.
    qelString storeSettledSale(double price, double taxRate, const std::vector<PaymentEntry>& tenders,
                               double change, bool settled = true, const char16_t* sku = u"HM-01") {
        Product item = addProduct(sku, u"Hammer", price);
        OrderHeader order;
        order.CustomerID = customer;
        order.OrderType = u"Pickup";
        EXPECT_GE(order.addLine(item.getUid(), item.Sku, qelString(), generalCategory, item.Name, 1, price,
                                qelString(), taxRate, 0, 0, 0, false, u"1", false, false, qelString(), u"SALE",
                                qelString()),
                  0);
        qelString message;
        EXPECT_TRUE(order.save(tenders, true, message)) << ascii(message);
        if (settled) {
            EXPECT_TRUE(OrderHeader::setStatus(order.getUid(), u"Settled", message)) << ascii(message);
        }
        if (change > 0) {
            Refund given;
            given.CustomerID = customer;
            given.OrderID = order.getUid();
            given.PaymentType = u"Cash";
            given.RefundAmount = change;
            given.Note = u"Change Amount";
            EXPECT_TRUE(given.save(message)) << ascii(message);
        }
        return order.getUid();
    }
    // Opens the stored sale and presses Void, answering Yes and then every
    // box with its first button; whenBoxOpen, when given, runs while the
    // box that says the sale was voided is open.
    void voidOnScreen(const qelString& key, std::function<void()> whenBoxOpen = nullptr,
                      std::vector<int> answers = {yesButton, 0, 0}) {
        App_SaleDialog screen{qelString()};
        run([&] {
            answer<App_SaleDialog>([&](App_SaleDialog& d) {
                if (!whenBoxOpen) {
                    answerBoxesInTurn(answers);
                } else {
                    answerBox(yesButton);
                    answerWhen<qelMessageBox>([](qelMessageBox& box) { return box.getTitle() == u"Sale voided"; },
                                              [whenBoxOpen](qelMessageBox& box) {
                                                  whenBoxOpen();
                                                  clickOn(box, box.getButton(0));
                                              });
                }
                press(d, App_SaleDialog::VoidCommand);
                if (isOpen(d)) d.closeWithResult(0);
            });
            screen.showOrder(&host, key);
        });
    }
    // The order's status, its refunds by tender and the customer's balance.
    std::string state(const qelString& key) {
        std::vector<Refund> refunds;
        EXPECT_TRUE(Refund::loadList(refunds, {SalesRecordIo::equals(u"OrderID", key)}));
        std::vector<std::string> each;
        for (const Refund& r : refunds)
            each.push_back(ascii(r.PaymentType) + " " + ascii(qelString::fromDouble(r.RefundAmount, 2)));
        std::sort(each.begin(), each.end());
        std::string text;
        for (const std::string& e : each) text += (text.empty() ? "" : ", ") + e;
        const double balance =
            qelString::fromUtf8(scalar("SELECT Balance FROM Customer WHERE qeluid = ?", {qelSqlValue(customer)}))
                .toDouble();
        return scalar("SELECT OrderStatus FROM OrderHeader WHERE qeluid = ?", {qelSqlValue(key)}) + " refunds " +
               text + " balance " + ascii(qelString::fromDouble(balance, 2));
    }
    static std::string money(const Money& m) {
        char text[96];
        std::snprintf(text, sizeof text, "charged %.2f%s credited %.2f kept %.2f", m.charged,
                      m.voided ? " voided" : "", m.credited, m.kept());
        return text;
    }
    // The stamp seconds earlier than stamp ("YYYYMMDDHHMMSS", zone aside).
    static std::string earlier(const std::string& stamp, long seconds) {
        std::tm t{};
        if (stamp.size() != 14 || !strptime(stamp.c_str(), "%Y%m%d%H%M%S", &t)) return stamp;
        const std::time_t then = timegm(&t) - seconds;
        gmtime_r(&then, &t);
        char text[16];
        std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &t);
        return text;
    }
    // Time passes: the give-back's request was sent seconds earlier, on
    // the clock of its till and on the shared one, and the gateway's clock
    // moves on as much.
    void sentEarlier(const qelString& giveBack, long seconds) {
        const qelSqlParams key{qelSqlValue(giveBack)};
        const std::string shown = scalar("SELECT GivenDateTime FROM CardGiveBack WHERE qeluid = ?", key);
        const std::string shared = scalar("SELECT RequestedUtc FROM CardGiveBack WHERE qeluid = ?", key);
        ASSERT_TRUE(database.db().ExecuteSql(
            q("UPDATE CardGiveBack SET GivenDateTime = ?, RequestedUtc = ? WHERE qeluid = ?"),
            {qelSqlValue(q(earlier(shown, seconds))), qelSqlValue(q(earlier(shared, seconds))),
             qelSqlValue(giveBack)}));
        gateway().production.passTime(seconds);
    }
    // A 10.80 sale paid by card whose give-back is begun (row); its key.
    qelString saleGivingBackItsCard(std::string& transaction, CardGiveBack& row) {
        const PaymentEntry card = chargedCard(10.80);
        transaction = ascii(card.GatewayTransactionID);
        const qelString key = storeSettledSale(10.00, 8, {card}, 0);
        qelString message;
        EXPECT_TRUE(CardGiveBack::begin(cardOf(key), 10.80, customer, row, message)) << ascii(message);
        return key;
    }
    // The sale's one card payment.
    OrderPayment cardOf(const qelString& key) {
        std::vector<OrderPayment> payments;
        EXPECT_TRUE(OrderPayment::loadAllForOrder(key, payments) && payments.size() == 1u);
        return payments.empty() ? OrderPayment() : payments[0];
    }
    // A void whose give-back is sent and its answer lost, the gateway
    // carrying it out (or refusing it) after the till stopped waiting; the
    // give-back's key.
    qelString voidLosingTheAnswer(const qelString& key) {
        const int answered = gateway().production.giveBacksAnswered();
        gateway().production.giveBackMilliseconds = 1500;
        voidOnScreen(key);
        for (int i = 0; i < 50 && gateway().production.giveBacksAnswered() == answered; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        gateway().production.giveBackMilliseconds = 0;
        return q(scalar("SELECT qeluid FROM CardGiveBack WHERE OrderID = ?", {qelSqlValue(key)}));
    }
    std::vector<std::string> sentTypes() {
        std::vector<std::string> types;
        for (auto r : gateway().production.requests()) types.push_back(r.pairs["x_type"] + " " + r.pairs["x_amount"]);
        return types;
    }

    App_SalePayments screens;
    qelString customer;
};

// A card charged more than the sale, the rest handed back as cash change,
// then settled in the day's batch: the void credits what the sale kept.
TEST_F(CardGiveBackTest, TheCardGetsBackWhatTheSaleKeptAndNoMore) {
    struct Case {
        double charge, price, taxRate, change;
        const char16_t* sku;
        const char* voided;
        const char* sent;
        const char* gatewayAfter;
        const char16_t* said;
    };
    const Case cases[] = {
        {20.00, 10.00, 8, 9.20, u"HM-10", "Voided refunds Cash 9.20, CreditCard 10.80 balance 0.00", "CREDIT 10.80",
         "charged 20.00 credited 10.80 kept 9.20", u"Visa ending 1111: 10.80 given back\n"},
        {50.00, 40.00, 0, 10.00, u"HM-40", "Voided refunds Cash 10.00, CreditCard 40.00 balance 0.00",
         "CREDIT 40.00", "charged 50.00 credited 40.00 kept 10.00", u"Visa ending 1111: 40.00 given back\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        const PaymentEntry card = chargedCard(c.charge);
        const std::string transaction = ascii(card.GatewayTransactionID);
        const qelString key = storeSettledSale(c.price, c.taxRate, {card}, c.change, true, c.sku);
        gateway().production.settleAll();
        gateway().production.clearRequests();
        boxes.clear();

        voidOnScreen(key);

        EXPECT_EQ(state(key), c.voided);
        EXPECT_EQ(sentTypes(), std::vector<std::string>{c.sent});
        EXPECT_EQ(money(gateway().production.money(transaction)), c.gatewayAfter);
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].text, std::u16string(u"The sale was voided.\n") + c.said);
        // The next case's customer starts even.
        customer = addCustomer(u"Dana", c.sku);
    }
}

TEST_F(CardGiveBackTest, PartOfAChargeNotYetSettledIsRefusedWithAClearMessageAndNothingChanges) {
    const PaymentEntry card = chargedCard(20.00);
    const std::string transaction = ascii(card.GatewayTransactionID);
    const qelString key = storeSettledSale(10.00, 8, {card}, 9.20);
    const std::string before = state(key);
    gateway().production.clearRequests();

    voidOnScreen(key);

    EXPECT_EQ(state(key), before);
    EXPECT_EQ(before, "Settled refunds Cash 9.20 balance 0.00");
    EXPECT_EQ(money(gateway().production.money(transaction)), "charged 20.00 credited 0.00 kept 20.00")
        << "no void of the whole charge";
    EXPECT_EQ(sentTypes(), std::vector<std::string>{"CREDIT 10.80"});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[1].text.find(u"Visa ending 1111: not given back, the gateway gives back part of a charge only "
                                 u"once the charge is settled"),
              std::u16string::npos)
        << ascii(qelString(boxes[1].text));
    EXPECT_EQ(scalar("SELECT Status || ' ' || printf('%.2f', PaymentAmount) FROM CardGiveBack"),
              "GiveBackFailed 10.80");
}

TEST_F(CardGiveBackTest, OtherTillsWriteWhileTheGatewayAnswersLateAndWhileTheCashierReadsTheBox) {
    const PaymentEntry card = chargedCard(10.80);
    const std::string transaction = ascii(card.GatewayTransactionID);
    const qelString key = storeSettledSale(10.00, 8, {card}, 0);
    std::atomic<int> duringCall{-1};
    int duringBox = -1;
    // The gateway takes 1.5 s to answer; the till waits up to 5 s for it.
    paymentstest::writeGatewaySettings(folders.file("QoRental.ini"), paymentstest::hostOf(gateway().production),
                                       paymentstest::hostOf(gateway().test), "5");
    gateway().production.giveBackMilliseconds = 1500;
    const std::string file = databaseFile();
    gateway().production.beforeGiveBack = [&duringCall, file] { duringCall = otherTillWrites(file) ? 1 : 0; };

    voidOnScreen(key, [&duringBox, file] { duringBox = otherTillWrites(file) ? 1 : 0; });

    EXPECT_EQ(duringCall.load(), 1) << "another till could not write while the gateway answered";
    EXPECT_EQ(duringBox, 1) << "another till could not write while the box was open";
    EXPECT_EQ(state(key), "Voided refunds CreditCard 10.80 balance 0.00");
    EXPECT_EQ(money(gateway().production.money(transaction)), "charged 10.80 voided credited 0.00 kept 0.00");
    EXPECT_EQ(scalar("SELECT CAST(CurrentInventory AS INTEGER) FROM Product WHERE Sku = 'HM-01'"), "12")
        << "10, one sold and given back by the void, two from the other till";
}

TEST_F(CardGiveBackTest, ACardGivenBackStaysRecordedAndSaidWhenTheNextIsRefused) {
    const PaymentEntry first = chargedCard(5.00);
    const std::string firstTransaction = ascii(first.GatewayTransactionID);
    const PaymentEntry second = chargedCard(5.80, "9999999999");
    const qelString key = storeSettledSale(10.00, 8, {first, second}, 0);
    gateway().production.clearRequests();

    voidOnScreen(key);

    EXPECT_EQ(state(key), "Settled refunds CreditCard 5.00 balance 5.00") << "the order says 5.00 went back";
    EXPECT_EQ(money(gateway().production.money(firstTransaction)), "charged 5.00 voided credited 0.00 kept 0.00");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].title, u"Cannot void this sale");
    EXPECT_NE(boxes[1].text.find(u"Visa ending 1111: 5.00 given back\nVisa ending 1111: not given back, the gateway "
                                 u"answered: "),
              std::u16string::npos)
        << ascii(qelString(boxes[1].text));
    const std::string listed = ascii(unsettledGiveBacksText());
    EXPECT_NE(listed.find("Visa ending 1111, 5.00 of 5.00, "), std::string::npos) << listed;
    EXPECT_NE(listed.find("given back, the sale not voided, transaction " + firstTransaction), std::string::npos)
        << listed;

    // Voided again: the first card is not sent a second time.
    gateway().production.clearRequests();
    boxes.clear();
    voidOnScreen(key);
    EXPECT_EQ(sentTypes(), (std::vector<std::string>{"VOID ", "CREDIT 5.80"}));
    EXPECT_EQ(state(key), "Settled refunds CreditCard 5.00 balance 5.00");
}

// The gateway gave the card back but its answer never came: the give-back
// is listed as sent without an answer, and the next void asks the gateway
// with the same request, which it refuses as done already (a void of a
// voided charge, a credit under the same invoice number): the void then
// completes with the card's refund recorded once.
TEST_F(CardGiveBackTest, AGiveBackWithoutAnAnswerIsAskedAgainAndTheVoidCompletes) {
    struct Case {
        double charge, change;
        bool settled;
        const char16_t* sku;
        const char* sent;
        const char* gatewayAfter;
        const char* voided;
    };
    const Case cases[] = {
        {10.80, 0, false, u"HM-10", "VOID ", "charged 10.80 voided credited 0.00 kept 0.00",
         "Voided refunds CreditCard 10.80 balance 0.00"},
        {20.00, 9.20, true, u"HM-20", "CREDIT 10.80", "charged 20.00 credited 10.80 kept 9.20",
         "Voided refunds Cash 9.20, CreditCard 10.80 balance 0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        const PaymentEntry card = chargedCard(c.charge);
        const std::string transaction = ascii(card.GatewayTransactionID);
        const qelString key = storeSettledSale(10.00, 8, {card}, c.change, true, c.sku);
        if (c.settled) gateway().production.settleAll();
        // Longer than the till waits for an answer.
        gateway().production.giveBackMilliseconds = 1500;
        gateway().production.clearRequests();
        boxes.clear();

        voidOnScreen(key);

        // The gateway carries it out once its delay is over.
        for (int i = 0; i < 50 && money(gateway().production.money(transaction)) != c.gatewayAfter; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(money(gateway().production.money(transaction)), c.gatewayAfter);
        EXPECT_EQ(state(key), std::string("Settled refunds ") + (c.change > 0 ? "Cash 9.20" : "") + " balance 0.00");
        const std::string listed = ascii(unsettledGiveBacksText());
        EXPECT_NE(listed.find("Visa ending 1111, 10.80 of " + ascii(qelString::fromDouble(c.charge, 2)) + ", "),
                  std::string::npos)
            << listed;
        EXPECT_NE(listed.find("sent without an answer, transaction " + transaction), std::string::npos) << listed;

        gateway().production.giveBackMilliseconds = 0;
        gateway().production.clearRequests();
        boxes.clear();
        voidOnScreen(key);

        EXPECT_EQ(sentTypes(), std::vector<std::string>{c.sent}) << "asked once, with the same request";
        EXPECT_EQ(money(gateway().production.money(transaction)), c.gatewayAfter) << "given back once";
        EXPECT_EQ(state(key), c.voided);
        EXPECT_EQ(ascii(unsettledGiveBacksText()), "");
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_NE(boxes[1].text.find(u"Visa ending 1111: 10.80 given back"), std::u16string::npos)
            << ascii(qelString(boxes[1].text));
        customer = addCustomer(u"Dana", c.sku);
    }
}

// A give-back whose outcome was never learnt, sent longer ago than the
// gateway's duplicate window: the gateway is not asked (a credit sent
// again could go through twice); the one who voids says what the gateway's
// own records show.
TEST_F(CardGiveBackTest, AGiveBackTooOldToAskIsSettledByWhatTheGatewaysRecordsSay) {
    struct Case {
        int button;
        const char* voided;
        const char* row;
        const char* refund;
    };
    const Case cases[] = {
        {0, "Voided refunds Cash 9.20, CreditCard 10.80 balance 0.00",
         "GivenBack, given back by the gateway's records as read by ADMIN, 0",
         "0, Order Voided, by the gateway's records as read by ADMIN"},
        {1, "Settled refunds Cash 9.20 balance 0.00",
         "GiveBackFailed, the gateway's records show it was not given back,", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const PaymentEntry card = chargedCard(20.00);
        const qelString key = storeSettledSale(10.00, 8, {card}, 9.20, true, c.button == 0 ? u"HM-Y" : u"HM-N");
        gateway().production.settleAll();
        // Sent nine hours ago by a till that stopped before it knew.
        CardGiveBack row;
        qelString message;
        ASSERT_TRUE(CardGiveBack::begin(cardOf(key), 10.80, customer, row, message)) << ascii(message);
        sentEarlier(row.getUid(), 9 * 3600);
        // Another employee's till sent it; this one voids and reads the gateway's records.
        ASSERT_TRUE(database.db().ExecuteSql(q("UPDATE CardGiveBack SET EmployeeID = '5' WHERE qeluid = ?"),
                                             {qelSqlValue(row.getUid())}));
        EXPECT_NE(ascii(unsettledGiveBacksText()).find("may have been sent"), std::string::npos);
        gateway().production.clearRequests();
        boxes.clear();

        voidOnScreen(key, nullptr, {yesButton, c.button, 0});

        EXPECT_TRUE(gateway().production.requests().empty()) << "the gateway was asked";
        ASSERT_GE(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].title, u"Card give-back to settle");
        EXPECT_NE(boxes[1].text.find(u"may have been sent, too long ago for the gateway to be asked"),
                  std::u16string::npos)
            << ascii(qelString(boxes[1].text));
        EXPECT_EQ(state(key), c.voided);
        EXPECT_EQ(scalar("SELECT Status || ', ' || Reason || ', ' || SettledByEmployeeID FROM CardGiveBack WHERE "
                         "qeluid = ?",
                         {qelSqlValue(row.getUid())}),
                  c.row);
        // The refund, where it is listed, says whose word it rests on.
        EXPECT_EQ(scalar("SELECT EmployeeID || ', ' || Note FROM Refund WHERE OrderID = ? AND PaymentType = "
                         "'CreditCard'",
                         {qelSqlValue(key)}),
                  c.refund);
        customer = addCustomer(u"Dana", c.button == 0 ? u"Y" : u"N");
    }
}

// A credit of part of a charge whose answer was lost, voided again once
// time has passed: asked of the gateway again only as the same request
// well inside its duplicate window; one sent 7 h 30 min ago, or one
// without an invoice number, is left to what the gateway's records say
// (they say it went back: the gateway credited it).
TEST_F(CardGiveBackTest, ACreditTheGatewayMightTakeAsNewIsNeverSentAgain) {
    struct Case {
        const char16_t* sku;
        long secondsAgo;
        bool withInvoice;
        std::vector<std::string> sentAgain;
        bool asked;
    };
    const Case cases[] = {
        {u"HM-63", 6 * 3600 + 1800, true, {"CREDIT 10.80"}, false},
        {u"HM-73", 7 * 3600 + 1800, true, {}, true},
        {u"HM-NI", 3600, false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ascii(qelString(c.sku)));
        const PaymentEntry card = chargedCard(20.00);
        const std::string transaction = ascii(card.GatewayTransactionID);
        const qelString key = storeSettledSale(10.00, 8, {card}, 9.20, true, c.sku);
        gateway().production.settleAll();
        const qelString giveBack = voidLosingTheAnswer(key);
        EXPECT_EQ(money(gateway().production.money(transaction)), "charged 20.00 credited 10.80 kept 9.20");
        EXPECT_EQ(state(key), "Settled refunds Cash 9.20 balance 0.00");
        sentEarlier(giveBack, c.secondsAgo);
        // A give-back written before requests carried an invoice number.
        if (!c.withInvoice) {
            ASSERT_TRUE(database.db().ExecuteSql(q("UPDATE CardGiveBack SET InvoiceNumber = '' WHERE qeluid = ?"),
                                                 {qelSqlValue(giveBack)}));
        }
        gateway().production.clearRequests();
        boxes.clear();

        voidOnScreen(key, nullptr, {yesButton, yesButton, 0});

        EXPECT_EQ(sentTypes(), c.sentAgain);
        EXPECT_EQ(money(gateway().production.money(transaction)), "charged 20.00 credited 10.80 kept 9.20");
        EXPECT_EQ(state(key), "Voided refunds Cash 9.20, CreditCard 10.80 balance 0.00");
        ASSERT_GE(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].title == u"Card give-back to settle", c.asked) << ascii(qelString(boxes[1].text));
        customer = addCustomer(u"Dana", c.sku);
    }
}

// The gateway refused a credit (the charge not settled yet) and its answer
// was lost; voided again, the same request gets the duplicate answer,
// which the gateway also gives for a repeat of a refused one: nothing is
// booked as given back until the gateway's records, read by a person, say.
TEST_F(CardGiveBackTest, ADuplicateAnswerCountsAsGivenBackOnlyWhenItShowsTheFirstApproved) {
    const PaymentEntry card = chargedCard(20.00);
    const std::string transaction = ascii(card.GatewayTransactionID);
    const qelString key = storeSettledSale(10.00, 8, {card}, 9.20);
    const qelString giveBack = voidLosingTheAnswer(key);
    EXPECT_EQ(money(gateway().production.money(transaction)), "charged 20.00 credited 0.00 kept 20.00");
    sentEarlier(giveBack, 600);
    gateway().production.clearRequests();
    boxes.clear();

    // The records read say it was not given back.
    voidOnScreen(key, nullptr, {yesButton, 1, 0});

    EXPECT_EQ(sentTypes(), std::vector<std::string>{"CREDIT 10.80"});
    EXPECT_EQ(money(gateway().production.money(transaction)), "charged 20.00 credited 0.00 kept 20.00");
    EXPECT_EQ(state(key), "Settled refunds Cash 9.20 balance 0.00") << "10.80 booked as given back";
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].title, u"Card give-back to settle");
    EXPECT_NE(boxes[1].text.find(u"the gateway cannot say what became of it"), std::u16string::npos)
        << ascii(qelString(boxes[1].text));
    EXPECT_EQ(scalar("SELECT Status FROM CardGiveBack WHERE qeluid = ?", {qelSqlValue(giveBack)}), "GiveBackFailed");
}

// A void of the whole charge that may have been sent (its till stopped),
// asked again once the day's batch settled the charge: the void is refused
// as settled, and the money is left to the gateway's records, never sent
// again as a credit of the whole charge.
TEST_F(CardGiveBackTest, AVoidAskedAgainAndRefusedIsNeverFollowedByACredit) {
    std::string transaction;
    CardGiveBack row;
    const qelString key = saleGivingBackItsCard(transaction, row);
    qelString message;
    sentEarlier(row.getUid(), 600);
    gateway().production.settleAll();
    gateway().production.clearRequests();
    boxes.clear();

    voidOnScreen(key, nullptr, {yesButton, 1, 0});

    EXPECT_EQ(sentTypes(), std::vector<std::string>{"VOID "});
    EXPECT_EQ(money(gateway().production.money(transaction)), "charged 10.80 credited 0.00 kept 10.80");
    EXPECT_EQ(state(key), "Settled refunds  balance 0.00");
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].title, u"Card give-back to settle");
    EXPECT_NE(boxes[1].text.find(u"settled and cannot be voided"), std::u16string::npos)
        << ascii(qelString(boxes[1].text));
}

// One payment has one give-back at a time: a second is not begun while the
// first is under way, whoever begins it (a return's refund to the card, a
// stored card cleared).
TEST_F(CardGiveBackTest, AGiveBackIsNotBegunWhileAnotherOfTheSameChargeIsUnderWay) {
    const PaymentEntry card = chargedCard(13.50);
    const qelString key = storeSettledSale(12.50, 8, {card}, 0);
    CardGiveBack first, second;
    qelString message;
    ASSERT_TRUE(CardGiveBack::begin(cardOf(key), 5.00, customer, first, message)) << ascii(message);

    EXPECT_FALSE(CardGiveBack::begin(cardOf(key), 5.00, customer, second, message));

    EXPECT_EQ(ascii(message), "another till is giving it back");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CardGiveBack"), "1");
    // Once the first is answered, the next may begin.
    ASSERT_TRUE(first.refused(q("declined"), message)) << ascii(message);
    EXPECT_TRUE(CardGiveBack::begin(cardOf(key), 5.00, customer, second, message)) << ascii(message);
}

// Without an invoice number a duplicate answer need not be this request's
// repeat: two credits of 5.00 of one charge within the gateway's own
// window for requests that name none (two minutes), the second refused as
// the first's duplicate, is no money given back.
TEST_F(CardGiveBackTest, ADuplicateAnswerToACreditWithoutAnInvoiceNumberIsNoGiveBack) {
    const PaymentEntry card = chargedCard(13.50);
    const std::string transaction = ascii(card.GatewayTransactionID);
    const qelString key = storeSettledSale(12.50, 8, {card}, 0);
    gateway().production.settleAll();
    gateway().production.defaultDuplicateWindowSeconds = 120;
    std::vector<int> answers;
    for (int i = 0; i < 2; ++i) {
        CardGiveBack row;
        qelString message;
        ASSERT_TRUE(CardGiveBack::begin(cardOf(key), 5.00, customer, row, message)) << ascii(message);
        row.InvoiceNumber = qelString();
        answers.push_back(giveBackCardAmount(cardOf(key), row, message));
        ASSERT_TRUE(row.refused(q("done"), message)) << ascii(message);
    }
    gateway().production.defaultDuplicateWindowSeconds = 0;

    EXPECT_EQ(answers, (std::vector<int>{cardGivenBack, cardRefused}));
    EXPECT_EQ(money(gateway().production.money(transaction)), "charged 13.50 credited 5.00 kept 8.50");
}

// The till's journal holds two give-backs the gateway made that the
// database could not take, the first naming a give-back the database has
// no record of: at the login it is kept aside and said, and the other is
// written with its card's refund.
TEST_F(CardGiveBackTest, AJournalEntryOfNoKnownGiveBackIsKeptAsideAndTheOthersAreWritten) {
    std::string transaction;
    CardGiveBack row;
    const qelString key = saleGivingBackItsCard(transaction, row);
    qelString message;
    ASSERT_EQ(giveBackCardAmount(cardOf(key), row, message), cardGivenBack) << ascii(message);
    ASSERT_TRUE(TillJournal::put(TillJournalEntry{qelString(CardGiveBack::journalGiven), {u"no-such-give-back"}},
                                 message));
    ASSERT_TRUE(row.keepGiven(false, message)) << ascii(message);
    EXPECT_EQ(state(key), "Settled refunds  balance 0.00");
    PaymentGatewayLogin login;

    run([&] {
        answerBoxesInTurn({0, 0});
        login.userLoggedIn();
    });

    EXPECT_EQ(money(gateway().production.money(transaction)), "charged 10.80 voided credited 0.00 kept 0.00");
    EXPECT_EQ(scalar("SELECT Status FROM CardGiveBack"), "GivenBack");
    EXPECT_EQ(state(key), "Settled refunds CreditCard 10.80 balance 10.80");
    EXPECT_TRUE(TillJournal::entries(qelString(CardGiveBack::journalGiven)).empty());
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"The till's journal");
    EXPECT_EQ(boxes[0].text, u"The till's journal holds a card give-back (given back, no-such-give-back) that the "
                             u"database has no record of; it was kept aside. Look it up in the gateway's records.\n");
}

// Tills of their own: processes on the test's database, each with its own
// connection, voiding through the stand-in.
class CardGiveBackTillsTest : public CardGiveBackTest {
protected:
    CardGiveBackTillsTest() : CardGiveBackTest(GetParam()) {}

    bool connectAgain(qelDatabase& other) {
        const dbtest::Scratch& scratch = database.scratch;
        if (scratch.backend == dbtest::Backend::SQLite)
            return other.Connect(q(scratch.folder.file("test.db")), qelString(), qelString(), 0, qelString(),
                                 qelString(), 0);
        other.SetDatabaseType(IDatabase::KindMariaDB);
        return other.Connect(q(scratch.name), q("MariaDB Unicode"), q("127.0.0.1"), dbtest::mariadbPort(),
                             q("qeltest"), q("qeltest"), 0);
    }
    using Till = dbtest::TillProcesses::Till;
    // A till of its own connection, one that waits two seconds for a row
    // another till holds on the server (on SQLite, the writers' wait).
    bool tillConnection(qelDatabase& own) {
        return connectAgain(own) && (database.scratch.backend == dbtest::Backend::SQLite || own.SetRowLockWait(2));
    }
    // A till that voids the sale once go() is called, giving cards back
    // through giveBack; ending says whether it dies once it has.
    Till tillVoiding(const qelString& key, PaymentGiveBack giveBack = giveBackAtGateway,
                     dbtest::TillProcesses::Ending ending = dbtest::TillProcesses::exits) {
        return tills.start([this](qelDatabase& own) { return tillConnection(own); },
                           [key, giveBack](qelString& said) {
                               VoidOutcome outcome;
                               qelString message;
                               const bool voided = voidOrderRefundingPayments(key, q("1"), giveBack, outcome, message);
                               said = outcome.text() + message;
                               return voided;
                           },
                           ending);
    }
    static int giveBackAtGateway(const OrderPayment& p, const CardGiveBack& g, qelString& reason) {
        return giveBackCardAmount(p, g, reason);
    }
    // This till voids the sale as the cashier would, through the gateway.
    std::string voidHere(const qelString& key, const PaymentGiveBack& giveBack = giveBackAtGateway) {
        VoidOutcome outcome;
        qelString message;
        const bool voided = voidOrderRefundingPayments(key, q("1"), giveBack, outcome, message);
        return (voided ? "voided: " : "not voided: ") + ascii(outcome.text() + message);
    }
    // Keeps other tills from writing (they read on), until COMMIT: the
    // file's write lock, or on the server the rows the query locks.
    bool holdWrites(qelDatabase& holder, const std::string& lockingQuery, const qelSqlParams& params) {
        if (database.scratch.backend == dbtest::Backend::SQLite) return holder.ExecuteSql(q("BEGIN IMMEDIATE"));
        return holder.ExecuteSql(q("SET SESSION TRANSACTION ISOLATION LEVEL REPEATABLE READ")) &&
               holder.ExecuteSql(q("START TRANSACTION")) &&
               dbtest::scalar(holder, lockingQuery, params) != "<none>";
    }
    // Until the till's journal holds an entry of the kind.
    static bool journalHolds(const char16_t* kind) {
        for (int i = 0; i < 300; ++i) {
            if (!TillJournal::entries(qelString(kind)).empty()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    // "voided: " or "not voided: ", then what the till told its cashier.
    static std::string finish(Till& till) {
        int code = -1;
        const std::string said = dbtest::TillProcesses::finish(till, code);
        return (code == 0 ? "voided: " : code == 1 ? "not voided: " : "died: ") + said;
    }
    // Keeps other tills from writing a give-back of the order (they read
    // on): the file's write lock, or the rows' gap on the server.
    bool holdGiveBackWrites(qelDatabase& holder, const qelString& key) {
        return holdWrites(holder, "SELECT COUNT(*) FROM CardGiveBack WHERE OrderID = ? FOR UPDATE", {qelSqlValue(key)});
    }
    // A till's charge of 12.34 to a card; said is its transaction.
    static bool chargeInTill(qelString& said) {
        PaymentEntry card;
        card.PaymentType = u"CreditCard";
        card.PaymentReferenceNo = q(paymentstest::approvedCard);
        card.CardExpirationDate = u"1230";
        const bool charged = chargeCard(nullptr, card, 12.34, newInvoiceNumber());
        said = card.GatewayTransactionID;
        return charged;
    }
    // A credit's answer lost by a till whose clock setTillsClock sets off,
    // the sale voided again here ten hours later.
    void voidAgainPastTheWindow(const std::function<void()>& setTillsClock);
    dbtest::TillProcesses tills;
};

// A 10.80 sale paid 30.00 by card, 19.20 handed back as change, voided by
// two tills at once: both read the sale while this one holds the order, so
// both want to credit 10.80; the card gets it once.
TEST_P(CardGiveBackTillsTest, TwoTillsVoidingOneSaleGiveTheCardBackOnce) {
    const PaymentEntry card = chargedCard(30.00);
    const std::string transaction = ascii(card.GatewayTransactionID);
    const qelString key = storeSettledSale(10.00, 8, {card}, 19.20);
    gateway().production.settleAll();
    gateway().production.clearRequests();
    Till first = tillVoiding(key), second = tillVoiding(key);
    {
        qelDatabase holder;
        ASSERT_TRUE(connectAgain(holder));
        ASSERT_TRUE(holdGiveBackWrites(holder, key));
        first.go();
        second.go();
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        ASSERT_TRUE(holder.ExecuteSql(q("COMMIT")));
    }
    std::vector<std::string> said{finish(first), finish(second)};
    std::sort(said.begin(), said.end());

    EXPECT_EQ(money(gateway().production.money(transaction)), "charged 30.00 credited 10.80 kept 19.20");
    EXPECT_EQ(sentTypes(), std::vector<std::string>{"CREDIT 10.80"});
    EXPECT_EQ(state(key), "Voided refunds Cash 19.20, CreditCard 10.80 balance 0.00");
    ASSERT_EQ(said.size(), 2u);
    EXPECT_NE(said[0].find("not voided: Visa ending 1111: not given back, another till"), std::string::npos)
        << said[0];
    EXPECT_EQ(said[1], "voided: Visa ending 1111: 10.80 given back\n");
}

// A till killed during a give-back: before its call to the gateway, or
// after the gateway gave the money back. Its next start says the
// give-back may have been sent, and the next void asks the gateway, which
// carries it out or refuses it as done already: the card gets the money
// once and the sale is voided with one refund.
TEST_P(CardGiveBackTillsTest, AGiveBackOfAKilledTillIsAskedOfTheGatewayAndTheVoidCompletes) {
    struct Case {
        const char* killed;
        PaymentGiveBack giveBack;
        const char* gatewayWhenKilled;
    };
    const Case cases[] = {
        {"before the call", [](const OrderPayment&, const CardGiveBack&, qelString&) { return cardUnanswered; },
         "charged 10.80 credited 0.00 kept 10.80"},
        {"after the gateway gave it back",
         [](const OrderPayment& p, const CardGiveBack& g, qelString& reason) {
             giveBackAtGateway(p, g, reason);
             return cardUnanswered;
         },
         "charged 10.80 voided credited 0.00 kept 0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.killed);
        const PaymentEntry card = chargedCard(10.80);
        const std::string transaction = ascii(card.GatewayTransactionID);
        const qelString key = storeSettledSale(10.00, 8, {card}, 0, true, c.killed[0] == 'b' ? u"HM-B" : u"HM-A");
        // The till dies inside the call: nothing after it runs.
        const PaymentGiveBack dying = [giveBack = c.giveBack](const OrderPayment& p, const CardGiveBack& g,
                                                              qelString& reason) {
            giveBack(p, g, reason);
            raise(SIGKILL);
            return cardUnanswered;
        };
        Till till = tillVoiding(key, dying);
        till.go();
        EXPECT_EQ(finish(till), "died: ");
        EXPECT_EQ(money(gateway().production.money(transaction)), c.gatewayWhenKilled);

        // The till starts again.
        writeKeptCardRecords(true);
        const std::string listed = ascii(unsettledGiveBacksText());
        EXPECT_NE(listed.find("10.80 of 10.80, "), std::string::npos) << listed;
        EXPECT_NE(listed.find("may have been sent, transaction " + transaction), std::string::npos) << listed;
        gateway().production.clearRequests();

        EXPECT_EQ(voidHere(key), "voided: Visa ending 1111: 10.80 given back\n");

        EXPECT_EQ(sentTypes(), std::vector<std::string>{"VOID "});
        EXPECT_EQ(money(gateway().production.money(transaction)), "charged 10.80 voided credited 0.00 kept 0.00");
        EXPECT_EQ(state(key), "Voided refunds CreditCard 10.80 balance 0.00");
        EXPECT_EQ(ascii(unsettledGiveBacksText()), "");
        customer = addCustomer(u"Dana", c.killed[0] == 'b' ? u"B" : u"A");
    }
}

// The gateway gave the card back, and the till cannot write that: another
// till holds the database longer than this one waits. The till keeps the
// answer in its journal before it tells the cashier, is killed, and writes
// it at its next start: the give-back is recorded with the card's refund,
// and the next void sends nothing and completes.
TEST_P(CardGiveBackTillsTest, AGiveBackTheDatabaseCouldNotTakeIsKeptAcrossAKilledTill) {
    const PaymentEntry card = chargedCard(10.80);
    const std::string transaction = ascii(card.GatewayTransactionID);
    const qelString key = storeSettledSale(10.00, 8, {card}, 0);
    qelDatabase holder;
    ASSERT_TRUE(connectAgain(holder));
    std::atomic<bool> held{false};
    gateway().production.beforeGiveBack = [&] {
        held = holdWrites(holder, "SELECT OrderStatus FROM OrderHeader WHERE qeluid = ? FOR UPDATE",
                          {qelSqlValue(key)});
    };
    Till till = tillVoiding(key, giveBackAtGateway, dbtest::TillProcesses::dies);
    till.go();
    const bool kept = journalHolds(CardGiveBack::journalGiven);
    gateway().production.beforeGiveBack = nullptr;
    ASSERT_TRUE(held.load());
    ASSERT_TRUE(holder.ExecuteSql(q("COMMIT")));
    const std::string said = finish(till);
    EXPECT_TRUE(kept) << "the till's journal holds no give-back";
    EXPECT_NE(said.find("Visa ending 1111: 10.80 given back"), std::string::npos) << said;
    EXPECT_EQ(money(gateway().production.money(transaction)), "charged 10.80 voided credited 0.00 kept 0.00");
    EXPECT_EQ(state(key), "Settled refunds  balance 0.00");

    // The till starts again.
    writeKeptCardRecords(true);
    EXPECT_EQ(scalar("SELECT Status FROM CardGiveBack"), "GivenBack");
    EXPECT_NE(ascii(unsettledGiveBacksText()).find("given back, the sale not voided"), std::string::npos);
    EXPECT_EQ(state(key), "Settled refunds CreditCard 10.80 balance 10.80");
    gateway().production.clearRequests();

    EXPECT_EQ(voidHere(key), "voided: ");

    EXPECT_TRUE(sentTypes().empty()) << "the gateway was asked again";
    EXPECT_EQ(state(key), "Voided refunds CreditCard 10.80 balance 0.00");
    EXPECT_EQ(ascii(unsettledGiveBacksText()), "");
}

// A card charged while another till holds the database longer than this
// one waits: the charge's record goes to the till's journal before the
// payment screen goes on; the till is killed; its next start writes the
// record and lists the charge for the manager.
// The other till may also let go as the gateway is asked (a server's row
// lock): the charge kept before the call is then recorded once, as approved.
TEST_P(CardGiveBackTillsTest, AChargeTheDatabaseCouldNotTakeIsKeptAcrossAKilledTill) {
    for (const bool letGo : {false, true}) {
        SCOPED_TRACE(letGo ? "let go as the gateway is asked" : "held throughout");
        if (letGo && database.scratch.backend == dbtest::Backend::SQLite) continue;
        qelDatabase holder;
        ASSERT_TRUE(connectAgain(holder));
        ASSERT_TRUE(holdWrites(holder, "SELECT COUNT(*) FROM PaymentAuthorization FOR UPDATE", {}));
        std::atomic<int> committed{-1};
        if (letGo) gateway().production.beforeCharge = [&] { committed = holder.ExecuteSql(q("COMMIT")) ? 1 : 0; };
        Till till = tills.start([this](qelDatabase& own) { return tillConnection(own); },
                                chargeInTill,
                                dbtest::TillProcesses::dies);
        till.go();
        int code = 0;
        const std::string transaction = dbtest::TillProcesses::finish(till, code);
        gateway().production.beforeCharge = nullptr;
        if (!letGo) {
            ASSERT_TRUE(holder.ExecuteSql(q("COMMIT")));
        } else {
            EXPECT_EQ(committed.load(), 1);
        }
        ASSERT_FALSE(transaction.empty()) << "not charged";
        EXPECT_EQ(money(gateway().production.money(transaction)), "charged 12.34 credited 0.00 kept 12.34");
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM PaymentAuthorization"), letGo ? "1" : "0");

        // The till starts again.
        writeKeptCardRecords(true);

        const std::string listed = ascii(unsettledChargesText());
        EXPECT_EQ(listed.find("Visa ending 1111, 12.34, "), listed.rfind("Visa ending")) << "listed once: " << listed;
        EXPECT_NE(listed.find("in no saved sale, transaction " + transaction), std::string::npos) << listed;
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM PaymentAuthorization"), "1");
        EXPECT_EQ(scalar("SELECT Status FROM PaymentAuthorization"), "Pending");
        for (const char16_t* kind : {u"card charge", u"card charge sent"})
            EXPECT_TRUE(TillJournal::entries(qelString(kind)).empty()) << "written, the journal lets it go";
        ASSERT_TRUE(database.db().ExecuteSql(q("DELETE FROM PaymentAuthorization")));
    }
}

// The database cannot take the charge about to be sent, and the till is
// killed while the gateway charges the card: the till's journal kept the
// charge before it went, so its next start lists it, its outcome unknown.
TEST_P(CardGiveBackTillsTest, AChargeKeptByTheJournalBeforeTheCallOutlivesATillKilledDuringIt) {
    qelDatabase holder;
    ASSERT_TRUE(connectAgain(holder));
    ASSERT_TRUE(holdWrites(holder, "SELECT COUNT(*) FROM PaymentAuthorization FOR UPDATE", {}));
    Till till = tills.start([this](qelDatabase& own) { return tillConnection(own); },
                            chargeInTill);
    gateway().production.beforeCharge = [pid = till.pid] { kill(pid, SIGKILL); };
    till.go();
    EXPECT_EQ(finish(till), "died: ");
    gateway().production.beforeCharge = nullptr;
    ASSERT_TRUE(holder.ExecuteSql(q("COMMIT")));
    EXPECT_EQ(gateway().production.charges(), 1) << "the card was charged";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PaymentAuthorization"), "0") << "the database was busy";

    // The till starts again.
    writeKeptCardRecords(true);

    const std::string listed = ascii(unsettledChargesText());
    EXPECT_NE(listed.find("Visa ending 1111, 12.34, "), std::string::npos) << listed;
    EXPECT_NE(listed.find(", outcome unknown, invoice "), std::string::npos) << listed;
    EXPECT_EQ(scalar("SELECT Status FROM PaymentAuthorization"), "Unknown");
    EXPECT_TRUE(TillJournal::entries(qelString(u"card charge sent")).empty()) << "written, the journal lets it go";
}

// A credit whose answer was lost, sent by a till whose clock is off by
// hours, in a process of its own; ten hours later, past the gateway's
// duplicate window, this till voids the sale again. The give-back's age is
// read on the clock both share (the database server's, UTC on a file), so
// the credit is not sent again: the gateway would take it as new.
void CardGiveBackTillsTest::voidAgainPastTheWindow(const std::function<void()>& setTillsClock) {
    const PaymentEntry card = chargedCard(30.00);
    const std::string transaction = ascii(card.GatewayTransactionID);
    const qelString key = storeSettledSale(10.00, 8, {card}, 19.20);
    gateway().production.settleAll();
    const int answered = gateway().production.giveBacksAnswered();
    gateway().production.giveBackMilliseconds = 1500;
    Till off = tills.start([this](qelDatabase& own) { return tillConnection(own); },
                           [key, setTillsClock](qelString& said) {
                               setTillsClock();
                               VoidOutcome outcome;
                               qelString message;
                               const bool voided =
                                   voidOrderRefundingPayments(key, q("1"), giveBackAtGateway, outcome, message);
                               said = outcome.text() + message;
                               return voided;
                           });
    off.go();
    EXPECT_NE(finish(off).find("not voided: Visa ending 1111: not given back, the gateway did not answer"),
              std::string::npos);
    for (int i = 0; i < 50 && gateway().production.giveBacksAnswered() == answered; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    gateway().production.giveBackMilliseconds = 0;
    EXPECT_EQ(money(gateway().production.money(transaction)), "charged 30.00 credited 10.80 kept 19.20");
    const std::string giveBack = scalar("SELECT qeluid FROM CardGiveBack");
    sentEarlier(q(giveBack), 10 * 3600);
    gateway().production.clearRequests();

    // This till's clock is right; the cashier has no screen to settle it on.
    const std::string said = voidHere(key, [](const OrderPayment& p, const CardGiveBack& g, qelString& reason) {
        return App_SalePayments().giveBackPayment(nullptr, p, g, reason);
    });

    EXPECT_TRUE(sentTypes().empty()) << "sent again after the gateway's window";
    EXPECT_EQ(money(gateway().production.money(transaction)), "charged 30.00 credited 10.80 kept 19.20");
    EXPECT_EQ(state(key), "Settled refunds Cash 19.20 balance 0.00");
    EXPECT_NE(said.find("too long ago for the gateway to be asked; look it up in the gateway's records"),
              std::string::npos)
        << said;
    EXPECT_EQ(scalar("SELECT Status FROM CardGiveBack"), "GivingBack");
}

// The till's time zone set four hours ahead: its local time is off.
TEST_P(CardGiveBackTillsTest, AGiveBacksAgeIsMeasuredOnOneClockForEveryTill) {
    voidAgainPastTheWindow([] {
        setenv("TZ", "UTC-4", 1);
        tzset();
    });
}

// The till's clock itself five hours ahead, under libfaketime (the CTest
// test payments_till_clock_off preloads it, its offset read at each call):
// only the server's clock is right for both tills.
TEST_P(CardGiveBackTillsTest, AGiveBacksAgeIsMeasuredOnTheServersClockWhenATillsClockIsOff) {
    if (database.scratch.backend != dbtest::Backend::MariaDB)
        GTEST_SKIP() << "a database file has no clock of its own: the tills' UTC is the clock";
    const std::time_t before = std::time(nullptr);
    setenv("FAKETIME", "+1h", 1);
    const bool offsets = std::time(nullptr) - before >= 3500;
    setenv("FAKETIME", "+0", 1);
    if (!offsets) GTEST_SKIP() << "the till's clock cannot be set off here: libfaketime is not preloaded";
    voidAgainPastTheWindow([] { setenv("FAKETIME", "+5h", 1); });
}

INSTANTIATE_TEST_SUITE_P(Backends, CardGiveBackTillsTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

// The wholesale edition, whose Pay/Save opens the payments of a stored sale.
class StoredCardTenderTest : public CardGiveBackTest {
protected:
    void SetUp() override {
        CardGiveBackTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        App_Software::getInstance().setEdition(u"QoWholesale");
        PaymentMethod method;
        method.Name = u"Credit Card";
        method.PaymentType = u"CreditCard";
        qelString message;
        ASSERT_TRUE(method.save(message)) << ascii(message);
    }
    void TearDown() override {
        SaveFaults::disarm();
        configureEdition();
        CardGiveBackTest::TearDown();
    }
    // Opens the stored sale (paid in part: Pay/Save opens its payments),
    // presses Pay/Save and clears its card in the payments, answering Yes; the gateway's requests until the payments
    // are saved go to sentWhileOpen. beforeSave runs just before; the boxes
    // after it are answered with the buttons given.
    void clearTheCard(const qelString& key, std::function<void()> beforeSave, std::vector<int> afterwards) {
        App_SaleDialog screen{qelString()};
        run([&] {
            answer<App_SaleDialog>([&](App_SaleDialog& d) {
                answer<App_OrderPaymentsDialog>([&](App_OrderPaymentsDialog& p) {
                    paymentstest::selectRow(p, paymentstest::rowOfType(p, "CreditCard"));
                    answerBox(0);
                    clickOn(p, p.clearButton);
                    sentWhileOpen = gateway().production.requests().size();
                    if (beforeSave) beforeSave();
                    answerBoxesInTurn(afterwards);
                    clickOn(p, p.saveButton);
                });
                press(d, App_SaleDialog::PayCommand);
                if (isOpen(d)) d.closeWithResult(0);
            });
            screen.showOrder(&host, key);
        });
    }
    std::string payments(const qelString& key) {
        return scalar("SELECT COUNT(*) || ' ' || printf('%.2f', IFNULL(SUM(PaymentAmount), 0)) FROM OrderPayment "
                      "WHERE OrderID = ?",
                      {qelSqlValue(key)});
    }
    size_t sentWhileOpen = 99;
};

TEST_F(StoredCardTenderTest, AClearedStoredCardGoesBackOnlyWhenTheChangeIsSaved) {
    const PaymentEntry card = chargedCard(5.00);
    const std::string transaction = ascii(card.GatewayTransactionID);
    const qelString key = storeSettledSale(10.00, 8, {card}, 0, false);
    gateway().production.clearRequests();

    clearTheCard(key, nullptr, {});

    EXPECT_EQ(sentWhileOpen, 0u) << "given back before anything was saved";
    EXPECT_EQ(money(gateway().production.money(transaction)), "charged 5.00 voided credited 0.00 kept 0.00");
    EXPECT_EQ(payments(key), "0 0.00");
    EXPECT_EQ(state(key), "New refunds  balance 10.80");
    EXPECT_EQ(scalar("SELECT Status FROM CardGiveBack"), "Released");
}

// The change could not be saved after the card went back: the order keeps
// its payment and says, with the card's refund, that the money went back.
TEST_F(StoredCardTenderTest, AChangeThatFailsToSaveAfterTheCardWentBackLeavesTheCardsRefundOnTheOrder) {
    const PaymentEntry card = chargedCard(5.00);
    const std::string transaction = ascii(card.GatewayTransactionID);
    const qelString key = storeSettledSale(10.00, 8, {card}, 0, false);
    gateway().production.clearRequests();

    // The save's error, then "Save changes?" answered No.
    clearTheCard(key, [] { SaveFaults::failAt(1); }, {0, 1});

    EXPECT_EQ(money(gateway().production.money(transaction)), "charged 5.00 voided credited 0.00 kept 0.00");
    EXPECT_EQ(payments(key), "1 5.00");
    EXPECT_EQ(state(key), "New refunds CreditCard 5.00 balance 10.80");
    EXPECT_EQ(scalar("SELECT Status FROM CardGiveBack"), "GivenBack");
}

}  // namespace
