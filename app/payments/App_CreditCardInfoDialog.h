#pragma once
// The card data of a test transaction: amount, card number, expiry, zip
// code and security code, filled with test values that the user may change.

#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class App_CreditCardInfoDialog : public qelDialog {
public:
    App_CreditCardInfoDialog();
    ~App_CreditCardInfoDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override { finish(1); }
    void cancelPressed() override { finish(0); }
    void actionPerformed(ActionEvent* event) override;

    int result = 0;
    qelLabel amountLabel, cardLabel, expirationLabel, zipLabel, securityLabel;
    qelTextField amountField, cardField, expirationField, zipField, securityField;
    qelButton okButton, cancelButton;

private:
    void finish(int flag);
};
