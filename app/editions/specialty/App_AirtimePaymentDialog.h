#pragma once
// The cellphone store's airtime payment entry: a payment a customer makes
// towards a carrier account, completed later by the carrier's confirmation
// number; Find by number and the printed receipt.

#include "app/editions/specialty/CarrierEntryDialog.h"
#include "ui/widgets/qelMaskedField.h"

class App_AirtimePaymentDialog : public CarrierEntryDialog {
public:
    // "" opens an empty screen for a new payment.
    explicit App_AirtimePaymentDialog(const qelString& paymentNumber);
    ~App_AirtimePaymentDialog() override;

    bool loadAirtimePayment(const qelString& number);
    void enableFields(bool newPayment) override;
    bool saveAirtimePayment(qelString& message);

    qelMaskedField amountField;
    qelTextField confirmationField;

    // Close asks before it drops what was typed since the payment was opened,
    // found or saved.
    void cancelPressed() override;

protected:
    void buildForm() override;
    bool loadRecord(const qelString& number) override { return loadAirtimePayment(number); }
    bool saveRecord(qelString& message) override { return saveAirtimePayment(message); }
    void printReceipt(const qelString& number) override;
    qelString findPrompt() const override { return u"Please enter the payment id and press Find again"; }
    qelString notFoundTitle() const override { return u"Payment not found"; }

private:
    // What the user can type or choose on the screen, as one text.
    qelString enteredTexts() const;
    qelString shownTexts;
};
