#pragma once
// A card tender at the application's card gateway: charged when it is
// taken, given back when it is cleared or its payment deleted.

#include <vector>

#include "records/CardGiveBack.h"
#include "records/PaymentEntry.h"

class qelComponent;

// Charges the entry's card with the amount (authorisation and capture in
// one), under the invoice number, which a retry of the same charge repeats
// so that the gateway refuses it as a duplicate. Approved: the entry
// receives the gateway's answer, the authorisation is recorded as pending
// at once and true is returned. Otherwise every gateway member of the entry
// is emptied, the reason is shown over owner and false is returned; a
// charge whose answer was lost is recorded with an unknown outcome.
bool chargeCard(qelComponent* owner, PaymentEntry& entry, double amount, const qelString& invoiceNumber = qelString());
// A new invoice number for the charges of one tender.
qelString newInvoiceNumber();
// Gives the entry's card transaction back (a void, or a credit once the
// capture is settled): PaymentGatewayBase::reversed, reversalFailed after
// the reason was shown over owner, or nothingToReverse when the entry's
// transaction type is not one the gateway gives back.
int giveBackCard(qelComponent* owner, const PaymentEntry& entry);
// Gives the give-back's amount of the entry's card charge back at the
// gateway under its invoice number, showing nothing: the whole charge as
// giveBackCard does, a part of it as a credit of that amount (which a
// gateway grants only once the charge is settled). Sent again, it is given
// back when the gateway refuses it as done already (voided, or a duplicate
// of the credit approved); a void sent again is never followed by a credit,
// and a duplicate that does not show the first approved is
// cardOnlyRecordsTell. A GiveBackAnswer; reason says why it did not go back
// and what the cashier can do now: of a return (forReturn), on its refund
// screen.
int giveBackCardAmount(const PaymentEntry& entry, const CardGiveBack& giveBack, qelString& reason,
                       bool forReturn = false);
// A give-back whose outcome the gateway cannot tell (why says so): the
// question, over owner, what the gateway's own records say of it; Yes is
// cardGivenByRecords.
int giveBackByGatewayRecords(qelComponent* owner, const CardGiveBack& giveBack, const qelString& why,
                             qelString& reason);
// Writes what the till's journal keeps of card money the database could
// not take when it moved (approved charges with what became of them since,
// give-backs the gateway granted), and at the till's start marks the
// give-backs it was sending when it stopped; what is still refused stays
// kept for the next try.
void writeKeptCardRecords(bool atStart);
// Whether the entry carries a card transaction of the gateway.
bool holdsCardTransaction(const PaymentEntry& entry);
// A card tender saved without the gateway (charged on another terminal).
bool cardNotChargedHere(const PaymentEntry& entry);
// What the gateway approved: the card's brand and last four digits, the
// amount and the approval code.
qelString cardApprovalText(const PaymentEntry& entry);
// A sale is discarded: every card it charged that no saved order holds is
// given back (giveBackCard), also one whose record could not be written
// yet. A refused void keeps its authorisation listed, with its state, for
// the manager.
void giveBackUnsavedCharges(qelComponent* owner, const std::vector<PaymentEntry>& payments);
// The card charges that no saved sale holds (pending, of unknown outcome,
// or whose void was refused), as lines for the manager; empty when there
// are none.
qelString unsettledChargesText();
// The cards given back by voids that did not end in a voided sale, and the
// give-backs of unknown outcome, as lines for the manager; empty when none.
qelString unsettledGiveBacksText();
