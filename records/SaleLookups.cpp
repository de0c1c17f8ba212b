#include "records/SaleLookups.h"

#include "db/ReadOnlyCursor.h"
#include "db/IDatabase.h"
#include "records/Customer.h"
#include "records/PaymentMethod.h"
#include "records/Product.h"
#include "records/qelRecordStore.h"
#include "records/qelRecordValues.h"

namespace {

qelString q(const char16_t* name) { return qelRecordStore::quoted(qelString(name)); }

// Whether the database's quoting changed since the kept texts were made,
// told by its kind (keptKind, then kept anew; 0 before any): the caller
// makes its texts again.
bool quotingChanged(int& keptKind) {
    const int now = static_cast<int>(qelRecordStore::dialect().kind());
    if (now == keptKind) return false;
    keptKind = now;
    return true;
}

// The terms of an active row of this location, its location bound first.
qelString activeHere() {
    return q(u"locationid") + u" = ? AND (" + q(u"isactive") + u" IS NULL OR " + q(u"isactive") + u" <> 'N')";
}

// The flag at a position of the cursor's row, read from the row's own bytes
// where it holds them; text is the room for its text otherwise.
bool flagInRow(ReadOnlyCursor& cursor, int index, qelString& text) {
    std::string_view bytes;
    if (cursor.Utf8InRow(index, bytes)) return qelRecordValues::readFlag(bytes) != 0;
    cursor.ReadValueInRow(index, text);
    return qelRecordValues::readFlag(text) != 0;
}

// The read of the facts of count products, made once for each number of
// products and each database's quoting.
const qelString& factsSql(size_t count) {
    static thread_local int quotedKind = 0;
    static thread_local std::vector<qelString> byCount;
    if (quotingChanged(quotedKind)) byCount.clear();
    if (byCount.size() <= count) byCount.resize(count + 1);
    qelString& sql = byCount[count];
    if (!sql.isEmpty()) return sql;
    qelString marks;
    for (size_t i = 0; i < count; ++i) marks += i == 0 ? u"?" : u", ?";
    const qelString quotedKey = q(u"qeluid");
    sql = qelString(u"SELECT ") + quotedKey + u", " + q(u"IsSerialized") + u", " + q(u"IsRentalProduct") + u", " +
          q(u"IsServiceProduct") + u", " + q(u"ProductCost") + u", " + q(u"CommissionRate") + u" FROM " +
          qelRecordStore::quoted(Product::tableName()) + u" WHERE " + activeHere() + u" AND " + quotedKey + u" IN (" +
          marks + u")";
    return sql;
}

// The read of a customer's name, address and telephone: the four columns a
// sale's ship-to takes, not the whole record.
const qelString& addressSql() {
    static thread_local int quotedKind = 0;
    static thread_local qelString sql;
    if (!quotingChanged(quotedKind) && !sql.isEmpty()) return sql;
    sql = qelString(u"SELECT ") + q(u"Name") + u", " + q(u"AddressLine1") + u", " + q(u"AddressLine2") + u", " +
          q(u"Telephone") + u" FROM " + qelRecordStore::quoted(Customer::tableName()) + u" WHERE " + activeHere() +
          u" AND " + q(u"qeluid") + u" = ?";
    return sql;
}

}  // namespace

namespace {

thread_local SaleLookups::ReadAhead* readAheadNow = nullptr;

std::vector<std::u16string_view> viewsOf(const std::vector<qelString>& texts) {
    std::vector<std::u16string_view> views;
    views.reserve(texts.size());
    for (const qelString& text : texts) views.push_back(text.view());
    return views;
}

}  // namespace

SaleLookups::ReadAhead::ReadAhead(const std::vector<qelString>& products, const qelString& customer,
                                  const std::vector<qelString>& paymentTypes)
    : outer(readAheadNow), productIds(products) {
    factsRead = readProductFacts(viewsOf(productIds), facts);
    if (!customer.isEmpty()) {
        customerId = customer;
        customerFound = readCustomerAddress(customer, name, line1, line2, telephone);
        customerRead = true;
    }
    for (const qelString& type : paymentTypes)
        if (!methodNames.count(type)) methodNames[type] = paymentMethodName(type);
    readAheadNow = this;
}

SaleLookups::ReadAhead::~ReadAhead() { readAheadNow = outer; }

SaleLookups::ReadAhead* SaleLookups::ReadAhead::current() { return readAheadNow; }

void SaleLookups::FactsByProduct::setKeys(const std::vector<std::u16string_view>& productIds) {
    byKey.clear();
    byKey.reserve(productIds.size());
    for (std::u16string_view id : productIds)
        if (!id.empty() && position(id) == byKey.size()) byKey.emplace_back(id, ProductFacts());
}

size_t SaleLookups::FactsByProduct::position(std::u16string_view id) const {
    // Keys of one shop share their first units: told apart by their bytes
    // at once rather than ordered unit by unit.
    size_t at = 0;
    while (at < byKey.size() && !sameUnits(byKey[at].first, id)) ++at;
    return at;
}

SaleLookups::ProductFacts* SaleLookups::FactsByProduct::find(std::u16string_view id) {
    const size_t at = position(id);
    return at < byKey.size() ? &byKey[at].second : nullptr;
}

const SaleLookups::ProductFacts* SaleLookups::FactsByProduct::find(std::u16string_view id) const {
    const size_t at = position(id);
    return at < byKey.size() ? &byKey[at].second : nullptr;
}

const SaleLookups::ProductFacts& SaleLookups::FactsByProduct::of(const qelString& id) const {
    static const ProductFacts none;
    const ProductFacts* facts = find(id.view());
    return facts ? *facts : none;
}

bool SaleLookups::productFacts(const std::vector<qelString>& productIds, FactsByProduct& facts) {
    return productFacts(viewsOf(productIds), facts);
}

bool SaleLookups::productFacts(const std::vector<std::u16string_view>& productIds, FactsByProduct& facts) {
    if (const ReadAhead* ahead = ReadAhead::current(); ahead && ahead->factsRead && !ahead->facts.empty()) {
        facts.setKeys(productIds);
        bool all = true;
        for (size_t i = 0; all && i < facts.size(); ++i) {
            const ProductFacts* read = ahead->facts.find(facts.keyAt(i));
            if (read) facts.factsAt(i) = *read;
            all = read != nullptr;
        }
        if (all) return true;
    }
    return readProductFacts(productIds, facts);
}

bool SaleLookups::readProductFacts(const std::vector<std::u16string_view>& productIds, FactsByProduct& facts) {
    facts.setKeys(productIds);
    if (facts.empty()) return true;
    // The values and the texts read go into rooms of this thread's own, as
    // every sale reads its products.
    thread_local qelSqlParams params;
    thread_local qelString text;
    params.resize(facts.size() + 1);
    params[0].setText(qelRecordStore::locationId().view());
    for (size_t i = 0; i < facts.size(); ++i) params[i + 1].setText(facts.keyAt(i));
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, factsSql(facts.size()), params)) return false;
    while (cursor.FetchNext()) {
        cursor.ReadValueInRow(0, text);
        ProductFacts* f = facts.find(text.view());
        if (!f) continue;
        f->found = true;
        f->serialized = flagInRow(cursor, 1, text);
        f->rental = flagInRow(cursor, 2, text);
        f->service = flagInRow(cursor, 3, text);
        f->cost = cursor.NumberInRow(4);
        f->commissionRate = cursor.NumberInRow(5);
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
    // The values go into a room of this thread's own, the texts read into
    // the callers' own.
    thread_local qelSqlParams params(2);
    params[0].setText(qelRecordStore::locationId().view());
    params[1].setText(customerId.view());
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, addressSql(), params) || !cursor.FetchNext()) return false;
    cursor.ReadValueInRow(0, name);
    cursor.ReadValueInRow(1, line1);
    cursor.ReadValueInRow(2, line2);
    cursor.ReadValueInRow(3, telephone);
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
        IDatabase::ChangeMark mark;
        qelRecordStore::TableStamp ownWrites;
        qelString location;
        std::vector<std::pair<qelString, qelString>> byType;
    };
    static thread_local Kept kept;
    IDatabase* db = qelRecordStore::database();
    IDatabase::ChangeMark mark;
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

const qelString& SaleLookups::giftCardType() {
    // Every payment a save writes is asked whether it spends a certificate.
    static const qelString type = PaymentMethod::typeGiftCard();
    return type;
}
