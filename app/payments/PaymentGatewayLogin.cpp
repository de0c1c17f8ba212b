#include "app/payments/PaymentGatewayLogin.h"

#include "app/payments/qelPaymentGatewayHelper.h"
#include "foundation/qelApplication.h"
#include "records/PaymentMethod.h"

void PaymentGatewayLogin::userLoggedIn() { configureApplicationGateway(); }

bool configureApplicationGateway() {
    // A fresh holder: nothing of an earlier session's gateway stays.
    auto helper = std::make_shared<qelPaymentGatewayHelper>();
    getApplication().setPaymentGatewayHelper(helper);
    PaymentGateway settings;
    if (!settings.load()) return false;
    helper->setPaymentGateway(settings.Code);
    if (!helper->hasGateway()) return false;
    helper->setTestMode(settings.IsTestAccount);
    helper->setCredentials(settings.AccessTokenId, settings.AccessPassword);
    return true;
}
