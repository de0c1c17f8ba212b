// Speed of the payments: a card payment's round trip to the gateway stand-in
// on 127.0.0.1 over HTTPS (target: under 20 ms), and the close of a shift
// that took 100,000 payments (target: under 200 ms, within 2x of the same
// three sums run as plain statements on a raw sqlite3 connection to the
// same file).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <fstream>
#include <string>

#include "app/payments/ShiftTakings.h"
#include "app/payments/qelPaymentGatewayHelper.h"
#include "app/shell/SchemaBuild.h"
#include "bench/BenchFolder.h"
#include "bench/BenchTiming.h"
#include "db/qelDatabase.h"
#include "foundation/qelApplication.h"
#include "records/qelRecordStore.h"
#include "tests/app/payments/GatewayTestServer.h"

namespace {

qelString text(const std::string& s) { return qelString::fromUtf8(s); }

BenchFolder& folder() {
    // Created at first use and shared by both benchmarks, so the settings file and the shift
    // database lie in one folder.
    static BenchFolder f("qelpaybench");
    return f;
}

void useFolder() {
    // Both benchmarks call this, in whatever order they are chosen to run; only the first call
    // sets the folders.
    static bool done = false;
    if (done) return;
    done = true;
    getApplication().setFolders(text(folder().path), text(folder().path), text(folder().file("QoRental.ini")));
}

void BM_CardPaymentRoundTrip(benchmark::State& state) {
    useFolder();
    std::string certificate, key;
    paymentstest::GatewayTestServer server;
    // The certificate must be made first, since the call fills in the two strings that the server
    // starts with.
    if (!paymentstest::makeTestCertificate(folder().path, "bench", certificate, key) ||
        !server.start(certificate, key)) {
        state.SkipWithError("the gateway stand-in did not start");
        return;
    }
    // Written after the server has started, because the address needs its port. The temporary
    // stream closes at the end of the statement, so the settings are on disk before the gateway
    // object is created.
    std::ofstream(folder().file("QoRental.ini"))
        << "[PaymentGateway]\r\nProductionHost=localhost:" << server.port()
        << "\r\nCertificateAuthorityFile=" << certificate << "\r\n";
    qelPaymentGatewayHelper gateway;
    gateway.setPaymentGateway(u"Authorize.Net");
    qelString secret;
    secret.assignUtf8(paymentstest::gatewayKey);
    gateway.setCredentials(text(paymentstest::gatewayLogin), secret);
    double micros = 0;
    int n = 0;
    for (auto _ : state) {
        qelString code, id;
        // Timed by hand around the call alone, which keeps the clearing of the server's requests
        // out of round_trip_ms.
        const auto start = std::chrono::steady_clock::now();
        const bool answered = gateway.authorizeAndCapture(code, id, u"12.50", text(paymentstest::approvedCard),
                                                          u"1230", qelString(), qelString(), qelString(), qelString(),
                                                          qelString(), qelString());
        micros += microsSince(start);
        ++n;
        // An error ends the loop after this pass; the remaining lines of the body still run.
        if (!answered || !gateway.isApproved()) state.SkipWithError("the card was not approved");
        server.clearRequests();
    }
    state.counters["round_trip_ms"] = micros / n / 1000.0;
    state.counters["target_ms"] = 20;
}

// A shift of employee E1 that took 100,000 payments, with a few refunds and
// expenses, among the rows of 9 other employees.
struct ShiftFixture {
    qelDatabase db;
    // A second connection to the same file, owned by the fixture, for filling the tables and for
    // the plain sums.
    sqlite3* raw = nullptr;
    CashierShift shift;
    // Stays false when connecting or building the tables fails; the benchmark must check it before
    // using the rest.
    bool ready = false;

    ShiftFixture() {
        useFolder();
        const std::string path = folder().file("shift.db");
        db.SetDatabaseType(IDatabase::KindSQLite);
        qelString error;
        if (db.Connect(text(path), qelString(), qelString(), 0, qelString(), qelString(), 0) != 1 ||
            !buildSchema(db, error))
            return;
        qelRecordStore::useDatabase(&db);
        // Opened without the create flag, so it relies on the file that Connect and buildSchema
        // have made. NOMUTEX means that only one thread at a time may use this connection.
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        // Waits up to 10 seconds when the other connection holds a lock, instead of failing at
        // once.
        sqlite3_busy_timeout(raw, 10000);
        exec("BEGIN");
        // Counts x from 0 to 999,999 and deals the rows to ten employees, so E1 gets 100,000 of
        // them. x is also the millisecond of the day: 61,001 belongs to E1 and is stamped
        // 20250110000101001. The last stamp is at 00:16:39.999, well inside the shift.
        exec("INSERT INTO OrderPayment (qeluid, lastupdatedate, updatedatetime, locationid, isactive, EmployeeID, "
             "PaymentType, PaymentDate, PaymentAmount) WITH RECURSIVE c(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM c "
             "WHERE x < 999999) SELECT 'P' || x, '20250110', printf('20250110%02d%02d%02d%03d', (x / 3600000) % 24, "
             "(x / 60000) % 60, (x / 1000) % 60, x % 1000), '1', 'Y', 'E' || (x % 10), CASE x % 3 WHEN 0 THEN 'Cash' "
             "WHEN 1 THEN 'CreditCard' ELSE 'Check' END, '20250110', 12.5 FROM c");
        // 1,000 cash refunds of 3.0 spread over the hours of the day; 100 of them are E1's, 300 in
        // total.
        exec("INSERT INTO Refund (qeluid, lastupdatedate, updatedatetime, locationid, isactive, EmployeeID, "
             "PaymentType, RefundDate, RefundAmount) WITH RECURSIVE c(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM c "
             "WHERE x < 999) SELECT 'R' || x, '20250110', printf('20250110%02d0000000', x % 24), '1', 'Y', "
             "'E' || (x % 10), 'Cash', '20250110', 3.0 FROM c");
        // 1,000 cash expenses of 2.0, of which E1 paid 100, or 200 in total.
        exec("INSERT INTO Expense (qeluid, lastupdatedate, updatedatetime, locationid, isactive, PaidByID, "
             "PaidToName, PaymentType, PaymentDate, PaymentAmount) WITH RECURSIVE c(x) AS (SELECT 0 UNION ALL SELECT "
             "x + 1 FROM c WHERE x < 999) SELECT 'X' || x, '20250110', '20250110000000000', '1', 'Y', 'E' || (x % 10), "
             "'Supplier', 'Cash', '20250110', 2.0 FROM c");
        exec("COMMIT");
        // Gathers the statistics by which SQLite's planner chooses indexes, now that the rows are
        // in.
        exec("ANALYZE");
        shift.EmployeeID = text("E1");
        // Times are fixed-width digit strings, so comparing them as text gives their order in
        // time. The two bounds take in the whole day.
        shift.InDateTime = text("20250110000000000");
        shift.OutDateTime = text("20250110235959999");
        shift.IsCheckedOut = 1;
        ready = true;
    }
    ~ShiftFixture() {
        // The record store must let go of db before it is closed.
        qelRecordStore::useDatabase(nullptr);
        if (raw) sqlite3_close_v2(raw);
        db.Close();
    }
    void exec(const char* sql) { sqlite3_exec(raw, sql, nullptr, nullptr, nullptr); }
    double sum(const char* sql, const std::vector<std::string>& values) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(raw, sql, -1, &s, nullptr);
        for (size_t i = 0; i < values.size(); ++i)
            sqlite3_bind_text(s, static_cast<int>(i) + 1, values[i].c_str(), -1, SQLITE_TRANSIENT);
        double total = 0;
        while (sqlite3_step(s) == SQLITE_ROW) total += sqlite3_column_double(s, sqlite3_column_count(s) - 1);
        sqlite3_finalize(s);
        return total;
    }
    // The same three sums as plain statements.
    double rawSums() {
        // With the rows above this gives 1,250,000 for payments, 300 for refunds and 200 for
        // expenses. The payments come as one row per type, which sum() adds together. Expenses are
        // bounded by PaymentDate, a day of eight digits, and not by the time stamp.
        return sum("SELECT PaymentType, SUM(PaymentAmount) FROM OrderPayment WHERE EmployeeID = ? COLLATE NOCASE AND "
                   "updatedatetime >= ? AND updatedatetime <= ? GROUP BY PaymentType",
                   {"E1", "20250110000000000", "20250110235959999"}) +
               sum("SELECT SUM(RefundAmount) FROM Refund WHERE EmployeeID = ? AND updatedatetime >= ? AND "
                   "updatedatetime <= ? AND UPPER(PaymentType) = 'CASH'",
                   {"E1", "20250110000000000", "20250110235959999"}) +
               sum("SELECT SUM(PaymentAmount) FROM Expense WHERE PaidByID = ? AND PaymentDate >= ? AND "
                   "PaymentDate <= ? AND UPPER(PaymentType) = 'CASH'",
                   {"E1", "20250110", "20250110"});
    }
};

void BM_CloseShiftOver100kPayments(benchmark::State& state) {
    // Static, so the million rows are inserted once and serve the later repetitions too.
    static ShiftFixture f;
    if (!f.ready) {
        state.SkipWithError("the database was not built");
        return;
    }
    interleaved(
        state,
        [&](int) {
            ShiftTakings takings;
            // A third of the payments are cash, so a cash total of zero means that the rows were
            // not found.
            if (!computeShiftTakings(f.shift, takings) || takings.cashPayments <= 0)
                state.SkipWithError("no takings summed");
        },
        [&](int) { benchmark::DoNotOptimize(f.rawSums()); }, "plain_sql_ms");
    state.counters["target_ms"] = 200;
}

}  // namespace

// A fixed count keeps the number of HTTPS round trips the same from run to run.
BENCHMARK(BM_CardPaymentRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_CloseShiftOver100kPayments)->Unit(benchmark::kMillisecond)->Repetitions(3);
