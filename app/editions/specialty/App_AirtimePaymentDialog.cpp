/*
 * Enters a new airtime payment or changes a stored one on a form that adds an amount and a
 * confirmation number to the controls of CarrierEntryDialog. Loading and saving both go through an
 * AirtimePayment record, with the shared columns moved by helpers and the two extra ones here.
 * shownTexts is the state of the screen after it was last built, loaded or saved, and closing
 * compares the fields with it.
 */
#include "app/editions/specialty/App_AirtimePaymentDialog.h"

#include "app/editions/specialty/RepairReceipts.h"
#include "foundation/qelAmountText.h"
#include "records/AirtimePayment.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelAskFunctions.h"

App_AirtimePaymentDialog::App_AirtimePaymentDialog(const qelString& paymentNumber) : CarrierEntryDialog(paymentNumber) {
    setTitle(u"Airtime Payment Entry");
    buildCarrierControls(u"Find Payment");
    amountField.setNumeric(2);
}

App_AirtimePaymentDialog::~App_AirtimePaymentDialog() = default;

void App_AirtimePaymentDialog::buildForm() {
    layOut(20, 20, 20, 20, {180, 120, fill, 80, 80}, {30, 30, 30, 30, 25, 25, 25, 25, 75, 10, 30, 30});
    placeCarrierRows(u"Payment ID:");
    place(label(u"Telephone:"), 0, 4);
    place(telephoneField, 1, 4);
    place(label(u"Payment Date:"), 0, 5);
    place(paymentDate, 1, 5, 2);
    place(label(u"Payment Amount:"), 0, 6);
    place(amountField, 1, 6);
    place(label(u"Note:"), 0, 7);
    place(noteArea, 1, 7, 4, 2);
    qelLabel& hint = label(u"Confirmation number for a Processed payment");
    hint.setAlignment(qelAlignLeft);
    place(hint, 1, 10, 4);
    place(label(u"Carrier Confirmation#:"), 0, 11);
    place(confirmationField, 1, 11, 2);
    place(okButton, 3, 11);
    place(cancelButton, 4, 11);
    setSize(600, 450);
    openFirstRecord();
    // Taken after openFirstRecord, so whatever that call put on the screen does not count as typed
    // by the user.
    shownTexts = enteredTexts();
}

// The line break after each text keeps neighbouring fields apart: "12" followed by "" gives a
// different result from "" followed by "12".
qelString App_AirtimePaymentDialog::enteredTexts() const {
    qelString texts;
    for (const qelString& text : {carrierId, customerId, imeiField.getText(), telephoneField.getText(),
                                  amountField.getText(), noteArea.getText(), confirmationField.getText(),
                                  paymentDate.getDate()})
        texts += text + u"\n";
    return texts;
}

void App_AirtimePaymentDialog::cancelPressed() {
    if (!confirmDiscardChanges(this, enteredTexts() != shownTexts)) return;
    CarrierEntryDialog::cancelPressed();
}

void App_AirtimePaymentDialog::enableFields(bool newPayment) {
    enableCarrierFields(newPayment);
    amountField.setEnabled(newPayment ? 1 : 0);
    // A held payment is completed later by its confirmation number.
    confirmationField.setEnabled(1);
}

bool App_AirtimePaymentDialog::loadAirtimePayment(const qelString& number) {
    AirtimePayment payment;
    // An unknown number returns before any field is touched, so the screen and shownTexts stay as
    // they were.
    if (!payment.loadByNativeId(number)) return false;
    confirmationField.setText(payment.ReferenceNumber);
    amountField.setText(qelString::fromDouble(payment.PaymentAmount, 2));
    showSharedColumns(payment);
    shownTexts = enteredTexts();
    return true;
}

bool App_AirtimePaymentDialog::saveAirtimePayment(qelString& message) {
    AirtimePayment payment;
    if (!loadHeld(payment)) return false;
    copySharedColumns(payment);
    payment.ReferenceNumber = confirmationField.getText();
    // The || stops at the first failure, so an amount that cannot be read is not stored. After a
    // failure shownTexts keeps its old value, and closing still asks about the typed changes.
    if (!qelAmountText::readTyped(amountField.getText(), payment.PaymentAmount, message) || !payment.save(message))
        return false;
    holdRecord(payment.getUid(), payment.getNativeId());
    shownTexts = enteredTexts();
    return true;
}

void App_AirtimePaymentDialog::printReceipt(const qelString& number) { printAirtimePaymentReceipt(number); }
