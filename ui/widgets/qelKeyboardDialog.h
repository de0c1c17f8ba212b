#pragma once
// The modal on-screen keyboard of touch terminals: an edit field of the
// caller's kind and two grids of key buttons. Every key press becomes a key
// event for the edit field, so the field's own rules decide what it does.

#include <memory>

#include "foundation/qelString.h"
#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelMaskedField.h"
#include "ui/widgets/qelTextField.h"

class qelButtonGrid;

class qelKeyboardDialog : public qelDialog {
public:
    // Edit modes.
    enum {
        plainMode = 1,
        maskMode = 3,
        numberMode = 6,
        emailMode = 14,
        passwordMode = 15,
        phoneMode = 16
    };

    qelKeyboardDialog(int editMode, const qelString& maskText, int decimals);
    ~qelKeyboardDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;

    // Puts the text into both edit fields.
    void setInitialText(const qelString& text);
    // The masked field's value without literals in the masked modes, else the text field's text.
    qelString getResultText() const;
    // Number mode: the '-' key is taken at the start.
    void setNegativeAllowed(int flag) { maskedField.setNegativeAllowed(flag); }
    int getMode() const { return mode; }
    int usesMaskedField() const;
    qelComponent& getEditField();
    qelButtonGrid& getLetterGrid() { return *letterGrid; }
    qelButtonGrid& getDigitGrid() { return *digitGrid; }
    qelButton& getOkButton() { return okButton; }
    qelButton& getCancelButton() { return cancelButton; }

    int mode = plainMode;
    qelTextField textField;
    qelMaskedField maskedField;
    std::unique_ptr<qelButtonGrid> letterGrid;
    std::unique_ptr<qelButtonGrid> digitGrid;
    qelButton okButton;
    qelButton cancelButton;
    // 1 after OK.
    int result = 0;

private:
    void setUpGrid(qelButtonGrid& grid, int columns);
    void addKeys();
    void pressKey(const qelString& keyText);
    void finish(int confirmed);
};
