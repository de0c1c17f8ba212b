/*
 * Fills the form from the public captions and values when it is built, and puts the answers back
 * into the same members when the input is accepted.
 */
#include "app/products/TextFieldCheckBoxDialog.h"

TextFieldCheckBoxDialog::TextFieldCheckBoxDialog() { redirectEnterAndEscape(); }

TextFieldCheckBoxDialog::~TextFieldCheckBoxDialog() = default;

void TextFieldCheckBoxDialog::buildForm() {
    setSize(500, 210);
    // The flattened caption is kept in the member because acceptInput quotes it in its message.
    fieldCaption = flattenLines(fieldCaption);
    checkBoxCaption = flattenLines(checkBoxCaption);
    label.setText(fieldCaption);
    checkBox.setText(checkBoxCaption);
    layOut(20, 10, 20, 10, {fill, fill, 100, 100}, {25, 25, 25, 15, 25});
    place(label, 0, 0, 4);
    place(field, 0, 1, 4);
    place(checkBox, 0, 2, 4);
    place(okButton, 2, 4);
    place(cancelButton, 3, 4);
    if (!textValue.isEmpty()) field.setText(textValue);
    checkBox.setChecked(checkValue ? 1 : 0);
}

int TextFieldCheckBoxDialog::acceptInput() {
    textValue = field.getText();
    // A refused text has already replaced textValue, while checkValue changes only on acceptance.
    if (textValue.isEmpty()) {
        showErrorMessage(qelString(u"Please enter a value for : \"") + fieldCaption + u"\"", qelString());
        return 0;
    }
    checkValue = checkBox.isChecked() ? 1 : 0;
    return 1;
}
