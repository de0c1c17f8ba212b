#pragma once
// Asks for a text under an input mask.

#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelMaskedField.h"
#include "ui/widgets/qelStandardDialog.h"

class qelGetMaskedInputDialog : public qelStandardDialog {
public:
    qelGetMaskedInputDialog();
    ~qelGetMaskedInputDialog() override;

    qelString prompt;
    qelLabel promptLabel;
    qelMaskedField field;

protected:
    void buildForm() override;
};
