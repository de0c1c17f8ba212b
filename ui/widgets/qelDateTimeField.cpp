#include "ui/widgets/qelDateTimeField.h"

#include <algorithm>

#include "foundation/qelDateTime.h"
#include "foundation/qelServices.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelWindow.h"

namespace {

const char16_t* const dateMask = u"dd/dd/dddd";
const char16_t* const dateTimeMask = u"dd/dd/dddd-tt:tt";
const char16_t* const positionMap = u"45/67/0123-01:23";
constexpr int segmentTable[16] = {1, 1, 0, 2, 2, 0, 3, 3, 3, 3, 0, 4, 4, 0, 5, 5};

qelString firstDigits(const qelString& text) {
    qelString digits;
    for (int i = 0; i < text.length() && digits.length() < 8; ++i)
        if (text.isDigitAt(i)) digits += text.charAt(i);
    return digits;
}

}  // namespace

qelDateTimeField::qelDateTimeField() {
    qelComponent::className = u"qelDateTimeField";
    displayMask = dateMask;
    getTodayDate(dateDigits);
    rebuildDisplay();
}

qelDateTimeField::~qelDateTimeField() = default;

int qelDateTimeField::daysInMonth(int month, int year) {
    switch (month) {
        case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
        case 4: case 6: case 9: case 11: return 30;
        case 2: return ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 29 : 28;
        default: return 0;
    }
}

void qelDateTimeField::setDateTime(const qelString& date, const qelString& time) {
    dateDigits = firstDigits(date);
    timeDigits = firstDigits(time);
    rebuildDisplay();
    repaint();
}

void qelDateTimeField::setDateAndTimeMode() {
    displayMask = dateTimeMask;
    rebuildDisplay();
    repaint();
}

void qelDateTimeField::rebuildDisplay() {
    display = displayMask;
    for (int i = 0; i < display.length(); ++i) {
        const char16_t m = displayMask.charAt(i);
        if (m != u'd' && m != u't') continue;
        const qelString& digits = m == u'd' ? dateDigits : timeDigits;
        const int index = positionMap[i] - u'0';
        display.setCharAt(i, index < digits.length() ? digits.charAt(index) : u'0');
    }
    caret = std::clamp(caret, 0, display.length());
}

void qelDateTimeField::getDateTime(qelString& date, qelString& time) const {
    date = u"00000000";
    time = u"0000";
    for (int i = 0; i < display.length(); ++i) {
        const char16_t m = displayMask.charAt(i);
        if ((m != u'd' && m != u't') || !display.isDigitAt(i)) continue;
        qelString& target = m == u'd' ? date : time;
        const int index = positionMap[i] - u'0';
        if (index < target.length()) target.setCharAt(index, display.charAt(i));
    }
}

void qelDateTimeField::setCaret(int position) { caret = std::clamp(position, 0, display.length()); }

int qelDateTimeField::isDigitPosition(int position) const {
    if (position < 0 || position >= displayMask.length()) return 0;
    const char16_t m = displayMask.charAt(position);
    return m == u'd' || m == u't';
}

int qelDateTimeField::segmentAt(int position) const {
    return (position >= 0 && position < display.length() && position < 16) ? segmentTable[position] : literal;
}

int qelDateTimeField::segmentValue(int segment) const {
    int value = 0;
    for (int i = 0; i < display.length(); ++i)
        if (segmentAt(i) == segment) value = value * 10 + (display.isDigitAt(i) ? display.charAt(i) - u'0' : 0);
    return value;
}

void qelDateTimeField::setSegmentValue(int segment, int value) {
    for (int i = display.length() - 1; i >= 0; --i) {
        if (segmentAt(i) != segment) continue;
        display.setCharAt(i, static_cast<char16_t>(u'0' + value % 10));
        value /= 10;
    }
}

void qelDateTimeField::stepMonth(int direction) {
    int month = segmentValue(monthSegment), year = segmentValue(yearSegment);
    if (direction > 0) {
        month = month + 1 < 1 ? 1 : month + 1;
        if (month > 12) {
            month = 1;
            ++year;
        }
    } else if (month < 2) {
        month = 12;
        if (year > 0) --year;
    } else {
        --month;
    }
    setSegmentValue(monthSegment, month);
    setSegmentValue(yearSegment, year);
    setSegmentValue(daySegment, std::min(segmentValue(daySegment), daysInMonth(month, year)));
}

void qelDateTimeField::stepDay(int direction) {
    int day = segmentValue(daySegment), month = segmentValue(monthSegment), year = segmentValue(yearSegment);
    if (direction > 0) {
        if (day < daysInMonth(month, year)) {
            ++day;
        } else {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    } else if (day > 1) {
        --day;
    } else {
        if (--month < 1) {
            month = 12;
            if (year > 0) --year;
        }
        day = daysInMonth(month, year);
    }
    setSegmentValue(daySegment, day);
    setSegmentValue(monthSegment, month);
    setSegmentValue(yearSegment, year);
}

void qelDateTimeField::stepSegment(int segment, int direction) {
    const int value = segmentValue(segment);
    switch (segment) {
        case monthSegment: stepMonth(direction); break;
        case daySegment: stepDay(direction); break;
        case yearSegment:
            if (direction > 0) {
                setSegmentValue(segment, (value + 1 < 1 || value + 1 > 9999) ? 1 : value + 1);
            } else if (value > 0) {
                setSegmentValue(segment, value - 1);
            }
            break;
        case hourSegment:
            setSegmentValue(segment, direction > 0 ? (value + 1 >= 24 ? 0 : value + 1) : (value < 1 ? 23 : value - 1));
            break;
        case minuteSegment:
            setSegmentValue(segment, direction > 0 ? (value + 1 >= 60 ? 0 : value + 1) : (value < 1 ? 59 : value - 1));
            break;
        default: return;
    }
    repaint();
}

void qelDateTimeField::stepRight() {
    if (caret >= display.length()) return;
    ++caret;
    while (caret < display.length() && !isDigitPosition(caret)) ++caret;
}

void qelDateTimeField::stepLeft() {
    if (caret <= 0) return;
    --caret;
    while (caret > 0 && !isDigitPosition(caret)) --caret;
}

// --- keys ---

void qelDateTimeField::keyTyped(KeyEvent* event) {
    if (!enabled) return;
    const char16_t ch = event->keyChar;
    if (event->ctrlDown && (ch == u'C' || ch == u'c')) {
        copyDisplay();
        return;
    }
    if (event->ctrlDown && (ch == u'V' || ch == u'v')) {
        pasteDisplay();
        return;
    }
    caret = std::clamp(caret, 0, display.length());
    if (caret >= displayMask.length() || ch < u'0' || ch > u'9') return;
    if (!isDigitPosition(caret)) stepRight();
    if (!isDigitPosition(caret)) return;
    display.setCharAt(caret, ch);
    stepRight();
    repaint();
}

void qelDateTimeField::keyUp(KeyEvent*) { stepSegment(segmentAt(caret), 1); }

void qelDateTimeField::keyDown(KeyEvent*) { stepSegment(segmentAt(caret), -1); }

void qelDateTimeField::keyLeft(KeyEvent*) {
    stepLeft();
    repaint();
}

void qelDateTimeField::keyRight(KeyEvent*) {
    stepRight();
    repaint();
}

void qelDateTimeField::keyHome(KeyEvent*) {
    if (caret == 0) return;
    caret = 0;
    repaint();
}

void qelDateTimeField::keyEnd(KeyEvent*) {
    if (caret == displayMask.length()) return;
    caret = displayMask.length();
    repaint();
}

void qelDateTimeField::keyBackspace(KeyEvent*) {
    if (!enabled) return;
    const int before = caret;
    stepLeft();
    if (caret == before || !isDigitPosition(caret)) return;
    display.setCharAt(caret, u'0');
    repaint();
}

void qelDateTimeField::keyDelete(KeyEvent*) {
    if (!enabled) return;
    if (isDigitPosition(caret)) {
        display.setCharAt(caret, u'0');
        stepRight();
    }
    repaint();
}

void qelDateTimeField::keyInsert(KeyEvent* event) {
    if (!enabled) return;
    if (event->ctrlDown) copyDisplay();
    if (event->shiftDown) pasteDisplay();
}

void qelDateTimeField::keyEnter(KeyEvent*) {
    ActionEvent action;
    action.commandId = getId();
    action.sourceId = getId();
    action.text = display;
    fireActionPerformed(&action);
}

void qelDateTimeField::copyDisplay() {
    if (getWindow()) getClipboard().setText(display);
}

void qelDateTimeField::pasteDisplay() {
    qelString text;
    if (!getWindow() || !getClipboard().getText(text) || text.length() != displayMask.length()) return;
    display = text;
    repaint();
}

// --- mouse, focus, paint ---

void qelDateTimeField::mousePressed(MouseEvent* event) {
    requestFocus();
    lastClick.x = event->x;
    lastClick.y = event->y;
    clickPending = 1;
    repaint();
}

void qelDateTimeField::mouseRightPressed(MouseEvent* event) { mousePressed(event); }

void qelDateTimeField::focusGained(FocusEvent*) { repaint(); }

void qelDateTimeField::focusLost(FocusEvent*) { repaint(); }

void qelDateTimeField::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    g->fillFieldRect(area, enabled);
    g->setFont(fieldFont().name, fieldFont().size, 0, 0, 0);
    textRect = qelRect(area.x + 4, area.y, area.width - 8, area.height);
    const qelColor oldText = g->getTextColor();
    g->setTextColor(defaultFieldForegroundColor(enabled));
    g->drawTextInRect(display, textRect, 0, 1, 1);
    const int charWidth = std::max(1, g->getTextWidth(qelString(u"0")));
    if (clickPending) {
        clickPending = 0;
        caret = std::clamp((lastClick.x - textRect.x + charWidth / 2) / charWidth, 0, display.length());
    }
    if (hasFocus()) {
        const int cx = textRect.x + caret * charWidth;
        g->drawLineWithColor(cx, area.y + 3, cx, area.y + area.height - 3, defaultFieldForegroundColor(enabled));
    }
    g->setTextColor(oldText);
    g->drawGreyBorder(area);
}
