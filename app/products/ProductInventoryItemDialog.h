#pragma once
// The form of one stock receipt of a product: supplier, quantity and cost
// per unit, carried in and out as texts. It stores nothing itself.

#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextField.h"

class ProductInventoryItemDialog : public qelStandardDialog {
public:
    explicit ProductInventoryItemDialog(const qelString& productKey);
    ~ProductInventoryItemDialog() override;

    qelString supplierKey;
    qelString quantityText;
    qelString costText;

    qelLabel supplierLabel, quantityLabel, costLabel;
    qelComboBox supplierList;
    qelTextField quantityField;
    qelTextField costField;

protected:
    void buildForm() override;
    int acceptInput() override;

private:
    qelString productKey;
};
