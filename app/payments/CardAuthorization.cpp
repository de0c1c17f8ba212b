#include "app/payments/CardAuthorization.h"

#include "ui/core/qelComponent.h"

namespace {

void reportNoGateway(qelComponent* owner) {
    owner->showErrorMessage(u"Please call SetPaymentGateway in order to do that.", u"Payment Gateway not currently set");
}

}  // namespace

bool holdsCardTransaction(const PaymentEntry& entry) { return !entry.GatewayTransactionID.isEmpty(); }

bool chargeCard(qelComponent* owner, PaymentEntry&, double) {
    reportNoGateway(owner);
    return false;
}

bool giveBackCard(qelComponent* owner, const PaymentEntry&) {
    reportNoGateway(owner);
    return false;
}
