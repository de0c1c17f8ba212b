#include "records/SaleStore.h"

#include <optional>

#include "db/ReadOnlyCursor.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "records/AccountPayment.h"
#include "records/Appointment.h"
#include "records/CardGiveBack.h"
#include "records/PaymentMethod.h"
#include "records/RecordTransaction.h"
#include "records/Refund.h"
#include "records/SaleLookups.h"
#include "records/SaleStatus.h"
#include "records/qelRecordStore.h"

namespace {

// Money the order hands back, as the refund of it written to refund.
bool storeRefund(const OrderHeader& order, const qelString& type, double amount, const qelString& note,
                 Refund& refund, qelString& text) {
    refund.CustomerID = order.CustomerID;
    refund.EmployeeID = order.EmployeeID;
    refund.OrderID = order.getUid();
    getTodayDate(refund.RefundDate);
    refund.PaymentType = type;
    refund.RefundAmount = qelMoney::round(amount);
    refund.Note = note;
    return refund.saveChange(text);
}

// The order as it stood before a save, for a try made again and a failed
// save. One room per thread keeps the texts of the last order copied, so
// that a sale's order is copied into room it has; a save within a save
// copies into its own.
class OrderAsItWas {
public:
    explicit OrderAsItWas(const OrderHeader& order) {
        if (!room().taken) {
            kept = &room().order;
            room().taken = true;
            *kept = order;
        } else {
            own = order;
            kept = &*own;
        }
    }
    ~OrderAsItWas() {
        if (kept != &room().order) return;
        room().taken = false;
        // The room of a long order is not kept for the sales after it.
        if (kept->lines.size() > keptLines) room().order = OrderHeader();
    }
    OrderAsItWas(const OrderAsItWas&) = delete;
    OrderAsItWas& operator=(const OrderAsItWas&) = delete;
    void restore(OrderHeader& order) const { order = *kept; }

private:
    static constexpr size_t keptLines = 64;
    struct Room {
        OrderHeader order;
        bool taken = false;
    };
    static Room& room() {
        static thread_local Room kept;
        return kept;
    }
    OrderHeader* kept = nullptr;
    std::optional<OrderHeader> own;
};

// Whether an order with the key is stored; false (with the reason) when
// the look fails.
bool storedUnderKey(const qelString& key, bool& found, qelString& text) {
    found = false;
    if (key.isEmpty()) return false;
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor,
                               u"SELECT COUNT(*) FROM " + qelRecordStore::quoted(u"OrderHeader") + u" WHERE " +
                                   qelRecordStore::quoted(u"qeluid") + u" = ?",
                               {key}) ||
        !cursor.FetchNext()) {
        text = cursor.GetLastError();
        return false;
    }
    found = cursor.GetFieldValueAt(0).toInt() > 0;
    return true;
}

}  // namespace

bool SaleStore::store(OrderHeader& order, const std::vector<OrderPayment>& payments, bool settle, double change,
                      qelString& message, const std::vector<PaymentEntry>& refunds) {
    // While other tills write, what the save looks up is read before the
    // write lock is taken, so that the others wait for its writes alone.
    std::optional<SaleLookups::ReadAhead> readAhead;
    if (qelRecordStore::othersWriting()) {
        std::vector<qelString> productIds, paymentTypes;
        for (const OrderDetail& line : order.lines) productIds.push_back(line.ProductID);
        for (const OrderPayment& payment : payments) paymentTypes.push_back(payment.PaymentType);
        qelString shipTo = order.ShipToName;
        shipTo.trim();
        readAhead.emplace(productIds, shipTo.isEmpty() ? order.CustomerID : qelString(), paymentTypes);
    }
    if (!order.recordCharges(payments, message)) return false;
    // Every try starts again from the order as it was, and a failed save
    // leaves it so.
    const OrderAsItWas before(order);
    bool firstTry = true;
    const bool isNew = order.qeluid.isEmpty();
    const bool stored = RecordTransaction::runRetrying(
        [&](qelString& text) {
            if (!firstTry) before.restore(order);
            firstTry = false;
            // A new order is stored settled; a stored one changes its status after the save.
            if (settle && order.qeluid.isEmpty() && !hasSaleStatus(order.OrderStatus, SaleStatus::Voided))
                order.OrderStatus = saleStatusText(SaleStatus::Settled);
            bool ok = order.saveWorkingCopy(payments, true, text);
            bool settled = ok && hasSaleStatus(order.OrderStatus, SaleStatus::Settled);
            if (ok && settle && !settled) {
                ok = settled = OrderHeader::changeStatus(order, saleStatusText(SaleStatus::Settled), text);
                if (ok) order.OrderStatus = saleStatusText(SaleStatus::Settled);
            }
            // An order left owing takes what the customer keeps on account.
            if (ok && !settled) ok = AccountPayment::takeCredit(order, text);
            if (ok && qelMoney::carriesAmount(change)) {
                Refund changeRefund;
                ok = storeRefund(order, PaymentMethod::typeCash(), change, Refund::changeNote(), changeRefund, text);
            }
            for (const PaymentEntry& given : refunds)
                if (ok && qelMoney::carriesAmount(given.PaymentAmount)) {
                    // Money given back to a card: its give-back row takes the refund.
                    Refund refund;
                    ok = storeRefund(order, given.PaymentType, given.PaymentAmount, returnNote(), refund, text) &&
                         (given.GiveBackID.isEmpty() ||
                          CardGiveBack::returned(given.GiveBackID, refund.getUid(), text));
                }
            return ok;
        },
        message, RecordTransaction::saveAttempts,
        // A new order's key, given by the try that met the loss, tells
        // whether its commit reached the server.
        isNew ? RecordTransaction::StoredLook(
                    [&](bool& found, qelString& text) { return storedUnderKey(order.qeluid, found, text); })
              : RecordTransaction::StoredLook());
    if (!stored) before.restore(order);
    // The sale of an appointment checks the visit out, whichever screen
    // settles it; the sale stands even if the book cannot be written.
    if (stored && !order.ReferenceID.isEmpty() && hasSaleStatus(order.OrderStatus, SaleStatus::Settled) &&
        order.ReferenceType.equalsNoCaseCStr(u"APPOINTMENT")) {
        qelString bookMessage;
        if (!Appointment::checkOutVisit(order.ReferenceID, bookMessage))
            getApplication().appendLog(qelString(u"Appointment not checked out: ") + bookMessage);
    }
    return stored;
}
