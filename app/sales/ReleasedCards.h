#pragma once
// The stored card tenders that a change of a sale's payments clears: their
// money goes back at the gateway when the change is saved, never before,
// each give-back recorded (CardGiveBack) before and after its call. When
// the save then fails, the order still holds those payments, and each gets
// the refund that says its money went back.

#include <vector>

#include "records/CardGiveBack.h"
#include "records/OrderPayment.h"

class qelComponent;

class ReleasedCards {
public:
    // The stored card payments with a gateway transaction that no row of
    // toStore carries any more.
    ReleasedCards(const std::vector<OrderPayment>& stored, const std::vector<OrderPayment>& toStore,
                  const qelString& customerId);
    bool empty() const { return cards.empty(); }
    // Gives each back; false with the reason at the first that does not go
    // back (those before it are then refunded on the order).
    bool giveBack(qelComponent* parent, qelString& message);
    // The save went through: those given back left the order with it.
    void saved();
    // The save failed: the order keeps them, with their refunds.
    void notSaved();

private:
    std::vector<OrderPayment> cards;
    std::vector<CardGiveBack> given;
    qelString customerId;
};
