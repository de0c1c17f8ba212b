/*
 * Supplies the SQL texts, row values, time stamps and keys from which a plain till builds a sale,
 * without touching a database itself. The texts are written once with double-quoted names and
 * turned into the asked dialect on request. Each value list follows the marks of its statement by
 * position alone, so a column added, dropped or moved in a text needs the same change in its list.
 * The values point at the caller's strings, which must outlive their use.
 */
#include "bench/records/PlainSale.h"

#include <time.h>

#include <cstdio>
#include <random>

namespace {

// NULL counts as active and needs its own test, because comparing NULL with 'N' does not yield
// true.
const char* const customerText =
    "SELECT \"Name\", \"AddressLine1\", \"AddressLine2\", \"Telephone\" FROM \"Customer\" WHERE \"locationid\" = ? "
    "AND (\"isactive\" IS NULL OR \"isactive\" <> 'N') AND \"qeluid\" = ?";

const char* const headerText =
    "INSERT INTO \"OrderHeader\"(\"qeluid\",\"lastupdatedate\",\"lastupdatetime\",\"updatedatetime\",\"locationid\","
    "\"isactive\",\"createddate\",\"OrderDate\",\"OrderDateTime\",\"CustomerID\",\"EmployeeID\",\"ShipToName\","
    "\"ShipToAddressLine1\",\"ShipToAddressLine2\",\"ShipToTelephone\",\"ShippingMethod\",\"OrderStatus\","
    "\"OrderDeliveryStatus\",\"DeliveredByEmployeeID\",\"DeliveryDateTime\",\"ServicedByEmployeeID\",\"OrderType\","
    "\"OrderNote\",\"GratuityAmount\",\"SurchargeAmount\",\"GratuityPercent\",\"GratuityPaidToEmployeeNo\","
    "\"OrderTotal\",\"PaymentsTotal\",\"ReferenceID\",\"ReferenceType\") "
    "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";

// Ends inside the open IN list; factsSql adds the marks and the closing parenthesis.
const char* const factsText =
    "SELECT \"qeluid\", \"IsSerialized\", \"IsRentalProduct\", \"ProductCost\", \"CommissionRate\", "
    "\"IsServiceProduct\" FROM \"Product\" "
    "WHERE \"locationid\" = ? AND (\"isactive\" IS NULL OR \"isactive\" <> 'N') AND \"qeluid\" IN (";

const char* const lineText =
    "INSERT INTO \"OrderDetail\"(\"qeluid\",\"lastupdatedate\",\"lastupdatetime\",\"updatedatetime\",\"locationid\","
    "\"isactive\",\"createddate\",\"ItemType\",\"CustomerID\",\"EmployeeID\",\"OrderID\",\"ProductID\",\"Sku\","
    "\"SerialNumber\",\"CategoryID\",\"Name\",\"OrderQuantity\",\"ShippedQuantity\",\"FullfilledQuantity\","
    "\"OrderQuantityPrintedToKitchen\",\"UnitPrice\",\"AddOnsPricePerUnit\",\"VATAmountPerUnit\",\"Tax1Amount\","
    "\"Tax1Rate\",\"Tax2Amount\",\"Tax2Rate\",\"Tax3Amount\",\"Tax3Rate\",\"DiscountRate\",\"DiscountRateIsAmount\","
    "\"SeatOrCheckNo\",\"IsTaxExempt\",\"VATIncluded\",\"ProductCost\",\"CommissionRate\",\"RentalStartDateTime\","
    "\"GiftCertificateID\",\"PromotionID\",\"DueDate\",\"StockMovedQuantity\",\"PartStockMoved\",\"Tax1RateExact\","
    "\"Tax2RateExact\",\"Tax3RateExact\",\"CommissionRateExact\") "
    "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";

// SQLite compares the type as the program asks; MariaDB's collation ignores case.
const char* const methodText =
    "SELECT \"qeluid\",\"NativeID\",\"Code\",\"Name\",\"PaymentType\" FROM \"PaymentMethod\" WHERE \"locationid\"=? "
    "and \"PaymentType\"=?%s and (\"isActive\"<>'N' or \"isActive\" IS NULL) "
    "ORDER BY \"updatedatetime\" DESC,\"NativeID\" DESC LIMIT 1 OFFSET 0";

const char* const paymentText =
    "INSERT INTO \"OrderPayment\"(\"qeluid\",\"lastupdatedate\",\"lastupdatetime\",\"updatedatetime\",\"locationid\","
    "\"isactive\",\"createddate\",\"OrderID\",\"LayawayItemID\",\"CustomerID\",\"EmployeeID\",\"PaymentType\","
    "\"PaymentMethodName\",\"PaymentReferenceNo\",\"PaymentDate\",\"GatewayTransactionID\","
    "\"GatewayAuthorizationCode\",\"GatewayCancelAuthorizationCode\",\"GatewayStatusCode\",\"GatewayErrorText\","
    "\"GatewayAuthorizationType\",\"GatewayID\",\"PaymentAmount\",\"CardBrand\",\"ReferenceHash\") "
    "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";

// Adds a signed quantity inside the database, so the till need not read the old stock first. NULL
// counts as 0: a move of -1 turns NULL into -1 and 7.5 into 6.5.
const char* const stockText =
    "UPDATE \"Product\" SET \"CurrentInventory\" = ROUND(COALESCE(\"CurrentInventory\", 0) + ?, 2) "
    "WHERE \"qeluid\" = ?";

// The text in the dialect's quotes.
std::string spelled(PlainSale::Dialect dialect, std::string text) {
    // MariaDB by default reads double quotes as string quotes, so "Name" becomes `Name`. Every
    // double quote is replaced, so the texts must keep their string literals in single quotes.
    if (dialect == PlainSale::Dialect::MariaDB)
        for (char& c : text)
            if (c == '"') c = '`';
    return text;
}

// The RETURNING clause is added after the quotes are changed and so carries backticks already. The
// SQLite text goes without it: PlainTill::run counts a returned row as a failure.
std::string inserting(PlainSale::Dialect dialect, const char* text) {
    std::string sql = spelled(dialect, text);
    if (dialect == PlainSale::Dialect::MariaDB) sql += " RETURNING `NativeID`";
    return sql;
}

}  // namespace

// All four fields come from one clock reading in local time, so they agree with each other. At
// 14:07:09.042 the time is "140709042"; dateTime is the date plus that, 17 digits, while
// orderDateTime stops at the seconds, 14 digits. Milliseconds are cut off, not rounded.
PlainSale::Stamp PlainSale::now() {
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

// The stamp's 17 digits and the 12 zero-padded random digits have a fixed width, so the counter at
// the end keeps the keys of one till distinct even when stamp and random digits repeat. It is
// raised before use: the first key ends in 1 and has 30 characters. The random generator is shared
// by all Keys objects of the process.
std::string PlainSale::Keys::next(const Stamp& stamp) {
    static std::mt19937_64 random(std::random_device{}());
    char digits[16];
    std::snprintf(digits, sizeof digits, "%012llu", static_cast<unsigned long long>(random() % 1000000000000ULL));
    return stamp.dateTime + digits + std::to_string(++counter);
}

std::string PlainSale::customerSql(Dialect dialect) { return spelled(dialect, customerText); }

std::string PlainSale::headerSql(Dialect dialect) { return inserting(dialect, headerText); }

// The location takes the first mark, so a count of 2 ends in "IN (?, ?)" and needs three values.
std::string PlainSale::factsSql(Dialect dialect, size_t count) {
    std::string sql = factsText;
    for (size_t i = 0; i < count; ++i) sql += i == 0 ? "?" : ", ?";
    return spelled(dialect, sql + ")");
}

std::string PlainSale::lineSql(Dialect dialect) { return inserting(dialect, lineText); }

std::string PlainSale::methodSql(Dialect dialect) {
    char sql[1024];
    // The text serves as a format here, so a literal percent sign in it would have to be doubled.
    // The result must also fit the buffer, or snprintf cuts it short.
    std::snprintf(sql, sizeof sql, methodText, dialect == Dialect::SQLite ? " COLLATE NOCASE" : "");
    return spelled(dialect, sql);
}

std::string PlainSale::paymentSql(Dialect dialect) { return inserting(dialect, paymentText); }

std::string PlainSale::stockSql(Dialect dialect) { return spelled(dialect, stockText); }

// Takes no dialect because FOR UPDATE is not SQLite syntax; the SQLite till holds the database's
// write lock through BEGIN IMMEDIATE instead.
std::string PlainSale::customerLockSql() { return "SELECT `qeluid` FROM `Customer` WHERE `qeluid` = ? FOR UPDATE"; }

// The list keeps a pointer into customer, not a copy, as do the other lists that take strings.
PlainSale::Values PlainSale::customerValues(const std::string& customer) { return {"1", customer}; }

// The total and the payments are both 50.0: five lines of quantity 1 at the unit price 10.0 that
// lineValues gives. A change to one of these must be carried to the others and to paymentValues.
PlainSale::Values PlainSale::headerValues(const std::string& orderKey, const Stamp& s, const std::string& customer,
                                          const ShipTo& shipTo) {
    return {orderKey, s.date, s.time, s.dateTime, "1", "Y", s.date, s.date, s.orderDateTime, customer, "",
            shipTo.name, shipTo.line1, shipTo.line2, shipTo.telephone, "", "Settled", "Not Ready", "", "", "",
            "DineIn", "", 0.0, 0.0, 0.0, "", 50.0, 50.0, "", ""};
}

// The -1.0 near the end is the moved stock quantity, the same amount that stockValues takes off
// the product.
PlainSale::Values PlainSale::lineValues(const std::string& orderKey, const Stamp& s, const std::string& customer,
                                        const std::string& lineKey, const std::string& product, double cost,
                                        double commission) {
    return {lineKey, s.date, s.time, s.dateTime, "1", "Y", s.date, "SALE", customer, "7", orderKey, product,
            "SKU", "", "", "Product", 1.0, 1.0, 0.0, 0.0, 10.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, "N",
            "", "N", "N", cost, commission, "", "", "", s.date, -1.0, 0.0, "0.000000", "0.000000", "0.000000",
            "0.000000"};
}

PlainSale::Values PlainSale::methodValues() { return {"1", "Cash"}; }

PlainSale::Values PlainSale::paymentValues(const std::string& orderKey, const std::string& paymentKey, const Stamp& s,
                                           const std::string& customer, const std::string& methodName) {
    return {paymentKey, s.date, s.time, s.dateTime, "1", "Y", s.date, orderKey, "", customer, "7", "Cash",
            methodName, "", s.date, "", "", "", "", "", "", "", 50.0, "", ""};
}

PlainSale::Values PlainSale::stockValues(const std::string& product) { return {-1.0, product}; }
