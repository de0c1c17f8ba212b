// A till on a MariaDB server that goes away under it: the server stopped and
// started again, the link cut in the middle of a sale and between a sale's
// commit and its answer. The till runs in a process of its own on a private
// server that the test starts and stops; the cuts go through a relay of the
// test's own between the till and the server.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "records/OrderHeader.h"
#include "records/SaleStore.h"
#include "tests/db/ServerOutage.h"
#include "tests/records/SalesTestSupport.h"

namespace {

using dbtest::CuttingRelay;
using dbtest::PrivateServer;
using rectest::ascii;
using rectest::q;

// A till in a process of its own that takes one order at a time: "sale"
// stores a sale of one widget, "read" counts the stored orders as a report
// reads them, "pick" opens the products as the picker's grid opens them and
// counts them; "idle" makes the server end the connection after a second
// without a statement and waits out two. Each answer is "1 <what>" or "0 <the
// message>".
class TillProcess {
public:
    TillProcess(const std::function<bool(qelDatabase&)>& connect, const qelString& customerId,
                const qelString& productId) {
        int orders[2], answers[2];
        // Close-on-exec: a server started meanwhile must not keep an end open.
        if (pipe2(orders, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) ADD_FAILURE() << "no pipe";
        pid = fork();
        if (pid == 0) {
            close(orders[1]);
            close(answers[0]);
            qelDatabase own;
            if (!connect(own)) _exit(2);
            qelRecordStore::useDatabase(&own);
            if (write(answers[1], "ready\n", 6) != 6) _exit(3);
            char order = 0;
            while (::read(orders[0], &order, 1) == 1) {
                const std::string said = (order == 's'   ? sell(customerId, productId)
                                          : order == 'p' ? pickProducts(own)
                                          : order == 'i' ? idle(own)
                                                         : countOrders()) +
                                         "\n";
                if (write(answers[1], said.data(), said.size()) < 0) _exit(3);
            }
            _exit(0);
        }
        close(orders[0]);
        close(answers[1]);
        toTill = orders[1];
        fromTill = answers[0];
        EXPECT_EQ(answer(), "ready");
    }
    ~TillProcess() {
        close(toTill);
        int status = 0;
        waitpid(pid, &status, 0);
        close(fromTill);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the till ended with " << (WIFSIGNALED(status) ? "signal " : "code ")
            << (WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
    }
    std::string sale() { return ask('s'); }
    std::string read() { return ask('r'); }
    std::string pick() { return ask('p'); }
    std::string idle() { return ask('i'); }

private:
    std::string ask(char order) {
        if (write(toTill, &order, 1) != 1) return "no till";
        return answer();
    }
    std::string answer() {
        std::string said;
        char c = 0;
        while (::read(fromTill, &c, 1) == 1 && c != '\n') said += c;
        return said;
    }
    static std::string sell(const qelString& customerId, const qelString& productId) {
        OrderHeader order;
        order.CustomerID = customerId;
        order.addLine(productId, q("W"), qelString(), qelString(), q("Widget"), 1, 10, qelString(), 0, 0, 0, 0, false,
                      qelString(), false, false, qelString(), q("SALE"), qelString());
        qelString message;
        const bool stored = SaleStore::store(order, {}, true, 0, message);
        return stored ? "1 " + ascii(order.qeluid) : "0 " + ascii(message);
    }
    static std::string pickProducts(qelDatabase& db) {
        int handle = 0;
        int64_t rows = -1;
        db.RecordsetCreate(handle);
        db.RecordsetSetWhereGroupByAndOrderByClause(handle, u"IsActive <> 'N' and locationid = ?", {db.GetLocationId()});
        const bool opened = db.RecordsetOpen(handle, u"Product", u"Name", 1) && db.RecordsetGetRecordCount(handle, rows);
        qelString error;
        db.GetLastError(error);
        db.RecordsetClose(handle);
        return opened ? "1 " + std::to_string(rows) : "0 " + ascii(error);
    }
    static std::string idle(qelDatabase& db) {
        if (!db.ExecuteSql(u"SET SESSION wait_timeout = 1")) return "0 no time-out";
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        return "1 idle";
    }
    static std::string countOrders() {
        ReadOnlyCursor cursor;
        if (!qelRecordStore::query(cursor, u"SELECT COUNT(*) FROM OrderHeader", {}) || !cursor.FetchNext())
            return "0 " + ascii(cursor.GetLastError());
        return "1 " + ascii(cursor.GetFieldValueAt(0));
    }

    pid_t pid = -1;
    int toTill = -1, fromTill = -1;
};

class ServerOutageTest : public salestest::SalesTest {
protected:
    static void SetUpTestSuite() {
        if (!dbtest::mariadbInstalled()) return;
        server = std::make_unique<PrivateServer>();
        if (!server->start()) server.reset();
    }
    static void TearDownTestSuite() { server.reset(); }
    void SetUp() override {
        if (!dbtest::mariadbInstalled()) GTEST_SKIP() << "mariadbd is not installed; MariaDB tests are skipped";
        ASSERT_TRUE(server) << "the private MariaDB server did not start";
        scratch.port = server->port;
        salestest::SalesTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        widget = product("WIDGET", "10");
        buyer = customer("Ann Buyer");
    }
    // The till's connection, straight to the server or through the relay.
    std::function<bool(qelDatabase&)> tillConnection(int port) {
        const std::string name = scratch.name;
        return [name, port](qelDatabase& own) {
            own.SetDatabaseType(IDatabase::KindMariaDB);
            return own.Connect(q(name), q("MariaDB Unicode"), q("127.0.0.1"), port, q("qeltest"), q("qeltest"), 0) == 1;
        };
    }
    // The orders, their lines and the widget's stock, as the server holds them.
    std::string rows() {
        return std::to_string(count("OrderHeader")) + " orders, " + std::to_string(count("OrderDetail")) +
               " lines, stock " + std::to_string(static_cast<int>(stock(widget)));
    }

    static std::unique_ptr<PrivateServer> server;
    qelString widget, buyer;
};

std::unique_ptr<PrivateServer> ServerOutageTest::server;

bool says(const std::string& answer, bool ok) { return !answer.empty() && answer[0] == (ok ? '1' : '0'); }

// The server stopped and started on its data folder under an open till: the
// till's next sale and its next read work on a connection made again; while
// the server is away, a sale and a read are refused in plain words, nothing
// half stored, and the next press after it is back works.
TEST_P(ServerOutageTest, ATillGoesOnAfterItsServerRestartsAndSaysWhenTheServerCannotBeReached) {
    TillProcess till(tillConnection(server->port), buyer, widget);
    ASSERT_TRUE(says(till.sale(), true));
    ASSERT_EQ(rows(), "1 orders, 1 lines, stock 9");

    ASSERT_TRUE(server->stop());
    ASSERT_TRUE(server->start());
    std::string answer = till.sale();
    EXPECT_TRUE(says(answer, true)) << answer;
    answer = till.read();
    EXPECT_EQ(answer, "1 2");
    EXPECT_EQ(rows(), "2 orders, 2 lines, stock 8");
    ASSERT_TRUE(server->stop());
    ASSERT_TRUE(server->start());
    EXPECT_EQ(till.pick(), "1 1");

    ASSERT_TRUE(server->stop());
    const std::string plainWords = "The database server cannot be reached, and nothing is lost";
    for (const std::string& refused : {till.sale(), till.read(), till.pick()}) {
        EXPECT_TRUE(says(refused, false)) << refused;
        EXPECT_NE(refused.find(plainWords), std::string::npos) << refused;
    }
    ASSERT_TRUE(server->start());
    answer = till.sale();
    EXPECT_TRUE(says(answer, true)) << answer;
    EXPECT_EQ(rows(), "3 orders, 3 lines, stock 7");
}

// The server ends the connection of a till left idle past its time-out: the
// till's next sale works on a connection made again.
TEST_P(ServerOutageTest, ATillWhoseConnectionTimedOutWhileIdleGoesOn) {
    TillProcess till(tillConnection(server->port), buyer, widget);
    ASSERT_EQ(till.idle(), "1 idle");
    const std::string answer = till.sale();
    EXPECT_TRUE(says(answer, true)) << answer;
    EXPECT_EQ(rows(), "1 orders, 1 lines, stock 9");
}

// The link drops in the middle of a sale's transaction (before its line
// reaches the server): the server takes the transaction back, and the till
// runs the whole of it again on a new connection, once.
TEST_P(ServerOutageTest, ASaleWhoseLinkDropsMidwayIsRunAgainWholeOnANewConnection) {
    CuttingRelay relay(server->port);
    TillProcess till(tillConnection(relay.port), buyer, widget);
    relay.arm(CuttingRelay::Before, "OrderDetail");
    const std::string answer = till.sale();
    EXPECT_TRUE(relay.didCut());
    EXPECT_TRUE(says(answer, true)) << answer;
    EXPECT_EQ(rows(), "1 orders, 1 lines, stock 9");
}

// The link drops once the server took the sale's commit, before the answer
// reaches the till: the till looks for the order by its key on a new
// connection, finds it and stores nothing again.
TEST_P(ServerOutageTest, ASaleWhoseCommitsAnswerIsLostIsFoundByItsKeyAndStoredOnce) {
    CuttingRelay relay(server->port);
    TillProcess till(tillConnection(relay.port), buyer, widget);
    relay.arm(CuttingRelay::AfterAnswer, "COMMIT", true);
    const std::string answer = till.sale();
    EXPECT_TRUE(relay.didCut());
    ASSERT_TRUE(says(answer, true)) << answer;
    EXPECT_EQ(rows(), "1 orders, 1 lines, stock 9");
    EXPECT_EQ(one("SELECT qeluid FROM OrderHeader"), answer.substr(2));
    // The next sale goes on as ever.
    EXPECT_TRUE(says(till.sale(), true));
    EXPECT_EQ(rows(), "2 orders, 2 lines, stock 8");
}

INSTANTIATE_TEST_SUITE_P(Backends, ServerOutageTest, ::testing::Values(dbtest::Backend::MariaDB),
                         dbtest::backendName);

}  // namespace
