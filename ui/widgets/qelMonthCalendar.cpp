/*
 * Keeps a selected date and turns clicks and keys into changes of it. A full paint clears the hit
 * areas, numbers the day cells and lets the picker's layoutAreas place them; the mouse handlers
 * then test against the rectangles of that paint. Clicks that move the date go through changeDate,
 * which clamps, repaints and fires the SelectionEvent, while setDate and the keys change the
 * fields without an event.
 */
#include "ui/widgets/qelMonthCalendar.h"

#include <algorithm>

#include "foundation/qelDateTime.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTranslation.h"

namespace {
const char16_t* const monthNames[12] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                        u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
const char16_t* const weekdayNames[7] = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};
const qelColor todayFrame(255, 0, 0);
const qelColor black(0, 0, 0);

// One asker serves all calendars. As a local static it is built on the first call, so it is ready
// whatever the order in which other static objects are built.
qelMonthCalendar::SkipAsker& skipAsker() {
    static qelMonthCalendar::SkipAsker asker;
    return asker;
}

qelString padded(int value, int width) {
    qelString text = qelString::fromInt(value);
    text.padLeft(width, u'0');
    return text;
}

// Swaps the left and right gaps: in bounds at x = 10 and 100 wide, a rectangle at 20 and 30 wide
// moves to 70. Empty rectangles stay as they are, since they mark areas that were not laid out.
void mirror(qelRect& r, const qelRect& bounds) {
    if (r.width <= 0) return;
    r.x = bounds.x + bounds.getRight() - r.getRight();
}
}  // namespace

const char16_t* calendarMonthName(int index) { return index >= 0 && index < 12 ? monthNames[index] : u""; }

void qelMonthCalendar::setSkipAsker(SkipAsker asker) { skipAsker() = std::move(asker); }

qelMonthCalendar::qelMonthCalendar() { getCurrentDate(&year, &month, &day); }

qelMonthCalendar::~qelMonthCalendar() = default;

qelString qelMonthCalendar::getDate() const { return padded(year, 4) + padded(month, 2) + padded(day, 2); }

int qelMonthCalendar::formatDate(qelString& out) const {
    out = getDate();
    return 1;
}

// The month goes first because the highest day depends on it: 31 March changed to February ends on
// 28 or 29. The inner max keeps the bounds of std::clamp in order even for a month length below 1.
void qelMonthCalendar::clampDay() {
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, std::max(1, getDaysInMonth(year, month)));
}

void qelMonthCalendar::setDate(const qelString& text) {
    if (text.length() != 8) return;
    year = text.mid(0, 4).toLong();
    month = text.mid(4, 2).toLong();
    day = text.mid(6, 2).toLong();
    clampDay();
    repaint();
}

// The old text has to come from the caller, because the fields are overwritten before the event is
// filled. The event also goes out when the new date equals the old one.
void qelMonthCalendar::changeDate(int newYear, int newMonth, int newDay, const qelString& before) {
    year = newYear;
    month = newMonth;
    day = newDay;
    clampDay();
    repaint();
    SelectionEvent event;
    event.commandId = getId();
    event.sourceId = getId();
    event.selectedText = before;
    event.selectedExtraText = selectionText();
    event.text = event.selectedExtraText;
    fireSelectionChanged(&event);
}

void qelMonthCalendar::skip() {
    const SkipAsker& ask = skipAsker();
    if (!ask) return;
    qelString months, weeks, days;
    if (!ask(this, months, weeks, days)) return;
    // A month counts as 30 days here: 1 month, 2 weeks and 3 days make 47.
    const int total = days.toLong() + 7 * weeks.toLong() + 30 * months.toLong();
    if (total == 0) return;
    qelString date = getDate();
    addDaysToDate(date, total);
    int y = year, m = month, d = day;
    splitDate(date, &y, &m, &d);
    changeDate(y, m, d, qelString());
}

void qelMonthCalendar::mousePressed(MouseEvent* event) {
    requestFocus();
    if (!interactive) return;
    const int px = event->x, py = event->y;
    const qelString before = selectionText();
    if (skipRect.contains(px, py)) return skip();
    if (todayRect.contains(px, py)) {
        int y = 0, m = 0, d = 0;
        getCurrentDate(&y, &m, &d);
        return changeDate(y, m, d, before);
    }
    if (yearDownRect.contains(px, py)) {
        if (year > lowestYear) changeDate(year - 1, month, day, before);
        return;
    }
    if (yearUpRect.contains(px, py)) {
        if (year < 9999) changeDate(year + 1, month, day, before);
        return;
    }
    for (int m = 0; m < 12; ++m)
        if (monthRects[m].contains(px, py)) return changeDate(year, m + 1, day, before);
    // With firstCell 3, cell 17 is day 15. Cells outside the month have flag 0 and take no click.
    for (int i = 0; i < cellCount; ++i)
        if (cells[i].flag && cells[i].rect.contains(px, py)) return changeDate(year, month, i - firstCell + 1, before);
}

void qelMonthCalendar::mouseDoubleClicked(MouseEvent* event) { mousePressed(event); }

void qelMonthCalendar::mouseRightPressed(MouseEvent* event) {
    for (int m = 0; m < 12; ++m) {
        if (!monthRects[m].contains(event->x, event->y)) continue;
        qelPoint at;
        at.x = event->x;
        at.y = event->y;
        clientToScreen(&at);
        // The untranslated name is passed, the same text that paint hands to translateText.
        if (editLabelTranslation(this, at, monthNames[m], 1)) repaint();
        return;
    }
}

void qelMonthCalendar::keyTyped(KeyEvent* event) {
    if (!interactive || !isDigitChar(static_cast<char16_t>(event->keyCode))) return;
    // Digits are appended until the year has four: after Delete, the keys 2, 0, 2, 4 give 2, 20,
    // 202, 2024. A further digit leaves the year alone.
    if (year < 1000) year = year * 10 + (event->keyCode - '0');
    clampDay();
    repaint();
}

void qelMonthCalendar::keyDelete(KeyEvent*) {
    if (!interactive) return;
    year = 0;
    repaint();
}

void qelMonthCalendar::keyBackspace(KeyEvent*) {
    if (!interactive) return;
    if (year > 0) year /= 10;
    // A shortened year can shorten February: 29 February 2024 becomes year 202 and day 28.
    clampDay();
    repaint();
}

// A month of 31 days that starts on Wednesday has first = 3 and flags cells 3 to 33. The latest
// case, first = 6, ends at cell 36, so 42 cells are enough.
void qelMonthCalendar::numberCells() {
    const int first = std::max(0, getFirstWeekdayOfMonth(year, month, 1));
    const int length = getDaysInMonth(year, month);
    firstCell = first;
    for (int i = 0; i < cellCount; ++i) {
        const int number = i - first + 1;
        cells[i].flag = i >= first && number <= length ? 1 : 0;
    }
}

void qelMonthCalendar::mirrorForRightToLeft(const qelRect& bounds) {
    if (!isRightToLeftLanguage()) return;
    for (qelRect& r : monthRects) mirror(r, bounds);
    for (int i = 0; i < weekdayCount; ++i) mirror(weekdayRects[i], bounds);
    for (CStateRect& cell : cells) mirror(cell.rect, bounds);
}

void qelMonthCalendar::paint(qelDrawable* g, const qelRect& area) {
    if (!g || !paintEnabled) return;
    g->clearRect(area);
    if (!isShowing() || area.width == 0 || area.height == 0) return;
    g->setFont(defaultFontName(), 8, 0, 0, 0);
    g->fillRectWithColor(area, getBackgroundColor());
    // The old areas are cleared first, so that one the picker does not place this time is neither
    // drawn nor left clickable at its old spot. numberCells must follow the clearing, which resets
    // the flags, and it precedes layoutAreas so that a picker can already use firstCell.
    skipRect = todayRect = yearDownRect = yearUpRect = yearLabelRect = yearValueRect = qelRect();
    for (qelRect& r : monthRects) r = qelRect();
    for (CStateRect& cell : cells) cell = CStateRect();
    weekdayCount = 0;
    numberCells();
    layoutAreas(g, area);

    const qelString noImage;
    auto button = [&](const qelRect& r, const qelString& text, int selected) {
        if (r.width > 0) g->drawButton(r, text, 1, selected, 0, 1, noImage, 0, black, black, 0, 0, 1);
    };
    button(skipRect, translateText(u"Skip"), 0);
    button(todayRect, translateText(u"Today"), 0);
    g->setTextColor(getForegroundColor());
    if (yearLabelRect.width > 0) g->drawTextInRect(u" Year:", yearLabelRect, 0, 1, 1);
    if (yearValueRect.width > 0) g->drawTextInRect(padded(year, 4), yearValueRect, 4, 1, 1);
    if (yearDownRect.width > 0) g->drawLeftArrowButton(yearDownRect, 1, 0);
    if (yearUpRect.width > 0) g->drawRightArrowButton(yearUpRect, 1, 0);
    for (int m = 0; m < 12; ++m) {
        const qelRect& r = monthRects[m];
        if (r.width <= 0) continue;
        const qelString name = translateText(monthNames[m]);
        if (m + 1 == month && qelDrawable::isFlatTheme()) {
            g->fillTitleRect(r);
            g->setTextColor(defaultTitleForegroundColor());
            g->drawTextInRect(name, r, 4, 1, 1);
        } else {
            button(r, name, m + 1 == month);
        }
    }
    // The flat theme branch above may have left the title colour set.
    g->setTextColor(getForegroundColor());
    for (int i = 0; i < weekdayCount; ++i) g->drawTextInRect(weekdayNames[i % 7], weekdayRects[i], 4, 1, 1);
    paintCells(g);
    g->drawGreyBorder(area);
}

void qelMonthCalendar::paintCells(qelDrawable* g) {
    int ty = 0, tm = 0, td = 0;
    getCurrentDate(&ty, &tm, &td);
    for (int i = 0; i < cellCount; ++i) {
        const CStateRect& cell = cells[i];
        if (!cell.flag || cell.rect.width <= 0) continue;
        const int number = i - firstCell + 1;
        if (number == day) {
            g->fillSelectionRect(cell.rect);
            g->drawRectWithColor(cell.rect, defaultSelectionForegroundColor());
            g->setTextColor(defaultSelectionForegroundColor());
        } else {
            g->setTextColor(getForegroundColor());
        }
        g->drawTextInRect(padded(number, 2), cell.rect, 4, 1, 1);
        // Drawn last, so that the frame of today stays visible on top of the selection.
        if (year == ty && month == tm && number == td) g->drawRectWithColor(cell.rect, todayFrame);
    }
}
