// Speed of the database layer against raw sqlite3 calls on a 1,000,000-row
// table, and the same work on a MariaDB server when QEL_MARIADB_PORT names
// one (scripts/mariadb-test-server.sh starts it).
//
// The raw side is the best plain use of sqlite3: its statements prepared
// once, the same pragmas as the layer, the same columns read; on MariaDB it
// is plain ODBC through the same driver (bench/RawOdbc.h). Both sides run
// interleaved (their order swapping every iteration) and each benchmark is
// repeated; the counters give both figures and their ratio (layer / raw)
// beside the target ratio.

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

#include "bench/BenchFolder.h"
#include "bench/BenchTiming.h"
#include "bench/PlainSqliteText.h"
#include "bench/RawOdbc.h"
#include "db/qelDatabase.h"

namespace {

constexpr int kRows = 1000000;

qelString text(const std::string& ascii) { return qelString::fromUtf8(ascii); }

std::string privateFolder() {
    static const BenchFolder folder("qeldbbench");
    return folder.path;
}

// Times the layer and the raw side of one comparison in turn.
class SideBySide {
public:
    template <typename Layer, typename Raw>
    void run(Layer&& layerSide, Raw&& rawSide) {
        run(layerSide, rawSide, [] {}, [] {});
    }
    // The same, each side followed by an untimed step that undoes its work.
    template <typename Layer, typename Raw, typename LayerUndo, typename RawUndo>
    void run(Layer&& layerSide, Raw&& rawSide, LayerUndo&& layerUndo, RawUndo&& rawUndo) {
        bool rawFirst = (runs++ % 2) != 0;
        if (rawFirst) {
            raw += timed(rawSide);
            rawUndo();
        }
        layer += timed(layerSide);
        layerUndo();
        if (!rawFirst) {
            raw += timed(rawSide);
            rawUndo();
        }
    }
    void report(benchmark::State& state, double targetRatio) const {
        state.counters["layer_us"] = layer / double(runs);
        state.counters["raw_us"] = raw / double(runs);
        state.counters["ratio"] = raw > 0 ? layer / raw : 0;
        state.counters["target_ratio"] = targetRatio;
    }

private:
    template <typename Side>
    static double timed(Side&& side) {
        auto t = std::chrono::steady_clock::now();
        side();
        return microsSince(t);
    }
    double layer = 0, raw = 0;
    int64_t runs = 0;
};

// A raw connection with the pragmas the layer sets.
sqlite3* openRaw(const std::string& path) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_busy_timeout(raw, 10000);
    for (const char* pragma : {"PRAGMA journal_mode = WAL", "PRAGMA cache_size = -16384",
                               "PRAGMA mmap_size = 268435456"})
        sqlite3_exec(raw, pragma, nullptr, nullptr, nullptr);
    return raw;
}

// A statement prepared once for the whole benchmark.
class RawStatement {
public:
    RawStatement(sqlite3* raw, const char* sql) { sqlite3_prepare_v2(raw, sql, -1, &statement, nullptr); }
    ~RawStatement() { sqlite3_finalize(statement); }
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;
    sqlite3_stmt* get() const { return statement; }
    int column(const char* name) const {
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            if (std::string(sqlite3_column_name(statement, i)) == name) return i;
        return -1;
    }
    // Steps through up to limit rows, reading every column into a UTF-16
    // text of its own like the layer does; value receives the wanted column
    // of the last row.
    int readRows(int wanted, std::u16string& value, int limit = 1 << 30) {
        int rows = 0;
        const int columns = sqlite3_column_count(statement);
        cells.resize(size_t(columns));
        while (rows < limit && sqlite3_step(statement) == SQLITE_ROW) {
            for (int i = 0; i < columns; ++i) readPlainText(statement, i, cells[size_t(i)]);
            if (wanted >= 0 && wanted < columns) value = cells[size_t(wanted)];
            ++rows;
        }
        sqlite3_reset(statement);
        return rows;
    }

private:
    std::vector<std::u16string> cells;
    sqlite3_stmt* statement = nullptr;
};

// One populated database per backend, made once for the whole run.
struct Fixture {
    std::unique_ptr<qelDatabase> db;
    std::vector<std::string> keys;
    // The same keys as the program holds them.
    std::vector<qelString> layerKeys;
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
    for (const std::string& key : f.keys) f.layerKeys.push_back(text(key));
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
    for (const std::string& key : f.keys) f.layerKeys.push_back(text(key));
    f.ready = true;
    return &f;
}

// Load one record through the recordset API, as the record classes do: the
// names are the program's own texts, the key comes as the program holds it
// (the plain side binds its UTF-8 bytes). Each side of a read by key stays a
// function of its own, so that a profiler tells their instructions apart
// (callgrind --toggle-collect).
[[gnu::noinline]] void loadByKey(qelDatabase& db, const qelString& key, qelString& name) {
    static const qelString keyColumn(u"qeluid"), equals(u"="), table(u"Product"), nameColumn(u"Name"), noSort;
    int h = 0;
    db.RecordsetCreate(h);
    db.RecordsetAddFilterColumn(h, keyColumn, equals, key, 0, 0);
    db.RecordsetOpen(h, table, noSort, 1);
    db.RecordsetMoveFirst(h);
    db.RecordsetGetFieldValue(h, nameColumn, name);
    db.RecordsetClose(h);
}

// The plain side: the row of the key in this location unless it is inactive,
// every column read.
[[gnu::noinline]] void rawLoadByKey(RawStatement& lookup, int nameColumn, const std::string& key,
                                    std::u16string& name) {
    sqlite3_bind_text(lookup.get(), 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
    lookup.readRows(nameColumn, name);
}

void BM_LoadByQeluid(benchmark::State& state) {
    Fixture& f = sqliteFixture();
    sqlite3* raw = openRaw(f.sqlitePath);
    {
        RawStatement lookup(
            raw, "SELECT * FROM Product WHERE qeluid = ? AND locationid = '1' AND (isactive <> 'N' OR isactive IS NULL)");
        const int nameColumn = lookup.column("Name");
        // Both connections read the file through its memory map, which maps
        // a page when it is first touched; the layer's has touched every
        // page already (the fill, ANALYZE). The plain one reads every key
        // once before the timing, so that neither side pays for the faults.
        for (size_t k = 0; k < f.keys.size(); ++k) {
            qelString name;
            std::u16string rawName;
            loadByKey(*f.db, f.layerKeys[k], name);
            rawLoadByKey(lookup, nameColumn, f.keys[k], rawName);
        }
        SideBySide sides;
        size_t i = 0;
        for (auto _ : state) {
            const size_t k = i++ % f.keys.size();
            qelString name;
            std::u16string rawName;
            sides.run([&] { loadByKey(*f.db, f.layerKeys[k], name); },
                      [&] { rawLoadByKey(lookup, nameColumn, f.keys[k], rawName); });
            if (std::u16string(name.view()) != rawName) state.SkipWithError("the two sides read different names");
        }
        sides.report(state, 1.10);
    }
    sqlite3_close(raw);
}

// Opens the whole table, or the 1000 rows of one category when filtered, and
// reads the first or the last page of 50 rows through the recordset API;
// value receives the Name of the first row of the first page or of the
// last row of the last page (the first row either page's plain read gives).
// The names are the program's own texts, as in a read by key. Like the
// read by key, it stays a function of its own for a profiler.
[[gnu::noinline]] void layerPage(IDatabase& db, bool lastPage, bool filtered, qelString& value) {
    static const qelString category(u"Category"), equals(u"="), wanted(u"C417"), table(u"Product"),
        nameColumn(u"Name"), noSort;
    int h = 0;
    db.RecordsetCreate(h);
    if (filtered) db.RecordsetAddFilterColumn(h, category, equals, wanted, 0, 0);
    db.RecordsetOpen(h, table, noSort, 1);
    // Neither page needs the record count: the last one is read from the end.
    if (lastPage)
        db.RecordsetMoveFromEnd(h, 49);
    else
        db.RecordsetMoveFirst(h);
    qelString name;
    for (int r = 0; r < 50; ++r) {
        if (r > 0) db.RecordsetMoveNext(h);
        db.RecordsetGetFieldValue(h, nameColumn, name);
        if (r == (lastPage ? 49 : 0)) value = name;
    }
    db.RecordsetClose(h);
}

// The raw side: one page read in the index's order (reversed for the last
// page), with LIMIT 50.
[[gnu::noinline]] void rawPage(RawStatement& page, int nameColumn, std::u16string& value) {
    page.readRows(nameColumn, value);
}

void pageBenchmark(benchmark::State& state, bool lastPage, bool filtered, double targetRatio) {
    Fixture& f = sqliteFixture();
    sqlite3* raw = openRaw(f.sqlitePath);
    {
        std::string where = filtered ? " WHERE Category = 'C417' COLLATE NOCASE AND locationid = '1' AND isactive <> 'N'"
                                     : " WHERE locationid = '1' AND isactive <> 'N'";
        std::string order = lastPage ? " ORDER BY updatedatetime ASC, NativeID ASC LIMIT 50"
                                     : " ORDER BY updatedatetime DESC, NativeID DESC LIMIT 50";
        std::string pageSql = "SELECT * FROM Product" + where + order;
        RawStatement page(raw, pageSql.c_str());
        const int nameColumn = page.column("Name");
        SideBySide sides;
        for (auto _ : state) {
            qelString value;
            std::u16string rawValue;
            sides.run([&] { layerPage(*f.db, lastPage, filtered, value); },
                      [&] { rawPage(page, nameColumn, rawValue); });
            benchmark::DoNotOptimize(value);
        }
        sides.report(state, targetRatio);
    }
    sqlite3_close(raw);
}

void BM_OpenFirstPage(benchmark::State& state) { pageBenchmark(state, false, false, 1.10); }
void BM_OpenFilteredFirstPage(benchmark::State& state) { pageBenchmark(state, false, true, 1.10); }
void BM_OpenFilteredLastPage(benchmark::State& state) { pageBenchmark(state, true, true, 1.10); }
void BM_OpenLastPage(benchmark::State& state) { pageBenchmark(state, true, false, 1.10); }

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

// The raw side of the inserts: one statement prepared once, the same columns
// the layer writes.
bool rawInsert(sqlite3* raw, int rows) {
    bool ok = true;
    RawStatement insert(raw,
                        "INSERT INTO Product (qeluid, lastupdatedate, lastupdatetime, updatedatetime, locationid, "
                        "isactive, CreatedDate, Sku, Name, Price) VALUES (?, ?, ?, ?, '1', 'Y', ?, ?, ?, ?)");
    sqlite3_stmt* s = insert.get();
    for (int i = 0; i < rows; ++i) {
        std::string key = "R" + std::to_string(i), sku = std::to_string(i);
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, "20240101", -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 3, "101010101", -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 4, "20240101101010101", -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 5, "20240101", -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 6, sku.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 7, "Inserted product", -1, SQLITE_STATIC);
        sqlite3_bind_double(s, 8, 12.5);
        ok = sqlite3_step(s) == SQLITE_DONE && ok;
        sqlite3_reset(s);
    }
    return ok;
}

// 100,000 inserts in one transaction into the 1,000,000-row table, each
// side timed up to its commit and then rolled back, so that the table keeps
// its size (and the other side finds it unlocked).
void BM_Insert100k(benchmark::State& state) {
    Fixture& f = sqliteFixture();
    sqlite3* raw = openRaw(f.sqlitePath);
    double layer = 0, direct = 0;
    int64_t runs = 0;
    auto layerSide = [&] {
        auto t = std::chrono::steady_clock::now();
        f.db->BeginTransaction();
        insertThroughRecordsets(*f.db, 100000);
        layer += microsSince(t);
        f.db->RollbackTransaction();
    };
    auto rawSide = [&] {
        auto t = std::chrono::steady_clock::now();
        const bool ok = sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK && rawInsert(raw, 100000);
        direct += microsSince(t);
        if (!ok) state.SkipWithError("the plain side failed");
        sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
    };
    for (auto _ : state) {
        if (runs++ % 2) {
            rawSide();
            layerSide();
        } else {
            layerSide();
            rawSide();
        }
    }
    sqlite3_close(raw);
    state.counters["layer_ms"] = layer / double(runs) / 1000.0;
    state.counters["raw_ms"] = direct / double(runs) / 1000.0;
    state.counters["ratio"] = layer / direct;
    state.counters["target_ratio"] = 2;
}

void BM_ColumnListCached(benchmark::State& state) {
    Fixture& f = sqliteFixture();
    for (auto _ : state) benchmark::DoNotOptimize(f.db->ListColumns(text("Product")));
}

// MariaDB: the same figures beside plain ODBC calls, or, where marked, the
// layer alone. Each benchmark skips when no server is named.
Fixture* mariaOrSkip(benchmark::State& state) {
    Fixture* f = mariaFixture();
    if (!f) state.SkipWithError("no MariaDB server (set QEL_MARIADB_PORT)");
    return f;
}

// The plain side's own connection, or null after telling the benchmark why not.
std::unique_ptr<RawOdbc> rawOdbcOrSkip(benchmark::State& state) {
    auto raw = std::make_unique<RawOdbc>(atoi(getenv("QEL_MARIADB_PORT")), "qelbench");
    if (raw->ready()) return raw;
    state.SkipWithError(("the raw ODBC side cannot connect: " + raw->error()).c_str());
    return nullptr;
}

// The wanted column of the first row read by the plain side.
std::u16string firstValue(RawOdbcStatement& statement, const RawOdbcValues& values, const char* column, int& rows) {
    rows = 0;
    std::u16string value;
    if (!statement.run(values)) {
        rows = -1;
        return value;
    }
    const int wanted = statement.column(column);
    while (statement.fetch()) {
        if (rows == 0) value = statement.text(wanted);
        ++rows;
    }
    statement.close();
    return value;
}

void BM_MariaLoadByQeluid(benchmark::State& state) {
    Fixture* f = mariaOrSkip(state);
    if (!f) return;
    std::unique_ptr<RawOdbc> raw = rawOdbcOrSkip(state);
    if (!raw) return;
    RawOdbcStatement* lookup = raw->prepared(
        "SELECT * FROM Product WHERE qeluid = ? AND locationid = '1' AND (isactive <> 'N' OR isactive IS NULL)");
    if (!lookup) {
        state.SkipWithError(raw->error().c_str());
        return;
    }
    SideBySide sides;
    size_t i = 0;
    for (auto _ : state) {
        const size_t k = i++ % f->keys.size();
        qelString name;
        std::u16string rawName;
        int rows = 0;
        sides.run([&] { loadByKey(*f->db, f->layerKeys[k], name); },
                  [&] { rawName = firstValue(*lookup, {f->keys[k]}, "Name", rows); });
        if (rows != 1 || std::u16string(name.view()) != rawName) {
            state.SkipWithError("the two sides read different names");
            break;
        }
    }
    sides.report(state, 1.10);
}

// The first page of the picker, of the whole table or of one category, or
// its last page (End), against the same page read plainly in the index's
// order (reversed from the end for the last page: a keyset query from the
// end). Both give the same name of the row read first by the plain query.
void mariaPageSideBySide(benchmark::State& state, bool lastPage, bool filtered, double targetRatio) {
    Fixture* f = mariaOrSkip(state);
    if (!f) return;
    std::unique_ptr<RawOdbc> raw = rawOdbcOrSkip(state);
    if (!raw) return;
    std::string where = filtered ? " WHERE Category = ? AND locationid = '1' AND (isactive <> 'N' OR isactive IS NULL)"
                                 : " WHERE locationid = '1' AND (isactive <> 'N' OR isactive IS NULL)";
    RawOdbcStatement* page = raw->prepared("SELECT * FROM Product" + where +
                                           (lastPage ? " ORDER BY updatedatetime ASC, NativeID ASC LIMIT 50"
                                                     : " ORDER BY updatedatetime DESC, NativeID DESC LIMIT 50"));
    if (!page) {
        state.SkipWithError(raw->error().c_str());
        return;
    }
    const RawOdbcValues values = filtered ? RawOdbcValues{"C417"} : RawOdbcValues{};
    SideBySide sides;
    for (auto _ : state) {
        qelString value;
        std::u16string rawValue;
        int rows = 0;
        sides.run([&] { layerPage(*f->db, lastPage, filtered, value); },
                  [&] { rawValue = firstValue(*page, values, "Name", rows); });
        if (rows != 50 || std::u16string(value.view()) != rawValue) {
            state.SkipWithError("the two sides read different pages");
            break;
        }
    }
    sides.report(state, targetRatio);
}

void BM_MariaOpenFirstPage(benchmark::State& state) { mariaPageSideBySide(state, false, false, 1.10); }
void BM_MariaOpenFilteredFirstPage(benchmark::State& state) { mariaPageSideBySide(state, false, true, 1.10); }
void BM_MariaOpenLastPage(benchmark::State& state) { mariaPageSideBySide(state, true, false, 1.10); }

// The plain side of the inserts: one INSERT ... RETURNING prepared once (the
// layer reads each new NativeID back the same way), with the columns and
// kinds of values the layer writes and keys of its shape: date, time, twelve
// random digits, a counter.
bool rawOdbcInsert(RawOdbc& raw, int rows) {
    RawOdbcStatement* insert = raw.prepared(
        "INSERT INTO Product (qeluid, lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, "
        "CreatedDate, Sku, Name, Price) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING NativeID");
    if (!insert) return false;
    const std::string date = "20240101", time = "101010101";
    std::mt19937_64 random(11);
    for (int row = 0; row < rows; ++row) {
        std::string digits = std::to_string(random() % 1000000000000ULL);
        std::string key = date + time + std::string(12 - digits.size(), '0') + digits + std::to_string(row);
        if (!insert->run({key, date, time, date + time, "1", "Y", date, std::to_string(row), "Inserted product", 12.5}) ||
            !insert->fetch())
            return false;
        insert->close();
    }
    return true;
}

// 100,000 inserts in one transaction into the 1,000,000-row table on the
// server. Each side is timed up to its commit and then rolled back, so that
// the table keeps its size.
void BM_MariaInsert100k(benchmark::State& state) {
    Fixture* f = mariaOrSkip(state);
    if (!f) return;
    std::unique_ptr<RawOdbc> raw = rawOdbcOrSkip(state);
    if (!raw) return;
    SideBySide sides;
    bool rawFailed = false;
    for (auto _ : state) {
        sides.run(
            [&] {
                f->db->BeginTransaction();
                insertThroughRecordsets(*f->db, 100000);
            },
            [&] {
                raw->begin();
                rawFailed = !rawOdbcInsert(*raw, 100000) || rawFailed;
            },
            [&] { f->db->RollbackTransaction(); }, [&] { raw->rollback(); });
    }
    if (rawFailed) state.SkipWithError(("the raw ODBC side failed: " + raw->error()).c_str());
    sides.report(state, 1.5);
}

}  // namespace

BENCHMARK(BM_ColumnListCached);
BENCHMARK(BM_LoadByQeluid)->Iterations(4000)->Repetitions(3);
BENCHMARK(BM_OpenFirstPage)->Iterations(20)->Repetitions(3);
BENCHMARK(BM_OpenLastPage)->Iterations(20)->Repetitions(3);
BENCHMARK(BM_OpenFilteredFirstPage)->Iterations(200)->Repetitions(3);
BENCHMARK(BM_OpenFilteredLastPage)->Iterations(200)->Repetitions(3);
BENCHMARK(BM_PageToLastPage)->Iterations(40);
BENCHMARK(BM_Insert100k)->Iterations(2)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MariaLoadByQeluid)->Iterations(2000)->Repetitions(3);
BENCHMARK(BM_MariaOpenFirstPage)->Iterations(100)->Repetitions(3);
BENCHMARK(BM_MariaOpenLastPage)->Iterations(20)->Repetitions(3);
BENCHMARK(BM_MariaOpenFilteredFirstPage)->Iterations(100)->Repetitions(3);
BENCHMARK(BM_MariaInsert100k)->Iterations(2)->Unit(benchmark::kMillisecond);
