#pragma once
// The plain side of the till benchmark on MariaDB: a till that stores the
// sale the program's save stores with ODBC calls alone, on the same driver
// and connection settings (bench/RawOdbc.h), each statement prepared once.
// Per sale it sends the program's statements in its order: the products'
// facts, the customer's address and the payment method, read before the
// transaction; then the header, five lines and the payment, each handing
// back its row number; the five stock moves by product key; the lock of
// the customer's row; the commit. A try that meets another till's lock is
// rolled back and made again, up to five tries in all.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/RawOdbc.h"
#include "bench/records/PlainSale.h"

class PlainMariaTill {
public:
    // False when the connection or a statement cannot be made.
    bool open(int port, const std::string& database);
    // One sale to customer of one each of products (in the sale's order).
    bool sell(const std::string& customer, const PlainSale::Products& products);

private:
    struct Lookups {
        std::string name, methodName;
        std::vector<double> costs;
    };
    bool readAhead(const std::string& customer, const PlainSale::Products& products, Lookups& found);
    bool readFacts(const PlainSale::Products& products, std::vector<double>& costs);
    // One try of the sale's transaction.
    bool store(const std::string& customer, const PlainSale::Products& products, const Lookups& found);
    // Runs an insert and reads the row number it hands back.
    bool insert(RawOdbcStatement* statement, const PlainSale::Values& values);

    std::unique_ptr<RawOdbc> odbc;
    PlainSale::Keys keys;
    RawOdbcStatement *customerRow = nullptr, *header = nullptr, *line = nullptr, *method = nullptr,
                     *payment = nullptr, *stock = nullptr, *customerLock = nullptr;
    // The read of the facts of one to five products.
    std::map<size_t, RawOdbcStatement*> facts;
};
