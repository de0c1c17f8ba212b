#include "app/payments/PaymentGatewayLogin.h"

#include "app/payments/CardAuthorization.h"
#include "app/payments/qelPaymentGatewayHelper.h"
#include "foundation/qelApplication.h"
#include "records/CardGiveBack.h"
#include "records/PaymentMethod.h"
#include "records/TillJournal.h"

void PaymentGatewayLogin::userLoggedIn() {
    configureApplicationGateway();
    // Card money the database could not take yet is written first.
    writeKeptCardRecords(!listed);
    if (listed) return;
    listed = true;
    const qelString journal = TillJournal::takeProblems() + CardGiveBack::keptAsideText();
    if (!journal.isEmpty()) getApplication().showError(journal, u"The till's journal");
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
    getApplication().showError(u"These card give-backs of voids did not finish. Void each one's sale again: the "
                               u"gateway is asked what became of it, or you are asked what its records show:\n" +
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
