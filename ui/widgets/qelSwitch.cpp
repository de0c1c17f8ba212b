#include "ui/widgets/qelSwitch.h"

#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"

qelSwitch::qelSwitch() { qelComponent::className = className(); }

qelSwitch::~qelSwitch() = default;

void qelSwitch::setLabels(const qelString& on, const qelString& off) {
    if (on.isEmpty() && off.isEmpty()) return;
    onLabel = on;
    offLabel = off;
    repaint();
}

void qelSwitch::setState(const qelString& value) {
    if (!value.equalsNoCase(onLabel) && !value.equalsNoCase(offLabel)) return;
    state = value;
    repaint();
}

void qelSwitch::paintHalf(qelDrawable* g, const qelRect& half, const qelString& label) {
    const qelRect box(half.x + 2, half.y, 14, half.height);
    g->drawCheckBox(box, qelString(), state.equalsNoCase(label), enabled, 0, 0, 0, 4, 1);
    const int textLeft = box.getRight() + 1 + 4;
    g->drawTextInRect(label, qelRect(textLeft, half.y, half.getRight() + 1 - textLeft, half.height), 4, 1, 1);
}

void qelSwitch::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    g->fillRectWithColor(area, defaultWindowBackgroundColor());
    const qelColor oldText = g->getTextColor();
    g->setTextColor(defaultWindowForegroundColor());
    onRect = qelRect(area.x, area.y, area.width / 2, area.height);
    offRect = qelRect(onRect.getRight() + 1, area.y, area.width - onRect.width, area.height);
    paintHalf(g, onRect, onLabel);
    paintHalf(g, offRect, offLabel);
    g->setTextColor(oldText);
}

void qelSwitch::choose(const qelString& label, const MouseEvent* event) {
    if (state.equalsNoCase(label)) return;
    state = label;
    repaint();
    ActionEvent action;
    action.commandId = 1;
    action.sourceId = getId();
    action.text = label;
    action.commandText = label;
    action.x = event->x;
    action.y = event->y;
    fireActionPerformed(&action);
}

void qelSwitch::mousePressed(MouseEvent* event) {
    if (!event) return;
    requestFocus();
    if (onRect.contains(event->x, event->y)) choose(onLabel, event);
    else if (offRect.contains(event->x, event->y)) choose(offLabel, event);
}

void qelSwitch::toggle() {
    state = state.equalsNoCase(onLabel) ? offLabel : onLabel;
    repaint();
}

void qelSwitch::keyLeft(KeyEvent*) { toggle(); }

void qelSwitch::keyRight(KeyEvent*) { toggle(); }
