#pragma once
// "Store Purchase": one line of a store invoice, an item's POS code, its
// description, the quantity and the amount paid.

#include "app/editions/gas/GasEntryForm.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class App_StorePurchaseFormDialog : public GasEntryForm {
public:
    App_StorePurchaseFormDialog();
    ~App_StorePurchaseFormDialog() override;

    void windowOpening(WindowEvent* event) override;

    qelLabel codeLabel, descriptionLabel, quantityLabel, amountLabel;
    qelTextField codeField, descriptionField, quantityField, amountField;
    qelString posCode, description;
    double quantity = 0, amount = 0;

protected:
    bool readForm() override;
};
