/*
 * Carries out the three moves that change where a layaway item stands: handing it over as a
 * settled sale, giving one payment back, and removing it. Each runs as one transaction through
 * RecordTransaction::runRetrying and calls lockOpenItem() before its first write, so the checks
 * hold for the state being changed. The functions given to it keep their working records local or
 * clear them first, because they may run more than once. A step that fails returns false with the
 * reason in the text, and the steps after it are not taken.
 */
#include "records/LayawayMoves.h"

#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "records/Layaway.h"
#include "records/RecordTransaction.h"
#include "records/RowLock.h"
#include "records/SaleStatus.h"
#include "records/qelRecordStore.h"
#include "records/qelRecordValues.h"

namespace {

// The item with the key, locked for the rest of the transaction, as long
// as it is still on layaway.
bool lockOpenItem(const qelString& key, Layaway& item, qelString& message) {
    std::vector<qelString> stored;
    // The lock comes before the load: fields read sooner could be out of date once another
    // transaction lets go of the row. The fallback message is for a row that is gone without the
    // lock having given a reason.
    if (!RowLock::read(Layaway::tableName(), key, {qelString(u"Status")}, stored, message) || !item.loadByUid(key)) {
        if (message.isEmpty()) message = u"This layaway item no longer exists";
        return false;
    }
    if (item.isHandedOver()) {
        message = u"This layaway item has already been handed over to the customer";
        return false;
    }
    return true;
}

// The row stays where it is, out of the lists of active rows.
bool markInactive(const qelString& table, const qelString& key, qelString& message) {
    auto q = [](const char16_t* name) { return qelRecordStore::quoted(qelString(name)); };
    return qelRecordStore::execute(qelString(u"UPDATE ") + qelRecordStore::quoted(table) + u" SET " + q(u"isactive") +
                                       u" = 'N' WHERE " + q(u"qeluid") + u" = ?",
                                   {qelSqlValue(key)}, message);
}

// Adds the rows up again instead of subtracting, so a payment given back must be marked inactive
// before this is called. With payments of 50.00 and 30.00 and the second given back, the sum is
// then 50.00; called earlier, it would still store 80.00. item.save() also repeats its checks of
// Sku, product, quantity and discount, and a refusal there stops the move.
bool storePaymentsTotal(Layaway& item, qelString& message) {
    double sum = 0.0;
    if (!Layaway::sumPayments(item.getUid(), sum)) {
        message = u"The payments of the layaway item cannot be read";
        return false;
    }
    item.PaymentsTotal = qelMoney::round(sum);
    return item.save(message);
}

// A settled sale of the item for its customer, rung up now by the
// logged-in employee.
bool saleOf(const Layaway& item, OrderHeader& order, qelString& message) {
    // Starts from a fresh header, so nothing left in the caller's order gets into the sale. The
    // order is only built here: handOver() stores it after checking that it is paid.
    order = OrderHeader();
    order.CustomerID = item.CustomerID;
    order.EmployeeID = getApplication().getUserId();
    getTodayDate(order.OrderDate);
    getNowStamp(order.OrderDateTime);
    order.OrderStatus = saleStatusText(SaleStatus::Settled);
    order.ReferenceType = u"LAYAWAY";
    // The reference leads from the sale back to the item; the item's OrderID leads the other way.
    order.ReferenceID = item.getUid();
    if (item.addAsSaleLine(order)) return true;
    message = u"The layaway item cannot become a sale line";
    return false;
}

}  // namespace

bool LayawayMoves::handOver(const qelString& itemKey, OrderHeader& sale, qelString& message) {
    return RecordTransaction::runRetrying(
        [&](qelString& text) {
            Layaway item;
            if (!lockOpenItem(itemKey, item, text)) return false;
            std::vector<OrderPayment> payments;
            if (!OrderPayment::loadList(payments, {{u"LayawayItemID", u"=", itemKey}}, qelString(u"NativeID"), 1)) {
                text = u"The payments of the layaway item cannot be read";
                return false;
            }
            double paid = 0.0;
            // Each payment is rounded to cents before it is added. The rows are the source here,
            // not the item's stored PaymentsTotal, which is rewritten from them below.
            for (const OrderPayment& p : payments) paid += qelMoney::round(p.PaymentAmount);
            OrderHeader order;
            if (!saleOf(item, order, text)) return false;
            // Measured against the total of the sale about to be stored, not the item's ItemTotal.
            // A sale of 120.00 with 50.00 and 30.00 paid leaves 40.00, and the hand-over is
            // refused with that amount in the message.
            const double remaining = qelMoney::round(order.totalToStore() - paid);
            if (qelMoney::isPayable(remaining)) {
                text = qelString(u"This layaway item is not paid in full: ") + qelString::fromDouble(remaining, 2) +
                       u" remains to be paid before it is handed over";
                return false;
            }
            // The layaway's payments are stored along with the order as its own. The order is
            // saved before the item because the item's OrderID takes the order's key.
            if (!order.saveWorkingCopy(payments, true, text)) return false;
            item.Status = Layaway::statusHandedOver();
            item.OrderID = order.getUid();
            item.PaymentsTotal = qelMoney::round(paid);
            if (!item.save(text)) return false;
            // Handed to the caller last, so a refusal above leaves the caller's sale as it was.
            sale = std::move(order);
            return true;
        },
        message);
}

bool LayawayMoves::givePaymentBack(const qelString& paymentKey, Refund& refund, qelString& message) {
    return RecordTransaction::runRetrying(
        [&](qelString& text) {
            std::vector<qelString> stored;
            OrderPayment payment;
            // A payment without a LayawayItemID belongs to no layaway and is refused here like a
            // missing one; any text from the lock is replaced by this message.
            if (!RowLock::read(OrderPayment::tableName(), paymentKey, {qelString(u"OrderID")}, stored, text) ||
                !payment.loadByUid(paymentKey) || payment.LayawayItemID.isEmpty()) {
                text = u"This layaway payment no longer exists";
                return false;
            }
            Layaway item;
            // Once the item is handed over its payments belong to the sale, so giving one back
            // stops here.
            if (!lockOpenItem(payment.LayawayItemID, item, text)) return false;
            // Cleared inside the function, so that a repeated run does not save a refund already
            // filled by the run before.
            refund.clear();
            refund.CustomerID = payment.CustomerID;
            refund.EmployeeID = getApplication().getUserId();
            refund.LayawayItemID = payment.LayawayItemID;
            refund.PaymentType = payment.PaymentType;
            refund.RefundAmount = qelMoney::round(payment.PaymentAmount);
            refund.Note = refundNote();
            if (!refund.save(text)) return false;
            // The refund moved the balance back; the payment's row stays as taken.
            return markInactive(OrderPayment::tableName(), paymentKey, text) && storePaymentsTotal(item, text);
        },
        message);
}

bool LayawayMoves::removeItem(const qelString& itemKey, qelString& message) {
    return RecordTransaction::runRetrying(
        [&](qelString& text) {
            Layaway item;
            if (!lockOpenItem(itemKey, item, text)) return false;
            double paid = 0.0;
            // A sum that cannot be read refuses the removal just as existing payments do. Payments
            // given back are inactive and do not count: an item whose only payment of 25.00 was
            // given back sums to 0 and can be removed.
            if (!Layaway::sumPayments(itemKey, paid) || qelMoney::isPayable(paid)) {
                text = u"Payments have already been made on this layway item, you must delete the payments first "
                       u"before you may delete this item";
                return false;
            }
            // Removal leaves two marks: the status, written by save(), and the inactive flag,
            // written by markInactive(). Both belong to the same transaction.
            item.Status = Layaway::statusRemoved();
            return item.save(text) && markInactive(Layaway::tableName(), itemKey, text);
        },
        message);
}
