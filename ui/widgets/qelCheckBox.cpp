/*
 * Draws a caption with a check mark and turns clicks and the space bar into a change of state plus
 * an event. Both inputs end in one private step that flips the state, repaints and notifies the
 * listeners, whereas setting the state from code only repaints.
 */
#include "ui/widgets/qelCheckBox.h"

#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTranslation.h"

namespace {
constexpr int spaceKey = 32;
}

qelCheckBox::qelCheckBox() : commandId(getId()) { qelComponent::className = className(); }

qelCheckBox::~qelCheckBox() = default;

void qelCheckBox::setText(const qelString& text) {
    caption = text;
    repaint();
}

void qelCheckBox::setChecked(int flag) {
    checked = flag;
    repaint();
}

void qelCheckBox::toggle() {
    if (!isEnabled() || !isShowing()) return;
    // The state changes before the event is fired, so a handler that asks isChecked gets the new
    // value. Any non-zero state becomes 0.
    checked = checked ? 0 : 1;
    repaint();
    ActionEvent event;
    event.commandId = commandId;
    event.text = caption;
    event.sourceId = getId();
    fireActionPerformed(&event);
}

void qelCheckBox::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    g->clearRect(area);
    if (!isShowing()) return;
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    g->drawCheckBox(area, caption, checked, isEnabled(), 0, hasFocus(), 0, textAlignment, 0);
}

void qelCheckBox::mousePressed(MouseEvent*) {
    if (!isEnabled() || !isShowing()) return;
    requestFocus();
    toggle();
}

void qelCheckBox::mouseDoubleClicked(MouseEvent* event) { mousePressed(event); }

void qelCheckBox::mouseRightPressed(MouseEvent* event) {
    if (editLabelTranslation(this, qelPoint(event->screenX, event->screenY), caption, 1)) repaint();
}

void qelCheckBox::keyTyped(KeyEvent* event) {
    // Enabled and showing are checked in toggle itself.
    if (hasFocus() && event->keyCode == spaceKey) toggle();
}

void qelCheckBox::focusGained(FocusEvent*) { repaint(); }

void qelCheckBox::focusLost(FocusEvent*) { repaint(); }
