/*
 * Stores, changes and removes payments, and keeps the customer's balance in step with their rows.
 * The three public saves meet in store, which checks the values, reduces the reference to its
 * stored form, empties the card members and then inserts or updates in one transaction. A payment
 * lowers the balance and its removal raises it again; both go through OrderSave::lockInOrder, so
 * the customer rows are locked in the same order as an order's save locks them. The private
 * storedReference remembers the last stored text, so a reference that is already reduced isn't
 * reduced or hashed a second time.
 */
#include "records/OrderPayment.h"

#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "records/CardNumber.h"
#include "records/KeyedLookupHash.h"
#include "records/SaleLookups.h"
#include "records/OrderSave.h"
#include "records/RowLock.h"
#include "records/PaymentAuthorization.h"
#include "records/PaymentMethod.h"
#include "records/RecordTransaction.h"
#include "records/SalesRecordIo.h"
#include "records/qelRecordStore.h"
#include "records/qelRecordValues.h"

#include <utility>

namespace {

bool isGiftCard(const qelString& type) { return type.equalsNoCase(SaleLookups::giftCardType()); }

bool isCreditCard(const qelString& type) {
    // Every payment saved is asked, its type's text made once.
    static const qelString creditCard = PaymentMethod::typeCreditCard();
    return type.equalsNoCase(creditCard);
}

}  // namespace

// The table is built once, on the first call. The card's expiry, security code and holder have no
// column here, so they can't reach the row through it; a new column for card data would undo that.
const qelRecordTable<OrderPayment>& OrderPayment::table() {
    static const qelRecordTable<OrderPayment> t = [] {
        qelRecordTable<OrderPayment> d(u"OrderPayment");
        const int P = qelColumnSpec::Protected;
        d.text(u"OrderID", &OrderPayment::OrderID, 40)
            .text(u"LayawayItemID", &OrderPayment::LayawayItemID, 40)
            .text(u"CustomerID", &OrderPayment::CustomerID, 40)
            .text(u"EmployeeID", &OrderPayment::EmployeeID, 40)
            .text(u"PaymentType", &OrderPayment::PaymentType, 40)
            .text(u"PaymentMethodName", &OrderPayment::PaymentMethodName, 40)
            .text(u"PaymentReferenceNo", &OrderPayment::PaymentReferenceNo, 100, u"", P)
            .text(u"PaymentDate", &OrderPayment::PaymentDate, 10)
            .text(u"GatewayTransactionID", &OrderPayment::GatewayTransactionID, 100, u"", P)
            .text(u"GatewayAuthorizationCode", &OrderPayment::GatewayAuthorizationCode, 100, u"", P)
            .text(u"GatewayCancelAuthorizationCode", &OrderPayment::GatewayCancelAuthorizationCode, 100, u"", P)
            .text(u"GatewayStatusCode", &OrderPayment::GatewayStatusCode, 50)
            .text(u"GatewayErrorText", &OrderPayment::GatewayErrorText, 150)
            .text(u"GatewayAuthorizationType", &OrderPayment::GatewayAuthorizationType, 50)
            .text(u"GatewayID", &OrderPayment::GatewayID, 40)
            .amount(u"PaymentAmount", &OrderPayment::PaymentAmount)
            .text(u"CardBrand", &OrderPayment::CardBrand, 20)
            .text(u"ReferenceHash", &OrderPayment::ReferenceHash, 64)
            .index(u"OrderID")
            .index(u"CustomerID")
            .index(u"PaymentDate")
            .index(u"ReferenceHash")
            .index(u"EmployeeID,updatedatetime");
        return d;
    }();
    return t;
}

OrderPayment::OrderPayment() { clear(); }

// Copies the entry without calling clear, so the date stays the entry's own. Brand, hash and
// storedReference start empty, so the first save treats the reference as not yet reduced.
OrderPayment::OrderPayment(const PaymentEntry& entry) : PaymentEntry(entry) {}

bool OrderPayment::clear() {
    // The card members are the payment screen's; clear leaves them.
    qelString expiry = CardExpirationDate, code = CardSecurityCode, holder = CardholderName;
    qelRecord::clear();
    CardExpirationDate = expiry;
    CardSecurityCode = code;
    CardholderName = holder;
    // If the old text stayed, a new reference that happened to equal it would be taken for a
    // stored one and skipped by protectReference.
    storedReference = qelString();
    getTodayDate(PaymentDate);
    return true;
}

void OrderPayment::protectReference() {
    // After a load the reference holds four characters, say 1234. Without this test a gift card's
    // 1234 would be hashed as if it were the whole number, and the payment would lose its
    // certificate.
    if (!storedReference.isEmpty() && PaymentReferenceNo == storedReference) return;
    // A reference that differs from the stored one is a newly entered number. The old hash must go
    // first, as storedForm takes a gift card with a hash for done and would leave the new number
    // in full.
    if (isGiftCard(PaymentType)) ReferenceHash = qelString();
    storedForm(PaymentType, PaymentReferenceNo, CardBrand, ReferenceHash);
    storedReference = PaymentReferenceNo;
}

bool OrderPayment::isPayableAmount(double amount) { return qelMoney::isPayable(amount); }

bool OrderPayment::storedForm(const qelString& type, qelString& reference, qelString& brand, qelString& hash) {
    if (isGiftCard(type)) {
        // A hash means that the reference is already the last four; an empty reference has nothing
        // to hash.
        if (!hash.isEmpty() || reference.isEmpty()) return false;
        qelString number = reference;
        // Spaces typed around the number would otherwise give another hash than the one its
        // certificate looks for.
        number.trim();
        hash = KeyedLookupHash::of(number);
        reference = KeyedLookupHash::lastFour(number);
        return true;
    }
    // A reference that looks like a card number is reduced under other payment types too, for
    // instance when it was typed into the wrong field. Other references stay as they are.
    if (!isCreditCard(type) && !CardNumber::looksLikeCard(reference)) return false;
    const qelString lastFour = CardNumber::lastFour(reference);
    // Compared before the reference is overwritten. For a card, 4111111111111111 becomes 1111 and
    // counts as changed; 1111 with no hash is in its stored form already. A leftover hash counts
    // as a change because it is emptied below.
    const bool changed = lastFour != reference || !hash.isEmpty();
    // The brand is read while the reference still holds the whole number; a brand already set is
    // kept.
    if (brand.isEmpty()) brand = CardNumber::brandOf(reference);
    reference = lastFour;
    hash = qelString();
    return changed;
}

bool OrderPayment::save(qelString& message) { return store(message, true); }

bool OrderPayment::saveLeavingBalance(qelString& message) { return store(message, false); }

bool OrderPayment::savePart(qelString& message) { return store(message, true, true); }

// moveBalance matters for a new row alone: updateRow moves the balance by the difference whatever
// it says.
bool OrderPayment::store(qelString& message, bool moveBalance, bool part) {
    if (!qelRecordValues::isValidDate(PaymentDate)) {
        message = u"Payment date is invalid";
        return false;
    }
    // A single cent is refused as a payment but can be a part: 10.00 spread over three invoices
    // may leave 0.01 to place.
    if (part ? !qelMoney::carriesAmount(PaymentAmount) : !isPayableAmount(PaymentAmount)) {
        message = u"Payment amount cannot be zero";
        return false;
    }
    if (PaymentType.isEmpty()) {
        message = u"Payment Method is not set";
        return false;
    }
    PaymentMethodName = SaleLookups::paymentMethodName(PaymentType);
    // The full card number and the expiry, code and holder never outlive
    // the save.
    protectReference();
    CardExpirationDate = qelString();
    CardSecurityCode = qelString();
    CardholderName = qelString();
    qelString key = qeluid, number = NativeID;
    RecordTransaction transaction;
    // A card charge the payment holds is its from now on, in the same
    // transaction: no longer listed as belonging to nothing.
    if (transaction.begun(message) && (qeluid.isEmpty() ? insertRow(message, moveBalance) : updateRow(message)) &&
        PaymentAuthorization::markRecorded(*this, OrderID, qeluid, message) && transaction.commit(message))
        return true;
    // insertRow may have set the key before the charge mark or the commit failed. With the old key
    // back, the next try inserts again and doesn't update a row that was rolled back.
    qeluid = key;
    NativeID = number;
    return false;
}

bool OrderPayment::insertRow(qelString& message, bool moveBalance) {
    // The row is stored with the employee of the save; this payment keeps its own.
    qelString ownEmployee = std::move(EmployeeID);
    EmployeeID = getApplication().getUserId();
    qelString key, number;
    const bool inserted = table().insert(*this, key, number, message);
    EmployeeID = std::move(ownEmployee);
    if (!inserted) return false;
    // The amount is negated: a payment of 30.00 moves the balance by -30.00. With moveBalance
    // false, OrderSave has to count the amount in its own move.
    if (moveBalance && !OrderSave::lockInOrder({.balances = {{CustomerID, -PaymentAmount}}}, message)) return false;
    qeluid = std::move(key);
    NativeID = std::move(number);
    return true;
}

bool OrderPayment::updateRow(qelString& message) {
    std::vector<qelString> stored;
    // The old customer and amount are read under the row's lock, before the update overwrites
    // them, because the balance move below starts from them.
    if (!RowLock::read(tableName(), qeluid,
                                     {qelString(u"CustomerID"), qelString(u"PaymentAmount")}, stored, message))
        return false;
    OrderPayment row(*this);
    row.EmployeeID = getApplication().getUserId();
    std::vector<FieldValue> values = table().values(row, false);
    if (!table().schema().checkWidths(values, message)) return false;
    qelString number;
    if (!qelRecordStore::update(tableName(), qeluid, values, number, message)) return false;
    // Takes the old amount back and applies the new one: 30.00 changed to 50.00 moves +30.00 and
    // -50.00, so -20.00 in all. If the customer changed, the two moves reach different rows, and
    // one call locks both in key order.
    if (!OrderSave::lockInOrder({.balances = {{stored[0], stored[1].toDouble()}, {CustomerID, -PaymentAmount}}}, message))
        return false;
    NativeID = number;
    return true;
}

bool OrderPayment::remove(const qelString& key) {
    qelString message;
    return remove(key, message);
}

bool OrderPayment::remove(const qelString& key, qelString& message) {
    if (key.isEmpty()) return false;
    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    std::vector<qelString> stored;
    // Customer and amount are read before the row goes, as nothing else here tells what to give
    // back. Removing 30.00 moves the balance by +30.00.
    if (!RowLock::read(tableName(), key, {qelString(u"CustomerID"), qelString(u"PaymentAmount")},
                                     stored, message))
        return false;
    if (!SalesRecordIo::deleteRow(tableName(), key, message)) return false;
    if (!OrderSave::lockInOrder({.balances = {{stored[0], stored[1].toDouble()}}}, message)) return false;
    return transaction.commit(message);
}

bool OrderPayment::loadAllForOrder(const qelString& orderKey, std::vector<OrderPayment>& list) {
    return loadList(list, {SalesRecordIo::equals(u"OrderID", orderKey)}, qelString(u"NativeID"), 1);
}

qelString OrderPayment::cardBrand() const {
    return CardBrand.isEmpty() ? CardNumber::brandOf(PaymentReferenceNo) : CardBrand;
}

bool OrderPayment::loadCharge(const PaymentEntry& card, OrderPayment& stored) {
    std::vector<OrderPayment> list;
    // A payment without a gateway charge has an empty transaction ID, so an empty one must be
    // refused here or it would match the first such payment.
    if (card.OrderID.isEmpty() || card.GatewayTransactionID.isEmpty() || !loadAllForOrder(card.OrderID, list))
        return false;
    // Gateway and transaction must both match, as two gateways may use the same transaction
    // number. When nothing matches, stored is left untouched.
    for (const OrderPayment& p : list)
        if (p.GatewayTransactionID == card.GatewayTransactionID && p.GatewayID == card.GatewayID) {
            stored = p;
            return true;
        }
    return false;
}
