/*
 * Lays out one read-only label key and a caption with a text field for each language. The
 * constructor sets the captions and buildForm places everything; the texts themselves are
 * exchanged through the public fields.
 */
#include "app/setup/qelLanguageLabelValuesDialog.h"

#include "ui/core/qelDrawable.h"

qelLanguageLabelValuesDialog::qelLanguageLabelValuesDialog() {
    labelCaption.setText(u"Label:");
    labelField.setEnabled(0);
    // The position is the language's index, shared with languageFields, so reordering the captions
    // would mislabel the texts.
    const char16_t* captions[languageCount] = {
        u"English Translation:", u"Spanish Translation:", u"French Translation:",  u"Italian Translation:",
        u"German Translation:",  u"Arabic Translation:",  u"Persian Translation:", u"Turkish Translation:",
        u"Chinese Translation:", u"Russian Translation:", u"Other Translation:"};
    for (int i = 0; i < languageCount; ++i) {
        languageCaptions[i].setText(captions[i]);
        languageCaptions[i].setAlignment(qelAlignRight);
    }
}

qelLanguageLabelValuesDialog::~qelLanguageLabelValuesDialog() = default;

void qelLanguageLabelValuesDialog::buildForm() {
    setTitle(u"Label Translations");
    setSize(550, 450);
    // Row 0 holds the key, rows 1 to 11 the languages, row 12 is a gap and row 13 holds the
    // buttons. Another language needs another row.
    layOut(20, 20, 20, 20, {fill, 150, 150, 150, fill}, {25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 15, 30});
    place(labelCaption, 1, 0);
    place(labelField, 2, 0, 2);
    for (int i = 0; i < languageCount; ++i) {
        place(languageCaptions[i], 1, 1 + i);
        place(languageFields[i], 2, 1 + i, 2);
    }
    place(okButton, 2, 13);
    place(cancelButton, 3, 13);
}
