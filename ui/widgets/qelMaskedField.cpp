#include "ui/widgets/qelMaskedField.h"

#include "foundation/qelApplication.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelWindow.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelKeyboardDialog.h"

qelMaskedField::qelMaskedField() {
    qelComponent::className = qelMaskedField::className();
    // The underline is the field's own look; the base's grey outline stays off.
    textAlignment = 4;
    fieldEditor.setTextMode();
}

qelMaskedField::~qelMaskedField() = default;

// --- value and modes ---

void qelMaskedField::setText(const qelString& text) {
    value = text;
    savedValue = text;
    validated = 0;
    repaint();
}

qelString qelMaskedField::getText() const { return fieldEditor.stripMask(value); }

void qelMaskedField::setMask(const qelString& pattern) {
    fieldEditor.setMask(pattern);
    repaint();
}

bool qelMaskedField::takeAmount(double& value) { return takeTypedAmount(*this, getText(), value); }

void qelMaskedField::setNumeric(int decimals) {
    fieldEditor.setNumeric(decimals);
    repaint();
}

void qelMaskedField::setPhoneMode() {
    fieldEditor.setPhoneMode();
    repaint();
}

void qelMaskedField::setEmailMode() {
    fieldEditor.setEmailMode();
    repaint();
}

void qelMaskedField::setTextMode() {
    fieldEditor.setTextMode();
    repaint();
}

void qelMaskedField::setNegativeAllowed(int flag) { fieldEditor.setNegativeAllowed(flag); }

void qelMaskedField::setKeyboardButtonEnabled(int flag) {
    keyboardButtonEnabled = flag;
    repaint();
}

int qelMaskedField::validate() {
    validated = 1;
    if (!required) return 1;
    qelString stripped = getText();
    if (!stripped.trim().isEmpty()) return 1;
    repaint();
    return 0;
}

// --- events ---

void qelMaskedField::fireChange(const qelString& oldValue) {
    ChangeEvent event;
    event.commandId = id;
    event.sourceId = id;
    event.valueText = oldValue;
    event.valueExtraText = value;
    fireDataChanged(&event);
}

// The window's modified flag (set for edits by the owner screens) is not kept
// by the windowing core; markModified is passed for when it is.
void qelMaskedField::afterEdit(int handled, const qelString& oldValue, int) {
    if (!handled) return;
    repaint();
    fireChange(oldValue);
}

void qelMaskedField::keyTyped(KeyEvent* event) {
    if (!enabled || !event) return;
    const qelString old = value;
    const char16_t ch = event->keyChar ? event->keyChar : static_cast<char16_t>(event->keyCode);
    afterEdit(fieldEditor.keyTyped(value, ch, this, event), old, 1);
}

void qelMaskedField::keyDelete(KeyEvent*) {
    if (!enabled) return;
    const qelString old = value;
    afterEdit(fieldEditor.deleteForward(value, this), old, 1);
}

void qelMaskedField::keyBackspace(KeyEvent*) {
    if (!enabled) return;
    const qelString old = value;
    afterEdit(fieldEditor.backspace(value, this), old, 1);
}

void qelMaskedField::keyInsert(KeyEvent* event) {
    if (!enabled) return;
    const qelString old = value;
    afterEdit(fieldEditor.insertKey(value, this, event), old, 0);
}

void qelMaskedField::mouseRightPressed(MouseEvent* event) {
    if (!enabled || !event) return;
    const qelString old = value;
    afterEdit(fieldEditor.showContextMenu(qelPoint(event->screenX, event->screenY), value, this), old, 1);
}

void qelMaskedField::keyLeft(KeyEvent* event) {
    if (fieldEditor.moveLeft(value, this, event)) repaint();
}

void qelMaskedField::keyRight(KeyEvent* event) {
    if (fieldEditor.moveRight(value, this, event)) repaint();
}

void qelMaskedField::keyHome(KeyEvent* event) {
    if (fieldEditor.moveHome(value, this, event)) repaint();
}

void qelMaskedField::keyEnd(KeyEvent* event) {
    if (fieldEditor.moveEnd(value, this, event)) repaint();
}

void qelMaskedField::keyEnter(KeyEvent*) {
    if (value.isEmpty()) return;
    repaint();
    ActionEvent event;
    event.commandId = id;
    event.sourceId = id;
    event.text = value;
    fireActionPerformed(&event);
}

qelPoint qelMaskedField::pointOf(const MouseEvent* event) {
    return event ? qelPoint(event->x, event->y) : qelPoint();
}

void qelMaskedField::mousePressed(MouseEvent* event) {
    requestFocus();
    const qelPoint p = pointOf(event);
    if (keyboardAllowed() && keyboardButtonRect.contains(p.x, p.y)) {
        openKeyboard();
        return;
    }
    if (fieldEditor.mousePressed(p, value, this, event)) repaint();
}

void qelMaskedField::mouseReleased(MouseEvent* event) {
    if (fieldEditor.mouseReleased(pointOf(event), value, this)) repaint();
}

void qelMaskedField::mouseMoved(MouseEvent* event) {
    if (!hasFocus()) return;
    qelPoint p;
    getMousePosition(&p.x, &p.y);
    if (fieldEditor.mouseDragged(p, value, this, event)) repaint();
}

void qelMaskedField::mouseDoubleClicked(MouseEvent*) { keyF1(nullptr); }

void qelMaskedField::focusGained(FocusEvent*) {
    fieldEditor.focusGained();
    repaint();
}

void qelMaskedField::focusLost(FocusEvent*) {
    if (qelWindow* window = getWindow()) window->hideCaret();
    fieldEditor.focusLost();
    repaint();
    // Exact comparison, so that an edit of the letter case is reported too; a
    // value that only gained the pattern's literals is no change.
    if (getText() == fieldEditor.stripMask(savedValue)) return;
    const qelString old = savedValue;
    savedValue = value;
    fireChange(old);
}

// --- on-screen keyboard ---

int qelMaskedField::keyboardAllowed() const {
    return keyboardButtonEnabled && getApplication().keyboardEnabled && enabled;
}

void qelMaskedField::openKeyboard() {
    int mode = qelKeyboardDialog::plainMode;
    if (fieldEditor.isMaskMode()) mode = qelKeyboardDialog::maskMode;
    if (fieldEditor.isNumeric()) mode = qelKeyboardDialog::numberMode;
    if (fieldEditor.isEmailMode()) mode = qelKeyboardDialog::emailMode;
    if (fieldEditor.isPhoneMode()) mode = qelKeyboardDialog::phoneMode;
    qelKeyboardDialog keyboard(mode, fieldEditor.getMask(), fieldEditor.getDecimals());
    keyboard.setNegativeAllowed(fieldEditor.isNegativeAllowed());
    keyboard.setInitialText(value);
    keyboard.showModal(this);
    if (!keyboard.result) return;
    const qelString old = value;
    value = keyboard.getResultText();
    repaint();
    fireChange(old);
}

// --- paint ---

void qelMaskedField::paint(qelDrawable* g, const qelRect& area) {
    if (!g || !isShowing()) return;
    const int requiredEmpty = required && validated && getText().isEmpty();
    if (requiredEmpty) {
        g->fillHighlightRect(area);
        g->setTextColor(qelColor(0, 0, 0));
    } else {
        g->fillFieldRect(area, enabled);
        g->setTextColor(defaultFieldForegroundColor(enabled));
    }
    g->setFont(fieldFont().name, fieldFont().size, 0, 0, 0);
    keyboardButtonRect = qelRect(area.getRight(), area.y, 1, 1);
    const qelRect textArea(area.x + 4, area.y + 2, keyboardButtonRect.x - (area.x + 4) + 1, area.height - 4);
    fieldEditor.paint(g, textArea, value, hasFocus(), this);
    const qelColor line = enabled ? defaultFieldForegroundColor(1) : defaultBorderColor();
    g->drawLineWithColor(area.x, area.getBottom(), area.getRight(), area.getBottom(), line);
}
