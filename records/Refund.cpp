/*
 * Stores refunds and keeps customer balances in step with them: inserting, changing or deleting a
 * row passes the matching amounts to OrderSave::lockInOrder inside the same transaction. save and
 * saveChange differ only in the smallest amount they hand to saveFrom, which checks the refund and
 * runs writeRow. Changing a stored refund takes the old amount off the old customer and adds the
 * new amount to the new one.
 */
#include "records/Refund.h"

#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "records/OrderSave.h"
#include "records/RowLock.h"
#include "records/RecordTransaction.h"
#include "records/SalesRecordIo.h"
#include "records/qelRecordStore.h"
#include "records/qelRecordValues.h"

const qelRecordTable<Refund>& Refund::table() {
    static const qelRecordTable<Refund> t = [] {
        qelRecordTable<Refund> d(u"Refund");
        d.text(u"CustomerID", &Refund::CustomerID, 40)
            .text(u"EmployeeID", &Refund::EmployeeID, 40)
            .text(u"OrderID", &Refund::OrderID, 40)
            .text(u"ReturnsBatchID", &Refund::ReturnsBatchID, 40)
            .text(u"LayawayItemID", &Refund::LayawayItemID, 40)
            .text(u"Note", &Refund::Note, 80)
            .text(u"RefundDate", &Refund::RefundDate, 10)
            .text(u"PaymentType", &Refund::PaymentType, 40)
            .amount(u"RefundAmount", &Refund::RefundAmount)
            .index(u"CustomerID")
            .index(u"OrderID")
            .index(u"ReturnsBatchID");
        return d;
    }();
    return t;
}

bool Refund::clear() {
    qelRecord::clear();
    getTodayDate(RefundDate);
    return true;
}

bool Refund::save(qelString& message) { return saveFrom(2, message); }

bool Refund::saveChange(qelString& message) { return saveFrom(1, message); }

bool Refund::saveFrom(int64_t minimumCents, qelString& message) {
    if (!qelRecordValues::isValidDate(RefundDate)) {
        message = u"Refund date is invalid";
        return false;
    }
    // Compared in whole cents, so floating-point remainders do not decide: 0.01 is one cent, which
    // meets saveChange's minimum of 1 but not save's minimum of 2.
    if (qelMoney::cents(RefundAmount) < minimumCents) {
        message = u"Refund amount cannot be zero";
        return false;
    }
    // writeRow sets the key and number before the commit. They are put back on failure, or the
    // next save would try to update a row that was rolled back.
    qelString key = qeluid, number = NativeID;
    RecordTransaction transaction;
    if (transaction.begun(message) && writeRow(message) && transaction.commit(message)) return true;
    qeluid = key;
    NativeID = number;
    return false;
}

bool Refund::writeRow(qelString& message) {
    bool inserting = qeluid.isEmpty();
    std::vector<FieldValue> values = table().values(*this, inserting);
    // An empty batch key never clears the stored one.
    if (ReturnsBatchID.isEmpty()) SalesRecordIo::dropValue(values, u"ReturnsBatchID");
    if (!table().schema().checkWidths(values, message)) return false;
    if (inserting) {
        qelString key, number;
        if (!qelRecordStore::insert(tableName(), values, key, number, message)) return false;
        if (!OrderSave::lockInOrder({.balances = {{CustomerID, RefundAmount}}}, message)) return false;
        qeluid = key;
        NativeID = number;
        return true;
    }
    // The stored customer and amount must be read before the update overwrites them, as they say
    // which balance to take back and by how much.
    std::vector<qelString> stored;
    if (!RowLock::read(tableName(), qeluid, {qelString(u"CustomerID"), qelString(u"RefundAmount")},
                                     stored, message))
        return false;
    qelString number;
    if (!qelRecordStore::update(tableName(), qeluid, values, number, message)) return false;
    // If 20.00 for one customer becomes 15.00 for another, the first balance moves by -20.00 and
    // the second by 15.00; for the same customer the two entries add up to -5.00.
    if (!OrderSave::lockInOrder({.balances = {{stored[0], -stored[1].toDouble()}, {CustomerID, RefundAmount}}}, message))
        return false;
    NativeID = number;
    return true;
}

bool Refund::remove(const qelString& key) {
    qelString message;
    return remove(key, message);
}

bool Refund::remove(const qelString& key, qelString& message) {
    if (key.isEmpty()) return false;
    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    std::vector<qelString> stored;
    // Read before the delete, after which the amount to take off the balance would be gone. Each
    // early return leaves the transaction to its destructor, which rolls it back.
    if (!RowLock::read(tableName(), key, {qelString(u"CustomerID"), qelString(u"RefundAmount")},
                                     stored, message))
        return false;
    if (!SalesRecordIo::deleteRow(tableName(), key, message)) return false;
    if (!OrderSave::lockInOrder({.balances = {{stored[0], -stored[1].toDouble()}}}, message)) return false;
    return transaction.commit(message);
}

qelString Refund::changeOnSaleSql(const qelString& prefix, qelSqlParams& params) {
    auto q = [](const char16_t* name) { return qelRecordStore::quoted(qelString(name)); };
    // The condition holds a single placeholder, so the caller must place its text where this
    // value's position in params fits.
    params.push_back(qelSqlValue(changeNote()));
    // COALESCE turns a missing OrderID into empty text; NOT IN on a NULL would be unknown and drop
    // the row. Refunds tied to an order with a negative total are left out.
    return qelString(u"(COALESCE(") + prefix + q(u"Note") + u", '') = ? AND COALESCE(" + prefix + q(u"OrderID") +
           u", '') NOT IN (SELECT " + q(u"qeluid") + u" FROM " + qelRecordStore::quoted(u"OrderHeader") + u" WHERE " +
           q(u"OrderTotal") + u" < 0))";
}
