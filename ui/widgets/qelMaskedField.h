#pragma once
// The entry field for values with a shape: a mask such as "##/##/####", the
// application's phone mask, a number with a fixed count of decimals, an
// e-mail address or free text. The editing rules live in the embedded
// engine; the field owns the value and fires the events: a ChangeEvent (old
// value, new value) after each edit and at a focus loss that changed the
// value, an ActionEvent with the value (literals included) on Enter.

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"
#include "ui/widgets/qelTextFieldHelper.h"

class qelMaskedField : public qelComponent {
public:
    qelMaskedField();
    ~qelMaskedField() override;

    static qelString className() { return qelString(u"qelMaskedField"); }

    // --- component slots ---
    int validate() override;
    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseReleased(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override;
    void mouseRightPressed(MouseEvent* event) override;
    void mouseMoved(MouseEvent* event) override;
    void keyTyped(KeyEvent* event) override;
    void keyLeft(KeyEvent* event) override;
    void keyRight(KeyEvent* event) override;
    void keyHome(KeyEvent* event) override;
    void keyEnd(KeyEvent* event) override;
    void keyInsert(KeyEvent* event) override;
    void keyDelete(KeyEvent* event) override;
    void keyBackspace(KeyEvent* event) override;
    void keyEnter(KeyEvent* event) override;
    int isLineField() const override { return 1; }
    int keyTab(KeyEvent*) override { return 0; }
    void focusGained(FocusEvent* event) override;
    void focusLost(FocusEvent* event) override;

    // --- value ---
    // Sets the value as entered (literals included, or empty) and the saved value.
    void setText(const qelString& text);
    // The value without the mask's literals.
    qelString getText() const;
    // The amount typed, read whole (empty is 0); a refused one is said in a
    // warning box and the field takes the focus.
    bool takeAmount(double& value);
    // The value as entered and shown, literals included.
    qelString getValue() const { return value; }

    // --- modes (the value is not touched; the next paint fits it) ---
    void setMask(const qelString& pattern);
    void setNumeric(int decimals);
    void setPhoneMode();
    void setEmailMode();
    void setTextMode();
    // Number mode: one leading '-' is taken (for ranges below 0).
    void setNegativeAllowed(int flag);
    void setKeyboardButtonEnabled(int flag);
    int isKeyboardButtonEnabled() const { return keyboardButtonEnabled; }
    qelTextFieldHelper& getEditor() { return fieldEditor; }

    // --- state, with the names of the field's model ---
    qelTextFieldHelper fieldEditor;
    qelString value;
    qelString savedValue;
    qelRect keyboardButtonRect{0, 0, 1, 1};
    int keyboardButtonEnabled = 1;

private:
    // Repaints and fires the ChangeEvent of an edit the engine handled.
    void afterEdit(int handled, const qelString& oldValue, int markModified);
    void fireChange(const qelString& oldValue);
    int keyboardAllowed() const;
    void openKeyboard();
    static qelPoint pointOf(const MouseEvent* event);
};
