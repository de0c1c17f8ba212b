#pragma once
// The frame every standard dialog shares: the OK and Cancel buttons with
// their pictures, the result flag, the build step run when the window opens
// and the accept and cancel paths. A dialog gives its size and form in
// buildForm and its validation in acceptInput.

#include <initializer_list>

#include "foundation/qelString.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelButton.h"

class qelStandardDialog : public qelDialog {
public:
    static constexpr int fill = qelTablePanel::fillSize;

    qelStandardDialog();
    ~qelStandardDialog() override;

    // The build step: size, centring, result 0, the two buttons, then the form.
    void windowOpening(WindowEvent* event) override;
    // Enter (when the dialog redirects it) and the OK button.
    void acceptPressed() override;
    // Escape (when redirected) and the Cancel button: result 0, close.
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;

    int getResult() const { return result; }

    qelButton okButton;
    qelButton cancelButton;
    int result = 0;

protected:
    // The dialog's form; the size is set here too (setSize).
    virtual void buildForm() = 0;
    // Copies and checks the input; answers 1 to close with result 1. A refusal
    // shows its own message box.
    virtual int acceptInput() { return 1; }
    // Events from components other than OK and Cancel.
    virtual void otherAction(ActionEvent*) {}
    // Enter accepts and Escape cancels.
    void redirectEnterAndEscape();
    // Insets, then the column and row sizes of the content pane.
    void layOut(int left, int top, int right, int bottom, std::initializer_list<int> columns,
                std::initializer_list<int> rows);
    // The one-question form: the prompt over the field, OK and Cancel in the
    // last row after a spacer (insets 20, 10, 20, 10; columns fill, fill, 100, 100).
    void layOutPromptForm(qelComponent& prompt, qelComponent& field, int spacer);
    void place(qelComponent& c, int column, int row, int columnSpan = 1, int rowSpan = 1, int maxWidth = -1);
    // Line feeds and carriage returns become blanks.
    static qelString flattenLines(const qelString& text);
};
