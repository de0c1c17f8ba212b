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
// (bench/records/PlainMariaTill.h). The tills of every side stay open for
// the whole benchmark; each of nine rounds gives each side twelve slices of
// a quarter of a second, the sides taking turns slice by slice, so that the
// two sides of a round meet the same load of a shared machine and disk, and
// the median is a round's own. The counters give both
// rates, the ratio (program / plain) over all rounds with its lowest, median
// and highest round, the processor time a sale of each side, and each
// side's eight tills against its one. On SQLite with more than one till the
// round also runs the plain tills served in turn (each sale follows another
// till's commit, as the program's tills are served) and the program's tills
// keeping their memory map while the others write: the ratios to them, and
// for every side the spread of its tills (the most sales one till stored in
// a round over the fewest).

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
#include <utility>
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
    // The line's texts, as the till holds them from the product's record.
    static const qelString sku = text("SKU"), name = text("Product"), kind = text("SALE");
    OrderHeader order;
    order.CustomerID = shop.customers[random() % shop.customers.size()];
    getTodayDate(order.OrderDate);
    getNowStamp(order.OrderDateTime);
    for (int i = 0; i < 5; ++i)
        order.addLine(shop.products[random() % shop.products.size()], sku, qelString(), qelString(), name, 1, 10,
                      qelString(), 0, 0, 0, 0, false, qelString(), false, false, qelString(), kind, qelString());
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

// What one till stored in one slice of a round: the sales stored and
// refused, and the processor time they took.
struct Slice {
    int till = 0;
    long stored = 0, refused = 0;
    double cpuMs = 0;
};

// What a side's tills stored in a round; the most and fewest one of them
// stored.
struct Counts {
    long stored = 0, refused = 0;
    double cpuMs = 0;
    long mostByOne = 0, fewestByOne = 0;
    // On MariaDB: the row lock waits on the server, and their time.
    double lockWaits = 0, lockWaitMs = 0;
};

// The processor time this process has taken, in milliseconds.
double ownCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// A till of the program: sales through the sale screen's save path.
class ProgramSeller {
public:
    ProgramSeller(const Shop& shop, int till, bool keepMap) : shop(shop), random(static_cast<unsigned>(till) + 11u) {
        if (!connect(db, shop)) return;
        db.KeepReadMapWhileOthersWrite(keepMap);
        qelRecordStore::useDatabase(&db);
        getApplication().setCurrentUser(text("7"), text("clerk"), qelString());
        payments[0].PaymentType = text("Cash");
        payments[0].PaymentAmount = 50;
        opened = true;
    }
    ~ProgramSeller() { qelRecordStore::useDatabase(nullptr); }
    ProgramSeller(const ProgramSeller&) = delete;
    ProgramSeller& operator=(const ProgramSeller&) = delete;
    bool ready() const { return opened; }
    // Not inlined, so that a profile can count a sale of either side.
    [[gnu::noinline]] bool sell() {
        OrderHeader order = saleOf(shop, random);
        qelString message;
        return SaleStore::store(order, payments, true, 0, message);
    }

private:
    const Shop& shop;
    qelDatabase db;
    std::mt19937 random;
    std::vector<OrderPayment> payments = std::vector<OrderPayment>(1);
    bool opened = false;
};

// A plain till: the same customers and products drawn as the program's
// till of the same number.
template <class Plain>
class PlainSeller {
public:
    template <class... Args>
    PlainSeller(const Shop& shop, int till, Args&&... args) : random(static_cast<unsigned>(till) + 11u) {
        for (const qelString& k : shop.customers) customers.push_back(k.toUtf8());
        for (const qelString& k : shop.products) products.push_back(k.toUtf8());
        opened = plain.open(std::forward<Args>(args)...);
    }
    bool ready() const { return opened; }
    [[gnu::noinline]] bool sell() {
        const std::string& customer = customers[random() % customers.size()];
        PlainSale::Products lines;
        for (std::string& line : lines) line = products[random() % products.size()];
        return plain.sell(customer, lines);
    }

private:
    Plain plain;
    std::vector<std::string> customers, products;
    std::mt19937 random;
    bool opened = false;
};

// The sides of a round: the program's tills (on SQLite among other tills
// also keeping their memory map), the plain tills, and on SQLite with more
// than one till the plain tills served in turn.
enum class Kind { Program, ProgramKeepingMap, Plain, PlainInTurn };

// The till of a side in its own process: sells for as long as each slice
// the benchmark sends asks (in seconds; none or 0 ends it), and sends back
// what it stored.
template <class Seller>
void serveSlices(Seller& seller, int till, int commands, int replies) {
    Slice opened;
    opened.till = seller.ready() ? till : -1;
    if (write(replies, &opened, sizeof opened) != static_cast<ssize_t>(sizeof opened) || opened.till < 0) return;
    double seconds = 0;
    while (read(commands, &seconds, sizeof seconds) == static_cast<ssize_t>(sizeof seconds) && seconds > 0) {
        Slice slice;
        slice.till = till;
        const double cpuBefore = ownCpuMs();
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            if (seller.sell()) ++slice.stored;
            else ++slice.refused;
        }
        slice.cpuMs = ownCpuMs() - cpuBefore;
        if (write(replies, &slice, sizeof slice) != static_cast<ssize_t>(sizeof slice)) return;
    }
}

void serveTill(const Shop& shop, Kind kind, int till, int commands, int replies) {
    switch (kind) {
        case Kind::Program:
        case Kind::ProgramKeepingMap: {
            ProgramSeller seller(shop, till, kind == Kind::ProgramKeepingMap);
            serveSlices(seller, till, commands, replies);
            return;
        }
        case Kind::Plain:
            if (!shop.sqlite) {
                PlainSeller<PlainMariaTill> seller(shop, till, shop.port, shop.path);
                serveSlices(seller, till, commands, replies);
                return;
            }
            [[fallthrough]];
        case Kind::PlainInTurn: {
            PlainSeller<PlainTill> seller(shop, till, shop.path, kind == Kind::PlainInTurn);
            serveSlices(seller, till, commands, replies);
            return;
        }
    }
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

// The ends of the pipes the benchmark holds to its crews, which the
// process of a till closes.
std::vector<int>& heldEnds() {
    static std::vector<int> ends;
    return ends;
}

// The tills of one side, each a process of its own that stays for the
// whole benchmark (its connection made before the first slice), selling
// while a slice runs.
class Crew {
public:
    Crew(const Shop& shop, Kind kind, int tills) : shop(shop), tills(tills) {
        int back[2];
        if (pipe(back) != 0) return;
        replies = back[0];
        heldEnds().push_back(replies);
        for (int n = 0; n < tills; ++n) {
            int ends[2];
            if (pipe(ends) != 0) break;
            const pid_t pid = fork();
            if (pid == 0) {
                for (int held : heldEnds()) close(held);
                close(ends[1]);
                serveTill(shop, kind, n, ends[0], back[1]);
                _exit(0);
            }
            close(ends[0]);
            commands.push_back(ends[1]);
            heldEnds().push_back(ends[1]);
            pids.push_back(pid);
        }
        close(back[1]);
        int opened = 0;
        Slice slice;
        for (size_t n = 0; n < pids.size(); ++n)
            if (read(replies, &slice, sizeof slice) == static_cast<ssize_t>(sizeof slice) && slice.till >= 0) ++opened;
        ok = opened == tills;
        // A short slice first, not counted: every till prepares its
        // statements and fills its cache.
        Counts ignored;
        beginRound();
        if (ok) run(0.25, ignored);
    }
    ~Crew() {
        for (int end : commands) close(end);
        for (pid_t pid : pids) {
            int status = 0;
            waitpid(pid, &status, 0);
        }
        if (replies >= 0) close(replies);
        std::erase_if(heldEnds(), [&](int end) {
            return end == replies || std::find(commands.begin(), commands.end(), end) != commands.end();
        });
    }
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;
    bool ready() const { return ok; }
    // Every till sells for seconds at once; what they stored is added to
    // round, and to byTill.
    void run(double seconds, Counts& round) {
        const auto waitsBefore = serverLockWaits(shop);
        for (int end : commands)
            if (write(end, &seconds, sizeof seconds) != static_cast<ssize_t>(sizeof seconds)) ok = false;
        Slice slice;
        for (size_t n = 0; n < commands.size(); ++n) {
            if (read(replies, &slice, sizeof slice) != static_cast<ssize_t>(sizeof slice)) {
                ok = false;
                break;
            }
            round.stored += slice.stored;
            round.refused += slice.refused;
            round.cpuMs += slice.cpuMs;
            if (slice.till >= 0 && static_cast<size_t>(slice.till) < byTill.size()) byTill[static_cast<size_t>(slice.till)] += slice.stored;
        }
        const auto waitsAfter = serverLockWaits(shop);
        round.lockWaits += waitsAfter.first - waitsBefore.first;
        round.lockWaitMs += waitsAfter.second - waitsBefore.second;
    }
    // The round begins: no till has stored anything in it.
    void beginRound() { byTill.assign(static_cast<size_t>(tills), 0); }
    // The round ends: the most and fewest one till stored in it.
    void endRound(Counts& round) const {
        if (byTill.empty()) return;
        round.mostByOne = *std::max_element(byTill.begin(), byTill.end());
        round.fewestByOne = *std::min_element(byTill.begin(), byTill.end());
    }

private:
    const Shop& shop;
    int tills;
    int replies = -1;
    std::vector<int> commands;
    std::vector<pid_t> pids;
    std::vector<long> byTill;
    bool ok = false;
};

// A round is slicesPerRound slices of each side, the sides taking turns
// slice by slice (the first of them changing every slice), so that each
// round's sides meet the same load of the machine and its disk.
constexpr int slicesPerRound = 12;
constexpr double secondsPerSlice = 0.25;
constexpr double secondsPerRound = slicesPerRound * secondsPerSlice;

double perSecond(const Counts& c) { return static_cast<double>(c.stored) / secondsPerRound; }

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
        state.counters[name + "_lowest"] = *std::min_element(rounds.begin(), rounds.end());
        state.counters[name + "_median"] = medianOf(rounds);
        state.counters[name + "_highest"] = *std::max_element(rounds.begin(), rounds.end());
    }
};

// Every round runs the program's tills and the plain tills slice by slice
// in turn, and on SQLite with more than one till also the plain tills served
// in turn and the program's tills keeping their memory map; the counters
// give the rates, the ratios over all rounds with their lowest, median and
// highest round, and the spread of each side's tills.
void sideBySide(benchmark::State& state, Shop& shop, int tills) {
    // The rates of one till, by database.
    static std::map<bool, std::pair<double, double>> oneTill;
    const bool many = shop.sqlite && tills > 1;
    std::vector<Kind> kinds{Kind::Program, Kind::Plain};
    if (many) kinds.insert(kinds.end(), {Kind::PlainInTurn, Kind::ProgramKeepingMap});
    std::vector<std::unique_ptr<Crew>> crews;
    for (Kind kind : kinds) {
        crews.push_back(std::make_unique<Crew>(shop, kind, tills));
        if (!crews.back()->ready()) {
            state.SkipWithError("a till could not be opened");
            return;
        }
    }
    const size_t sides = kinds.size();
    std::vector<Side> totals(sides);
    Ratio toPlain, toInTurn, toMapKept;
    long slice = 0;
    for (auto _ : state) {
        std::vector<Counts> round(sides);
        for (auto& crew : crews) crew->beginRound();
        for (int s = 0; s < slicesPerRound; ++s, ++slice) {
            // Two sides swap each slice; more take turns at going first.
            const size_t first = static_cast<size_t>(slice) % sides;
            for (size_t i = 0; i < sides; ++i) {
                const size_t side = sides == 2 && slice % 2 ? 1 - i : (first + i) % sides;
                crews[side]->run(secondsPerSlice, round[side]);
            }
        }
        for (size_t side = 0; side < sides; ++side) {
            crews[side]->endRound(round[side]);
            totals[side].add(round[side]);
        }
        toPlain.add(round[0], round[1]);
        if (many) {
            toInTurn.add(round[0], round[2]);
            toMapKept.add(round[0], round[3]);
        }
        state.SetIterationTime(static_cast<double>(sides) * secondsPerRound);
    }
    for (auto& crew : crews)
        if (!crew->ready()) state.SkipWithError("a till stopped answering");
    const Side& program = totals[0];
    const Side& plain = totals[1];
    const double rounds = static_cast<double>(state.iterations());
    const double rate = perSecond(program.all) / rounds;
    const double plainRate = perSecond(plain.all) / rounds;
    state.counters["orders_per_s"] = rate;
    state.counters["plain_orders_per_s"] = plainRate;
    state.counters["refused"] = static_cast<double>(program.all.refused);
    state.counters["plain_refused"] = static_cast<double>(plain.all.refused);
    toPlain.report(state, "ratio", program, plain);
    // The lone SQLite till's median round at least 0.97 of the plain till's,
    // beside other work too.
    state.counters["goal_ratio"] = shop.sqlite ? (tills == 1 ? 0.97 : 0.95) : 0.9;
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
    if (many) {
        const Side& servedSide = totals[2];
        const Side& mapKept = totals[3];
        state.counters["in_turn_plain_orders_per_s"] = perSecond(servedSide.all) / rounds;
        toInTurn.report(state, "ratio_to_in_turn", program, servedSide);
        state.counters["till_spread"] = program.spread;
        state.counters["plain_till_spread"] = plain.spread;
        state.counters["in_turn_plain_till_spread"] = servedSide.spread;
        // The program's tills as they are (reading through the file while
        // the others write) over the same tills keeping their memory map.
        state.counters["map_kept_orders_per_s"] = perSecond(mapKept.all) / rounds;
        if (mapKept.all.stored > 0) state.counters["map_kept_cpu_ms_per_sale"] = mapKept.all.cpuMs / mapKept.all.stored;
        toMapKept.report(state, "ratio_to_map_kept", program, mapKept);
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
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
