/*
 * Copies the three current rates from the record into the fields and, on saving, the field texts
 * back into the same record.
 */
#include "app/setup/TaxRateDialog.h"

namespace {

// Index i ties together caption, field and rate, so this order has to match the captions in
// buildForm.
qelString TaxRate::*const kRates[3] = {&TaxRate::Tax1Rate, &TaxRate::Tax2Rate, &TaxRate::Tax3Rate};

}  // namespace

TaxRateDialog::TaxRateDialog() {
    for (qelMaskedField& f : fields) f.setNumeric(2);
}

TaxRateDialog::~TaxRateDialog() = default;

void TaxRateDialog::buildForm() {
    setTitle(u"Tax Rate Setup");
    setSize(450, 200);
    okButton.setText(u"Save");
    layOut(20, 20, 20, 20, {180, 80, 10, 90}, {30, 30, 30});
    const char16_t* captions[3] = {u"Tax-1 Rate:", u"Tax-2 Rate:", u"Tax-3 Rate:"};
    for (int i = 0; i < 3; ++i) {
        labels[i].setText(captions[i]);
        place(labels[i], 0, i);
        place(fields[i], 1, i);
    }
    place(okButton, 3, 0);
    place(cancelButton, 3, 1);
    // Comes after the layout, so that without current rates the form is still complete and its
    // fields stay empty.
    if (!rates.loadCurrent()) return;
    for (int i = 0; i < 3; ++i) fields[i].setText(rates.*kRates[i]);
}

int TaxRateDialog::acceptInput() {
    for (int i = 0; i < 3; ++i) rates.*kRates[i] = fields[i].getText();
    qelString error;
    if (rates.save(error)) return 1;
    showErrorMessage(error, u"Error saving the tax rate");
    return 0;
}
