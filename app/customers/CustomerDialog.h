#pragma once
// The customer editor: names, addresses, telephones with the text-message
// carrier, e-mail, payment term, marketing choices, the card on file (last
// four digits only), driver licence, personal data, a note and a picture,
// with the customer's current balance and the note history. The balance is
// shown, never written: it moves only with the customer's payments and
// refunds. An empty date of birth or anniversary stays empty.
//
// The form is built in CustomerDialogLayout.cpp; loading, reading and saving
// the record are here.

#include <array>
#include <utility>
#include <vector>

#include "records/Customer.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelDateSelector.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelMaskedField.h"
#include "ui/widgets/qelPicture.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextArea.h"
#include "ui/widgets/qelTextField.h"

class CustomerDialog : public qelStandardDialog {
public:
    CustomerDialog(int allowFind, int closeOnSave, int selectMode);
    ~CustomerDialog() override;

    // Loads the customer (an empty key: a new one), shows the dialog over
    // parent and returns its result.
    int editCustomer(qelComponent* parent, const qelString& customerId);
    // The customer last loaded with a key or saved; false when none.
    bool getSavedCustomer(qelString& id, qelString& name) const;

    void cancelPressed() override;

    const Customer& getCustomer() const { return customer; }

    // --- the form ---
    qelTablePanel personalPanel, contactPanel, financePanel, otherPanel, buttonPanel;
    qelButton photoButton, findButton, historyButton, saveButton;
    std::array<qelLabel, 40> labels;
    qelTextField firstNameField, middleNameField, lastNameField, companyField, licenseField, licenseStateField,
        ringSizeField, address1Field, address2Field, shipTo1Field, shipTo2Field, websiteField, emailField,
        customerSinceField, lastActivityField, cardNumberField, cardExpirationField, cardOwnerField, languageField,
        salesPersonField, lastSalesPersonField;
    qelMaskedField telephoneField, mobileField, smsField, balanceField, creditLimitField;
    qelComboBox genderList, carrierList, paymentTermList, marketingMethodList, cardTypeList, referralList;
    qelDateSelector birthDateField, anniversaryField;
    qelCheckBox wholesaleBox, marketingBox;
    qelTextArea noteArea;
    qelPicture picture;

protected:
    void buildForm() override;
    // Save and Close / Save/Select.
    int acceptInput() override;
    void otherAction(ActionEvent* event) override;

private:
    // --- CustomerDialogLayout.cpp ---
    void initFields();
    void fillLists();
    void layOutGroups();
    void layOutButtons();
    qelLabel& label(int index, const char16_t* text);

    // The text fields and the columns they show.
    std::vector<std::pair<qelTextField*, qelString Customer::*>> textColumns();
    void loadForm();
    void readForm();
    // The record as the form shows it now, the editor's record untouched.
    Customer customerOnScreen();
    bool saveCustomer(int closeAfter);
    bool confirmDiscard();
    void selectPhoto();
    void findCustomer();
    void openNoteHistory();
    void showDate(qelDateSelector& field, const qelString& stored, qelString& shown);
    qelString readDate(const qelDateSelector& field, const qelString& shown) const;

    Customer customer;
    // The record as the form showed it when it was loaded.
    Customer shownCustomer;
    int allowFind = 0, closeOnSave = 0, selectMode = 0;
    qelString savedCustomerId, savedCustomerName;
    // What the two date selectors showed for an empty stored date.
    qelString shownBirthDate, shownAnniversary;
    int labelCount = 0;
};
