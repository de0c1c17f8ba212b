#include "app/payments/PaymentGatewayLogin.h"

#include "app/payments/CardAuthorization.h"
#include "app/payments/qelPaymentGatewayHelper.h"
#include "foundation/qelApplication.h"
#include "records/PaymentMethod.h"

void PaymentGatewayLogin::userLoggedIn() {
    configureApplicationGateway();
    // Charges of this run the database could not take yet are written first.
    writeWaitingChargeRecords();
    if (listed) return;
    listed = true;
    const qelString charges = unsettledChargesText();
    if (!charges.isEmpty()) {
        getApplication().appendLog(u"Card charges that no saved sale holds:\n" + charges);
        getApplication().showError(u"These card charges belong to no saved sale. Look each one up in the gateway's "
                                   u"records, then void it there or take it into a sale:\n" +
                                       charges,
                                   u"Card charges to look up");
    }
    // Money gone back from sales that still stand: the void is finished by
    // voiding the sale again, which sends nothing twice.
    const qelString giveBacks = unsettledGiveBacksText();
    if (giveBacks.isEmpty()) return;
    getApplication().appendLog(u"Card give-backs of sales not voided:\n" + giveBacks);
    getApplication().showError(u"These cards were given money back by voids that did not finish. Look each one up "
                               u"in the gateway's records, then void its sale again:\n" +
                                   giveBacks,
                               u"Card give-backs to look up");
}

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
