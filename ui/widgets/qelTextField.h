#pragma once
// The single-line text entry: its own text, caret, selection and horizontal
// scroll, a fixed-pitch font, keys, mouse, a Copy/Paste menu, a password
// mode, a hint text while empty, a maximum length and, when the on-screen
// keyboard setting is on, a keyboard button. Enter fires an ActionEvent with
// the text; every edit fires a ChangeEvent whose valueExtraText is the text.

#include "foundation/qelPoint.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"
#include "ui/core/qelTimer.h"
#include "ui/core/qelTimerHandler.h"
#include "ui/widgets/qelTextRun.h"

class qelTextField : public qelComponent, public qelTimerHandler {
public:
    enum { scrollLeftTag = 1001, scrollRightTag = 1002, scrollInterval = 25 };
    // Context menu commands.
    enum { commandCopy = 1, commandPaste = 2 };

    qelTextField();
    ~qelTextField() override;

    static qelString className() { return qelString(u"qelTextField"); }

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
    void timerFired(std::int64_t tag) override;

    // --- value and look ---
    // Sets the text and clears the validated flag; caret and scroll are clamped at the next paint.
    void setText(const qelString& value);
    qelString getText() const { return text; }
    // The amount typed, read whole in the shop's style (empty is 0); false
    // with the reason when the text is not one.
    bool getAmount(double& value, qelString& reason) const;
    // The same; a refused amount is said in a warning box and the field
    // takes the focus.
    bool takeAmount(double& value);
    // Every character drawn as '*' from now on (0: shown as typed again).
    void setPasswordMode(int on = 1);
    int isPasswordMode() const { return passwordMode; }
    void setPlaceholderText(const qelString& value);
    qelString getPlaceholderText() const { return placeholderText; }
    // 0 or less: no limit. Enforced on typing and pasting.
    void setMaxLength(int value) { maxLength = value; }
    int getMaxLength() const { return maxLength; }
    void setKeyboardButtonEnabled(int flag);
    int isKeyboardButtonEnabled() const { return keyboardButtonEnabled; }
    // The keyboard button shows: allowed here, the on-screen keyboard setting on and enabled.
    int showsKeyboardButton() const;

    // --- selection and clipboard ---
    qelString getSelectedText() const;
    // 1 when selected characters were removed.
    int deleteSelection();
    void copySelection();
    void paste();
    void fireTextChanged();
    // Selects the whole text (Ctrl+A); nothing for an empty text.
    void selectAll();

    // --- state, with the names of the field's model ---
    int maxLength = -1;
    qelString text;
    qelString placeholderText;
    int passwordMode = 0;
    int keyboardButtonEnabled = 1;
    qelTimer scrollRightTimer;
    qelTimer scrollLeftTimer;
    int firstVisible = 0;
    int lastVisible = -1;
    int caret = 0;
    int fitToCaret = 0;
    int pointPending = 0;
    qelPoint clickPoint;
    int selectionActive = 0;
    // The text was put there by the program (setText) and not edited since.
    int filledIn = 0;
    int selectionAnchor = 0;
    int selectionStart = 0;
    int selectionEnd = 0;
    qelRect textRect;
    qelRect keyboardButtonRect{0, 0, 1, 1};

private:
    int hasSelection() const { return selectionActive && selectionEnd > selectionStart; }
    char16_t maskChar() const { return passwordMode ? u'*' : 0; }
    void layOut(const qelRect& bounds);
    void paintDisabled(qelDrawable* g);
    void paintPlaceholder(qelDrawable* g, int requiredEmpty);
    void resolvePendingScroll(qelDrawable* g);
    void fitFromCaret(qelDrawable* g);
    void placeCaretFromClick(qelDrawable* g);
    void drawVisibleRun(qelDrawable* g);
    void paintKeyboardButton(qelDrawable* g);
    void beginExtend(int caretBefore);
    void endExtend();
    void stepCaret(int delta, int shift, int caretBefore);
    void dropSelectionAtLimit(const KeyEvent* event);
    void insertTyped(char16_t ch);
    void removeRange(int start, int end);
    void placeCaretAt(const qelPoint& point);
    void openKeyboard();
    void stopScrollTimers();
    void selectRunAtCaret();
    // Where the next fit counts from instead of the caret (-1: the caret).
    int fitPosition = -1;
    int leftButtonHeld = 0;
    int caretX = 0;
    qelTextRun metrics;
};
