#include "ui/widgets/qelGetDriveDialog.h"

qelGetDriveDialog::qelGetDriveDialog() { redirectEnterAndEscape(); }

qelGetDriveDialog::~qelGetDriveDialog() = default;

void qelGetDriveDialog::buildForm() {
    setSize(500, 180);
    driveLabel.setText(qelString(u"Drive"));
    driveLabel.setAlignment(0);
    layOutPromptForm(driveLabel, driveCombo, 10);
    driveCombo.removeAllItems();
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        driveCombo.addItem(qelString::fromChar(letter), qelString(), 1);
}

int qelGetDriveDialog::acceptInput() {
    drive = driveCombo.getSelectedText();
    if (!qelString(drive).trim().isEmpty()) return 1;
    showWarningMessage(qelString(u"Please select a drive"), qelString(u"No drive selected"));
    return 0;
}
