#include "records/SaleLookups.h"

#include "db/ReadOnlyCursor.h"
#include "db/qelDatabase.h"
#include "records/Customer.h"
#include "records/PaymentMethod.h"
#include "records/Product.h"
#include "records/qelRecordStore.h"
#include "records/qelRecordValues.h"

namespace {

qelString q(const char16_t* name) { return qelRecordStore::quoted(qelString(name)); }

// Whether the database's quoting changed since the kept texts were made,
// told by the key column as it quotes it (quotedKey, then kept anew): the
// caller makes its texts again.
bool quotingChanged(qelString& quotedKey) {
    const qelString now = q(u"qeluid");
    if (now == quotedKey) return false;
    quotedKey = now;
    return true;
}

// The terms of an active row of this location, its location bound first.
qelString activeHere() {
    return q(u"locationid") + u" = ? AND (" + q(u"isactive") + u" IS NULL OR " + q(u"isactive") + u" <> 'N')";
}

// The read of the facts of count products, made once for each number of
// products and each database's quoting.
const qelString& factsSql(size_t count) {
    static thread_local qelString quotedKey;
    static thread_local std::vector<qelString> byCount;
    if (quotingChanged(quotedKey)) byCount.clear();
    if (byCount.size() <= count) byCount.resize(count + 1);
    qelString& sql = byCount[count];
    if (!sql.isEmpty()) return sql;
    qelString marks;
    for (size_t i = 0; i < count; ++i) marks += i == 0 ? u"?" : u", ?";
    sql = qelString(u"SELECT ") + quotedKey + u", " + q(u"IsSerialized") + u", " + q(u"IsRentalProduct") + u", " +
          q(u"ProductCost") + u", " + q(u"CommissionRate") + u" FROM " + qelRecordStore::quoted(Product::tableName()) +
          u" WHERE " + activeHere() + u" AND " + quotedKey + u" IN (" + marks + u")";
    return sql;
}

// The read of a customer's name, address and telephone: the four columns a
// sale's ship-to takes, not the whole record.
const qelString& addressSql() {
    static thread_local qelString quotedKey, sql;
    if (!quotingChanged(quotedKey) && !sql.isEmpty()) return sql;
    sql = qelString(u"SELECT ") + q(u"Name") + u", " + q(u"AddressLine1") + u", " + q(u"AddressLine2") + u", " +
          q(u"Telephone") + u" FROM " + qelRecordStore::quoted(Customer::tableName()) + u" WHERE " + activeHere() +
          u" AND " + quotedKey + u" = ?";
    return sql;
}

}  // namespace

namespace {

thread_local SaleLookups::ReadAhead* readAheadNow = nullptr;

}  // namespace

SaleLookups::ReadAhead::ReadAhead(const std::vector<qelString>& productIds, const qelString& customer,
                                  const std::vector<qelString>& paymentTypes)
    : outer(readAheadNow) {
    factsRead = readProductFacts(productIds, facts);
    if (!customer.isEmpty()) {
        customerId = customer;
        customerFound = readCustomerAddress(customer, name, line1, line2, telephone);
        customerRead = true;
    }
    for (const qelString& type : paymentTypes)
        if (!methodNames.count(type)) methodNames[type] = PaymentMethod::nameForType(type);
    readAheadNow = this;
}

SaleLookups::ReadAhead::~ReadAhead() { readAheadNow = outer; }

SaleLookups::ReadAhead* SaleLookups::ReadAhead::current() { return readAheadNow; }

bool SaleLookups::productFacts(const std::vector<qelString>& productIds, std::map<qelString, ProductFacts>& facts) {
    if (const ReadAhead* ahead = ReadAhead::current(); ahead && ahead->factsRead) {
        facts.clear();
        bool all = true;
        for (const qelString& id : productIds) {
            if (id.isEmpty()) continue;
            auto it = ahead->facts.find(id);
            if (it == ahead->facts.end()) {
                all = false;
                break;
            }
            facts[id] = it->second;
        }
        if (all) return true;
    }
    return readProductFacts(productIds, facts);
}

bool SaleLookups::readProductFacts(const std::vector<qelString>& productIds,
                                   std::map<qelString, ProductFacts>& facts) {
    facts.clear();
    qelSqlParams params;
    params.reserve(productIds.size() + 1);
    params.emplace_back(qelRecordStore::locationId());
    for (const qelString& id : productIds)
        if (!id.isEmpty() && facts.try_emplace(id).second) params.emplace_back(id);
    if (facts.empty()) return true;
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, factsSql(facts.size()), params)) return false;
    while (cursor.FetchNext()) {
        auto it = facts.find(cursor.ValueAt(0));
        if (it == facts.end()) continue;
        ProductFacts& f = it->second;
        f.found = true;
        f.serialized = qelRecordValues::readFlag(cursor.ValueAt(1)) != 0;
        f.rental = qelRecordValues::readFlag(cursor.ValueAt(2)) != 0;
        f.cost = cursor.ValueAt(3).toDouble();
        f.commissionRate = cursor.ValueAt(4).toDouble();
    }
    return !cursor.HasError();
}

bool SaleLookups::customerAddress(const qelString& customerId, qelString& name, qelString& line1, qelString& line2,
                                  qelString& telephone) {
    if (const ReadAhead* ahead = ReadAhead::current();
        ahead && ahead->customerRead && ahead->customerId == customerId) {
        if (!ahead->customerFound) return false;
        name = ahead->name;
        line1 = ahead->line1;
        line2 = ahead->line2;
        telephone = ahead->telephone;
        return true;
    }
    return readCustomerAddress(customerId, name, line1, line2, telephone);
}

bool SaleLookups::readCustomerAddress(const qelString& customerId, qelString& name, qelString& line1,
                                      qelString& line2, qelString& telephone) {
    if (customerId.isEmpty()) return false;
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, addressSql(),
                               {qelSqlValue(qelRecordStore::locationId()), qelSqlValue(customerId)}) ||
        !cursor.FetchNext())
        return false;
    name = cursor.ValueAt(0);
    line1 = cursor.ValueAt(1);
    line2 = cursor.ValueAt(2);
    telephone = cursor.ValueAt(3);
    return true;
}

qelString SaleLookups::paymentMethodName(const qelString& type) {
    if (const ReadAhead* ahead = ReadAhead::current()) {
        auto it = ahead->methodNames.find(type);
        if (it != ahead->methodNames.end()) return it->second;
    }
    return keptMethodName(type);
}

qelString SaleLookups::keptMethodName(const qelString& type) {
    // Every payment saved names its method: the names read are kept while
    // no other connection committed anything, this program wrote no method
    // and the location stands.
    struct Kept {
        qelDatabase::ChangeMark mark;
        qelRecordStore::TableStamp ownWrites;
        qelString location;
        std::vector<std::pair<qelString, qelString>> byType;
    };
    static thread_local Kept kept;
    qelDatabase* db = qelRecordStore::sqlDatabase();
    qelDatabase::ChangeMark mark;
    if (!db || !db->ReadChangeMark(mark)) return PaymentMethod::nameForType(type);
    const bool ownUnchanged = qelRecordStore::unchangedSince(PaymentMethod::tableName(), kept.ownWrites);
    const qelString location = db->GetLocationId();
    if (!ownUnchanged || !(mark == kept.mark) || !(location == kept.location)) {
        kept.byType.clear();
        kept.mark = mark;
        kept.location = location;
    }
    for (const auto& [keptType, name] : kept.byType)
        if (keptType == type) return name;
    qelString name = PaymentMethod::nameForType(type);
    // A method is saved with a name: none is a type without one, or a read
    // that failed, and both are read again.
    if (!name.isEmpty() && kept.byType.size() < 16) kept.byType.emplace_back(type, name);
    return name;
}

qelString SaleLookups::giftCardType() { return PaymentMethod::typeGiftCard(); }
