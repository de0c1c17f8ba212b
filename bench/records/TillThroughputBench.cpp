// Orders stored per second by one till and by eight tills at once, each till
// a process of its own with its own connection, saving sales of five lines
// paid in cash through the sale screen's save path: on one SQLite file, and
// on MariaDB when QEL_MARIADB_PORT names a server (scripts/bench.sh
// --mariadb starts one).
//
// The baseline is a plain till doing the same sales with the same
// statements and rows: on SQLite through the sqlite3 API alone, queued on a
// file lock (bench/records/PlainTill.h); on MariaDB through ODBC calls alone
// on the same driver, each statement prepared once
// (bench/records/PlainMariaTill.h). Each round runs both sides with the same
// number of tills, in turn; the counters give both rates, the ratio
// (program / plain) over all rounds with its lowest, median and highest
// round, and each side's eight tills against its one. On SQLite with more
// than one till the round also runs the plain tills served in turn (each
// sale follows another till's commit, as the program's tills are served):
// the ratio to them, and for every side the spread of its tills (the most
// sales one till stored in a round over the fewest).

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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
#include "bench/BenchTiming.h"
#include "bench/RawOdbc.h"
#include "bench/records/PlainMariaTill.h"
#include "bench/records/PlainTill.h"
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

OrderHeader saleOf(const Shop& shop, std::mt19937& random) {
    OrderHeader order;
    order.CustomerID = shop.customers[random() % shop.customers.size()];
    getTodayDate(order.OrderDate);
    getNowStamp(order.OrderDateTime);
    for (int i = 0; i < 5; ++i)
        order.addLine(shop.products[random() % shop.products.size()], text("SKU"), qelString(), qelString(),
                      text("Product"), 1, 10, qelString(), 0, 0, 0, 0, false, qelString(), false, false,
                      qelString(), text("SALE"), qelString());
    return order;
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

// What one till's run sends back: the sales stored and refused; over the
// tills of a round, the most and fewest one of them stored.
struct Counts {
    long stored = 0, refused = 0;
    double cpuMs = 0;
    long mostByOne = 0, fewestByOne = 0;
    // On MariaDB: the row lock waits on the server, and their time.
    double lockWaits = 0, lockWaitMs = 0;
};

// One till of the program: sales through the sale screen's save path until
// the time is up.
Counts programTill(const Shop& shop, int till) {
    Counts counts;
    qelDatabase db;
    if (!connect(db, shop)) return counts;
    qelRecordStore::useDatabase(&db);
    getApplication().setCurrentUser(text("7"), text("clerk"), qelString());
    std::mt19937 random(static_cast<unsigned>(till) + 11u);
    std::vector<OrderPayment> payments(1);
    payments[0].PaymentType = text("Cash");
    payments[0].PaymentAmount = 50;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(secondsPerRun);
    while (std::chrono::steady_clock::now() < until) {
        OrderHeader order = saleOf(shop, random);
        qelString message;
        if (SaleStore::store(order, payments, true, 0, message)) ++counts.stored;
        else ++counts.refused;
    }
    qelRecordStore::useDatabase(nullptr);
    return counts;
}

// The sales of a plain till until the time is up: the same customers and
// products drawn as the program's till of the same number.
template <class Plain>
Counts plainSales(const Shop& shop, int till, Plain& plain) {
    Counts counts;
    std::vector<std::string> customers, products;
    for (const qelString& k : shop.customers) customers.push_back(k.toUtf8());
    for (const qelString& k : shop.products) products.push_back(k.toUtf8());
    std::mt19937 random(static_cast<unsigned>(till) + 11u);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(secondsPerRun);
    while (std::chrono::steady_clock::now() < until) {
        const std::string& customer = customers[random() % customers.size()];
        PlainSale::Products lines;
        for (std::string& line : lines) line = products[random() % products.size()];
        if (plain.sell(customer, lines)) ++counts.stored;
        else ++counts.refused;
    }
    return counts;
}

Counts plainTillServed(const Shop& shop, int till, bool inTurn) {
    PlainTill plain;
    if (!plain.open(shop.path, inTurn)) return Counts();
    return plainSales(shop, till, plain);
}

Counts plainTill(const Shop& shop, int till) {
    if (!shop.sqlite) {
        PlainMariaTill plain;
        if (!plain.open(shop.port, shop.path)) return Counts();
        return plainSales(shop, till, plain);
    }
    return plainTillServed(shop, till, false);
}
Counts plainTillInTurn(const Shop& shop, int till) { return plainTillServed(shop, till, true); }

// The processor time of the children waited for so far, in milliseconds.
double childrenCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The row lock waits on the MariaDB server so far, and their milliseconds.
std::pair<double, double> serverLockWaits(const Shop& shop) {
    std::pair<double, double> waits{0, 0};
    if (shop.sqlite) return waits;
    RawOdbc odbc(shop.port, shop.path);
    RawOdbcStatement* status =
        odbc.ready() ? odbc.prepared("SELECT VARIABLE_NAME, VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS "
                                     "WHERE VARIABLE_NAME IN ('INNODB_ROW_LOCK_WAITS', 'INNODB_ROW_LOCK_TIME')")
                     : nullptr;
    if (!status || !status->run({})) return waits;
    while (status->fetch()) {
        const std::u16string_view name = status->text(0), value = status->text(1);
        const double number = std::stod(std::string(value.begin(), value.end()));
        if (name == u"INNODB_ROW_LOCK_WAITS") waits.first = number;
        else waits.second = number;
    }
    status->close();
    return waits;
}

// Runs tills processes of till at once, each for the same time (the start
// of the processes is not counted); what they stored in all, and the
// processor time they took.
template <class Till>
bool runTills(const Shop& shop, int tills, Till till, Counts& total) {
    const double cpuBefore = childrenCpuMs();
    const auto waitsBefore = serverLockWaits(shop);
    int ends[2];
    if (pipe(ends) != 0) return false;
    std::vector<pid_t> pids;
    for (int n = 0; n < tills; ++n) {
        pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            const Counts counts = till(shop, n);
            const long sent[2] = {counts.stored, counts.refused};
            _exit(write(ends[1], sent, sizeof sent) == static_cast<ssize_t>(sizeof sent) ? 0 : 3);
        }
        pids.push_back(pid);
    }
    close(ends[1]);
    for (pid_t pid : pids) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    long counts[2];
    long most = 0, fewest = -1;
    while (read(ends[0], counts, sizeof counts) == static_cast<ssize_t>(sizeof counts)) {
        total.stored += counts[0];
        total.refused += counts[1];
        most = std::max(most, counts[0]);
        fewest = fewest < 0 ? counts[0] : std::min(fewest, counts[0]);
    }
    total.mostByOne = most;
    total.fewestByOne = std::max(fewest, 0L);
    close(ends[0]);
    total.cpuMs += childrenCpuMs() - cpuBefore;
    const auto waitsAfter = serverLockWaits(shop);
    total.lockWaits += waitsAfter.first - waitsBefore.first;
    total.lockWaitMs += waitsAfter.second - waitsBefore.second;
    return true;
}

double perSecond(const Counts& c) { return static_cast<double>(c.stored) / secondsPerRun; }

// What a side stored over the rounds, and the widest spread of its tills.
struct Side {
    Counts all;
    double spread = 0;
    void add(const Counts& round) {
        all.stored += round.stored;
        all.refused += round.refused;
        all.cpuMs += round.cpuMs;
        all.lockWaits += round.lockWaits;
        all.lockWaitMs += round.lockWaitMs;
        if (round.fewestByOne > 0)
            spread = std::max(spread, static_cast<double>(round.mostByOne) / static_cast<double>(round.fewestByOne));
    }
};

// The ratio of ours to theirs over all rounds, with its lowest, median and
// highest round.
struct Ratio {
    std::vector<double> rounds;
    void add(const Counts& ours, const Counts& theirs) {
        if (theirs.stored <= 0) return;
        rounds.push_back(static_cast<double>(ours.stored) / static_cast<double>(theirs.stored));
    }
    void report(benchmark::State& state, const std::string& name, const Side& ours, const Side& theirs) {
        state.counters[name] =
            theirs.all.stored > 0 ? static_cast<double>(ours.all.stored) / static_cast<double>(theirs.all.stored) : 0;
        if (rounds.empty()) return;
        std::sort(rounds.begin(), rounds.end());
        const size_t n = rounds.size();
        state.counters[name + "_lowest"] = rounds.front();
        state.counters[name + "_median"] = n % 2 ? rounds[n / 2] : (rounds[n / 2 - 1] + rounds[n / 2]) / 2;
        state.counters[name + "_highest"] = rounds.back();
    }
};

// Every round runs the program's tills and the plain tills in turn (the
// first of them swapping each round), and on SQLite with more than one till
// the plain tills served in turn last; the counters give the rates, the
// ratios over all rounds with their lowest, median and highest round, and
// the spread of each side's tills.
void sideBySide(benchmark::State& state, Shop& shop, int tills) {
    // The rates of one till, by database.
    static std::map<bool, std::pair<double, double>> oneTill;
    const bool served = shop.sqlite && tills > 1;
    Side program, plain, servedSide;
    Ratio toPlain, toInTurn;
    int round = 0;
    for (auto _ : state) {
        Counts ours, theirs, inTurnCounts;
        auto oursSide = [&] { runTills(shop, tills, programTill, ours); };
        auto plainSide = [&] { runTills(shop, tills, plainTill, theirs); };
        inTurn(round++, oursSide, plainSide);
        if (served) runTills(shop, tills, plainTillInTurn, inTurnCounts);
        toPlain.add(ours, theirs);
        program.add(ours);
        plain.add(theirs);
        if (served) {
            toInTurn.add(ours, inTurnCounts);
            servedSide.add(inTurnCounts);
        }
        state.SetIterationTime((served ? 3 : 2) * secondsPerRun);
    }
    const double rounds = static_cast<double>(state.iterations());
    const double rate = perSecond(program.all) / rounds;
    const double plainRate = perSecond(plain.all) / rounds;
    state.counters["orders_per_s"] = rate;
    state.counters["plain_orders_per_s"] = plainRate;
    state.counters["refused"] = static_cast<double>(program.all.refused);
    state.counters["plain_refused"] = static_cast<double>(plain.all.refused);
    toPlain.report(state, "ratio", program, plain);
    state.counters["goal_ratio"] = shop.sqlite ? 0.95 : 0.9;
    // The processor time a sale takes in the tills, all of it: steadier than
    // the rates on a busy machine.
    if (program.all.stored > 0) state.counters["cpu_ms_per_sale"] = program.all.cpuMs / program.all.stored;
    if (plain.all.stored > 0) state.counters["plain_cpu_ms_per_sale"] = plain.all.cpuMs / plain.all.stored;
    if (!shop.sqlite && program.all.stored > 0 && plain.all.stored > 0) {
        // What the tills waited for each other's row locks on the server.
        state.counters["lock_waits_per_sale"] = program.all.lockWaits / program.all.stored;
        state.counters["lock_wait_ms_per_sale"] = program.all.lockWaitMs / program.all.stored;
        state.counters["plain_lock_waits_per_sale"] = plain.all.lockWaits / plain.all.stored;
        state.counters["plain_lock_wait_ms_per_sale"] = plain.all.lockWaitMs / plain.all.stored;
    }
    auto& one = oneTill[shop.sqlite];
    if (tills == 1) one = {rate, plainRate};
    if (tills > 1 && one.first > 0) state.counters["ratio_to_one_till"] = rate / one.first;
    if (tills > 1 && one.second > 0) state.counters["plain_ratio_to_one_till"] = plainRate / one.second;
    if (served) {
        state.counters["in_turn_plain_orders_per_s"] = perSecond(servedSide.all) / rounds;
        toInTurn.report(state, "ratio_to_in_turn", program, servedSide);
        state.counters["till_spread"] = program.spread;
        state.counters["plain_till_spread"] = plain.spread;
        state.counters["in_turn_plain_till_spread"] = servedSide.spread;
    }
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
    sideBySide(state, *shop, tills);
}

// Arguments: database (0 SQLite, 1 MariaDB), tills. Each iteration is a
// round of both sides.
BENCHMARK(BM_OrdersPerSecond)
    ->ArgNames({"mariadb", "tills"})
    ->Args({0, 1})
    ->Args({0, 8})
    ->Args({1, 1})
    ->Args({1, 8})
    ->Iterations(6)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
