#pragma once
// Gift certificates: issues a new one, finds and shows a stored one with
// what remains on it, deletes one that was never spent and prints one. A
// stored certificate is never changed here. In management mode the screen
// also offers New, Select, Find and Delete; in sale mode it only issues the
// certificate that the sale screen then sells.
//
// A certificate's number is a bearer token: the record keeps its last four
// characters and a keyed hash, so a stored certificate shows and prints
// those four characters; only the certificate just issued prints in full.

#include "ui/core/qelDataChangeHandler.h"
#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelMaskedField.h"
#include "ui/widgets/qelTextField.h"
#include "print/qelGiftCertificate.h"

class GiftCertificate;

class App_GiftCertificate : public qelDialog, public qelDataChangeHandler {
public:
    App_GiftCertificate(int managementMode, const qelString& initialCertificateKey, const qelString& customerId);
    ~App_GiftCertificate() override;

    void windowOpening(WindowEvent* event) override;
    void actionPerformed(ActionEvent* event) override;
    void dataChanged(ChangeEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;

    bool saveCertificate();
    void showCertificate(const GiftCertificate& certificate);
    bool showCertificateByNativeId(const qelString& nativeId);
    bool showCertificateByNumber(const qelString& number);
    void setEditable(bool editable);
    void clearForm();
    void updatePreview();

    // The certificate issued holds this value and was bought for it (the
    // money of a return put onto it): both amounts shown, not typed.
    void fixValue(double value);

    int getResult() const { return result; }
    const qelString& getSavedCertificateNumber() const { return savedCertificateNumber; }

    qelLabel numberLabel, customerLabel, issuedToLabel, expirationLabel, purchaseLabel, valueLabel, balanceLabel;
    qelTextField numberField, customerField, issuedToField, balanceField;
    qelMaskedField purchaseField, valueField, expirationField;
    qelGiftCertificate preview;
    qelButton newButton, selectButton, findButton, selectCustomerButton, saveButton, closeButton, printButton,
        deleteButton;

private:
    void buildControls();
    void layOut();
    void closeWithResult(int value);
    void selectCustomer();
    void selectCertificate();
    void findCertificate();
    void deleteCertificate();
    void printShown();
    qelString issuerName() const;
    // The amount the picture shows: a stored certificate's balance, else the
    // value typed.
    qelString shownAmount() const;

    qelString companyName;
    int managementMode = 1;
    qelString issuedDate;
    qelString issuedByEmployeeId;
    qelString initialCertificateKey;
    qelString certificateUid;
    qelString customerId;
    bool valueFixed = false;
    double fixedValue = 0.0;
    int result = 0;
    qelString savedCertificateNumber;
};

// Prints the stored certificate with that NativeID; nothing when there is
// none. fullNumber, when it is the certificate's own number (its hash
// matches), is printed in place of the stored last four characters.
void printGiftCertificate(const qelString& nativeId, const qelString& fullNumber = qelString());

// Issues one certificate in sale mode over parent: true with its number when
// one was saved. What the sale screen's gift certificate sale runs.
bool issueGiftCertificate(qelComponent* parent, const qelString& customerId, qelString& certificateNumber);
// The same for a certificate that holds the value given (a return's money).
bool issueGiftCertificateOf(qelComponent* parent, const qelString& customerId, double value,
                            qelString& certificateNumber);
