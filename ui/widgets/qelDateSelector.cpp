#include "ui/widgets/qelDateSelector.h"

#include <algorithm>

#include "foundation/qelDateTime.h"
#include "ui/core/qelDrawable.h"

namespace {
const char16_t* const monthNames[12] = {u"JAN", u"FEB", u"MAR", u"APR", u"MAY", u"JUN",
                                        u"JUL", u"AUG", u"SEP", u"OCT", u"NOV", u"DEC"};

qelString padded(int value, int width) {
    qelString text = qelString::fromInt(value);
    text.padLeft(width, u'0');
    return text;
}

int readNumber(const qelString& text) {
    qelString digits = text;
    return digits.stripLeadingZeros().toInt();
}
}  // namespace

qelDateSelector::qelDateSelector() {
    qelComponent::className = className();
    getCurrentDate(&year, &month, &day);
}

qelDateSelector::~qelDateSelector() = default;

int qelDateSelector::daysInMonth() const { return std::max(1, getDaysInMonth(year, month)); }

void qelDateSelector::clampDay() {
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, daysInMonth());
}

void qelDateSelector::setDate(const qelString& text) {
    if (text.length() == 8) {
        year = readNumber(text.mid(0, 4));
        month = readNumber(text.mid(4, 2));
        day = readNumber(text.mid(6, 2));
        clampDay();
    } else {
        getCurrentDate(&year, &month, &day);
    }
    repaint();
}

qelString qelDateSelector::getDate() const { return padded(year, 4) + padded(month, 2) + padded(day, 2); }

void qelDateSelector::wrapStep(int part, int direction) {
    const int length = daysInMonth();
    if (part == monthPart) {
        if (direction > 0) month = month >= 12 ? 1 : month + 1;
        else month = month <= 1 ? 12 : month - 1;
    } else if (part == dayPart) {
        if (direction > 0) day = day >= length ? 1 : day + 1;
        else day = day <= 1 ? length : day - 1;
    } else if (part == yearPart) {
        year += direction;
    }
    clampDay();
}

void qelDateSelector::pageStep(int part, int direction) {
    if (part == monthPart) month = std::clamp(month + 6 * direction, 1, 12);
    else if (part == dayPart) day = std::clamp(day + 10 * direction, 1, daysInMonth());
    else if (part == yearPart) year = std::clamp(year + 10 * direction, 1, 9999);
    clampDay();
}

void qelDateSelector::arrowStep(int part, int direction) {
    if (part == monthPart) {
        if (direction > 0 && month < 12) ++month;
        if (direction < 0 && month > 1) --month;
    } else if (part == dayPart) {
        if (direction > 0 && day < daysInMonth()) ++day;
        if (direction < 0 && day > 1) --day;
    } else if (part == yearPart) {
        if (direction > 0 && year < 9999) ++year;
        if (direction < 0 && year > 1900) --year;
    }
    clampDay();
}

void qelDateSelector::paint(qelDrawable* g, const qelRect& area) {
    if (!g || !paintEnabled) return;
    g->clearRect(area);
    if (!isShowing() || area.width == 0 || area.height == 0) return;
    g->fillRectWithColor(area, getBackgroundColor());
    layout.compute(area);
    const bool focused = hasFocus();
    for (int i = 0; i < 3; ++i) {
        const qelRect& box = layout.part[i];
        if (focused && selectedPart == i) {
            g->fillGradient(box, defaultSelectionBackgroundColor(), defaultSelectionBackgroundColor());
            g->setTextColor(defaultSelectionForegroundColor());
        } else {
            g->fillGradient(box, getBackgroundColor(), getBackgroundColor());
            g->setTextColor(getForegroundColor());
        }
        qelString text(u" ");
        if (i == monthPart) {
            if (month >= 1 && month <= 12) text += monthNames[month - 1];
        } else {
            text += padded(i == dayPart ? day : year, 2);
        }
        g->drawTextInRect(text, box, 0, 1, 1);
        if (i != yearPart) g->drawLine(box.getRight(), box.y, box.getRight(), box.getBottom());
    }
    static const int arrowOrder[3] = {yearPart, monthPart, dayPart};
    layout.drawArrows(g, arrowOrder);
    g->drawGreyBorder(area);
}

void qelDateSelector::mousePressed(MouseEvent* event) {
    requestFocus();
    const int part = layout.partAt(event->x, event->y);
    if (part == noPart) return;
    selectedPart = part;
    if (acceptsInput()) {
        if (layout.up[part].contains(event->x, event->y)) arrowStep(part, 1);
        else if (layout.down[part].contains(event->x, event->y)) arrowStep(part, -1);
    }
    repaint();
}

void qelDateSelector::mouseDoubleClicked(MouseEvent* event) { mousePressed(event); }

void qelDateSelector::mouseWheel(MouseEvent* event) {
    if (!acceptsInput() || event->wheelDelta == 0) return;
    int px = 0, py = 0;
    getMousePosition(&px, &py);
    const int part = layout.partAt(px, py);
    if (part == noPart) return;
    wrapStep(part, event->wheelDelta < 0 ? 1 : -1);
    repaint();
}

void qelDateSelector::stepSelectedPart(bool paging, int direction) {
    if (!acceptsInput() || selectedPart == noPart) return;
    if (paging) pageStep(selectedPart, direction);
    else wrapStep(selectedPart, direction);
    repaint();
}

void qelDateSelector::keyUp(KeyEvent*) { stepSelectedPart(false, 1); }

void qelDateSelector::keyDown(KeyEvent*) { stepSelectedPart(false, -1); }

void qelDateSelector::keyPageUp(KeyEvent*) { stepSelectedPart(true, 1); }

void qelDateSelector::keyPageDown(KeyEvent*) { stepSelectedPart(true, -1); }

void qelDateSelector::keyLeft(KeyEvent*) {
    selectedPart = selectedPart <= monthPart ? yearPart : selectedPart - 1;
    repaint();
}

void qelDateSelector::keyRight(KeyEvent*) {
    selectedPart = selectedPart >= yearPart || selectedPart == noPart ? monthPart : selectedPart + 1;
    repaint();
}

int qelDateSelector::keyTab(KeyEvent* event) {
    if (event->shiftDown) {
        if (selectedPart <= monthPart) return 0;
        --selectedPart;
    } else {
        if (selectedPart >= yearPart) return 0;
        ++selectedPart;
    }
    repaint();
    return 1;
}

void qelDateSelector::focusGained(FocusEvent*) {
    selectedPart = monthPart;
    repaint();
}

void qelDateSelector::focusLost(FocusEvent*) { repaint(); }
