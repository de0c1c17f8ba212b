// Every card charge the program made is recorded or given back: one made
// while another till holds the database is kept by the payment screen and
// voided when its sale is dropped; a charge stored as a customer's payment
// is no longer listed as belonging to nothing; two tills never send the
// same invoice number.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/payments/App_SalePayments.h"
#include "app/payments/CardAuthorization.h"
#include "foundation/qelDateTime.h"
#include "records/Customer.h"
#include "records/OrderPayment.h"
#include "records/PaymentAuthorization.h"
#include "tests/app/payments/GatewayTestSupport.h"

namespace {

using namespace paymentstest;
using Money = GatewayTestServer::Money;

class CardRecordsTest : public PaymentsWithGatewayTest {
protected:
    PaymentEntry chargedCard(double amount) {
        PaymentEntry card;
        card.PaymentType = u"CreditCard";
        card.PaymentReferenceNo = q(approvedCard);
        card.CardExpirationDate = u"1230";
        run([&] { EXPECT_TRUE(chargeCard(&host, card, amount)); });
        card.PaymentAmount = amount;
        return card;
    }
    std::string raw(const std::string& sql) { return dbtest::scalar(database.db(), sql); }
    std::string logText() {
        std::ifstream in(getApplication().getLogFilePath().toUtf8());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// Another till inside a write of its own, from its own process, until
// release(): it holds the database file's write lock all the while.
class BusyTill {
public:
    explicit BusyTill(const std::string& databaseFile) : folder(std::filesystem::path(databaseFile).parent_path()) {
        std::ofstream(folder / "hold").put('1');
        const std::string wait = ".shell touch '" + (folder / "held").string() + "'; while [ -e '" +
                                 (folder / "hold").string() + "' ]; do sleep 0.05; done";
        pid = fork();
        if (pid == 0) {
            execlp("sqlite3", "sqlite3", "-cmd", "BEGIN IMMEDIATE", "-cmd", wait.c_str(), databaseFile.c_str(),
                   "COMMIT", static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 400 && !std::filesystem::exists(folder / "held"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    bool holding() const { return std::filesystem::exists(folder / "held"); }
    bool release() {
        std::filesystem::remove(folder / "hold");
        int status = 0;
        const bool ended = pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
                           WEXITSTATUS(status) == 0;
        pid = -1;
        return ended;
    }
    ~BusyTill() {
        if (pid > 0) release();
    }

private:
    std::filesystem::path folder;
    pid_t pid = -1;
};

TEST_F(CardRecordsTest, AChargeMadeWhileTheDatabaseIsBusyIsLoggedKeptAndVoidedWhenTheSaleIsDropped) {
    BusyTill other(database.scratch.folder.file("test.db"));
    ASSERT_TRUE(other.holding()) << "the other till did not take the database";
    const PaymentEntry card = chargedCard(20.00);
    const std::string transaction = ascii(card.GatewayTransactionID);
    ASSERT_FALSE(transaction.empty());
    EXPECT_NE(logText().find("Visa ending 1111, 20.00, transaction " + transaction), std::string::npos)
        << logText();
    ASSERT_TRUE(other.release());
    EXPECT_EQ(raw("SELECT COUNT(*) FROM PaymentAuthorization"), "0") << "the database was busy";

    App_SalePayments screens;
    run([&] { screens.saleDiscarded(&host, {card}); });

    const Money money = servers().production.money(transaction);
    EXPECT_TRUE(money.voided) << "the dropped sale's charge stayed on the card";
    EXPECT_EQ(raw("SELECT Status || ' ' || CardLastFour || ' ' || printf('%.2f', PaymentAmount) FROM "
                  "PaymentAuthorization"),
              "Voided 1111 20.00")
        << "written once the database answered";
    EXPECT_TRUE(boxes.empty());
}

// A payment on a customer's account or a layaway item holds its charge.
TEST_F(CardRecordsTest, AStoredPaymentHoldsItsChargeAndIsNotListedForTheManager) {
    PaymentEntry card = chargedCard(25.00);
    ASSERT_NE(ascii(unsettledChargesText()).find("ending 1111, 25.00"), std::string::npos) << "pending until stored";
    Customer customer;
    customer.FirstName = u"Lee";
    customer.LastName = u"Layaway";
    qelString message;
    ASSERT_TRUE(customer.save(message)) << ascii(message);
    OrderPayment payment;
    static_cast<PaymentEntry&>(payment) = card;
    payment.CustomerID = customer.getUid();
    getTodayDate(payment.PaymentDate);
    ASSERT_TRUE(payment.save(message)) << ascii(message);

    EXPECT_EQ(raw("SELECT Status FROM PaymentAuthorization"), "Recorded");
    EXPECT_EQ(ascii(unsettledChargesText()), "");
    // A database from before: the row was left pending; the stored payment
    // still keeps it off the list.
    raw("UPDATE PaymentAuthorization SET Status = 'Pending'");
    EXPECT_EQ(ascii(unsettledChargesText()), "");
}

// The gateway takes an invoice number of 20 characters at the most: every
// one is the time to the second and six digits, 20 in all, however small
// the random part drawn (one in ten is below 100000).
TEST(InvoiceNumber, IsTheTimeToTheSecondAndSixDigitsTwentyInAll) {
    for (int i = 0; i < 2000; ++i) {
        qelString before, after;
        getNowStamp(before);
        const std::string number = ascii(newInvoiceNumber());
        getNowStamp(after);
        ASSERT_EQ(number.size(), 20u) << number;
        ASSERT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << number;
        const std::string second = number.substr(0, 14);
        ASSERT_TRUE(second >= ascii(before.left(14)) && second <= ascii(after.left(14))) << number;
    }
}

// Two tills: this process and a copy of it made in the same second.
TEST_F(CardRecordsTest, TwoTillsInTheSameSecondNeverSendTheSameInvoiceNumber) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        (void)newInvoiceNumber();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            const std::string number = ascii(newInvoiceNumber());
            _exit(write(ends[1], number.data(), number.size()) == static_cast<ssize_t>(number.size()) ? 0 : 1);
        }
        close(ends[1]);
        const std::string mine = ascii(newInvoiceNumber());
        char buffer[64] = {};
        const ssize_t got = read(ends[0], buffer, sizeof buffer - 1);
        close(ends[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_GT(got, 0);
        const std::string theirs(buffer, static_cast<size_t>(got));
        EXPECT_LE(mine.size(), 20u);
        if (mine.substr(0, 14) != theirs.substr(0, 14)) continue;  // a second apart: again
        EXPECT_NE(mine, theirs);
        return;
    }
    FAIL() << "never two numbers in the same second";
}

}  // namespace
