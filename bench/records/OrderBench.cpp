// Speed of the order records on SQLite against the same work done with
// statements prepared once on a raw sqlite3 connection to the same file (the
// same rows, copied from an order the program stored):
// saving and loading an order of 20 lines with 2 payments, 10,000 orders in
// a row (with the memory they leave behind), and, on a database of
// 1,000,000 order lines, an order by number and a shift's payments summed.
// With QEL_MARIADB_PORT naming a server (scripts/mariadb-test-server.sh
// starts it), the save and the load also run there, beside the same work
// through plain ODBC calls on the same driver (bench/RawOdbc.h).
//
// Each comparison times both sides in the same run, interleaved, and
// reports the figures and their ratio as counters.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "bench/RawOdbc.h"
#include "db/ReadOnlyCursor.h"
#include "db/qelDatabase.h"
#include "db/qelRowKey.h"
#include "foundation/qelApplication.h"
#include "records/CashierShift.h"
#include "records/OrderHeader.h"
#include "records/SalesSchema.h"
#include "records/qelRecordStore.h"
#include "tests/records/NeighbourTables.h"

namespace {

// Times the program's order records against plain prepared statements on the same database,
// through SQLite or ODBC. A benchmark fetches a named fixture, which holds the program's database,
// a second plain connection to it, and a customer with 20 products. For the save runs the program
// first stores one order, whose rows the plain side reads back and then writes again under new
// keys. The fixtures live as long as the process, so repeated runs of a benchmark add to the same
// tables. The record store works on one current database, so a fixture has to be fetched again,
// which selects its database, before program code runs on it.
qelString text(const std::string& s) { return qelString::fromUtf8(s); }

// The heap in use; the resident size would also count the pages of the
// growing database file that SQLite maps.
long heapKb() { return static_cast<long>(mallinfo2().uordblks / 1024); }

// The static is filled once, so every SQLite fixture of a process lands in the same folder.
std::string privateFolder() {
    static std::string folder = [] {
        // mkdtemp writes the chosen name over the X characters, so the pattern has to be a
        // writable string; when it fails, the files go to /tmp itself.
        std::string pattern = (std::filesystem::temp_directory_path() / "qelrecbench-XXXXXX").string();
        return std::string(mkdtemp(pattern.data()) ? pattern.c_str() : "/tmp");
    }();
    return folder;
}

// The columns every row of the program carries after its key.
#define BOOKKEEPING "lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, CreatedDate"
// The columns of an order's rows that the program writes after those.
#define HEADER_COLUMNS                                                                                               \
    "OrderDate, OrderDateTime, CustomerID, EmployeeID, ShipToName, ShipToAddressLine1, ShipToAddressLine2, "         \
    "ShipToTelephone, ShippingMethod, OrderStatus, OrderDeliveryStatus, DeliveredByEmployeeID, DeliveryDateTime, "  \
    "ServicedByEmployeeID, OrderType, OrderNote, GratuityAmount, SurchargeAmount, GratuityPercent, "               \
    "GratuityPaidToEmployeeNo, OrderTotal, PaymentsTotal, ReferenceID, ReferenceType"
// Two positions here are relied on by saveOrder: OrderID comes first, because it is overwritten at
// index 7 of a full row, and ProductID is fifth, which is lineProduct = 4 counted from zero. The
// 39 names, the key and the 6 bookkeeping columns make the 46 placeholders of the insert.
#define LINE_COLUMNS                                                                                                 \
    "OrderID, ItemType, CustomerID, EmployeeID, ProductID, Sku, SerialNumber, CategoryID, Name, OrderQuantity, "    \
    "ShippedQuantity, FullfilledQuantity, OrderQuantityPrintedToKitchen, UnitPrice, AddOnsPricePerUnit, "           \
    "VATAmountPerUnit, Tax1Amount, Tax1Rate, Tax2Amount, Tax2Rate, Tax3Amount, Tax3Rate, DiscountRate, "            \
    "DiscountRateIsAmount, SeatOrCheckNo, IsTaxExempt, VATIncluded, ProductCost, CommissionRate, "                  \
    "RentalStartDateTime, GiftCertificateID, PromotionID, DueDate, StockMovedQuantity, PartStockMoved, "            \
    "Tax1RateExact, Tax2RateExact, Tax3RateExact, CommissionRateExact"
// OrderID has to stay first here too. 17 names, the key and 6 bookkeeping columns make 24
// placeholders.
#define PAYMENT_COLUMNS                                                                                              \
    "OrderID, LayawayItemID, CustomerID, EmployeeID, PaymentType, PaymentMethodName, PaymentReferenceNo, "          \
    "PaymentDate, GatewayTransactionID, GatewayAuthorizationCode, GatewayCancelAuthorizationCode, "                 \
    "GatewayStatusCode, GatewayErrorText, GatewayAuthorizationType, GatewayID, PaymentAmount, CardBrand"
// The terms of the current location and the active rows.
#define ACTIVE " AND locationid = '1' AND (isactive <> 'N' OR isactive IS NULL)"

// The plain calls of the raw side: on a sqlite3 connection to the same file,
// or through plain ODBC to the same server.
class PlainCalls {
public:
    // RawSide deletes its calls through this base type, so the destructor must be virtual for the
    // derived one to close its statements and connection.
    virtual ~PlainCalls() = default;
    // Runs sql directly; every call is checked, a failed one sets failed.
    virtual void exec(const char* sql) = 0;
    // A unit of work is begin, then the statements, then finish; finish decides by failed, so
    // statements in between need not stop at the first error.
    virtual void begin() = 0;
    // Commits, or rolls back when a call failed since begin.
    virtual void finish() = 0;
    // Runs a statement prepared once with values bound to its '?'.
    virtual void run(const std::string& sql, const std::vector<std::string>& values) = 0;
    // Reads every column of every row as text; the bytes read (rows, the rows).
    virtual size_t read(const std::string& sql, const std::vector<std::string>& values, size_t& rows) = 0;
    // The rows themselves, every column as UTF-8 text (NULL as empty).
    virtual std::vector<std::vector<std::string>> rowsOf(const std::string& sql,
                                                         const std::vector<std::string>& values) = 0;
    // The term that compares a text in any letter case (the server's
    // collation does that by itself).
    virtual const char* noCase() const = 0;
    // Why the last failed call failed.
    virtual std::string error() const = 0;
    // Sticky: the derived classes set it and never clear it, so after one failure finish rolls
    // back and saveOrder returns an empty key for the rest of this object's life.
    bool failed = false;
};

// Keeps one sqlite3 connection and a list of prepared statements that are looked up by their SQL
// text. A statement is reset after use, so the next call can bind new values to it.
class SqliteCalls : public PlainCalls {
public:
    explicit SqliteCalls(const std::string& path) {
        // Without SQLITE_OPEN_CREATE the file must exist already, which is why fixtureOn lets the
        // program create and fill it first. NOMUTEX leaves out SQLite's own locking, so this
        // connection may be used by one thread at a time.
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        // The program writes to the same file through its own connection; a lock it holds is
        // waited for up to 10 seconds before a call gives up.
        sqlite3_busy_timeout(db, 10000);
        exec("PRAGMA journal_mode = WAL");
        // A negative cache size counts KiB, so this is 16 MiB; the mapping below is 256 MiB.
        exec("PRAGMA cache_size = -16384");
        exec("PRAGMA mmap_size = 268435456");
    }
    ~SqliteCalls() override {
        // Statements go before the connection, since sqlite3_close_v2 keeps a connection alive
        // while any of its statements is left. Finalizing a null statement does nothing.
        for (auto& s : statements) sqlite3_finalize(s.second);
        sqlite3_close_v2(db);
    }
    void exec(const char* sql) override {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) failed = true;
    }
    // IMMEDIATE takes the write lock at the start. saveOrder reads the products before it writes,
    // and a plain BEGIN would have to turn a read transaction into a write one, which can fail at
    // once with SQLITE_BUSY instead of waiting.
    void begin() override { exec("BEGIN IMMEDIATE"); }
    // A COMMIT that fails sets failed through exec, so the caller still learns of it.
    void finish() override { exec(failed ? "ROLLBACK" : "COMMIT"); }
    void run(const std::string& sql, const std::vector<std::string>& values) override {
        sqlite3_stmt* s = prepared(sql, values);
        // Only for statements that return no rows: SQLITE_ROW counts as a failure here.
        if (sqlite3_step(s) != SQLITE_DONE) failed = true;
        sqlite3_reset(s);
    }
    size_t read(const std::string& sql, const std::vector<std::string>& values, size_t& rows) override {
        sqlite3_stmt* s = prepared(sql, values);
        size_t bytes = 0;
        rows = 0;
        int rc = SQLITE_ROW;
        for (; (rc = sqlite3_step(s)) == SQLITE_ROW; ++rows)
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                // The text is fetched before its length, because the fetch converts the value to
                // UTF-16 and the length is that of the converted form. A three-letter text counts
                // 6 bytes, as it does in OdbcCalls; NULL adds nothing.
                const void* t = sqlite3_column_text16(s, c);
                if (t) bytes += static_cast<size_t>(sqlite3_column_bytes16(s, c));
            }
        // The loop ends on an error as well as on the last row; only SQLITE_DONE means that all
        // rows were read.
        if (rc != SQLITE_DONE) failed = true;
        sqlite3_reset(s);
        return bytes;
    }
    std::vector<std::vector<std::string>> rowsOf(const std::string& sql,
                                                 const std::vector<std::string>& values) override {
        sqlite3_stmt* s = prepared(sql, values);
        std::vector<std::vector<std::string>> rows;
        while (sqlite3_step(s) == SQLITE_ROW) {
            rows.emplace_back();
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                const unsigned char* t = sqlite3_column_text(s, c);
                // The pointer is valid only until the next step or conversion, so the text is
                // copied at once. NULL and an empty text become the same here, and are written
                // back as empty texts.
                rows.back().emplace_back(t ? reinterpret_cast<const char*>(t) : "");
            }
        }
        sqlite3_reset(s);
        return rows;
    }
    const char* noCase() const override { return " COLLATE NOCASE"; }
    std::string error() const override { return sqlite3_errmsg(db); }

private:
    // Finds the statement by its exact SQL text or prepares it on first use, then binds the
    // values. The search is linear, which suits the few distinct texts used here; SQL with values
    // written into it would add an entry for each value.
    sqlite3_stmt* prepared(const std::string& sql, const std::vector<std::string>& values) {
        sqlite3_stmt* stmt = nullptr;
        for (auto& s : statements)
            if (s.first == sql) stmt = s.second;
        if (!stmt) {
            sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
            statements.emplace_back(sql, stmt);
        }
        // SQLite numbers parameters from 1, hence the + 1. Every value is bound as text, and
        // arithmetic such as CurrentInventory + ? turns "-1.00" into a number. SQLITE_TRANSIENT
        // makes SQLite copy the text, so a binding that outlives the call does not point into the
        // caller's strings.
        for (size_t i = 0; i < values.size(); ++i)
            sqlite3_bind_text(stmt, static_cast<int>(i) + 1, values[i].c_str(), -1, SQLITE_TRANSIENT);
        return stmt;
    }

    sqlite3* db = nullptr;
    std::vector<std::pair<std::string, sqlite3_stmt*>> statements;
};

// The same calls through RawOdbc. A connection that is not ready counts as a failed call from the
// start, so the first saveOrder reports it.
class OdbcCalls : public PlainCalls {
public:
    OdbcCalls(int port, const std::string& database) : odbc(port, database) { failed = !odbc.ready(); }
    // The call stands left of ||, so the statement runs even when an earlier one failed, and the
    // earlier failure is kept.
    void exec(const char* sql) override { failed = !odbc.exec(sql) || failed; }
    void begin() override { odbc.begin(); }
    void finish() override {
        if (failed) odbc.rollback();
        else failed = !odbc.commit();
    }
    void run(const std::string& sql, const std::vector<std::string>& values) override {
        failed = !odbc.run(sql, bound(values)) || failed;
    }
    size_t read(const std::string& sql, const std::vector<std::string>& values, size_t& rows) override {
        // Set before anything can fail, so the caller gets 0 rows and not an old count when the
        // statement cannot be prepared or run.
        rows = 0;
        RawOdbcStatement* s = odbc.prepared(sql);
        size_t bytes = 0;
        if (!s || !s->run(bound(values))) {
            failed = true;
            return 0;
        }
        // Counts two bytes for each UTF-16 unit, the same measure as the SQLite side.
        for (; s->fetch(); ++rows)
            for (int c = 0; c < s->columnCount(); ++c) bytes += s->text(c).size() * sizeof(char16_t);
        s->close();
        return bytes;
    }
    std::vector<std::vector<std::string>> rowsOf(const std::string& sql,
                                                 const std::vector<std::string>& values) override {
        std::vector<std::vector<std::string>> rows;
        RawOdbcStatement* s = odbc.prepared(sql);
        if (!s || !s->run(bound(values))) {
            failed = true;
            return rows;
        }
        while (s->fetch()) {
            rows.emplace_back();
            for (int c = 0; c < s->columnCount(); ++c) rows.back().push_back(wideToUtf8(s->text(c)));
        }
        s->close();
        return rows;
    }
    const char* noCase() const override { return ""; }
    std::string error() const override { return odbc.error(); }

private:
    static RawOdbcValues bound(const std::vector<std::string>& values) {
        return RawOdbcValues(values.begin(), values.end());
    }
    RawOdbc odbc;
};

// The raw side: the same rows written and read through prepared statements.
class RawSide {
public:
    // Takes over the connection. The location is the program's own, so the rows written here carry
    // the same locationid as the program's.
    RawSide(std::unique_ptr<PlainCalls> plain, const std::string& locationId)
        : calls(std::move(plain)), location(locationId) {}
    void exec(const char* sql) { calls->exec(sql); }
    void run(const std::string& sql, const std::vector<std::string>& values) { calls->run(sql, values); }
    // Drops the row count and returns the bytes alone; callers take 0 as nothing read.
    size_t read(const std::string& sql, const std::vector<std::string>& values) {
        size_t rows = 0;
        return calls->read(sql, values, rows);
    }

    // The rows the program stored for the order of key, kept as the values
    // every saveOrder writes again: the plain side stores the same texts and
    // numbers, under keys of the same form. False when they cannot be read.
    bool copyRowsOf(const std::string& key) {
        const auto header = calls->rowsOf("SELECT " HEADER_COLUMNS " FROM OrderHeader WHERE qeluid = ?", {key});
        pattern.lines = calls->rowsOf("SELECT " LINE_COLUMNS " FROM OrderDetail WHERE OrderID = ? ORDER BY NativeID",
                                      {key});
        pattern.payments = calls->rowsOf(
            "SELECT " PAYMENT_COLUMNS " FROM OrderPayment WHERE OrderID = ? ORDER BY NativeID", {key});
        // Exactly one header and at least one line and one payment are required. The header is
        // stored only after this test, so on a first copy that fails it stays empty and saveOrder
        // refuses to run.
        if (header.size() != 1 || pattern.lines.empty() || pattern.payments.empty()) return false;
        pattern.header = header[0];
        return true;
    }

    // One order as copyRowsOf read it, as the order save writes it: under
    // keys of their own and the bookkeeping columns of now, its stock and
    // balance moves; the key, or empty when a statement failed.
    std::string saveOrder(const std::string& customer, const std::vector<std::string>& products) {
        if (pattern.header.empty()) return std::string();
        // One stamp serves the whole order; the rising serial is what tells the keys of its rows
        // apart.
        const qelRowKey::Stamp& stamp = qelRowKey::stampNow();
        const std::string date = wideToUtf8(stamp.date()), time = wideToUtf8(stamp.time());
        // In the order of BOOKKEEPING: update date, update time, both joined, location, active
        // flag, created date. The list and the macro have to change together.
        const std::vector<std::string> stamps{date, time, date + time, location, "Y", date};
        // Builds a full row for an insert: index 0 is a new key, 1 to 6 the bookkeeping values,
        // and from 7 on the copied values in the order of their column list.
        auto row = [&](const std::vector<std::string>& values) {
            std::vector<std::string> v{wideToUtf8(qelRowKey::make(stamp.date(), stamp.time(), ++serial).view())};
            v.insert(v.end(), stamps.begin(), stamps.end());
            v.insert(v.end(), values.begin(), values.end());
            return v;
        };
        calls->begin();
        // Read inside the transaction, as part of the timed work. A product that is not found only
        // sets failed: the statements below still run, and finish rolls them back.
        readProductFacts(products);
        std::vector<std::string> header = row(pattern.header);
        // Kept because the lines and payments point to it and the caller gets it back.
        const std::string key = header[0];
        run("INSERT INTO OrderHeader (qeluid, " BOOKKEEPING ", " HEADER_COLUMNS
            ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            header);
        for (const std::vector<std::string>& line : pattern.lines) {
            // Takes one piece per line, matching the quantity 1 in benchOrder; a NULL stock counts
            // as 0. lineProduct indexes the copied line, not the longer row built below, where the
            // product stands at 11.
            run("UPDATE Product SET CurrentInventory = ROUND(COALESCE(CurrentInventory, 0) + ?, 2) WHERE qeluid = ?",
                {"-1.00", line[lineProduct]});
            std::vector<std::string> v = row(line);
            // Index 7 is OrderID, which still holds the key of the copied order; without this the
            // new lines would all belong to that one.
            v[7] = key;
            run("INSERT INTO OrderDetail (qeluid, " BOOKKEEPING ", " LINE_COLUMNS
                ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                v);
        }
        // The amounts are literals: 216.00 goes on here and 50.00 comes off for each of the two
        // payments, so an order moves the balance by 116.00. They do not follow the copied rows,
        // so a change to the lines or payments of the benchmark order has to be repeated here.
        run("UPDATE Customer SET Balance = ROUND(COALESCE(Balance, 0) + ?, 2) WHERE qeluid = ?", {"216.00", customer});
        for (const std::vector<std::string>& payment : pattern.payments) {
            std::vector<std::string> v = row(payment);
            v[7] = key;
            run("INSERT INTO OrderPayment (qeluid, " BOOKKEEPING ", " PAYMENT_COLUMNS
                ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                v);
            run("UPDATE Customer SET Balance = ROUND(COALESCE(Balance, 0) + ?, 2) WHERE qeluid = ?",
                {"-50.00", customer});
        }
        // The two payments of 50 from benchPayments.
        run("UPDATE OrderHeader SET PaymentsTotal = ? WHERE qeluid = ?", {"100.00", key});
        calls->finish();
        return calls->failed ? std::string() : key;
    }

    // What a save must know of the lines' products (their cost and
    // commission for the lines, whether stock moves), read in one statement.
    void readProductFacts(const std::vector<std::string>& products) {
        // The text already holds one placeholder, so the loop starts at 1: 20 products give 20
        // placeholders, and with the location 21 values. The list must not be empty. The same
        // number of products gives the same text and so reuses the prepared statement.
        std::string sql =
            "SELECT qeluid, IsSerialized, IsRentalProduct, IsServiceProduct, ProductCost, CommissionRate FROM Product "
            "WHERE locationid = ? AND (isactive IS NULL OR isactive <> 'N') AND qeluid IN (?";
        for (size_t i = 1; i < products.size(); ++i) sql += ", ?";
        std::vector<std::string> values{location};
        values.insert(values.end(), products.begin(), products.end());
        size_t found = 0;
        benchmark::DoNotOptimize(calls->read(sql + ")", values, found));
        // IN returns a row once however often its key is listed, so a repeated product fails this
        // test just as a missing or inactive one does.
        if (found != products.size()) calls->failed = true;
    }

    // An order and its rows, with the terms every read of the program has:
    // this location, active rows.
    size_t loadOrder(const std::string& key) {
        // The collation has to follow the placeholder directly, before ACTIVE adds its terms. On
        // SQLite this reads "OrderID = ? COLLATE NOCASE AND locationid = '1' ...".
        const std::string byOrder = std::string(" WHERE OrderID = ?") + calls->noCase() + ACTIVE " ORDER BY NativeID";
        // Returns the bytes of all four reads together, so 0 means that none of them found
        // anything.
        return read("SELECT * FROM OrderHeader WHERE qeluid = ?" ACTIVE " ORDER BY updatedatetime DESC LIMIT 1",
                    {key}) +
               read("SELECT * FROM OrderDetail" + byOrder, {key}) +
               read("SELECT * FROM OrderDetailAddOn" + byOrder, {key}) +
               read("SELECT * FROM OrderPayment" + byOrder, {key});
    }

    // Public so that a benchmark can report the text of the last error.
    std::unique_ptr<PlainCalls> calls;

private:
    // Where a line's product stands among LINE_COLUMNS.
    static constexpr size_t lineProduct = 4;
    struct OrderRows {
        std::vector<std::string> header;
        std::vector<std::vector<std::string>> lines, payments;
    } pattern;
    std::string location;
    // Counts on over all orders and never starts again, so rows saved under the same stamp still
    // get different keys.
    int64_t serial = 0;
};

// raw is declared after db and is therefore destroyed first, closing the plain connection before
// the program's database. productKeys holds the keys of products as UTF-8 in the same order,
// converted ahead of the timed work.
struct Fixture {
    std::unique_ptr<qelDatabase> db;
    std::unique_ptr<RawSide> raw;
    qelString customer;
    std::vector<qelString> products;
    std::vector<std::string> productKeys;
};

qelString insert(const char* table, const std::vector<std::pair<const char*, const char*>>& values) {
    std::vector<FieldValue> fields;
    for (const auto& v : values) fields.emplace_back(text(v.first), text(v.second));
    qelString key, number, message;
    qelRecordStore::insert(text(table), fields, key, number, message);
    return key;
}

// The order tables, a customer and 20 products in f's database.
void populate(Fixture& f) {
    // Comes first, because insert names no database and writes to the one the store was last
    // given.
    qelRecordStore::useDatabase(f.db.get());
    f.db->BeginTransaction();
    salestest::buildNeighbourTables(*f.db);
    qelString report;
    SalesSchema::build(f.db.get(), report);
    f.db->CommitTransaction();
    getApplication().setCurrentUser(text("7"), text("clerk"), qelString());
    f.customer = insert("Customer", {{"Name", "Bench"}, {"Balance", "0"}});
    // benchOrder reads products 0 to 19, so there must be at least 20. Each plain order takes one
    // piece of each, so 10,000 of them use 10,000 of the 1,000,000 in stock.
    for (int i = 0; i < 20; ++i) {
        std::string sku = "SKU" + std::to_string(i);
        f.products.push_back(insert("Product", {{"Sku", sku.c_str()},
                                                {"Name", "Bench product"},
                                                {"IsSerialized", "N"},
                                                {"IsRentalProduct", "N"},
                                                {"ProductCost", "4.00"},
                                                {"CommissionRate", "2"},
                                                {"CurrentInventory", "1000000"}}));
        f.productKeys.push_back(f.products.back().toUtf8());
    }
}

// The fixture of name, made on its first use: a SQLite file, or with maria a
// database of its own on the server QEL_MARIADB_PORT names, emptied first
// (null when there is none).
Fixture* fixtureOn(const std::string& name, bool maria) {
    // The fixtures are held by pointer, so the addresses handed out stay valid when the vector
    // grows.
    static std::vector<std::pair<std::string, std::unique_ptr<Fixture>>> all;
    for (auto& f : all)
        if (f.first == name) {
            // Another fixture may have been used since; without this the program's side would save
            // into that one's database.
            qelRecordStore::useDatabase(f.second->db.get());
            return f.second.get();
        }
    auto f = std::make_unique<Fixture>();
    f->db = std::make_unique<qelDatabase>();
    if (maria) {
        const char* port = getenv("QEL_MARIADB_PORT");
        const qelString database = text("qelorderbench_" + name);
        auto create = [&] {
            return f->db->CreateDatabase(database, u"MariaDB Unicode", u"127.0.0.1", atoi(port), u"qeltest",
                                         u"qeltest", 0);
        };
        f->db->SetDatabaseType(IDatabase::KindMariaDB);
        // The port is tested first because create passes it to atoi, which must not get null. The
        // first create gives DROP a database to remove, and the second makes the empty one. A
        // failure leaves nothing in the list, so a later call tries again.
        if (!port || !create() || !f->db->ExecuteSql(qelString(u"DROP DATABASE ") + database) || !create())
            return nullptr;
        populate(*f);
        f->raw = std::make_unique<RawSide>(std::make_unique<OdbcCalls>(atoi(port), database.toUtf8()),
                                           f->db->GetLocationId().toUtf8());
    } else {
        std::string path = privateFolder() + "/" + name + ".db";
        f->db->Connect(text(path), qelString(), qelString(), 0, qelString(), qelString(), 0);
        populate(*f);
        // Opened only after populate, when the file and its tables exist.
        f->raw = std::make_unique<RawSide>(std::make_unique<SqliteCalls>(path), f->db->GetLocationId().toUtf8());
    }
    all.emplace_back(name, std::move(f));
    return all.back().second.get();
}

// Can dereference the result because null is returned for MariaDB alone.
Fixture& fixture(const std::string& name) { return *fixtureOn(name, false); }

OrderHeader benchOrder(const Fixture& f) {
    OrderHeader order;
    order.CustomerID = f.customer;
    order.ShipToName = text("Bench");
    for (int i = 0; i < 20; ++i)
        order.addLine(f.products[i], text("SKU"), qelString(), qelString(), text("Bench product"), 1, 10,
                      qelString(), 8, 0, 0, 0, false, qelString(), false, false, qelString(), text("SALE"),
                      qelString());
    return order;
}

std::vector<OrderPayment> benchPayments() {
    std::vector<OrderPayment> list(2);
    for (OrderPayment& p : list) {
        p.PaymentType = text("Cash");
        p.PaymentAmount = 50;
    }
    return list;
}

// The plain side's rows: those of an order the program stores first.
bool copyOrderRows(Fixture& f, const std::vector<OrderPayment>& payments) {
    OrderHeader order = benchOrder(f);
    qelString message;
    // The uid is read only after a save that succeeded. This extra order is stored before the
    // timing starts.
    return order.save(payments, true, message) && f.raw->copyRowsOf(order.getUid().toUtf8());
}

void saveBenchmark(benchmark::State& state, bool maria) {
    // Saving and loading use databases of their own, so the orders piled up by the save runs do
    // not weigh on the load figures.
    Fixture* found = fixtureOn(maria ? "maria_save" : "save", maria);
    if (!found) {
        state.SkipWithError("no MariaDB server (set QEL_MARIADB_PORT)");
        return;
    }
    Fixture& f = *found;
    std::vector<OrderPayment> payments = benchPayments();
    if (!copyOrderRows(f, payments)) {
        state.SkipWithError("the program's order could not be stored and read back");
        return;
    }
    interleaved(
        state,
        [&](int) {
            // A new order for every save, so its construction belongs to the work of this side.
            OrderHeader order = benchOrder(f);
            qelString message;
            if (!order.save(payments, true, message)) state.SkipWithError(message.toUtf8().c_str());
        },
        [&](int) {
            if (f.raw->saveOrder(f.customer.toUtf8(), f.productKeys).empty())
                state.SkipWithError(("the plain side failed: " + f.raw->calls->error()).c_str());
        });
    // The goals are only reported beside the measured figures; nothing here compares them or fails
    // a run.
    state.counters["goal_ratio"] = 1.25;
    state.counters["goal_ms"] = 5;
}

void BM_SaveOrderOf20LinesAnd2Payments(benchmark::State& state) { saveBenchmark(state, false); }
void BM_MariaSaveOrderOf20LinesAnd2Payments(benchmark::State& state) { saveBenchmark(state, true); }

void loadBenchmark(benchmark::State& state, bool maria) {
    Fixture* found = fixtureOn(maria ? "maria_load" : "load", maria);
    if (!found) {
        state.SkipWithError("no MariaDB server (set QEL_MARIADB_PORT)");
        return;
    }
    Fixture& f = *found;
    OrderHeader order = benchOrder(f);
    qelString message;
    if (!order.save(benchPayments(), true, message)) state.SkipWithError(message.toUtf8().c_str());
    // Both sides read the same rows.
    const std::string key = order.getUid().toUtf8();
    interleaved(
        state,
        [&](int) {
            OrderHeader loaded;
            // The line count is checked as well, so an order that loads without its 20 lines is
            // not timed as a success.
            if (!loaded.loadByUid(order.getUid()) || loaded.getLineCount() != 20)
                state.SkipWithError("the order did not load");
        },
        [&](int) {
            if (f.raw->loadOrder(key) == 0) state.SkipWithError("the plain side read nothing");
        });
    state.counters["goal_ratio"] = 1.25;
}

void BM_LoadOrderOf20LinesAnd2Payments(benchmark::State& state) { loadBenchmark(state, false); }
void BM_MariaLoadOrderOf20LinesAnd2Payments(benchmark::State& state) { loadBenchmark(state, true); }

// 10,000 orders saved one after the other; the heap in use after the
// first 1,000 and after all of them shows whether anything piles up.
void BM_TenThousandOrdersInARow(benchmark::State& state) {
    Fixture& f = fixture("run");
    std::vector<OrderPayment> payments = benchPayments();
    if (!copyOrderRows(f, payments)) {
        state.SkipWithError("the program's order could not be stored and read back");
        return;
    }
    for (auto _ : state) {
        double ours = 0, raw = 0;
        long heapAfterFirst = 0;
        for (int i = 0; i < 10000; ++i) {
            // Built before the clock starts, so unlike in saveBenchmark only the save itself is
            // timed.
            OrderHeader order = benchOrder(f);
            qelString message;
            auto start = std::chrono::steady_clock::now();
            if (!order.save(payments, true, message)) state.SkipWithError(message.toUtf8().c_str());
            ours += microsSince(start);
            start = std::chrono::steady_clock::now();
            const bool plainSaved = !f.raw->saveOrder(f.customer.toUtf8(), f.productKeys).empty();
            raw += microsSince(start);
            if (!plainSaved) {
                state.SkipWithError("the plain side failed");
                break;
            }
            // i counts from 0, so 999 is the end of the 1,000th pair; by then statements and
            // caches of both sides have been set up and do not count as growth.
            if (i == 999) heapAfterFirst = heapKb();
        }
        state.counters["ours_s"] = ours / 1e6;
        state.counters["raw_s"] = raw / 1e6;
        // Above 1 the program is slower: 12 s against 10 s gives 1.2.
        state.counters["ratio"] = ours / raw;
        // Covers the whole process, so growth on either side shows, and it is negative when the
        // heap has shrunk.
        state.counters["heap_growth_kb_after_1000"] = static_cast<double>(heapKb() - heapAfterFirst);
        state.counters["goal_ratio"] = 1.5;
    }
}

// 100,000 orders of 10 lines (1,000,000 lines) with 150,000 payments taken
// by 23 employees over 28 days.
Fixture& bigFixture() {
    static bool filled = false;
    Fixture& f = fixture("big");
    // Tested only after fixture("big") has run, so the store is pointed at this database on every
    // call, while the rows are inserted once.
    if (filled) return f;
    filled = true;
    // One transaction around all 1,250,000 rows, in place of a commit for each statement.
    f.raw->exec("BEGIN");
    // Keys run from H1 to H100000, and the time is the date with x padded to nine digits: x = 42
    // gives 20250101000000042. BM_OrderByNumberAmong1MLines relies on order number n and key H
    // with n naming the same order.
    f.raw->exec(
        "INSERT INTO OrderHeader (qeluid, lastupdatedate, updatedatetime, locationid, isactive, OrderDate, "
        "CustomerID, OrderStatus, OrderTotal, PaymentsTotal) WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
        "FROM c WHERE x < 100000) SELECT 'H' || x, '20250101', '20250101' || printf('%09d', x), '1', 'Y', "
        "'20250101', 'C' || (x % 5000), 'Settled', 100.0, 100.0 FROM c");
    // Integer division puts ten lines in a row on one order: x = 0 to 9 go to H1 and x = 999999 to
    // H100000.
    f.raw->exec(
        "INSERT INTO OrderDetail (qeluid, lastupdatedate, updatedatetime, locationid, isactive, OrderID, ItemType, "
        "ProductID, Sku, Name, OrderQuantity, UnitPrice, Tax1Rate) WITH RECURSIVE c(x) AS (SELECT 0 UNION ALL "
        "SELECT x + 1 FROM c WHERE x < 999999) SELECT 'D' || x, '20250101', '20250101' || printf('%09d', x), '1', "
        "'Y', 'H' || (x / 10 + 1), 'SALE', 'P' || (x % 2000), 'SKU' || (x % 2000), 'Item', 1, 10.0, 8.0 FROM c");
    // The first 50,000 orders get two payments and the others one. The time is built from day,
    // hour, minute and second: x = 100 gives day 17, hour 3, minute 0, second 40, so
    // 20250117030040000, paid by CreditCard and taken by E8.
    f.raw->exec(
        "INSERT INTO OrderPayment (qeluid, lastupdatedate, updatedatetime, locationid, isactive, OrderID, "
        "EmployeeID, PaymentType, PaymentDate, PaymentAmount) WITH RECURSIVE c(x) AS (SELECT 0 UNION ALL SELECT x "
        "+ 1 FROM c WHERE x < 149999) SELECT 'P' || x, '2025', printf('202501%02d%02d%02d%02d000', x % 28 + 1, "
        "(x / 28) % 24, (x / 672) % 60, x % 60), '1', 'Y', 'H' || (x % 100000 + 1), 'E' || (x % 23), CASE x % 3 "
        "WHEN 0 THEN 'Cash' WHEN 1 THEN 'CreditCard' ELSE 'Check' END, '20250101', 25.0 FROM c");
    f.raw->exec("COMMIT");
    // Gives SQLite's planner figures on the filled tables, from which it chooses its indexes.
    f.raw->exec("ANALYZE");
    return f;
}

void BM_OrderByNumberAmong1MLines(benchmark::State& state) {
    Fixture& f = bigFixture();
    // Spreads the lookups over the table: n = 0, 1, 2 give 1, 7920, 15839. 7919 shares no factor
    // with 100000, so all numbers come up before one repeats. The product fits an int up to n =
    // 271,181.
    auto number = [](int n) { return std::to_string(1 + (n * 7919) % 100000); };
    interleaved(
        state,
        [&](int n) {
            OrderHeader order;
            if (!order.loadByNativeId(text(number(n))) || order.getLineCount() != 10)
                state.SkipWithError("the order did not load");
        },
        [&](int n) {
            // The number is bound as text, hence the cast. The plain side goes in two steps, the
            // header by number and then the order by key, so it reads the header twice.
            const size_t header = f.raw->read("SELECT * FROM OrderHeader WHERE NativeID = CAST(? AS INTEGER)" ACTIVE
                                              " ORDER BY updatedatetime DESC LIMIT 1",
                                              {number(n)});
            if (header == 0 || f.raw->loadOrder("H" + number(n)) == 0)
                state.SkipWithError("the plain side read nothing");
        });
    state.counters["goal_ratio"] = 1.5;
}

void BM_ShiftPaymentsSummedAmong1MLines(benchmark::State& state) {
    Fixture& f = bigFixture();
    // Filled by hand and not stored. It covers the whole of 10 January, where bigFixture gives E3
    // 233 payments of 25: 78 by Check, 78 by CreditCard and 77 by Cash, so totals of 1950, 1950
    // and 1925.
    CashierShift shift;
    shift.EmployeeID = text("E3");
    shift.InDateTime = text("20250110000000");
    shift.OutDateTime = text("20250110235959");
    shift.IsCheckedOut = 1;
    interleaved(
        state,
        [&](int) {
            std::vector<CashierShift::PaymentTotal> totals;
            if (!shift.sumPayments(totals) || totals.empty()) state.SkipWithError("no payments summed");
        },
        [&](int) {
            // The bounds are the shift's times with 000 and 999 added to reach the 17 digits of
            // updatedatetime; with 999 the last second counts in full. Digits of equal length
            // compare as text in the order of time.
            benchmark::DoNotOptimize(
                f.raw->read("SELECT PaymentType, SUM(PaymentAmount) FROM OrderPayment WHERE EmployeeID = ? COLLATE "
                            "NOCASE AND updatedatetime >= ? AND updatedatetime <= ? GROUP BY PaymentType",
                            {"E3", "20250110000000000", "20250110235959999"}));
        });
}

BENCHMARK(BM_SaveOrderOf20LinesAnd2Payments)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_LoadOrderOf20LinesAnd2Payments)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_MariaSaveOrderOf20LinesAnd2Payments)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_MariaLoadOrderOf20LinesAnd2Payments)->Unit(benchmark::kMillisecond)->Repetitions(3);
// One iteration, because the body itself saves the 10,000 orders and keeps its own clock;
// otherwise the library would choose how often to repeat it.
BENCHMARK(BM_TenThousandOrdersInARow)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_OrderByNumberAmong1MLines)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_ShiftPaymentsSummedAmong1MLines)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace
