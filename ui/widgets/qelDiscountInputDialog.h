#pragma once
// Asks for a discount: a percentage (above 0, at most 100) or a fixed amount.

#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextField.h"

class qelDiscountInputDialog : public qelStandardDialog {
public:
    qelDiscountInputDialog();
    ~qelDiscountInputDialog() override;

    // The refusal for a value and kind, empty when it is acceptable.
    static qelString checkDiscount(double value, int fixed);

    qelLabel rateLabel;
    qelTextField valueField;
    qelCheckBox fixedAmountBox;

protected:
    void buildForm() override;
    int acceptInput() override;
};
