#include "app/payments/qelPaymentGatewayHelper.h"

#include "app/payments/qelAuthorizeNet.h"

#include <utility>

#include "foundation/qelApplication.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {

// The gateway's answer to the call, false without a gateway.
template <class Call, class... Args>
bool callOn(PaymentGatewayBase* gateway, Call call, Args&&... args) {
    return gateway && (gateway->*call)(std::forward<Args>(args)...);
}

}  // namespace

qelPaymentGatewayHelper::qelPaymentGatewayHelper() = default;

qelPaymentGatewayHelper::~qelPaymentGatewayHelper() = default;

qelPaymentGatewayHelper& qelPaymentGatewayHelper::ofApplication() {
    qelApplication& app = getApplication();
    if (!app.getPaymentGatewayHelper()) app.setPaymentGatewayHelper(std::make_shared<qelPaymentGatewayHelper>());
    return *app.getPaymentGatewayHelper();
}

PaymentGatewayBase* qelPaymentGatewayHelper::require() {
    if (gateway) return gateway.get();
    showErrorMessage(nullptr, u"Please call SetPaymentGateway in order to do that.", u"Payment Gateway not currently set");
    return nullptr;
}

void qelPaymentGatewayHelper::setPaymentGateway(const qelString& gatewayCode) {
    if (!gatewayCode.equalsNoCase(qelAuthorizeNet::authorizeNetGatewayName())) {
        showErrorMessage(nullptr, u"Gateway Code: " + gatewayCode, u"Invalid Payment Gateway Code");
        return;
    }
    gateway = std::make_unique<qelAuthorizeNet>();
    code = gatewayCode;
}

void qelPaymentGatewayHelper::setTestMode(int flag) {
    if (PaymentGatewayBase* g = require()) g->setTestMode(flag);
}

void qelPaymentGatewayHelper::setCredentials(const qelString& loginId, const qelString& transactionKey) {
    if (PaymentGatewayBase* g = require()) g->setCredentials(loginId, transactionKey);
}

int qelPaymentGatewayHelper::runByTypeName(const qelString& text, const qelString& transactionId,
                                           const qelString& typeName, const qelString& amount,
                                           const qelString& cardNumber) {
    PaymentGatewayBase* g = require();
    return g ? g->runByTypeName(text, transactionId, typeName, amount, cardNumber) : PaymentGatewayBase::reversalFailed;
}

bool qelPaymentGatewayHelper::credit(const qelString& amount, const qelString& transactionId,
                                     const qelString& cardNumber) {
    PaymentGatewayBase* g = require();
    return g && g->credit(amount, transactionId, cardNumber);
}

bool qelPaymentGatewayHelper::authorizeOnly(qelString& authorizationCode, qelString& transactionId,
                                            const qelString& amount, const qelString& cardNumber,
                                            const qelString& expirationDate, const qelString& zipCode,
                                            const qelString& text1, const qelString& firstName,
                                            const qelString& lastName, const qelString& text2,
                                            const qelString& text3) {
    return callOn(require(), &PaymentGatewayBase::authorizeOnly, authorizationCode, transactionId, amount, cardNumber,
                  expirationDate, zipCode, text1, firstName, lastName, text2, text3);
}

bool qelPaymentGatewayHelper::authorizeAndCapture(qelString& authorizationCode, qelString& transactionId,
                                                  const qelString& amount, const qelString& cardNumber,
                                                  const qelString& expirationDate, const qelString& zipCode,
                                                  const qelString& text1, const qelString& firstName,
                                                  const qelString& lastName, const qelString& text2,
                                                  const qelString& text3) {
    return callOn(require(), &PaymentGatewayBase::authorizeAndCapture, authorizationCode, transactionId, amount,
                  cardNumber, expirationDate, zipCode, text1, firstName, lastName, text2, text3);
}

bool qelPaymentGatewayHelper::isApproved() { return callOn(require(), &PaymentGatewayBase::isApproved); }

void qelPaymentGatewayHelper::setInvoiceNumber(const qelString& number) {
    if (gateway) gateway->setInvoiceNumber(number);
}

bool qelPaymentGatewayHelper::isOutcomeUnknown() const { return gateway && gateway->isOutcomeUnknown(); }

bool qelPaymentGatewayHelper::isRepeatOfUnknown() const { return gateway && gateway->isRepeatOfUnknown(); }

void qelPaymentGatewayHelper::getGatewayName(qelString& name) {
    PaymentGatewayBase* g = require();
    name = g ? g->getName() : qelString();
}

void qelPaymentGatewayHelper::getResponseCode(qelString& text) {
    PaymentGatewayBase* g = require();
    text = g ? g->getResponseCode() : qelString();
}

void qelPaymentGatewayHelper::getResponseText(qelString& text) {
    PaymentGatewayBase* g = require();
    text = g ? g->getResponseText() : qelString();
}

int qelPaymentGatewayHelper::getStatus() {
    PaymentGatewayBase* g = require();
    return g ? g->getStatus() : PaymentGatewayBase::statusError;
}
