// Paying, saving and settling on the sale screen, on both databases: a sale
// paid in full is stored settled; a cent unpaid refuses the settle and
// stores nothing; change handed back is stored as a refund; a cancelled
// over-payment saves nothing and is asked again; and a failure at any step
// of the save leaves the database as it was; a sale paid while the network
// to the MariaDB server is down is refused in plain words and stored by the
// next press once it is back.

#include <fstream>
#include <iterator>

#include "foundation/App_Software.h"
#include "records/RepairDeposit.h"
#include "records/SaveFaults.h"
#include "tests/app/sales/SaleScreenTestSupport.h"
#include "tests/db/ServerOutage.h"

namespace {

using namespace saletest;

constexpr int yesButton = 0;
constexpr int noButton = 1;

class SaleSaveTest : public SaleScreenTest {
protected:
    SaleSaveTest() : SaleScreenTest(GetParam()) {}

    void SetUp() override {
        SaleScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        addProduct(u"HK-12", u"Hex Key Set", 12.50);
        addProduct(u"DR-18", u"Cordless Drill", 89.99);
        customer = addCustomer(u"Dana", u"O'Hara");
    }
    void TearDown() override {
        SaveFaults::disarm();
        SaleScreenTest::TearDown();
    }

    // Everything a sale's save writes or moves, as one text.
    std::string snapshot() {
        std::string s;
        for (const char* table : {"OrderHeader", "OrderDetail", "OrderDetailAddOn", "OrderPayment", "Refund"})
            s += std::string(table) + "=" + scalar(std::string("SELECT COUNT(*) FROM ") + table) + " ";
        s += "stock=" + scalar("SELECT SUM(CurrentInventory) FROM Product") + " ";
        s += "balance=" + scalar("SELECT SUM(Balance) FROM Customer") + " ";
        s += "settled=" + scalar("SELECT COUNT(*) FROM OrderHeader WHERE OrderStatus = 'Settled'");
        return s;
    }
    // An amount the database answers (0 when there is none).
    double amount(const std::string& sql, const qelSqlParams& params = {}) {
        return qelString::fromUtf8(scalar(sql, params)).toDouble();
    }
    // A drill and a hex key set on the ticket: 102.49 + 8 % = 110.69.
    static void ringUp(App_SaleDialog& d) {
        scan(d, u"DR-18");
        scan(d, u"HK-12");
        ASSERT_EQ(lineCount(d), 2);
        ASSERT_NEAR(cartTotal(d), 110.69, 0.001);
    }

    // Pays the sale on the screen, no receipt printed: it is stored and the
    // screen closes.
    void payAndLeave(App_SaleDialog& d) {
        answerBox();
        answerBox(noButton);
        press(d, App_SaleDialog::PayCommand);
        EXPECT_FALSE(isOpen(d));
    }

    qelString customer;
};

TEST_P(SaleSaveTest, PaidInFullIsStoredSettledAndACentUnpaidRefusesTheSettleAndStoresNothing) {
    const std::string before = snapshot();
    tender.tenders = {110.68};
    App_SaleDialog unpaid{customer};
    int result = runNewOrder(
        unpaid,
        [&](App_SaleDialog& d) {
            ringUp(d);
            answerBox();
            press(d, App_SaleDialog::PayCommand);
            EXPECT_TRUE(isOpen(d));
            EXPECT_EQ(str(d.balanceText.getText()), u"0.01");
            EXPECT_EQ(str(d.balanceLabel.getText()), u"Balance") << "a cent to pay is a balance, as Pay takes it";
            d.modified = 0;
        },
        customer);
    EXPECT_EQ(result, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"You must pay the balance of 0.01 before you may settle this order");
    EXPECT_EQ(snapshot(), before) << "nothing stored";
    EXPECT_EQ(tender.salesPaidInFull, 0) << "the drawer stays shut";
    ASSERT_EQ(tender.amountsAsked.size(), 1u);
    EXPECT_DOUBLE_EQ(tender.amountsAsked[0], 110.69) << "the payment asks for the ticket's total";

    tender.tenders = {110.69};
    App_SaleDialog paid{customer};
    qelString savedKey, savedNumber;
    struct Listener : App_OrderSavelistener {
        qelString *key, *number;
        void orderSaved(const qelString& k, const qelString& n) override {
            *key = k;
            *number = n;
        }
    } listener;
    listener.key = &savedKey;
    listener.number = &savedNumber;
    paid.setOrderSaveListener(&listener);
    result = runNewOrder(
        paid,
        [&](App_SaleDialog& d) {
            ringUp(d);
            answerBox(noButton);
            press(d, App_SaleDialog::PayCommand);
            EXPECT_FALSE(isOpen(d)) << "paying closes the screen";
        },
        customer);
    EXPECT_EQ(result, 1);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, u"Print receipt now?");
    EXPECT_EQ(ascii(paid.savedOrderId), ascii(savedKey));
    EXPECT_FALSE(savedNumber.isEmpty());
    const qelSqlParams key{qelSqlValue(savedKey)};
    EXPECT_EQ(scalar("SELECT OrderStatus FROM OrderHeader WHERE qeluid = ?", key), "Settled");
    EXPECT_EQ(tender.salesPaidInFull, 1) << "a sale paid in full may open the drawer";
    EXPECT_EQ(scalar("SELECT OrderTotal FROM OrderHeader WHERE qeluid = ?", key), "110.69");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderDetail WHERE OrderID = ?", key), "2");
    EXPECT_EQ(scalar("SELECT SUM(PaymentAmount) FROM OrderPayment WHERE OrderID = ?", key), "110.69");
    EXPECT_DOUBLE_EQ(amount("SELECT Balance FROM Customer WHERE qeluid = ?", {qelSqlValue(customer)}), 0.0)
        << "the sale and its payment leave the customer's balance as it was";
}

// A repair's deposit taken earlier comes off what the sale of the
// customer asks: the sale's balance is the rest, and the deposit becomes one
// of the sale's payments.
TEST_P(SaleSaveTest, TheCustomersRepairDepositComesOffWhatTheSaleAsks) {
    RepairOrder repair;
    repair.CustomerID = customer;
    repair.EmployeeID = u"0";
    repair.Telephone = u"555-0134";
    repair.PaymentAmount = 20;
    qelString message;
    ASSERT_TRUE(RepairDeposit::storeWithDeposit(repair, u"Cash", u"Cash", message)) << ascii(message);
    tender.tenders = {90.69};
    App_SaleDialog sale{customer};
    qelString balanceShown;
    const int result = runNewOrder(
        sale,
        [&](App_SaleDialog& d) {
            ringUp(d);
            balanceShown = d.balanceText.getText();
            answerBox(noButton);
            press(d, App_SaleDialog::PayCommand);
        },
        customer);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(str(balanceShown), u"90.69") << "110.69 less the deposit of 20.00";
    const qelSqlParams key{qelSqlValue(sale.savedOrderId)};
    EXPECT_EQ(scalar("SELECT OrderStatus FROM OrderHeader WHERE qeluid = ?", key), "Settled");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderPayment WHERE OrderID = ?", key), "2");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderPayment"), "2") << "the deposit is not paid twice";
    EXPECT_DOUBLE_EQ(amount("SELECT Balance FROM Customer WHERE qeluid = ?", {qelSqlValue(customer)}), 0.0);
}

// A shutdown (the till switched off) closes the sale screen through its own
// close, without the question "Save changes?" that nobody may be there to
// answer: the sale is stored as an open order; one that cannot be stored (no
// customer) closes all the same, the reason written to the log.
TEST_P(SaleSaveTest, ASaleOnTheScreenWhenTheTillIsSwitchedOffIsKeptWithoutAQuestion) {
    struct ShutdownFlag {
        ShutdownFlag() { getApplication().setShuttingDown(true); }
        ~ShutdownFlag() { getApplication().setShuttingDown(false); }
    };
    auto switchOffDuring = [&](const qelString& customerId) {
        App_SaleDialog screen{customerId};
        runNewOrder(
            screen,
            [&](App_SaleDialog& d) {
                ringUp(d);
                ShutdownFlag shuttingDown;
                Win32Dispatcher::get().sendMessage(d.getPeer(), Win32Message::make(win32::WM_CLOSE));
                EXPECT_FALSE(isOpen(d));
            },
            customerId);
    };
    switchOffDuring(customer);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderHeader WHERE OrderStatus <> 'Settled'"), "1");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderDetail"), "2");
    EXPECT_EQ(scalar("SELECT OrderTotal FROM OrderHeader"), "110.69");

    switchOffDuring(qelString());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderHeader"), "1") << "nothing more stored";
    std::ifstream log(getApplication().getLogFilePath().toUtf8());
    const std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(logged.find("Please select or enter a new customer"), std::string::npos) << logged;
    EXPECT_NE(logged.find("could not be kept when the program was shut down"), std::string::npos) << logged;
}

TEST_P(SaleSaveTest, ChangeHandedBackIsARefundAndACancelledOverPaymentSavesNothingAndIsAskedAgain) {
    const std::string before = snapshot();
    tender.tenders = {120.00};
    tender.allocate = false;
    App_SaleDialog screen{customer};
    const int result = runNewOrder(
        screen,
        [&](App_SaleDialog& d) {
            ringUp(d);
            answerBox();
            press(d, App_SaleDialog::PayCommand);
            EXPECT_EQ(snapshot(), before) << "a cancelled allocation saves nothing";
            EXPECT_EQ(tender.allocationsAsked, 1);
            tender.allocate = true;
            answerBox();
            answerBox(noButton);
            press(d, App_SaleDialog::PayCommand);
            EXPECT_EQ(tender.allocationsAsked, 2) << "asked again";
        },
        customer);
    EXPECT_EQ(result, 1);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].title, u"Over-payment not given out");
    EXPECT_EQ(boxes[1].text, u"Change amount = 9.31");
    EXPECT_EQ(boxes[1].title, u"Amount to refund to customer");
    const qelSqlParams key{qelSqlValue(screen.savedOrderId)};
    EXPECT_EQ(scalar("SELECT RefundAmount FROM Refund WHERE OrderID = ?", key), "9.31");
    EXPECT_EQ(scalar("SELECT PaymentType FROM Refund WHERE OrderID = ?", key), "Cash");
    EXPECT_EQ(scalar("SELECT Note FROM Refund WHERE OrderID = ?", key), "Change Amount");
    EXPECT_EQ(scalar("SELECT OrderStatus FROM OrderHeader WHERE qeluid = ?", key), "Settled");
}

// A sale whose save was refused (here the over-payment question cancelled)
// and that is then discarded with "No" to "Save changes?" hands its tenders
// over to be given back.
TEST_P(SaleSaveTest, ADiscardedSaleHandsItsTendersBack) {
    tender.tenders = {120.00};
    tender.allocate = false;
    App_SaleDialog screen{customer};
    runNewOrder(
        screen,
        [&](App_SaleDialog& d) {
            ringUp(d);
            answerBox();
            press(d, App_SaleDialog::PayCommand);
            EXPECT_TRUE(tender.discarded.empty()) << "a refused save keeps the tenders on the screen";
            answerBox(noButton);
            press(d, App_SaleDialog::ExitCommand);
        },
        customer);
    ASSERT_EQ(tender.discarded.size(), 1u);
    ASSERT_EQ(tender.discarded[0].size(), 1u);
    EXPECT_DOUBLE_EQ(tender.discarded[0][0].PaymentAmount, 120.00);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderHeader"), "0");
}

// 9.25 + 8 % = 9.99 paid with 10.00: the cent of change is given back and
// stored with the sale (a refund typed by hand still needs more than 0.01).
TEST_P(SaleSaveTest, AChangeOfOneCentIsGivenBackAndStoredWithTheSale) {
    addProduct(u"GL-9", u"Work Gloves", 9.25);
    tender.tenders = {10.00};
    App_SaleDialog screen{customer};
    const int result = runNewOrder(
        screen,
        [&](App_SaleDialog& d) {
            scan(d, u"GL-9");
            ASSERT_NEAR(cartTotal(d), 9.99, 0.001);
            answerBox();
            answerBox(noButton);
            press(d, App_SaleDialog::PayCommand);
        },
        customer);
    EXPECT_EQ(result, 1);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Change amount = 0.01");
    const qelSqlParams key{qelSqlValue(screen.savedOrderId)};
    EXPECT_EQ(scalar("SELECT OrderStatus FROM OrderHeader WHERE qeluid = ?", key), "Settled");
    EXPECT_DOUBLE_EQ(amount("SELECT PaymentAmount FROM OrderPayment WHERE OrderID = ?", key), 10.00);
    EXPECT_DOUBLE_EQ(amount("SELECT RefundAmount FROM Refund WHERE OrderID = ?", key), 0.01);
    EXPECT_DOUBLE_EQ(amount("SELECT Balance FROM Customer WHERE qeluid = ?", {qelSqlValue(customer)}), 0.0);
}

// A second Pay after a part payment asks the split tender for the order's
// total (its grid holds the earlier tender); an over-payment given out as
// a tip and change books only the change as the refund.
TEST_P(SaleSaveTest, PayAsksForTheTotalAndATipTakenFromTheOverPaymentIsNoRefund) {
    tender.tenders = {50.00, 70.00};
    tender.tipShare = 2.00;
    App_SaleDialog screen{customer};
    runNewOrder(
        screen,
        [&](App_SaleDialog& d) {
            ringUp(d);
            answerBox();
            press(d, App_SaleDialog::PayCommand);
            EXPECT_EQ(str(d.balanceText.getText()), u"60.69") << "the part payment stands";
            answerBox();
            answerBox(noButton);
            press(d, App_SaleDialog::PayCommand);
        },
        customer);
    EXPECT_EQ(tender.amountsAsked, (std::vector<double>{110.69, 110.69}));
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"You must pay the balance of 60.69 before you may settle this order");
    EXPECT_EQ(boxes[1].text, u"Change amount = 7.31");
    const qelSqlParams key{qelSqlValue(screen.savedOrderId)};
    EXPECT_DOUBLE_EQ(amount("SELECT RefundAmount FROM Refund WHERE OrderID = ?", key), 7.31);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Refund"), "1");
    EXPECT_DOUBLE_EQ(amount("SELECT GratuityAmount FROM OrderHeader WHERE qeluid = ?", key), 2.00);
    EXPECT_DOUBLE_EQ(amount("SELECT OrderTotal FROM OrderHeader WHERE qeluid = ?", key), 112.69);
    EXPECT_DOUBLE_EQ(amount("SELECT Balance FROM Customer WHERE qeluid = ?", {qelSqlValue(customer)}), 0.0)
        << "total, payments and change leave the customer owing nothing";
}

// The wholesale edition saves a payment without settling and keeps the
// order on screen; Settle Order then finds it paid.
TEST_P(SaleSaveTest, AWholesaleSaleStoresItsPaymentAndSettlesLater) {
    struct Wholesale {
        Wholesale() { App_Software::getInstance().setEdition(u"QoWholesale"); }
        ~Wholesale() { configureEdition(); }
    } edition;
    tender.tenders = {110.69};
    App_SaleDialog screen{customer};
    runNewOrder(
        screen,
        [&](App_SaleDialog& d) {
            ringUp(d);
            press(d, App_SaleDialog::PayCommand);
            ASSERT_TRUE(isOpen(d)) << "the order stays on screen";
            const qelSqlParams key{qelSqlValue(d.savedOrderId)};
            EXPECT_DOUBLE_EQ(amount("SELECT PaymentAmount FROM OrderPayment WHERE OrderID = ?", key),
                             110.69);
            EXPECT_EQ(scalar("SELECT OrderStatus FROM OrderHeader WHERE qeluid = ?", key), "New");
            answerBox(noButton);
            press(d, App_SaleDialog::SettleCommand);
            EXPECT_FALSE(isOpen(d));
        },
        customer);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Print receipt now?");
    const qelSqlParams key{qelSqlValue(screen.savedOrderId)};
    EXPECT_EQ(scalar("SELECT OrderStatus FROM OrderHeader WHERE qeluid = ?", key), "Settled");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderPayment WHERE OrderID = ?", key), "1");
    EXPECT_EQ(tender.allocationsAsked, 0);
}

TEST_P(SaleSaveTest, AFailureAtAnyStepOfTheSaveLeavesTheDatabaseAsItWas) {
    // A first sale counts the steps of such a save.
    tender.tenders = {120.00};
    App_SaleDialog counted{customer};
    SaveFaults::count();
    runNewOrder(
        counted,
        [&](App_SaleDialog& d) {
            ringUp(d);
            answerBox();
            answerBox(noButton);
            press(d, App_SaleDialog::PayCommand);
        },
        customer);
    const int steps = SaveFaults::steps();
    SaveFaults::disarm();
    ASSERT_GT(steps, 3);
    ASSERT_EQ(boxes.size(), 2u);

    boxes.clear();
    tender.tenders = {120.00};
    App_SaleDialog screen{customer};
    const std::string before = snapshot();
    runNewOrder(
        screen,
        [&](App_SaleDialog& d) {
            ringUp(d);
            for (int step = 1; step <= steps; ++step) {
                SaveFaults::failAt(step);
                answerBox();
                press(d, App_SaleDialog::PayCommand);
                ASSERT_TRUE(isOpen(d)) << "step " << step;
                EXPECT_EQ(snapshot(), before) << "a failure at step " << step << " of " << steps;
            }
            SaveFaults::disarm();
            payAndLeave(d);
        },
        customer);
    ASSERT_EQ(boxes.size(), static_cast<size_t>(steps) + 2);
    for (int i = 0; i < steps; ++i) EXPECT_EQ(boxes[i].title, u"Error Saving the Cart") << "step " << i + 1;
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderHeader WHERE OrderStatus = 'Settled'"), "2");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Refund"), "2") << "each sale's change stored once";
}

INSTANTIATE_TEST_SUITE_P(Backends, SaleSaveTest, ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB),
                         dbtest::backendName);

// The till reaches the test run's MariaDB server through a relay that can
// drop the network.
class SaleSaveAcrossOutageTest : public SaleSaveTest {
protected:
    void SetUp() override {
        if (GetParam() != dbtest::Backend::MariaDB) GTEST_SKIP() << "only a server can go away";
        relay = std::make_unique<dbtest::CuttingRelay>(dbtest::mariadbPort());
        database.scratch.port = relay->port;
        SaleSaveTest::SetUp();
    }
    std::unique_ptr<dbtest::CuttingRelay> relay;
};

TEST_P(SaleSaveAcrossOutageTest, ASalePaidWhileTheServerCannotBeReachedSaysSoAndTheNextPressStoresIt) {
    tender.tenders = {120.00};
    App_SaleDialog screen{customer};
    const std::string before = snapshot();
    runNewOrder(
        screen,
        [&](App_SaleDialog& d) {
            ringUp(d);
            relay->goDown();
            answerBox();
            press(d, App_SaleDialog::PayCommand);
            ASSERT_TRUE(isOpen(d)) << "the sale stays on the screen";
            relay->comeBack();
            EXPECT_EQ(snapshot(), before);
            payAndLeave(d);
        },
        customer);
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"Error Saving the Cart");
    EXPECT_EQ(boxes[0].text.rfind(u"The database server cannot be reached, and nothing is lost", 0), 0u)
        << ascii(qelString(boxes[0].text));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderHeader WHERE OrderStatus = 'Settled'"), "1");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OrderDetail"), "2");
}

INSTANTIATE_TEST_SUITE_P(Backends, SaleSaveAcrossOutageTest, ::testing::Values(dbtest::Backend::MariaDB),
                         dbtest::backendName);

}  // namespace
