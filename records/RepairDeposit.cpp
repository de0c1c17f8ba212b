/*
 * Treats a repair's deposit as an ordinary payment, recognised by a reference text built from the
 * repair's number. storeWithDeposit writes that payment along with a new repair, loadOpen narrows
 * a customer's payments to deposits neither used nor refunded, and findOpen picks the one of a
 * given repair. giveBack writes a refund whose note repeats the reference. That note is what later
 * shows the deposit as returned, so the text has to be the same in both rows.
 */
#include "records/RepairDeposit.h"

#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "records/RecordTransaction.h"
#include "records/RowLock.h"
#include "records/SalesRecordIo.h"

namespace {

// Stored in payments and refunds: repair 1042 gives "Repair Order 1042". With a changed prefix,
// deposits already stored would no longer be recognised.
const char16_t* const referencePrefix = u"Repair Order ";

// Whether a refund gave the deposit back: it names the deposit's repair.
bool givenBack(const OrderPayment& deposit, bool& refunded) {
    std::vector<Refund> refunds;
    // A failed read returns false and leaves refunded alone, so that an error is not mistaken for
    // a deposit still open.
    if (!Refund::loadList(refunds, {SalesRecordIo::equals(u"CustomerID", deposit.CustomerID),
                                    SalesRecordIo::equals(u"Note", deposit.PaymentReferenceNo)}))
        return false;
    refunded = !refunds.empty();
    return true;
}

}  // namespace

qelString RepairDeposit::referenceFor(const qelString& repairNumber) { return referencePrefix + repairNumber; }

bool RepairDeposit::isDeposit(const OrderPayment& payment) {
    return payment.PaymentReferenceNo.startsWith(referencePrefix);
}

bool RepairDeposit::storeWithDeposit(RepairOrder& order, const qelString& paymentType, const qelString& methodName,
                                     qelString& message) {
    // Decided before the save, which gives the order its key. An order already stored takes no
    // deposit here, whatever its PaymentAmount, so saving it again cannot book the money twice.
    const bool newOrder = order.getUid().isEmpty();
    const bool takesDeposit = newOrder && qelMoney::cents(order.PaymentAmount) > 0;
    if (takesDeposit && paymentType.isEmpty()) {
        message = u"Please choose how the deposit is paid";
        return false;
    }
    if (takesDeposit && !OrderPayment::isPayableAmount(order.PaymentAmount)) {
        message = u"Invalid deposit amount";
        return false;
    }
    if (!takesDeposit) return order.save(message);
    const RepairOrder unsaved(order);
    // No look for stored rows is passed, so a connection lost at the commit ends the save with a
    // message instead of a second run that could store the repair twice.
    const bool stored = RecordTransaction::runRetrying(
        [&](qelString& text) {
            // Each try starts from the unsaved order. A key left by a rolled-back try would turn
            // the next save into an update of a row that does not exist.
            order = unsaved;
            if (!order.save(text)) return false;
            OrderPayment deposit;
            deposit.CustomerID = order.CustomerID;
            deposit.EmployeeID = getApplication().getUserId();
            deposit.PaymentType = paymentType;
            deposit.PaymentMethodName = methodName;
            // The order must be saved first, because its number is assigned then and the reference
            // is built from it.
            deposit.PaymentReferenceNo = referenceFor(order.getNativeId());
            deposit.PaymentAmount = qelMoney::round(order.PaymentAmount);
            getTodayDate(deposit.PaymentDate);
            return deposit.save(text);
        },
        message);
    if (!stored) order = unsaved;
    return stored;
}

bool RepairDeposit::loadOpen(const qelString& customerId, std::vector<OrderPayment>& deposits) {
    deposits.clear();
    // No customer means no deposits, which is a success with an empty list and not an error.
    if (customerId.isEmpty()) return true;
    std::vector<OrderPayment> open;
    if (!OrderPayment::loadList(open,
                                {SalesRecordIo::equals(u"CustomerID", customerId), SalesRecordIo::equals(u"OrderID", {}),
                                 SalesRecordIo::equals(u"LayawayItemID", {})},
                                qelString(u"NativeID"), 1))
        return false;
    for (OrderPayment& p : open) {
        bool refunded = false;
        // Tested before givenBack, which runs a query for each payment it is asked about.
        if (!isDeposit(p)) continue;
        if (!givenBack(p, refunded)) return false;
        if (!refunded) deposits.push_back(std::move(p));
    }
    return true;
}

bool RepairDeposit::findOpen(const RepairOrder& order, OrderPayment& deposit) {
    std::vector<OrderPayment> open;
    // Without a number the reference would be the bare prefix and name no repair, so an unsaved
    // order is turned away.
    if (order.getNativeId().isEmpty() || !loadOpen(order.CustomerID, open)) return false;
    const qelString reference = referenceFor(order.getNativeId());
    for (const OrderPayment& p : open)
        if (p.PaymentReferenceNo == reference) {
            deposit = p;
            return true;
        }
    return false;
}

const char16_t* RepairDeposit::givenBackStatus() { return u"Deposit Given Back"; }

const char16_t* RepairDeposit::noneToGiveBack() {
    return u"This repair holds no deposit to give back: none was left, the sale of the repair took it, or it was "
           u"given back already";
}

bool RepairDeposit::giveBack(RepairOrder& order, Refund& refund, qelString& message) {
    const RepairOrder unsaved(order);
    const bool done = RecordTransaction::runRetrying(
        [&](qelString& text) {
            order = unsaved;
            // Held while the refund is written: a sale that takes the
            // deposit meanwhile, or a second give-back, finds it gone.
            OrderPayment deposit;
            std::vector<qelString> stored;
            // findOpen's answer can be outdated by the time the row is read, so OrderID is tested
            // again on what RowLock::read returns. The order of the tests matters: stored holds a
            // value only after a successful read.
            if (!findOpen(order, deposit) ||
                !RowLock::read(OrderPayment::tableName(), deposit.getUid(), {qelString(u"OrderID")}, stored, text) ||
                !stored.at(0).isEmpty()) {
                text = noneToGiveBack();
                return false;
            }
            // Drops what an earlier try left in refund and dates it today.
            refund.clear();
            refund.CustomerID = deposit.CustomerID;
            refund.EmployeeID = getApplication().getUserId();
            refund.PaymentType = deposit.PaymentType;
            refund.RefundAmount = qelMoney::round(deposit.PaymentAmount);
            // givenBack searches for exactly this note with the same customer, so from here on
            // loadOpen no longer lists the deposit.
            refund.Note = deposit.PaymentReferenceNo;
            // The deposit's payment stays as taken, in the shift that took
            // it; the refund, which names its repair, moves the balance back
            // and keeps the deposit from the repair's sale.
            if (!refund.save(text)) return false;
            order.RepairStatus = givenBackStatus();
            // This save and the refund's belong to the one transaction around them: if the status
            // cannot be written, the refund and its balance change are undone too.
            return order.save(text);
        },
        message);
    // The new status is taken off the caller's order again when nothing was stored.
    if (!done) order = unsaved;
    return done;
}
