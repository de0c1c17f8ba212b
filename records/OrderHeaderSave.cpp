// The order's save, its status changes and its payments total.

#include <utility>

#include "db/ReadOnlyCursor.h"
#include "foundation/qelMoney.h"
#include "records/GiftCertificate.h"
#include "records/OrderFullfilment.h"
#include "records/OrderHeader.h"
#include "records/OrderSave.h"
#include "records/PaymentAuthorization.h"
#include "records/Refund.h"
#include "records/RecordTransaction.h"
#include "records/ReturnRecord.h"
#include "records/SaleStatus.h"
#include "records/SalesRecordIo.h"
#include "records/qelRecordValues.h"

namespace {

// Quotes a column name for use in SQL text; values go in as parameters instead.
qelString q(const char16_t* name) { return qelRecordStore::quoted(qelString(name)); }

// A sum over the rows of a table whose column equals the key; false when it
// cannot be read.
bool sumOf(const qelString& table, const char16_t* amount, const char16_t* keyColumn, const qelString& key,
           double& sum) {
    // The sum is zeroed before the query, so a failed read leaves 0.0 in it and not a figure from
    // an earlier call.
    sum = 0.0;
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor,
                               qelString(u"SELECT SUM(") + q(amount) + u") FROM " + qelRecordStore::quoted(table) +
                                   u" WHERE " + SalesRecordIo::matches(keyColumn),
                               {qelSqlValue(key)}))
        return false;
    // No row without a cursor error counts as a readable sum of 0.0; a cursor error makes the
    // result false, so the caller doesn't take a broken read for an order without payments.
    if (!cursor.FetchNext()) return !cursor.HasError();
    sum = cursor.GetFieldValueAt(0).toDouble();
    return true;
}

bool updateHeader(const qelString& assignments, qelSqlParams params, const qelString& key, qelString& message) {
    // The key goes in last because its placeholder stands in the WHERE part, after those of the
    // assignments. The caller's values must be in the order of its own placeholders. The list is a
    // copy, so the caller's stays as it was.
    params.push_back(qelSqlValue(key));
    return qelRecordStore::execute(qelString(u"UPDATE ") + qelRecordStore::quoted(OrderHeader::tableName()) +
                                       u" SET " + assignments + u" WHERE " + q(u"qeluid") + u" = ?",
                                   params, message);
}

// With 50.00 paid and 20.00 refunded, 30.00 goes to isOwed; while that counts as owed, the void is
// refused and the text tells the user what to do first.
bool refundedInFull(double paid, double refunded, qelString& message) {
    if (!qelMoney::isOwed(paid - refunded)) return true;
    message = u"Refund the payments of this order before voiding it";
    return false;
}

}  // namespace

bool OrderHeader::save(const std::vector<PaymentEntry>& paymentList, bool replacePayments, qelString& message) {
    std::vector<OrderPayment> list;
    for (const PaymentEntry& e : paymentList) list.emplace_back(e);
    return save(list, replacePayments, message);
}

// The charges are recorded before writeWhole opens its transaction, so they aren't part of what
// that transaction rolls back. They are skipped when the payments aren't being replaced, as the
// list is then not written.
bool OrderHeader::save(const std::vector<OrderPayment>& paymentList, bool replacePayments, qelString& message) {
    if (!readyToSave(message) || (replacePayments && !recordCharges(paymentList, message))) return false;
    // A save that fails leaves the order as it was.
    OrderHeader work(*this);
    // writeWhole puts keys, totals and lines into the object it runs on. Run on the copy, a failed
    // insert can't leave this order with a key whose row was rolled back, which the next save
    // would take for a stored order.
    if (!work.writeWhole(paymentList, replacePayments, message)) return false;
    *this = std::move(work);
    return true;
}

// Writes straight into this object, without the copy that save makes and without recording the
// charges. After a false result the object may hold keys and totals of rows that were rolled back,
// so it must not be saved again.
bool OrderHeader::saveWorkingCopy(const std::vector<OrderPayment>& paymentList, bool replacePayments,
                                  qelString& message) {
    return readyToSave(message) && writeWhole(paymentList, replacePayments, message);
}

// Takes the payments that have no row yet and whose charge isn't marked recorded. It stops at the
// first failure; charges recorded before that one stay recorded.
bool OrderHeader::recordCharges(const std::vector<OrderPayment>& paymentList, qelString& message) const {
    for (const OrderPayment& p : paymentList)
        if (p.qeluid.isEmpty() && !p.ChargeRecorded && !PaymentAuthorization::recordPending(p, CustomerID, message))
            return false;
    return true;
}

// OrderSave::run stores this result as OrderTotal before it writes the header and the lines, so
// tip, surcharge and lines must be final when it is called.
double OrderHeader::allocateTaxesAndTotal() {
    return totalToStore(::allocateLineTaxes(lines, tipValue(), tipIsPercent(), SurchargeAmount));
}

// Besides checking, this fills in a missing type and status, so it has to run before the header is
// written.
bool OrderHeader::readyToSave(qelString& message) {
    // An old text must go: OrderSave::writePayments sets its own message for a vanished payment
    // just when the message is still empty.
    message = qelString();
    if (!qelRecordValues::isValidDate(OrderDate)) {
        message = u"Invalid Order Date";
        return false;
    }
    if (CustomerID.isEmpty()) {
        message = u"CustomerID not set";
        return false;
    }
    if (OrderType.isEmpty()) OrderType = u"DineIn";
    // This default matters for a new order; when a stored order is saved, OrderSave::writeHeader
    // puts the stored status back into the object.
    if (OrderStatus.isEmpty()) OrderStatus = saleStatusText(SaleStatus::New);
    return true;
}

bool OrderHeader::writeWhole(const std::vector<OrderPayment>& paymentList, bool replacePayments, qelString& message) {
    // Read before the steps run, because OrderSave::writeHeader gives a new order its key and the
    // test would then say false.
    const bool isNew = qeluid.isEmpty();
    RecordTransaction transaction(RecordTransaction::Whole);
    if (!transaction.begun(message)) return false;
    OrderSave steps(*this, paymentList, replacePayments);
    // The returns are recorded after the order's own steps, when its header and lines have their
    // keys, and the commit comes last. A false from one of them skips the rest and leaves the
    // transaction uncommitted.
    return steps.run(message) && ReturnRecord::recordOrderReturns(*this, isNew, message) &&
           transaction.commit(message);
}

bool OrderHeader::saveFulfilment(std::vector<OrderFullfilment>& shipments, qelString& message) {
    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    // The rows are saved as copies, so the caller's shipments don't get keys from a save that
    // fails later.
    std::vector<OrderFullfilment> rows = shipments;
    for (OrderFullfilment& row : rows) {
        if (row.OrderID.isEmpty()) row.OrderID = qeluid;
        if (row.CustomerID.isEmpty()) row.CustomerID = CustomerID;
        if (!row.save(message)) return false;
    }
    // The empty list with replacePayments false leaves the stored payments alone; OrderSave then
    // just loads them into the order again.
    if (!save(std::vector<OrderPayment>(), false, message) || !transaction.commit(message)) return false;
    shipments = rows;
    return true;
}

bool OrderHeader::sumPayments(const qelString& orderKey, double& sum) {
    return sumOf(OrderPayment::tableName(), u"PaymentAmount", u"OrderID", orderKey, sum);
}

bool OrderHeader::updatePaymentsTotal(const qelString& orderKey) {
    if (orderKey.isEmpty()) return false;
    qelString message;
    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    OrderSave::StoredHeader stored;
    double sum = 0.0;
    // The header is locked before the payments are summed, so two updates of the same order's
    // total take turns and the later one sums what the earlier one left. The values read into
    // stored are not needed here.
    if (!OrderSave::lockInOrder(orderKey, stored, message) || !sumPayments(orderKey, sum)) return false;
    return updateHeader(q(u"PaymentsTotal") + u" = ?", {qelSqlValue(qelString::fromDouble(sum, 2))}, orderKey,
                        message) &&
           transaction.commit(message);
}

// The key is tried first, so an order whose key matches wins over one whose number does.
bool OrderHeader::findByKeyOrNumber(const qelString& keyOrNumber, OrderHeader& order) {
    return order.loadByUid(keyOrNumber) || order.loadByNativeId(keyOrNumber);
}

bool OrderHeader::setStatus(const qelString& keyOrNumber, const qelString& status) {
    qelString message;
    return setStatus(keyOrNumber, status, message);
}

// An order that isn't found gives false and leaves the message as the caller passed it.
bool OrderHeader::setStatus(const qelString& keyOrNumber, const qelString& status, qelString& message) {
    OrderHeader order;
    return findByKeyOrNumber(keyOrNumber, order) && changeStatus(order, status, message);
}

bool OrderHeader::changeStatus(const OrderHeader& order, const qelString& status, qelString& message) {
    // This check comes before the one for an unchanged status, so voiding a voided order gives
    // false and not true.
    if (hasSaleStatus(order.OrderStatus, SaleStatus::Voided)) return false;
    if (order.OrderStatus.equalsNoCase(status)) return true;
    bool voiding = hasSaleStatus(status, SaleStatus::Voided);
    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    OrderSave::StoredHeader stored;
    if (!OrderSave::lockInOrder(order.qeluid, stored, message)) return false;
    // The order was loaded before the lock, so another till may have voided it since. The status
    // is therefore tested again on the locked row; without this a second void would take the total
    // off the balance twice.
    if (hasSaleStatus(stored.status, SaleStatus::Voided)) return false;
    if (voiding) {
        // A void takes back everything the order moved; what was paid on it
        // must have been refunded first.
        double paid = 0.0, refunded = 0.0;
        if (!sumPayments(order.qeluid, paid) ||
            !sumOf(Refund::tableName(), u"RefundAmount", u"OrderID", order.qeluid, refunded))
            return false;
        // The 0.0 move and storedLinesOf change nothing: they lock the customer and the products
        // of the stored lines, in the shared order, before voidLocked starts to move them.
        if (!refundedInFull(paid, refunded, message) ||
            !OrderSave::lockInOrder({.balances = {{stored.customerId, 0.0}}, .storedLinesOf = order.qeluid}, message) ||
            !voidLocked(order.qeluid, stored.customerId, stored.total, paid, refunded, message))
            return false;
    } else if (!updateHeader(q(u"OrderStatus") + u" = ?", {qelSqlValue(status)}, order.qeluid, message)) {
        return false;
    }
    // The certificates are dropped after the commit, so a void that fails leaves them in place,
    // and what happens to them doesn't alter the result.
    if (!transaction.commit(message)) return false;
    if (voiding) dropUnusedCertificates(order);
    return true;
}

// The caller must hold the header's lock and pass the total read under it. A sale raised the
// balance by its total, so a total of 40.00 moves it by -40.00 here. The lines stay as rows with
// their stock marks zeroed, so a second take-back would find nothing to move.
bool OrderHeader::voidLocked(const qelString& orderKey, const qelString& customerId, double total, double paid,
                             double refunded, qelString& message) {
    return refundedInFull(paid, refunded, message) && OrderSave::lockInOrder({.balances = {{customerId, -total}}}, message) &&
           OrderSave::takeBackLines(orderKey, true, message) &&
           updateHeader(q(u"OrderStatus") + u" = ?, " + q(u"ReferenceID") + u" = '', " + q(u"ReferenceType") +
                            u" = ''",
                        {qelSqlValue(qelString(saleStatusText(SaleStatus::Voided)))}, orderKey, message);
}

// Works from the lines as the order was loaded, and skips a certificate line that has no
// certificate linked to it.
void OrderHeader::dropUnusedCertificates(const OrderHeader& order) {
    for (const OrderDetail& line : order.lines)
        if (OrderDetail::isGiftCertificateSku(line.Sku) && !line.GiftCertificateID.isEmpty())
            GiftCertificate::removeIfUnused(line.GiftCertificateID);
}

bool OrderHeader::voidOrder(const qelString& keyOrNumber) {
    return setStatus(keyOrNumber, qelString(saleStatusText(SaleStatus::Voided)));
}

bool OrderHeader::voidOrder(const qelString& keyOrNumber, qelString& message) {
    return setStatus(keyOrNumber, qelString(saleStatusText(SaleStatus::Voided)), message);
}

bool OrderHeader::setDeliveryStatus(const qelString& keyOrNumber, const qelString& deliveryStatus,
                                    const qelString& deliveredBy, const qelString& deliveryDateTime) {
    OrderHeader order;
    if (!findByKeyOrNumber(keyOrNumber, order)) return false;
    qelString message;
    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    // The status is written even when empty, while an empty employee or time leaves its column as
    // stored. Text and value are added in pairs, which keeps the placeholders and the parameters
    // in step.
    qelString assignments = q(u"OrderDeliveryStatus") + u" = ?";
    qelSqlParams params{qelSqlValue(deliveryStatus)};
    if (!deliveredBy.isEmpty()) {
        assignments += qelString(u", ") + q(u"DeliveredByEmployeeID") + u" = ?";
        params.push_back(qelSqlValue(deliveredBy));
    }
    if (!deliveryDateTime.isEmpty()) {
        assignments += qelString(u", ") + q(u"DeliveryDateTime") + u" = ?";
        params.push_back(qelSqlValue(deliveryDateTime));
    }
    return updateHeader(assignments, params, order.qeluid, message) && transaction.commit(message);
}
