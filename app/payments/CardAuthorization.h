#pragma once
// A card tender at the application's card gateway: charged when it is
// taken, given back when it is cleared or its payment deleted.

#include "records/PaymentEntry.h"

class qelComponent;

// Charges the entry's card with the amount (authorisation and capture in
// one). Approved: the entry receives the gateway's answer and true is
// returned. Otherwise every gateway member of the entry is emptied, the
// reason is shown over owner and false is returned.
bool chargeCard(qelComponent* owner, PaymentEntry& entry, double amount);
// Gives the entry's card transaction back (a void, or a credit once the
// capture is settled): PaymentGatewayBase::reversed, reversalFailed after
// the reason was shown over owner, or nothingToReverse when the entry's
// transaction type is not one the gateway gives back.
int giveBackCard(qelComponent* owner, const PaymentEntry& entry);
// Whether the entry carries a card transaction of the gateway.
bool holdsCardTransaction(const PaymentEntry& entry);
