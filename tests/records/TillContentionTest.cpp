// Two tills on one database: the order in which a save locks rows, the gift
// certificate spent by both at once, and a save tried again while another
// connection keeps its rows locked; the same for a stock receipt.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "records/GiftCertificate.h"
#include "records/OrderHeader.h"
#include "records/Product.h"
#include "records/ProductInventory.h"
#include "records/RecordTransaction.h"
#include "records/RowLock.h"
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

    // A till of its own in a child process, connected before this one
    // takes its locks (a SQLite connection must not be forked while it holds
    // one); it runs save once go() is called. Its exit code is 0 when save
    // answered true, 1 when false; finish() gives what it said.
    struct Till {
        pid_t pid = -1;
        int start = -1, said = -1;
        void go() { close(start); }
    };
    Till tillSaving(const std::function<bool(qelString&)>& save) {
        int startEnds[2], saidEnds[2];
        if (pipe(startEnds) != 0 || pipe(saidEnds) != 0) ADD_FAILURE() << "no pipe";
        Till till;
        till.pid = fork();
        if (till.pid == 0) {
            close(startEnds[1]);
            close(saidEnds[0]);
            qelDatabase own;
            if (!connectAgain(own)) _exit(2);
            qelRecordStore::useDatabase(&own);
            char c = 0;
            if (read(startEnds[0], &c, 1) != 0) _exit(3);
            qelString message;
            const bool saved = save(message);
            const std::string text = ascii(message);
            if (write(saidEnds[1], text.data(), text.size()) < 0) _exit(3);
            _exit(saved ? 0 : 1);
        }
        close(startEnds[0]);
        close(saidEnds[1]);
        till.start = startEnds[1];
        till.said = saidEnds[0];
        return till;
    }

    // Until the other till waits for a lock this connection holds (on
    // SQLite, for the file's write lock).
    void waitUntilBlocked() {
        if (GetParam() == rectest::Backend::SQLite) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return;
        }
        qelDatabase watcher;
        ASSERT_TRUE(connectAgain(watcher));
        for (int i = 0; i < 500; ++i) {
            if (dbtest::scalar(watcher,
                               "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB = ? AND ID <> "
                               "CONNECTION_ID() AND INFO IS NOT NULL AND TIME_MS > 200",
                               {qelSqlValue(q(scratch.name))}) != "0")
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        FAIL() << "the other till never waited";
    }

    static std::string finish(Till& till, int& code) {
        int status = 0;
        waitpid(till.pid, &status, 0);
        code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::string text;
        char buffer[512];
        ssize_t n = 0;
        while ((n = read(till.said, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
        close(till.said);
        return text;
    }

    // This till holds the product of the smaller key, as a save of another
    // order does that locks the same products by key, and lets the other
    // till save; the other till waits for this one before it holds anything
    // this one wants: this one then takes the larger key's product too,
    // takes 5 off its stock and commits, and the other till's save succeeds.
    void holdBothWhileTheOtherSaves(Till& till, const qelString& low, const qelString& high) {
        ASSERT_TRUE(db().BeginTransaction());
        qelString message;
        ASSERT_TRUE(RowLock::lockAll(Product::tableName(), {low}, message)) << ascii(message);
        till.go();
        waitUntilBlocked();
        EXPECT_TRUE(RowLock::lockAll(Product::tableName(), {high}, message)) << ascii(message);
        EXPECT_TRUE(Product::adjustStock(high, qelString(), -5, message)) << ascii(message);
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
    ASSERT_TRUE(db().ExecuteSql(q("SET SESSION innodb_lock_wait_timeout = 1")));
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
    Till till = tillSaving([&](qelString& text) {
        ProductInventory moved = receipt;
        moved.ProductID = low;
        return moved.save(text);
    });
    holdBothWhileTheOtherSaves(till, low, high);
    EXPECT_DOUBLE_EQ(stock(low), 110);
    EXPECT_DOUBLE_EQ(stock(high), 95);
}

TEST_P(TillContentionTest, AReceiptThatMeetsALockedProductIsTriedAgain) {
    if (GetParam() != rectest::Backend::MariaDB) GTEST_SKIP() << "waits on a MariaDB row lock";
    build({&ProductInventory::table().schema()});
    const qelString widget = product("W", "100");
    ASSERT_TRUE(db().ExecuteSql(q("SET SESSION innodb_lock_wait_timeout = 1")));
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

RECORDS_TEST_BACKENDS(TillContentionTest);

}  // namespace
