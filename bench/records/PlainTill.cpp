/*
 * Stores a sale through the sqlite3 interface in one write transaction, with the tills queued on a
 * lock file before they ask SQLite for its write lock. Opening sets up the connection, the lock
 * file and the prepared statements; a sale then takes the file lock, runs its steps until one
 * fails, commits or rolls back, and releases the lock. Statements are reset after each use, so the
 * next step or sale can bind them again. When tills are served in turn, two counters in the mapped
 * lock file let the one leaving give way to one that waits.
 */
#include "bench/records/PlainTill.h"

#include <fcntl.h>
#include <linux/futex.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

// Lies in the shared mapping of the lock file, so tills in different processes change it together
// and need atomics. waiting counts the tills inside lock(); taken rises with each pass through
// lock() and is the word unlock() sleeps on.
struct PlainTill::Turns {
    std::atomic<uint32_t> waiting;
    std::atomic<uint32_t> taken;
};

namespace {

using Dialect = PlainSale::Dialect;

// SQLITE_STATIC makes SQLite keep the pointers instead of copying, so the strings must live until
// the statement has been stepped; the list itself may go earlier. Parameters count from 1.
void bind(sqlite3_stmt* statement, const PlainSale::Values& values) {
    int at = 1;
    for (const PlainSale::Value& v : values) {
        if (v.isText) sqlite3_bind_text(statement, at++, v.text, v.size, SQLITE_STATIC);
        else sqlite3_bind_double(statement, at++, v.number);
    }
}

// Copies the column, since SQLite's pointer ends with the next step or reset. NULL becomes an
// empty string.
std::string text(const unsigned char* value) { return value ? reinterpret_cast<const char*>(value) : ""; }

// Whether a flag column of the row read holds Y, in either case.
bool flagSet(sqlite3_stmt* statement, int column) {
    const unsigned char* value = sqlite3_column_text(statement, column);
    return value && (value[0] == 'Y' || value[0] == 'y') && value[1] == 0;
}

}  // namespace

PlainTill::~PlainTill() {
    // sqlite3_close refuses while statements are unfinalized, so they go first. Finalizing a null
    // pointer does nothing, which covers an open that stopped halfway.
    for (sqlite3_stmt* s :
         {begin, commit, rollback, customerRow, header, facts, line, method, payment, stock, dataVersion})
        sqlite3_finalize(s);
    if (db) sqlite3_close(db);
    if (lockFile >= 0) ::close(lockFile);
    if (turns) munmap(turns, sizeof(Turns));
}

bool PlainTill::open(const std::string& path, bool servedInTurn) {
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db, 10000);
    if (sqlite3_exec(db,
                     "PRAGMA encoding = \"UTF-8\"; PRAGMA journal_mode = WAL; PRAGMA cache_size = -16384; "
                     "PRAGMA mmap_size = 268435456",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    // Each till opens the file for itself, and lock() relies on that: its lock belongs to the open
    // file description, not to the process.
    lockFile = ::open((path + "-plainlock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (servedInTurn) {
        // The file starts zeroed: nobody waiting, never taken.
        if (lockFile < 0 || ftruncate(lockFile, sizeof(Turns)) != 0) return false;
        // MAP_SHARED makes the counters visible to the other tills; a private mapping would give
        // each till its own.
        void* at = mmap(nullptr, sizeof(Turns), PROT_READ | PROT_WRITE, MAP_SHARED, lockFile, 0);
        if (at == MAP_FAILED) return false;
        turns = static_cast<Turns*>(at);
    }
    const Dialect d = Dialect::SQLite;
    const std::pair<sqlite3_stmt**, std::string> statements[] = {
        {&begin, "BEGIN IMMEDIATE TRANSACTION"},
        {&commit, "COMMIT TRANSACTION"},
        {&rollback, "ROLLBACK"},
        {&customerRow, PlainSale::customerSql(d)},
        {&header, PlainSale::headerSql(d)},
        {&facts, PlainSale::factsSql(d, linesPerSale)},
        {&line, PlainSale::lineSql(d)},
        {&method, PlainSale::methodSql(d)},
        {&payment, PlainSale::paymentSql(d)},
        {&stock, PlainSale::stockSql(d)},
        {&dataVersion, "PRAGMA data_version"}};
    for (const auto& [statement, sql] : statements)
        if (sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK)
            return false;
    return lockFile >= 0;
}

// Meant for statements that return no rows: a row counts as failure. The reset comes on failure
// too, because SQLite rejects new bindings on a statement still in progress.
bool PlainTill::run(sqlite3_stmt* statement) {
    const bool ok = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    return ok;
}

bool PlainTill::readCustomer(const std::string& customer, PlainSale::ShipTo& shipTo) {
    bind(customerRow, PlainSale::customerValues(customer));
    const bool found = sqlite3_step(customerRow) == SQLITE_ROW;
    if (found) {
        shipTo.name = text(sqlite3_column_text(customerRow, 0));
        shipTo.line1 = text(sqlite3_column_text(customerRow, 1));
        shipTo.line2 = text(sqlite3_column_text(customerRow, 2));
        shipTo.telephone = text(sqlite3_column_text(customerRow, 3));
    }
    sqlite3_reset(customerRow);
    return found;
}

bool PlainTill::readFacts(const PlainSale::Products& products, std::vector<LineFacts>& costs,
                          std::vector<std::string>& unstocked) {
    bind(facts, {"1", products[0], products[1], products[2], products[3], products[4]});
    costs.assign(products.size(), LineFacts());
    int rc;
    while ((rc = sqlite3_step(facts)) == SQLITE_ROW) {
        const std::string key = text(sqlite3_column_text(facts, 0));
        // A serial part, a rental or a service moves no stock.
        if (flagSet(facts, 1) || flagSet(facts, 2) || flagSet(facts, 5)) unstocked.push_back(key);
        // A line takes the product's commission rate from 0.01 up.
        const double rate = sqlite3_column_double(facts, 4);
        const LineFacts read{sqlite3_column_double(facts, 3), rate >= 0.01 ? rate : 0.0};
        for (size_t i = 0; i < products.size(); ++i)
            if (products[i] == key) costs[i] = read;
    }
    sqlite3_reset(facts);
    // Tells the normal end of the rows from a read that broke off with an error.
    return rc == SQLITE_DONE;
}

bool PlainTill::insertHeader(const std::string& orderKey, const Stamp& s, const std::string& customer,
                             const PlainSale::ShipTo& shipTo) {
    bind(header, PlainSale::headerValues(orderKey, s, customer, shipTo));
    return run(header);
}

bool PlainTill::insertLine(const std::string& orderKey, const Stamp& s, const std::string& customer,
                           const std::string& lineKey, const std::string& product, const LineFacts& facts) {
    bind(line, PlainSale::lineValues(orderKey, s, customer, lineKey, product, facts.cost, facts.commission));
    return run(line);
}

bool PlainTill::insertPayment(const std::string& orderKey, const std::string& paymentKey, const Stamp& s,
                              const std::string& customer) {
    if (!readMethodName()) return false;
    bind(payment, PlainSale::paymentValues(orderKey, paymentKey, s, customer, methodName));
    return run(payment);
}

// Keeps the method name between sales. data_version changes when another connection has committed
// to the database, so an equal value lets the kept name stand; otherwise it is read again. Being
// called inside the write transaction, it cannot be overtaken by another commit between the check
// and the insert. A method not found stores -1 and fails the payment.
bool PlainTill::readMethodName() {
    const bool versionRead = sqlite3_step(dataVersion) == SQLITE_ROW;
    const long long version = versionRead ? sqlite3_column_int64(dataVersion, 0) : -1;
    sqlite3_reset(dataVersion);
    if (!versionRead) return false;
    if (version == methodVersion && !methodName.empty()) return true;
    bind(method, PlainSale::methodValues());
    const bool found = sqlite3_step(method) == SQLITE_ROW;
    methodName = found ? text(sqlite3_column_text(method, 3)) : std::string();
    sqlite3_reset(method);
    methodVersion = found ? version : -1;
    return found;
}

bool PlainTill::moveStock(const std::string& product) {
    bind(stock, PlainSale::stockValues(product));
    // An UPDATE that matches no row still ends with SQLITE_DONE, so the change count is what
    // reveals a missing product.
    return run(stock) && sqlite3_changes(db) == 1;
}

bool PlainTill::lock() {
    // The zeroed struct matters: open file description locks require l_pid to be 0.
    flock range{};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_len = 1;
    // Counted before the blocking call, so the till holding the lock can see in unlock() that
    // somebody waits.
    if (turns) turns->waiting.fetch_add(1);
    const bool locked = fcntl(lockFile, F_OFD_SETLKW, &range) == 0;
    if (!turns) return locked;
    turns->waiting.fetch_sub(1);
    turns->taken.fetch_add(1);
    syscall(SYS_futex, reinterpret_cast<uint32_t*>(&turns->taken), FUTEX_WAKE, INT32_MAX, nullptr, nullptr, 0);
    return locked;
}

void PlainTill::unlock() {
    flock range{};
    range.l_type = F_UNLCK;
    range.l_whence = SEEK_SET;
    range.l_len = 1;
    // Read before the lock is released. If taken is 7 here and the next till gets in at once and
    // makes it 8, the wait below sees a value other than 7 and returns immediately; read after the
    // release, 8 would be slept on.
    const uint32_t mine = turns ? turns->taken.load() : 0;
    fcntl(lockFile, F_OFD_SETLK, &range);
    // A waiting till goes first (for at most 20 ms).
    if (!turns || turns->waiting.load() == 0) return;
    timespec pause{0, 20000000};
    // Uses no private flag, because the word is shared between processes. The timeout bounds the
    // wait if no till takes the lock.
    syscall(SYS_futex, reinterpret_cast<uint32_t*>(&turns->taken), FUTEX_WAIT, mine, &pause, nullptr, 0);
}

bool PlainTill::sell(const std::string& customer, const PlainSale::Products& products) {
    // The keys and stamps are made before the lock is taken.
    const Stamp stamp = PlainSale::now();
    const std::string orderKey = keys.next(stamp), paymentKey = keys.next(stamp);
    PlainSale::Products lineKeys, byKey = products;
    for (std::string& k : lineKeys) k = keys.next(stamp);
    std::sort(byKey.begin(), byKey.end());
    // Queued behind the other tills, then the write lock at once.
    if (!lock()) return false;
    PlainSale::ShipTo shipTo;
    std::vector<LineFacts> costs;
    std::vector<std::string> unstocked;
    // The file lock is already held, so BEGIN IMMEDIATE does not compete with other tills that use
    // it.
    bool ok = run(begin) && readCustomer(customer, shipTo) && insertHeader(orderKey, stamp, customer, shipTo) &&
              readFacts(products, costs, unstocked);
    for (int i = 0; ok && i < linesPerSale; ++i)
        ok = insertLine(orderKey, stamp, customer, lineKeys[i], products[i], costs[i]);
    ok = ok && insertPayment(orderKey, paymentKey, stamp, customer);
    for (int i = 0; ok && i < linesPerSale; ++i)
        ok = std::find(unstocked.begin(), unstocked.end(), byKey[i]) != unstocked.end() || moveStock(byKey[i]);
    ok = ok && run(commit);
    // Also runs when BEGIN or COMMIT failed. Without an open transaction ROLLBACK merely returns
    // an error, which is ignored.
    if (!ok) run(rollback);
    // Released only after the transaction has ended, so the next till does not meet this one's
    // write lock.
    unlock();
    return ok;
}
