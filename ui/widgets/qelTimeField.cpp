/*
 * Edits a time held as a 12-hour number, a minute and an AM/PM text, and converts it to and from
 * 24-hour text in setTime and getTime. paint lays out the three boxes and the mouse handlers test
 * points against that stored layout, so a click refers to what was last painted. The clicked box
 * becomes selectedPart, which the cursor keys then step, while the wheel steps the box under the
 * pointer. A disabled field can still be copied and its boxes selected, but mouse and keys do not
 * change its value.
 */
#include "ui/widgets/qelTimeField.h"

#include <algorithm>

#include "foundation/qelUtilities.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelWindow.h"
#include "ui/widgets/qelPopupMenu.h"

namespace {
qelString twoDigits(int value) {
    qelString text = qelString::fromInt(value);
    text.padLeft(2, u'0');
    return text;
}

int readNumber(const qelString& text) {
    qelString digits = text;
    return digits.stripLeadingZeros().toInt();
}

constexpr int copyCommand = 1;
constexpr int pasteCommand = 2;
}  // namespace

qelTimeField::qelTimeField() { qelComponent::className = className(); }

qelTimeField::~qelTimeField() = default;

void qelTimeField::setHourMinute(int h, int m) {
    minute = std::clamp(m, 0, 59);
    // Hours 0 and 12 both show as 12: 0 becomes 12 AM, 12 becomes 12 PM, and 15 becomes 3 PM.
    if (h == 0) {
        hour = 12;
        amPm = u"AM";
    } else if (h < 12) {
        hour = h;
        amPm = u"AM";
    } else if (h == 12) {
        hour = 12;
        amPm = u"PM";
    } else {
        hour = h - 12;
        amPm = u"PM";
    }
    repaint();
}

void qelTimeField::setTime(const qelString& text) {
    if (text.length() != 4) return;
    setHourMinute(readNumber(text.mid(0, 2)), readNumber(text.mid(2, 2)));
}

qelString qelTimeField::getTime() const {
    int h = hour;
    // 3 PM gives 15, 12 PM stays 12 and 12 AM gives 0. Stepping down can bring hour to 0, which
    // reads like 12: 0 PM gives 12 and 0 AM gives 0.
    if (isPm() && h < 12) h += 12;
    else if (!isPm() && amPm.equalsNoCase(u"AM") && h == 12) h = 0;
    return twoDigits(h) + twoDigits(minute);
}

void qelTimeField::toggleAmPm() {
    amPm = isPm() ? u"AM" : u"PM";
    repaint();
}

void qelTimeField::copyTime() {
    if (getWindow()) copyTextToClipboard(getTime());
}

void qelTimeField::pasteTime() {
    if (!isEnabled() || !getWindow()) return;
    qelString text;
    if (getClipboardText(text) && text.length() == 4) {
        setTime(text);
        repaint();
    }
}

void qelTimeField::arrowStep(int part, int direction) {
    // Each value stops at its end and nothing carries over: minute 59 stays 59 and the hour is
    // untouched. Repainting is left to the caller.
    if (part == hourPart) {
        if (direction > 0 && hour < 12) ++hour;
        if (direction < 0 && hour > 0) --hour;
    } else if (part == minutePart) {
        if (direction > 0 && minute < 59) ++minute;
        if (direction < 0 && minute > 0) --minute;
    } else if (part == amPmPart) {
        if (direction > 0 && !isPm()) amPm = u"PM";
        if (direction < 0 && isPm()) amPm = u"AM";
    }
}

// Of the handlers, mousePressed alone comes through here; keys and wheel call arrowStep directly,
// so an override changes just the arrow clicks.
void qelTimeField::stepMinuteByArrow(int direction) { arrowStep(minutePart, direction); }

void qelTimeField::paint(qelDrawable* g, const qelRect& area) {
    if (!g || !paintEnabled) return;
    g->clearRect(area);
    if (!isShowing() || area.width == 0 || area.height == 0) return;
    if (isEnabled())
        g->drawButton(area, qelString(), 1, 0, 0, 1, qelString(), 0, qelColor(0, 0, 0), qelColor(0, 0, 0), 0, 0, 1);
    else
        g->fillRectWithColor(area, defaultWindowBackgroundColor());
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    // Must precede the drawing, which reads the boxes; the early returns above leave the previous
    // layout in force for the mouse handlers.
    layout.compute(area);
    const bool focused = hasFocus();
    for (int i = 0; i < 3; ++i) {
        const qelRect& box = layout.part[i];
        if (focused && selectedPart == i + 1) {
            g->fillGradient(box, defaultSelectionBackgroundColor(), defaultSelectionBackgroundColor());
            g->setTextColor(defaultSelectionForegroundColor());
        } else {
            g->setTextColor(defaultButtonForegroundColor());
        }
        const qelString value = i == 0 ? twoDigits(hour) : i == 1 ? twoDigits(minute) : amPm;
        g->drawTextInRect(qelString(u" ") + value, box, 0, 1, 1);
        g->drawGreyBorder(box);
    }
    // The arrows lie inside the boxes, so they are drawn after the fills that would cover them.
    static const int arrowOrder[3] = {0, 1, 2};
    layout.drawArrows(g, arrowOrder);
    g->drawGreyBorder(area);
}

void qelTimeField::mousePressed(MouseEvent* event) {
    requestFocus();
    const int index = layout.partAt(event->x, event->y);
    if (index >= 0) {
        const int part = index + 1;
        selectedPart = part;
        if (isEnabled()) {
            int direction = 0;
            if (layout.up[index].contains(event->x, event->y)) direction = 1;
            else if (layout.down[index].contains(event->x, event->y)) direction = -1;
            if (direction != 0 && part == minutePart) stepMinuteByArrow(direction);
            else if (direction != 0) arrowStep(part, direction);
        }
    }
    repaint();
}

// The second press of a fast pair counts as a press of its own, so quick clicks on an arrow keep
// stepping.
void qelTimeField::mouseDoubleClicked(MouseEvent* event) { mousePressed(event); }

void qelTimeField::mouseRightPressed(MouseEvent* event) {
    qelPoint at;
    at.x = event->x;
    at.y = event->y;
    clientToScreen(&at);
    qelPopupMenu menu;
    menu.addItem(u"Copy", copyCommand, 1);
    if (isEnabled()) menu.addItem(u"Paste", pasteCommand, 1);
    const int chosen = menu.show(at.x, at.y, getWindow());
    if (chosen == copyCommand) copyTime();
    else if (chosen == pasteCommand) pasteTime();
}

void qelTimeField::mouseWheel(MouseEvent* event) {
    if (!isEnabled() || event->wheelDelta == 0) return;
    const int index = layout.partAt(event->x, event->y);
    if (index < 0) return;
    // One step per event, whatever the size of wheelDelta; selectedPart stays as it was.
    arrowStep(index + 1, event->wheelDelta > 0 ? 1 : -1);
    repaint();
}

void qelTimeField::keyTyped(KeyEvent* event) {
    if (!isEnabled() || !event->ctrlDown) return;
    const int code = event->keyCode;
    if (code == 'C' || code == 'c') copyTime();
    else if (code == 'V' || code == 'v') pasteTime();
}

void qelTimeField::keyUp(KeyEvent*) {
    if (!isEnabled()) return;
    // AM/PM is set here and not by arrowStep: the Up key gives AM, while the up arrow gives PM.
    if (selectedPart == amPmPart) {
        if (isPm()) amPm = u"AM";
    } else {
        arrowStep(selectedPart, 1);
    }
    repaint();
}

void qelTimeField::keyDown(KeyEvent*) {
    if (!isEnabled()) return;
    if (selectedPart == amPmPart) {
        if (!isPm()) amPm = u"PM";
    } else {
        arrowStep(selectedPart, -1);
    }
    repaint();
}

void qelTimeField::keyLeft(KeyEvent*) {
    if (selectedPart > hourPart) --selectedPart;
    repaint();
}

void qelTimeField::keyRight(KeyEvent*) {
    if (selectedPart < amPmPart) ++selectedPart;
    repaint();
}

void qelTimeField::keyInsert(KeyEvent* event) {
    if (!isEnabled()) return;
    // Ctrl is tested first, so with both keys held the time is copied.
    if (event->ctrlDown) copyTime();
    else if (event->shiftDown) pasteTime();
}

void qelTimeField::focusGained(FocusEvent*) { repaint(); }

void qelTimeField::focusLost(FocusEvent*) { repaint(); }
