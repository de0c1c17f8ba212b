// Two tills on one database: the order in which a save locks rows, the gift
// certificate spent by both at once, and a save tried again while another
// connection keeps its rows locked; the same for a stock receipt.

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "foundation/qelUtilities.h"
#include "records/AccountPayment.h"
#include "records/GiftCertificate.h"
#include "records/Customer.h"
#include "records/OrderHeader.h"
#include "records/OrderVoid.h"
#include "records/Product.h"
#include "records/ProductInventory.h"
#include "records/RecordTransaction.h"
#include "records/RowLock.h"
#include "tests/db/TillProcess.h"
#include "records/SaleStore.h"
#include "tests/records/SalesTestSupport.h"

namespace {

using rectest::ascii;
using rectest::q;
using salestest::SalesTest;

class TillContentionTest : public SalesTest {
protected:
    static void addLine(OrderHeader& order, const qelString& productId, double quantity) {
        order.addLine(productId, q("W"), qelString(), qelString(), q("Widget"), quantity, 10, qelString(), 0, 0, 0,
                      0, false, qelString(), false, false, qelString(), q("SALE"), qelString());
    }

    // A stored sale of one of the product to the customer, paid in cash
    // with amount (its whole total when amount is negative, nothing at 0).
    static OrderHeader storedSale(const qelString& customerId, const qelString& productId, double amount) {
        OrderHeader order;
        order.CustomerID = customerId;
        addLine(order, productId, 1);
        std::vector<OrderPayment> cash;
        if (amount != 0) {
            cash.emplace_back();
            cash.back().PaymentType = q("Cash");
            cash.back().PaymentAmount = amount < 0 ? order.totalToStore() : amount;
        }
        qelString message;
        EXPECT_TRUE(order.save(cash, true, message)) << ascii(message);
        return order;
    }

    using Till = dbtest::TillProcesses::Till;
    // A till of its own that runs save once go() is called.
    Till tillSaving(const std::function<bool(qelString&)>& save) {
        return tills.start([this](qelDatabase& own) { return connectAgain(own); }, save);
    }
    dbtest::TillProcesses tills;
    // A till that rings up one of the product for the customer as a
    // cashier's sale is stored (tried again when it meets other tills).
    Till tillSelling(const qelString& customerId, const qelString& productId) {
        return tillSaving([customerId, productId](qelString& text) {
            OrderHeader order;
            order.CustomerID = customerId;
            addLine(order, productId, 1);
            return SaleStore::store(order, std::vector<OrderPayment>(), true, 0, text);
        });
    }
    // A till that stores the stored record again with its column set to
    // key: a save that first takes back what the record moved.
    template <class R>
    Till tillMoving(const R& stored, qelString R::*column, const qelString& key) {
        return tillSaving([&stored, column, key](qelString& text) {
            R moved = stored;
            moved.*column = key;
            return moved.save(text);
        });
    }

    // Until the other till waits for a lock this connection holds (on
    // SQLite, for the file's write lock).
    void waitUntilBlocked(int tills = 1) {
        if (GetParam() == rectest::Backend::SQLite) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return;
        }
        qelDatabase watcher;
        ASSERT_TRUE(connectAgain(watcher));
        for (int i = 0; i < 500; ++i) {
            if (std::atoi(dbtest::scalar(watcher,
                                         "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB = ? AND ID <> "
                                         "CONNECTION_ID() AND INFO IS NOT NULL AND TIME_MS > 200",
                                         {qelSqlValue(q(scratch.name))})
                              .c_str()) >= tills)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        FAIL() << "the other till never waited";
    }

    // The server counts the deadlocks it broke for all its connections, so
    // the tests that read the count take turns, across the processes the
    // tests run in, while they read it and make or avoid deadlocks.
    class DeadlockCountTurn {
    public:
        DeadlockCountTurn() {
            const char* port = std::getenv("QEL_MARIADB_PORT");
            const std::string path = "/tmp/qel-deadlock-count-" + std::string(port ? port : "none") + ".lock";
            fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (fd >= 0) ::flock(fd, LOCK_EX);
        }
        ~DeadlockCountTurn() {
            if (fd >= 0) ::close(fd);
        }
        DeadlockCountTurn(const DeadlockCountTurn&) = delete;
        DeadlockCountTurn& operator=(const DeadlockCountTurn&) = delete;

    private:
        int fd = -1;
    };

    // How many deadlocks the server has broken since it started ("" on
    // SQLite).
    std::string deadlocks() {
        if (GetParam() != rectest::Backend::MariaDB) return std::string();
        return one("SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS WHERE VARIABLE_NAME = "
                   "'INNODB_DEADLOCKS'");
    }
    static std::string finish(Till& till, int& code) { return dbtest::TillProcesses::finish(till, code); }

    // This till holds the product of the smaller key, as a save of another
    // order does that locks the same products by key, and lets the other
    // till save; the other till waits for this one before it holds anything
    // this one wants: this one then takes the larger key's product too,
    // takes 5 off its stock and commits, and the other till's save succeeds.
    void holdBothWhileTheOtherSaves(Till& till, const qelString& low, const qelString& high) {
        holdBothWhileTheOtherMoves(till, Product::tableName(), low, high,
                                   [&](qelString& text) { return Product::adjustStock(high, qelString(), -5, text); });
    }
    // The same for two rows of any table, the larger key's row moved by moveHigh.
    void holdBothWhileTheOtherMoves(Till& till, const qelString& table, const qelString& low, const qelString& high,
                                    const std::function<bool(qelString&)>& moveHigh) {
        holdBothWhileTheOtherMoves(
            till, [&](qelString& text) { return RowLock::lockAll(table, {low}, text); },
            [&](qelString& text) { return RowLock::lockAll(table, {high}, text) && moveHigh(text); });
    }
    // The same for any two rows: this one holds what holdFirst locks, and
    // once the other till waits, takes what thenMove locks and moves.
    void holdBothWhileTheOtherMoves(Till& till, const std::function<bool(qelString&)>& holdFirst,
                                    const std::function<bool(qelString&)>& thenMove) {
        ASSERT_TRUE(db().BeginTransaction());
        qelString message;
        ASSERT_TRUE(holdFirst(message)) << ascii(message);
        till.go();
        waitUntilBlocked();
        EXPECT_TRUE(thenMove(message)) << ascii(message);
        EXPECT_TRUE(db().CommitTransaction());
        int code = 0;
        std::string said = finish(till, code);
        EXPECT_EQ(code, 0) << said;
    }
};

TEST_P(TillContentionTest, ASaveLocksItsProductsByKeySoTwoTillsCannotDeadlock) {
    qelString first = product("A", "100"), second = product("B", "100");
    // The lines name the larger key first.
    const qelString low = first < second ? first : second, high = first < second ? second : first;
    const qelString alice = customer("Alice");
    Till till = tillSaving([&](qelString& text) {
        OrderHeader order;
        order.CustomerID = alice;
        addLine(order, high, 1);
        addLine(order, low, 1);
        return order.save(std::vector<OrderPayment>(), true, text);
    });
    holdBothWhileTheOtherSaves(till, low, high);
    EXPECT_DOUBLE_EQ(stock(low), 99);
    EXPECT_DOUBLE_EQ(stock(high), 94);
}

TEST_P(TillContentionTest, ARefundMovedToAnotherCustomerLocksBothByKeySoTwoTillsCannotDeadlock) {
    qelString first = customer("Alice"), second = customer("Bea");
    const qelString low = first < second ? first : second, high = first < second ? second : first;
    // A refund to the larger key's customer, which the other till gives to
    // the smaller key's: it takes the larger one's balance back first.
    Refund refund;
    refund.CustomerID = high;
    refund.PaymentType = q("Cash");
    refund.RefundAmount = 20;
    qelString message;
    ASSERT_TRUE(refund.save(message)) << ascii(message);
    Till till = tillMoving(refund, &Refund::CustomerID, low);
    holdBothWhileTheOtherMoves(till, Customer::tableName(), low, high,
                               [&](qelString& text) { return Customer::addToBalance(high, 5, text); });
    EXPECT_DOUBLE_EQ(balance(low), 20);
    EXPECT_DOUBLE_EQ(balance(high), 5);
}

// A payment on account that two invoices take locks both invoices before
// the customer's balance: this till holds the invoice it takes second, and
// once the payment waits for it, moves the customer's balance.
TEST_P(TillContentionTest, APaymentOnAccountLocksItsInvoicesBeforeItsCustomerSoTwoTillsCannotDeadlock) {
    const qelString alice = customer("Alice"), widget = product("W", "100");
    std::vector<qelString> invoices{storedSale(alice, widget, 0).qeluid, storedSale(alice, widget, 0).qeluid};
    std::sort(invoices.begin(), invoices.end(), RowLock::keyBefore);
    const double owed = balance(alice);
    const DeadlockCountTurn turn;
    const std::string deadlocksBefore = deadlocks();
    // The payment takes the smaller key's invoice first, then the other.
    Till till = tillSaving([&](qelString& text) {
        OrderPayment payment;
        payment.CustomerID = alice;
        payment.PaymentType = q("Cash");
        payment.PaymentAmount = 15;
        std::vector<AccountPayment::Applied> applied;
        return AccountPayment::save(payment, invoices[0], applied, text);
    });
    holdBothWhileTheOtherMoves(
        till, [&](qelString& text) { return RowLock::lockAll(OrderHeader::tableName(), {invoices[1]}, text); },
        [&](qelString& text) { return Customer::addToBalance(alice, 5, text); });
    EXPECT_EQ(deadlocks(), deadlocksBefore);
    EXPECT_EQ(count("OrderPayment"), 2);
    EXPECT_DOUBLE_EQ(balance(alice), owed - 15 + 5);
}

// A kept payment of another customer's that follows its order to a new
// customer: the save locks that customer with the order's two, by key,
// before the payments move their balances.
TEST_P(TillContentionTest, APaymentFollowingItsOrderToAnotherCustomerLocksItsCustomerByKeySoTwoTillsCannotDeadlock) {
    qelString first = customer("Bea"), second = customer("Cleo");
    const qelString low = first < second ? first : second, high = first < second ? second : first;
    const qelString alice = customer("Alice"), widget = product("W", "100");
    const OrderHeader order = storedSale(alice, widget, 4);
    qelString message;
    // The payment row is the smaller key's customer's.
    ASSERT_TRUE(db().ExecuteSql(q("UPDATE OrderPayment SET CustomerID = ?"), {qelSqlValue(low)}));
    ASSERT_TRUE(Customer::addToBalance(alice, 4, message) && Customer::addToBalance(low, -4, message))
        << ascii(message);
    const DeadlockCountTurn turn;
    const std::string deadlocksBefore = deadlocks();
    // The other till gives the order to the larger key's customer.
    Till till = tillSaving([&](qelString& text) {
        OrderHeader moved;
        if (!moved.loadByUid(order.qeluid)) return false;
        moved.CustomerID = high;
        return moved.save(moved.payments, true, text);
    });
    holdBothWhileTheOtherMoves(till, Customer::tableName(), low, high,
                               [&](qelString& text) { return Customer::addToBalance(high, 5, text); });
    EXPECT_EQ(deadlocks(), deadlocksBefore);
    EXPECT_EQ(one("SELECT CustomerID FROM OrderPayment"), ascii(high));
    EXPECT_DOUBLE_EQ(balance(alice), 0);
    EXPECT_DOUBLE_EQ(balance(low), 0);
    EXPECT_DOUBLE_EQ(balance(high), number("SELECT OrderTotal FROM OrderHeader WHERE qeluid = ?", order.qeluid) - 4 + 5);
}

TEST_P(TillContentionTest, AVoidAndASaleToItsCustomerOfTheSameProductAtOnceDoNotDeadlock) {
    const qelString alice = customer("Alice"), widget = product("W", "100");
    const OrderHeader paid = storedSale(alice, widget, -1);
    const DeadlockCountTurn turn;
    const std::string deadlocksBefore = deadlocks();
    Till voiding = tillSaving([&](qelString& text) {
        VoidOutcome outcome;
        return voidOrderRefundingPayments(
            paid.qeluid, q("7"), [](const OrderPayment&, const CardGiveBack&, qelString&) { return cardGivenBack; }, outcome,
            text);
    });
    Till selling = tillSaving([&](qelString& text) {
        OrderHeader order;
        order.CustomerID = alice;
        addLine(order, widget, 2);
        return order.save(std::vector<OrderPayment>(), true, text);
    });
    // Both wait behind another connection's lock of the customer's row.
    qelDatabase holder;
    ASSERT_TRUE(connectAgain(holder));
    ASSERT_TRUE(holder.BeginTransaction());
    ASSERT_TRUE(holder.ExecuteSql(q("UPDATE Customer SET Name = 'Alice B.' WHERE qeluid = ?"), {qelSqlValue(alice)}));
    voiding.go();
    waitUntilBlocked(1);
    selling.go();
    waitUntilBlocked(2);
    ASSERT_TRUE(holder.CommitTransaction());
    int voided = 0, sold = 0;
    const std::string voidSaid = finish(voiding, voided), saleSaid = finish(selling, sold);
    EXPECT_EQ(voided, 0) << voidSaid;
    EXPECT_EQ(sold, 0) << saleSaid;
    // The server's count of the deadlocks it broke (the other tests on it
    // take their rows in the same one order).
    EXPECT_EQ(deadlocks(), deadlocksBefore);
    EXPECT_DOUBLE_EQ(stock(widget), 98);
    EXPECT_EQ(count("OrderHeader", "OrderStatus = 'Voided'"), 1);
    // What the void took back and what the new sale owes.
    EXPECT_DOUBLE_EQ(balance(alice), number("SELECT OrderTotal FROM OrderHeader WHERE qeluid <> ?", paid.qeluid));
}

TEST_P(TillContentionTest, TwoTillsSpendingOneCertificateAtOnceSpendNoMoreThanItsValue) {
    GiftCertificate certificate;
    certificate.CertificateNumber = q("GC-1234-5678");
    certificate.CustomerID = customer("Bea");
    certificate.IssuedToName = q("Dora");
    certificate.PurchaseValue = 50;
    qelString message;
    ASSERT_TRUE(certificate.save(message)) << ascii(message);
    const qelString alice = customer("Alice"), widget = product("W", "100");
    auto spend = [&](qelString& text) {
        OrderHeader order;
        order.CustomerID = alice;
        addLine(order, widget, 3);
        OrderPayment payment;
        payment.PaymentType = q("GiftCard");
        payment.PaymentAmount = 30;
        payment.PaymentReferenceNo = q("GC-1234-5678");
        return order.save(std::vector<OrderPayment>{payment}, true, text);
    };
    Till till = tillSaving(spend);
    // This till's spend is not committed yet when the other one spends.
    ASSERT_TRUE(db().BeginTransaction());
    ASSERT_TRUE(spend(message)) << ascii(message);
    till.go();
    waitUntilBlocked();
    ASSERT_TRUE(db().CommitTransaction());
    int code = 0;
    std::string said = finish(till, code);
    EXPECT_EQ(code, 1);
    EXPECT_NE(said.find("remaining balance of 20.00"), std::string::npos) << said;
    double used = 0;
    ASSERT_TRUE(certificate.getAmountUsed(used));
    EXPECT_DOUBLE_EQ(used, 30);
    EXPECT_EQ(count("OrderHeader"), 1);
    EXPECT_DOUBLE_EQ(stock(widget), 97);
}

TEST_P(TillContentionTest, ASaveThatMeetsLockedRowsIsTriedAgainAFewTimes) {
    if (GetParam() != rectest::Backend::MariaDB) GTEST_SKIP() << "waits on a MariaDB row lock";
    const qelString widget = product("W", "100");
    ASSERT_TRUE(db().SetRowLockWait(1));
    struct Case {
        int releaseBeforeTry;  // 0: the other connection never lets go
        bool failsOtherwise;
        bool saved;
        int tries;
        const char* said;
        // Inside a transaction of the caller, which alone can try it all again.
        bool nested = false;
    };
    const Case cases[] = {
        {2, false, true, 2, ""},
        {0, false, false, 3, "The database stayed busy with other tills' work: nothing was saved after 3 tries"},
        {0, true, false, 1, "not a lock"},
        {0, false, false, 1, "", true},
    };
    for (const Case& c : cases) {
        qelDatabase holder;
        ASSERT_TRUE(connectAgain(holder));
        ASSERT_TRUE(holder.BeginTransaction());
        if (!c.failsOtherwise) {
            ASSERT_TRUE(holder.ExecuteSql(q("UPDATE Product SET Name = 'held' WHERE qeluid = ?"), {qelSqlValue(widget)}));
        }
        if (c.nested) {
            ASSERT_TRUE(db().BeginTransaction());
        }
        int tries = 0;
        qelString message;
        bool saved = RecordTransaction::runRetrying(
            [&](qelString& text) {
                if (++tries == c.releaseBeforeTry) holder.CommitTransaction();
                if (c.failsOtherwise) {
                    text = q("not a lock");
                    return false;
                }
                return Product::adjustStock(widget, qelString(), -1, text);
            },
            message, 3);
        if (c.nested) {
            EXPECT_TRUE(db().IsInsideTransaction()) << "the caller's transaction ended";
            db().RollbackTransaction();
        }
        holder.RollbackTransaction();
        EXPECT_EQ(saved, c.saved) << ascii(message);
        EXPECT_EQ(tries, c.tries) << (c.nested ? "nested" : "");
        EXPECT_EQ(ascii(message).rfind(c.said, 0), 0u) << ascii(message);
        EXPECT_FALSE(db().IsInsideTransaction());
    }
    EXPECT_DOUBLE_EQ(stock(widget), 99);
}

TEST_P(TillContentionTest, AReceiptMovedToAnotherProductLocksBothByKeySoTwoTillsCannotDeadlock) {
    build({&ProductInventory::table().schema()});
    qelString first = product("A", "100"), second = product("B", "100");
    const qelString low = first < second ? first : second, high = first < second ? second : first;
    // A receipt of the larger key's product, which the other till moves to
    // the smaller key's: it takes the larger one's stock back first.
    ProductInventory receipt;
    receipt.ProductID = high;
    receipt.Quantity = 10;
    qelString message;
    ASSERT_TRUE(receipt.save(message)) << ascii(message);
    Till till = tillMoving(receipt, &ProductInventory::ProductID, low);
    holdBothWhileTheOtherSaves(till, low, high);
    EXPECT_DOUBLE_EQ(stock(low), 110);
    EXPECT_DOUBLE_EQ(stock(high), 95);
}

TEST_P(TillContentionTest, AReceiptThatMeetsALockedProductIsTriedAgain) {
    if (GetParam() != rectest::Backend::MariaDB) GTEST_SKIP() << "waits on a MariaDB row lock";
    build({&ProductInventory::table().schema()});
    const qelString widget = product("W", "100");
    ASSERT_TRUE(db().SetRowLockWait(1));
    qelDatabase holder;
    ASSERT_TRUE(connectAgain(holder));
    ASSERT_TRUE(holder.BeginTransaction());
    ASSERT_TRUE(holder.ExecuteSql(q("UPDATE Product SET Name = 'held' WHERE qeluid = ?"), {qelSqlValue(widget)}));
    // The other connection lets go once the first try has given up waiting.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        holder.CommitTransaction();
    });
    ProductInventory receipt;
    receipt.ProductID = widget;
    receipt.Quantity = 7;
    qelString message;
    const bool saved = receipt.save(message);
    release.join();
    EXPECT_TRUE(saved) << ascii(message);
    EXPECT_FALSE(receipt.qeluid.isEmpty());
    EXPECT_DOUBLE_EQ(stock(widget), 107);
    EXPECT_EQ(count("ProductInventory"), 1);
}

TEST_P(TillContentionTest, ATillKilledInsideASaveLetsGoOfItsRowsWhileAViewerItStartedStaysOpen) {
    if (GetParam() != rectest::Backend::MariaDB) GTEST_SKIP() << "a MariaDB server's row locks";
    const qelString alice = customer("Alice"), widget = product("W", "100");
    // The desktop's viewer stands in as a program that notes its process
    // and stays open.
    const std::string bin = scratch.folder.file("bin"), viewerPid = scratch.folder.file("viewer.pid");
    std::filesystem::create_directory(bin);
    {
        std::ofstream script(bin + "/xdg-open");
        script << "#!/bin/sh\necho $$ > '" << viewerPid << ".new' && mv '" << viewerPid << ".new' '" << viewerPid
               << "'\nexec sleep 120\n";
    }
    std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    setenv("PATH", (bin + ":" + path).c_str(), 1);
    int insideEnds[2];
    ASSERT_EQ(pipe(insideEnds), 0);
    Till till = tillSaving([&](qelString& text) {
        close(insideEnds[0]);
        if (!startProgram(q("xdg-open"), {q("quote.pdf")})) return false;
        // The sale's rows are written and locked; the till dies before it commits.
        if (!qelRecordStore::database()->BeginTransaction()) return false;
        OrderHeader order;
        order.CustomerID = alice;
        addLine(order, widget, 1);
        if (!order.save(std::vector<OrderPayment>(), true, text)) return false;
        if (write(insideEnds[1], "s", 1) != 1) return false;
        pause();
        return false;
    });
    close(insideEnds[1]);
    till.go();
    char c = 0;
    ASSERT_EQ(read(insideEnds[0], &c, 1), 1) << "the till never got inside its save";
    close(insideEnds[0]);
    kill(till.pid, SIGKILL);
    waitpid(till.pid, nullptr, 0);
    close(till.said);
    setenv("PATH", path.c_str(), 1);
    pid_t viewer = 0;
    for (int i = 0; i < 500 && !viewer; ++i) {
        std::ifstream in(viewerPid);
        if (!(in >> viewer)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GT(viewer, 0) << "the viewer never started";
    EXPECT_EQ(kill(viewer, 0), 0) << "the viewer is still open";
    // This till's sale of the same product to the same customer would wait
    // out the killed till's locks, a second at each try.
    ASSERT_TRUE(db().SetRowLockWait(1));
    OrderHeader order;
    order.CustomerID = alice;
    addLine(order, widget, 2);
    qelString message;
    EXPECT_TRUE(order.save(std::vector<OrderPayment>(), true, message)) << ascii(message);
    kill(viewer, SIGTERM);
    EXPECT_DOUBLE_EQ(stock(widget), 98);
    EXPECT_EQ(count("OrderHeader"), 1);
}

// Two tills deadlock while this one's lock wait is taken a second at a time
// (the server's wait is longer): the other till holds the product and many
// more rows, this till's sale writes its header and lines and waits for the
// product, then the other till wants the new header. The server breaks the
// deadlock by taking back the lighter sale whole, and the sale is tried
// again from its start: it is stored once, whole, and the stock moves once.
TEST_P(TillContentionTest, ADeadlockMetWhileTheLockWaitIsSteppedTriesTheWholeSaleAgain) {
    if (GetParam() != rectest::Backend::MariaDB) GTEST_SKIP() << "a MariaDB server's deadlock";
    const qelString alice = customer("Alice"), widget = product("W", "100");
    qelSqlParams held{qelSqlValue(widget)};
    for (int i = 0; i < 20; ++i) held.emplace_back(product("B" + std::to_string(i), "5"));
    const DeadlockCountTurn turn;
    const std::string deadlocksBefore = deadlocks();
    Till selling = tillSelling(alice, widget);
    qelDatabase holder;
    ASSERT_TRUE(connectAgain(holder));
    EXPECT_EQ(dbtest::scalar(holder, "SELECT @@SESSION.innodb_lock_wait_timeout"), "1") << "a till waits in steps";
    ASSERT_TRUE(holder.BeginTransaction());
    qelString in = u"?";
    for (size_t i = 1; i < held.size(); ++i) in += u", ?";
    ASSERT_TRUE(holder.ExecuteSql(u"UPDATE Product SET Name = 'held' WHERE qeluid IN (" + in + u")", held));
    selling.go();
    waitUntilBlocked();
    EXPECT_EQ(dbtest::scalar(holder, "SELECT COUNT(*) FROM OrderHeader FOR UPDATE"), "0");
    ASSERT_TRUE(holder.CommitTransaction());
    int code = 0;
    const std::string said = finish(selling, code);
    EXPECT_EQ(code, 0) << said;
    EXPECT_EQ(std::atoi(deadlocks().c_str()), std::atoi(deadlocksBefore.c_str()) + 1) << "the tills deadlocked";
    EXPECT_EQ(count("OrderHeader"), 1);
    EXPECT_EQ(count("OrderDetail"), 1);
    EXPECT_DOUBLE_EQ(stock(widget), 99);
}

RECORDS_TEST_BACKENDS(TillContentionTest);

// On a server that takes back the whole transaction when a lock wait ends
// (after three seconds here), a till waits in one piece: a second at a time
// it would run the waited statement again outside the transaction the
// server took back.
class WholeTakenBackServerTest : public TillContentionTest {
protected:
    WholeTakenBackServerTest() { scratch.port = dbtest::wholeTakenBackServerPort(); }
    void SetUp() override {
        if (scratch.port == 0) GTEST_SKIP() << "no server that takes back the whole transaction runs";
        TillContentionTest::SetUp();
    }
};

TEST_P(WholeTakenBackServerTest, ATillWaitsInOnePieceAndItsSaleIsAllOrNothing) {
    EXPECT_EQ(one("SELECT @@innodb_rollback_on_timeout"), "1");
    EXPECT_EQ(one("SELECT @@SESSION.innodb_lock_wait_timeout"), "3") << "the server's wait, not one of a second";
    const qelString alice = customer("Alice"), widget = product("W", "100");
    Till selling = tillSelling(alice, widget);
    // Another till holds the product and lets go after a second and a half:
    // past a first step of a second, within the server's wait.
    qelDatabase holder;
    ASSERT_TRUE(connectAgain(holder));
    ASSERT_TRUE(holder.BeginTransaction());
    ASSERT_TRUE(holder.ExecuteSql(q("UPDATE Product SET Name = 'held' WHERE qeluid = ?"), {qelSqlValue(widget)}));
    const auto since = std::chrono::steady_clock::now();
    selling.go();
    waitUntilBlocked();
    std::this_thread::sleep_until(since + std::chrono::milliseconds(1500));
    ASSERT_TRUE(holder.CommitTransaction());
    int code = 0;
    const std::string said = finish(selling, code);
    EXPECT_EQ(code, 0) << said;
    EXPECT_EQ(count("OrderHeader"), 1);
    EXPECT_EQ(count("OrderDetail"), 1);
    EXPECT_DOUBLE_EQ(stock(widget), 99);
}

INSTANTIATE_TEST_SUITE_P(MariaDB, WholeTakenBackServerTest, ::testing::Values(dbtest::Backend::MariaDB),
                         dbtest::backendName);

}  // namespace
