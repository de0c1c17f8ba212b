#pragma once
// Picks a drive letter "A" to "Z".

#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"

class qelGetDriveDialog : public qelStandardDialog {
public:
    qelGetDriveDialog();
    ~qelGetDriveDialog() override;

    qelComboBox driveCombo;
    qelLabel driveLabel;
    qelString drive;

protected:
    void buildForm() override;
    int acceptInput() override;
};
