#pragma once
// "Label Translations": the texts of one label in each of the eleven
// languages, the label's key shown but not editable.

#include "records/LanguageLabel.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextField.h"

class qelLanguageLabelValuesDialog : public qelStandardDialog {
public:
    static const int languageCount = LanguageLabel::languageCount;

    qelLanguageLabelValuesDialog();
    ~qelLanguageLabelValuesDialog() override;

    qelString getLabelText() const { return labelField.getText(); }

    qelLabel labelCaption;
    qelTextField labelField;
    qelLabel languageCaptions[languageCount];
    qelTextField languageFields[languageCount];

protected:
    void buildForm() override;
};
