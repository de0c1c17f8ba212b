#pragma once
// A whole-number up/down field: the value between a left arrow (one step
// down) and a right arrow (one step up). A held arrow repeats every 200 ms;
// the Up and Down keys and the wheel step too, and digits can be typed at a
// caret. Every change goes to the data-change handler as a ChangeEvent.

#include <cstdint>

#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"
#include "ui/core/qelTimer.h"
#include "ui/core/qelTimerHandler.h"

class qelSpinner : public qelComponent, public qelTimerHandler {
public:
    static constexpr std::int64_t upTimerTag = 2034;
    static constexpr std::int64_t downTimerTag = 2035;
    static constexpr int repeatInterval = 200;

    qelSpinner();
    ~qelSpinner() override;

    static qelString className() { return qelString(u"qelSpinner"); }

    // Stores the bounds and the step; the value is not clamped.
    void setRange(int low, int high, int stepSize);
    void setEditable(int flag) { editable = flag; }
    // Sets the value to the text's number (any number, also outside the range).
    void setText(const qelString& text);
    qelString getText() const { return valueText; }
    // The value as a number (an empty text counts as 0).
    long getValue() const { return valueText.toLong(); }
    int getCaret() const { return caret; }
    int isRepeating() const { return upTimer.isRunning() || downTimer.isRunning(); }

    // A one-line entry: Enter in it presses the dialog's default button.
    int isLineField() const override { return 1; }
    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseReleased(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override;
    void mouseMoved(MouseEvent* event) override;
    void mouseWheel(MouseEvent* event) override;
    void keyTyped(KeyEvent* event) override;
    void keyUp(KeyEvent* event) override;
    void keyDown(KeyEvent* event) override;
    void keyLeft(KeyEvent* event) override;
    void keyRight(KeyEvent* event) override;
    void keyDelete(KeyEvent* event) override;
    void keyBackspace(KeyEvent* event) override;
    void focusGained(FocusEvent* event) override;
    void focusLost(FocusEvent* event) override;
    void timerFired(std::int64_t tag) override;

    void stepUp();
    void stepDown();

    // The arrows of the last paint: downRect at the left, upRect at the right.
    qelRect upRect;
    qelRect downRect;

    int editable = 1;
    int step = 1;
    int minimum = 0;
    int maximum = 99999;

private:
    void changeValue(long number);
    // Reports a typed edit when the text changed.
    void textEdited(const qelString& before);
    // Stops both repeat timers and forgets the held arrow.
    void stopRepeat();
    bool acceptsTyping() const { return editable && isEnabled() && hasFocus(); }
    // The press that started the repeat still holds the button down.
    bool pressStillHeld();
    void clampCaret();

    qelTimer upTimer;
    qelTimer downTimer;
    qelString valueText;
    int caret = 0;
    int upHeld = 0;
    int downHeld = 0;
    int wheelRemainder = 0;
};
