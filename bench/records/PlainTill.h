#pragma once
// The plain side of the till benchmark: a till that stores the sale the
// program's save stores with the sqlite3 API alone. It opens the file with
// the program's pragmas, prepares its statements once, and per sale runs
// the same 17 statements (BEGIN IMMEDIATE; the customer's address; the header;
// the products' facts; five lines; the payment method; the payment; five
// stock moves; COMMIT), changing the same 12 rows. As the program does, it
// keeps the payment method's name while SQLite's data version says that no
// other connection committed, and reads it again after one did. Each run
// binds every value again over the last run's (no bindings cleared between
// runs). Tills on one machine queue for the write lock on a lock file beside
// the database.
//
// A till that leaves the lock may take it again before a waiting till has
// woken: in a tight loop one till then stores many sales in a row, each on
// a page cache that no other till's commit has made it drop. Served in
// turn, a till that leaves hands the lock to a waiting till first, as a
// shop's tills take turns: each sale follows another till's commit.

#include <sqlite3.h>

#include <string>
#include <vector>

#include "bench/records/PlainSale.h"

class PlainTill {
public:
    static constexpr int linesPerSale = PlainSale::linesPerSale;

    PlainTill() = default;
    ~PlainTill();
    PlainTill(const PlainTill&) = delete;
    PlainTill& operator=(const PlainTill&) = delete;

    // False when the file or a statement cannot be opened.
    bool open(const std::string& path, bool servedInTurn = false);
    // One sale to customer of one each of products (in the sale's order).
    bool sell(const std::string& customer, const PlainSale::Products& products);

private:
    using Stamp = PlainSale::Stamp;
    bool run(sqlite3_stmt* statement);
    // The customer's name, address and telephone, which the sale ships to.
    bool readCustomer(const std::string& customer, PlainSale::ShipTo& shipTo);
    // What a line takes of its product.
    struct LineFacts {
        double cost = 0.0, commission = 0.0;
    };
    // The products' costs and commission rates, and those whose stock no
    // sale moves.
    bool readFacts(const PlainSale::Products& products, std::vector<LineFacts>& costs,
                   std::vector<std::string>& unstocked);
    bool insertHeader(const std::string& orderKey, const Stamp& stamp, const std::string& customer,
                      const PlainSale::ShipTo& shipTo);
    bool insertLine(const std::string& orderKey, const Stamp& stamp, const std::string& customer,
                    const std::string& lineKey, const std::string& product, const LineFacts& facts);
    bool insertPayment(const std::string& orderKey, const std::string& paymentKey, const Stamp& stamp,
                       const std::string& customer);
    // The name of the cash method, read again when another connection committed.
    bool readMethodName();
    bool moveStock(const std::string& product);
    // The lock, and with tills served in turn the hand-over to a waiter.
    bool lock();
    void unlock();

    // What tills served in turn share: how many wait, and how often the
    // lock was taken.
    struct Turns;

    sqlite3* db = nullptr;
    int lockFile = -1;
    Turns* turns = nullptr;
    PlainSale::Keys keys;
    std::string methodName;
    long long methodVersion = -1;
    sqlite3_stmt *begin = nullptr, *commit = nullptr, *rollback = nullptr, *customerRow = nullptr,
                 *header = nullptr, *facts = nullptr, *line = nullptr, *method = nullptr, *payment = nullptr,
                 *stock = nullptr, *dataVersion = nullptr;
};
