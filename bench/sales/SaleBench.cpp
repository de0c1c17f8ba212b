// Speed of the sale screen on SQLite:
// - a scanned SKU to a drawn cart line over 1,000,000 products: the SKU in
//   the entry line and Enter through the window's entry point, until the new
//   line stands drawn on the ticket (target under 5 ms). The plain side is
//   the indexed lookup of the same SKU through plain sqlite3, the statement
//   the screen's lookup runs, prepared once (target within 3x). A second
//   plain figure adds the plainest drawing of the line (a fill and its
//   name, price and amount with the same drawable), the least a drawn line
//   costs.
//
// Both sides run in turn in every round; the means and ratios are counters.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/sales/App_SaleDialog.h"
#include "app/shell/App_Startup.h"
#include "app/shell/CurrentUserRights.h"
#include "bench/ProductStore.h"
#include "foundation/qelApplication.h"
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

// The product row the scan finds, for the plain drawing.
void paintLinePlainly(qelDrawable* g, const qelRect& row, const std::string& name) {
    g->fillRectWithColor(row, qelColor(255, 255, 255));
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    g->setTextColor(qelColor(0, 0, 0));
    g->drawTextInRect(qelString::fromUtf8(name), row, 0, 1, 1);
    g->drawTextInRect(qelString(u"12.50"), qelRect(row.x, row.y, row.width - 140, row.height), 2, 1, 1);
    g->drawTextInRect(qelString(u"12.50"), qelRect(row.getRight() - 50, row.y, 45, row.height), 2, 1, 1);
}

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

void scanIntoScreen(benchmark::State& state, App_SaleDialog& screen, ProductStore& store) {
    // Any plain statement finds the first SKU's department.
    // Only products a scan sells without a question: active, no rentals.
    PlainLookup probe(store.path(),
                      "SELECT Name FROM Product WHERE Sku = ? COLLATE NOCASE AND isactive <> 'N' AND "
                      "IsRentalProduct <> 'Y'");
    int n = 0;
    const std::string first = skuOf(n, probe);
    const std::string traced = lookupStatement(screen, store, first);
    PlainLookup plain(store.path(), withSkuParameter(traced, first));
    if (!plain.ready()) {
        state.SkipWithError("the screen's lookup statement was not seen");
        return;
    }
    qelDrawable* g = screen.getGraphics(&screen.cart);
    const qelRect row(screen.cart.getX(), screen.cart.getY() + 80, screen.cart.getWidth(), 18);
    double ours = 0, lookup = 0, drawn = 0, slowest = 0;
    int scans = 0, lines = 0;
    for (auto _ : state) {
        ++n;
        const std::string sku = skuOf(n, probe);
        std::string name;
        int before = 0, after = 0;
        screen.cart.getLineCount(before);
        auto start = std::chrono::steady_clock::now();
        scanOnce(screen, sku);
        const double took = millisSince(start);
        screen.cart.getLineCount(after);
        start = std::chrono::steady_clock::now();
        name = plain.find(sku);
        lookup += millisSince(start);
        start = std::chrono::steady_clock::now();
        name = plain.find(sku);
        paintLinePlainly(g, row, name);
        drawn += millisSince(start);
        ours += took;
        slowest = std::max(slowest, took);
        lines += after - before;
        ++scans;
        // A sale of twenty lines, then the next one.
        if (after >= 20) {
            screen.modified = 0;
            screen.cart.clearLines();
        }
    }
    if (lines != scans) state.SkipWithError("a scan did not add its line");
    state.counters["ours_ms"] = ours / scans;
    state.counters["slowest_ms"] = slowest;
    state.counters["plain_lookup_ms"] = lookup / scans;
    state.counters["ratio"] = ours / lookup;
    state.counters["plain_lookup_and_line_ms"] = drawn / scans;
    state.counters["ratio_to_lookup_and_line"] = ours / drawn;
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

}  // namespace
