// Speed of the database layer against raw sqlite3 calls on a 1,000,000-row
// table, and the same work on a MariaDB server when QEL_MARIADB_PORT names
// one (scripts/mariadb-test-server.sh starts it).
//
// Each comparison times both sides in the same run and reports the figures
// in microseconds and their ratio as counters.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "db/qelDatabase.h"

namespace {

constexpr int kRows = 1000000;

qelString text(const std::string& ascii) { return qelString::fromUtf8(ascii); }

double microsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

std::string privateFolder() {
    static std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "qeldbbench-XXXXXX").string();
        return std::string(mkdtemp(pattern.data()) ? pattern.c_str() : "/tmp");
    }();
    return folder;
}

// One populated database per backend, made once for the whole run.
struct Fixture {
    std::unique_ptr<qelDatabase> db;
    std::vector<std::string> keys;
    std::string sqlitePath;
    bool ready = false;
};

void createProductTable(qelDatabase& db) {
    db.CreateTable(text("Product"));
    db.AddColumn(text("Product"), text("Sku"), text("varchar"), 80, 30, 0, 0, 0, 0, 0, qelString());
    db.AddColumn(text("Product"), text("Name"), text("varchar"), 80, 60, 0, 0, 0, 0, 0, qelString());
    db.AddColumn(text("Product"), text("Price"), text("decimal"), 80, 0, 0, 0, 0, 0, 0, qelString());
    db.AddColumn(text("Product"), text("Category"), text("varchar"), 80, 20, 0, 0, 0, 0, 0, qelString());
    db.CreateIndex(text("Product"), text("Sku"), 0);
    db.CreateIndex(text("Product"), text("Category"), 0);
}

// Rows keyed K<n>, stamped in n order, SKUs SKU<n>, prices n/100, and 1000
// categories of 1000 rows each.
const char* kFillSqlite =
    "INSERT INTO Product (qeluid, lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, CreatedDate, "
    "Sku, Name, Price, Category) WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 1000000) "
    "SELECT 'K' || x, '20240101', printf('%09d', x), '20240101' || printf('%09d', x), '1', 'Y', '20240101', "
    "'SKU' || x, 'Product ' || x, x / 100.0, 'C' || (x % 1000) FROM c";
const char* kFillMaria =
    "INSERT INTO Product (qeluid, lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, CreatedDate, "
    "Sku, Name, Price, Category) SELECT CONCAT('K', seq), '20240101', LPAD(seq, 9, '0'), CONCAT('20240101', LPAD(seq, 9, '0')), "
    "'1', 'Y', '20240101', CONCAT('SKU', seq), CONCAT('Product ', seq), seq / 100.0, CONCAT('C', seq % 1000) FROM seq_1_to_1000000";

Fixture& sqliteFixture() {
    static Fixture f;
    if (f.ready) return f;
    f.sqlitePath = privateFolder() + "/bench.db";
    f.db = std::make_unique<qelDatabase>();
    f.db->Connect(text(f.sqlitePath), qelString(), qelString(), 0, qelString(), qelString(), 0);
    createProductTable(*f.db);
    f.db->BeginTransaction();
    f.db->ExecuteSql(text(kFillSqlite));
    f.db->CommitTransaction();
    f.db->ExecuteSql(text("ANALYZE"));
    std::mt19937 r(7);
    for (int i = 0; i < 4096; ++i) f.keys.push_back("K" + std::to_string(r() % kRows + 1));
    f.ready = true;
    return f;
}

Fixture* mariaFixture() {
    static Fixture f;
    static bool tried = false;
    if (tried) return f.ready ? &f : nullptr;
    tried = true;
    const char* port = getenv("QEL_MARIADB_PORT");
    if (!port) return nullptr;
    f.db = std::make_unique<qelDatabase>();
    f.db->SetDatabaseType(1002);
    if (!f.db->CreateDatabase(text("qelbench"), text("MariaDB Unicode"), text("127.0.0.1"), atoi(port),
                              text("qeltest"), text("qeltest"), 0))
        return nullptr;
    f.db->ExecuteSql(text("DROP TABLE IF EXISTS Product"));
    createProductTable(*f.db);
    f.db->ExecuteSql(text(kFillMaria));
    std::mt19937 r(7);
    for (int i = 0; i < 4096; ++i) f.keys.push_back("K" + std::to_string(r() % kRows + 1));
    f.ready = true;
    return &f;
}

// Load one record through the recordset API, as the record classes do.
void loadByKey(qelDatabase& db, const std::string& key, qelString& name) {
    int h = 0;
    db.RecordsetCreate(h);
    db.RecordsetAddFilterColumn(h, text("qeluid"), text("="), text(key), 0, 0);
    db.RecordsetOpen(h, text("Product"), qelString(), 1);
    db.RecordsetMoveFirst(h);
    db.RecordsetGetFieldValue(h, text("Name"), name);
    db.RecordsetClose(h);
}

void rawLoadByKey(sqlite3* raw, const std::string& key, std::u16string& name) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(raw, "SELECT * FROM Product WHERE qeluid = ? AND locationid = '1' AND isactive <> 'N'", -1, &s,
                       nullptr);
    sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(s) == SQLITE_ROW) name = static_cast<const char16_t*>(sqlite3_column_text16(s, 10));
    sqlite3_finalize(s);
}

void BM_LoadByQeluid(benchmark::State& state) {
    Fixture& f = sqliteFixture();
    sqlite3* raw = nullptr;
    sqlite3_open_v2(f.sqlitePath.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    size_t i = 0;
    double layer = 0, direct = 0;
    int64_t n = 0;
    for (auto _ : state) {
        const std::string& key = f.keys[i++ % f.keys.size()];
        auto t = std::chrono::steady_clock::now();
        qelString name;
        loadByKey(*f.db, key, name);
        layer += microsSince(t);
        t = std::chrono::steady_clock::now();
        std::u16string rawName;
        rawLoadByKey(raw, key, rawName);
        direct += microsSince(t);
        benchmark::DoNotOptimize(name);
        ++n;
    }
    sqlite3_close(raw);
    state.counters["layer_us"] = layer / n;
    state.counters["raw_us"] = direct / n;
    state.counters["ratio"] = layer / direct;
}

// Opens the whole table, or the 1000 rows of one category when filtered.
void pageBenchmark(benchmark::State& state, Fixture& f, bool lastPage, bool filtered = false) {
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        int h = 0;
        f.db->RecordsetCreate(h);
        if (filtered) f.db->RecordsetAddFilterColumn(h, text("Category"), text("="), text("C417"), 0, 0);
        f.db->RecordsetOpen(h, text("Product"), qelString(), 1);
        // The first page needs no record count; the last page does.
        if (lastPage) {
            int64_t count = 0;
            f.db->RecordsetGetRecordCount(h, count);
            f.db->RecordsetMoveTo(h, count - 50);
        } else {
            f.db->RecordsetMoveFirst(h);
        }
        qelString value;
        for (int r = 0; r < 50; ++r) {
            if (r > 0) f.db->RecordsetMoveNext(h);
            f.db->RecordsetGetFieldValue(h, text("Name"), value);
        }
        f.db->RecordsetClose(h);
        total += microsSince(t);
        ++n;
        benchmark::DoNotOptimize(value);
    }
    state.counters["open_and_page_ms"] = total / n / 1000.0;
}

void BM_OpenFirstPage(benchmark::State& state) { pageBenchmark(state, sqliteFixture(), false); }
void BM_OpenFilteredFirstPage(benchmark::State& state) { pageBenchmark(state, sqliteFixture(), false, true); }
void BM_OpenFilteredLastPage(benchmark::State& state) { pageBenchmark(state, sqliteFixture(), true, true); }
void BM_OpenLastPage(benchmark::State& state) { pageBenchmark(state, sqliteFixture(), true); }

// Pages of a recordset that stays open: the page reads alone.
void BM_PageToLastPage(benchmark::State& state) {
    Fixture& f = sqliteFixture();
    int h = 0;
    f.db->RecordsetCreate(h);
    f.db->RecordsetOpen(h, text("Product"), qelString(), 1);
    int64_t count = 0;
    f.db->RecordsetGetRecordCount(h, count);
    double total = 0;
    int64_t n = 0;
    bool atEnd = false;
    for (auto _ : state) {
        qelString value;
        auto t = std::chrono::steady_clock::now();
        f.db->RecordsetMoveTo(h, atEnd ? 0 : count - 1);
        f.db->RecordsetGetFieldValue(h, text("Name"), value);
        total += microsSince(t);
        atEnd = !atEnd;
        ++n;
        benchmark::DoNotOptimize(value);
    }
    f.db->RecordsetClose(h);
    state.counters["page_ms"] = total / n / 1000.0;
}

void insertThroughRecordsets(qelDatabase& db, int rows) {
    db.BeginTransaction();
    int h = 0;
    db.RecordsetCreate(h);
    db.RecordsetOpenNew(h, text("Product"));
    qelString key, id;
    for (int i = 0; i < rows; ++i) {
        db.RecordsetAddNew(h);
        db.RecordsetSetFieldValue(h, text("Sku"), qelString::fromInt(i));
        db.RecordsetSetFieldValue(h, text("Name"), text("Inserted product"));
        db.RecordsetSetFieldValue(h, text("Price"), text("12.5"));
        db.RecordsetUpdate(h, key, id);
    }
    db.RecordsetClose(h);
    db.CommitTransaction();
}

void rawInsert(sqlite3* raw, int rows) {
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 0; i < rows; ++i) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(raw,
                           "INSERT INTO Product (qeluid, lastupdatedate, lastupdatetime, updatedatetime, locationid, "
                           "isactive, CreatedDate, Sku, Name, Price) VALUES (?, ?, ?, ?, '1', 'Y', ?, ?, ?, ?)",
                           -1, &s, nullptr);
        std::string key = "R" + std::to_string(i);
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, "20240101", -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 3, "101010101", -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 4, "20240101101010101", -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 5, "20240101", -1, SQLITE_STATIC);
        sqlite3_bind_int(s, 6, i);
        sqlite3_bind_text(s, 7, "Inserted product", -1, SQLITE_STATIC);
        sqlite3_bind_double(s, 8, 12.5);
        sqlite3_step(s);
        sqlite3_finalize(s);
    }
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
}

void BM_Insert100k(benchmark::State& state) {
    double layer = 0, direct = 0;
    int run = 0;
    for (auto _ : state) {
        std::string a = privateFolder() + "/insert-layer-" + std::to_string(run) + ".db";
        std::string b = privateFolder() + "/insert-raw-" + std::to_string(run++) + ".db";
        qelDatabase db;
        db.Connect(text(a), qelString(), qelString(), 0, qelString(), qelString(), 0);
        createProductTable(db);
        auto t = std::chrono::steady_clock::now();
        insertThroughRecordsets(db, 100000);
        layer += microsSince(t);
        db.Close();

        qelDatabase schema;
        schema.Connect(text(b), qelString(), qelString(), 0, qelString(), qelString(), 0);
        createProductTable(schema);
        schema.Close();
        sqlite3* raw = nullptr;
        sqlite3_open(b.c_str(), &raw);
        t = std::chrono::steady_clock::now();
        rawInsert(raw, 100000);
        direct += microsSince(t);
        sqlite3_close(raw);
        std::filesystem::remove(a);
        std::filesystem::remove(b);
    }
    state.counters["layer_ms"] = layer / run / 1000.0;
    state.counters["raw_ms"] = direct / run / 1000.0;
    state.counters["ratio"] = layer / direct;
}

void BM_ColumnListCached(benchmark::State& state) {
    Fixture& f = sqliteFixture();
    for (auto _ : state) benchmark::DoNotOptimize(f.db->ListColumns(text("Product")));
}

// MariaDB: the same figures beside the SQLite ones.
void BM_MariaLoadByQeluid(benchmark::State& state) {
    Fixture* f = mariaFixture();
    if (!f) {
        state.SkipWithError("no MariaDB server (set QEL_MARIADB_PORT)");
        return;
    }
    size_t i = 0;
    for (auto _ : state) {
        qelString name;
        loadByKey(*f->db, f->keys[i++ % f->keys.size()], name);
        benchmark::DoNotOptimize(name);
    }
}

void BM_MariaOpenFirstPage(benchmark::State& state) {
    Fixture* f = mariaFixture();
    if (!f) {
        state.SkipWithError("no MariaDB server (set QEL_MARIADB_PORT)");
        return;
    }
    pageBenchmark(state, *f, false);
}

void BM_MariaOpenFilteredFirstPage(benchmark::State& state) {
    Fixture* f = mariaFixture();
    if (!f) {
        state.SkipWithError("no MariaDB server (set QEL_MARIADB_PORT)");
        return;
    }
    pageBenchmark(state, *f, false, true);
}

void BM_MariaOpenLastPage(benchmark::State& state) {
    Fixture* f = mariaFixture();
    if (!f) {
        state.SkipWithError("no MariaDB server (set QEL_MARIADB_PORT)");
        return;
    }
    pageBenchmark(state, *f, true);
}

void BM_MariaInsert10k(benchmark::State& state) {
    Fixture* f = mariaFixture();
    if (!f) {
        state.SkipWithError("no MariaDB server (set QEL_MARIADB_PORT)");
        return;
    }
    for (auto _ : state) insertThroughRecordsets(*f->db, 10000);
}

}  // namespace

BENCHMARK(BM_ColumnListCached);
BENCHMARK(BM_LoadByQeluid)->Iterations(4000);
BENCHMARK(BM_OpenFirstPage)->Iterations(20);
BENCHMARK(BM_OpenLastPage)->Iterations(20);
BENCHMARK(BM_OpenFilteredFirstPage)->Iterations(200);
BENCHMARK(BM_OpenFilteredLastPage)->Iterations(200);
BENCHMARK(BM_PageToLastPage)->Iterations(40);
BENCHMARK(BM_Insert100k)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MariaLoadByQeluid)->Iterations(2000);
BENCHMARK(BM_MariaOpenFirstPage)->Iterations(10);
BENCHMARK(BM_MariaOpenLastPage)->Iterations(10);
BENCHMARK(BM_MariaOpenFilteredFirstPage)->Iterations(100);
BENCHMARK(BM_MariaInsert10k)->Iterations(1)->Unit(benchmark::kMillisecond);
