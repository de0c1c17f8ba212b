#include "app/payments/CardAuthorization.h"

#include "app/payments/qelPaymentGatewayHelper.h"
#include "records/CardNumber.h"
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

}  // namespace

bool holdsCardTransaction(const PaymentEntry& entry) { return !entry.GatewayTransactionID.isEmpty(); }

bool chargeCard(qelComponent* owner, PaymentEntry& entry, double amount) {
    qelPaymentGatewayHelper& gateway = qelPaymentGatewayHelper::ofApplication();
    qelString authorization, transaction;
    const bool answered =
        gateway.authorizeAndCapture(authorization, transaction, qelString::fromDouble(amount, 2),
                                    entry.PaymentReferenceNo, entry.CardExpirationDate, qelString(), qelString(),
                                    qelString(), qelString(), qelString(), qelString());
    clearGatewayAnswer(entry);
    if (!answered) return false;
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
    return true;
}

int giveBackCard(qelComponent* owner, const PaymentEntry& entry) {
    qelPaymentGatewayHelper& gateway = qelPaymentGatewayHelper::ofApplication();
    const int outcome = gateway.runByTypeName(entry.GatewayAuthorizationCode, entry.GatewayTransactionID,
                                              entry.GatewayAuthorizationType,
                                              qelString::fromDouble(entry.PaymentAmount, 2),
                                              CardNumber::lastFour(entry.PaymentReferenceNo));
    if (outcome == PaymentGatewayBase::reversalFailed && gateway.hasGateway()) showReason(owner, gateway);
    return outcome;
}
