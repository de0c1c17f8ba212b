// A long import and another till's sale at the same time: the import of
// 50,000 products keeps all of its rows, and the other till's sale, made
// while the import runs, stores too.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "app/setup/FileImportReader.h"
#include "app/setup/ImportRun.h"
#include "db/qelDatabase.h"
#include "records/Customer.h"
#include "records/OrderHeader.h"
#include "records/Product.h"
#include "tests/app/setup/ProductImportColumns.h"
#include "tests/app/shell/ShellTestSupport.h"

namespace {

using shelltest::ascii;
using shelltest::q;

// Both the length of the file and the number of products expected afterwards, so the two can't
// drift apart.
constexpr int kRows = 50000;

// Supplies what the two processes of the test need: the file the parent imports, and a second
// connection to the same database for the child that plays the other till.
class ImportBesideSaleTest : public shelltest::BuiltDatabaseTest {
protected:
    ImportBesideSaleTest() : BuiltDatabaseTest(true) {}
    // Opens the fixture's database once more through an object of the caller's. SQLite is reached
    // by the path of its file, MariaDB by the scratch database's name on the local server, and the
    // type must be set before connecting there.
    bool connectAgain(qelDatabase& other) {
        dbtest::Scratch& scratch = database.scratch;
        if (GetParam() == dbtest::Backend::SQLite)
            return other.Connect(q(scratch.folder.file("test.db")), qelString(), qelString(), 0, qelString(),
                                 qelString(), 0);
        other.SetDatabaseType(IDatabase::KindMariaDB);
        return other.Connect(q(scratch.name), q("MariaDB Unicode"), q("127.0.0.1"), dbtest::mariadbPort(),
                             q("qeltest"), q("qeltest"), 0);
    }
    std::string productFile() {
        const std::string path = folders.file("products.txt");
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        // There is no heading row, so the reader is not told to skip one. Prices repeat after 90
        // rows: IMP-91 costs 1.50, like IMP-1.
        for (int i = 0; i < kRows; ++i) out << "IMP-" << i << "|Imported lamp no. " << i << "|" << (i % 90) << ".50\n";
        return path;
    }
};

// The import's rows, and once the first of them are written the other till
// is told to sell.
class RowsTellingTheTill : public ImportRowSink {
public:
    // Keeps a reference to the run, which must outlive this sink, and takes over the closing of
    // the pipe end go.
    RowsTellingTheTill(ImportRun& run, int tellAfter, int go) : run(run), tellAfter(tellAfter), go(go) {}
    bool row(const SourceText& text) override {
        run.addRow(text);
        // Closing the pipe is the signal: the child's read then meets the end of the file. The
        // count must reach tellAfter, here 1000 of 50,000 rows, since nothing else in the parent
        // closes this end.
        if (run.rowsRead() == tellAfter) close(go);
        return true;
    }
    bool refused(const qelString& reason) override {
        run.skip(reason);
        return true;
    }

private:
    ImportRun& run;
    int64_t tellAfter;
    int go;
};

TEST_P(ImportBesideSaleTest, AnotherTillSellsWhileFiftyThousandProductsAreImported) {
    Product lamp;
    lamp.Sku = q("LAMP");
    lamp.Name = q("Desk lamp");
    lamp.Price = 25;
    lamp.CategoryID = q("1");
    qelString message;
    ASSERT_TRUE(lamp.save(message)) << ascii(message);
    Customer alice;
    alice.FirstName = q("Alice");
    alice.LastName = q("Moss");
    ASSERT_TRUE(alice.save(message)) << ascii(message);
    const std::string file = productFile();

    // The other till, connected before the import begins.
    int goEnds[2], saidEnds[2];
    ASSERT_EQ(pipe(goEnds), 0);
    ASSERT_EQ(pipe(saidEnds), 0);
    // The lamp and Alice are saved before the fork, so the child finds their keys in its own copy
    // of the memory and needs no query for them.
    const pid_t till = fork();
    if (till == 0) {
        // Without this the child would hold a write end of its own pipe, and its read would never
        // see the end of the file.
        close(goEnds[1]);
        close(saidEnds[0]);
        qelDatabase own;
        // The child needs its own connection, because one inherited through fork would be shared
        // with the parent's import.
        if (!connectAgain(own)) _exit(2);
        qelRecordStore::useDatabase(&own);
        char c = 0;
        // Nothing is ever written to this pipe, so 0, the end of the file, is the expected answer.
        // A byte or an error ends the child with 3.
        if (read(goEnds[0], &c, 1) != 0) _exit(3);
        const auto start = std::chrono::steady_clock::now();
        OrderHeader order;
        order.CustomerID = alice.getUid();
        order.addLine(lamp.getUid(), lamp.Sku, qelString(), qelString(), lamp.Name, 1, 25, qelString(), 0, 0, 0, 0,
                      false, qelString(), false, false, qelString(), q("SALE"), qelString());
        qelString text;
        const bool saved = order.save(std::vector<OrderPayment>(), true, text);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        const std::string said = ascii(text) + " (" + std::to_string(took.count()) + " ms)";
        // The parent reads after the child has ended, so the text has to fit into the pipe's
        // buffer, as this short line does.
        if (write(saidEnds[1], said.data(), said.size()) < 0) _exit(3);
        // _exit leaves out the destructors and exit handlers, which would otherwise clean up the
        // parent's fixture and test state from the child.
        _exit(saved ? 0 : 1);
    }
    close(goEnds[0]);
    // The reading loop below ends when no write end is left open, so the parent has to give up its
    // copy.
    close(saidEnds[1]);

    const auto start = std::chrono::steady_clock::now();
    std::vector<ImportColumn> columns = setuptest::productImportColumns(false);
    ImportRun run(u"PRODUCTS", columns, 0);
    ASSERT_TRUE(run.begin(message)) << ascii(message);
    RowsTellingTheTill rows(run, 1000, goEnds[1]);
    FileImportReader reader;
    reader.path = q(file);
    reader.fieldCount = 3;
    // EXPECT and not ASSERT from here on: a failed import must still reach waitpid and collect the
    // child.
    EXPECT_TRUE(reader.read(rows, message)) << ascii(message);
    EXPECT_TRUE(run.commit(message)) << ascii(message);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);

    int status = 0;
    waitpid(till, &status, 0);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = read(saidEnds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, size_t(n));
    close(saidEnds[0]);
    // The exit code tells where the till stopped: 1 the sale was not saved, 2 no connection, 3
    // trouble with a pipe.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other till's sale: " << said;
    EXPECT_EQ(run.imported(), kRows) << run.report().toUtf8();
    // The pattern leaves out the lamp, which was stored before the import.
    EXPECT_EQ(raw("SELECT COUNT(*) FROM Product WHERE Sku LIKE 'IMP-%'"), std::to_string(kRows));
    EXPECT_EQ(raw("SELECT COUNT(*) FROM OrderHeader"), "1");
    std::printf("the import took %lld ms; the other till's sale: %s\n", static_cast<long long>(took.count()),
                said.c_str());
}

INSTANTIATE_TEST_SUITE_P(Backends, ImportBesideSaleTest,
                         ::testing::Values(dbtest::Backend::SQLite, dbtest::Backend::MariaDB), dbtest::backendName);

}  // namespace
