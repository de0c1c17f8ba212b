#pragma once
// Picks a font: family, size (above 7) and the bold, italic and underline flags.

#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextField.h"

class qelGetFontDialog : public qelStandardDialog {
public:
    qelGetFontDialog();
    ~qelGetFontDialog() override;

    void fillFontNames();

    qelLabel nameLabel;
    qelLabel sizeLabel;
    qelComboBox fontCombo;
    qelTextField sizeField;
    qelCheckBox boldBox;
    qelCheckBox italicBox;
    qelCheckBox underlineBox;
    qelString fontName;
    int size = -1;
    int bold = 0;
    int italic = 0;
    int underline = 0;

protected:
    void buildForm() override;
    int acceptInput() override;
};
