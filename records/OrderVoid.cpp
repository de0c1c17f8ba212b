#include "records/OrderVoid.h"

#include <algorithm>

#include "foundation/qelApplication.h"
#include "foundation/qelMoney.h"
#include "records/CardGiveBack.h"
#include "records/CardNumber.h"
#include "records/OrderHeader.h"
#include "records/OrderSave.h"
#include "records/RecordTransaction.h"
#include "records/SaleStatus.h"
#include "records/SalesRecordIo.h"

namespace {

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
        kept.push_back(std::max<int64_t>(qelMoney::cents(p.PaymentAmount), 0));
    for (const Refund& r : refunds) {
        int64_t amount = qelMoney::cents(r.RefundAmount);
        takeOff(payments, kept, amount,
                [&r](const OrderPayment& p) { return p.PaymentType.equalsNoCase(r.PaymentType); });
        takeOff(payments, kept, amount, [](const OrderPayment& p) { return !p.isCard(); });
        takeOff(payments, kept, amount, [](const OrderPayment&) { return true; });
    }
    return kept;
}

namespace {

struct VoidState {
    OrderSave::StoredHeader header;
    std::vector<OrderPayment> payments;
    std::vector<Refund> refunds;
    std::vector<CardGiveBack> giveBacks;
    std::vector<int64_t> kept;
    // A give-back of the payment whose outcome is not known (no key when
    // there is none).
    std::vector<CardGiveBack> unanswered;
    // What the payments hold and what went back of them, in all.
    double paid() const;
    double refunded() const;
};

double VoidState::paid() const {
    double sum = 0.0;
    for (const OrderPayment& p : payments) sum += p.PaymentAmount;
    return sum;
}

double VoidState::refunded() const {
    double sum = 0.0;
    for (const Refund& r : refunds) sum += r.RefundAmount;
    return sum;
}

// What each payment still holds once its refunds and the cards' give-backs
// are taken off.
void workOutKept(VoidState& state) {
    // The refund of a card given back belongs to that card alone.
    std::vector<Refund> others;
    for (const Refund& r : state.refunds)
        if (std::none_of(state.giveBacks.begin(), state.giveBacks.end(),
                         [&r](const CardGiveBack& g) { return g.RefundID == r.getUid(); }))
            others.push_back(r);
    state.kept = keptOfPayments(state.payments, others);
    state.unanswered.assign(state.payments.size(), CardGiveBack());
    for (const CardGiveBack& g : state.giveBacks) {
        if (g.Status == CardGiveBack::statusFailed) continue;
        for (size_t i = 0; i < state.payments.size(); ++i) {
            if (state.payments[i].getUid() != g.OrderPaymentID) continue;
            if (g.Status == CardGiveBack::statusGivingBack) state.unanswered[i] = g;
            else state.kept[i] = std::max<int64_t>(state.kept[i] - qelMoney::cents(g.PaymentAmount), 0);
        }
    }
}

// The order's refunds and give-backs, and its payments unless they were
// read with the order, then what each payment still holds.
bool readState(const qelString& orderId, VoidState& state, bool paymentsRead, qelString& message) {
    if ((!paymentsRead && !OrderPayment::loadAllForOrder(orderId, state.payments)) ||
        !Refund::loadList(state.refunds, {SalesRecordIo::equals(u"OrderID", orderId)}) ||
        !CardGiveBack::loadForOrder(orderId, state.giveBacks)) {
        message = u"The payments of this order could not be read";
        return false;
    }
    workOutKept(state);
    return true;
}

qelString money(int64_t cents) { return qelString::fromDouble(static_cast<double>(cents) / 100.0, 2); }

// Writes the first row of the give-back of payment i, under the order's
// lock, only while the sale still keeps what state says of it: another
// till that gave it back, or is giving it back, meanwhile sends it alone.
bool beginOnce(const VoidState& state, size_t i, CardGiveBack& row, qelString& reason) {
    const OrderPayment& payment = state.payments[i];
    RecordTransaction transaction;
    VoidState now;
    qelString written;
    if (!transaction.begun(written) || !OrderSave::lockInOrder(payment.OrderID, now.header, written) ||
        !readState(payment.OrderID, now, false, written)) {
        reason = CardGiveBack::notSentBecause(written);
        return false;
    }
    for (size_t j = 0; j < now.payments.size(); ++j) {
        if (now.payments[j].getUid() != payment.getUid()) continue;
        if (!now.unanswered[j].getUid().isEmpty()) {
            reason = qelString(CardGiveBack::givingBackElsewhere) + u", so it was not sent";
            return false;
        }
        if (now.kept[j] != state.kept[i] || hasSaleStatus(now.header.status, SaleStatus::Voided)) {
            reason = u"another till gave it back, so it was not sent";
            return false;
        }
    }
    if (CardGiveBack::beginLocked(payment, static_cast<double>(state.kept[i]) / 100.0, state.header.customerId,
                                  now.giveBacks, row, written) &&
        transaction.commit(written))
        return true;
    reason = CardGiveBack::notSentBecause(written);
    return false;
}

// Gives back every card the order still holds at its gateway, the parts of
// a charge first (a gateway may refuse those), then the whole ones; stops
// at the first that does not go back.
bool giveBackCards(const VoidState& state, const PaymentGiveBack& giveBack, VoidOutcome& outcome) {
    std::vector<size_t> order;
    for (int whole = 0; whole < 2; ++whole)
        for (size_t i = 0; i < state.payments.size(); ++i) {
            const bool nothingKept = state.kept[i] <= 0 && state.unanswered[i].getUid().isEmpty();
            if (!state.payments[i].goesBackAtGateway() || nothingKept) continue;
            const bool all = state.kept[i] >= qelMoney::cents(state.payments[i].PaymentAmount);
            if (all == (whole == 1)) order.push_back(i);
        }
    for (size_t n = 0; n < order.size(); ++n) {
        const OrderPayment& payment = state.payments[order[n]];
        CardGiveBack row;
        qelString reason;
        bool back = false;
        row.CardBrand = payment.cardBrand();
        row.CardLastFour = CardNumber::lastFour(payment.PaymentReferenceNo);
        const CardGiveBack& earlier = state.unanswered[order[n]];
        bool started = false;
        if (earlier.getUid().isEmpty()) {
            started = beginOnce(state, order[n], row, reason);
        } else if (earlier.mayBeUnderWay()) {
            reason = qelString(CardGiveBack::givingBackElsewhere) + u", so it was not sent";
        } else {
            // Its till never learnt what became of it: asked now.
            row = earlier;
            started = true;
        }
        if (started) back = row.ask(payment, giveBack, reason);
        if (back) {
            outcome.cardsBack.push_back(row.cardText() + u": " + money(qelMoney::cents(row.PaymentAmount)) +
                                        u" given back");
            continue;
        }
        outcome.cardsNotBack.push_back(row.cardText() + u": not given back, " + reason);
        for (size_t rest = n + 1; rest < order.size(); ++rest) {
            const OrderPayment& left = state.payments[order[rest]];
            outcome.cardsNotBack.push_back(
                (left.CardBrand.isEmpty() ? qelString(u"Card") : left.CardBrand) + u" ending " +
                CardNumber::lastFour(left.PaymentReferenceNo) + u": not given back");
        }
        return false;
    }
    return true;
}

// The other tenders' refunds and the void of order, in one short transaction.
bool refundOthersAndVoid(const OrderHeader& order, const qelString& employeeId, VoidOutcome& outcome,
                         qelString& message) {
    const qelString& orderId = order.getUid();
    RecordTransaction transaction;
    if (!transaction.begun(message)) return false;
    // The header's lock first: no other till changes the order meanwhile.
    VoidState state;
    if (!OrderSave::lockInOrder(orderId, state.header, message)) return false;
    if (hasSaleStatus(state.header.status, SaleStatus::Voided)) {
        message = u"The sale could not be voided";
        return false;
    }
    // Then its products and its customer, before a refund moves the balance:
    // the order in which a sale locks them too.
    if (!OrderSave::lockInOrder({.balances = {{state.header.customerId, 0.0}}, .storedLinesOf = orderId}, message) ||
        !readState(orderId, state, false, message))
        return false;
    std::vector<VoidOutcome::HandBack> handBack;
    for (size_t i = 0; i < state.payments.size(); ++i) {
        if (state.kept[i] <= 0) continue;
        if (state.payments[i].goesBackAtGateway()) {
            message = u"The payments of this sale changed while it was voided; void it again";
            return false;
        }
        Refund refund;
        refund.CustomerID = state.header.customerId;
        refund.EmployeeID = employeeId;
        refund.OrderID = orderId;
        refund.PaymentType = state.payments[i].PaymentType;
        refund.RefundAmount = static_cast<double>(state.kept[i]) / 100.0;
        refund.Note = u"Order Voided";
        if (!refund.save(message)) return false;
        state.refunds.push_back(refund);
        const qelString name = state.payments[i].PaymentMethodName.isEmpty() ? state.payments[i].PaymentType
                                                                             : state.payments[i].PaymentMethodName;
        handBack.push_back(VoidOutcome::HandBack{name, refund.RefundAmount});
    }
    if (!OrderHeader::voidLocked(orderId, state.header.customerId, state.header.total, state.paid(),
                                 state.refunded(), message) ||
        !transaction.commit(message))
        return false;
    OrderHeader::dropUnusedCertificates(order);
    outcome.handBack = handBack;
    return true;
}

}  // namespace

qelString VoidOutcome::text() const {
    qelString text;
    for (const HandBack& h : handBack)
        text = text + u"Give back " + qelString::fromDouble(h.amount, 2) + u" in " + qelString(h.tender).makeLower() + u"\n";
    for (const qelString& line : cardsBack) text = text + line + u"\n";
    for (const qelString& line : cardsNotBack) text = text + line + u"\n";
    return text;
}

bool voidOrderRefundingPayments(const qelString& orderKey, const qelString& employeeId,
                                const PaymentGiveBack& giveBack, VoidOutcome& outcome, qelString& message) {
    message = qelString();
    outcome = VoidOutcome();
    OrderHeader order;
    if (!order.loadByUid(orderKey) && !order.loadByNativeId(orderKey)) {
        message = qelString(u"Unable to retrieve sale number ") + orderKey;
        return false;
    }
    // What this till knows of give-backs and could not write yet comes first.
    CardGiveBack::writeKept(false);
    // The payments as read with the order.
    VoidState state;
    state.header.customerId = order.CustomerID;
    state.payments = order.payments;
    if (!readState(order.getUid(), state, true, message)) return false;
    if (!giveBackCards(state, giveBack, outcome)) {
        message = u"The sale was not voided: not every card could be given back";
        return false;
    }
    outcome.voided = refundOthersAndVoid(order, employeeId, outcome, message);
    return outcome.voided;
}
