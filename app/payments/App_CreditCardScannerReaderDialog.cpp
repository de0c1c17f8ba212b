#include "app/payments/App_CreditCardScannerReaderDialog.h"

#include "foundation/qelUtilities.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"

namespace {
constexpr int fill = qelTablePanel::fillSize;
}

qelString maskedCardNumber(const qelString& number) {
    qelString shown = number;
    const int keep = 4;
    for (int i = 0; i < shown.length() - keep; ++i)
        if (shown.isDigitAt(i)) shown.setCharAt(i, u'*');
    return shown;
}

qelString expiryMonthFirst(const qelString& yearMonth) {
    if (yearMonth.length() != 4) return yearMonth;
    return yearMonth.right(2) + yearMonth.left(2);
}

App_CreditCardScannerReaderDialog::App_CreditCardScannerReaderDialog() = default;

App_CreditCardScannerReaderDialog::~App_CreditCardScannerReaderDialog() = default;

void App_CreditCardScannerReaderDialog::windowOpening(WindowEvent*) {
    setSize(350, 330);
    setTitle(u"Credit Card Scanner");
    setCentered(1);
    result = 0;
    parsed = false;
    scanLabel.setText(u"Scan Credit Card:");
    numberLabel.setText(u"Credit Card#:");
    nameLabel.setText(u"Name:");
    expirationLabel.setText(u"Expiration Date:");
    okButton.setText(u"OK");
    cancelButton.setText(u"Cancel");
    okButton.setActionHandler(this);
    cancelButton.setActionHandler(this);
    for (qelTextField* f : {&numberField, &nameField, &expirationField}) f->setEnabled(0);
    // The track holds the whole number: it is never shown.
    scanField.setPasswordMode();
    // A reader may end each track it types with Enter: that Enter is the
    // field's own (and does nothing), not OK.
    scanField.setActionHandler(this);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {fill, 100, 100}) pane->addColumn(c);
    for (int r = 0; r < 9; ++r) pane->addRow(25);
    qelComponent* rows[] = {&scanLabel, &scanField, &separator, &numberLabel, &numberField,
                            &nameLabel, &nameField, &expirationLabel};
    for (int r = 0; r < 8; ++r) pane->add(rows[r], 0, r, 3);
    pane->add(&expirationField, 0, 8);
    pane->add(&okButton, 1, 8);
    pane->add(&cancelButton, 2, 8);
    scanField.requestFocus();
}

void App_CreditCardScannerReaderDialog::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == okButton.getId()) accept();
    else if (event->getSourceId() == cancelButton.getId()) cancel();
    else return;
    if (isRunning()) scanField.requestFocus();
}

void App_CreditCardScannerReaderDialog::cancel() {
    result = 0;
    closeWindow();
}

void App_CreditCardScannerReaderDialog::parseScan() {
    qelString number, expiry, holder;
    if (!parseCardTrack1(scanField.getText(), number, expiry, holder)) {
        showErrorMessage(u"Scanned credit card information could not be parsed, please try again.",
                         u"Invalid scan detected.");
        return;
    }
    scannedNumber = number;
    numberField.setText(maskedCardNumber(number));
    nameField.setText(holder);
    expirationField.setText(expiryMonthFirst(expiry));
    okButton.setText(u"Accept");
    parsed = true;
}

void App_CreditCardScannerReaderDialog::accept() {
    if (!parsed) {
        if (scanField.getText().isEmpty()) {
            showErrorMessage(u"Please run the credit card through the card reader.", u"Nothing has been scanned yet");
            return;
        }
        parseScan();
        return;
    }
    if (scannedNumber.isEmpty() || nameField.getText().isEmpty() || expirationField.getText().isEmpty()) {
        showErrorMessage(u"Scanned credit card information could not be parsed, please try again.",
                         u"Invalid scan detected.");
        return;
    }
    cardNumber = scannedNumber;
    name = nameField.getText();
    expirationDate = expirationField.getText();
    result = 1;
    closeWindow();
}
