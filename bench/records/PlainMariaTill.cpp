/*
 * Stores a sale in MariaDB through ODBC in two phases: lookups outside the transaction, then a
 * transaction that writes with what they found. Opening prepares the statements that every later
 * sale reuses, so it must succeed first. A sale reads its lookups once and hands them unchanged to
 * each try of the transaction. A failed step skips the remaining writes of that try, which is then
 * rolled back.
 */
#include "bench/records/PlainMariaTill.h"

#include <algorithm>

namespace {

using Dialect = PlainSale::Dialect;
constexpr Dialect maria = Dialect::MariaDB;
constexpr int tries = 5;

// Copies each text into a string of its own, so the result no longer depends on the pointers the
// values hold. A negative size takes the text up to its terminator.
RawOdbcValues bound(const PlainSale::Values& values) {
    RawOdbcValues out;
    out.reserve(values.size());
    for (const PlainSale::Value& v : values) {
        if (!v.isText) out.emplace_back(v.number);
        else out.emplace_back(v.size < 0 ? std::string(v.text) : std::string(v.text, static_cast<size_t>(v.size)));
    }
    return out;
}

// The keys, names and numbers of the shop are ASCII.
std::string ascii(std::u16string_view text) { return std::string(text.begin(), text.end()); }

}  // namespace

bool PlainMariaTill::open(int port, const std::string& database) {
    odbc = std::make_unique<RawOdbc>(port, database);
    if (!odbc->ready()) return false;
    const std::pair<RawOdbcStatement**, std::string> statements[] = {
        {&customerRow, PlainSale::customerSql(maria)}, {&header, PlainSale::headerSql(maria)},
        {&line, PlainSale::lineSql(maria)},           {&method, PlainSale::methodSql(maria)},
        {&payment, PlainSale::paymentSql(maria)},     {&stock, PlainSale::stockSql(maria)},
        {&customerLock, PlainSale::customerLockSql()}};
    for (const auto& [statement, sql] : statements)
        if (!(*statement = odbc->prepared(sql))) return false;
    // An IN list has a fixed number of marks, so one read is prepared for each possible count of
    // distinct products.
    for (size_t count = 1; count <= PlainSale::linesPerSale; ++count)
        if (!(facts[count] = odbc->prepared(PlainSale::factsSql(maria, count)))) return false;
    return true;
}

bool PlainMariaTill::readFacts(const PlainSale::Products& products, std::vector<double>& costs) {
    std::vector<std::string> distinct;
    for (const std::string& p : products)
        if (std::find(distinct.begin(), distinct.end(), p) == distinct.end()) distinct.push_back(p);
    RawOdbcValues values{RawOdbcValue("1")};
    for (const std::string& p : distinct) values.emplace_back(p);
    RawOdbcStatement* read = facts[distinct.size()];
    if (!read->run(values)) return false;
    costs.assign(products.size(), 0.0);
    while (read->fetch()) {
        const std::string key = ascii(read->text(0));
        const double cost = std::stod(ascii(read->text(3)));
        for (size_t i = 0; i < products.size(); ++i)
            if (products[i] == key) costs[i] = cost;
    }
    read->close();
    return !odbc->failed();
}

bool PlainMariaTill::readAhead(const std::string& customer, const PlainSale::Products& products, Lookups& found) {
    odbc->forgetFailure();
    if (!readFacts(products, found.costs)) return false;
    if (!customerRow->run(bound(PlainSale::customerValues(customer))) || !customerRow->fetch()) return false;
    found.name = ascii(customerRow->text(0));
    customerRow->close();
    if (!method->run(bound(PlainSale::methodValues())) || !method->fetch()) return false;
    found.methodName = ascii(method->text(3));
    method->close();
    return !odbc->failed();
}

bool PlainMariaTill::insert(RawOdbcStatement* statement, const PlainSale::Values& values) {
    return statement->readAll(bound(values)) == 1;
}

bool PlainMariaTill::store(const std::string& customer, const PlainSale::Products& products, const Lookups& found) {
    const PlainSale::Stamp stamp = PlainSale::now();
    // Drawn anew in each try, so a retry does not reuse the keys of the one rolled back.
    const std::string orderKey = keys.next(stamp), paymentKey = keys.next(stamp);
    odbc->forgetFailure();
    odbc->begin();
    bool ok = insert(header, PlainSale::headerValues(orderKey, stamp, customer, {found.name, "", "", ""}));
    for (size_t i = 0; ok && i < products.size(); ++i)
        ok = insert(line, PlainSale::lineValues(orderKey, stamp, customer, keys.next(stamp), products[i],
                                                found.costs[i]));
    ok = ok && insert(payment, PlainSale::paymentValues(orderKey, paymentKey, stamp, customer, found.methodName));
    PlainSale::Products byKey = products;
    // Tills selling the same products update the rows in one key order, so two of them cannot each
    // hold a stock row the other waits for. A product sold twice is moved twice.
    std::sort(byKey.begin(), byKey.end());
    for (size_t i = 0; ok && i < byKey.size(); ++i)
        ok = stock->run(bound(PlainSale::stockValues(byKey[i]))) && stock->changed() == 1;
    ok = ok && customerLock->readAll(bound({customer})) == 1;
    ok = ok && !odbc->failed() && odbc->commit();
    if (!ok) odbc->rollback();
    return ok;
}

bool PlainMariaTill::sell(const std::string& customer, const PlainSale::Products& products) {
    Lookups found;
    if (!readAhead(customer, products, found)) return false;
    for (int attempt = 0; attempt < tries; ++attempt)
        if (store(customer, products, found)) return true;
    return false;
}
