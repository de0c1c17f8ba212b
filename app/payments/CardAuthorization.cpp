#include "app/payments/CardAuthorization.h"

#include "app/payments/qelPaymentGatewayHelper.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "foundation/qelServices.h"
#include "records/CardGiveBack.h"
#include "records/CardNumber.h"
#include "records/OrderVoid.h"
#include "records/PaymentAuthorization.h"
#include "records/PaymentMethod.h"
#include "records/qelRecordValues.h"
#include "ui/core/qelComponent.h"

namespace {

void clearGatewayAnswer(PaymentEntry& entry) {
    entry.GatewayTransactionID = qelString();
    entry.GatewayAuthorizationCode = qelString();
    entry.GatewayCancelAuthorizationCode = qelString();
    entry.GatewayStatusCode = qelString();
    entry.GatewayErrorText = qelString();
    entry.GatewayAuthorizationType = qelString();
    entry.GatewayID = qelString();
    entry.ChargeRecorded = false;
}

// The gateway's reason for a refusal, when it gave one.
void showReason(qelComponent* owner, qelPaymentGatewayHelper& gateway) {
    qelString reason;
    gateway.getResponseText(reason);
    if (!reason.isEmpty()) owner->showErrorMessage(reason, u"Payment Processing Error");
}

// The card, the amount and the gateway's transaction, for the log.
qelString describeCharge(const PaymentEntry& entry) {
    return CardNumber::brandOf(entry.PaymentReferenceNo) + u" ending " + CardNumber::lastFour(entry.PaymentReferenceNo) +
           u", " + qelString::fromDouble(entry.PaymentAmount, 2) +
           (entry.GatewayTransactionID.isEmpty() ? qelString() : u", transaction " + entry.GatewayTransactionID);
}

// What became of a card charge is kept even when the screen is not: a
// failure to write it is logged with the charge.
void keepRecord(bool written, const qelString& what, const PaymentEntry& entry, const qelString& message) {
    if (!written)
        getApplication().appendLog(u"Card gateway: " + what + u" (" + describeCharge(entry) +
                                   u") could not be recorded: " + message);
}

}  // namespace

void writeKeptCardRecords(bool atStart) {
    PaymentAuthorization::writeKept();
    CardGiveBack::writeKept(atStart);
}

qelString newInvoiceNumber() { return PaymentAuthorization::newInvoiceNumber(); }

bool holdsCardTransaction(const PaymentEntry& entry) { return !entry.GatewayTransactionID.isEmpty(); }

bool cardNotChargedHere(const PaymentEntry& entry) {
    return entry.isCard() && !holdsCardTransaction(entry) &&
           qelMoney::carriesAmount(entry.PaymentAmount);
}

qelString cardApprovalText(const PaymentEntry& entry) {
    qelString brand = CardNumber::brandOf(entry.PaymentReferenceNo);
    if (brand.isEmpty()) brand = u"Card";
    return u"Approved: " + brand + u" ending " + CardNumber::lastFour(entry.PaymentReferenceNo) + u"\nAmount " +
           qelString::fromDouble(entry.PaymentAmount, 2) + u"\nApproval code " + entry.GatewayAuthorizationCode;
}

namespace {

// The charge of amount to the entry's card, as it is about to be sent,
// kept by something that lasts before it goes: a committed row whose
// outcome is not known, so that a till that stops during the call leaves
// it on the books, or, when the database cannot take it, an entry of the
// till's journal, flushed (kept), that the next start writes. False, with
// why, when neither could be written: then it must not be sent.
bool recordBeforeCall(qelPaymentGatewayHelper& gateway, const PaymentEntry& entry, double amount,
                      const qelString& invoiceNumber, PaymentAuthorization& row, qelString& kept, qelString& why) {
    PaymentEntry sent = entry;
    clearGatewayAnswer(sent);
    sent.GatewayAuthorizationType = PaymentGatewayBase::typeNameAuthCapture();
    gateway.getGatewayName(sent.GatewayID);
    sent.PaymentAmount = amount;
    qelString message;
    if (PaymentAuthorization::recordUnknown(sent, invoiceNumber, message, &row)) return true;
    if (PaymentAuthorization::keepSending(sent, invoiceNumber, kept, why)) {
        getApplication().appendLog(u"Card gateway: the charge about to be sent (" + describeCharge(sent) +
                                   u") could not be recorded (" + message + u"); the till's journal keeps it");
        return true;
    }
    getApplication().appendLog(u"Card gateway: the charge (" + describeCharge(sent) +
                               u") was not sent: neither the database (" + message + u") nor the till's journal (" +
                               why + u") could record it");
    return false;
}

// The approved charge: the row of the call, else a row of its own (written),
// else the till's journal before the payment screen goes on. False when
// nothing could keep it.
bool recordApproval(const PaymentEntry& charged, bool recordedBefore, PaymentAuthorization& row, bool& written) {
    qelString message;
    written = recordedBefore ? row.approved(charged, message)
                             : PaymentAuthorization::recordPending(charged, qelString(), message);
    if (written) return true;
    qelString kept;
    const bool journaled =
        PaymentAuthorization::keepPending(charged, PaymentAuthorization::statusPending, kept, row.getUid());
    keepRecord(false, u"an approved charge", charged,
               message + (journaled ? qelString(u"; the till keeps it and writes it later")
                                    : u"; nor could the till keep it: " + kept));
    return journaled;
}

}  // namespace

bool chargeCard(qelComponent* owner, PaymentEntry& entry, double amount, const qelString& invoiceNumber) {
    qelPaymentGatewayHelper& gateway = qelPaymentGatewayHelper::ofApplication();
    qelString authorization, transaction, message, kept, why;
    PaymentAuthorization row;
    if (!recordBeforeCall(gateway, entry, amount, invoiceNumber, row, kept, why)) {
        clearGatewayAnswer(entry);
        const qelString text = u"the card cannot be charged: this till cannot record the charge — " + why;
        if (owner) owner->showErrorMessage(text, u"Payment Processing Error");
        else getApplication().showError(text, qelString());
        return false;
    }
    const bool recordedBefore = kept.isEmpty();
    // What the journal kept before the call is what the database has of it
    // once the answer is recorded (or kept) in its place.
    const auto answerKept = [&kept](bool written) {
        qelString left;
        if (!kept.isEmpty() && written) PaymentAuthorization::doneSending(kept, left);
    };
    gateway.setInvoiceNumber(invoiceNumber);
    const bool answered =
        gateway.authorizeAndCapture(authorization, transaction, qelString::fromDouble(amount, 2),
                                    entry.PaymentReferenceNo, entry.CardExpirationDate, qelString(), qelString(),
                                    qelString(), qelString(), qelString(), qelString());
    gateway.setInvoiceNumber(qelString());
    clearGatewayAnswer(entry);
    const bool lost = !answered && gateway.isOutcomeUnknown();
    // Refused: nothing was charged.
    if (!lost && !(answered && gateway.isApproved())) {
        if (recordedBefore) keepRecord(row.refused(message), u"a refused charge", entry, message);
        answerKept(true);
    }
    if (!answered) {
        // Without an answer the row of the call stays, its outcome unknown;
        // the journal's entry stays until the database takes it.
        if (lost && !recordedBefore) {
            entry.GatewayAuthorizationType = PaymentGatewayBase::typeNameAuthCapture();
            gateway.getGatewayName(entry.GatewayID);
            PaymentEntry unknown = entry;
            unknown.PaymentAmount = amount;
            answerKept(PaymentAuthorization::recordUnknown(unknown, invoiceNumber, message));
            clearGatewayAnswer(entry);
        }
        return false;
    }
    if (!gateway.isApproved()) {
        showReason(owner, gateway);
        return false;
    }
    entry.GatewayAuthorizationCode = authorization;
    entry.GatewayTransactionID = transaction;
    gateway.getGatewayName(entry.GatewayID);
    gateway.getResponseCode(entry.GatewayStatusCode);
    gateway.getResponseText(entry.GatewayErrorText);
    entry.GatewayAuthorizationType = PaymentGatewayBase::typeNameAuthCapture();
    PaymentEntry charged = entry;
    charged.PaymentAmount = amount;
    bool written = false;
    answerKept(recordApproval(charged, recordedBefore, row, written));
    entry.ChargeRecorded = written;
    // The database takes writes again: what the journal keeps goes there.
    if (written) writeKeptCardRecords(false);
    return true;
}

namespace {

// The whole charge back: a void, or, unless voidOnly, a credit once it is settled.
int reverseWhole(qelPaymentGatewayHelper& gateway, const PaymentEntry& entry, bool voidOnly = false) {
    const int outcome = gateway.runByTypeName(
        entry.GatewayAuthorizationCode, entry.GatewayTransactionID, entry.GatewayAuthorizationType,
        voidOnly ? qelString() : qelString::fromDouble(entry.PaymentAmount, 2),
        voidOnly ? qelString() : CardNumber::lastFour(entry.PaymentReferenceNo));
    if (outcome != PaymentGatewayBase::nothingToReverse) {
        qelString message;
        const bool voided = outcome == PaymentGatewayBase::reversed;
        keepRecord(PaymentAuthorization::keptVoided(entry, voided, message), u"the void of a kept charge", entry,
                   message);
        keepRecord(PaymentAuthorization::markVoided(entry, voided, message), u"the void of a charge", entry, message);
    }
    return outcome;
}

// What is known of a give-back listed for the manager.
qelString giveBackState(const CardGiveBack& g) {
    if (g.Status == CardGiveBack::statusGivenBack) return u"given back, the sale not voided";
    return g.wasSent() ? qelString(u"sent without an answer") : qelString(u"may have been sent");
}

qelString reasonOf(qelPaymentGatewayHelper& gateway, const char16_t* otherwise) {
    qelString reason;
    gateway.getResponseText(reason);
    return reason.isEmpty() ? qelString(otherwise) : u"the gateway answered: " + reason;
}

}  // namespace

int giveBackCard(qelComponent* owner, const PaymentEntry& entry) {
    qelPaymentGatewayHelper& gateway = qelPaymentGatewayHelper::ofApplication();
    const int outcome = reverseWhole(gateway, entry);
    if (outcome == PaymentGatewayBase::reversalFailed && gateway.hasGateway()) showReason(owner, gateway);
    return outcome;
}

namespace {

// What the one giving the money back can do when the gateway did not.
struct GiveBackAdvice {
    const char16_t* unanswered;
    const char16_t* notSettled;
};

GiveBackAdvice adviceFor(bool forReturn) {
    if (forReturn)
        return {u"it stays listed for the manager among the card give-backs to settle: give it back no other way "
                u"until the gateway's records show what became of it",
                u"give the money back by cash or check on this screen instead"};
    return {u"void the sale again to ask it what became of it", u"void the sale again once it is settled"};
}

qelString noAnswer(const GiveBackAdvice& advice) { return qelString(u"the gateway did not answer; ") + advice.unanswered; }

// The whole charge back. Sent again (its first request may have gone
// through), only as the void it was: a void refused for another reason than
// done already is left to the gateway's records, never followed by a credit.
int giveBackWhole(qelPaymentGatewayHelper& gateway, const PaymentEntry& entry, bool again,
                  const GiveBackAdvice& advice, qelString& reason) {
    const int outcome = reverseWhole(gateway, entry, again);
    if (outcome == PaymentGatewayBase::reversed) return cardGivenBack;
    if (gateway.isOutcomeUnknown()) {
        reason = noAnswer(advice);
        return cardUnanswered;
    }
    if (outcome == PaymentGatewayBase::nothingToReverse) {
        reason = u"its transaction is of a kind the gateway does not give back";
        return cardRefused;
    }
    reason = reasonOf(gateway, u"the gateway did not give it back");
    return again ? cardOnlyRecordsTell : cardRefused;
}

int giveBackUnderInvoice(qelPaymentGatewayHelper& gateway, const PaymentEntry& entry, const CardGiveBack& giveBack,
                         const GiveBackAdvice& advice, qelString& reason) {
    if (giveBack.isWhole()) return giveBackWhole(gateway, entry, !giveBack.begunHere, advice, reason);
    // Only a part of the charge was kept: that part goes back, never more.
    if (gateway.credit(qelString::fromDouble(giveBack.PaymentAmount, 2), entry.GatewayTransactionID,
                       CardNumber::lastFour(entry.PaymentReferenceNo)))
        return cardGivenBack;
    if (gateway.isOutcomeUnknown()) {
        reason = noAnswer(advice);
        return cardUnanswered;
    }
    if (gateway.isRepeatOfUnknown()) {
        reason = reasonOf(gateway, u"the gateway took it for a repeat") +
                 u", without showing whether the first request went through";
        return cardOnlyRecordsTell;
    }
    reason = u"the gateway gives back part of a charge only once the charge is settled (" +
             reasonOf(gateway, u"it refused") + u"); " + advice.notSettled;
    return cardRefused;
}

}  // namespace

int giveBackCardAmount(const PaymentEntry& entry, const CardGiveBack& giveBack, qelString& reason, bool forReturn) {
    qelPaymentGatewayHelper& gateway = qelPaymentGatewayHelper::ofApplication();
    if (!gateway.hasGateway()) {
        reason = u"no card gateway is set up on this till";
        return cardRefused;
    }
    gateway.setInvoiceNumber(giveBack.InvoiceNumber);
    const int answer = giveBackUnderInvoice(gateway, entry, giveBack, adviceFor(forReturn), reason);
    gateway.setInvoiceNumber(qelString());
    return answer;
}

int giveBackByGatewayRecords(qelComponent* owner, const CardGiveBack& giveBack, const qelString& why,
                             qelString& reason) {
    reason = why + u"; look it up in the gateway's records";
    if (!owner) return cardUnanswered;
    const int yes = owner->askQuestion(
        giveBack.cardText() + u", " + qelString::fromDouble(giveBack.PaymentAmount, 2) + u", transaction " +
            giveBack.GatewayTransactionID + u", " + giveBack.GivenDateTime + u", " + giveBackState(giveBack) +
            u", " + why + u".\nDo the gateway's own records show this money given back to the card?",
        u"Card give-back to settle", 5);
    if (yes == qelAnswerYes) return cardGivenByRecords;
    reason = u"the gateway's records show it was not given back";
    return cardRefused;
}

void giveBackUnsavedCharges(qelComponent* owner, const std::vector<PaymentEntry>& payments) {
    // A charge whose record is still waiting was never saved in an order.
    for (const PaymentEntry& entry : payments)
        if (holdsCardTransaction(entry) &&
            (PaymentAuthorization::isKept(entry) || PaymentAuthorization::isPending(entry)))
            giveBackCard(owner, entry);
    writeKeptCardRecords(false);
}

qelString unsettledGiveBacksText() {
    std::vector<CardGiveBack> rows;
    if (!CardGiveBack::loadUnsettled(rows)) return qelString();
    qelString text;
    for (const CardGiveBack& g : rows) {
        text = text + g.cardText() + u", " + qelString::fromDouble(g.PaymentAmount, 2) + u" of " +
               qelString::fromDouble(g.ChargedAmount, 2) + u", " + g.GivenDateTime + u", " + giveBackState(g) +
               (g.GatewayTransactionID.isEmpty() ? qelString() : u", transaction " + g.GatewayTransactionID) + u"\n";
    }
    return text;
}

qelString unsettledChargesText() {
    std::vector<PaymentAuthorization> rows;
    if (!PaymentAuthorization::loadUnsettled(rows)) return qelString();
    qelString text;
    for (const PaymentAuthorization& a : rows) {
        const qelString state = a.Status == PaymentAuthorization::statusUnknown ? qelString(u"outcome unknown")
                                : a.Status == PaymentAuthorization::statusVoidFailed
                                    ? qelString(u"the void was refused")
                                    : qelString(u"in no saved sale");
        text = text + a.CardBrand + u" ending " + a.CardLastFour + u", " + qelString::fromDouble(a.PaymentAmount, 2) +
               u", " + a.AuthorizedDateTime + u", " + state +
               (a.GatewayTransactionID.isEmpty() ? qelString() : u", transaction " + a.GatewayTransactionID) +
               (a.InvoiceNumber.isEmpty() ? qelString() : u", invoice " + a.InvoiceNumber) + u"\n";
    }
    return text;
}
