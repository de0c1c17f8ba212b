#pragma once
// What ends a layaway item's money, each in one transaction: the item
// handed over to its customer as a sale that its payments pay, a payment
// given back as a refund of its method, and an unpaid item removed (its
// row kept, marked removed).

#include "records/OrderHeader.h"
#include "records/Refund.h"

namespace LayawayMoves {

// The paid-up item becomes a settled sale of its product (stock, tax and
// cost as any sale's) whose payments are the item's; the item is marked
// handed over with the sale's key. Refused for an item handed over or
// removed already, or not paid in full. sale gets the stored order.
bool handOver(const qelString& itemKey, OrderHeader& sale, qelString& message);

// The payment of a layaway item given back: a refund of the payment's
// method and amount, by the logged-in employee, today, is stored for the
// item's customer, the payment leaves the item (its row stays, inactive,
// among the money the shift took) and the item's payments total follows.
// Refused for a payment of an item handed over. refund gets the stored one.
bool givePaymentBack(const qelString& paymentKey, Refund& refund, qelString& message);

// An item with no payment left on it marked removed and inactive.
bool removeItem(const qelString& itemKey, qelString& message);

// The note of a refund that gives a layaway payment back.
inline const char16_t* refundNote() { return u"Layaway payment given back"; }

}  // namespace LayawayMoves
