/*
 * Edits the stored gateway account and tries it out against the gateway. The constructor builds
 * the form and then loads the stored row; the stored key is held in a member and reaches the form
 * only as a placeholder saying that it exists. Saving and testing both take the key from
 * transactionKey(), so a test runs with the very login and key that a save would store, even
 * before anything is saved. Button presses arrive in actionPerformed, which starts the test or the
 * sign-up; saving has no button here and is left to the code that owns the panel.
 */
#include "app/payments/App_AuthorizeDotNetSetupPanel.h"

#include "app/payments/App_CreditCardInfoDialog.h"
#include "app/payments/GatewaySettings.h"
#include "app/payments/PaymentGatewayLogin.h"
#include "app/payments/qelAuthorizeNet.h"
#include "app/payments/qelPaymentGatewayHelper.h"
#include "foundation/qelUtilities.h"
#include "records/PaymentMethod.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"

namespace {
constexpr int fill = qelTablePanel::fillSize;
}

App_AuthorizeDotNetSetupPanel::App_AuthorizeDotNetSetupPanel() {
    heading.setText(u"Authorize.Net Account Settings");
    heading.setAlignment(qelAlignCenter);
    heading.setFont(u"Arial", 11, 1, 0);
    heading.setUnderlined(1);
    loginLabel.setText(u"LOGIN ID");
    keyLabel.setText(u"TRAN ID");
    for (qelLabel* l : {&loginLabel, &keyLabel}) {
        l->setAlignment(qelAlignCenter);
        l->setFont(u"Arial", 10, 1, 0);
    }
    keyField.setPasswordMode();
    testAccountBox.setText(u"This is a Test Account");
    testButton.setText(u"Test Connection");
    testButton.setActionHandler(this);
    signUpPrompt.setText(u"Do not have a gateway account yet?");
    signUpPrompt.setAlignment(qelAlignCenter);
    signUpButton.setText(u"Sign up");
    signUpButton.setActionHandler(this);
    // The fill columns on both sides keep the 200-wide form in the middle, and the fill rows at
    // the top and bottom do the same for its height. Rows 2, 7 and 10 hold nothing and serve as
    // gaps.
    for (int c : {fill, 200, fill}) addColumn(c);
    for (int r : {fill, 30, 10, 25, 25, 25, 25, 15, 25, 30, 40, 25, 30, fill}) addRow(r);
    add(&heading, 0, 1, 3);
    add(&loginLabel, 1, 3);
    add(&loginField, 1, 4);
    add(&keyLabel, 1, 5);
    add(&keyField, 1, 6);
    add(&testAccountBox, 1, 8);
    add(&testButton, 1, 9);
    add(&signUpPrompt, 0, 11, 3);
    add(&signUpButton, 1, 12);
    loadSettings();
}

App_AuthorizeDotNetSetupPanel::~App_AuthorizeDotNetSetupPanel() = default;

bool App_AuthorizeDotNetSetupPanel::loadSettings() {
    // Emptied before the load, so that a reload that finds no row cannot leave an earlier login or
    // key behind.
    loginField.setText(qelString());
    keyField.setText(qelString());
    storedKey = qelString();
    PaymentGateway settings;
    if (!settings.load()) return false;
    loginField.setText(settings.AccessTokenId);
    storedKey = settings.AccessPassword;
    // The key stays where it is kept: the field only says there is one.
    if (!storedKey.isEmpty()) keyField.setPlaceholderText(u"(kept; type a new one to replace it)");
    testAccountBox.setChecked(settings.IsTestAccount);
    return true;
}

// An empty field means "unchanged", not "no key", so a stored key cannot be removed by clearing
// the field. The result is empty only when nothing was typed and nothing was stored, which is the
// case the callers refuse.
qelString App_AuthorizeDotNetSetupPanel::transactionKey() const {
    return keyField.getText().isEmpty() ? storedKey : keyField.getText();
}

bool App_AuthorizeDotNetSetupPanel::saveSettings() {
    if (loginField.getText().isEmpty()) {
        showErrorMessage(u"You must enter your login id", qelString());
        return false;
    }
    if (transactionKey().isEmpty()) {
        showErrorMessage(u"You must enter your tran id", qelString());
        return false;
    }
    PaymentGateway settings;
    // The stored row is read first so that values this panel has no field for are carried into the
    // save. The result is not checked, since having no row yet is normal on the first set-up.
    settings.load();
    settings.Code = qelAuthorizeNet::authorizeNetGatewayName();
    settings.AccessTokenId = loginField.getText();
    settings.AccessPassword = transactionKey();
    settings.IsDefault = 1;
    settings.IsTestAccount = testAccountBox.isChecked();
    qelString message;
    // On failure the return comes before the gateway is configured again, so payments go on with
    // the account already in use.
    if (!settings.save(message)) {
        showErrorMessage(message, qelString());
        return false;
    }
    // Card payments take the new account from now on.
    configureApplicationGateway();
    return true;
}

void App_AuthorizeDotNetSetupPanel::testConnection() {
    if (loginField.getText().isEmpty()) {
        showWarningMessage(u"Please enter your login id first!", qelString());
        return;
    }
    if (transactionKey().isEmpty()) {
        showWarningMessage(u"Please enter your tran id first!", qelString());
        return;
    }
    // Said before any card is typed: what the test asks of the gateway.
    const int testMode = testAccountBox.isChecked();
    if (askQuestion(testMode ? qelString(u"Test Connection asks the test account to authorize 8.95 on the gateway's "
                                         u"test card: no card is charged. Go on?")
                             : qelString(u"Test Connection authorizes 8.95 on the card you enter and voids the "
                                         u"authorization at once: nothing is charged, though the card's bank may "
                                         u"show the amount held for a few days. Go on?"),
                    u"Test Connection", 5) != 1)
        return;
    App_CreditCardInfoDialog card;
    card.amountField.setText(u"8.95");
    // The gateway's test card means nothing to a live account.
    if (testMode) {
        // Filled in only for a test account; on a live account the user has to type a real card.
        card.cardField.setText(u"4111111111111111");
        card.expirationField.setText(u"0130");
    }
    card.showModal(this);
    // Leaving the card dialog without a result ends the test before the gateway is contacted.
    if (!card.result) return;
    qelPaymentGatewayHelper gateway;
    gateway.setPaymentGateway(qelAuthorizeNet::authorizeNetGatewayName());
    gateway.setTestMode(testMode);
    // The credentials come from the form and not from the stored row, so unsaved changes are what
    // gets tested.
    gateway.setCredentials(loginField.getText(), transactionKey());
    qelString authorization, transaction;
    if (!gateway.authorizeOnly(authorization, transaction, card.amountField.getText(), card.cardField.getText(),
                               card.expirationField.getText(), card.zipField.getText(), qelString(), qelString(),
                               qelString(), qelString(), qelString()))
        return;
    // The outcome and its text are read before the void below runs on the same gateway object, so
    // that they describe the authorization.
    const bool approved = gateway.isApproved();
    qelString reason;
    gateway.getResponseText(reason);
    qelString text = u"Response: " + reason + u"\nAuthorization Code: " + authorization + u"\nTransaction ID: " +
                     transaction + u"\nAmount: " + card.amountField.getText();
    // A test on a live account holds real money on the card: give it back.
    if (approved && !testMode) {
        // The void needs the authorization code and transaction id that authorizeOnly filled in,
        // and the same gateway object with its mode and credentials. Only the result "reversed"
        // counts as voided; any other is reported to the user, because the amount may then still
        // be held on the card.
        const bool voided = gateway.runByTypeName(authorization, transaction, PaymentGatewayBase::typeNameAuthOnly()) ==
                            PaymentGatewayBase::reversed;
        text += voided ? u"\nThe test authorization was voided." : u"\nThe test authorization could not be voided.";
    }
    showInfoMessage(text, u"Approval Status");
}

void App_AuthorizeDotNetSetupPanel::signUp() {
    const GatewaySettings settings = GatewaySettings::current();
    qelString address = settings.signUpAddress;
    // Without a referral number the address is used as configured, with no query part.
    if (!settings.referralNumber.isEmpty()) address += u"?id=" + settings.referralNumber;
    const qelString opener = findProgramOnPath(u"xdg-open");
    if (!address.startsWith(u"https://", false) || opener.isEmpty() || !startProgram(opener, {address}))
        showErrorMessage(u"The sign-up page could not be opened.", qelString());
}

void App_AuthorizeDotNetSetupPanel::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == testButton.getId()) testConnection();
    else if (event->getSourceId() == signUpButton.getId()) signUp();
}
