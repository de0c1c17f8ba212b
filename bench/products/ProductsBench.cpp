// Speed of the product screens on SQLite:
// - opening the editor on a product of a 1,000,000-product catalogue whose
//   product has sales, returns, receipts and adjustments among those of many
//   others: the row read, its stock counted from its movements and the
//   screen filled and painted, against the 30 ms target;
// - saving a 500-line purchase order, first as a new order and then again
//   (every line kept by its key), against the same rows written with plain
//   sqlite3 prepared statements in one transaction;
// - receiving 500 order lines (each receipt with its stock and order line
//   moved), against the same rows and updates through plain sqlite3
//   prepared statements in one transaction.
//
// Both sides run in turn in the same loop; the figures and their ratio are
// reported as counters.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/products/ProductDialog.h"
#include "app/products/StockReceipts.h"
#include "app/shell/SchemaBuild.h"
#include "bench/BenchFolder.h"
#include "bench/BenchTiming.h"
#include "db/qelDatabase.h"
#include "db/qelRowKey.h"
#include "foundation/qelApplication.h"
#include "records/Category.h"
#include "records/ProductInventory.h"
#include "records/PurchaseOrderHeader.h"
#include "records/RecordTransaction.h"
#include "records/qelRecordStore.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/widgets/qelWidgetServices.h"

namespace {

// The editor benchmark opens "p999999", so the catalogue must have at least that many products.
// The movements are also spread by this number.
constexpr int kProductCount = 1000000;
// Used for the products stored, the lines of an order and the loops of the plain side. They have
// to agree: line n names product "p<n>", and the receiving loop indexes the order's lines up to
// this count.
constexpr int kLineCount = 500;

struct Folder : BenchFolder {
    Folder() : BenchFolder("qelproductsbench") {}
};

// Runs statements that need no bound values. SQLite's error text is not asked for, so the caller
// learns only whether it worked.
bool exec(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The catalogue in one statement per table: products numbered 1 to N with
// their keys "p<n>", and movements spread over them, a few hundred of each
// kind for product 1 among them.
bool fillCatalogue(const std::string& path, const std::string& location, const std::string& category) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return false;
    // Six values in the order of the six bookkeeping columns below; every INSERT puts them right
    // after the key. The third is the first two joined, date and then time. A change to one list
    // needs the same change in the other.
    const std::string stamps = "'20240105', '101500000', '20240105101500000', '" + location + "', 'Y', '20240105'";
    const std::string bookkeeping = "lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, CreatedDate";
    // Left open at the end: each statement adds its own limit and the closing bracket. A limit of
    // 3 yields 1, 2 and 3, because the last step is taken from i = 2.
    const std::string numbers = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ";
    bool ok =
        exec(db, "BEGIN IMMEDIATE") &&
        exec(db, numbers + std::to_string(kProductCount) + ") INSERT INTO Product (qeluid, " + bookkeeping +
                     ", Sku, Name, CategoryID, Price, ProductCost, CurrentInventory, IsServiceProduct, "
                     "IsRentalProduct, IsSerialized) SELECT 'p' || i, " +
                     stamps + ", 'SKU-' || i, 'Product ' || i, '" + category +
                     "', 9.99, 4.5, i % 50, 'N', 'N', 'N' FROM n") &&
        exec(db, "INSERT INTO OrderHeader (qeluid, " + bookkeeping +
                     ", OrderStatus, CustomerID, OrderDate) "
                     "VALUES ('o1', " +
                     stamps + ", 'Settled', '99999999', '20240105')") &&
        exec(db, numbers + "200000) INSERT INTO OrderDetail (qeluid, " + bookkeeping +
                     ", OrderID, ProductID, OrderQuantity, ItemType) SELECT 'd' || i, " + stamps +
                     ", 'o1', 'p' || (CASE WHEN i % 1000 = 0 THEN 1 ELSE i * 7 % " + std::to_string(kProductCount) +
                     " + 1 END), 1, CASE WHEN i % 9 = 0 THEN 'RETURN' "
                     "ELSE 'SALE' END FROM n") &&
        exec(db, numbers + "100000) INSERT INTO ProductInventory (qeluid, " + bookkeeping +
                     ", ProductID, Quantity, Cost) SELECT 'r' || i, " + stamps +
                     ", 'p' || (CASE WHEN i % 500 = 0 THEN 1 ELSE i * 13 % " + std::to_string(kProductCount) +
                     " + 1 END), 2.5, 4 FROM n") &&
        exec(db, numbers + "100000) INSERT INTO InventoryAdjustment (qeluid, " + bookkeeping +
                     ", ProductID, AdjustmentQuantity, AdjustmentReason) SELECT 'a' || i, " + stamps +
                     ", 'p' || (CASE WHEN i % 500 = 0 THEN 1 ELSE i * 17 % " + std::to_string(kProductCount) +
                     " + 1 END), -1, 'count' FROM n") &&
        exec(db, "COMMIT");
    // Closing also rolls back a transaction that is still open, so a failed fill leaves no
    // half-filled tables behind.
    sqlite3_close(db);
    return ok;
}

// The kind of database is set before Connect, which for SQLite gets the file's path as its first
// argument.
bool openSqlite(qelDatabase& db, const std::string& path) {
    db.SetDatabaseType(IDatabase::KindSQLite);
    return db.Connect(qelString::fromUtf8(path), qelString(), qelString(), 0, qelString(), qelString(), 0);
}

// The application's folders and its SQLite database built by the program's schema.
struct Store {
    // Each step needs the one before: the connection, then its registration, then the tables, then
    // the category that the products refer to. A failure returns early with ready still false, so
    // callers must test ready before they use the store.
    explicit Store(bool catalogue) {
        getApplication().setFolders(qelString::fromUtf8(folder.path), qelString::fromUtf8(folder.file("images")),
                                    qelString::fromUtf8(folder.file("QoRental.ini")));
        if (!openSqlite(db, path())) return;
        getApplication().useDatabase(&db);
        qelRecordStore::useDatabase(&db);
        qelString error;
        if (!buildSchema(db, error)) return;
        Category general;
        general.Name = u"General";
        if (!general.save(error)) return;
        categoryId = general.getUid();
        // Without a catalogue the store is ready at once and holds no products. The fill runs over
        // a second connection to the same file, which is why it gets the path and not db.
        ready = !catalogue || fillCatalogue(path(), db.GetLocationId().toUtf8(), categoryId.toUtf8());
    }
    // The registered pointers are cleared before the database is closed, so neither the
    // application nor the record store is left with a pointer to a dead object. This also runs
    // after a constructor that returned early.
    ~Store() {
        qelRecordStore::useDatabase(nullptr);
        getApplication().useDatabase(nullptr);
        db.Close();
        getApplication().setFolders(qelString(), qelString(), qelString());
    }
    std::string path() const { return folder.file("products.db"); }

    // Declared before db and so destroyed after it: the database object is gone before the folder
    // that holds its file.
    Folder folder;
    qelDatabase db;
    qelString categoryId;
    bool ready = false;
};

void BM_OpenTheEditorOnAProductOfAMillion(benchmark::State& state) {
    // SDL reads this variable when its video starts, so it has to be set before the dispatcher is
    // initialised. It lets the benchmark run without a display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Store store(true);
    Win32Dispatcher& dispatcher = Win32Dispatcher::get();
    if (!store.ready || !dispatcher.initialize()) {
        state.SkipWithError("the catalogue or the display could not be made");
        return;
    }
    installWidgetServices();
    qelDialog owner;
    ProductDialog editor(u"Product");
    double total = 0, slowest = 0;
    int opened = 0;
    // The measuring loop is queued and not run on the spot, because it needs the editor up as a
    // modal window. It uses the locals by reference, which stay alive while showModal is running.
    dispatcher.postCall([&] {
        const qelString keys[] = {u"p1", u"p500000", u"p999999"};
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            // The three products take turns, so 30 passes open each one ten times. Only "p1"
            // carries the 200 rows of each kind; the other two show the cost of finding a product
            // far into the table.
            if (!editor.openProduct(keys[opened % 3])) state.SkipWithError("the product did not open");
            editor.repaint();
            // Pending work is carried out inside the timed span, so that the painting asked for by
            // repaint is counted and not left for later.
            dispatcher.pumpPending();
            const double took = microsSince(start) / 1000.0;
            total += took;
            slowest = std::max(slowest, took);
            ++opened;
        }
        // Closes the editor after the last pass, so that showModal returns and the counters below
        // can be filled in.
        editor.closeWindow();
    });
    editor.showModal(&owner);
    // Guards the division below when no pass was completed.
    if (opened > 0) {
        state.counters["ours_ms"] = total / opened;
        state.counters["slowest_ms"] = slowest;
        state.counters["target_ms"] = 30;
        // The verdict rests on the slowest opening, not on the mean: a mean of 12 ms with one
        // opening of 31 ms is still over the target.
        state.SetLabel(slowest < 30 ? "every opening under the 30 ms target" : "over the 30 ms target");
    }
    dispatcher.reset();
}
BENCHMARK(BM_OpenTheEditorOnAProductOfAMillion)->Iterations(30)->Unit(benchmark::kMillisecond);

// Plain sqlite3 on the same file: statements prepared once, each run in one transaction.
class Plain {
public:
    // The settings the program's own connection runs with.
    explicit Plain(const std::string& path) {
        sqlite3_open(path.c_str(), &db);
        // A negative cache size is counted in KiB, so this is 16 MiB; the memory map below is 256
        // MiB. If the two connections ran with different settings, the ratio would compare the
        // settings and not the code.
        exec(db, "PRAGMA cache_size = -16384");
        exec(db, "PRAGMA mmap_size = 268435456");
    }
    // The statements go first, since sqlite3_close refuses to close a connection that still has
    // unfinished ones. Finalizing a null statement does nothing.
    ~Plain() {
        for (sqlite3_stmt* s : statements) sqlite3_finalize(s);
        sqlite3_close(db);
    }
    // The statement belongs to this object, so callers keep the pointer but must not finalize it.
    // SQLite looks up tables and columns while preparing, so the schema has to exist by then.
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        statements.push_back(s);
        return s;
    }
    // IMMEDIATE takes the write lock at the start and not at the first write, so a lock held by
    // another connection shows up here and not halfway through the rows.
    bool begin() { return exec(db, "BEGIN IMMEDIATE"); }
    bool commit() { return exec(db, "COMMIT"); }
    // Parameters are numbered from 1. SQLITE_TRANSIENT makes SQLite copy the text at once, so
    // callers may pass temporaries such as "p" + n.
    static void text(sqlite3_stmt* s, int index, const std::string& value) {
        sqlite3_bind_text(s, index, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
    // For statements that return no rows: a row would count as failure. The reset makes the
    // statement ready for the next run; it keeps the bound values, so each caller binds everything
    // that changes from row to row.
    static bool step(sqlite3_stmt* s) {
        const bool done = sqlite3_step(s) == SQLITE_DONE;
        sqlite3_reset(s);
        return done;
    }

    // Public because callers ask it for sqlite3_changes after an update.
    sqlite3* db = nullptr;

private:
    std::vector<sqlite3_stmt*> statements;
};

const char* const kBookkeeping = "lastupdatedate, lastupdatetime, updatedatetime, locationid, isactive, CreatedDate";

// The products the order lines name.
bool addProducts(Store& store) {
    // Uses a connection of its own, closed again on return, before the benchmarks open theirs.
    Plain plain(store.path());
    sqlite3_stmt* insert = plain.prepare((std::string("INSERT INTO Product (qeluid, ") + kBookkeeping +
                                          ", Sku, Name, CategoryID, Price) VALUES (?, '20240105', '1015', "
                                          "'20240105101500000', ?, 'Y', '20240105', ?, ?, "
                                          "?, 5)")
                                             .c_str());
    // One transaction for all rows; otherwise SQLite would commit each insert on its own.
    plain.begin();
    bool ok = true;
    for (int i = 1; i <= kLineCount; ++i) {
        const std::string n = std::to_string(i);
        Plain::text(insert, 1, "p" + n);
        Plain::text(insert, 2, store.db.GetLocationId().toUtf8());
        Plain::text(insert, 3, "SKU-" + n);
        Plain::text(insert, 4, "Product " + n);
        Plain::text(insert, 5, store.categoryId.toUtf8());
        // The step stands to the left of && so that it runs even after an earlier row has failed.
        // The other loops over rows below do the same.
        ok = Plain::step(insert) && ok;
    }
    plain.commit();
    return ok;
}

PurchaseOrderHeader newOrder(const qelString& supplier) {
    PurchaseOrderHeader order;
    order.SupplierID = supplier;
    for (int i = 1; i <= kLineCount; ++i) {
        const qelString n = qelString::fromInt(i);
        order.addLine(u"p" + n, u"SKU-" + n, u"SKU-" + n, u"Product " + n, 2.5, 1.25);
    }
    return order;
}

// The plain side of a save: the header and its lines, inserted or updated by key.
struct PlainOrder {
    // The placeholders fix the binding order used in write. The header takes seven texts, a new
    // line eleven texts and three numbers, an update eight texts, two numbers and then the key.
    // The Plain object is held by reference and must outlive this one.
    explicit PlainOrder(Plain& p, const std::string& location) : plain(p), location(location) {
        insertHeader = plain.prepare((std::string("INSERT INTO PurchaseOrderHeader (qeluid, ") + kBookkeeping +
                                      ", OrderDate, SupplierID, PaymentTerm, OrderNote) VALUES (?, ?, ?, ?, ?, 'Y', "
                                      "?, ?, 's1', 'None', '')")
                                         .c_str());
        insertLine = plain.prepare((std::string("INSERT INTO PurchaseOrderDetail (qeluid, ") + kBookkeeping +
                                    ", OrderID, Sku, SupplierSku, ProductID, Name, OrderQuantity, ReceivedQuantity, "
                                    "UnitCost) VALUES (?, ?, ?, ?, ?, 'Y', ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                       .c_str());
        updateLine = plain.prepare(
            "UPDATE PurchaseOrderDetail SET lastupdatedate = ?, lastupdatetime = ?, updatedatetime = ?, OrderID = ?, "
            "Sku = ?, SupplierSku = ?, ProductID = ?, Name = ?, OrderQuantity = ?, UnitCost = ? WHERE qeluid = ?");
    }
    // False when a statement failed.
    bool write(int run, bool update) {
        qelString date, time;
        qelRowKey::now(date, time);
        // The run number is part of the key, so new orders from different passes don't collide,
        // while an update with the same number finds the lines written before.
        const std::string day = date.toUtf8(), clock = time.toUtf8(), order = "plain-order-" + std::to_string(run);
        bool ok = plain.begin();
        // An update leaves the header alone and rewrites just the lines, so an insert with the
        // same run number must have come first.
        if (!update) {
            const std::string values[] = {order, day, clock, day + clock, location, day, day};
            for (int i = 0; i < 7; ++i) Plain::text(insertHeader, i + 1, values[i]);
            ok = Plain::step(insertHeader) && ok;
        }
        for (int i = 1; i <= kLineCount; ++i) {
            const std::string n = std::to_string(i), key = order + "-line-" + n;
            sqlite3_stmt* s = update ? updateLine : insertLine;
            // The order of each list follows the placeholders of its statement. In the update the
            // key comes last, because it belongs to the WHERE clause.
            const std::vector<std::string> values =
                update ? std::vector<std::string>{day,        clock,   day + clock,    order, "SKU-" + n,
                                                  "SKU-" + n, "p" + n, "Product " + n, key}
                       : std::vector<std::string>{key,   day,        clock,      day + clock, location,      day,
                                                  order, "SKU-" + n, "SKU-" + n, "p" + n,     "Product " + n};
            // Keys and texts first, then the line's numbers (the update's key last).
            const std::vector<double> numbers = update ? std::vector<double>{2.5, 1.25} : std::vector<double>{2.5, 0, 1.25};
            // For an update 8 of the 9 texts are bound first, in places 1 to 8, the numbers in 9
            // and 10 and the key in 11. For an insert all 11 texts come first and the numbers take
            // 12 to 14.
            const size_t texts = update ? values.size() - 1 : values.size();
            for (size_t v = 0; v < texts; ++v) Plain::text(s, static_cast<int>(v) + 1, values[v]);
            for (size_t v = 0; v < numbers.size(); ++v)
                sqlite3_bind_double(s, static_cast<int>(texts + v) + 1, numbers[v]);
            if (update) Plain::text(s, static_cast<int>(texts + numbers.size()) + 1, values.back());
            // An UPDATE that matches no row still finishes without an error, so the count of
            // changed rows is what shows that the key was found.
            ok = Plain::step(s) && (!update || sqlite3_changes(plain.db) == 1) && ok;
        }
        // The commit stands first so that it runs even when a row failed; otherwise the
        // transaction would stay open and the next begin would fail.
        return plain.commit() && ok;
    }
    Plain& plain;
    std::string location;
    sqlite3_stmt* insertHeader;
    sqlite3_stmt* insertLine;
    sqlite3_stmt* updateLine;
};

void BM_SaveA500LinePurchaseOrder(benchmark::State& state) {
    // Argument 0 times new orders, argument 1 the repeated saving of one order.
    const bool again = state.range(0) == 1;
    Store store(false);
    if (!store.ready || !addProducts(store)) {
        state.SkipWithError("the products could not be stored");
        return;
    }
    // Declared after the store, so this connection is closed before the store closes its own and
    // the folder goes.
    Plain plain(store.path());
    PlainOrder plainOrder(plain, store.db.GetLocationId().toUtf8());
    std::vector<PurchaseOrderHeader> orders;
    interleaved(
        state,
        [&](int n) {
            // For new orders each pass adds a fresh one. When saving again, only the first pass
            // builds an order and all later passes save that same object, whose lines already have
            // their keys.
            if (!again || orders.empty()) orders.push_back(newOrder(u"s1"));
            qelString message;
            if (!orders.back().save(message)) state.SkipWithError("the order was not saved");
            // The first pass of saving again has to store the order before it can be saved again,
            // so it does both. The plain side does the same in its first pass, which keeps the two
            // comparable.
            if (again && n == 0 && !orders.back().save(message)) state.SkipWithError("the order was not saved");
        },
        [&](int n) {
            // Without the first-pass insert, ok is simply true and nothing is written here.
            bool ok = !(again && n == 0) || plainOrder.write(n, false);
            // In pass 3 a new order is inserted as "plain-order-3", while saving again updates the
            // lines of "plain-order-0".
            if (!plainOrder.write(again ? 0 : n, again) || !ok) state.SkipWithError("the plain side failed");
        },
        "plain_ms");
    // Reported next to the measured figures for the reader; nothing here compares them or fails
    // the run.
    state.counters["goal_ratio"] = 2;
    state.SetLabel(again ? "saved again, lines kept by key" : "a new order");
}
BENCHMARK(BM_SaveA500LinePurchaseOrder)->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_Receive500OrderLines(benchmark::State& state) {
    Store store(false);
    if (!store.ready || !addProducts(store)) {
        state.SkipWithError("the products could not be stored");
        return;
    }
    // Saved once, before the timing. Both sides then receive the lines of this one order in each
    // pass, so they move the same rows.
    PurchaseOrderHeader order = newOrder(u"s1");
    qelString message;
    if (!order.save(message)) {
        state.SkipWithError("the order was not saved");
        return;
    }
    Plain plain(store.path());
    // Thirteen values: eight texts that vary, three fixed texts, then the cost and the quantity.
    // The cost comes before the quantity, so places 12 and 13 must not be swapped.
    sqlite3_stmt* insertReceipt = plain.prepare(
        (std::string("INSERT INTO ProductInventory (qeluid, ") + kBookkeeping +
         ", ProductID, PurchaseOrderID, SupplierID, SupplierInvoiceNo, ShipmentDate, Cost, Quantity) VALUES (?, ?, ?, "
         "?, ?, 'Y', ?, ?, ?, ?, ?, ?, ?, ?)")
            .c_str());
    // A stock that is still null counts as 0, so the first 2.5 gives 2.5 and not null. Rounding to
    // two places keeps small floating-point errors from piling up over many movements.
    sqlite3_stmt* moveStock =
        plain.prepare("UPDATE Product SET CurrentInventory = ROUND(COALESCE(CurrentInventory, 0) + ?, 2) WHERE qeluid = ?");
    sqlite3_stmt* moveLine = plain.prepare(
        "UPDATE PurchaseOrderDetail SET ReceivedQuantity = ROUND(COALESCE(ReceivedQuantity, 0) + ?, 2) WHERE qeluid = "
        "?");
    const std::string location = store.db.GetLocationId().toUtf8();
    interleaved(
        state,
        [&](int) {
            // One transaction spans all the receipts and is committed once after the loop, which
            // matches the single transaction on the plain side.
            RecordTransaction batch;
            for (const PurchaseOrderDetail& line : order.lines) {
                ProductInventory receipt;
                receipt.ProductID = line.ProductID;
                receipt.PurchaseOrderID = order.getUid();
                receipt.SupplierID = u"s1";
                receipt.SupplierInvoiceNo = u"INV-1";
                receipt.ShipmentDate = u"20240105";
                receipt.Cost = 1.25;
                receipt.Quantity = 2.5;
                // The line's key goes along with the receipt, so that the received quantity can be
                // added to that order line.
                if (!StockReceipts::saveReceipt(receipt, line.getUid(), message)) state.SkipWithError("not received");
            }
            if (!batch.commit(message)) state.SkipWithError("not committed");
        },
        [&](int n) {
            qelString date, time;
            qelRowKey::now(date, time);
            const std::string day = date.toUtf8(), clock = time.toUtf8();
            bool ok = plain.begin();
            for (int i = 0; i < kLineCount; ++i) {
                const PurchaseOrderDetail& line = order.lines[static_cast<size_t>(i)];
                const std::string values[] = {"plain-" + std::to_string(n) + "-" + std::to_string(i),
                                              day,
                                              clock,
                                              day + clock,
                                              location,
                                              day,
                                              line.ProductID.toUtf8(),
                                              order.getUid().toUtf8()};
                for (int v = 0; v < 8; ++v) Plain::text(insertReceipt, v + 1, values[v]);
                Plain::text(insertReceipt, 9, "s1");
                Plain::text(insertReceipt, 10, "INV-1");
                Plain::text(insertReceipt, 11, "20240105");
                sqlite3_bind_double(insertReceipt, 12, 1.25);
                sqlite3_bind_double(insertReceipt, 13, 2.5);
                ok = Plain::step(insertReceipt) && ok;
                sqlite3_bind_double(moveStock, 1, 2.5);
                Plain::text(moveStock, 2, line.ProductID.toUtf8());
                // The count is read right after its own step, because the next statement that
                // changes rows overwrites it. Anything but one row means the product was not
                // found.
                ok = Plain::step(moveStock) && sqlite3_changes(plain.db) == 1 && ok;
                sqlite3_bind_double(moveLine, 1, 2.5);
                Plain::text(moveLine, 2, line.getUid().toUtf8());
                ok = Plain::step(moveLine) && sqlite3_changes(plain.db) == 1 && ok;
            }
            // The commit is tried first, even after a failed row, so that no open transaction
            // keeps the database locked for the other side's next pass.
            if (!plain.commit() || !ok) state.SkipWithError("the plain side failed");
        },
        "plain_ms");
    state.counters["goal_ratio"] = 2;
}
BENCHMARK(BM_Receive500OrderLines)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
