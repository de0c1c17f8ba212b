// The whole database copied into another one, table by table.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "app/shell/DatabaseExport.h"
#include "app/shell/SchemaBuild.h"
#include "records/OrderHeader.h"
#include "records/qelRecordStore.h"
#include "tests/app/shell/ShellTestSupport.h"

using namespace shelltest;

namespace {

qelString text(dbtest::TestDatabase& db, const std::string& sql) {
    ReadOnlyCursor c;
    if (!db.OpenCursor(c, {q(sql), {}}) || !c.FetchNext()) return u"<none>";
    return c.GetFieldValueAt(0);
}

// The parameter is the target's backend in the first test and the source's in the second; the
// other side is SQLite in both.
class DatabaseExportTest : public ::testing::TestWithParam<dbtest::Backend> {
protected:
    // A source with one table of the program's form and three rows.
    void fillSource(dbtest::TestDatabase& db) {
        // CreateTable brings qeluid, isactive and NativeID with it; only the two columns below are
        // added by hand.
        ASSERT_TRUE(db.CreateTable(u"Thing"));
        ASSERT_TRUE(db.AddColumn(u"Thing", u"Name", u"varchar", 0, 40, 0, 0, 0, 0, 0, qelString()));
        ASSERT_TRUE(db.AddColumn(u"Thing", u"Amount", u"decimal", 0, 0, 0, 0, 0, 0, 0, qelString()));
        // The values that are easy to damage in a copy: a quote and a backslash, a non-ASCII
        // letter, an empty text, a missing number and a negative one. An empty third entry is
        // bound as NULL, so a2 has no Amount, while the empty Name of a3 is bound as text.
        const char* rows[][3] = {{"a1", "O'Brien \\", "12.50"}, {"a2", "Zoë", ""}, {"a3", "", "-3.00"}};
        for (auto& r : rows)
            ASSERT_TRUE(db.ExecuteSql(u"INSERT INTO Thing (qeluid, Name, Amount, isactive) VALUES (?, ?, ?, 'Y')",
                                      {q(r[0]), qelString::fromUtf8(r[1]),
                                       *r[2] ? qelSqlValue(q(r[2])) : qelSqlValue::null()}));
    }
};

TEST_P(DatabaseExportTest, EveryRowArrivesWithItsKeyAndNumberAndASecondExportIsRefused) {
    dbtest::Scratch source(dbtest::Backend::SQLite);
    OPEN_SCRATCH(source);
    fillSource(source.db);
    dbtest::Scratch target(GetParam());
    OPEN_SCRATCH(target);

    qelString error;
    ASSERT_TRUE(exportDatabase(source.db, target.db, error)) << ascii(error);
    EXPECT_EQ(dbtest::scalar(target.db, "SELECT COUNT(*) FROM Thing"), "3");
    EXPECT_TRUE(text(target.db, "SELECT Name FROM Thing WHERE qeluid='a2'") == u"Zo\u00eb");
    EXPECT_EQ(dbtest::scalar(target.db, "SELECT Name FROM Thing WHERE qeluid='a1'"), "O'Brien \\");
    // Compared with the source's own number, so a target that numbered the rows afresh in another
    // order would fail.
    EXPECT_EQ(dbtest::scalar(target.db, "SELECT NativeID FROM Thing WHERE qeluid='a3'"),
              dbtest::scalar(source.db, "SELECT NativeID FROM Thing WHERE qeluid='a3'"));
    EXPECT_EQ(dbtest::scalar(target.db, "SELECT COUNT(*) FROM Thing WHERE Amount IS NULL"), "1");

    // The target now holds three rows, so this call must fail, name the table and leave the count
    // at 3.
    EXPECT_FALSE(exportDatabase(source.db, target.db, error));
    EXPECT_NE(ascii(error).find("already holds rows in table Thing"), std::string::npos) << ascii(error);
    EXPECT_EQ(dbtest::scalar(target.db, "SELECT COUNT(*) FROM Thing"), "3") << "nothing copied twice";
}

// A second program saves orders (three lines, two payments each) all the
// time the export runs: every order in the copy has exactly its lines and
// payments, and no line or payment lacks its order.
TEST_P(DatabaseExportTest, OrdersSavedDuringTheExportArriveWholeOrNotAtAll) {
    dbtest::Scratch source(GetParam());
    OPEN_SCRATCH(source);
    // The record store is shared state: insert and OrderHeader::save below take no database and
    // work on the one set here.
    qelRecordStore::useDatabase(&source.db);
    qelString error;
    ASSERT_TRUE(buildSchema(source.db, error)) << ascii(error);
    auto insert = [](const char16_t* table, std::vector<FieldValue> values) {
        qelString key, number, message;
        EXPECT_TRUE(qelRecordStore::insert(table, values, key, number, message)) << ascii(message);
        return key;
    };
    const qelString customer = insert(u"Customer", {{u"Name", u"Alice"}, {u"Balance", u"0"}});
    const qelString product = insert(u"Product", {{u"Sku", u"W1"}, {u"Name", u"Widget"}, {u"Price", u"10"},
                                                  {u"CurrentInventory", u"1000000"}});
    auto saveOrder = [&] {
        OrderHeader order;
        order.CustomerID = customer;
        for (int i = 0; i < 3; ++i)
            order.addLine(product, u"W1", qelString(), qelString(), u"Widget", 1, 10, qelString(), 0, 0, 0, 0, false,
                          qelString(), false, false, qelString(), u"SALE", qelString());
        // Two payments of 15 make 30, which matches three lines at 10.
        std::vector<OrderPayment> payments(2);
        for (OrderPayment& p : payments) {
            p.PaymentType = u"Cash";
            p.PaymentAmount = 15;
        }
        qelString message;
        return order.save(payments, true, message);
    };
    // One order exists before the fork, so a count above 1 in a copy shows that orders of the
    // second program arrived too.
    ASSERT_TRUE(saveOrder());

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        close(ready[0]);
        // The child opens its own connection, because one inherited through fork must not be used
        // by both processes.
        qelDatabase own;
        own.SetDatabaseType(source.db.GetDatabaseType());
        const bool sqlite = GetParam() == dbtest::Backend::SQLite;
        if (!own.Connect(sqlite ? q(source.folder.file("test.db")) : q(source.name), q(sqlite ? "" : "MariaDB Unicode"),
                         q("127.0.0.1"), dbtest::mariadbPort(), q("qeltest"), q("qeltest"), 0))
            _exit(2);
        qelRecordStore::useDatabase(&own);
        // The loop has no end of its own: the child leaves through _exit, which skips the
        // destructors and exit handlers inherited from the parent, or is killed.
        for (int saved = 0;; ++saved) {
            if (!saveOrder()) _exit(3);
            // The byte goes out after the third save (saved is 0, 1, 2), so the first export
            // starts with at least four orders stored.
            if (saved == 2 && write(ready[1], "x", 1) != 1) _exit(4);
        }
    }
    // With the parent's write end closed, read returns 0 if the child exits early, instead of
    // waiting forever.
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1) << "the saving program did not start";
    std::vector<std::unique_ptr<dbtest::Scratch>> copies;
    for (int round = 0; round < 2; ++round) {
        // Each round needs a new target, since an export into a filled one is refused.
        copies.push_back(std::make_unique<dbtest::Scratch>(dbtest::Backend::SQLite));
        OPEN_SCRATCH(*copies.back());
        EXPECT_TRUE(exportDatabase(source.db, copies.back()->db, error)) << ascii(error);
    }
    // The saver may die in the middle of an order; the checks below read only the finished copies.
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    close(ready[0]);
    qelRecordStore::useDatabase(nullptr);
    for (auto& copy : copies) {
        EXPECT_GT(std::stoi(dbtest::scalar(copy->db, "SELECT COUNT(*) FROM OrderHeader")), 1);
        // Counts the orders with a wrong number of parts: one with three lines but a single
        // payment would make this 1.
        EXPECT_EQ(dbtest::scalar(copy->db, "SELECT COUNT(*) FROM OrderHeader h WHERE "
                                           "(SELECT COUNT(*) FROM OrderDetail d WHERE d.OrderID = h.qeluid) <> 3 OR "
                                           "(SELECT COUNT(*) FROM OrderPayment p WHERE p.OrderID = h.qeluid) <> 2"),
                  "0");
        // The opposite direction: a line or payment without its header is invisible to the query
        // above, which starts from the headers.
        for (const char* child : {"OrderDetail", "OrderPayment"})
            EXPECT_EQ(dbtest::scalar(copy->db, std::string("SELECT COUNT(*) FROM ") + child +
                                                   " c WHERE NOT EXISTS (SELECT 1 FROM OrderHeader h WHERE "
                                                   "h.qeluid = c.OrderID)"),
                      "0")
                << child;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, DatabaseExportTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace
