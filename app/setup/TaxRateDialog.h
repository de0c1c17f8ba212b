#pragma once
// The three sales-tax rates in force. Saving changed rates starts a new rate
// set from today and closes the one before it (a second change on one day
// replaces that day's rates); unchanged rates write nothing.

#include "records/TaxRate.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelMaskedField.h"
#include "ui/widgets/qelStandardDialog.h"

class TaxRateDialog : public qelStandardDialog {
public:
    TaxRateDialog();
    ~TaxRateDialog() override;

    TaxRate rates;
    qelLabel labels[3];
    qelMaskedField fields[3];

protected:
    void buildForm() override;
    int acceptInput() override;
};
