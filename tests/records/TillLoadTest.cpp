// Eight tills at once on one database: each a process of its own that
// connects as the program does (its settings file, its connection classes)
// and sells, takes change back, receives stock and spends gift certificates
// through the program's own save path, while one of them is killed in the
// middle of its work. A second connection then checks with SQL of its own
// that every order is whole, numbers are unique, stock is exact and no
// certificate is spent beyond its value.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "db/qelDatabaseFactory.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "foundation/qelUtilities.h"
#include "records/GiftCertificate.h"
#include "records/KeyedLookupHash.h"
#include "records/ProductInventory.h"
#include "records/SaleStore.h"
#include "tests/records/SalesTestSupport.h"

namespace {

using rectest::ascii;
using rectest::q;
using salestest::SalesTest;

constexpr int tills = 8;
// The till that is killed in the middle of its run, and how many of its
// steps it logs before that.
constexpr int killedTill = tills - 1;
constexpr int stepsBeforeKill = 25;
constexpr int steps = 60;
constexpr int products = 6;
constexpr int startStock = 10000;
// Certificates 0-3: the two tills 2n and 2n+1 spend 30.00 of certificate n
// at the same moment; 4-7: every till spends 20.00 now and then.
constexpr int certificates = 8;
constexpr double certificateValue = 50;

std::string certificateNumber(int n) { return "GC-LOAD-" + std::to_string(1000 + n); }

// What one step of a till did: its kind, its reference, whether it was
// stored and what the till was told.
struct Step {
    std::string kind, reference;
    bool stored = false;
    std::string said;
};

class TillLoadTest : public SalesTest {
protected:
    void SetUp() override {
        SalesTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        build({&ProductInventory::table().schema()});
        for (int i = 0; i < products; ++i) productIds.push_back(product("P" + std::to_string(i), std::to_string(startStock)));
        for (const char* name : {"Ann", "Ben", "Cy"}) customerIds.push_back(customer(name));
        for (int n = 0; n < certificates; ++n) {
            GiftCertificate certificate;
            certificate.CertificateNumber = q(certificateNumber(n));
            certificate.CustomerID = customerIds[0];
            certificate.IssuedToName = q("Dora");
            certificate.PurchaseValue = certificateValue;
            qelString message;
            ASSERT_TRUE(certificate.save(message)) << ascii(message);
        }
    }

    // The settings file of a till, as the program reads it.
    qelString settingsOf(int till) {
        std::ostringstream text;
        if (GetParam() == rectest::Backend::SQLite) {
            text << "[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n[Connection]\r\nDatabaseName="
                 << scratch.folder.file("test.db") << "\r\n";
        } else {
            text << "[CONNECTIONTYPE]\r\nSqlDialect=MariaDB\r\n[Connection]\r\nDatabaseName=" << scratch.name
                 << "\r\nServer=127.0.0.1\r\nPort=" << dbtest::mariadbPort()
                 << "\r\nUserName=qeltest\r\nPassword=qeltest\r\n";
        }
        const std::string path = scratch.folder.file("till" + std::to_string(till) + ".ini");
        std::ofstream(path) << text.str();
        return q(path);
    }

    std::string logOf(int till) { return scratch.folder.file("till" + std::to_string(till) + ".log"); }

    // One till's run, in its own process: connects, says it is ready, waits
    // for the start and logs every step as it ends.
    [[noreturn]] void runTill(int till, const qelString& settings, int ready, int start) {
        registerDatabaseServices();
        getApplication().createDatabase(settings);
        IDatabase* database = getApplication().getDatabase();
        if (!connectDatabase(database, settings)) _exit(2);
        qelRecordStore::useDatabase(database);
        std::ofstream log(logOf(till));
        char c = 'r';
        if (write(ready, &c, 1) != 1 || read(start, &c, 1) != 0) _exit(3);
        std::mt19937 random(static_cast<unsigned>(till) * 7919u + 1u);
        const int last = till == killedTill ? 1000 : steps;
        for (int step = 0; step < last; ++step) {
            const std::string reference = "till" + std::to_string(till) + "-" + std::to_string(step);
            Step done = runStep(till, step, reference, random);
            log << done.kind << '\t' << reference << '\t' << (done.stored ? "stored" : "refused") << '\t' << done.said
                << std::endl;
        }
        _exit(0);
    }

    Step runStep(int till, int step, const std::string& reference, std::mt19937& random) {
        auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
        Step done;
        done.reference = reference;
        qelString message;
        if (step > 0 && step % 5 == 0) {
            done.kind = "receipt";
            ProductInventory receipt;
            receipt.ProductID = productIds[pick(products)];
            receipt.Quantity = 20;
            receipt.Cost = 4;
            receipt.SupplierInvoiceNo = q(reference);
            getTodayDate(receipt.ShipmentDate);
            done.stored = receipt.save(message);
            done.said = ascii(message);
            return done;
        }
        OrderHeader order;
        order.CustomerID = customerIds[pick(customerIds.size())];
        order.ReferenceID = q(reference);
        order.ReferenceType = q("LOAD");
        getTodayDate(order.OrderDate);
        getNowStamp(order.OrderDateTime);
        std::vector<OrderPayment> payments;
        auto pay = [&](const char* type, double amount, const std::string& number) {
            OrderPayment p;
            p.PaymentType = q(type);
            p.PaymentAmount = amount;
            p.PaymentReferenceNo = q(number);
            payments.push_back(p);
        };
        double change = 0;
        if (step == 0 || step % 5 == 3) {
            // A certificate: the pair's own first, a shared one later.
            done.kind = "certificate";
            const bool race = step == 0;
            const int units = race ? 3 : 2;
            addLine(order, productIds[pick(products)], units);
            pay("GiftCard", units * 10.0, certificateNumber(race ? till / 2 : 4 + static_cast<int>(pick(4))));
        } else {
            // A sale of a few lines in any order of products, paid in cash,
            // now and then with change handed back.
            done.kind = "sale";
            const size_t lines = 1 + pick(4);
            double total = 0;
            for (size_t i = 0; i < lines; ++i) {
                const int units = 1 + static_cast<int>(pick(3));
                addLine(order, productIds[pick(products)], units);
                total += units * 10.0;
            }
            const double paid = step % 3 == 0 ? total + 5 : total;
            change = paid - total;
            pay("Cash", paid, "");
        }
        done.stored = SaleStore::store(order, payments, true, change, message);
        done.said = ascii(message);
        return done;
    }

    static void addLine(OrderHeader& order, const qelString& productId, int units) {
        order.addLine(productId, q("P"), qelString(), qelString(), q("Item"), units, 10, qelString(), 0, 0, 0, 0, false,
                      qelString(), false, false, qelString(), q("SALE"), qelString());
    }

    static std::vector<Step> readLog(const std::string& path) {
        std::vector<Step> out;
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            Step s;
            std::string stored;
            std::getline(fields, s.kind, '\t');
            std::getline(fields, s.reference, '\t');
            std::getline(fields, stored, '\t');
            std::getline(fields, s.said);
            s.stored = stored == "stored";
            out.push_back(s);
        }
        return out;
    }

    std::vector<qelString> productIds, customerIds;
};

// The rows of a query, each as its columns joined by '|'.
std::vector<std::string> rows(qelDatabase& db, const std::string& sql, const qelSqlParams& params = {}) {
    std::vector<std::string> out;
    ReadOnlyCursor c;
    if (!c.Open(db.GetNativeConnection(), db.GetDatabaseType(), q(sql), params)) {
        ADD_FAILURE() << "cannot run " << sql << ": " << ascii(c.GetLastError());
        return out;
    }
    while (c.FetchNext()) {
        std::string row;
        for (int i = 0; i < c.GetColumnCount(); ++i) row += (i ? "|" : "") + ascii(c.GetFieldValueAt(i));
        out.push_back(row);
    }
    return out;
}

TEST_P(TillLoadTest, EightTillsAtOnceLoseNothingAndOverspendNoCertificate) {
    int ready[2], start[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(start), 0);
    std::vector<qelString> settings;
    for (int till = 0; till < tills; ++till) settings.push_back(settingsOf(till));
    std::vector<pid_t> pids;
    for (int till = 0; till < tills; ++till) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(ready[0]);
            close(start[1]);
            runTill(till, settings[static_cast<size_t>(till)], ready[1], start[0]);
        }
        pids.push_back(pid);
    }
    close(ready[1]);
    close(start[0]);
    for (int till = 0; till < tills; ++till) {
        char c = 0;
        ASSERT_EQ(read(ready[0], &c, 1), 1) << "a till could not connect";
    }
    const auto began = std::chrono::steady_clock::now();
    close(start[1]);
    // The killed till dies somewhere in the middle of a step.
    for (int wait = 0; readLog(logOf(killedTill)).size() < static_cast<size_t>(stepsBeforeKill); ++wait) {
        ASSERT_LT(wait, 6000) << "the till to be killed made no progress";
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pids[killedTill], SIGKILL);
    int status = 0;
    waitpid(pids[killedTill], &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    for (int till = 0; till < killedTill; ++till) {
        waitpid(pids[static_cast<size_t>(till)], &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "till " << till << ": " << status;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    qelDatabase checker;
    ASSERT_TRUE(connectAgain(checker));
    if (GetParam() == rectest::Backend::SQLite) {
        EXPECT_EQ(dbtest::scalar(checker, "PRAGMA integrity_check"), "ok");
    }

    // Every order whole: lines, payments, change and total agree.
    EXPECT_EQ(rows(checker,
                   "SELECT h.NativeID, h.OrderTotal, h.PaymentsTotal, h.OrderStatus FROM OrderHeader h WHERE NOT ("
                   "(SELECT COUNT(*) FROM OrderDetail d WHERE d.OrderID = h.qeluid) > 0 AND "
                   "ABS((SELECT SUM(d.OrderQuantity * d.UnitPrice) FROM OrderDetail d WHERE d.OrderID = h.qeluid) - "
                   "h.OrderTotal) < 0.005 AND "
                   "ABS(COALESCE((SELECT SUM(p.PaymentAmount) FROM OrderPayment p WHERE p.OrderID = h.qeluid), 0) - "
                   "h.PaymentsTotal) < 0.005 AND "
                   "ABS(h.PaymentsTotal - COALESCE((SELECT SUM(r.RefundAmount) FROM Refund r WHERE r.OrderID = "
                   "h.qeluid), 0) - h.OrderTotal) < 0.005 AND UPPER(h.OrderStatus) = 'SETTLED')"),
              std::vector<std::string>());
    for (const char* table : {"OrderDetail", "OrderPayment", "Refund"})
        EXPECT_EQ(dbtest::scalar(checker, std::string("SELECT COUNT(*) FROM ") + table +
                                              " t WHERE NOT EXISTS (SELECT 1 FROM OrderHeader h WHERE h.qeluid = "
                                              "t.OrderID)"),
                  "0")
            << table << " rows without their order";
    // Order numbers unique.
    EXPECT_EQ(dbtest::scalar(checker, "SELECT COUNT(*) - COUNT(DISTINCT NativeID) FROM OrderHeader"), "0");
    // Stock exact: the start, less what the stored lines sold, plus what was received.
    EXPECT_EQ(rows(checker,
                   "SELECT p.Sku, p.CurrentInventory FROM Product p WHERE ABS(p.CurrentInventory - (? - "
                   "COALESCE((SELECT SUM(d.ShippedQuantity) FROM OrderDetail d WHERE d.ProductID = p.qeluid), 0) + "
                   "COALESCE((SELECT SUM(i.Quantity) FROM ProductInventory i WHERE i.ProductID = p.qeluid), 0))) >= "
                   "0.005",
                   {qelSqlValue(qelString::fromInt(startStock))}),
              std::vector<std::string>());
    // No certificate spent beyond its value; of each raced one, one spend.
    for (int n = 0; n < certificates; ++n) {
        const qelSqlParams hash{qelSqlValue(KeyedLookupHash::of(q(certificateNumber(n))))};
        const double spent = qelString::fromUtf8(dbtest::scalar(checker,
                                                                "SELECT COALESCE(SUM(PaymentAmount), 0) FROM "
                                                                "OrderPayment WHERE ReferenceHash = ?",
                                                                hash))
                                 .toDouble();
        EXPECT_LE(qelMoney::cents(spent), qelMoney::cents(certificateValue)) << certificateNumber(n);
        if (n < tills / 2) {
            EXPECT_EQ(dbtest::scalar(checker, "SELECT COUNT(*) FROM OrderPayment WHERE ReferenceHash = ?", hash), "1")
                << certificateNumber(n);
        }
    }

    // What each till was told agrees with what is stored: a stored step is
    // there once, a refused one left nothing, and every refusal says why.
    std::set<std::string> storedSales, storedReceipts;
    for (const std::string& r : rows(checker, "SELECT ReferenceID FROM OrderHeader")) storedSales.insert(r);
    for (const std::string& r : rows(checker, "SELECT SupplierInvoiceNo FROM ProductInventory"))
        storedReceipts.insert(r);
    int stored = 0, refused = 0, busy = 0;
    for (int till = 0; till < tills; ++till) {
        const std::vector<Step> log = readLog(logOf(till));
        if (till != killedTill) {
            EXPECT_EQ(log.size(), static_cast<size_t>(steps)) << "till " << till;
        }
        for (const Step& s : log) {
            const std::set<std::string>& kept = s.kind == "receipt" ? storedReceipts : storedSales;
            EXPECT_EQ(kept.count(s.reference), s.stored ? 1u : 0u) << s.reference << ": " << s.said;
            if (s.stored) {
                ++stored;
                continue;
            }
            ++refused;
            const bool certificateSpent = s.said.find("remaining balance of") != std::string::npos;
            const bool stayedBusy = s.said.rfind("The database stayed busy", 0) == 0;
            busy += stayedBusy ? 1 : 0;
            EXPECT_TRUE((certificateSpent && s.kind == "certificate") || stayedBusy) << s.reference << ": " << s.said;
        }
    }
    // Of the killed till's last step, all or nothing: whatever it stored is
    // whole (checked above); nothing of it is stored apart from its order.
    EXPECT_GT(stored, tills * steps / 2);
    std::printf("%s: %d steps stored, %d refused (%d of them busy) in %.1f s by %d tills\n",
                GetParam() == rectest::Backend::SQLite ? "SQLite" : "MariaDB", stored, refused, busy, seconds, tills);
}

RECORDS_TEST_BACKENDS(TillLoadTest);

}  // namespace
