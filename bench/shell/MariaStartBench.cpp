// The start of a till on MariaDB over a store of 1,000,000 products in the
// program's own schema, on the server QEL_MARIADB_PORT names (scripts/bench.sh
// --mariadb starts one): the connect, the cipher key's check and the mend of
// stored texts, as the program runs them before its first screen.
// - recorded: the mend's upgrade step is recorded as ran, as at every start
//   after the first;
// - scan: the step's row is taken away before each start, so the start scans
//   every text column of every table for texts ended by NULs (what every
//   start did before the step was recorded).
// The plain side connects with plain ODBC calls and the same session
// settings, and reads the key check's row and the step's row.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/shell/DatabaseKey.h"
#include "app/shell/SchemaBuild.h"
#include "bench/BenchTiming.h"
#include "bench/RawOdbc.h"
#include "db/ReadOnlyCursor.h"
#include "db/qelDatabase.h"
#include "records/qelRecordStore.h"

namespace {

const char* const kDatabase = "qelstartbench";

int serverPort() {
    const char* port = std::getenv("QEL_MARIADB_PORT");
    return port ? std::atoi(port) : 0;
}

bool connect(qelDatabase& db, int port) {
    db.SetDatabaseType(IDatabase::KindMariaDB);
    return db.Connect(qelString::fromUtf8(kDatabase), u"MariaDB Unicode", u"127.0.0.1", port, u"qeltest", u"qeltest",
                      0) != 0;
}

// The program's schema and 1,000,000 products of a hardware store, made once
// on the server and kept there for the runs after; false after telling the
// benchmark why not.
bool storeReady(benchmark::State& state, int port) {
    static int ready = -1;
    static std::string problem;
    if (ready == 0) state.SkipWithError(problem.c_str());
    if (ready >= 0) return ready == 1;
    ready = 0;
    qelDatabase db;
    db.SetDatabaseType(IDatabase::KindMariaDB);
    if (!db.CreateDatabase(qelString::fromUtf8(kDatabase), u"MariaDB Unicode", u"127.0.0.1", port, u"qeltest",
                           u"qeltest", 0)) {
        problem = "no MariaDB server could be reached";
        state.SkipWithError(problem.c_str());
        return false;
    }
    ReadOnlyCursor probe;
    if (db.OpenCursor(probe, u"SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() AND "
                             u"TABLE_NAME = 'BenchReady'",
                      {}) &&
        probe.FetchNext() && probe.GetFieldValueAt(0).toInt() == 1) {
        ready = 1;
        return true;
    }
    probe.Close();
    qelRecordStore::useDatabase(&db);
    qelString error;
    const bool built =
        buildSchema(db, error) &&
        db.ExecuteSql(
            u"INSERT INTO Product (qeluid, lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, "
            u"CreatedDate, Sku, Name, ManufacturerSku, BinLocation, Size, Color, Make, Price, ProductCost, CurrentInventory, "
            u"IsServiceProduct, IsRentalProduct, IsSerialized) SELECT CONCAT('P', seq), '20240101', LPAD(seq, 9, '0'), "
            u"CONCAT('20240101', LPAD(seq, 9, '0')), '1', IF(seq % 100 = 0, 'N', 'Y'), '20240101', "
            u"CONCAT(ELT(1 + seq % 6, 'HW', 'KT', 'EL', 'PL', 'GD', 'PT'), '-', LPAD(seq, 6, '0')), "
            u"CONCAT(ELT(1 + seq % 10, 'Acme', 'Norden', 'Kestrel', 'Summit', 'Harbor', 'Vela', 'Orion', 'Birch', "
            u"'Falcon', 'Granite'), ' ', ELT(1 + (seq * 7) % 6, 'Steel', 'Brass', 'Oak', 'Compact', 'Cordless', "
            u"'Classic'), ' ', ELT(1 + (seq * 13) % 8, 'Widget', 'Washer', 'Hinge', 'Bracket', 'Lamp', 'Kettle', "
            u"'Wrench', 'Drill'), ' ', ELT(1 + (seq * 3) % 5, '6 mm', '10 mm', 'Small', 'Large', '2 m')), "
            u"CONCAT('ACM-', LPAD((seq * 7919) % 100000, 5, '0')), CONCAT('Aisle ', seq % 40), "
            u"ELT(1 + seq % 4, 'S', 'M', 'L', 'XL'), ELT(1 + seq % 5, 'Red', 'Blue', 'Black', 'White', 'Grey'), "
            u"ELT(1 + seq % 3, 'Acme', 'Norden', 'Summit'), "
            u"50 + seq % 500, 30 + seq % 300, seq % 200, IF(seq % 100 = 1, 'Y', 'N'), IF(seq % 100 = 2, 'Y', 'N'), "
            u"'N' FROM seq_1_to_1000000") &&
        db.ExecuteSql(u"CREATE TABLE BenchReady (v INT)");
    qelRecordStore::useDatabase(nullptr);
    if (!built) {
        if (error.isEmpty()) db.GetLastError(error);
        problem = "the store could not be made: " + error.toUtf8();
        state.SkipWithError(problem.c_str());
        return false;
    }
    ready = 1;
    return true;
}

// The database part of the program's start, on a connection of its own.
bool start(int port) {
    qelDatabase db;
    if (!connect(db, port)) return false;
    qelRecordStore::useDatabase(&db);
    qelString problem;
    const bool keyed = checkDatabaseKey(db, problem);
    mendStoredTexts(db);
    qelRecordStore::useDatabase(nullptr);
    db.Close();
    return keyed;
}

void plainStart(int port) {
    RawOdbc raw(port, kDatabase);
    raw.read("SELECT * FROM CipherKeyCheck ORDER BY NativeID", {});
    raw.read("SELECT COUNT(*) FROM UpgradeStep WHERE StepName = ?",
             {"TextsEndedByNulsMended"});
}

// Arguments: whether the mend's step is recorded as ran.
void BM_MariaStartOnMillionProducts(benchmark::State& state) {
    const int port = serverPort();
    if (!port) {
        state.SkipWithError("no MariaDB server (set QEL_MARIADB_PORT or run scripts/bench.sh --mariadb)");
        return;
    }
    if (!storeReady(state, port)) return;
    const bool recorded = state.range(0) != 0;
    qelDatabase setter;
    if (!connect(setter, port)) {
        state.SkipWithError("no second connection");
        return;
    }
    // The first start records the step.
    if (recorded && !start(port)) {
        state.SkipWithError("the start failed");
        return;
    }
    double oursUs = 0, plainUs = 0;
    int64_t n = 0;
    auto ours = [&] {
        // Outside the time: the step taken away again.
        if (!recorded) setter.ExecuteSql(u"DELETE FROM UpgradeStep");
        const auto since = std::chrono::steady_clock::now();
        start(port);
        oursUs += microsSince(since);
    };
    auto plain = [&] {
        const auto since = std::chrono::steady_clock::now();
        plainStart(port);
        plainUs += microsSince(since);
    };
    for (auto _ : state) inTurn(n++, ours, plain);
    state.counters["ours_ms"] = oursUs / static_cast<double>(n) / 1000.0;
    state.counters["plain_ms"] = plainUs / static_cast<double>(n) / 1000.0;
    state.counters["ratio"] = oursUs / plainUs;
    state.SetLabel(recorded ? "recorded" : "scan");
}

}  // namespace

BENCHMARK(BM_MariaStartOnMillionProducts)->ArgName("recorded")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->Iterations(6);
