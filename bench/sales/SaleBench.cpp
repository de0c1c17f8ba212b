// Speed of the sale screen on SQLite:
// - a scanned SKU to a drawn cart line over 1,000,000 products: the SKU in
//   the entry line and Enter through the window's entry point, until the new
//   line stands drawn on the ticket (target under 5 ms). The first plain
//   side is the indexed lookup of a SKU through plain sqlite3, the statement
//   the screen's lookup runs, prepared once (target within 3x). The second
//   does the same work as the scan the plainest way: the reads a scan must
//   make with statements prepared once, and the drawing with the same
//   drawable of the texts the ticket shows anew (both rows and the totals).
//   Every side looks up products of its own that no side read before.
// - a sale of 20 lines from Pay to the stored, settled order and its receipt
//   printed into a PDF file (target under 50 ms): the Pay button through
//   the window's entry point, the payment tendered in cash at once, "Print
//   receipt now?" answered Yes. The plain side stores the same rows (the
//   header, the 20 lines and the payment, with the stock and balance moves
//   the save makes) through plain sqlite3 in one transaction with prepared
//   statements, and writes the receipt's text, line by line, into a PDF
//   with plain cairo.
//
// Both sides run in turn in every round; the means and ratios are counters.

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/sales/App_SaleDialog.h"
#include "app/sales/SalePayments.h"
#include "app/shell/App_Startup.h"
#include "app/shell/CurrentUserRights.h"
#include "bench/ProductStore.h"
#include "foundation/qelApplication.h"
#include "foundation/qelServices.h"
#include "print/qelPrintDestination.h"
#include "records/Customer.h"
#include "records/TaxRate.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/win32/Win32Dispatcher.h"
#include "ui/core/win32/Win32Message.h"
#include "ui/core/win32/Win32Window.h"
#include "ui/widgets/qelWidgetServices.h"

namespace {

using benchstore::ProductStore;

double millisSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The number part of the n-th scanned SKU, spread over the whole store (the
// department's prefix goes before it).
std::string skuNumber(int n) {
    char number[32];
    std::snprintf(number, sizeof number, "-%06d", 1 + (n * 7919) % benchstore::kProductCount);
    return number;
}

// Each statement as it ran, its values in place.
int recordStatement(unsigned type, void* context, void* statement, void*) {
    if (type != SQLITE_TRACE_STMT) return 0;
    if (char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement))) {
        static_cast<std::vector<std::string>*>(context)->emplace_back(expanded);
        sqlite3_free(expanded);
    }
    return 0;
}

// The plain side: the screen's own lookup statement on a connection of its
// own, prepared once; each answer binds the SKU and reads the whole row.
class PlainLookup {
public:
    PlainLookup(const std::string& path, const std::string& sql) {
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
        parameters = statement ? sqlite3_bind_parameter_count(statement) : 0;
    }
    ~PlainLookup() {
        sqlite3_finalize(statement);
        sqlite3_close(db);
    }
    bool ready() const { return statement && parameters >= 1; }
    // The product's name, empty when the SKU is not there.
    std::string find(const std::string& sku) {
        // The first parameter is the SKU; the others (the active and location
        // terms) keep the values the screen bound.
        sqlite3_bind_text(statement, 1, sku.c_str(), static_cast<int>(sku.size()), SQLITE_TRANSIENT);
        std::string name;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const int columns = sqlite3_column_count(statement);
            for (int c = 0; c < columns; ++c) {
                const unsigned char* text = sqlite3_column_text(statement, c);
                if (text && std::string(sqlite3_column_name(statement, c)) == "Name")
                    name = reinterpret_cast<const char*>(text);
            }
        }
        sqlite3_reset(statement);
        return name;
    }
    sqlite3_stmt* statement = nullptr;
    int parameters = 0;

private:
    sqlite3* db = nullptr;
};

void scanOnce(App_SaleDialog& screen, const std::string& sku) {
    screen.skuField.setText(qelString::fromUtf8(sku));
    Win32Dispatcher& dispatcher = Win32Dispatcher::get();
    dispatcher.deliver(screen.getPeer(), Win32Message::keyDown(win32::VK_RETURN));
    dispatcher.pumpPending();
}

const char* const kPrefixes[] = {"HW", "KT", "EL", "PL", "GD", "PT"};

// The whole SKU of the n-th scan or a later one that the probe finds (the
// department of a number is not known beforehand).
std::string skuOf(int& n, PlainLookup& probe) {
    for (;; ++n)
        for (const char* prefix : kPrefixes)
            if (!probe.find(prefix + skuNumber(n)).empty()) return prefix + skuNumber(n);
}

// A first scan shows which statement loads a product by its whole SKU.
std::string lookupStatement(App_SaleDialog& screen, ProductStore& store, const std::string& sku) {
    std::vector<std::string> statements;
    sqlite3* handle = store.db.GetNativeConnection()->sqliteHandle;
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, recordStatement, &statements);
    scanOnce(screen, sku);
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    for (const std::string& sql : statements)
        if (sql.find("FROM \"Product\"") != std::string::npos && sql.find("'" + sku + "'") != std::string::npos)
            return sql;
    return std::string();
}

// The expanded statement with the SKU as its one parameter again.
std::string withSkuParameter(std::string sql, const std::string& sku) {
    const std::string quoted = "'" + sku + "'";
    const std::size_t at = sql.find(quoted);
    if (at != std::string::npos) sql.replace(at, quoted.size(), "?");
    return sql;
}

qelString money(double value) { return qelString::fromDouble(value, 2); }

// The same work as a scan through the plainest use of the libraries
// beneath: the reads a scan must make, each statement prepared once (the
// product by its whole SKU with the screen's own statement, and the
// product's parts, up to two, of this location and active), and the
// drawing, with the same drawable and font, of every text the ticket shows
// anew after the scan: the new row selected, the row it took the selection
// from plain again, the totals; and the SKU field emptied. Its own products,
// so that its texts are as new to the drawable as the screen's are.
class PlainScan {
public:
    PlainScan(const std::string& path, const std::string& lookupSql, const std::string& location)
        : lookup(path, lookupSql), location(location) {
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_prepare_v2(db,
                           "SELECT SerialNumber FROM ProductPart WHERE locationid = ? AND ProductID = ? AND "
                           "isactive <> 'N' LIMIT 2",
                           -1, &parts, nullptr);
    }
    ~PlainScan() {
        sqlite3_finalize(parts);
        sqlite3_close(db);
    }
    bool ready() const { return lookup.ready() && parts; }

    // One scan; false when a read failed or found nothing.
    bool scan(const std::string& sku, qelDrawable* g, const qelRect& ticket, const qelRect& field) {
        std::string name, key;
        double price = 0;
        if (!read(sku, name, key, price) || !countParts(key)) return false;
        Line line{qelString::fromUtf8(name), price};
        subtotal += price;
        g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
        const int lh = std::max(1, g->getLineHeight(qelString(u"M")));
        const int row = shown % 10;
        if (shown > 0) drawRow(g, rowRect(ticket, lh, (row + 9) % 10), previous, false);
        drawRow(g, rowRect(ticket, lh, row), line, true);
        drawTotals(g, ticket, lh);
        g->fillRectWithColor(field, qelColor(255, 255, 255));
        previous = line;
        ++shown;
        return true;
    }

private:
    struct Line {
        qelString name;
        double price = 0;
    };
    static qelRect rowRect(const qelRect& ticket, int lh, int row) {
        return qelRect(ticket.x, ticket.y + 100 + row * lh, ticket.width, lh);
    }
    bool read(const std::string& sku, std::string& name, std::string& key, double& price) {
        sqlite3_stmt* s = lookup.statement;
        sqlite3_bind_text(s, 1, sku.c_str(), static_cast<int>(sku.size()), SQLITE_TRANSIENT);
        const bool found = sqlite3_step(s) == SQLITE_ROW;
        if (found)
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                const std::string column = sqlite3_column_name(s, c);
                const unsigned char* text = sqlite3_column_text(s, c);
                if (column == "Name" && text) name = reinterpret_cast<const char*>(text);
                if (column == "qeluid" && text) key = reinterpret_cast<const char*>(text);
                if (column == "Price") price = sqlite3_column_double(s, c);
            }
        sqlite3_reset(s);
        return found && !key.empty();
    }
    bool countParts(const std::string& key) {
        sqlite3_bind_text(parts, 1, location.c_str(), static_cast<int>(location.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(parts, 2, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(parts)) == SQLITE_ROW) {
        }
        sqlite3_reset(parts);
        return rc == SQLITE_DONE;
    }
    // The row's texts where the ticket puts them: the description and unit
    // price, the seat, the quantity with its buttons' signs, the amount.
    static void drawRow(qelDrawable* g, const qelRect& r, const Line& line, bool selected) {
        if (selected) g->fillSelectionRect(r);
        else g->fillRectWithColor(r, qelColor(255, 255, 255));
        g->setTextColor(selected ? defaultSelectionForegroundColor() : qelColor(0, 0, 0));
        const int button = 20, right = r.getRight();
        const qelRect text(r.x, r.y, r.width - 50 - 4 * button - 40, r.height);
        g->drawTextInRect(u" " + line.name + u" (SALE) ", text, qelAlignLeft, 1, 1);
        g->drawTextInRect(money(line.price) + u" ", text, qelAlignRight, 1, 1);
        const int at = text.getRight();
        const char16_t* const signs[] = {u"1", u"-", u"1", u"+", u"X"};
        const int widths[] = {button, button, 40, button, button};
        int x = at;
        for (int i = 0; i < 5; ++i) {
            g->drawTextInRect(qelString(signs[i]), qelRect(x, r.y, widths[i], r.height), qelAlignCenter, 1, 1);
            x += widths[i];
        }
        g->drawTextInRect(money(line.price), qelRect(right - 49, r.y, 45, r.height), qelAlignRight, 1, 1);
    }
    // The totals block: the subtotal, the discount, the tax and the total.
    void drawTotals(qelDrawable* g, const qelRect& ticket, int lh) const {
        const qelRect block(ticket.x, ticket.getBottom() - 5 * lh, ticket.width, 5 * lh);
        g->fillRectWithColor(block, qelColor(255, 255, 255));
        g->setTextColor(qelColor(0, 0, 0));
        const qelString labels[] = {u"SUBTOTAL:", u"DISCOUNT:", u"TAX:", u"TOTAL:"};
        const double values[] = {subtotal, 0.0, 0.0, subtotal};
        for (int i = 0; i < 4; ++i) {
            const qelRect label(block.x, block.y + (i + 1) * lh, block.width - 120, lh);
            g->drawTextInRect(labels[i], label, qelAlignRight, 1, 1);
            g->drawTextInRect(money(values[i]), qelRect(label.getRight(), label.y, 115, lh), qelAlignRight, 1, 1);
        }
    }

    PlainLookup lookup;
    sqlite3* db = nullptr;
    sqlite3_stmt* parts = nullptr;
    std::string location;
    Line previous;
    double subtotal = 0;
    int shown = 0;
};

void scanIntoScreen(benchmark::State& state, App_SaleDialog& screen, ProductStore& store) {
    // Any plain statement finds the first SKU's department.
    // Only products a scan sells without a question: active, no rentals.
    PlainLookup probe(store.path(),
                      "SELECT Name FROM Product WHERE Sku = ? COLLATE NOCASE AND isactive <> 'N' AND "
                      "IsRentalProduct <> 'Y'");
    int n = 0;
    const std::string first = skuOf(n, probe);
    const std::string traced = withSkuParameter(lookupStatement(screen, store, first), first);
    PlainLookup plain(store.path(), traced);
    PlainScan same(store.path(), traced, store.db.GetLocationId().toUtf8());
    if (!plain.ready() || !same.ready()) {
        state.SkipWithError("the screen's lookup statement was not seen");
        return;
    }
    qelDrawable* g = screen.getGraphics(&screen.cart);
    const qelRect ticket(screen.cart.getX(), screen.cart.getY(), screen.cart.getWidth(), screen.cart.getHeight());
    const qelRect field(screen.skuField.getX(), screen.skuField.getY(), screen.skuField.getWidth(),
                        screen.skuField.getHeight());
    double ours = 0, lookup = 0, sameWork = 0, slowest = 0;
    int scans = 0, lines = 0, round = 0;
    bool plainFound = true;
    for (auto _ : state) {
        // Each side its own product, none seen before; the sides take turns
        // at going first.
        const std::string sku = skuOf(++n, probe);
        const std::string lookedUp = skuOf(++n, probe);
        const std::string plainSku = skuOf(++n, probe);
        int before = 0, after = 0;
        auto runOurs = [&] {
            screen.cart.getLineCount(before);
            const auto start = std::chrono::steady_clock::now();
            scanOnce(screen, sku);
            const double took = millisSince(start);
            screen.cart.getLineCount(after);
            ours += took;
            slowest = std::max(slowest, took);
        };
        auto runPlain = [&] {
            auto start = std::chrono::steady_clock::now();
            plainFound = !plain.find(lookedUp).empty() && plainFound;
            lookup += millisSince(start);
            start = std::chrono::steady_clock::now();
            plainFound = same.scan(plainSku, g, ticket, field) && plainFound;
            sameWork += millisSince(start);
        };
        if (++round % 2) {
            runOurs();
            runPlain();
        } else {
            runPlain();
            runOurs();
        }
        lines += after - before;
        ++scans;
        // A sale of twenty lines, then the next one.
        if (after >= 20) {
            screen.modified = 0;
            screen.cart.clearLines();
        }
    }
    if (lines != scans) state.SkipWithError("a scan did not add its line");
    if (!plainFound) state.SkipWithError("a plain read found nothing");
    state.counters["ours_ms"] = ours / scans;
    state.counters["slowest_ms"] = slowest;
    state.counters["plain_lookup_ms"] = lookup / scans;
    state.counters["ratio"] = ours / lookup;
    state.counters["goal_ratio"] = 3;
    state.counters["plain_same_work_ms"] = sameWork / scans;
    state.counters["ratio_to_same_work"] = ours / sameWork;
    state.counters["target_ms"] = 5;
    state.SetLabel(ours / scans < 5 ? "under the 5 ms target" : "over the 5 ms target");
}

void BM_ScannedSkuToADrawnCartLine(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ProductStore store;
    if (!benchstore::readyToRun(state, store)) return;
    Win32Dispatcher& dispatcher = Win32Dispatcher::get();
    configureEdition();
    getApplication().setCurrentUser(u"0", u"ADMIN", qelString());
    CurrentUserRights::forget();
    qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    qelDialog owner;
    App_SaleDialog screen(walkIn);
    bool scanned = false;
    dispatcher.postCall([&] {
        scanned = true;
        scanIntoScreen(state, screen, store);
        screen.modified = 0;
        screen.closeWithResult(0);
    });
    qelString saved;
    screen.showNewOrder(&owner, u"Pickup", saved, walkIn);
    if (!scanned) state.SkipWithError("the sale screen did not run");
    getApplication().setCurrentUser(qelString(), qelString(), qelString());
    dispatcher.reset();
}
BENCHMARK(BM_ScannedSkuToADrawnCartLine)->Iterations(200)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- a 20-line sale

constexpr int kSaleLines = 20;

// The payment screens as a till with the cash in hand: the amount due, at once.
class CashInHand : public SalePayments {
public:
    bool collectPayments(qelComponent*, double amountDue, std::vector<PaymentEntry>& rows, bool) override {
        PaymentEntry cash;
        cash.PaymentType = u"Cash";
        cash.PaymentMethodName = u"Cash";
        cash.PaymentAmount = amountDue;
        rows.push_back(cash);
        return true;
    }
    bool allocateOverPayment(qelComponent*, double, double, double&, double&, qelString&) override { return false; }
};

// A shop of its own: the schema, the tax rates, 20 products and a customer.
struct Shop : benchstore::BenchDatabase {
    Shop() : BenchDatabase("qelsalebench", "shop.db") {
        qelString message;
        bool saved = built;
        TaxRate rates;
        rates.TaxEffectiveDate = u"20000101";
        rates.Tax1Rate = u"8.25";
        rates.Tax2Rate = u"1";
        rates.Tax3Rate = u"0";
        saved = saved && rates.save(message);
        Category general;
        general.Name = u"General";
        general.CategoryType = u"STOCK";
        saved = saved && general.save(message);
        for (int i = 0; saved && i < kSaleLines; ++i) {
            Product p;
            p.Sku = qelString(u"SKU-") + qelString::fromInt(100 + i);
            p.Name = qelString(u"Shelf item ") + qelString::fromInt(i + 1);
            p.CategoryID = general.getUid();
            p.Price = 1.99 + i;
            p.CurrentInventory = 1000000;
            saved = p.save(message);
        }
        Customer c;
        c.FirstName = u"Robin";
        c.LastName = u"Regular";
        ready = saved && c.save(message);
        customerId = c.getUid();
    }
    qelString customerId;
    bool ready = false;
};

// The rows a sale stored, read back as plain column texts, for the plain
// side to store again under new keys.
struct StoredRows {
    struct Row {
        std::string table;
        std::vector<std::string> columns;
        std::vector<std::string> values;
    };
    std::vector<Row> rows;
};

void readRows(sqlite3* db, const std::string& table, const std::string& where, const std::string& key,
              StoredRows& out) {
    sqlite3_stmt* select = nullptr;
    const std::string sql = "SELECT * FROM \"" + table + "\" WHERE " + where + " = ?";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &select, nullptr) != SQLITE_OK) return;
    sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(select) == SQLITE_ROW) {
        StoredRows::Row row;
        row.table = table;
        for (int c = 0; c < sqlite3_column_count(select); ++c) {
            row.columns.emplace_back(sqlite3_column_name(select, c));
            const unsigned char* text = sqlite3_column_text(select, c);
            row.values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        out.rows.push_back(row);
    }
    sqlite3_finalize(select);
}

// The plain side of the store: each row inserted through a statement
// prepared once per table, the stock and balance moves as updates, in one
// transaction; a new key and number per row each round.
class PlainStore {
public:
    PlainStore(const std::string& path, const StoredRows& stored) : rows(stored) {
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_busy_timeout(db, 5000);
        for (const StoredRows::Row& row : rows.rows) {
            if (inserts.count(row.table)) continue;
            std::string sql = "INSERT INTO \"" + row.table + "\" (", marks;
            for (size_t c = 0; c < row.columns.size(); ++c) {
                sql += (c ? ", \"" : "\"") + row.columns[c] + "\"";
                marks += c ? ", ?" : "?";
            }
            sql += ") VALUES (" + marks + ")";
            sqlite3_prepare_v2(db, sql.c_str(), -1, &inserts[row.table], nullptr);
        }
        sqlite3_prepare_v2(db, "UPDATE Product SET CurrentInventory = CurrentInventory - ? WHERE qeluid = ?", -1,
                           &stock, nullptr);
        sqlite3_prepare_v2(db, "UPDATE Customer SET Balance = Balance + ? WHERE qeluid = ?", -1, &balance, nullptr);
    }
    ~PlainStore() {
        for (auto& [table, statement] : inserts) sqlite3_finalize(statement);
        sqlite3_finalize(stock);
        sqlite3_finalize(balance);
        sqlite3_close(db);
    }
    bool store(int round) {
        bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        int n = 0;
        for (const StoredRows::Row& row : rows.rows) {
            sqlite3_stmt* insert = inserts[row.table];
            for (size_t c = 0; c < row.columns.size(); ++c) {
                std::string value = row.values[c];
                if (row.columns[c] == "qeluid") value = "plain-" + std::to_string(round) + "-" + std::to_string(n);
                if (row.columns[c] == "NativeID") value = std::to_string(1000000 + round * 100 + n);
                sqlite3_bind_text(insert, static_cast<int>(c) + 1, value.c_str(), -1, SQLITE_TRANSIENT);
            }
            ok = sqlite3_step(insert) == SQLITE_DONE && ok;
            sqlite3_reset(insert);
            ++n;
            if (row.table == "OrderDetail") ok = move(stock, 1.0, valueOf(row, "ProductID")) && ok;
            if (row.table == "OrderHeader") ok = move(balance, 1.0, valueOf(row, "CustomerID")) && ok;
            if (row.table == "OrderPayment") ok = move(balance, -1.0, valueOf(row, "CustomerID")) && ok;
        }
        return sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    }

private:
    static std::string valueOf(const StoredRows::Row& row, const std::string& column) {
        for (size_t c = 0; c < row.columns.size(); ++c)
            if (row.columns[c] == column) return row.values[c];
        return std::string();
    }
    static bool move(sqlite3_stmt* update, double amount, const std::string& key) {
        sqlite3_bind_double(update, 1, amount);
        sqlite3_bind_text(update, 2, key.c_str(), -1, SQLITE_TRANSIENT);
        const bool ok = sqlite3_step(update) == SQLITE_DONE;
        sqlite3_reset(update);
        return ok;
    }

    const StoredRows& rows;
    sqlite3* db = nullptr;
    std::map<std::string, sqlite3_stmt*> inserts;
    sqlite3_stmt* stock = nullptr;
    sqlite3_stmt* balance = nullptr;
};

// The plain side of the receipt: its text, line by line, on a letter page
// of a PDF in plain cairo.
void plainPdf(const std::string& path, const std::vector<std::string>& lines) {
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), 612, 792);
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 10);
    double y = 40;
    for (const std::string& line : lines) {
        cairo_move_to(cr, 30, y);
        cairo_show_text(cr, line.c_str());
        y += 12;
    }
    cairo_show_page(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
}

// The receipt's text as the plain side prints it: the company and order
// blocks, the column titles, a line per item and the totals, as many lines
// as the receipt has.
std::vector<std::string> receiptText(const StoredRows& stored) {
    std::vector<std::string> lines = {"Qo software", "100 Main Street", "Springfield, IL 62701", "(999) 999-9999",
                                      "www.example.com", "support@example.com", "Customer: Robin Regular",
                                      "Employee: Administrator", "Invoice#: 1", "Date: 12/27/2026", "Time: 11:39",
                                      "ITEM                                   QTY        AMOUNT"};
    std::string total;
    for (const StoredRows::Row& row : stored.rows) {
        std::string name, quantity, price;
        for (size_t c = 0; c < row.columns.size(); ++c) {
            if (row.columns[c] == "Name") name = row.values[c];
            if (row.columns[c] == "OrderQuantity") quantity = row.values[c];
            if (row.columns[c] == "UnitPrice") price = row.values[c];
            if (row.columns[c] == "OrderTotal") total = row.values[c];
        }
        if (row.table == "OrderDetail") lines.push_back(name + "          " + quantity + "          " + price);
    }
    for (const char* label : {"Subtotal:", "Tax:", "Discount:", "Total:", "Payment:", "Balance:"})
        lines.push_back(std::string(label) + "          " + total);
    return lines;
}

// One sale of the 20 products through the screen; true when it stored and
// printed. took gets the time from the press of Pay to the screen's close.
bool sellTwentyLines(Shop& shop, qelDialog& owner, double& took, qelString& orderKey) {
    App_SaleDialog screen(shop.customerId);
    bool paid = false;
    Win32Dispatcher& dispatcher = Win32Dispatcher::get();
    dispatcher.postCall([&] {
        for (int i = 0; i < kSaleLines; ++i)
            screen.addItemBySku(qelString(u"SKU-") + qelString::fromInt(100 + i), qelString(), 1);
        int lines = 0;
        screen.cart.getLineCount(lines);
        for (const qelButtonGridItem& item : screen.actionGrid.items) {
            if (item.key != qelString::fromLong(App_SaleDialog::PayCommand) || lines != kSaleLines) continue;
            const qelRect r = item.screenRect;
            const auto start = std::chrono::steady_clock::now();
            dispatcher.deliver(screen.getPeer(),
                               Win32Message::mouse(win32::WM_LBUTTONDOWN, r.x + r.width / 2, r.y + r.height / 2));
            dispatcher.deliver(screen.getPeer(),
                               Win32Message::mouse(win32::WM_LBUTTONUP, r.x + r.width / 2, r.y + r.height / 2));
            took = millisSince(start);
            paid = screen.getResultFlag() == 1;
        }
        if (!paid) {
            screen.modified = 0;
            screen.closeWithResult(0);
        }
    });
    qelString saved;
    screen.showNewOrder(&owner, u"Pickup", saved, shop.customerId);
    orderKey = saved;
    return paid;
}

void BM_TwentyLineSaleFromPayToTheStoredOrderAndItsReceipt(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Shop shop;
    if (!shop.ready || !Win32Dispatcher::get().initialize()) {
        state.SkipWithError("the shop could not be set up");
        return;
    }
    installWidgetServices();
    configureEdition();
    getApplication().setCurrentUser(u"0", u"ADMIN", qelString());
    CurrentUserRights::forget();
    CashInHand cash;
    installSalePayments(&cash);
    // "Print receipt now?" is answered Yes; the receipt goes into a file.
    messageServices().messageBox = [](qelComponent*, const qelString&, const qelString&, int) {
        return static_cast<int>(qelAnswerYes);
    };
    const std::string receipt = shop.folder.file("receipt.pdf");
    setPrintChooser([&](qelPrintDestination& destination) {
        destination.fileName = qelString::fromUtf8(receipt);
        return 1;
    });
    qelDialog owner;
    double took = 0;
    qelString key;
    bool sold = sellTwentyLines(shop, owner, took, key);
    StoredRows stored;
    sqlite3* reader = nullptr;
    sqlite3_open_v2(shop.path().c_str(), &reader, SQLITE_OPEN_READONLY, nullptr);
    readRows(reader, "OrderHeader", "qeluid", key.toUtf8(), stored);
    readRows(reader, "OrderDetail", "OrderID", key.toUtf8(), stored);
    readRows(reader, "OrderPayment", "OrderID", key.toUtf8(), stored);
    sqlite3_close(reader);
    const std::vector<std::string> text = receiptText(stored);
    if (!sold || stored.rows.size() != kSaleLines + 2 || !std::filesystem::exists(receipt)) {
        state.SkipWithError("the first sale was not stored and printed");
    } else {
        PlainStore plain(shop.path(), stored);
        const std::string plainReceipt = shop.folder.file("plain.pdf");
        double ours = 0, rows = 0, pdf = 0, slowest = 0;
        int round = 0;
        for (auto _ : state) {
            if (!sellTwentyLines(shop, owner, took, key)) state.SkipWithError("a sale was not stored");
            ours += took;
            slowest = std::max(slowest, took);
            auto start = std::chrono::steady_clock::now();
            if (!plain.store(++round)) state.SkipWithError("the plain rows were not stored");
            rows += millisSince(start);
            start = std::chrono::steady_clock::now();
            plainPdf(plainReceipt, text);
            pdf += millisSince(start);
        }
        state.counters["ours_ms"] = ours / round;
        state.counters["slowest_ms"] = slowest;
        state.counters["plain_rows_ms"] = rows / round;
        state.counters["plain_pdf_ms"] = pdf / round;
        state.counters["ratio"] = ours / (rows + pdf);
        state.counters["target_ms"] = 50;
        state.SetLabel(ours / round < 50 ? "under the 50 ms target" : "over the 50 ms target");
    }
    setPrintChooser(nullptr);
    messageServices() = qelMessageServices();
    installSalePayments(nullptr);
    getApplication().setCurrentUser(qelString(), qelString(), qelString());
    Win32Dispatcher::get().reset();
}
BENCHMARK(BM_TwentyLineSaleFromPayToTheStoredOrderAndItsReceipt)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
