#pragma once
// A card tender at the application's card gateway: charged when it is
// taken, given back when the cashier clears it again.

#include "records/PaymentEntry.h"

class qelComponent;

// Charges the entry's card with the amount (authorisation and capture in
// one). Approved: the entry receives the gateway's answer and true is
// returned. Otherwise every gateway member of the entry is emptied, the
// reason is shown over owner and false is returned.
bool chargeCard(qelComponent* owner, PaymentEntry& entry, double amount);
// Voids (or, once settled, credits) the entry's card transaction; true when
// the gateway gave the money back. A refusal is shown over owner.
bool giveBackCard(qelComponent* owner, const PaymentEntry& entry);
// Whether the entry carries a card transaction of the gateway.
bool holdsCardTransaction(const PaymentEntry& entry);
