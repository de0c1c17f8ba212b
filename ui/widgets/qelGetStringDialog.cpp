#include "ui/widgets/qelGetStringDialog.h"

qelGetStringDialog::qelGetStringDialog(int width) : dialogWidth(width) { redirectEnterAndEscape(); }

qelGetStringDialog::~qelGetStringDialog() = default;

void qelGetStringDialog::buildForm() {
    setSize(dialogWidth > 0 ? dialogWidth : 300, 180);
    promptLabel.setText(flattenLines(prompt));
    promptLabel.setAlignment(0);
    layOut(20, 10, 20, 10, {fill, fill, fill, fill, fill, fill}, {25, 25, 15, 30});
    place(promptLabel, 0, 0, 6);
    place(field, 0, 1, (fieldSpan < 1 || fieldSpan > 6) ? 6 : fieldSpan);
    if (dialogWidth < 600) {
        place(okButton, 0, 3, 3);
        place(cancelButton, 3, 3, 3);
    } else {
        place(okButton, 4, 3);
        place(cancelButton, 5, 3);
    }
}
