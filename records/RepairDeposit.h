#pragma once
// The deposit a customer leaves with a repair: money taken by a payment
// method (in the shift of the employee who took it), kept as a payment on
// the customer's account until the sale that pays for the repair takes it
// as one of its own payments, or until it is given back for a repair that
// is not done.

#include <vector>

#include "records/OrderPayment.h"
#include "records/Refund.h"
#include "records/RepairOrder.h"

namespace RepairDeposit {

// The payment's reference: it names the repair.
qelString referenceFor(const qelString& repairNumber);
// Saves the order and, for a new order with a deposit, the deposit as a
// payment of that method, in one transaction.
bool storeWithDeposit(RepairOrder& order, const qelString& paymentType, const qelString& methodName,
                      qelString& message);
// Whether the payment is a repair's deposit.
bool isDeposit(const OrderPayment& payment);
// The deposits of the customer that no sale has taken nor a refund given
// back yet, oldest first.
bool loadOpen(const qelString& customerId, std::vector<OrderPayment>& deposits);
// The repair's deposit that no sale has taken and that was not given back;
// false when there is none or it cannot be read.
bool findOpen(const RepairOrder& order, OrderPayment& deposit);
// The status of a repair whose deposit went back.
const char16_t* givenBackStatus();
// Why a repair's deposit cannot be given back when findOpen finds none.
const char16_t* noneToGiveBack();
// Gives the repair's open deposit back, in one transaction: a refund of
// the deposit's method and amount by the logged-in employee today (in
// refund, which names the repair as the deposit's reference does), the
// deposit no longer kept on the customer's account, and the repair marked
// with givenBackStatus. False, with why in message and
// nothing changed, when the deposit is not open or a row cannot be written.
bool giveBack(RepairOrder& order, Refund& refund, qelString& message);

}  // namespace RepairDeposit
