#pragma once
// Asks for a multi-line note. Enter and Escape go to the text area.

#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextArea.h"

class qelGetNoteDialog : public qelStandardDialog {
public:
    qelGetNoteDialog();
    ~qelGetNoteDialog() override;
    void cancelPressed() override;

    qelTextArea textArea;
    qelLabel hintLabel;
    qelString prompt;
    qelLabel promptLabel;
    // The preset, and the result on OK.
    qelString text;

protected:
    void buildForm() override;
    int acceptInput() override;
};
