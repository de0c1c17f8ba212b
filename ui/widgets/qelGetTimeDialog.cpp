#include "ui/widgets/qelGetTimeDialog.h"

qelGetTimeDialog::qelGetTimeDialog() { redirectEnterAndEscape(); }

qelGetTimeDialog::~qelGetTimeDialog() = default;

void qelGetTimeDialog::buildForm() {
    setSize(300, 180);
    setTitle(title);
    promptLabel.setText(prompt);
    promptLabel.setAlignment(0);
    layOutPromptForm(promptLabel, selector, 15);
}
