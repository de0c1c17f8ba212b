#pragma once
// Takes one tender: a payment method, the amount and, by the method's type,
// a check, gift certificate or card number; for a card also its expiry,
// security code and holder's name, typed or read from a card reader. "Save"
// records the tender as entered, "Authorize and Save" first has the card
// gateway charge the card. A gift certificate is taken only while its
// remaining balance covers the amount.

#include "records/PaymentEntry.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelSelectionHandler.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class App_PaymentDialog : public qelDialog, public qelSelectionHandler {
public:
    // An empty type lets the user choose the method; any other fixes it.
    explicit App_PaymentDialog(const qelString& fixedPaymentType);
    ~App_PaymentDialog() override;

    void windowOpening(WindowEvent* event) override;
    // Enter does not accept the dialog.
    void acceptPressed() override {}
    void cancelPressed() override { cancel(); }
    void actionPerformed(ActionEvent* event) override;
    void selectionChanged(SelectionEvent* event) override;

    void cancel();
    // Checks the fields, charges a card when asked; true when the dialog
    // closed with the tender.
    bool acceptPayment(bool charge);

    void setBalance(double amount) { balance = amount; }
    // The most the tender may be; below 0 (the default) no limit.
    void setMaximum(double amount) { maximum = amount; }
    int getResult() const { return result; }
    const PaymentEntry& getEntry() const { return entry; }

    qelLabel balanceLabel, methodLabel, amountLabel, referenceLabel, expirationLabel, securityLabel, nameLabel;
    qelTextField amountField, referenceField, expirationField, securityField, nameField;
    qelComboBox methodCombo;
    qelButton authorizeButton, saveButton, cancelButton, scanButton;

private:
    void loadPaymentMethods();
    void updateFieldsForType(const qelString& methodName, const qelString& paymentType);
    void layOutContent();
    bool giftCertificateCovers(double amount);
    // The card number the tender carries: a scanned one while the field
    // still shows its masked form, else what was typed.
    qelString cardNumber() const;
    bool authorizeCard(double amount);
    // A card saved without the gateway: true when the cashier confirms it
    // was charged elsewhere.
    bool savesUnchargedCard();
    // What the gateway approved, shown before the dialog closes.
    void showApproval();
    void scanCard();

    qelString fixedType;
    double balance = 0.0;
    double maximum = -1.0;
    PaymentEntry entry;
    int result = 0;
    // The number of the last scan; the field shows it masked.
    qelString scannedNumber;
    // Every charge of this tender carries it: "Authorize and Save" pressed
    // again after a lost answer is refused by the gateway as a duplicate.
    qelString invoiceNumber;
};

// Runs the payment dialog over parent with the balance shown and the method
// fixed to paymentType (empty: the user chooses). On acceptance the tender's
// amount, type, reference, card expiry and holder and the gateway's answer
// are copied into entry (its other members stay; the card's security code
// is never handed on) and true is returned; on cancel entry is untouched.
// With a maximum of 0 or more, a larger amount is refused before any card
// is charged.
bool showPaymentDialog(qelComponent* parent, double balance, PaymentEntry& entry, const qelString& paymentType,
                       double maximum = -1.0);
