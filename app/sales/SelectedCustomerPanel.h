#pragma once
// The "SELECTED CUSTOMER" box of the layaway and quote screens: the
// customer's name, address lines, telephone and e-mail, for display only.
// Its four rows are laid out; a screen may add rows below them.

#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class Customer;

class SelectedCustomerPanel : public qelTablePanel {
public:
    SelectedCustomerPanel();
    ~SelectedCustomerPanel() override;

    void show(const Customer& customer);
    void showName(const qelString& name);
    void clearFields();

    qelLabel nameLabel, addressLabel, cityLabel, telephoneLabel, emailLabel;
    qelTextField nameField, addressField, cityField, telephoneField, emailField;
};
