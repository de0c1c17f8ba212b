/*
 * Collects one payment in a modal dialog and hands it to the caller as a PaymentEntry.
 * showPaymentDialog drives it: it sets balance and maximum before showing the window, since
 * windowOpening reads the balance, and copies the entry out only after acceptance. Inside, the
 * chosen method decides which fields are visible, and both save buttons lead to acceptPayment,
 * which differs only in how it treats a card. That method fills the entry before a card is
 * charged, because the charge works on the entry, and sets the result to 1 last. A cash tender
 * additionally needs a ready cash shift.
 */
#include "app/payments/App_PaymentDialog.h"

#include "app/payments/App_CreditCardScannerReaderDialog.h"
#include "app/payments/CardAuthorization.h"
#include "app/payments/CashShift.h"
#include "app/payments/PaymentMethodChoices.h"
#include "app/payments/qelPaymentGatewayHelper.h"
#include "app/sales/GiftCertificateBalance.h"
#include "app/shell/GridSelection.h"
#include "foundation/qelMoney.h"
#include "records/CardNumber.h"
#include "records/GiftCertificate.h"
#include "records/OrderPayment.h"
#include "records/PaymentMethod.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/SelectionEvent.h"
#include "ui/core/qelTablePanel.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

bool isType(const qelString& type, const qelString& code) { return type.equalsNoCase(code); }

// The types whose tender carries a number of its own; for others the reference field is hidden.
// The comparison ignores case, as do the other type checks here.
bool hasReferenceNumber(const qelString& type) {
    return isType(type, PaymentMethod::typeCheck()) || isType(type, PaymentMethod::typeCreditCard()) ||
           isType(type, PaymentMethod::typeGiftCard());
}

}  // namespace

// The invoice number is taken once for the dialog object and not changed afterwards, so repeated
// attempts to charge in the same dialog go out under the same number. A new dialog takes its own.
App_PaymentDialog::App_PaymentDialog(const qelString& fixedPaymentType)
    : fixedType(fixedPaymentType), invoiceNumber(newInvoiceNumber()) {}

App_PaymentDialog::~App_PaymentDialog() = default;

void App_PaymentDialog::windowOpening(WindowEvent*) {
    setTitle(u"Payment");
    setSize(450, 370);
    setCentered(1);
    setUpButton(authorizeButton, u"Authorize and Save", u"ok.gif", this);
    setUpButton(saveButton, u"Save", u"ok.gif", this);
    setUpButton(cancelButton, u"Cancel", u"cancel.gif", this);
    setUpButton(scanButton, u"Scan Credit Card", u"scan.gif", this);
    balanceLabel.setForegroundColor(qelColor(198, 0, 0));
    methodLabel.setText(u"Payment Method:");
    amountLabel.setText(u"Payment Amount:");
    referenceLabel.setText(u"Reference Number:");
    expirationLabel.setText(u"Expiration Date:");
    securityLabel.setText(u"Security Code:");
    nameLabel.setText(u"Name on Credit Card:");
    layOutContent();
    // The methods must be in the combo before a fixed type can be selected in it further down.
    loadPaymentMethods();
    // The balance is shown for information only. The limit on the amount comes from the maximum,
    // which the caller sets separately.
    if (qelMoney::isOwed(balance)) {
        balanceLabel.setText(u"Balance = " + qelString::fromDouble(balance, 2));
        balanceLabel.setVisible(1);
    } else {
        balanceLabel.setVisible(0);
    }
    // Both card buttons start hidden; updateFieldsForType shows them once a credit card method is
    // selected.
    scanButton.setVisible(0);
    authorizeButton.setVisible(0);
    if (!fixedType.isEmpty()) {
        methodCombo.selectByKey(fixedType);
        methodCombo.setEnabled(0);
        // With a fixed type no selection handler is attached, so the event is made by hand and
        // passed on directly. Its source id must be that of the combo, or selectionChanged would
        // ignore it and the fields would not be fitted to the type.
        SelectionEvent event;
        event.sourceId = methodCombo.getId();
        selectionChanged(&event);
    } else {
        methodCombo.setSelectionHandler(this);
    }
    result = 0;
    amountField.requestFocus();
}

void App_PaymentDialog::layOutContent() {
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {fill, 100, 100}) pane->addColumn(c);
    for (int r : {25, 25, 25, 30, 25, 25, 25, 25, 30, 30}) pane->addRow(r);
    pane->add(&balanceLabel, 1, 0, 2);
    pane->add(&methodLabel, 0, 1);
    pane->add(&methodCombo, 1, 1, 2);
    pane->add(&amountLabel, 0, 2);
    pane->add(&amountField, 1, 2);
    pane->add(&referenceLabel, 0, 3);
    pane->add(&referenceField, 1, 3, 2);
    pane->add(&scanButton, 1, 4, 2);
    pane->add(&expirationLabel, 0, 5);
    pane->add(&expirationField, 1, 5);
    pane->add(&securityLabel, 0, 6);
    pane->add(&securityField, 1, 6);
    pane->add(&nameLabel, 0, 7);
    pane->add(&nameField, 1, 7, 2);
    pane->add(&authorizeButton, 1, 8, 2);
    pane->add(&saveButton, 1, 9);
    pane->add(&cancelButton, 2, 9);
}

void App_PaymentDialog::loadPaymentMethods() {
    // A count of zero brings only a warning; the dialog still opens, but acceptPayment refuses a
    // tender without a selected type.
    if (fillPaymentMethodChoices(methodCombo) == 0)
        showErrorMessage(u"You have not setup any payment methods, you will not be able to enter a payment until you "
                         u"have added at least 1 payment method",
                         u"Warning");
}

void App_PaymentDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == saveButton.getId()) acceptPayment(false);
    else if (source == authorizeButton.getId()) acceptPayment(true);
    else if (source == cancelButton.getId()) cancel();
    else if (source == scanButton.getId()) scanCard();
}

void App_PaymentDialog::selectionChanged(SelectionEvent* event) {
    if (event->getSourceId() != methodCombo.getId()) return;
    updateFieldsForType(methodCombo.getSelectedText(), methodCombo.getSelectedKey());
}

// Takes the method's display name for the label and its type for the decisions, so a method of
// type check that is named Cheque gets the label "Cheque Number:".
void App_PaymentDialog::updateFieldsForType(const qelString& methodName, const qelString& paymentType) {
    const bool card = isType(paymentType, PaymentMethod::typeCreditCard());
    const bool numbered = hasReferenceNumber(paymentType);
    referenceLabel.setText(numbered ? methodName + u" Number:" : qelString(u"Note:"));
    expirationField.setEnabled(card);
    securityField.setEnabled(card);
    referenceLabel.setVisible(numbered);
    referenceField.setVisible(numbered);
    scanButton.setVisible(card);
    for (qelComponent* c : {static_cast<qelComponent*>(&expirationLabel), static_cast<qelComponent*>(&expirationField),
                            static_cast<qelComponent*>(&securityLabel), static_cast<qelComponent*>(&securityField),
                            static_cast<qelComponent*>(&nameLabel), static_cast<qelComponent*>(&nameField)})
        c->setVisible(card);
    authorizeButton.setVisible(card);
    // With a gateway on this till Enter charges the card; plain Save asks first.
    setDefaultButton(card && qelPaymentGatewayHelper::ofApplication().hasGateway() ? &authorizeButton : nullptr);
}

void App_PaymentDialog::cancel() {
    result = 0;
    closeWindow();
}

// Checks in the order number entered, certificate found, balance read, amount covered, and shows a
// message for the first step that fails. A balance that cannot be read is an error of its own and
// is not taken as zero.
bool App_PaymentDialog::giftCertificateCovers(double amount) {
    const qelString reference = referenceField.getText();
    if (reference.isEmpty()) {
        showErrorMessage(u"Please enter the gift certificate number", qelString());
        return false;
    }
    GiftCertificate certificate;
    if (!certificate.loadByCertificateNumber(reference)) {
        showErrorMessage(u"The gift certificate number you have entered is invalid", qelString());
        return false;
    }
    double remaining = 0.0;
    if (!getGiftCertificateBalance(certificate.getNativeId(), remaining)) {
        showErrorMessage(u"Error retrieving the gift certificate balance", qelString());
        return false;
    }
    qelString refusal;
    // The rule itself lives in GiftCertificate, which also supplies the text shown to the user.
    if (GiftCertificate::refusesSpending(remaining, amount, refusal)) {
        showErrorMessage(refusal, qelString());
        return false;
    }
    return true;
}

qelString App_PaymentDialog::cardNumber() const {
    const qelString shown = referenceField.getText();
    // The mask is computed again and compared with the field. As soon as the user edits the text
    // the two differ, and the typed number counts instead of the scanned one.
    if (!scannedNumber.isEmpty() && shown == maskedCardNumber(scannedNumber)) return scannedNumber;
    return shown;
}

// The checks run from cheapest to the charge itself, and each failure returns with the dialog
// still open. Charging comes last, so no card is charged for a tender that would then be refused
// over its amount or type.
bool App_PaymentDialog::acceptPayment(bool charge) {
    double amount = 0.0;
    if (!amountField.takeAmount(amount)) return false;
    if (!OrderPayment::isPayableAmount(amount)) {
        showWarningMessage(u"Please enter the payment amount", qelString());
        return false;
    }
    // Compared in cents, so 20.00 against a maximum of 20.00 is 2000 against 2000 and passes,
    // while 20.01 is refused. A maximum of 0 is a real limit that refuses every amount of a cent
    // or more; only a negative one switches the check off.
    if (maximum >= 0.0 && qelMoney::cents(amount) > qelMoney::cents(maximum)) {
        showWarningMessage(qelString(u"The payment amount cannot be more than the balance of ") +
                               qelString::fromDouble(maximum, 2),
                           u"Payment too large");
        return false;
    }
    const qelString type = methodCombo.getSelectedKey();
    if (type.isEmpty()) {
        showWarningMessage(u"Please select the payment type", qelString());
        return false;
    }
    PaymentMethod giftCard;
    // The certificate is looked up only when a gift card method exists and its type is the
    // selected one; otherwise the && stops before giftCertificateCovers can show a message.
    if (PaymentMethod::findGiftCard(giftCard) && isType(type, giftCard.PaymentType) && !giftCertificateCovers(amount))
        return false;
    // Filled before the card step because authorizeCard checks the number in the entry and passes
    // the entry to the gateway call. After a failed attempt the values remain here, but the result
    // stays 0, and the next attempt overwrites them.
    entry.PaymentAmount = amount;
    entry.PaymentType = type;
    entry.PaymentReferenceNo = cardNumber();
    entry.CardExpirationDate = expirationField.getText();
    entry.CardSecurityCode = securityField.getText();
    entry.CardholderName = nameField.getText();
    if (isType(type, PaymentMethod::typeCreditCard())) {
        // Exactly one of the two runs: a charge must succeed, or the cashier must confirm an
        // uncharged card. For other types the charge flag has no effect.
        if (charge ? !authorizeCard(amount) : !savesUnchargedCard()) return false;
        if (charge) showApproval();
    }
    result = 1;
    closeWindow();
    return true;
}

bool App_PaymentDialog::authorizeCard(double amount) {
    // A number that cannot be a card number is stopped here, before anything goes to the gateway.
    if (!CardNumber::looksLikeCard(entry.PaymentReferenceNo)) {
        showErrorMessage(u"The card number is not valid. Please check it and enter it again.", qelString());
        return false;
    }
    return chargeCard(this, entry, amount, invoiceNumber);
}

bool App_PaymentDialog::savesUnchargedCard() {
    // Only the answer 1 saves the card; any other returns to the open dialog.
    return askQuestion(u"This card has NOT been charged here. Save it only when the card was charged on another "
                       u"terminal or card machine; the payment will show \"not charged here\". Save it?",
                       u"Card not charged", 5) == 1;
}

void App_PaymentDialog::showApproval() {
    // The text is built from the entry, so this must follow a successful charge.
    showInfoMessage(cardApprovalText(entry), u"Card Approved");
}

void App_PaymentDialog::scanCard() {
    App_CreditCardScannerReaderDialog scanner;
    scanner.showModal(this);
    // A cancelled scan leaves the fields and the number of an earlier scan as they were.
    if (!scanner.getResult()) return;
    scannedNumber = scanner.getCardNumber();
    // Only the masked form goes into the field; cardNumber finds the full one in scannedNumber
    // when the tender is accepted. The security code is not filled from the scan.
    referenceField.setText(maskedCardNumber(scannedNumber));
    nameField.setText(scanner.getName());
    expirationField.setText(scanner.getExpirationDate());
}

bool showPaymentDialog(qelComponent* parent, double balance, PaymentEntry& entry, const qelString& paymentType,
                       double maximum) {
    // Cash goes into the cashier's shift: asked for before the amount when
    // the tender is cash already, else once cash is chosen.
    const auto isCash = [](const qelString& type) { return type.equalsNoCase(PaymentMethod::typeCash()); };
    if (isCash(paymentType) && !cashShiftReady(parent)) return false;
    App_PaymentDialog dialog(paymentType);
    dialog.setBalance(balance);
    dialog.setMaximum(maximum);
    dialog.showModal(parent);
    if (!dialog.getResult()) return false;
    const PaymentEntry& taken = dialog.getEntry();
    // Reached when the user picked cash in the dialog itself. If the shift is not ready the
    // accepted tender is dropped and the caller's entry stays unchanged; being cash, it has no
    // card charge behind it.
    if (!isCash(paymentType) && isCash(taken.PaymentType) && !cashShiftReady(parent)) return false;
    entry.PaymentAmount = taken.PaymentAmount;
    entry.PaymentType = taken.PaymentType;
    entry.PaymentReferenceNo = taken.PaymentReferenceNo;
    entry.CardExpirationDate = taken.CardExpirationDate;
    // The security code served the authorisation only.
    entry.CardSecurityCode = qelString();
    entry.CardholderName = taken.CardholderName;
    entry.GatewayAuthorizationCode = taken.GatewayAuthorizationCode;
    entry.GatewayTransactionID = taken.GatewayTransactionID;
    entry.GatewayID = taken.GatewayID;
    entry.GatewayStatusCode = taken.GatewayStatusCode;
    entry.GatewayErrorText = taken.GatewayErrorText;
    entry.GatewayAuthorizationType = taken.GatewayAuthorizationType;
    entry.ChargeRecorded = taken.ChargeRecorded;
    return true;
}
