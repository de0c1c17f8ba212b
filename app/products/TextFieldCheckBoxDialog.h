#pragma once
// One text and one check box, asked together: a group's name and whether it
// allows several selections, or a selection's name and whether it is chosen
// by default. A blank is a value; an empty text is refused.

#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextField.h"

class TextFieldCheckBoxDialog : public qelStandardDialog {
public:
    TextFieldCheckBoxDialog();
    ~TextFieldCheckBoxDialog() override;

    qelString fieldCaption;
    qelString checkBoxCaption;
    qelString textValue;
    int checkValue = 0;

    qelLabel label;
    qelTextField field;
    qelCheckBox checkBox;

protected:
    void buildForm() override;
    int acceptInput() override;
};
