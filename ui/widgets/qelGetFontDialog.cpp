#include "ui/widgets/qelGetFontDialog.h"

#include "ui/widgets/qelDropdownList.h"

qelGetFontDialog::qelGetFontDialog() { fillFontNames(); }

qelGetFontDialog::~qelGetFontDialog() = default;

void qelGetFontDialog::fillFontNames() {
    fontCombo.removeAllItems();
    for (const qelString& name : getSystemFontNames()) fontCombo.addItem(name, qelString(), 1);
}

void qelGetFontDialog::buildForm() {
    setSize(400, 260);
    nameLabel.setText(qelString(u"Font Name:"));
    sizeLabel.setText(qelString(u"Font Size:"));
    boldBox.setText(qelString(u"Bold"));
    italicBox.setText(qelString(u"Italic"));
    underlineBox.setText(qelString(u"Underlined"));
    layOut(20, 10, 20, 10, {fill, 100, 100}, {25, 25, 25, 25, 25, 15, 30});
    place(nameLabel, 0, 0);
    place(fontCombo, 1, 0, 2);
    place(sizeLabel, 0, 1);
    place(sizeField, 1, 1);
    place(boldBox, 1, 2, 2);
    place(italicBox, 1, 3, 2);
    place(underlineBox, 1, 4, 2);
    place(okButton, 1, 6);
    place(cancelButton, 2, 6);
    fontCombo.selectByText(fontName);
    sizeField.setText(size >= 8 ? qelString::fromInt(size) : qelString(u"10"));
    boldBox.setChecked(bold);
    italicBox.setChecked(italic);
    underlineBox.setChecked(underline);
}

int qelGetFontDialog::acceptInput() {
    fontName = fontCombo.getSelectedText();
    if (fontName.isEmpty()) {
        showErrorMessage(qelString(u"Please select a font name"), qelString());
        return 0;
    }
    size = static_cast<int>(sizeField.getText().toLong());
    if (size <= 7) {
        showErrorMessage(qelString(u"Please select a font size that is greater than 7"), qelString());
        return 0;
    }
    bold = boldBox.isChecked();
    italic = italicBox.isChecked();
    underline = underlineBox.isChecked();
    return 1;
}
