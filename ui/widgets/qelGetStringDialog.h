#pragma once
// Asks for one line of text (optionally hidden as a password).

#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextField.h"

class qelGetStringDialog : public qelStandardDialog {
public:
    explicit qelGetStringDialog(int width);
    ~qelGetStringDialog() override;

    int dialogWidth;
    qelString prompt;
    qelLabel promptLabel;
    qelTextField field;
    // Columns the field spans (1..6; anything else spans all six).
    int fieldSpan = -1;

protected:
    void buildForm() override;
};
