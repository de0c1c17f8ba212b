#include "records/OrderVoid.h"

#include <algorithm>

#include "records/OrderHeader.h"
#include "records/OrderSave.h"
#include "records/PaymentMethod.h"
#include "records/RecordTransaction.h"
#include "records/SalesRecordIo.h"
#include "records/qelRecordValues.h"

namespace {

bool isCard(const OrderPayment& payment) { return payment.PaymentType.equalsNoCase(PaymentMethod::typeCreditCard()); }

// Takes up to amount off the payments that pass the test, in order.
void takeOff(const std::vector<OrderPayment>& payments, std::vector<int64_t>& kept, int64_t& amount,
             const std::function<bool(const OrderPayment&)>& test) {
    for (size_t i = 0; i < payments.size() && amount > 0; ++i) {
        if (!test(payments[i]) || kept[i] <= 0) continue;
        const int64_t share = std::min(kept[i], amount);
        kept[i] -= share;
        amount -= share;
    }
}

}  // namespace

std::vector<int64_t> keptOfPayments(const std::vector<OrderPayment>& payments, const std::vector<Refund>& refunds) {
    std::vector<int64_t> kept;
    for (const OrderPayment& p : payments)
        kept.push_back(std::max<int64_t>(qelRecordValues::cents(p.PaymentAmount), 0));
    for (const Refund& r : refunds) {
        int64_t amount = qelRecordValues::cents(r.RefundAmount);
        takeOff(payments, kept, amount,
                [&r](const OrderPayment& p) { return p.PaymentType.equalsNoCase(r.PaymentType); });
        takeOff(payments, kept, amount, [](const OrderPayment& p) { return !isCard(p); });
        takeOff(payments, kept, amount, [](const OrderPayment&) { return true; });
    }
    return kept;
}

bool voidOrderRefundingPayments(const qelString& orderKey, const qelString& employeeId,
                                const PaymentGiveBack& giveBack, qelString& message) {
    message = qelString();
    OrderHeader order;
    if (!order.loadByUid(orderKey) && !order.loadByNativeId(orderKey)) {
        message = qelString(u"Unable to retrieve sale number ") + orderKey;
        return false;
    }
    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    // The header's lock first: no other till changes the order meanwhile.
    OrderSave::StoredHeader stored;
    if (!OrderSave::lockHeader(order.getUid(), stored, message)) return false;
    // Then its products and its customer, before a refund moves the balance:
    // the order in which a sale locks them too.
    if (!OrderSave::lockRows(order.getUid(), {}, {stored.customerId}, message)) return false;
    std::vector<OrderPayment> payments;
    std::vector<Refund> refunds;
    if (!OrderPayment::loadAllForOrder(order.getUid(), payments) ||
        !Refund::loadList(refunds, {SalesRecordIo::equals(u"OrderID", order.getUid())})) {
        message = u"The payments of this order could not be read";
        return false;
    }
    const std::vector<int64_t> kept = keptOfPayments(payments, refunds);
    std::vector<OrderPayment> givenBack;
    for (size_t i = 0; i < payments.size(); ++i) {
        if (kept[i] <= 0) continue;
        Refund refund;
        refund.CustomerID = stored.customerId;
        refund.EmployeeID = employeeId;
        refund.OrderID = order.getUid();
        refund.PaymentType = payments[i].PaymentType;
        refund.RefundAmount = static_cast<double>(kept[i]) / 100.0;
        refund.Note = u"Order Voided";
        if (!refund.save(message)) return false;
        givenBack.push_back(payments[i]);
        givenBack.back().PaymentAmount = refund.RefundAmount;
    }
    if (!OrderHeader::voidOrder(order.getUid(), message)) {
        if (message.isEmpty()) message = u"The sale could not be voided";
        return false;
    }
    for (const OrderPayment& payment : givenBack)
        if (!giveBack(payment, message)) return false;
    return transaction.commit(message);
}
