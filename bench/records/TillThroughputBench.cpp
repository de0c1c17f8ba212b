// Orders stored per second by one till and by eight tills at once, each till
// a process of its own with its own connection, saving sales of five lines
// paid in cash through the sale screen's save path: on one SQLite file, and
// on MariaDB when QEL_MARIADB_PORT names a server (scripts/bench.sh
// --mariadb starts one). The eight-till figure also gives its ratio to the
// one-till figure of the same database.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "db/qelDatabase.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "records/SaleStore.h"
#include "records/SalesSchema.h"
#include "records/qelRecordStore.h"
#include "tests/records/NeighbourTables.h"

namespace {

qelString text(const std::string& s) { return qelString::fromUtf8(s); }

constexpr int productCount = 50;
constexpr double secondsPerRun = 3.0;

struct Shop {
    bool sqlite = true;
    std::string path;  // the file, or the MariaDB database
    std::string folder;  // the SQLite file's own folder, removed with the shop
    int port = 0;
    std::vector<qelString> products, customers;
    bool ready = false;
    Shop() = default;
    Shop(const Shop&) = delete;
    Shop& operator=(const Shop&) = delete;
    ~Shop() {
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
};

bool connect(qelDatabase& db, const Shop& shop) {
    if (shop.sqlite)
        return db.Connect(text(shop.path), qelString(), qelString(), 0, qelString(), qelString(), 0) == 1;
    db.SetDatabaseType(IDatabase::KindMariaDB);
    return db.Connect(text(shop.path), text("MariaDB Unicode"), text("127.0.0.1"), shop.port, text("qeltest"),
                      text("qeltest"), 0) == 1;
}

qelString insert(const char* table, const std::vector<std::pair<const char*, std::string>>& values) {
    std::vector<FieldValue> fields;
    for (const auto& v : values) fields.emplace_back(text(v.first), text(v.second));
    qelString key, number, message;
    qelRecordStore::insert(text(table), fields, key, number, message);
    return key;
}

// The shop's database, made once per run of the benchmark program.
Shop* shopOf(bool sqlite) {
    static std::map<bool, std::unique_ptr<Shop>> shops;
    auto& slot = shops[sqlite];
    if (slot) return slot->ready ? slot.get() : nullptr;
    slot = std::make_unique<Shop>();
    Shop& shop = *slot;
    shop.sqlite = sqlite;
    qelDatabase db;
    if (sqlite) {
        std::string pattern = (std::filesystem::temp_directory_path() / "qeltills-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return nullptr;
        shop.folder = pattern;
        shop.path = pattern + "/shop.db";
        if (!connect(db, shop)) return nullptr;
    } else {
        const char* port = getenv("QEL_MARIADB_PORT");
        if (!port) return nullptr;
        shop.port = atoi(port);
        shop.path = "qelbench_tills";
        db.SetDatabaseType(IDatabase::KindMariaDB);
        db.CreateDatabase(text(shop.path), text("MariaDB Unicode"), text("127.0.0.1"), shop.port, text("qeltest"),
                          text("qeltest"), 0);
        db.ExecuteSql(text("DROP DATABASE IF EXISTS `" + shop.path + "`"));
        if (!db.CreateDatabase(text(shop.path), text("MariaDB Unicode"), text("127.0.0.1"), shop.port,
                               text("qeltest"), text("qeltest"), 0))
            return nullptr;
    }
    qelRecordStore::useDatabase(&db);
    if (sqlite) db.BeginTransaction();
    salestest::buildNeighbourTables(db);
    qelString report;
    const bool built = SalesSchema::build(&db, report);
    if (sqlite) db.CommitTransaction();
    if (!built) return nullptr;
    insert("PaymentMethod", {{"Name", "Cash"}, {"PaymentType", "Cash"}});
    for (int i = 0; i < 8; ++i)
        shop.customers.push_back(insert("Customer", {{"Name", "Customer " + std::to_string(i)}, {"Balance", "0"}}));
    for (int i = 0; i < productCount; ++i)
        shop.products.push_back(insert("Product", {{"Sku", "SKU" + std::to_string(i)},
                                                   {"Name", "Product " + std::to_string(i)},
                                                   {"IsSerialized", "N"},
                                                   {"IsRentalProduct", "N"},
                                                   {"ProductCost", "4.00"},
                                                   {"CurrentInventory", "100000000"}}));
    qelRecordStore::useDatabase(nullptr);
    shop.ready = true;
    return &shop;
}

// One till's run: sales until the time is up; the number stored and the
// number refused go back on out.
[[noreturn]] void runTill(const Shop& shop, int till, int out) {
    qelDatabase db;
    if (!connect(db, shop)) _exit(2);
    qelRecordStore::useDatabase(&db);
    getApplication().setCurrentUser(text("7"), text("clerk"), qelString());
    std::mt19937 random(static_cast<unsigned>(till) + 11u);
    std::vector<OrderPayment> payments(1);
    payments[0].PaymentType = text("Cash");
    payments[0].PaymentAmount = 50;
    long stored = 0, refused = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(secondsPerRun);
    while (std::chrono::steady_clock::now() < until) {
        OrderHeader order;
        order.CustomerID = shop.customers[random() % shop.customers.size()];
        getTodayDate(order.OrderDate);
        getNowStamp(order.OrderDateTime);
        for (int i = 0; i < 5; ++i)
            order.addLine(shop.products[random() % shop.products.size()], text("SKU"), qelString(), qelString(),
                          text("Product"), 1, 10, qelString(), 0, 0, 0, 0, false, qelString(), false, false,
                          qelString(), text("SALE"), qelString());
        qelString message;
        if (SaleStore::store(order, payments, true, 0, message)) ++stored;
        else ++refused;
    }
    long counts[2] = {stored, refused};
    if (write(out, counts, sizeof counts) != static_cast<ssize_t>(sizeof counts)) _exit(3);
    _exit(0);
}

void BM_OrdersPerSecond(benchmark::State& state) {
    const bool sqlite = state.range(0) == 0;
    const int tills = static_cast<int>(state.range(1));
    Shop* shop = shopOf(sqlite);
    if (!shop) {
        state.SkipWithError(sqlite ? "the SQLite shop could not be made"
                                   : "no MariaDB server (set QEL_MARIADB_PORT or run scripts/bench.sh --mariadb)");
        return;
    }
    static std::map<bool, double> oneTill;
    double stored = 0, refused = 0, seconds = 0;
    for (auto _ : state) {
        int ends[2];
        if (pipe(ends) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        std::vector<pid_t> pids;
        for (int till = 0; till < tills; ++till) {
            pid_t pid = fork();
            if (pid == 0) {
                close(ends[0]);
                runTill(*shop, till, ends[1]);
            }
            pids.push_back(pid);
        }
        close(ends[1]);
        for (pid_t pid : pids) {
            int status = 0;
            waitpid(pid, &status, 0);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        long counts[2];
        while (read(ends[0], counts, sizeof counts) == static_cast<ssize_t>(sizeof counts)) {
            stored += static_cast<double>(counts[0]);
            refused += static_cast<double>(counts[1]);
        }
        close(ends[0]);
        state.SetIterationTime(secondsPerRun);
    }
    // Each till sells for the same time; the start of the processes is not counted.
    const double rate = stored / (secondsPerRun * static_cast<double>(state.iterations()));
    state.counters["wall_s"] = seconds;
    state.counters["orders_per_s"] = rate;
    state.counters["refused"] = refused;
    if (tills == 1) oneTill[sqlite] = rate;
    else if (oneTill[sqlite] > 0) state.counters["ratio_to_one_till"] = rate / oneTill[sqlite];
    if (!sqlite && tills > 1) state.counters["goal_ratio"] = 5;
}

// Arguments: database (0 SQLite, 1 MariaDB), tills.
BENCHMARK(BM_OrdersPerSecond)
    ->ArgNames({"mariadb", "tills"})
    ->Args({0, 1})
    ->Args({0, 8})
    ->Args({1, 1})
    ->Args({1, 8})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
