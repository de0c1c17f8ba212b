// Speed of the business reports on SQLite: the daily sales report, as the
// report screen builds and previews it, over a month of 1,000,000 order
// lines, against the same statement with the same values run through a
// plain sqlite3 connection to the same file; and the rebuild of the stored
// balances of 100,000 customers, in seconds.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "app/reports/CustomerBalance.h"
#include "app/reports/ReportBuilders.h"
#include "app/reports/ReportQueries.h"
#include "app/shell/SchemaBuild.h"
#include "bench/BenchFolder.h"
#include "bench/BenchTiming.h"
#include "db/qelDatabase.h"
#include "foundation/qelApplication.h"
#include "print/qelReportViewer.h"
#include "records/qelRecordStore.h"

namespace {

// Fills one SQLite file with a generated month of trade and times two report jobs on it. The
// application's own connection runs the reports, while a second, raw connection loads the rows and
// serves as the plain side of the comparison. Both benchmarks share one lazily built data set,
// made before their timed loops start. Each also checks its result's size, so a run over missing
// data ends as an error instead of a fast time.
qelString text(const std::string& s) { return qelString::fromUtf8(s); }

// Members are destroyed in reverse order, so db goes before the folder that holds its file.
struct Month {
    BenchFolder folder{"qelreportbench"};
    qelDatabase db;
    sqlite3* raw = nullptr;

    Month() {
        const std::string path = folder.file("month.db");
        db.Connect(text(path), qelString(), qelString(), 0, qelString(), qelString(), 0);
        qelRecordStore::useDatabase(&db);
        getApplication().useDatabase(&db);
        qelString error;
        buildSchema(db, error);
        // Without SQLITE_OPEN_CREATE this needs the file to exist already, so it follows Connect
        // and buildSchema.
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_busy_timeout(raw, 10000);
        // The journal mode is stored in the file, so it holds for both connections. It cannot be
        // switched to WAL inside a transaction, hence its place before BEGIN.
        exec("PRAGMA journal_mode = WAL");
        exec("BEGIN");
        // 100,000 customers, 2,000 products, 100,000 settled orders of 10
        // lines over 30 days, a payment with each order and 10,000 refunds.
        exec("INSERT INTO Customer (qeluid, lastupdatedate, updatedatetime, locationid, isactive, Name, Balance) "
             "WITH RECURSIVE c(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM c WHERE x < 99999) SELECT 'C' || x, "
             "'20250101', '20250101000000000', '1', 'Y', 'Customer ' || x, 0 FROM c");
        // The recursion adds x + 1 while x < 1999, so x runs from 0 to 1999 and gives P0 to P1999,
        // the keys that x % 2000 picks in the order lines.
        exec("INSERT INTO Product (qeluid, lastupdatedate, updatedatetime, locationid, isactive, Sku, Name, Price, "
             "ProductCost) WITH RECURSIVE c(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM c WHERE x < 1999) SELECT "
             "'P' || x, '20250101', '20250101000000000', '1', 'Y', 'SKU' || x, 'Item ' || x, 10.0, 4.0 FROM c");
        // Order x belongs to customer x and falls on day x % 30 + 1: order 44 is dated 20250115
        // and stamped 20250115000000044.
        exec("INSERT INTO OrderHeader (qeluid, lastupdatedate, updatedatetime, locationid, isactive, OrderDate, "
             "CustomerID, OrderStatus, OrderTotal, PaymentsTotal, GratuityAmount) WITH RECURSIVE c(x) AS (SELECT 0 "
             "UNION ALL SELECT x + 1 FROM c WHERE x < 99999) SELECT 'H' || x, printf('202501%02d', x % 30 + 1), "
             "printf('202501%02d%09d', x % 30 + 1, x), '1', 'Y', printf('202501%02d', x % 30 + 1), 'C' || x, "
             "'Settled', 108.0, 108.0, 1.0 FROM c");
        exec("INSERT INTO OrderDetail (qeluid, lastupdatedate, updatedatetime, locationid, isactive, OrderID, "
             "ItemType, CustomerID, ProductID, Sku, Name, OrderQuantity, UnitPrice, Tax1Rate, Tax1Amount, "
             "DiscountRate, DiscountRateIsAmount, ProductCost) WITH RECURSIVE c(x) AS (SELECT 0 UNION ALL SELECT x "
             "+ 1 FROM c WHERE x < 999999) SELECT 'D' || x, printf('202501%02d', (x / 10) % 30 + 1), "
             "printf('202501%02d%09d', (x / 10) % 30 + 1, x), '1', 'Y', 'H' || (x / 10), CASE WHEN x % 50 = 0 THEN "
             "'RETURN' ELSE 'SALE' END, 'C' || (x / 10), 'P' || (x % 2000), 'SKU' || (x % 2000), 'Item', 1, 10.0, "
             "8.0, 0.8, x % 3, 'N', 4.0 FROM c");
        exec("INSERT INTO OrderPayment (qeluid, lastupdatedate, updatedatetime, locationid, isactive, OrderID, "
             "CustomerID, PaymentType, PaymentDate, PaymentAmount) WITH RECURSIVE c(x) AS (SELECT 0 UNION ALL SELECT "
             "x + 1 FROM c WHERE x < 99999) SELECT 'Y' || x, printf('202501%02d', x % 30 + 1), printf('202501%02d"
             "%09d', x % 30 + 1, x), '1', 'Y', 'H' || x, 'C' || x, 'Cash', printf('202501%02d', x % 30 + 1), 100.0 "
             "FROM c");
        // Refund x goes to customer x * 10, so every tenth customer has one, up to C99990.
        exec("INSERT INTO Refund (qeluid, lastupdatedate, updatedatetime, locationid, isactive, CustomerID, "
             "RefundDate, RefundAmount) WITH RECURSIVE c(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM c WHERE x < "
             "9999) SELECT 'R' || x, '20250115', '20250115000000000', '1', 'Y', 'C' || (x * 10), '20250115', 2.5 "
             "FROM c");
        exec("COMMIT");
        // Runs after the load so that the planner's statistics describe the full tables.
        exec("ANALYZE");
    }
    // The shared pointers are cleared here because db is destroyed only after this body ends.
    ~Month() {
        sqlite3_close_v2(raw);
        getApplication().useDatabase(nullptr);
        qelRecordStore::useDatabase(nullptr);
    }
    void exec(const char* sql) { sqlite3_exec(raw, sql, nullptr, nullptr, nullptr); }

    // The statement with its values bound as texts, every column of every row read.
    size_t read(const qelSqlStatement& s) {
        std::string sql;
        s.text.toUtf8(sql);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(raw, sql.c_str(), -1, &stmt, nullptr);
        for (size_t i = 0; i < s.params.size(); ++i) {
            const std::u16string& v = s.params[i].text();
            // Parameters count from 1 and the length is in bytes, two for each UTF-16 unit.
            sqlite3_bind_text16(stmt, static_cast<int>(i) + 1, v.data(), static_cast<int>(v.size() * 2),
                                SQLITE_TRANSIENT);
        }
        size_t cells = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) cells += sqlite3_column_bytes16(stmt, c) >= 0;
        sqlite3_finalize(stmt);
        return cells;
    }
};

// The first call pays for the load; later calls only point the record store at the same database
// again.
Month& month() {
    static std::unique_ptr<Month> m = std::make_unique<Month>();
    qelRecordStore::useDatabase(&m->db);
    return *m;
}

void BM_DailySalesReportAmong1MLines(benchmark::State& state) {
    Month& m = month();
    const qelString day = u"20250115";
    interleaved(
        state,
        [&](int) {
            // A fresh viewer each round makes building and preview start over.
            qelReportViewer report;
            buildDetailedSalesReport(report, day, day, qelString(), qelString());
            qelString error;
            if (!report.showPreview(error) || report.getLineCount() != 2000)
                state.SkipWithError((error.toUtf8() + " lines " + std::to_string(report.getLineCount())).c_str());
        },
        [&](int) { benchmark::DoNotOptimize(m.read(buildDetailedSalesQuery(day, day, qelString(), qelString()))); },
        "sqlite3_ms");
}

void BM_BalanceRebuildOf100kCustomers(benchmark::State& state) {
    month();
    for (auto _ : state) {
        int64_t count = 0;
        qelString message;
        // The expected count is the number of customers loaded, so the two must change together.
        if (!rebuildCustomerBalances(count, message) || count != 100000) state.SkipWithError("no rebuild");
    }
}

}  // namespace

BENCHMARK(BM_DailySalesReportAmong1MLines)->Unit(benchmark::kMillisecond)->Repetitions(3);
// The fixed single iteration keeps the library from repeating a rebuild to reach its minimum time.
BENCHMARK(BM_BalanceRebuildOf100kCustomers)->Unit(benchmark::kSecond)->Iterations(1);
