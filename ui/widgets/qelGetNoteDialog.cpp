#include "ui/widgets/qelGetNoteDialog.h"

#include "ui/core/qelDrawable.h"

qelGetNoteDialog::qelGetNoteDialog() = default;

qelGetNoteDialog::~qelGetNoteDialog() = default;

void qelGetNoteDialog::buildForm() {
    setSize(600, 410);
    hintLabel.setText(qelString(u"Hint: Use the Shift-Arrow keys combination to select text"));
    hintLabel.setAlignment(0);
    hintLabel.setForegroundColor(defaultAlertColor());
    promptLabel.setText(flattenLines(prompt));
    promptLabel.setAlignment(0);
    textArea.setText(text);
    layOut(20, 10, 20, 10, {fill, 100, 100}, {25, 30, fill, 15, 30});
    place(promptLabel, 0, 0, 3);
    place(hintLabel, 0, 1, 3);
    place(textArea, 0, 2, 3);
    place(okButton, 1, 4);
    place(cancelButton, 2, 4);
}

int qelGetNoteDialog::acceptInput() {
    text = textArea.getText();
    return 1;
}

void qelGetNoteDialog::cancelPressed() {
    text = qelString();
    qelStandardDialog::cancelPressed();
}
