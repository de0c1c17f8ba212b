/*
 * Works out which stored card payments a change drops, gives their money back one by one and then
 * settles the records. Call giveBack before the save, then saved or notSaved by its outcome. When
 * giveBack fails it calls notSaved itself for the cards already given back. Both closing calls
 * empty the same list, so a second call does nothing.
 */
#include "app/sales/ReleasedCards.h"

#include "app/sales/SalePayments.h"
#include "foundation/qelApplication.h"

namespace {

void logUnrecorded(const CardGiveBack& row, const qelString& what, const qelString& message) {
    if (!message.isEmpty())
        getApplication().appendLog(u"Card gateway: " + row.cardText() + u", " +
                                   qelString::fromDouble(row.PaymentAmount, 2) + u", transaction " +
                                   row.GatewayTransactionID + u" " + what + u", but that could not be recorded: " +
                                   message);
}

}  // namespace

ReleasedCards::ReleasedCards(const std::vector<OrderPayment>& stored, const std::vector<OrderPayment>& toStore,
                             const qelString& customer)
    : customerId(customer) {
    for (const OrderPayment& p : stored) {
        if (p.getUid().isEmpty() || !p.goesBackAtGateway()) continue;
        // Kept when a row to store carries its transaction, as its own row
        // or as a new one made of it.
        bool kept = false;
        // Transaction and gateway must both match, since two gateways can hand out the same
        // transaction number.
        for (const OrderPayment& s : toStore)
            kept = kept || (s.GatewayTransactionID == p.GatewayTransactionID && s.GatewayID == p.GatewayID);
        if (!kept) cards.push_back(p);
    }
}

bool ReleasedCards::giveBack(qelComponent* parent, qelString& message) {
    SalePayments* screens = getSalePayments();
    for (const OrderPayment& card : cards) {
        CardGiveBack row;
        qelString reason;
        // The record is begun before the gateway is called; if that fails, this card's money is
        // not touched.
        if (!CardGiveBack::begin(card, card.PaymentAmount, customerId, row, message)) {
            notSaved();
            return false;
        }
        const int answer = screens ? screens->giveBackPayment(parent, card, row, reason)
                                   : SalePayments::giveBackWithoutScreens(card, reason);
        if (isGivenBack(answer)) {
            given.push_back(row);
            continue;
        }
        qelString written;
        // Only a clear refusal is recorded as one; after any other failing answer the row stays as
        // begin left it.
        if (answer == cardRefused && !row.refused(reason, written)) logUnrecorded(row, u"was refused", written);
        notSaved();
        message = row.cardText() + u" could not be given back (" + reason + u"), so the change was not saved";
        return false;
    }
    return true;
}

void ReleasedCards::saved() {
    for (CardGiveBack& row : given) {
        qelString message;
        if (!row.released(message)) logUnrecorded(row, u"left its sale", message);
    }
    given.clear();
}

void ReleasedCards::notSaved() {
    for (CardGiveBack& row : given) {
        // A message of its own, so the reason giveBack returns to its caller is not overwritten.
        qelString message;
        if (!row.given(message)) logUnrecorded(row, u"was given back", message);
    }
    given.clear();
}
