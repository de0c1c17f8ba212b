#pragma once
// The twelve note and coin values of the currency, smallest to largest, in
// the one CurrencyDenominations row.

#include "records/GenericType.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelMaskedField.h"
#include "ui/widgets/qelStandardDialog.h"

class CurrencyDenominationsSetupDialog : public qelStandardDialog {
public:
    static constexpr int count = CurrencyDenominations::count;

    CurrencyDenominationsSetupDialog();
    ~CurrencyDenominationsSetupDialog() override;

    CurrencyDenominations denominations;
    qelLabel heading;
    qelLabel labels[count];
    qelMaskedField fields[count];

protected:
    void buildForm() override;
    int acceptInput() override;
};
