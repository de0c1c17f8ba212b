// Speed of the product, purchase order and journal records on SQLite against
// the plain sqlite3 calls that do the same work with statements prepared
// once: lookups and stock moves on 1,000,000 products, a purchase order of
// 500 lines, 100,000 journal lines imported and then read again, each line
// found stored and skipped.
//
// Each comparison runs both sides in turn in the same loop and reports the
// figures and their ratio as counters. With QEL_MARIADB_PORT naming a server
// (scripts/mariadb-test-server.sh starts it), a product by key and by SKU are
// also looked up among 1,000,000 products there, beside plain ODBC calls
// through the same driver (bench/RawOdbc.h).

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <stdlib.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "bench/BenchTiming.h"
#include "bench/RawOdbc.h"
#include "db/qelDatabase.h"
#include "db/qelRowKey.h"
#include "records/CollectedTax.h"
#include "records/FuelSale.h"
#include "records/GasStationStoreSale.h"
#include "records/Product.h"
#include "records/PurchaseOrderHeader.h"
#include "records/TenderInfo.h"

namespace {

constexpr int kProducts = 1000000;


std::string privateFolder() {
    static const BenchFolder folder("qelrecbench");
    return folder.path;
}

// A prepared statement of the baseline, kept for the whole run.
class Raw {
public:
    Raw(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement, nullptr); }
    ~Raw() { sqlite3_finalize(statement); }
    sqlite3_stmt* operator()() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return statement;
    }

private:
    sqlite3_stmt* statement = nullptr;
};

// Every column of the current row, read as the records read them.
void readRow(sqlite3_stmt* s, std::vector<std::u16string>& out) {
    int n = sqlite3_column_count(s);
    out.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const void* t = sqlite3_column_text16(s, i);
        out[static_cast<size_t>(i)] = t ? static_cast<const char16_t*>(t) : u"";
    }
}

struct Database {
    std::string path;
    std::unique_ptr<qelDatabase> db;

    explicit Database(const std::string& name) : path(privateFolder() + "/" + name), db(new qelDatabase) {
        db->Connect(qelString::fromUtf8(path), qelString(), qelString(), 0, qelString(), qelString(), 0);
        qelRecordStore::useDatabase(db.get());
    }
    // The same connection for the plain statements: same settings, same
    // transaction.
    sqlite3* raw() const { return db->GetNativeConnection()->sqliteHandle; }
    ~Database() { qelRecordStore::useDatabase(nullptr); }
};

// Products P<n>: even ones have an SKU with letters, odd ones a 13-digit
// barcode as their SKU.
Database& catalogue() {
    static Database d("catalogue.db");
    static bool filled = false;
    qelRecordStore::useDatabase(d.db.get());
    if (filled) return d;
    filled = true;
    Product::createSchema(d.db.get());
    d.db->BeginTransaction();
    d.db->ExecuteSql(qelString(
        u"INSERT INTO Product (qeluid, lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, "
        u"CreatedDate, Sku, Name, CategoryID, Price, CurrentInventory, IsServiceProduct, BackgroundColor) "
        u"WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 1000000) "
        u"SELECT 'P' || x, '20240101', printf('%09d', x), '20240101' || printf('%09d', x), '1', 'Y', '20240101', "
        u"CASE WHEN x % 2 = 0 THEN 'Sku-' || x ELSE printf('%013d', 4006381000000 + x) END, 'Product ' || x, "
        u"'CAT' || (x % 100), x / 100.0, 100, 'N', '255,255,255' FROM c"));
    d.db->CommitTransaction();
    d.db->ExecuteSql(qelString(u"ANALYZE"));
    return d;
}

std::vector<int> sample(int count, int parity) {
    std::mt19937 r(7);
    std::vector<int> out;
    while (static_cast<int>(out.size()) < count) {
        int n = static_cast<int>(r() % kProducts) + 1;
        if (n % 2 == parity) out.push_back(n);
    }
    return out;
}

void lookupBenchmark(benchmark::State& state, bool barcode) {
    Database& d = catalogue();
    Raw select(d.raw(),
               "SELECT * FROM Product WHERE Sku = ? COLLATE NOCASE AND locationid = '1' AND isactive <> 'N' "
               "ORDER BY updatedatetime DESC LIMIT 1");
    std::vector<int> numbers = sample(4096, barcode ? 1 : 0);
    size_t i = 0;
    double record = 0, plain = 0;
    int64_t n = 0;
    std::vector<std::u16string> row;
    for (auto _ : state) {
        int x = numbers[i++ % numbers.size()];
        char text[32];
        if (barcode) snprintf(text, sizeof text, "%013lld", 4006381000000LL + x);
        else snprintf(text, sizeof text, "sKU-%d", x);
        bool found = false, plainFound = false;
        auto recordRun = [&] {
            auto t = std::chrono::steady_clock::now();
            Product p;
            found = p.loadBySku(qelString::fromUtf8(text));
            record += microsSince(t);
        };
        auto plainRun = [&] {
            auto t = std::chrono::steady_clock::now();
            sqlite3_stmt* s = select();
            sqlite3_bind_text(s, 1, text, -1, SQLITE_TRANSIENT);
            plainFound = sqlite3_step(s) == SQLITE_ROW;
            if (plainFound) readRow(s, row);
            plain += microsSince(t);
        };
        inTurn(n, recordRun, plainRun);
        if (!found || !plainFound) state.SkipWithError("a product was not found");
        ++n;
    }
    state.counters["record_us"] = record / n;
    state.counters["sqlite_us"] = plain / n;
    state.counters["ratio"] = record / plain;
    state.counters["goal_ratio"] = 1.5;
}

void BM_ProductBySkuAnyCase(benchmark::State& state) { lookupBenchmark(state, false); }
void BM_ProductByBarcode(benchmark::State& state) { lookupBenchmark(state, true); }

// The same products on the MariaDB server, in a database of their own; null
// when no server is named or the products cannot be stored.
qelDatabase* mariaCatalogue() {
    static std::unique_ptr<qelDatabase> db;
    static bool tried = false;
    if (tried) {
        qelRecordStore::useDatabase(db.get());
        return db.get();
    }
    tried = true;
    const char* port = getenv("QEL_MARIADB_PORT");
    if (!port) return nullptr;
    auto made = std::make_unique<qelDatabase>();
    made->SetDatabaseType(IDatabase::KindMariaDB);
    if (!made->CreateDatabase(u"qelproductbench", u"MariaDB Unicode", u"127.0.0.1", atoi(port), u"qeltest", u"qeltest",
                              0))
        return nullptr;
    made->ExecuteSql(u"DROP TABLE IF EXISTS Product");
    Product::createSchema(made.get());
    if (!made->ExecuteSql(qelString(
            u"INSERT INTO Product (qeluid, lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, "
            u"CreatedDate, Sku, Name, CategoryID, Price, CurrentInventory, IsServiceProduct, BackgroundColor) "
            u"SELECT CONCAT('P', seq), '20240101', LPAD(seq, 9, '0'), CONCAT('20240101', LPAD(seq, 9, '0')), '1', "
            u"'Y', '20240101', IF(seq % 2 = 0, CONCAT('Sku-', seq), LPAD(4006381000000 + seq, 13, '0')), "
            u"CONCAT('Product ', seq), CONCAT('CAT', seq % 100), seq / 100.0, 100, 'N', '255,255,255' "
            u"FROM seq_1_to_1000000")))
        return nullptr;
    db = std::move(made);
    qelRecordStore::useDatabase(db.get());
    return db.get();
}

// A product by its key, or by its SKU in another letter case as the sale
// screen looks it up, against the same row read plainly: one statement
// prepared once, every column bound once.
void mariaLookupBenchmark(benchmark::State& state, bool bySku) {
    if (!mariaCatalogue()) {
        state.SkipWithError("no MariaDB server (set QEL_MARIADB_PORT)");
        return;
    }
    RawOdbc raw(atoi(getenv("QEL_MARIADB_PORT")), "qelproductbench");
    RawOdbcStatement* select =
        raw.ready() ? raw.prepared(bySku ? "SELECT * FROM Product WHERE Sku = ? AND locationid = '1' AND (isactive <> "
                                           "'N' OR isactive IS NULL) ORDER BY updatedatetime DESC LIMIT 1"
                                         : "SELECT * FROM Product WHERE qeluid = ? AND locationid = '1' AND (isactive "
                                           "<> 'N' OR isactive IS NULL)")
                    : nullptr;
    if (!select) {
        state.SkipWithError(("the raw ODBC side cannot prepare: " + raw.error()).c_str());
        return;
    }
    const int nameColumn = select->column("Name");
    std::vector<int> numbers = sample(4096, 0);
    auto wanted = [&](int n) {
        return std::string(bySku ? "sKU-" : "P").append(std::to_string(numbers[static_cast<size_t>(n) % numbers.size()]));
    };
    std::u16string plainName;
    int rows = 0;
    qelString name;
    interleaved(
        state,
        [&](int n) {
            Product p;
            const qelString value = qelString::fromUtf8(wanted(n));
            if (!(bySku ? p.loadBySku(value) : p.loadByUid(value))) state.SkipWithError("a product was not found");
            name = p.Name;
        },
        [&](int n) {
            rows = 0;
            if (select->run({wanted(n)}))
                for (; select->fetch(); ++rows) plainName = select->text(nameColumn);
            select->close();
        },
        "odbc_ms");
    if (rows != 1 || std::u16string(name.view()) != plainName) state.SkipWithError("the two sides read different rows");
    state.counters["goal_ratio"] = 1.5;
}

void BM_MariaProductByKey(benchmark::State& state) { mariaLookupBenchmark(state, false); }
void BM_MariaProductBySkuAnyCase(benchmark::State& state) { mariaLookupBenchmark(state, true); }

// A stock move on its own commits at once; inside the caller's transaction
// (an order, a receipt) it shares that commit. Both sides move the same
// products' counts by the same statement, taking turns to go first, so that
// neither always finds the row's page the other has just read and written.
// Outside a transaction the log is written back into the file between the
// turns, untimed: SQLite's own write-back after every thousand commits would
// else fall on the same side's turn each time.
void adjustBenchmark(benchmark::State& state, bool inTransaction) {
    Database& d = catalogue();
    sqlite3* connection = d.raw();
    if (inTransaction) d.db->BeginTransaction();
    Raw update(connection,
               "UPDATE Product SET CurrentInventory = ROUND(COALESCE(CurrentInventory, 0) + ?, 2) WHERE qeluid = ?");
    std::vector<int> numbers = sample(4096, 0);
    size_t i = 0;
    double record = 0, plain = 0, recordCpu = 0, plainCpu = 0;
    int64_t n = 0;
    for (auto _ : state) {
        std::string key = std::string("P").append(std::to_string(numbers[i++ % numbers.size()]));
        bool ok = false, rawOk = false;
        auto recordRun = [&] {
            const double cpu = threadCpuMicros();
            auto t = std::chrono::steady_clock::now();
            qelString message;
            ok = Product::adjustStock(qelString::fromUtf8(key), qelString(), -1.5, message);
            record += microsSince(t);
            recordCpu += threadCpuMicros() - cpu;
        };
        auto plainRun = [&] {
            const double cpu = threadCpuMicros();
            auto t = std::chrono::steady_clock::now();
            sqlite3_stmt* s = update();
            sqlite3_bind_double(s, 1, 1.5);
            sqlite3_bind_text(s, 2, key.c_str(), -1, SQLITE_TRANSIENT);
            rawOk = sqlite3_step(s) == SQLITE_DONE && sqlite3_changes(connection) == 1;
            plain += microsSince(t);
            plainCpu += threadCpuMicros() - cpu;
        };
        inTurn(n, recordRun, plainRun);
        if (!ok || !rawOk) state.SkipWithError("a stock move failed");
        ++n;
        if (!inTransaction && n % 64 == 0)
            sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    if (inTransaction) d.db->CommitTransaction();
    state.counters["record_us"] = record / n;
    state.counters["sqlite_us"] = plain / n;
    state.counters["ratio"] = record / plain;
    state.counters["record_cpu_us"] = recordCpu / n;
    state.counters["sqlite_cpu_us"] = plainCpu / n;
    state.counters["cpu_ratio"] = recordCpu / plainCpu;
    state.counters["goal_ratio"] = 1.25;
}

void BM_AdjustStock(benchmark::State& state) { adjustBenchmark(state, false); }
void BM_AdjustStockInTransaction(benchmark::State& state) { adjustBenchmark(state, true); }

constexpr int kOrderLines = 500;

struct PlainOrder {
    explicit PlainOrder(sqlite3* raw, const std::string& locationId)
        : db(raw),
          location(locationId),
          header(raw, "INSERT INTO PurchaseOrderHeader (qeluid, lastupdatedate, lastupdatetime, updatedatetime, "
                      "locationid, isactive, CreatedDate, OrderDate, SupplierID, PaymentTerm, OrderNote) VALUES "
                      "(?, ?, ?, ?, ?, 'Y', ?, ?, ?, ?, ?)"),
          line(raw, "INSERT INTO PurchaseOrderDetail (qeluid, lastupdatedate, lastupdatetime, updatedatetime, "
                    "locationid, isactive, CreatedDate, OrderID, Sku, SupplierSku, ProductID, Name, OrderQuantity, "
                    "ReceivedQuantity, UnitCost) VALUES (?, ?, ?, ?, ?, 'Y', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          readHeader(raw, "SELECT * FROM PurchaseOrderHeader WHERE qeluid = ? AND locationid = '1' AND isactive <> 'N'"),
          readLines(raw, "SELECT * FROM PurchaseOrderDetail WHERE OrderID = ? COLLATE NOCASE AND locationid = '1' "
                         "AND isactive <> 'N' ORDER BY NativeID") {}

    static void text(sqlite3_stmt* s, int index, const std::string& value) {
        sqlite3_bind_text(s, index, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
    // The key and the bookkeeping values every row of the program carries.
    void stamp(sqlite3_stmt* s, const std::string& key, const std::vector<std::string>& stamps) {
        text(s, 1, key);
        for (size_t i = 0; i < stamps.size(); ++i) text(s, static_cast<int>(i) + 2, stamps[i]);
    }

    // False when a statement failed: the plain side checks every step. The
    // values of every line are bound, as the lines of an order differ.
    bool save(const std::string& key) {
        qelString date, time;
        qelRowKey::now(date, time);
        const std::string day = date.toUtf8(), clock = time.toUtf8();
        const std::vector<std::string> stamps{day, clock, day + clock, location, day};
        bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_stmt* s = header();
        stamp(s, key, stamps);
        text(s, 7, day);
        text(s, 8, "SUP1");
        text(s, 9, "None");
        text(s, 10, "");
        ok = sqlite3_step(s) == SQLITE_DONE && ok;
        for (int i = 0; i < kOrderLines; ++i) {
            std::string lineKey = key + "-" + std::to_string(i), product = std::string("P").append(std::to_string(i));
            s = line();
            stamp(s, lineKey, stamps);
            text(s, 7, key);
            text(s, 8, product);
            text(s, 9, "");
            text(s, 10, product);
            text(s, 11, "Item");
            sqlite3_bind_double(s, 12, i % 7 + 1);
            sqlite3_bind_double(s, 13, 0);
            sqlite3_bind_double(s, 14, 2.5);
            ok = sqlite3_step(s) == SQLITE_DONE && ok;
        }
        if (ok) return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }

    size_t load(const std::string& key) {
        std::vector<std::u16string> row;
        sqlite3_stmt* s = readHeader();
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) readRow(s, row);
        s = readLines();
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        size_t lines = 0;
        for (; sqlite3_step(s) == SQLITE_ROW; ++lines) readRow(s, row);
        return lines;
    }

    sqlite3* db;
    std::string location;
    Raw header, line, readHeader, readLines;
};

void BM_PurchaseOrder500Lines(benchmark::State& state) {
    Database d("orders.db");
    PurchaseOrderHeader::createSchema(d.db.get());
    PlainOrder plain(d.raw(), d.db->GetLocationId().toUtf8());
    double save = 0, load = 0, plainSave = 0, plainLoad = 0;
    int64_t n = 0;
    for (auto _ : state) {
        PurchaseOrderHeader po;
        po.SupplierID = u"SUP1";
        for (int i = 0; i < kOrderLines; ++i) {
            qelString product = qelString(u"P") + qelString::fromInt(i);
            po.addLine(product, product, qelString(), u"Item", i % 7 + 1, 2.5);
        }
        qelString message;
        auto t = std::chrono::steady_clock::now();
        bool saved = po.save(message);
        save += microsSince(t);
        t = std::chrono::steady_clock::now();
        PurchaseOrderHeader back;
        bool loaded = back.loadByUid(po.qeluid) && back.getLineCount() == kOrderLines;
        load += microsSince(t);

        // Keys of their own in every repetition: the file stays.
        static int serial = 0;
        std::string key = std::string("RAW").append(std::to_string(serial++));
        t = std::chrono::steady_clock::now();
        const bool plainSaved = plain.save(key);
        plainSave += microsSince(t);
        if (!plainSaved) {
            state.SkipWithError("the plain side failed");
            break;
        }
        t = std::chrono::steady_clock::now();
        size_t lines = plain.load(key);
        plainLoad += microsSince(t);
        if (!saved || !loaded || lines != kOrderLines) state.SkipWithError("an order was not saved or loaded");
        ++n;
    }
    state.counters["save_ms"] = save / n / 1000.0;
    state.counters["load_ms"] = load / n / 1000.0;
    state.counters["sqlite_save_ms"] = plainSave / n / 1000.0;
    state.counters["sqlite_load_ms"] = plainLoad / n / 1000.0;
    state.counters["save_ratio"] = save / plainSave;
    state.counters["load_ratio"] = load / plainLoad;
    state.counters["goal_ratio"] = 1.5;
}

constexpr int kJournalLines = 100000;

// Line i of the journal: a quarter each of fuel, item, tender and tax lines,
// eight lines a sale event.
template <class Line>
void fillLine(Line& line, int i) {
    line.EntryDate = u"20240610";
    line.EventDate = u"20240610";
    line.EventTime = u"101500";
    line.TransactionID = qelString::fromInt(i / 8);
    line.LineSequence = qelString::fromInt(i % 8 + 1);
}

// A pass is one transaction, run in slices that the benchmark times one by
// one beside the plain side's: slice s holds lines [sliceStart(s),
// sliceStart(s + 1)).
constexpr int kSlices = 10;
constexpr int sliceStart(int s) { return s * kJournalLines / kSlices; }

// Lines [from, to) of the journal through the records; the lines that
// failed, added counting those newly stored.
int importLines(int from, int to, int& added) {
    int failed = 0;
    for (int i = from; i < to; ++i) {
        qelString message;
        int existing = 0;
        bool ok = false;
        switch (i % 4) {
        case 0: {
            FuelSale line;
            fillLine(line, i);
            line.FuelTypeID = u"001";
            line.PositionID = u"4";
            ok = line.save(message, existing);
            break;
        }
        case 1: {
            GasStationStoreSale line;
            fillLine(line, i);
            line.POSCode = u"0123456789";
            ok = line.save(message, existing);
            break;
        }
        case 2: {
            TenderInfo line;
            fillLine(line, i);
            line.TenderName = u"cash";
            ok = line.save(message, existing);
            break;
        }
        default: {
            CollectedTax line;
            fillLine(line, i);
            ok = line.save(message, existing);
            break;
        }
        }
        if (!ok) ++failed;
        else if (!existing) ++added;
    }
    return failed;
}

// Slice part of a pass through the records, the first one beginning its
// transaction and the last one committing it; the steps that failed.
int importSlice(int part, int& added) {
    IDatabase* db = qelRecordStore::database();
    if (part == 0 && !db->BeginTransaction()) return 1;
    const int failed = importLines(sliceStart(part), sliceStart(part + 1), added);
    return failed + (part == kSlices - 1 && !db->CommitTransaction() ? 1 : 0);
}

// The same import on plain statements prepared once: the insert of each
// line with its journal key, skipped by the unique index when the line is
// stored already. Each row gets every column the record writes, with the
// same values (texts the record leaves empty are written empty, amounts as
// numbers) and a key of the same form. Every step is checked; a failed one
// aborts the run.
struct PlainJournal {
    // A table's columns after the standard ones and the line's own: the
    // texts and the amounts the record writes.
    struct Table {
        const char* name;
        const char* texts;
        int textCount;
        const char* amounts;
        int amountCount;
    };

    explicit PlainJournal(sqlite3* raw) : db(raw) {
        const Table tables[] = {
            {"FuelSale", "PositionID, FuelTypeID", 2, "Amount, Gallons", 2},
            {"GasStationStoreSale", "CashierID, RegisterID, POSCode, POSCodeFormat, Description", 5,
             "RegularPrice, SalePrice, Amount, Quantity, AdjustmentAmount", 5},
            {"TenderInfo",
             "CashierID, RegisterID, TenderName, CardType, AuthorizationResponseCode, ApprovalReferenceCode, "
             "ApprovalDate, ApprovalTime, AccountNumber, AccountFirstName, AccountLastName",
             11, "Amount", 1},
            {"CollectedTax", "CashierID, RegisterID, TaxID", 3, "TaxableAmount, CollectedTaxAmount", 2},
        };
        for (const Table& t : tables) {
            std::string marks;
            for (int i = 0; i < t.textCount + t.amountCount; ++i) marks += ", ?";
            inserts.emplace_back(new Raw(raw, ("INSERT INTO " + std::string(t.name) +
                                               " (qeluid, lastupdatedate, lastupdatetime, updatedatetime, locationid, "
                                               "isactive, CreatedDate, EntryDate, EventDate, EventTime, "
                                               "TransactionID, LineSequence, JournalKey, " + t.texts + ", " +
                                               t.amounts +
                                               ") VALUES (?, '20240610', '101010', '20240610101010', '1', 'Y', "
                                               "'20240610', '20240610', ?, ?, ?, ?, ?" + marks +
                                               ") ON CONFLICT DO NOTHING")
                                                  .c_str()));
            shapes.push_back(t);
        }
    }

    // The texts the records bench's lines carry (fillLine and its callers).
    static const char* textOf(int table, int i) {
        if (table == 0) return i == 0 ? "4" : "001";
        if (table == 1 && i == 2) return "0123456789";
        if (table == 2 && i == 2) return "cash";
        return "";
    }

    // A key of the program's form: a stamp, twelve random digits and a counter.
    std::string rowKey(int counter) {
        char text[48] = "20240610101010000";
        char* end = std::to_chars(text + 17, text + 29, digits(random) + 100000000000LL).ptr;
        end = std::to_chars(end, text + sizeof text, counter).ptr;
        return std::string(text, end);
    }

    // Slice part of the pass, as importSlice runs it; added counts the
    // lines newly stored. False when a step failed.
    bool slice(int pass, int part, int& added) {
        if (part == 0 && sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
        for (int i = sliceStart(part); i < sliceStart(part + 1); ++i) {
            std::string transaction = std::to_string(i / 8), sequence = std::to_string(i % 8 + 1);
            int table = i % 4;
            bool fuel = table == 0;
            std::string journalKey = "1|20240610|101500|" + std::string(fuel ? "" : "||") + transaction + "|" + sequence;
            const std::string key = rowKey(pass * kJournalLines + i);
            sqlite3_stmt* s = (*inserts[static_cast<size_t>(table)])();
            sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 2, "20240610", -1, SQLITE_STATIC);
            sqlite3_bind_text(s, 3, "101500", -1, SQLITE_STATIC);
            sqlite3_bind_text(s, 4, transaction.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 5, sequence.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 6, journalKey.c_str(), -1, SQLITE_TRANSIENT);
            const Table& t = shapes[static_cast<size_t>(table)];
            int at = 7;
            for (int k = 0; k < t.textCount; ++k) sqlite3_bind_text(s, at++, textOf(table, k), -1, SQLITE_STATIC);
            for (int k = 0; k < t.amountCount; ++k) sqlite3_bind_double(s, at++, 0.0);
            if (sqlite3_step(s) != SQLITE_DONE) return false;
            added += sqlite3_changes(db);
        }
        return part < kSlices - 1 || sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    sqlite3* db;
    std::vector<std::unique_ptr<Raw>> inserts;
    std::vector<Table> shapes;
    std::mt19937_64 random{63};
    std::uniform_int_distribution<int64_t> digits{0, 899999999999LL};
};

void createJournalTables(qelDatabase* db) {
    FuelSale::createSchema(db);
    GasStationStoreSale::createSchema(db);
    TenderInfo::createSchema(db);
    CollectedTax::createSchema(db);
}

// Each side's slices of a round, wall clock and processor time.
struct Slices {
    std::vector<double> wall, cpu;
    double total = 0;
    template <class Slice>
    void time(Slice&& slice) {
        auto t = std::chrono::steady_clock::now();
        const double c = threadCpuMicros();
        slice();
        cpu.push_back(threadCpuMicros() - c);
        wall.push_back(microsSince(t));
        total += wall.back();
    }
};

// The median ratio of the slices run next to each other.
double pairedRatio(const std::vector<double>& ours, const std::vector<double>& plain) {
    std::vector<double> ratios;
    for (size_t k = 0; k < ours.size() && k < plain.size(); ++k) ratios.push_back(ours[k] / plain[k]);
    return medianOf(ratios);
}

// The second pass stores nothing, so it runs again and again. A round's
// passes of the two sides go slice by slice in turn, each side going first
// as often as the other, and the round's ratio is the median of the ratios
// of the slices run next to each other, which a burst of other work on the
// machine moves only when it lands on most of them.
constexpr int kAgainPasses = 4;

void BM_JournalImport100kTwice(benchmark::State& state) {
    static int run = 0;
    double first = 0, second = 0, plainFirst = 0, plainSecond = 0;
    std::vector<double> againRatios, againCpuRatios, firstRatios, firstCpuRatios;
    int64_t n = 0;
    for (auto _ : state) {
        Database plainDb("journal-sqlite-" + std::to_string(run) + ".db");
        createJournalTables(plainDb.db.get());
        Database d("journal-" + std::to_string(run++) + ".db");
        createJournalTables(d.db.get());
        PlainJournal plain(plainDb.raw());
        int failed = 0, turn = run;
        bool plainFailed = false;
        // Pass number pass of both sides, slice by slice in turn.
        auto bothSides = [&](int pass, Slices& ours, Slices& theirs, int& added, int& plainAdded) {
            for (int part = 0; part < kSlices; ++part)
                inTurn(turn++, [&] { ours.time([&] { failed += importSlice(part, added); }); },
                       [&] { theirs.time([&] { plainFailed |= !plain.slice(pass, part, plainAdded); }); });
        };
        int added = 0, plainAdded = 0, again = 0, plainAgain = 0;
        Slices ours1, plain1, ours2, plain2;
        bothSides(0, ours1, plain1, added, plainAdded);
        for (int k = 0; k < kAgainPasses; ++k) bothSides(1 + k, ours2, plain2, again, plainAgain);
        if (plainFailed || plainAdded != kJournalLines || plainAgain != 0) {
            state.SkipWithError("the plain import went wrong");
            return;
        }
        if (failed || added != kJournalLines || again != 0) state.SkipWithError("the import went wrong");
        first += ours1.total;
        plainFirst += plain1.total;
        second += ours2.total;
        plainSecond += plain2.total;
        firstRatios.push_back(pairedRatio(ours1.wall, plain1.wall));
        firstCpuRatios.push_back(pairedRatio(ours1.cpu, plain1.cpu));
        againRatios.push_back(pairedRatio(ours2.wall, plain2.wall));
        againCpuRatios.push_back(pairedRatio(ours2.cpu, plain2.cpu));
        ++n;
    }
    state.counters["first_s"] = first / n / 1e6;
    state.counters["again_s"] = second / n / kAgainPasses / 1e6;
    state.counters["sqlite_first_s"] = plainFirst / n / 1e6;
    state.counters["sqlite_again_s"] = plainSecond / n / kAgainPasses / 1e6;
    state.counters["first_ratio"] = medianOf(firstRatios);
    state.counters["again_ratio"] = medianOf(againRatios);
    // The same slices in processor time, which the load of other jobs moves less.
    state.counters["first_cpu_ratio"] = medianOf(firstCpuRatios);
    state.counters["again_cpu_ratio"] = medianOf(againCpuRatios);
    state.counters["first_ratio_goal"] = 1.25;
    state.counters["again_ratio_goal"] = 1.25;
}

}  // namespace

BENCHMARK(BM_ProductBySkuAnyCase)->Iterations(4000)->Repetitions(3);
BENCHMARK(BM_ProductByBarcode)->Iterations(4000)->Repetitions(3);
BENCHMARK(BM_MariaProductByKey)->Iterations(4000)->Repetitions(3);
BENCHMARK(BM_MariaProductBySkuAnyCase)->Iterations(4000)->Repetitions(3);
BENCHMARK(BM_AdjustStock)->Iterations(1000)->Repetitions(3);
BENCHMARK(BM_AdjustStockInTransaction)->Iterations(4000)->Repetitions(3);
BENCHMARK(BM_PurchaseOrder500Lines)->Iterations(10)->Repetitions(3);
BENCHMARK(BM_JournalImport100kTwice)->Iterations(1)->Repetitions(5)->Unit(benchmark::kSecond);
