#pragma once
// Voiding an order that was paid: what it kept of each payment is refunded
// by that payment's own tender, and the order is voided, in one transaction.

#include <functional>
#include <vector>

#include "records/OrderPayment.h"
#include "records/Refund.h"

// What each payment (in the list's order) still holds, in cents, once the
// order's refunds are taken off. A refund comes off the payments of its own
// tender first, then off any payment that is not a card (a card goes back
// whole at its gateway), then off the cards.
std::vector<int64_t> keptOfPayments(const std::vector<OrderPayment>& payments, const std::vector<Refund>& refunds);

// Gives one payment's money back outside the database (a card at its
// gateway); payment.PaymentAmount is the amount refunded. False, with the
// reason in message, when it could not.
using PaymentGiveBack = std::function<bool(const OrderPayment& payment, qelString& message)>;

// Refunds, for the employee, every payment of the order by its own tender
// with what it kept, voids the order and commits. giveBack runs for each
// payment refunded, after every row is written and before the commit: a
// failure of any step leaves the order, its payments and its refunds as
// they were.
bool voidOrderRefundingPayments(const qelString& orderKey, const qelString& employeeId,
                                const PaymentGiveBack& giveBack, qelString& message);
