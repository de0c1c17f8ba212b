#pragma once
// The deposit a customer leaves with a repair: money taken by a payment
// method (in the shift of the employee who took it), kept as a payment on
// the customer's account until the sale that pays for the repair takes it
// as one of its own payments.

#include <vector>

#include "records/OrderPayment.h"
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
// The deposits of the customer that no sale has taken yet, oldest first.
bool loadOpen(const qelString& customerId, std::vector<OrderPayment>& deposits);

}  // namespace RepairDeposit
