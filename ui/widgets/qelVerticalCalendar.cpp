#include "ui/widgets/qelVerticalCalendar.h"

#include "foundation/qelDateTime.h"
#include "ui/core/qelDrawable.h"

namespace {
constexpr int weekColumns = 7;
constexpr int weekRows = 6;
constexpr int arrowWidth = 24;
}  // namespace

qelVerticalCalendar::qelVerticalCalendar() {
    qelComponent::className = className();
    lowestYear = 1583;
}

qelVerticalCalendar::~qelVerticalCalendar() = default;

void qelVerticalCalendar::getSelectedDateParts(int& outYear, int& outMonth, int& outDay) const {
    outYear = year;
    outMonth = month;
    outDay = day;
}

void qelVerticalCalendar::setDate(int newYear, int newMonth, int newDay) {
    if (newYear < 1900 || !isValidDate(newYear, newMonth, newDay)) return;
    year = newYear;
    month = newMonth;
    day = newDay;
    repaint();
}

void qelVerticalCalendar::setDateText(const qelString& text) {
    if (text.length() != 8) return;
    setDate(text.mid(0, 4).toLong(), text.mid(4, 2).toLong(), text.mid(6, 2).toLong());
}

void qelVerticalCalendar::layoutAreas(qelDrawable* g, const qelRect& area) {
    const qelRect inner(area.x + 5, area.y + 5, area.width - 10, area.height - 10);
    const int lineHeight = g->getLineHeight();
    const int headerHeight = lineHeight + 10;
    const int buttonWidth = g->getTextWidth(u"Today") + 16;
    skipRect = qelRect(inner.x, inner.y, buttonWidth, headerHeight);
    todayRect = qelRect(inner.getRight() + 1 - buttonWidth, inner.y, buttonWidth, headerHeight);
    yearDownRect = qelRect(skipRect.getRight() + 4, inner.y, arrowWidth, headerHeight);
    yearUpRect = qelRect(todayRect.x - 4 - arrowWidth, inner.y, arrowWidth, headerHeight);
    yearValueRect = qelRect(yearDownRect.getRight() + 1, inner.y, yearUpRect.x - yearDownRect.getRight() - 1,
                            headerHeight);

    const int monthTop = inner.y + headerHeight + 4;
    const int monthHeight = lineHeight + 8;
    const int monthWidth = inner.width / 6;
    for (int m = 0; m < 12; ++m) {
        const int column = m % 6;
        qelRect r(inner.x + column * monthWidth, monthTop + (m / 6) * monthHeight, monthWidth, monthHeight);
        if (column == 5) r.width = inner.getRight() + 1 - r.x;
        monthRects[m] = r;
    }

    const int weekTop = monthTop + 2 * monthHeight + 4;
    const int weekHeadHeight = lineHeight + 6;
    const int cellWidth = inner.width / weekColumns;
    const int cellHeight = (inner.getBottom() + 1 - (weekTop + weekHeadHeight)) / weekRows;
    weekdayCount = weekColumns;
    for (int c = 0; c < weekColumns; ++c) {
        qelRect column(inner.x + c * cellWidth, weekTop, cellWidth, weekHeadHeight);
        if (c == weekColumns - 1) column.width = inner.getRight() + 1 - column.x;
        weekdayRects[c] = column;
        for (int r = 0; r < weekRows; ++r)
            cells[r * weekColumns + c].rect =
                qelRect(column.x, weekTop + weekHeadHeight + r * cellHeight, column.width, cellHeight);
    }
    mirrorForRightToLeft(inner);
}
