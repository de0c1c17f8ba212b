/*
 * Edits the currency's denominations as a column of numeric fields and stores them in one go. The
 * form loads the stored values when it is built; accepting copies every field back into the same
 * object, checks each value and saves only if all of them pass. Field indexes run from 0 while
 * denomination() counts from 1, hence the i + 1 throughout.
 */
#include "app/setup/CurrencyDenominationsSetupDialog.h"

#include "foundation/qelAmountText.h"
#include "ui/core/qelDrawable.h"

CurrencyDenominationsSetupDialog::CurrencyDenominationsSetupDialog() = default;

CurrencyDenominationsSetupDialog::~CurrencyDenominationsSetupDialog() = default;

void CurrencyDenominationsSetupDialog::buildForm() {
    setTitle(u"Currency Denominations");
    okButton.setText(u"Save");
    okButton.setImage(standardButtonImagePath(u"save.gif"), 0);
    heading.setText(u"Smallest to Largest");
    heading.setAlignment(qelAlignLeft);
    // Row 0 takes the heading, rows 1 to 12 one denomination each, row 13 is a gap and row 14
    // holds the buttons. A different count needs a different row list and button row.
    layOut(20, 20, 20, 20, {fill, 10, 90, 90}, {30, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 10, 30});
    setSize(420, 500);
    place(heading, 2, 0, 2);
    for (int i = 0; i < count; ++i) {
        const int number = i + 1;
        if (number == 1) labels[i].setText(u"Smallest Denomination :");
        else if (number == count) labels[i].setText(u"Largest Denomination :");
        else labels[i].setText(u"Denomination (" + qelString::fromInt(number) + u") :");
        labels[i].setAlignment(qelAlignRight);
        fields[i].setNumeric(2);
        place(labels[i], 0, number);
        place(fields[i], 2, number, 2);
    }
    place(okButton, 2, 14);
    place(cancelButton, 3, 14);
    denominations.load();
    for (int i = 0; i < count; ++i) {
        fields[i].setText(qelString());
        fields[i].setText(denominations.denomination(i + 1));
    }
}

int CurrencyDenominationsSetupDialog::acceptInput() {
    // All fields are copied before the first check, so after a refusal the object holds the typed
    // texts although nothing was saved.
    for (int i = 0; i < count; ++i) denominations.denomination(i + 1) = fields[i].getText();
    for (int i = 0; i < count; ++i) {
        const qelString& value = denominations.denomination(i + 1);
        double amount = 0.0;
        qelString refused;
        // An empty field passes as a denomination not in use. 0.01 is the smallest value accepted;
        // 0.005 is refused.
        if (value.isEmpty() ||
            (qelAmountText::read(value, qelAmountText::plainStyle(), amount, refused) && amount >= 0.01))
            continue;
        // Zero, a negative value and a text that is no number are all refused.
        showErrorMessage(u"Denomination " + qelString::fromInt(i + 1) +
                             u" must be a number of at least 0.01 (zero and negative values are not denominations)",
                         qelString());
        return 0;
    }
    qelString message;
    if (denominations.save(message)) return 1;
    showErrorMessage(message, u"Error saving the settings");
    return 0;
}
