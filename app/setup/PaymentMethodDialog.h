#pragma once
// The payment methods the store accepts: add one for a payment type,
// deactivate it, rename it, give it a picture. Each command writes at once.
// The cash and gift-card methods cannot be deactivated or renamed here.

#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextField.h"

class PaymentMethod;

class PaymentMethodDialog : public qelStandardDialog {
public:
    PaymentMethodDialog();
    ~PaymentMethodDialog() override;

    // Larger picture files are refused.
    static constexpr std::size_t maxPictureBytes = std::size_t(4) << 20;

    qelLabel nameLabel, hintLabel, typeLabel;
    qelTextField nameField;
    qelComboBox typeSelector;
    qelGridMemory methodList;
    qelButton addButton, deleteButton, renameButton, pictureButton;

protected:
    void buildForm() override;
    void otherAction(ActionEvent* event) override;

private:
    void fillList();
    void addRowFor(const PaymentMethod& method);
    void addMethod();
    void deactivateMethod();
    void renameMethod();
    void assignPicture();
    // The selected row's key, or empty after saying that nothing is selected.
    qelString selectedKey(const qelString& nothingSelected);
    // False after the warning when the selected row is the cash or gift-card method.
    bool mayChange(const qelString& warning);
};
