#pragma once
// Asks for a number inside a range; values outside it are refused.

#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelMaskedField.h"
#include "ui/widgets/qelStandardDialog.h"

class qelGetNumberDialog : public qelStandardDialog {
public:
    qelGetNumberDialog();
    ~qelGetNumberDialog() override;

    // Ignored when maxValue < minValue. A negative minimum lets the field take one leading '-'.
    void setRange(double minimum, double maximum, int places);

    double minValue = -1999999999.0;
    double maxValue = 1999999999.0;
    int decimals = 2;
    qelString rangeText;
    qelString prompt;
    qelLabel promptLabel;
    qelMaskedField field;
    qelLabel rangeLabel;

protected:
    void buildForm() override;
    int acceptInput() override;
};
