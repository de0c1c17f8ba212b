/*
 * Edits one customer record: the record fills the form's fields and is read back from them on a
 * save or a check for changes. loadForm ends with a snapshot of the record as the form gives it
 * back; before a cancel or a move to another customer, a fresh reading is compared with it and the
 * user is asked about unsaved changes. Saving checks the credit limit, reads the form into the
 * record and stores it, then closes the window or empties the form for the next customer. The key
 * and name last loaded or saved are held apart from the record.
 */
#include "app/customers/CustomerDialog.h"

#include "app/customers/CustomerBalance.h"
#include "app/customers/CustomerNotesDialog.h"
#include "app/shell/RecordSelector.h"
#include "foundation/qelAmountText.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelServices.h"
#include "records/qelSameValues.h"
#include "ui/core/ActionEvent.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {

qelString today() {
    qelString date;
    getTodayDate(date);
    return date;
}

// A key that is empty or not in the list leaves nothing selected, so the choice of the customer
// shown before does not stay on screen.
void selectKey(qelComboBox& list, const qelString& key) {
    if (key.isEmpty() || !list.selectByKey(key)) list.setSelectedIndex(-1);
}

}  // namespace

CustomerDialog::CustomerDialog(int find, int closeAfterSave, int select)
    : allowFind(find), closeOnSave(closeAfterSave), selectMode(select) {
    customer.IncludeInMarketing = 1;
    initFields();
}

CustomerDialog::~CustomerDialog() = default;

int CustomerDialog::editCustomer(qelComponent* parent, const qelString& customerId) {
    // A key that cannot be loaded opens the dialog on a new customer instead of failing. The
    // marketing default from the constructor is set again after clear.
    if (!customerId.isEmpty() && !customer.loadByUid(customerId)) {
        customer.clear();
        customer.IncludeInMarketing = 1;
    }
    showModal(parent);
    return result;
}

// The outputs are left unchanged on false. A stored customer counts as soon as loadForm has shown
// it, so true does not mean that something was saved.
bool CustomerDialog::getSavedCustomer(qelString& id, qelString& name) const {
    if (savedCustomerId.isEmpty()) return false;
    id = savedCustomerId;
    name = savedCustomerName;
    return true;
}

void CustomerDialog::showDate(qelDateSelector& field, const qelString& stored, qelString& shown) {
    field.setDate(stored);
    // An empty date shows today and stays empty unless the user moves it.
    shown = stored.length() == 8 ? qelString() : field.getDate();
}

// Undoes what showDate did for an empty date. With nothing stored and the selector showing today,
// shown is today: left alone, the field reads back as empty; moved to another day, it gives that
// day. With a stored date of 8 characters shown is empty, and the selector's date is returned as
// it is.
qelString CustomerDialog::readDate(const qelDateSelector& field, const qelString& shown) const {
    const qelString date = field.getDate();
    return !shown.isEmpty() && date == shown ? qelString() : date;
}

// One table serves both loadForm and readForm, so a field listed here is both filled and read
// back. The pointers lead into this dialog, so the table must not outlive it.
std::vector<std::pair<qelTextField*, qelString Customer::*>> CustomerDialog::textColumns() {
    using C = Customer;
    return {{&firstNameField, &C::FirstName},    {&middleNameField, &C::MiddleName},
            {&lastNameField, &C::LastName},      {&companyField, &C::Name},
            {&licenseField, &C::DriverLicenseNumber}, {&licenseStateField, &C::DriverLicenseState},
            {&ringSizeField, &C::RingSize},      {&address1Field, &C::AddressLine1},
            {&address2Field, &C::AddressLine2},  {&shipTo1Field, &C::ShipToAddressLine1},
            {&shipTo2Field, &C::ShipToAddressLine2}, {&websiteField, &C::Website},
            {&emailField, &C::Email},            {&lastActivityField, &C::LastActivityDate},
            {&languageField, &C::SpokenLanguage}};
}

void CustomerDialog::loadForm() {
    const bool stored = !customer.getUid().isEmpty();
    if (stored) {
        savedCustomerId = customer.getUid();
        savedCustomerName = customer.FirstName + u" " + customer.LastName;
        picture.setImageFile(getApplication().getImagesFolder() + getPathSeparator() + u"customer_" +
                                 customer.getNativeId() + u".gif",
                             0);
        // The newly computed balance replaces the one loaded with the record; if no customer is
        // found, the loaded figure stays.
        double balance = 0;
        if (customerBalance(customer.getUid(), balance)) customer.Balance = balance;
    } else {
        picture.setImageFile(qelString(), 0);
    }
    for (const auto& [field, column] : textColumns()) field->setText(customer.*column);
    cardNumberField.setText(customer.maskedCardNumber());
    cardExpirationField.setText(qelString());
    cardOwnerField.setText(qelString());
    customerSinceField.setText(customer.EstablishedDate.isEmpty() ? qelString()
                                                                  : formatDisplayDate(customer.EstablishedDate));
    telephoneField.setText(customer.Telephone);
    mobileField.setText(customer.MobilePhone);
    smsField.setText(customer.SMSNumber);
    balanceField.setText(qelString::fromDouble(customer.Balance, 2));
    creditLimitField.setText(qelString::fromDouble(customer.CreditLimit, 2));
    showDate(birthDateField, customer.DateOfBirth, shownBirthDate);
    showDate(anniversaryField, customer.AnniversaryDate, shownAnniversary);
    selectKey(genderList, customer.Gender);
    selectKey(carrierList, customer.SMSCarrierID);
    selectKey(paymentTermList, customer.PaymentTerm);
    selectKey(marketingMethodList, customer.MarketingMethod);
    selectKey(cardTypeList, customer.CreditCardType);
    selectKey(referralList, customer.CustomerAcquireType);
    wholesaleBox.setChecked(customer.ChargeWholesalePrices);
    marketingBox.setChecked(customer.IncludeInMarketing);
    noteArea.setText(customer.Note);
    // Must come last: the snapshot is read from the fields, so a field filled after it would look
    // like an edit by the user.
    shownCustomer = customerOnScreen();
}

Customer CustomerDialog::customerOnScreen() {
    return readIntoCopy(customer, [this] { readForm(); });
}

// Writes straight into customer, so a caller that needs the old values must copy the record first.
// The balance, the customer-since date and the card's expiry and owner are shown but not read
// back.
void CustomerDialog::readForm() {
    for (const auto& [field, column] : textColumns()) customer.*column = field->getText();
    // A masked number shown back unchanged keeps the stored card.
    const qelString card = cardNumberField.getText();
    if (!(card == customer.maskedCardNumber())) customer.CreditCardNumber = card;
    customer.Telephone = telephoneField.getText();
    customer.MobilePhone = mobileField.getText();
    customer.SMSNumber = smsField.getText();
    // A limit that is no amount reads as 0: the save refuses it first.
    customer.CreditLimit = qelAmountText::typedValue(creditLimitField.getText());
    customer.DateOfBirth = readDate(birthDateField, shownBirthDate);
    customer.AnniversaryDate = readDate(anniversaryField, shownAnniversary);
    customer.Gender = genderList.getSelectedKey();
    customer.SMSCarrierID = carrierList.getSelectedKey();
    customer.PaymentTerm = paymentTermList.getSelectedKey();
    customer.MarketingMethod = marketingMethodList.getSelectedKey();
    customer.CreditCardType = cardTypeList.getSelectedKey();
    customer.CustomerAcquireType = referralList.getSelectedKey();
    customer.ChargeWholesalePrices = wholesaleBox.isChecked();
    customer.IncludeInMarketing = marketingBox.isChecked();
    customer.Note = noteArea.getText();
    // The length is tested on a trimmed copy; a start date that is not 8 characters long becomes
    // today.
    if (qelString(customer.EstablishedDate).trim().length() != 8) customer.EstablishedDate = today();
    // Either telephone number fills in for the other. With only an SMS number typed, the mobile
    // number takes it and the second line changes nothing; with both empty, both stay empty.
    if (customer.MobilePhone.isEmpty()) customer.MobilePhone = customer.SMSNumber;
    if (customer.SMSNumber.isEmpty()) customer.SMSNumber = customer.MobilePhone;
}

bool CustomerDialog::saveCustomer(int closeAfter) {
    double limit = 0.0;
    if (!creditLimitField.takeAmount(limit)) return false;
    // readForm changes the record in place, so a failed save puts the old one back. The fields
    // keep what was typed, and a new card number still differs from the old mask, so the next
    // attempt reads it again.
    const Customer before = customer;
    readForm();
    qelString message;
    if (!customer.save(message)) {
        customer = before;
        showErrorMessage(message, u"Error saving the customer");
        return false;
    }
    // Taken before clear empties the record. loadForm leaves these two alone for a record without
    // a key, so they still name the saved customer once the form is blank.
    savedCustomerId = customer.getUid();
    savedCustomerName = customer.FirstName + u" " + customer.LastName;
    if (closeAfter) {
        result = 1;
        closeWindow();
        return true;
    }
    customer.clear();
    loadForm();
    firstNameField.requestFocus();
    showInfoMessage(u"Saved Successfully!", qelString());
    return true;
}

// Passes 1 rather than closeOnSave, so a good save by this button closes the window whatever the
// constructor was given.
int CustomerDialog::acceptInput() {
    // saveCustomer closes the dialog itself.
    saveCustomer(1);
    return 0;
}

bool CustomerDialog::confirmDiscard() {
    // Both sides have gone through readForm, so values it fills in itself, such as a missing start
    // date or a copied telephone number, are not taken for edits.
    return confirmDiscardChanges(this, !sameValues(customerOnScreen(), shownCustomer));
}

void CustomerDialog::cancelPressed() {
    if (!confirmDiscard()) return;
    result = 0;
    closeWindow();
}

void CustomerDialog::otherAction(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == saveButton.getId()) saveCustomer(closeOnSave);
    else if (source == picture.getId()) picture.repaint();
    else if (source == photoButton.getId()) selectPhoto();
    else if (source == findButton.getId()) findCustomer();
    else if (source == historyButton.getId()) openNoteHistory();
}

void CustomerDialog::selectPhoto() {
    // The picture's file name contains the record's own id, which loadForm uses only for a
    // customer with a key.
    if (customer.getUid().isEmpty()) {
        showWarningMessage(u"A picture can ONLY be selected for saved customer records", qelString());
        return;
    }
    picture.choosePictureFile();
}

void CustomerDialog::findCustomer() {
    if (!confirmDiscard()) return;
    RecordSelector selector;
    qelString id, name;
    if (!selector.selectCustomer(this, id, name, 0, 0, 0, 0)) return;
    // Loaded into a separate record, so a failed load leaves the customer on screen as it was.
    Customer found;
    if (!found.loadByUid(id)) return;
    customer = found;
    loadForm();
}

void CustomerDialog::openNoteHistory() {
    if (customer.getUid().isEmpty()) {
        showWarningMessage(u"You must selected an existing customer record first", u"No customer selected");
        return;
    }
    CustomerNotesDialog notes(customer.getUid());
    notes.showModal(this);
}
