#pragma once
// Voiding an order that was paid: what it kept of each payment is refunded
// by that payment's own tender, and the order is voided. A card's money goes
// back at its gateway first, each give-back recorded in committed rows of
// its own before and after the call (CardGiveBack); no transaction stays
// open over a call. Then the other refunds and the void are written in one
// short transaction.

#include <functional>
#include <vector>

#include "records/CardGiveBack.h"
#include "records/OrderPayment.h"
#include "records/Refund.h"

// What each payment (in the list's order) still holds, in cents, once the
// order's refunds are taken off. A refund comes off the payments of its own
// tender first, then off any payment that is not a card (a card goes back
// whole at its gateway), then off the cards.
std::vector<int64_t> keptOfPayments(const std::vector<OrderPayment>& payments, const std::vector<Refund>& refunds);

// What a void handed back, and what it could not.
struct VoidOutcome {
    struct HandBack {
        qelString tender;
        double amount = 0.0;
    };
    // Money the cashier hands back: the tenders that do not go back
    // through a gateway.
    std::vector<HandBack> handBack;
    // Cards given back at their gateway ("Visa ending 1111: 40.00").
    std::vector<qelString> cardsBack;
    // Cards that were not, each with its reason.
    std::vector<qelString> cardsNotBack;
    bool voided = false;
    // The lines to tell the cashier.
    qelString text() const;
};

// Refunds, for the employee, every payment of the order by its own tender
// with what it kept, and voids the order. The cards go back first, through
// giveBack; the first card that does not stops the void, and the order then
// stays as it is with the refunds of the cards already given back (a second
// void gives back only what is still kept).
bool voidOrderRefundingPayments(const qelString& orderKey, const qelString& employeeId,
                                const PaymentGiveBack& giveBack, VoidOutcome& outcome, qelString& message);
