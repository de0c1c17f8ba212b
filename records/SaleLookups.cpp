#include "records/SaleLookups.h"

#include "db/ReadOnlyCursor.h"
#include "records/Customer.h"
#include "records/PaymentMethod.h"
#include "records/Product.h"
#include "records/qelRecordStore.h"
#include "records/qelRecordValues.h"

namespace {

qelString q(const char16_t* name) { return qelRecordStore::quoted(qelString(name)); }


}  // namespace

bool SaleLookups::productFacts(const std::vector<qelString>& productIds, std::map<qelString, ProductFacts>& facts) {
    facts.clear();
    qelString marks;
    qelSqlParams params{qelSqlValue(qelRecordStore::locationId())};
    for (const qelString& id : productIds) {
        if (id.isEmpty() || facts.count(id)) continue;
        facts[id] = ProductFacts();
        marks += marks.isEmpty() ? u"?" : u", ?";
        params.push_back(qelSqlValue(id));
    }
    if (marks.isEmpty()) return true;
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor,
                               qelString(u"SELECT ") + q(u"qeluid") + u", " + q(u"IsSerialized") + u", " +
                                   q(u"IsRentalProduct") + u", " + q(u"ProductCost") + u", " + q(u"CommissionRate") +
                                   u" FROM " + qelRecordStore::quoted(Product::tableName()) + u" WHERE " +
                                   q(u"locationid") + u" = ? AND (" + q(u"isactive") + u" IS NULL OR " +
                                   q(u"isactive") + u" <> 'N') AND " + q(u"qeluid") + u" IN (" + marks + u")",
                               params))
        return false;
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
    Customer customer;
    if (!customer.loadByUid(customerId)) return false;
    name = customer.Name;
    line1 = customer.AddressLine1;
    line2 = customer.AddressLine2;
    telephone = customer.Telephone;
    return true;
}

qelString SaleLookups::paymentMethodName(const qelString& type) { return PaymentMethod::nameForType(type); }

qelString SaleLookups::giftCardType() { return PaymentMethod::typeGiftCard(); }
