#include "app/payments/CardAuthorization.h"

#include "app/payments/qelPaymentGatewayHelper.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "records/CardNumber.h"
#include "records/PaymentAuthorization.h"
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
}

// The gateway's reason for a refusal, when it gave one.
void showReason(qelComponent* owner, qelPaymentGatewayHelper& gateway) {
    qelString reason;
    gateway.getResponseText(reason);
    if (!reason.isEmpty()) owner->showErrorMessage(reason, u"Payment Processing Error");
}

// What became of a card charge is kept even when the screen is not: a
// failure to write it is logged.
void keepRecord(bool written, const qelString& what, const qelString& message) {
    if (!written) getApplication().appendLog(u"Card gateway: " + what + u" could not be recorded: " + message);
}

}  // namespace

qelString newInvoiceNumber() {
    static unsigned counter = 0;
    qelString stamp;
    getNowStamp(stamp);
    // The date and time to the second and a counter: at most 20 characters.
    return stamp.left(14) + qelString::fromInt(static_cast<int>(++counter % 1000000));
}

bool holdsCardTransaction(const PaymentEntry& entry) { return !entry.GatewayTransactionID.isEmpty(); }

bool chargeCard(qelComponent* owner, PaymentEntry& entry, double amount, const qelString& invoiceNumber) {
    qelPaymentGatewayHelper& gateway = qelPaymentGatewayHelper::ofApplication();
    qelString authorization, transaction, message;
    gateway.setInvoiceNumber(invoiceNumber);
    const bool answered =
        gateway.authorizeAndCapture(authorization, transaction, qelString::fromDouble(amount, 2),
                                    entry.PaymentReferenceNo, entry.CardExpirationDate, qelString(), qelString(),
                                    qelString(), qelString(), qelString(), qelString());
    gateway.setInvoiceNumber(qelString());
    clearGatewayAnswer(entry);
    if (!answered) {
        if (gateway.isOutcomeUnknown()) {
            entry.GatewayAuthorizationType = PaymentGatewayBase::typeNameAuthCapture();
            gateway.getGatewayName(entry.GatewayID);
            keepRecord(PaymentAuthorization::recordUnknown(entry, invoiceNumber, message), u"a charge without answer",
                       message);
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
    keepRecord(PaymentAuthorization::recordPending(entry, qelString(), message), u"an approved charge", message);
    return true;
}

int giveBackCard(qelComponent* owner, const PaymentEntry& entry) {
    qelPaymentGatewayHelper& gateway = qelPaymentGatewayHelper::ofApplication();
    const int outcome = gateway.runByTypeName(entry.GatewayAuthorizationCode, entry.GatewayTransactionID,
                                              entry.GatewayAuthorizationType,
                                              qelString::fromDouble(entry.PaymentAmount, 2),
                                              CardNumber::lastFour(entry.PaymentReferenceNo));
    if (outcome == PaymentGatewayBase::reversalFailed && gateway.hasGateway()) showReason(owner, gateway);
    if (outcome != PaymentGatewayBase::nothingToReverse) {
        qelString message;
        keepRecord(PaymentAuthorization::markVoided(entry, outcome == PaymentGatewayBase::reversed, message),
                   u"the void of a charge", message);
    }
    return outcome;
}

void giveBackUnsavedCharges(qelComponent* owner, const std::vector<PaymentEntry>& payments) {
    for (const PaymentEntry& entry : payments)
        if (holdsCardTransaction(entry) && PaymentAuthorization::isPending(entry)) giveBackCard(owner, entry);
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
