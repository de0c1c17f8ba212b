// Two programs saving one order at once, and a program killed in the middle
// of a save.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "records/OrderHeader.h"
#include "tests/records/SalesTestSupport.h"

namespace {

using rectest::ascii;
using rectest::q;
using salestest::SalesTest;

// Uses real processes made with fork to see that an order's save holds together when two programs
// write at once and when one is killed. Each child opens its own connection and makes it the one
// the records use; the parent keeps the fixture's. The children report by exit code or through a
// pipe, and the parent checks the tables only after waiting for them. The checks compare stock,
// balance and lines with the orders found, because which save wins is not known beforehand.
class OrderConcurrencyTest : public SalesTest {
protected:
    // The price is 10 with no tax and no add-ons, so the order's total is 10 times the quantity,
    // which the balance is later compared with.
    OrderHeader order(const qelString& customerId, const qelString& productId, double quantity) {
        OrderHeader o;
        o.CustomerID = customerId;
        o.addLine(productId, q("W1"), qelString(), qelString(), q("Widget"), quantity, 10, qelString(), 0, 0, 0, 0,
                  false, qelString(), false, false, qelString(), q("SALE"), qelString());
        return o;
    }
};

TEST_P(OrderConcurrencyTest, TwoProgramsSavingOneOrderEndConsistent) {
    qelString alice = customer("Alice"), widget = product("W1", "100");
    OrderHeader first = order(alice, widget, 1);
    qelString message;
    ASSERT_TRUE(first.save(std::vector<OrderPayment>(), true, message)) << ascii(message);
    const int rounds = 15;
    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // A database connection must not be carried across a fork: parent and child would
            // share its sockets or file locks. The child leaves by _exit, so it does not run the
            // parent's test framework or destructors a second time.
            qelDatabase own;
            if (!connectAgain(own)) _exit(2);
            qelRecordStore::useDatabase(&own);
            for (int i = 0; i < rounds; ++i) {
                // Each program loads the order and sets its own quantity.
                OrderHeader mine;
                qelString text;
                if (!mine.loadByUid(first.getUid())) _exit(3);
                mine.lines[0].OrderQuantity = child == 0 ? 2 : 5;
                // The result is not looked at: a save may lose against the other program's. What
                // counts is that the tables agree at the end.
                mine.save(mine.payments, true, text);
            }
            _exit(0);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    // Whichever save came last, the stock, the balance and the lines agree
    // with the one order that is stored.
    ASSERT_EQ(count("OrderDetail"), 1);
    double quantity = number("SELECT OrderQuantity FROM OrderDetail WHERE OrderID = ?", first.getUid());
    EXPECT_TRUE(quantity == 2 || quantity == 5) << quantity;
    EXPECT_DOUBLE_EQ(stock(widget), 100 - quantity);
    EXPECT_DOUBLE_EQ(balance(alice), 10 * quantity);
    EXPECT_DOUBLE_EQ(number("SELECT OrderTotal FROM OrderHeader WHERE qeluid = ?", first.getUid()), 10 * quantity);
}

TEST_P(OrderConcurrencyTest, AProgramKilledDuringASaveLeavesAllOrNothing) {
    qelString alice = customer("Alice"), widget = product("W1", "1000");
    for (int attempt = 0; attempt < 4; ++attempt) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(ready[0]);
            qelDatabase own;
            if (!connectAgain(own)) _exit(2);
            qelRecordStore::useDatabase(&own);
            OrderHeader big;
            big.CustomerID = alice;
            // Four hundred lines make the save long enough for the kill to land inside it.
            for (int i = 0; i < 400; ++i)
                big.addLine(widget, q("W1"), qelString(), qelString(), q("Widget"), 1, 1, qelString(), 0, 0, 0, 0,
                            false, qelString(), false, false, qelString(), q("SALE"), qelString());
            if (write(ready[1], "x", 1) != 1) _exit(4);
            qelString text;
            big.save(std::vector<OrderPayment>(), true, text);
            if (write(ready[1], "y", 1) != 1) _exit(4);
            pause();
            _exit(0);
        }
        // With the parent's copy of the writing end closed, a child that dies early makes read
        // return 0 instead of blocking for good.
        close(ready[1]);
        char c = 0;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        // Somewhere inside the save; the last time after it.
        if (attempt < 3) usleep(10000 + attempt * 60000);
        else ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    if (GetParam() == rectest::Backend::SQLite) {
        EXPECT_EQ(one("PRAGMA integrity_check"), "ok");
    }
    int orders = count("OrderHeader");
    EXPECT_GE(orders, 1);
    // Every stored order must have all its 400 lines, and stock and balance must have moved by 400
    // for each; a save cut in half would break one of the three.
    EXPECT_EQ(count("OrderDetail"), 400 * orders);
    EXPECT_DOUBLE_EQ(stock(widget), 1000 - 400 * orders);
    EXPECT_DOUBLE_EQ(balance(alice), 400 * orders);
}

RECORDS_TEST_BACKENDS(OrderConcurrencyTest);

}  // namespace
