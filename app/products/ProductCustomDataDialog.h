#pragma once
// The four free label and value pairs of a product, edited in memory: the
// caller hands the texts in, shows the dialog and takes them back after OK.

#include <array>

#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextField.h"

class ProductCustomDataDialog : public qelStandardDialog {
public:
    ProductCustomDataDialog();
    ~ProductCustomDataDialog() override;

    // Label 1, value 1, label 2, value 2 ... value 4.
    std::array<qelString, 8> texts;

    qelLabel labelHeading;
    qelLabel valueHeading;
    std::array<qelTextField, 8> fields;

protected:
    void buildForm() override;
    int acceptInput() override;
};
