#pragma once
// Asks for a time on the time selector.

#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTimeSelector.h"

class qelGetTimeDialog : public qelStandardDialog {
public:
    qelGetTimeDialog();
    ~qelGetTimeDialog() override;

    qelString prompt;
    qelString title;
    qelLabel promptLabel;
    qelTimeSelector selector;

protected:
    void buildForm() override;
};
