/*
 * Builds a box of five labelled, disabled fields and fills it from a Customer record or from a
 * bare name. The constructor sets the texts and lays out the panel's own member controls. After
 * that, show writes all five fields and so needs no clearing first, while showName writes one and
 * has to empty the others.
 */
#include "app/sales/SelectedCustomerPanel.h"

#include "records/BusinessSettings.h"
#include "records/Customer.h"

SelectedCustomerPanel::SelectedCustomerPanel() {
    const std::pair<qelLabel*, const char16_t*> labels[] = {{&nameLabel, u"Customer Name:"},
                                                            {&addressLabel, u"Address:"},
                                                            {&cityLabel, u"City/State/Zip:"},
                                                            {&telephoneLabel, u"Telephone:"},
                                                            {&emailLabel, u"Email:"}};
    for (const auto& [label, text] : labels) label->setText(text);
    for (qelTextField* f : {&nameField, &addressField, &cityField, &telephoneField, &emailField}) f->setEnabled(0);
    setTitle(u"SELECTED CUSTOMER");
    // Six columns let the rows divide differently: the first three rows give a field columns 1 to
    // 5, the last one puts the telephone in 1 and 2, the e-mail label in 3 and its field in 4 and
    // 5.
    for (int c : {200, 130, 100, 100, 100, fillSize}) addColumn(c);
    const std::pair<qelLabel*, qelTextField*> lines[] = {
        {&nameLabel, &nameField}, {&addressLabel, &addressField}, {&cityLabel, &cityField}};
    for (const auto& [label, field] : lines) {
        const int r = addRow(fillSize);
        add(label, 0, r);
        add(field, 1, r, 5, 1);
    }
    const int r = addRow(fillSize);
    // A telephone number stands whole in two columns, on a small screen too.
    add(&telephoneLabel, 0, r);
    add(&telephoneField, 1, r, 2, 1);
    add(&emailLabel, 3, r);
    add(&emailField, 4, r, 2, 1);
}

SelectedCustomerPanel::~SelectedCustomerPanel() = default;

void SelectedCustomerPanel::show(const Customer& customer) {
    nameField.setText(customer.Name);
    addressField.setText(customer.AddressLine1);
    // The second address line is where the city, state and postal code go.
    cityField.setText(customer.AddressLine2);
    telephoneField.setText(BusinessSettings::shownTelephone(customer.Telephone));
    emailField.setText(customer.Email);
}

void SelectedCustomerPanel::showName(const qelString& name) {
    // Without this, the address, telephone and e-mail of the customer shown before would stand
    // beside the new name.
    clearFields();
    nameField.setText(name);
}

void SelectedCustomerPanel::clearFields() {
    for (qelTextField* f : {&nameField, &addressField, &cityField, &telephoneField, &emailField})
        f->setText(qelString());
}
