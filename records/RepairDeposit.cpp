#include "records/RepairDeposit.h"

#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "records/RecordTransaction.h"
#include "records/SalesRecordIo.h"

namespace {

const char16_t* const referencePrefix = u"Repair Order ";

}  // namespace

qelString RepairDeposit::referenceFor(const qelString& repairNumber) { return referencePrefix + repairNumber; }

bool RepairDeposit::isDeposit(const OrderPayment& payment) {
    return payment.PaymentReferenceNo.startsWith(referencePrefix);
}

bool RepairDeposit::storeWithDeposit(RepairOrder& order, const qelString& paymentType, const qelString& methodName,
                                     qelString& message) {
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
    const bool stored = RecordTransaction::runRetrying(
        [&](qelString& text) {
            order = unsaved;
            if (!order.save(text)) return false;
            OrderPayment deposit;
            deposit.CustomerID = order.CustomerID;
            deposit.EmployeeID = getApplication().getUserId();
            deposit.PaymentType = paymentType;
            deposit.PaymentMethodName = methodName;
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
    if (customerId.isEmpty()) return true;
    std::vector<OrderPayment> open;
    if (!OrderPayment::loadList(open,
                                {SalesRecordIo::equals(u"CustomerID", customerId), SalesRecordIo::equals(u"OrderID", {}),
                                 SalesRecordIo::equals(u"LayawayItemID", {})},
                                qelString(u"NativeID"), 1))
        return false;
    for (OrderPayment& p : open)
        if (isDeposit(p)) deposits.push_back(std::move(p));
    return true;
}
