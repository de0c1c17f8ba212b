#include "ui/widgets/qelHorizontalCalendar.h"

#include "ui/core/qelDrawable.h"

namespace {
constexpr int columns = 21;
constexpr int arrowWidth = 20;
}  // namespace

qelHorizontalCalendar::qelHorizontalCalendar() { qelComponent::className = className(); }

qelHorizontalCalendar::~qelHorizontalCalendar() = default;

void qelHorizontalCalendar::layoutAreas(qelDrawable* g, const qelRect& area) {
    const qelRect inner(area.x + 10, area.y + 10, area.width - 20, area.height - 20);
    const int lineHeight = g->getLineHeight();
    const qelRect bar(inner.x + 5, inner.y + 5, inner.width - 10, lineHeight + 6);

    const int skipWidth = g->getTextWidth(u"  Skip  ");
    const int labelWidth = g->getTextWidth(u" Year: ") + 6;
    const int valueWidth = g->getTextWidth(u" 9999 ") + 6;
    const int todayWidth = g->getTextWidth(u"Today") + 20;
    const int monthWidth = (bar.width - todayWidth - valueWidth - labelWidth - skipWidth - 47) / 12;

    skipRect = qelRect(bar.x, bar.y, skipWidth, bar.height);
    yearLabelRect = qelRect(skipRect.getRight() + 1 + 5, bar.y, labelWidth, bar.height);
    yearDownRect = qelRect(yearLabelRect.getRight() + 2, bar.y, arrowWidth, bar.height);
    yearUpRect = qelRect(yearDownRect.getRight() + 1, bar.y, arrowWidth, bar.height);
    yearValueRect = qelRect(yearUpRect.getRight() + 1, bar.y, valueWidth, bar.height);
    todayRect = qelRect(yearValueRect.getRight() + 1 + 3, bar.y, todayWidth, bar.height);
    for (int m = 0; m < 12; ++m) {
        const int x = bar.getRight() - monthWidth - (11 - m) * monthWidth;
        monthRects[m] = qelRect(x, bar.y, monthWidth + 1, bar.height);
    }

    const int cellWidth = bar.width / columns;
    const int rowLeft = bar.x + (bar.width - columns * cellWidth) / 2;
    const int headerTop = bar.getBottom() + 1 + 2;
    const int headerHeight = lineHeight + 9;
    const int cellHeight = lineHeight + 6;
    weekdayCount = columns;
    for (int c = 0; c < columns; ++c) {
        qelRect column(rowLeft + c * cellWidth, headerTop, cellWidth + 1, headerHeight);
        if (c == 0) {
            column.width += column.x - inner.x;
            column.x = inner.x;
        }
        if (c == columns - 1) column.width = inner.getRight() - column.x + 1;
        weekdayRects[c] = column;
        for (int r = 0; r < 2; ++r) {
            qelRect cell = column;
            cell.y = headerTop + headerHeight + r * cellHeight;
            cell.height = cellHeight;
            cells[r * columns + c].rect = cell;
        }
    }
    mirrorForRightToLeft(inner);
}
