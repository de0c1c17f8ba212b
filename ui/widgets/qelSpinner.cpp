/*
 * Keeps a number as text that can be stepped by buttons, arrow keys or wheel, or typed digit by
 * digit. Steps go through stepUp and stepDown to changeValue, while typing edits valueText
 * directly and ends in textEdited; both paths fire a data change only when something changed.
 * Holding a button starts a timer that repeats the step until release, focus loss or a lost press.
 * paint also lays out the two button rectangles that the mouse code tests.
 */
#include "ui/widgets/qelSpinner.h"

#include <algorithm>

#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelWindow.h"

qelSpinner::qelSpinner() {
    qelComponent::className = className();
    upTimer.setTag(upTimerTag);
    downTimer.setTag(downTimerTag);
}

// The timers were started with this object as their target, so they are stopped before it goes.
qelSpinner::~qelSpinner() { stopRepeat(); }

void qelSpinner::setRange(int low, int high, int stepSize) {
    minimum = low;
    maximum = high;
    step = stepSize;
    repaint();
}

void qelSpinner::setText(const qelString& text) { changeValue(text.toLong()); }

// Applies no range itself; stepUp and stepDown limit the number before they call it. The caret is
// pulled back when the new text is shorter, as from 100 to 99.
void qelSpinner::changeValue(long number) {
    if (valueText.toLong() == number) return;
    valueText = qelString::fromLong(number);
    caret = std::min(caret, valueText.length());
    repaint();
    ChangeEvent event;
    event.commandId = getId();
    event.sourceId = getId();
    event.valueExtraText = valueText;
    fireDataChanged(&event);
}

// Called after the edit with a copy of the text taken before it, so an edit that ends where it
// began reports nothing.
void qelSpinner::textEdited(const qelString& before) {
    if (before == valueText) return;
    ChangeEvent event;
    event.commandId = getId();
    event.sourceId = getId();
    event.valueText = before;
    event.valueExtraText = valueText;
    fireDataChanged(&event);
}

void qelSpinner::stepUp() {
    const long v = getValue();
    if (v >= maximum) return;
    // The last step may be shorter than the others: with maximum 10 and step 3, 9 goes to 10, not
    // 12.
    changeValue(v + step > maximum ? maximum : v + step);
}

void qelSpinner::stepDown() {
    const long v = getValue();
    if (v <= minimum) return;
    changeValue(v - step < minimum ? minimum : v - step);
}

void qelSpinner::stopRepeat() {
    upHeld = 0;
    downHeld = 0;
    upTimer.stop();
    downTimer.stop();
}

bool qelSpinner::pressStillHeld() {
    qelWindow* window = getWindow();
    return window && window->getPressedComponent() == this;
}

void qelSpinner::mousePressed(MouseEvent* event) {
    requestFocus();
    // Ends a repeat still running from an earlier press, so at most one direction is held.
    stopRepeat();
    if (!isEnabled()) return;
    if (upRect.contains(event->x, event->y)) {
        upHeld = 1;
        stepUp();
        upTimer.start(this, repeatInterval, 0);
    } else if (downRect.contains(event->x, event->y)) {
        downHeld = 1;
        stepDown();
        downTimer.start(this, repeatInterval, 0);
    }
}

void qelSpinner::mouseReleased(MouseEvent*) {
    stopRepeat();
    repaint();
}

// The second click of a fast pair counts as a full press, so quick clicking steps each time.
void qelSpinner::mouseDoubleClicked(MouseEvent* event) {
    mousePressed(event);
    mouseReleased(event);
}

// Repaints on every move because paint shows a held button as pressed only while the pointer is
// over it.
void qelSpinner::mouseMoved(MouseEvent* event) {
    // A move without the button down means the release never reached us.
    if ((upHeld || downHeld) && !event->leftButtonDown) stopRepeat();
    repaint();
}

void qelSpinner::timerFired(std::int64_t tag) {
    // Checked on each tick, so the repeat ends even if the press has passed to another component
    // and no release arrives here.
    if (!pressStillHeld()) {
        stopRepeat();
        repaint();
        return;
    }
    if (!isEnabled()) return;
    if (tag == upTimerTag) stepUp();
    else if (tag == downTimerTag) stepDown();
}

void qelSpinner::mouseWheel(MouseEvent* event) {
    if (!isEnabled()) return;
    // Partial turns add up until they make a notch of 120. A delta of -180 gives one step down and
    // leaves -60, so a further -60 completes the next step.
    wheelRemainder += event->wheelDelta;
    const int steps = wheelRemainder / 120;
    wheelRemainder %= 120;
    if (steps == 0) return;
    setPaintEnabled(0);
    for (int i = 0; i < -steps; ++i) stepDown();
    for (int i = 0; i < steps; ++i) stepUp();
    setPaintEnabled(1);
}

void qelSpinner::keyUp(KeyEvent*) {
    if (isEnabled()) stepUp();
}

void qelSpinner::keyDown(KeyEvent*) {
    if (isEnabled()) stepDown();
}

void qelSpinner::clampCaret() { caret = std::clamp(caret, 0, valueText.length()); }

void qelSpinner::keyTyped(KeyEvent* event) {
    if (!acceptsTyping() || !isDigitChar(static_cast<char16_t>(event->keyCode))) return;
    const qelString before = valueText;
    clampCaret();
    const char16_t digit = static_cast<char16_t>(event->keyCode);
    // A digit overwrites the one at the caret and is appended only at the end: 5 typed at the
    // start of 12 gives 52.
    if (caret < valueText.length()) valueText.setCharAt(caret, digit);
    else valueText.appendChar(digit);
    ++caret;
    // Drops digits from the end until the number fits. With maximum 100, typing 5 after 100 gives
    // 1005, which is cut back to 100, and textEdited then sees no change. The test for a value
    // above 0 stops the loop when the maximum is negative.
    while (!valueText.isEmpty() && getValue() > 0 && getValue() > maximum)
        valueText.deleteCharAt(valueText.length() - 1);
    if (caret > valueText.length()) caret = valueText.length();
    repaint();
    textEdited(before);
}

void qelSpinner::keyBackspace(KeyEvent*) {
    if (!acceptsTyping()) return;
    clampCaret();
    if (caret == 0) return;
    const qelString before = valueText;
    valueText.deleteCharAt(caret - 1);
    --caret;
    repaint();
    textEdited(before);
}

void qelSpinner::keyDelete(KeyEvent*) {
    if (!acceptsTyping()) return;
    clampCaret();
    if (caret >= valueText.length()) return;
    const qelString before = valueText;
    valueText.deleteCharAt(caret);
    repaint();
    textEdited(before);
}

void qelSpinner::keyLeft(KeyEvent*) {
    if (!acceptsTyping() || caret <= 0) return;
    --caret;
    repaint();
}

void qelSpinner::keyRight(KeyEvent*) {
    if (!acceptsTyping() || caret >= valueText.length()) return;
    ++caret;
    repaint();
}

void qelSpinner::focusGained(FocusEvent*) { repaint(); }

void qelSpinner::focusLost(FocusEvent*) {
    stopRepeat();
    repaint();
}

void qelSpinner::paint(qelDrawable* g, const qelRect& area) {
    if (!g || !paintEnabled) return;
    g->clearRect(area);
    if (!isShowing() || area.width == 0 || area.height == 0) return;
    int px = 0, py = 0;
    getMousePosition(&px, &py);
    downRect = qelRect(area.x, area.y, 18, area.height);
    upRect = qelRect(area.getRight() - 17, area.y, 18, area.height);
    // getRight is taken as the last pixel inside. For an area from 0 to 99 the buttons cover 0 to
    // 17 and 82 to 99, and the text gets 19 to 80, one pixel clear of each.
    const qelRect textArea(downRect.getRight() + 2, area.y, upRect.x - downRect.getRight() - 3, area.height);
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    g->fillFieldRect(area, isEnabled());
    g->setTextColor(defaultFieldForegroundColor(isEnabled()));
    if (!valueText.isEmpty()) g->drawTextInRect(valueText, textArea, 4, 1, 1);
    if (editable && isEnabled() && hasFocus()) {
        clampCaret();
        // Works out where the centred text starts, then adds the width of the characters before
        // the caret; the result is held at the right edge when the text is too wide.
        const int base = textArea.x + (textArea.width - g->getTextWidth(valueText)) / 2;
        int cx = base + (caret > 0 ? g->getTextWidth(valueText.left(caret)) : 0);
        cx = std::min(cx, textArea.getRight());
        g->drawLineWithColor(cx, textArea.y + 2, cx, textArea.y + textArea.height - 3,
                             defaultFieldForegroundColor(isEnabled()));
    }
    g->drawLeftArrowButton(downRect, 1, 0);
    g->drawRightArrowButton(upRect, 1, 0);
    if (upHeld && upRect.contains(px, py)) g->draw3DFrame(upRect, 0, qelString(), 4);
    if (downHeld && downRect.contains(px, py)) g->draw3DFrame(downRect, 0, qelString(), 4);
    g->drawGreyBorder(area);
}
