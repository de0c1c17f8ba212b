#include "ui/widgets/qelGetNumberDialog.h"

qelGetNumberDialog::qelGetNumberDialog() {
    redirectEnterAndEscape();
    field.setNumeric(decimals);
    field.setNegativeAllowed(1);
}

qelGetNumberDialog::~qelGetNumberDialog() = default;

void qelGetNumberDialog::setRange(double minimum, double maximum, int places) {
    if (maximum < minimum) return;
    minValue = minimum;
    maxValue = maximum;
    decimals = places;
    field.setNumeric(decimals);
    field.setNegativeAllowed(minValue < 0);
    rangeText = qelString().format(u"[Min Value = %0.02f]  [Max Value = %0.02f]", minValue, maxValue);
}

void qelGetNumberDialog::buildForm() {
    setSize(500, 200);
    promptLabel.setText(flattenLines(prompt));
    promptLabel.setAlignment(0);
    rangeLabel.setText(rangeText);
    rangeLabel.setAlignment(0);
    layOut(20, 10, 20, 10, {150, fill, 100, 100}, {25, 25, 25, 15, 30});
    place(promptLabel, 0, 0, 4);
    place(field, 0, 1);
    place(rangeLabel, 0, 2, 4);
    place(okButton, 2, 4);
    place(cancelButton, 3, 4);
    field.setNumeric(decimals);
}

int qelGetNumberDialog::acceptInput() {
    double value = 0.0;
    if (!field.takeAmount(value)) return 0;
    if (value >= minValue && value <= maxValue) return 1;
    showWarningMessage(qelString(u"Value is outside of the allowed range."), qelString(u"Please enter a new value."));
    return 0;
}
