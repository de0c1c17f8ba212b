/*
 * Issues new gift certificates, shows stored ones and prints both. The form's state hangs on
 * certificateUid: empty means a new certificate being typed, filled means a stored one whose
 * fields are locked and which can be printed or deleted but not saved again. Field changes pass
 * through dataChanged to the preview, while a save stores the record, offers a print and closes
 * with result 1. The two issue functions at the end open the screen and hand the saved number to
 * their caller. Paper copies are made from the stored record, loaded anew, and not from the
 * fields.
 */
#include "app/sales/App_GiftCertificate.h"

#include "app/sales/CustomerShownName.h"
#include "app/sales/EntryForm.h"
#include "app/sales/GiftCertificateBalance.h"
#include "app/shell/CompanyHeader.h"
#include "app/shell/RecordSelector.h"
#include "db/IDatabase.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "records/Customer.h"
#include "records/Employee.h"
#include "records/GiftCertificate.h"
#include "records/KeyedLookupHash.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/ChangeEvent.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

qelString logoPath(const char16_t* file) {
    const qelString sep = getPathSeparator();
    return getApplication().getDataFolder() + sep + u"images" + sep + file;
}

// Fills the caller's header as a side effect; without a database it returns the name the header
// already had.
qelString companyNameOf(CompanyHeader& header) {
    IDatabase* db = qelRecordStore::database();
    if (db) loadShownCompanyHeader(*db, header);
    return header.companyName;
}

// An id that finds no customer, such as that of a certificate without one, gives an empty name.
qelString customerNameOf(const qelString& id) {
    Customer customer;
    return customer.loadByUid(id) ? customer.Name : qelString();
}

// "Administrator", or the employee's first and last name.
// The employee who issued a certificate; the built-in administrator, whose
// login is no employee row, by that name.
qelString issuerNameOf(const qelString& id) {
    Employee employee;
    if (id.isEmpty() || !employee.loadByUid(id)) return qelString(u"Administrator");
    return employee.FirstName + u" " + employee.LastName;
}

// A reprint knows the number only as far as it is kept: that tail, marked
// as a part, so it never reads as another, shorter number.
qelString reprintNumber(const qelString& kept) { return qelString(u"\u2026") + kept + u", reprint"; }

}  // namespace

// A nonzero mode counts as 1, management, which adds the New, Select, Find and Delete buttons. The
// initial certificate is not loaded here but in windowOpening, which leaves room to call fixValue
// before the screen is shown.
App_GiftCertificate::App_GiftCertificate(int mode, const qelString& initialKey, const qelString& customer)
    : managementMode(mode ? 1 : 0), initialCertificateKey(initialKey), customerId(customer) {
    buildControls();
}

App_GiftCertificate::~App_GiftCertificate() = default;

void App_GiftCertificate::buildControls() {
    setTitle(u"Gift Certificate Entry");
    setCentered(1);
    // Enter leads to acceptPressed, which saves, and Escape to cancelPressed, which closes with 0.
    setEnterAccepts(1);
    setEscapeCancels(1);
    setLabelTexts({{&numberLabel, u"Certificate Number.:"},
                   {&customerLabel, u"Customer:"},
                   {&issuedToLabel, u"Issued To Name:"},
                   {&expirationLabel, u"Expiration Date:"},
                   {&purchaseLabel, u"Purchase Value:"},
                   {&valueLabel, u"Render Value:"},
                   {&balanceLabel, u"Current Balance:"}});
    setUpFormButtons({{&newButton, u"New Certificate", u"find.gif"},
                      {&selectButton, u"Select Certificate", u"find.gif"},
                      {&findButton, u"Find Certificate#", u"find.gif"},
                      {&selectCustomerButton, u"Select Customer", u"select.gif"},
                      {&saveButton, u"Save", u"ok.gif"},
                      {&closeButton, u"Close", u"close.gif"},
                      {&printButton, u"Print", u"print.gif"},
                      {&deleteButton, u"Delete Certificate", u"delete.gif"}},
                     this);
    purchaseField.setNumeric(2);
    valueField.setNumeric(2);
    expirationField.setMask(u"##/##/####");
    expirationField.setText(u"12/31/2099");
    // The customer is chosen with "Select Customer"; the balance is worked out.
    customerField.setEnabled(0);
    balanceField.setEnabled(0);
    printButton.setEnabled(0);
    // Date and issuer are those of a new certificate; showCertificate replaces them with the
    // stored ones, and clearForm sets them anew.
    getTodayDate(issuedDate);
    issuedByEmployeeId = getApplication().getUserId();
    CompanyHeader header;
    companyName = companyNameOf(header);
}

void App_GiftCertificate::windowOpening(WindowEvent*) {
    setSize(850, managementMode ? 650 : 625);
    layOut();
    result = 0;
    certificateUid = qelString();
    if (!customerId.isEmpty()) customerField.setText(customerNameOf(customerId));
    if (!initialCertificateKey.isEmpty()) showCertificateByNativeId(initialCertificateKey);
    // The handlers are attached after an initial certificate has been shown, so filling the form
    // doesn't run dataChanged, which would copy the purchase value over the render value.
    for (qelComponent* field : std::initializer_list<qelComponent*>{&numberField, &issuedToField, &purchaseField,
                                                                     &valueField, &expirationField})
        field->setDataChangeHandler(this);
    // A blank new form has not been through setEditable, so Delete is set here as well.
    deleteButton.setEnabled(certificateUid.isEmpty() ? 0 : 1);
    // The fixed amount goes into both fields and locks them. clearForm would unlock them, but it
    // is reached from buttons laid out in management mode, and issueGiftCertificateOf opens the
    // screen in mode 0.
    if (valueFixed) {
        for (qelMaskedField* field : {&purchaseField, &valueField}) {
            field->setText(qelString::fromDouble(fixedValue, 2));
            field->setEnabled(0);
        }
    }
    updatePreview();
}

// Takes effect when the window opens, so it must be called before showModal.
void App_GiftCertificate::fixValue(double value) {
    valueFixed = true;
    fixedValue = value;
}

void App_GiftCertificate::layOut() {
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {180, 120, fill, 160, 160, 80, 80}) pane->addColumn(c);
    // Controls are placed by the index each added row returns, so the extra management row at the
    // top moves everything below it without any number being changed.
    auto row = [pane](int height = 30) { return pane->addRow(height); };
    if (managementMode) {
        const int r = row();
        pane->add(&newButton, 1, r, 2, 1);
        pane->add(&selectButton, 3, r);
        pane->add(&findButton, 4, r);
    }
    addLabelledRow(*pane, numberLabel, numberField, 3);
    int r = addLabelledRow(*pane, customerLabel, customerField, 4);
    pane->add(&selectCustomerButton, 5, r, 2, 1);
    addLabelledRow(*pane, issuedToLabel, issuedToField, 6);
    addLabelledRow(*pane, purchaseLabel, purchaseField);
    r = addLabelledRow(*pane, valueLabel, valueField);
    if (managementMode) pane->add(&deleteButton, 5, r, 2, 1);
    addLabelledRow(*pane, balanceLabel, balanceField);
    addLabelledRow(*pane, expirationLabel, expirationField);
    row(10);
    r = row();
    pane->add(&printButton, 1, r);
    pane->add(&saveButton, 5, r);
    pane->add(&closeButton, 6, r);
    row();
    r = row(250);
    pane->add(&preview, 0, r, 7, 1);
}

// Cancel and Close pass 0; 1 comes from a completed save, which is how issueOn tells them apart.
void App_GiftCertificate::closeWithResult(int value) {
    result = value;
    closeWindow();
}

void App_GiftCertificate::acceptPressed() { saveCertificate(); }

void App_GiftCertificate::cancelPressed() { closeWithResult(0); }

void App_GiftCertificate::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == saveButton.getId()) saveCertificate();
    else if (source == closeButton.getId()) closeWithResult(0);
    else if (source == deleteButton.getId()) deleteCertificate();
    else if (source == selectCustomerButton.getId()) selectCustomer();
    else if (source == newButton.getId()) clearForm();
    else if (source == selectButton.getId()) selectCertificate();
    else if (source == findButton.getId()) findCertificate();
    else if (source == printButton.getId()) printShown();
}

void App_GiftCertificate::dataChanged(ChangeEvent* event) {
    const int64_t source = event->getSourceId();
    // The render value follows the purchase value: typing 25.00 as purchase makes both 25.00. A
    // different render value has to be entered afterwards, and changing it doesn't touch the
    // purchase value.
    if (source == purchaseField.getId()) valueField.setText(purchaseField.getText());
    if (source == purchaseField.getId() || source == valueField.getId() || source == numberField.getId() ||
        source == issuedToField.getId() || source == expirationField.getId())
        updatePreview();
}

// The checks run before anything is stored, and each failure returns false with the window open
// and the entries kept.
bool App_GiftCertificate::saveCertificate() {
    if (!certificateUid.isEmpty()) {
        showErrorMessage(u"You may not update existing gift certificates", qelString());
        return false;
    }
    qelString number = numberField.getText();
    number.trim();
    if (number.isEmpty()) {
        showErrorMessage(u"You must enter the gift certificate number", qelString());
        return false;
    }
    GiftCertificate certificate;
    // The load is the test for a duplicate: finding a record means the number is taken. The same
    // object is then cleared and filled as the new certificate.
    if (certificate.loadByCertificateNumber(number)) {
        showErrorMessage(u"The gift certificate number you have entered is already in use.",
                         u"Duplicate certificate number found");
        return false;
    }
    qelString expiration;
    if (!readFieldDate(*this, expirationField.getText(), u"expiration", expiration)) return false;
    double purchase = 0.0, value = 0.0;
    if (!purchaseField.takeAmount(purchase) || !valueField.takeAmount(value)) return false;
    certificate.clear();
    certificate.CertificateNumber = number;
    certificate.CustomerID = customerId;
    certificate.IssuedToName = issuedToField.getText();
    certificate.ExpirationDate = expiration;
    certificate.IssuedDate = issuedDate;
    certificate.IssuedByEmployeeID = issuedByEmployeeId;
    certificate.PurchaseValue = purchase;
    certificate.Value = value;
    qelString message;
    if (!certificate.save(message)) {
        showErrorMessage(message, qelString());
        return false;
    }
    // The uid has to be set before setEditable, which reads it to decide on Print and Delete.
    certificateUid = certificate.getUid();
    setEditable(false);
    // The number is kept as typed because the stored record doesn't give it back whole, and
    // issueOn passes this copy to the caller.
    savedCertificateNumber = number;
    if (askQuestion(u"Would you like to print a copy of the certificate?", u"Confirm Printing", 5) == 1)
        printGiftCertificate(certificate.getNativeId(), number);
    // The certificate is already stored, so the screen closes with 1 whether or not a copy was
    // printed.
    closeWithResult(1);
    return true;
}

void App_GiftCertificate::showCertificate(const GiftCertificate& certificate) {
    numberField.setText(certificate.CertificateNumber);
    issuedToField.setText(certificate.IssuedToName);
    // Purchase goes in before value. With the handlers attached, a change of purchase is copied
    // into valueField, so in the other order a certificate bought for 50.00 and good for 60.00
    // could show 50.00 for both.
    purchaseField.setText(qelString::fromDouble(certificate.PurchaseValue, 2));
    valueField.setText(qelString::fromDouble(certificate.Value, 2));
    expirationField.setText(toFieldDate(certificate.ExpirationDate));
    customerId = certificate.CustomerID;
    issuedDate = certificate.IssuedDate;
    issuedByEmployeeId = certificate.IssuedByEmployeeID;
    certificateUid = certificate.getUid();
    double balance = 0.0;
    if (getGiftCertificateBalance(certificate.getNativeId(), balance))
        balanceField.setText(qelString::fromDouble(balance, 2));
    customerField.setText(customerNameOf(customerId));
    // This comes after certificateUid is set, so that Print and Delete are enabled for the
    // certificate now shown.
    setEditable(false);
}

// False leaves the form as it was. Neither this nor the lookup by number redraws the preview;
// windowOpening and findCertificate do so afterwards.
bool App_GiftCertificate::showCertificateByNativeId(const qelString& nativeId) {
    GiftCertificate certificate;
    if (!certificate.loadByNativeId(nativeId)) return false;
    showCertificate(certificate);
    return true;
}

bool App_GiftCertificate::showCertificateByNumber(const qelString& number) {
    GiftCertificate certificate;
    if (!certificate.loadByCertificateNumber(number)) return false;
    showCertificate(certificate);
    return true;
}

// The flag governs the entry fields and the customer button. Print and Delete go by certificateUid
// instead, so callers must set or empty it first.
void App_GiftCertificate::setEditable(bool editable) {
    setAllEnabled({&numberField, &issuedToField, &purchaseField, &valueField, &expirationField, &selectCustomerButton},
                  editable);
    const int stored = certificateUid.isEmpty() ? 0 : 1;
    printButton.setEnabled(stored);
    deleteButton.setEnabled(stored);
}

void App_GiftCertificate::clearForm() {
    for (qelTextField* f : {&numberField, &customerField, &issuedToField, &balanceField}) f->setText(qelString());
    for (qelMaskedField* f : {&purchaseField, &valueField, &expirationField}) f->setText(qelString());
    // A certificate issued next is issued today by whoever is logged in.
    getTodayDate(issuedDate);
    issuedByEmployeeId = getApplication().getUserId();
    // The uid is emptied before the preview and setEditable, since both read it: shownAmount goes
    // back to the render value, and Print and Delete are switched off.
    initialCertificateKey = certificateUid = customerId = qelString();
    updatePreview();
    setEditable(true);
}

void App_GiftCertificate::selectCustomer() {
    RecordSelector selector;
    qelString id, name;
    if (!selector.selectCustomer(this, id, name, 1, 0, 0, 0)) return;
    customerId = id;
    customerField.setText(name);
    // customerField has no change handler, so the preview is redrawn by hand.
    updatePreview();
}

void App_GiftCertificate::selectCertificate() {
    RecordSelector selector;
    qelString key, text;
    if (!selector.selectGiftCertificate(this, key, text)) return;
    GiftCertificate certificate;
    // The record is loaded before the form is touched, so one that can't be found leaves the shown
    // certificate in place.
    if (!certificate.loadByUid(key)) {
        showErrorMessage(u"Not found!", u"Gift certificate not found");
        return;
    }
    showCertificate(certificate);
    updatePreview();
}

void App_GiftCertificate::findCertificate() {
    qelString number;
    if (!askString(this, u"Certificate Number", number, 0, u"Certificate Number")) return;
    // Trimmed as saveCertificate does, so that spaces around a number don't keep it from being
    // found.
    number.trim();
    if (number.isEmpty()) {
        showErrorMessage(u"Invalid certificate number", qelString());
        return;
    }
    if (!showCertificateByNumber(number)) {
        showErrorMessage(u"Not found!", u"Gift certificate not found");
        return;
    }
    updatePreview();
}

void App_GiftCertificate::deleteCertificate() {
    if (certificateUid.isEmpty()) return;
    if (askQuestion(u"Are you sure you want to delete this gift certificate from the system?", u"Confirm Deletion",
                    5) != 1)
        return;
    // removeIfUnused has the last word. If it refuses, the form stays on the certificate; if it
    // deletes, the form is emptied for a new one.
    if (GiftCertificate::removeIfUnused(certificateUid)) clearForm();
    else showErrorMessage(u"Error deleting this certificate", qelString());
}

void App_GiftCertificate::printShown() {
    GiftCertificate certificate;
    if (!certificateUid.isEmpty()) {
        // No number is passed for a stored certificate, so it prints as a reprint, with the kept
        // part of the number and the remaining balance.
        if (certificate.loadByUid(certificateUid)) printGiftCertificate(certificate.getNativeId());
        return;
    }
    qelString number = numberField.getText();
    number.trim();
    if (number.isEmpty()) {
        showErrorMessage(u"No record is currently selected", qelString());
        return;
    }
    // Here the number in the field is passed on, so the copy can show it whole.
    if (certificate.loadByCertificateNumber(number)) printGiftCertificate(certificate.getNativeId(), number);
}

qelString App_GiftCertificate::issuerName() const { return issuerNameOf(issuedByEmployeeId); }

void App_GiftCertificate::updatePreview() {
    qelString expiration;
    // The date is read once all eight digits are there: 12/31/2099 counts as 8 without its
    // slashes. Until then the preview leaves the expiration blank.
    const bool whole = expirationField.getText().length() == 8 && toStorageDate(expirationField.getText(), expiration);
    preview.setDetails(logoPath(u"logoicon.gif"), companyName, numberField.getText(), issuedToField.getText(),
                       customerField.getText(), issuerName(), whole ? formatDisplayDate(expiration) : qelString(),
                       formatDisplayDate(issuedDate), shownAmount());
}

qelString App_GiftCertificate::shownAmount() const {
    // A stored certificate is good for what is left on it, as its reprint says.
    const qelString balance = balanceField.getText();
    // A stored certificate of 50.00 with 12.50 left shows 12.50; a new one shows its render value
    // of 50.00. A stored one without a balance in the field falls back to the render value.
    return certificateUid.isEmpty() || balance.isEmpty() ? valueField.getText() : balance;
}

void printGiftCertificate(const qelString& nativeId, const qelString& fullNumber) {
    GiftCertificate certificate;
    // An empty id or a missing record prints nothing and gives no message.
    if (nativeId.isEmpty() || !certificate.loadByNativeId(nativeId)) return;
    CompanyHeader header;
    const qelString company = companyNameOf(header);
    // The buyer by name, never by key.
    const qelString customer = customerShownName(certificate.CustomerID);
    // The certificate as issued says its value; a reprint, what is left.
    qelString number = reprintNumber(certificate.CertificateNumber);
    double amount = 0.0;
    // The full number is printed if its hash matches the record's, so a number belonging to
    // another certificate can't appear on this one; a mismatch prints as a reprint. For a
    // certificate of 50.00 with 20.00 spent, a matching number gives 50.00 and a reprint 30.00. If
    // the balance can't be worked out, the reprint also gives the issued value.
    if (!fullNumber.isEmpty() && KeyedLookupHash::of(fullNumber) == certificate.CertificateNumberHash) {
        number = fullNumber;
        amount = certificate.Value;
    } else if (!getGiftCertificateBalance(nativeId, amount)) {
        amount = certificate.Value;
    }
    GiftCertificateDocument printed;
    printed.logoPath = logoPath(u"logoicon.gif");
    printed.businessName = company;
    printed.certificateNumber = number;
    printed.issuedToName = certificate.IssuedToName;
    printed.customerName = customer;
    printed.issuedByName = issuerNameOf(certificate.IssuedByEmployeeID);
    printed.expirationDate = formatDisplayDate(certificate.ExpirationDate);
    printed.issuedDate = formatDisplayDate(certificate.IssuedDate);
    printed.amount = amount;
    printed.print();
}

namespace {

bool issueOn(App_GiftCertificate& screen, qelComponent* parent, qelString& certificateNumber) {
    screen.showModal(parent);
    // A cancelled screen leaves the caller's certificateNumber untouched. Result 1 is set after
    // the saved number, so the number read next is filled.
    if (!screen.getResult()) return false;
    certificateNumber = screen.getSavedCertificateNumber();
    return true;
}

}  // namespace

bool issueGiftCertificate(qelComponent* parent, const qelString& customerId, qelString& certificateNumber) {
    // Mode 0 with an empty key opens a blank form for this customer, without the management
    // buttons.
    App_GiftCertificate screen(0, qelString(), customerId);
    return issueOn(screen, parent, certificateNumber);
}

bool issueGiftCertificateOf(qelComponent* parent, const qelString& customerId, double value,
                            qelString& certificateNumber) {
    App_GiftCertificate screen(0, qelString(), customerId);
    // The value is fixed between construction and showModal, as windowOpening is what puts it into
    // the fields.
    screen.fixValue(value);
    return issueOn(screen, parent, certificateNumber);
}
