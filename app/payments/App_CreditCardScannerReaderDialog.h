#pragma once
// Reads a swiped card: the card reader types the card's track 1 into the
// scan field; the first OK reads the number, the holder's name and the
// expiry from it and shows them, the second ("Accept") hands them back. The
// number is shown masked but for its last four digits, and the expiry is
// handed back as month then year (MMYY), the form the card gateway reads.

#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelSeparator.h"
#include "ui/widgets/qelTextField.h"

class App_CreditCardScannerReaderDialog : public qelDialog {
public:
    App_CreditCardScannerReaderDialog();
    ~App_CreditCardScannerReaderDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override { accept(); }
    void cancelPressed() override { cancel(); }
    void actionPerformed(ActionEvent* event) override;

    void accept();
    void cancel();

    int getResult() const { return result; }
    qelString getCardNumber() const { return cardNumber; }
    qelString getName() const { return name; }
    // MMYY.
    qelString getExpirationDate() const { return expirationDate; }

    qelLabel scanLabel, numberLabel, nameLabel, expirationLabel;
    qelTextField scanField, numberField, nameField, expirationField;
    qelSeparator separator;
    qelButton okButton, cancelButton;

private:
    void parseScan();

    bool parsed = false;
    int result = 0;
    // The full number of the parsed track; the field shows it masked.
    qelString scannedNumber;
    qelString cardNumber, name, expirationDate;
};

// The number with every digit but the last four shown as '*'.
qelString maskedCardNumber(const qelString& number);
// A track's YYMM expiry as MMYY; other texts unchanged.
qelString expiryMonthFirst(const qelString& yearMonth);
