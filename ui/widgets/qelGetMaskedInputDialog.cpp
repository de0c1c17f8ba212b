#include "ui/widgets/qelGetMaskedInputDialog.h"

qelGetMaskedInputDialog::qelGetMaskedInputDialog() { redirectEnterAndEscape(); }

qelGetMaskedInputDialog::~qelGetMaskedInputDialog() = default;

void qelGetMaskedInputDialog::buildForm() {
    setSize(500, 180);
    promptLabel.setText(flattenLines(prompt));
    promptLabel.setAlignment(0);
    layOutPromptForm(promptLabel, field, 15);
}
