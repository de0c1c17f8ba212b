#include "ui/widgets/qelYearMonthCalendar.h"

#include "ui/core/qelDrawable.h"

qelYearMonthCalendar::qelYearMonthCalendar() {
    qelComponent::className = className();
    // A month picker's day never matters; the first always exists.
    day = 1;
    lowestYear = 1583;
}

qelYearMonthCalendar::~qelYearMonthCalendar() = default;

qelString qelYearMonthCalendar::selectionText() const { return getDate().left(6); }

void qelYearMonthCalendar::getSelection(qelString& text, int& outYear, int& outMonth) const {
    text = selectionText();
    outYear = year;
    outMonth = month;
}

void qelYearMonthCalendar::setYearMonth(int newYear, int newMonth) {
    if (newMonth < 1 || newMonth > 12 || newYear < 0 || newYear > 9999) return;
    year = newYear;
    month = newMonth;
    repaint();
}

void qelYearMonthCalendar::layoutAreas(qelDrawable*, const qelRect& area) {
    const qelRect inner(area.x + 10, area.y + 10, area.width - 21, area.height - 21);
    const qelRect header(inner.x + 3, inner.y + 3, inner.width - 6, 27);
    yearDownRect = qelRect(header.x, header.y, 25, 25);
    yearUpRect = qelRect(header.getRight() - 24, header.y, 25, 25);
    yearValueRect = qelRect(yearDownRect.getRight() + 1, header.y, yearUpRect.x - yearDownRect.getRight() - 1, 25);
    const qelRect months(header.x, header.getBottom() + 2, header.width, inner.getBottom() - (header.getBottom() + 2));
    const int columnWidth = months.width / 3;
    const int rowHeight = months.height / 4;
    for (int m = 0; m < 12; ++m) {
        const int column = m % 3;
        qelRect r(months.x + column * (columnWidth - 1), months.y + (m / 3) * (rowHeight - 1), columnWidth,
                  rowHeight);
        if (column == 2 || r.getRight() > months.getRight()) r.width = months.getRight() + 1 - r.x;
        monthRects[m] = r;
    }
    mirrorForRightToLeft(months);
}
