#include "ui/widgets/qelDiscountInputDialog.h"

#include "foundation/qelAmountText.h"

qelDiscountInputDialog::qelDiscountInputDialog() { redirectEnterAndEscape(); }

qelDiscountInputDialog::~qelDiscountInputDialog() = default;

void qelDiscountInputDialog::buildForm() {
    setTitle(qelString(u"Apply Discount"));
    setSize(600, 200);
    rateLabel.setText(qelString(u"Discount Rate:"));
    rateLabel.setAlignment(2);
    fixedAmountBox.setText(qelString(u"Discount Rate is a Fixed Amount"));
    layOut(20, 10, 20, 10, {200, fill, 100, 100}, {30, 30, 14, 30});
    place(rateLabel, 0, 0);
    place(valueField, 1, 0, 2);
    place(fixedAmountBox, 1, 1, 3);
    place(okButton, 2, 3);
    place(cancelButton, 3, 3);
}

qelString qelDiscountInputDialog::checkDiscount(double value, int fixed) {
    const qelString percentText(u"Discount Rate must be greater than zero, and <= 100");
    if (value < 0.01) return fixed ? qelString(u"Invalid Discount Amount") : percentText;
    if (value > 100 && !fixed) return percentText;
    return qelString();
}

int qelDiscountInputDialog::acceptInput() {
    // The text goes back to the caller as typed: a plain number only (empty
    // is 0), read whole.
    qelString typed = valueField.getText(), refused;
    double value = 0.0;
    if (!typed.trim().isEmpty() && !qelAmountText::read(typed, qelAmountText::plainStyle(), value, refused)) {
        showErrorMessage(refused, u"Invalid number");
        return 0;
    }
    const qelString message = checkDiscount(value, fixedAmountBox.isChecked());
    if (message.isEmpty()) return 1;
    showErrorMessage(message, qelString());
    return 0;
}
