#include "bench/records/PlainTill.h"

#include <fcntl.h>
#include <linux/futex.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <initializer_list>
#include <random>

struct PlainTill::Turns {
    std::atomic<uint32_t> waiting;
    std::atomic<uint32_t> taken;
};

namespace {

// A value bound to a statement: a text or a number.
struct Value {
    Value(const char* t) : text(t) {}
    Value(const std::string& t) : text(t.c_str()), size(static_cast<int>(t.size())) {}
    Value(double n) : number(n), isText(false) {}
    const char* text = nullptr;
    int size = -1;
    double number = 0;
    bool isText = true;
};

void bind(sqlite3_stmt* statement, std::initializer_list<Value> values) {
    int at = 1;
    for (const Value& v : values) {
        if (v.isText) sqlite3_bind_text(statement, at++, v.text, v.size, SQLITE_STATIC);
        else sqlite3_bind_double(statement, at++, v.number);
    }
}

const char* const customerSql =
    "SELECT \"Name\", \"AddressLine1\", \"AddressLine2\", \"Telephone\" FROM \"Customer\" WHERE \"locationid\" = ? "
    "AND (\"isactive\" IS NULL OR \"isactive\" <> 'N') AND \"qeluid\" = ?";

const char* const headerSql =
    "INSERT INTO \"OrderHeader\"(\"qeluid\",\"lastupdatedate\",\"lastupdatetime\",\"updatedatetime\",\"locationid\","
    "\"isactive\",\"createddate\",\"OrderDate\",\"OrderDateTime\",\"CustomerID\",\"EmployeeID\",\"ShipToName\","
    "\"ShipToAddressLine1\",\"ShipToAddressLine2\",\"ShipToTelephone\",\"ShippingMethod\",\"OrderStatus\","
    "\"OrderDeliveryStatus\",\"DeliveredByEmployeeID\",\"DeliveryDateTime\",\"ServicedByEmployeeID\",\"OrderType\","
    "\"OrderNote\",\"GratuityAmount\",\"SurchargeAmount\",\"GratuityPercent\",\"GratuityPaidToEmployeeNo\","
    "\"OrderTotal\",\"PaymentsTotal\",\"ReferenceID\",\"ReferenceType\") "
    "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";

const char* const factsSql =
    "SELECT \"qeluid\", \"IsSerialized\", \"IsRentalProduct\", \"ProductCost\", \"CommissionRate\" FROM \"Product\" "
    "WHERE \"locationid\" = ? AND (\"isactive\" IS NULL OR \"isactive\" <> 'N') AND \"qeluid\" IN (?, ?, ?, ?, ?)";

const char* const lineSql =
    "INSERT INTO \"OrderDetail\"(\"qeluid\",\"lastupdatedate\",\"lastupdatetime\",\"updatedatetime\",\"locationid\","
    "\"isactive\",\"createddate\",\"ItemType\",\"CustomerID\",\"EmployeeID\",\"OrderID\",\"ProductID\",\"Sku\","
    "\"SerialNumber\",\"CategoryID\",\"Name\",\"OrderQuantity\",\"ShippedQuantity\",\"FullfilledQuantity\","
    "\"OrderQuantityPrintedToKitchen\",\"UnitPrice\",\"AddOnsPricePerUnit\",\"VATAmountPerUnit\",\"Tax1Amount\","
    "\"Tax1Rate\",\"Tax2Amount\",\"Tax2Rate\",\"Tax3Amount\",\"Tax3Rate\",\"DiscountRate\",\"DiscountRateIsAmount\","
    "\"SeatOrCheckNo\",\"IsTaxExempt\",\"VATIncluded\",\"ProductCost\",\"CommissionRate\",\"RentalStartDateTime\","
    "\"GiftCertificateID\",\"PromotionID\",\"DueDate\",\"StockMovedQuantity\",\"PartStockMoved\",\"Tax1RateExact\","
    "\"Tax2RateExact\",\"Tax3RateExact\",\"CommissionRateExact\") "
    "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";

const char* const methodSql =
    "SELECT \"qeluid\",\"NativeID\",\"Code\",\"Name\",\"PaymentType\" FROM \"PaymentMethod\" WHERE \"locationid\"=? "
    "and \"PaymentType\"=? COLLATE NOCASE and (\"isActive\"<>'N' or \"isActive\" IS NULL) "
    "ORDER BY \"updatedatetime\" DESC,\"NativeID\" DESC LIMIT 1 OFFSET 0";

const char* const paymentSql =
    "INSERT INTO \"OrderPayment\"(\"qeluid\",\"lastupdatedate\",\"lastupdatetime\",\"updatedatetime\",\"locationid\","
    "\"isactive\",\"createddate\",\"OrderID\",\"LayawayItemID\",\"CustomerID\",\"EmployeeID\",\"PaymentType\","
    "\"PaymentMethodName\",\"PaymentReferenceNo\",\"PaymentDate\",\"GatewayTransactionID\","
    "\"GatewayAuthorizationCode\",\"GatewayCancelAuthorizationCode\",\"GatewayStatusCode\",\"GatewayErrorText\","
    "\"GatewayAuthorizationType\",\"GatewayID\",\"PaymentAmount\",\"CardBrand\",\"ReferenceHash\") "
    "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";

const char* const stockSql =
    "UPDATE \"Product\" SET \"CurrentInventory\" = ROUND(COALESCE(\"CurrentInventory\", 0) + ?, 2) "
    "WHERE \"qeluid\" = ?";

std::string text(const unsigned char* value) { return value ? reinterpret_cast<const char*>(value) : ""; }

}  // namespace

PlainTill::~PlainTill() {
    for (sqlite3_stmt* s : {begin, commit, rollback, customerRow, header, facts, line, method, payment, stock})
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
    lockFile = ::open((path + "-plainlock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (servedInTurn) {
        // The file starts zeroed: nobody waiting, never taken.
        if (lockFile < 0 || ftruncate(lockFile, sizeof(Turns)) != 0) return false;
        void* at = mmap(nullptr, sizeof(Turns), PROT_READ | PROT_WRITE, MAP_SHARED, lockFile, 0);
        if (at == MAP_FAILED) return false;
        turns = static_cast<Turns*>(at);
    }
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&begin, "BEGIN IMMEDIATE TRANSACTION"}, {&commit, "COMMIT TRANSACTION"}, {&rollback, "ROLLBACK"},
        {&customerRow, customerSql}, {&header, headerSql}, {&facts, factsSql}, {&line, lineSql},
        {&method, methodSql}, {&payment, paymentSql}, {&stock, stockSql}};
    for (const auto& [statement, sql] : statements)
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) return false;
    return lockFile >= 0;
}

PlainTill::Stamp PlainTill::now() {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local;
    localtime_r(&ts.tv_sec, &local);
    char date[48], millis[8], second[40];
    std::snprintf(date, sizeof date, "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    std::snprintf(second, sizeof second, "%02d%02d%02d", local.tm_hour, local.tm_min, local.tm_sec);
    std::snprintf(millis, sizeof millis, "%03d", static_cast<int>(ts.tv_nsec / 1000000) % 1000);
    const std::string time = std::string(second) + millis;
    return {date, time, std::string(date) + time, std::string(date) + second};
}

// A key of the program's shape: the stamp, twelve random digits, a counter.
std::string PlainTill::key(const Stamp& stamp) {
    static std::mt19937_64 random(std::random_device{}());
    char digits[16];
    std::snprintf(digits, sizeof digits, "%012llu", static_cast<unsigned long long>(random() % 1000000000000ULL));
    return stamp.dateTime + digits + std::to_string(++counter);
}

bool PlainTill::step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

bool PlainTill::run(sqlite3_stmt* statement) {
    const bool ok = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return ok;
}

bool PlainTill::readCustomer(const std::string& customer, std::string& name) {
    bind(customerRow, {"1", customer});
    const bool found = sqlite3_step(customerRow) == SQLITE_ROW;
    if (found) name = text(sqlite3_column_text(customerRow, 0));
    sqlite3_reset(customerRow);
    return found;
}

bool PlainTill::readFacts(const std::array<std::string, linesPerSale>& products, std::vector<double>& costs) {
    bind(facts, {"1", products[0], products[1], products[2], products[3], products[4]});
    costs.assign(products.size(), 0.0);
    int rc;
    while ((rc = sqlite3_step(facts)) == SQLITE_ROW) {
        const std::string key = text(sqlite3_column_text(facts, 0));
        for (size_t i = 0; i < products.size(); ++i)
            if (products[i] == key) costs[i] = sqlite3_column_double(facts, 3);
    }
    sqlite3_reset(facts);
    return rc == SQLITE_DONE;
}

bool PlainTill::insertHeader(const std::string& orderKey, const Stamp& s, const std::string& customer,
                             const std::string& name) {
    bind(header, {orderKey, s.date, s.time, s.dateTime, "1", "Y", s.date, s.date, s.orderDateTime, customer, "",
                  name, "", "", "", "", "Settled", "Not Ready", "", "", "", "DineIn", "", 0.0, 0.0, 0.0, "", 50.0,
                  50.0, "", ""});
    return run(header);
}

bool PlainTill::insertLine(const std::string& orderKey, const Stamp& s, const std::string& customer,
                           const std::string& lineKey, const std::string& product, double cost) {
    bind(line, {lineKey, s.date, s.time, s.dateTime, "1", "Y", s.date, "SALE", customer, "7", orderKey, product,
                "SKU", "", "", "Product", 1.0, 1.0, 0.0, 0.0, 10.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, "N",
                "", "N", "N", cost, 0.0, "", "", "", s.date, -1.0, 0.0, "0.000000", "0.000000", "0.000000",
                "0.000000"});
    return run(line);
}

bool PlainTill::insertPayment(const std::string& orderKey, const std::string& paymentKey, const Stamp& s,
                              const std::string& customer) {
    bind(method, {"1", "Cash"});
    std::string methodName;
    const bool found = sqlite3_step(method) == SQLITE_ROW;
    if (found) methodName = text(sqlite3_column_text(method, 3));
    sqlite3_reset(method);
    if (!found) return false;
    bind(payment, {paymentKey, s.date, s.time, s.dateTime, "1", "Y", s.date, orderKey, "", customer, "7", "Cash",
                   methodName, "", s.date, "", "", "", "", "", "", "", 50.0, "", ""});
    return run(payment);
}

bool PlainTill::moveStock(const std::string& product) {
    bind(stock, {-1.0, product});
    return run(stock) && sqlite3_changes(db) == 1;
}

bool PlainTill::lock() {
    flock range{};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_len = 1;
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
    const uint32_t mine = turns ? turns->taken.load() : 0;
    fcntl(lockFile, F_OFD_SETLK, &range);
    // A waiting till goes first (for at most 20 ms).
    if (!turns || turns->waiting.load() == 0) return;
    timespec pause{0, 20000000};
    syscall(SYS_futex, reinterpret_cast<uint32_t*>(&turns->taken), FUTEX_WAIT, mine, &pause, nullptr, 0);
}

bool PlainTill::sell(const std::string& customer, const std::array<std::string, linesPerSale>& products) {
    // The keys and stamps are made before the lock is taken.
    const Stamp stamp = now();
    const std::string orderKey = key(stamp), paymentKey = key(stamp);
    std::array<std::string, linesPerSale> lineKeys, byKey = products;
    for (std::string& k : lineKeys) k = key(stamp);
    std::sort(byKey.begin(), byKey.end());
    // Queued behind the other tills, then the write lock at once.
    if (!lock()) return false;
    std::string name;
    std::vector<double> costs;
    bool ok = run(begin) && readCustomer(customer, name) && insertHeader(orderKey, stamp, customer, name) &&
              readFacts(products, costs);
    for (int i = 0; ok && i < linesPerSale; ++i)
        ok = insertLine(orderKey, stamp, customer, lineKeys[i], products[i], costs[i]);
    ok = ok && insertPayment(orderKey, paymentKey, stamp, customer);
    for (int i = 0; ok && i < linesPerSale; ++i) ok = moveStock(byKey[i]);
    ok = ok && run(commit);
    if (!ok) run(rollback);
    unlock();
    return ok;
}
