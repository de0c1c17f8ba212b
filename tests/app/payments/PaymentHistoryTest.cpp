// The payment history: deletes that give a card's money back first, keep a
// settled order's payments, move the order total and the customer balance
// back; and what card payments leave behind on disk.

#include <filesystem>
#include <fstream>

#include "app/payments/App_PaymentDialog.h"
#include "app/payments/App_PaymentGatewaySetupDialog.h"
#include "app/payments/App_PaymentHistoryDialog.h"
#include "app/payments/CardAuthorization.h"
#include "foundation/qelDateTime.h"
#include "records/Customer.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/PaymentAuthorization.h"
#include "tests/app/payments/GatewayTestSupport.h"

using namespace paymentstest;

namespace {

// Deletes stored payments through the history screen and checks what is moved back: the card's
// money at the gateway, the order's payments total and the customer's balance. SetUp stores one
// customer with one order, pay adds payments to that order, and deleteNewest removes one while
// answering the boxes in turn. The totals and counts are loaded anew after each step. The last
// test takes cards through the dialog and the gateway instead, then searches the written files for
// card numbers, the gateway key and the security code.
class PaymentHistoryTest : public PaymentsWithGatewayTest {
protected:
    void SetUp() override {
        PaymentsWithGatewayTest::SetUp();
        addStoreMethods();
        Customer c;
        c.FirstName = q("Dora");
        c.LastName = q("Doe");
        c.Telephone = q("555-0101");
        qelString message;
        ASSERT_TRUE(c.save(message)) << ascii(message);
        // The customer has to be saved first, as the order below stores this id.
        dora = c.getUid();
        OrderHeader o;
        o.CustomerID = dora;
        ASSERT_TRUE(o.save(std::vector<OrderPayment>(), true, message)) << ascii(message);
        order = o.getUid();
    }
    // A stored payment of the order; a card one is charged at the gateway.
    qelString pay(const char* type, double amount, bool charge = false, const char* authorizationType = nullptr) {
        OrderPayment p;
        p.OrderID = order;
        p.CustomerID = dora;
        p.PaymentType = q(type);
        p.PaymentAmount = amount;
        if (std::string(type) == "CreditCard") {
            p.PaymentReferenceNo = q(approvedCard);
            p.CardExpirationDate = q("1230");
            // Charged before the payment is saved, so that the gateway's transaction is stored
            // with it; the delete needs it to void the charge.
            if (charge) run([&] { EXPECT_TRUE(chargeCard(&host, p, amount)); });
            if (authorizationType) {
                // Written by hand with no charge behind them: the payment looks like one the
                // gateway took, yet no request was sent for it.
                p.GatewayTransactionID = q("9999999999");
                p.GatewayAuthorizationType = q(authorizationType);
            }
        }
        qelString message;
        EXPECT_TRUE(p.save(message)) << ascii(message);
        // The order keeps its payments total as a stored value, and this call brings it up to date
        // with the payment just saved.
        OrderHeader::updatePaymentsTotal(order);
        return p.getUid();
    }
    double paymentsTotal() {
        OrderHeader o;
        o.loadByUid(order);
        return o.PaymentsTotal;
    }
    double balance() {
        Customer c;
        c.loadByUid(dora);
        return c.Balance;
    }
    // Deletes the newest payment through the screen; answers in turn.
    void deleteNewest(std::vector<int> answers, const char* picture = nullptr) {
        run([&] {
            App_PaymentHistoryDialog dialog;
            answer<App_PaymentHistoryDialog>([&](App_PaymentHistoryDialog& d) {
                EXPECT_FALSE(d.clearButton.isEnabled());
                EXPECT_EQ(d.grid.getColumnCount(), 0) << "nothing is listed until a filter is chosen";
                // Lists the payments without a filter being chosen; until then the grid has no
                // columns and there is no row to click.
                d.reload();
                // The first row is the newest payment: with a Check of 10 and then Cash of 25
                // saved, it is the 25 that goes.
                clickRow(d, d.grid, 0);
                if (picture) saveGalleryPicture(d, picture);
                // One answer for each box, in the order they open. They are registered before the
                // click because the later boxes open while the delete is still running.
                for (int a : answers) answerBoxWhenOpen(a);
                clickOn(d, d.deleteButton);
                clickOn(d, d.closeButton);
            });
            dialog.showModal(&host);
        });
    }
    int64_t count() {
        std::vector<OrderPayment> all;
        OrderPayment::loadList(all);
        return static_cast<int64_t>(all.size());
    }
    qelString dora, order;
};

TEST_F(PaymentHistoryTest, ACashPaymentDeletedMovesTheOrderTotalAndTheBalanceBack) {
    pay("Check", 10);
    pay("Cash", 25);
    ASSERT_DOUBLE_EQ(paymentsTotal(), 35);
    // Taken with both payments already stored, so the only change measured is the one the delete
    // makes.
    const double before = balance();
    deleteNewest({1});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"The payment will be deleted permanently, are you sure you want to delete the selected payment?");
    EXPECT_EQ(count(), 2) << "No keeps it";
    deleteNewest({0}, "payments-payment-history");
    EXPECT_EQ(count(), 1);
    EXPECT_DOUBLE_EQ(paymentsTotal(), 10);
    EXPECT_NEAR(balance(), before + 25, 0.001) << "the amount the payment took off comes back";
}

TEST_F(PaymentHistoryTest, ACardPaymentIsGivenBackAtTheGatewayBeforeItGoes) {
    pay("CreditCard", 30, true);
    // Forgets the request of the charge itself, so the one request counted below is the one the
    // delete sent.
    servers().production.clearRequests();
    deleteNewest({0});
    EXPECT_EQ(count(), 0);
    ASSERT_EQ(servers().production.requests().size(), 1u);
    EXPECT_EQ(servers().production.requests()[0].pairs.at("x_type"), "VOID");

    pay("CreditCard", 12, false, "AUTH_CAPTURE");
    boxes.clear();
    // The first 0 says Yes to the delete, the second closes the box with the gateway's refusal.
    // The payment must still be there afterwards, as its money was not given back.
    deleteNewest({0, 0});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, u"The referenced transaction does not meet the criteria for issuing a credit.")
        << "a capture the gateway neither voids nor credits keeps the payment";
    EXPECT_EQ(count(), 1);

    qelString message;
    // There is no WHERE because one payment is left, the one just refused. Without an
    // authorization type there is nothing to give back at the gateway: no request is sent, the
    // user is told so, and the payment is deleted.
    ASSERT_TRUE(qelRecordStore::execute(q("UPDATE OrderPayment SET GatewayAuthorizationType = ''"), {}, message));
    boxes.clear();
    servers().production.clearRequests();
    deleteNewest({0, 0});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].title, u"Nothing to void");
    EXPECT_TRUE(servers().production.requests().empty());
    EXPECT_EQ(count(), 0);
}

TEST_F(PaymentHistoryTest, APaymentOfASettledOrderIsNotDeleted) {
    pay("Cash", 40);
    qelString message;
    // Changes every order, which here is the single one from SetUp.
    ASSERT_TRUE(qelRecordStore::execute(q("UPDATE OrderHeader SET OrderStatus = 'Settled'"), {}, message));
    run([&] {
        App_PaymentHistoryDialog dialog;
        answer<App_PaymentHistoryDialog>([&](App_PaymentHistoryDialog& d) {
            d.reload();
            clickRow(d, d.grid, 0);
            answerBox();
            clickOn(d, d.deleteButton);
            clickOn(d, d.closeButton);
        });
        dialog.showModal(&host);
    });
    // Only the last box is compared, so a question shown before the refusal would not matter.
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes.back().text, u"The payments of a settled order cannot be deleted.");
    EXPECT_EQ(count(), 1);
}

// Every file the program wrote while it took card payments, read as bytes.
std::string everyFileUnder(const std::string& folder) {
    std::string bytes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // Binary mode keeps the bytes as they are on disk; text mode on Windows would change line
        // ends and could stop early.
        std::ifstream in(entry.path(), std::ios::binary);
        bytes += std::string(std::istreambuf_iterator<char>(in), {});
    }
    return bytes;
}

std::string utf16(const std::string& ascii) {
    std::string out;
    // Each ASCII character is followed by a zero byte, which is its form in little-endian UTF-16:
    // "k&" becomes 6B 00 26 00. Text stored that way would be missed by a search for the plain
    // bytes.
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

TEST_F(PaymentHistoryTest, NoFullCardNumberAndNoGatewayKeyIsLeftInTheDatabaseTheLogOrAnyFile) {
    // The account stored through its set-up screen.
    run([&] {
        App_PaymentGatewaySetupDialog dialog;
        answer<App_PaymentGatewaySetupDialog>([&](App_PaymentGatewaySetupDialog& d) {
            retype(d, d.panel.loginField, u"merchant 7");
            qelString key;
            key.assignUtf8(gatewayKey);
            retype(d, d.panel.keyField, std::u16string(key.view()));
            clickOn(d, d.saveButton);
        });
        dialog.showModal(&host);
    });
    // A card taken through the payment dialog and saved as the sale saves it.
    PaymentEntry entry;
    run([&] {
        answer<App_PaymentDialog>([&](App_PaymentDialog& d) {
            retype(d, d.amountField, u"42");
            retype(d, d.referenceField, u"4111111111111111");
            retype(d, d.expirationField, u"1230");
            // Letters that are not likely to occur by chance; three digits would be found
            // somewhere in almost any file.
            retype(d, d.securityField, u"CVCZQX");
            answerBox();
            // No press of Save follows: an approved authorization accepts the dialog by itself,
            // after its box is answered.
            clickOn(d, d.authorizeButton);
        });
        EXPECT_TRUE(showPaymentDialog(&host, 42, entry, q("CreditCard")));
    });
    qelString message;
    ASSERT_TRUE(PaymentAuthorization::recordPending(entry, dora, message)) << ascii(message);
    // The payment is built from the entry the dialog filled. The date, the order and the customer
    // are added here, as the sale would.
    OrderPayment saved(entry);
    getTodayDate(saved.PaymentDate);
    saved.OrderID = order;
    saved.CustomerID = dora;
    ASSERT_TRUE(saved.save(message)) << ascii(message);
    // A failed exchange, which the log records.
    run([&] {
        answerBox();
        qelString code, id;
        qelPaymentGatewayHelper::ofApplication().authorizeOnly(code, id, u"1", q(closingCard), u"1230", qelString(),
                                                               qelString(), qelString(), qelString(), qelString(),
                                                               qelString());
    });
    // Closed before the files are read, so that what the database wrote is on disk and part of the
    // search.
    database.db().Close();
    const std::string bytes = everyFileUnder(folders.folder.path);
    std::ifstream log(getApplication().getLogFilePath().toUtf8());
    const std::string logText((std::istreambuf_iterator<char>(log)), {});
    // Shows that the failed exchange did reach the log. Without this check, the searches below
    // would also pass on a log that was never written.
    EXPECT_NE(logText.find("Card gateway: AUTH_ONLY not answered"), std::string::npos) << "the log was written";
    // Each value is looked for as plain bytes and as UTF-16, since a file may hold text in either
    // form.
    for (const std::string& secret : {std::string(approvedCard), std::string(closingCard), std::string("k&y=|1")}) {
        EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;
        EXPECT_EQ(bytes.find(utf16(secret)), std::string::npos) << secret << " as UTF-16";
    }
    EXPECT_EQ(bytes.find("CVCZQX"), std::string::npos) << "no security code";
    EXPECT_EQ(bytes.find(utf16("CVCZQX")), std::string::npos);
}

}  // namespace
