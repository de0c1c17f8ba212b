#pragma once
// A sale stored as the sale screen stores it: the order with its payments,
// its settled status and the change handed back, in one transaction; all of
// it or none. A try that meets other tills' locks is rolled back and made
// again a few times before the save gives up.

#include <vector>

#include "records/OrderHeader.h"

class SaleStore {
public:
    // settle: the order becomes "Settled" unless it is already; change (when
    // at least a cent) is stored as a cash refund of the order. On success
    // order is the stored order; otherwise order is as it was and message
    // says why.
    // refunds: the money a return gives back, each stored as a refund of
    // the order by its tender.
    static bool store(OrderHeader& order, const std::vector<OrderPayment>& payments, bool settle, double change,
                      qelString& message, const std::vector<PaymentEntry>& refunds = {});
    // The note of a refund that a return gave back.
    static const char16_t* returnNote() { return u"Return"; }
};
