// The horizontal calendar in a shown frame: the strip as painted, the day
// cells of a month, the year arrows, the month buttons, Today and Skip, the
// typed year and the SelectionEvents.

#include <string>
#include <vector>

#include "ButtonGridHostFrame.h"
#include "foundation/qelDateTime.h"
#include "ui/core/qelSelectionHandler.h"
#include "ui/widgets/qelHorizontalCalendar.h"
#include "ui/widgets/qelVerticalCalendar.h"
#include "ui/widgets/qelYearMonthCalendar.h"

namespace {

using widgetHost::WidgetTest;

struct Selections : qelSelectionHandler {
    void selectionChanged(SelectionEvent* e) override {
        events.push_back(e->selectedText.toUtf8() + ">" + e->selectedExtraText.toUtf8());
        EXPECT_EQ(e->sourceId, e->commandId);
    }
    std::vector<std::string> events;
};

class HorizontalCalendarTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        calendar.setSelectionHandler(&selections);
    }
    void TearDown() override {
        qelMonthCalendar::setSkipAsker({});
        WidgetTest::TearDown();
    }
    qelHorizontalCalendar calendar;
    Selections selections;
};

TEST_F(HorizontalCalendarTest, MonthStartingOnSaturdayFillsCellsSixToThirtySix) {
    calendar.setDate(u"20240601");
    show(calendar, 860, 130, [&] {
        for (int i = 0; i < qelMonthCalendar::cellCount; ++i)
            EXPECT_EQ(calendar.cells[i].flag, i >= 6 && i <= 35 ? 1 : 0) << i;
        calendar.setDate(u"20230701");
        for (int i = 0; i < qelMonthCalendar::cellCount; ++i)
            EXPECT_EQ(calendar.cells[i].flag, i >= 6 && i <= 36 ? 1 : 0) << i;
        // Empty cells do not react; a day cell picks its day.
        clickAt(calendar.cells[3].rect);
        clickAt(calendar.cells[37].rect);
        EXPECT_TRUE(selections.events.empty());
        clickAt(calendar.cells[20].rect);
        EXPECT_EQ(calendar.getDate(), u"20230715");
        EXPECT_EQ(selections.events, (std::vector<std::string>{"20230701>20230715"}));
    });
}

TEST_F(HorizontalCalendarTest, StripLayoutOfTheLastPaint) {
    show(calendar, 860, 130, [&] {
        const int x0 = calendar.getX(), right = x0 + 859 - 10;
        // Row ends at the inner area, December at the bar's right edge.
        EXPECT_EQ(calendar.cells[0].rect.x, x0 + 10);
        EXPECT_EQ(calendar.cells[20].rect.getRight(), right);
        EXPECT_EQ(calendar.cells[21].rect.x, x0 + 10);
        EXPECT_EQ(calendar.cells[21].rect.y, calendar.cells[0].rect.getBottom() + 1);
        EXPECT_EQ(calendar.monthRects[11].getRight(), right - 5);
        EXPECT_EQ(calendar.skipRect.x, x0 + 15);
        EXPECT_LT(calendar.todayRect.getRight(), calendar.monthRects[0].x);
        for (int m = 1; m < 12; ++m) EXPECT_EQ(calendar.monthRects[m].x - calendar.monthRects[m - 1].x,
                                               calendar.monthRects[1].x - calendar.monthRects[0].x);
    });
}

TEST_F(HorizontalCalendarTest, MonthButtonCutsTheDayToTheMonthAndYearArrowsStopAtTheEnds) {
    calendar.setDate(u"20240131");
    show(calendar, 860, 130, [&] {
        clickAt(calendar.monthRects[1]);
        EXPECT_EQ(calendar.getDate(), u"20240229");
        clickAt(calendar.yearUpRect);
        EXPECT_EQ(calendar.getDate(), u"20250228");
        calendar.setDate(u"99990101");
        selections.events.clear();
        clickAt(calendar.yearUpRect);
        calendar.setDate(u"00010101");
        clickAt(calendar.yearDownRect);
        EXPECT_EQ(calendar.getDate(), u"00010101");
        EXPECT_TRUE(selections.events.empty());
        // A double click acts twice.
        doubleClick(calendar.yearUpRect.x + 5, calendar.yearUpRect.y + 5);
        EXPECT_EQ(calendar.getDate(), u"00030101");
    });
}

TEST_F(HorizontalCalendarTest, TodayAndSkipMoveTheDate) {
    calendar.setDate(u"20240131");
    int asked = 0;
    qelMonthCalendar::setSkipAsker([&](qelComponent* parent, qelString& months, qelString& weeks, qelString& days) {
        ++asked;
        EXPECT_EQ(parent, &calendar);
        months = u"1";
        weeks = u"0";
        days = asked == 1 ? u"0" : u"x";
        return 1;
    });
    show(calendar, 860, 130, [&] {
        clickAt(calendar.skipRect);
        EXPECT_EQ(calendar.getDate(), u"20240301");
        ASSERT_EQ(selections.events.size(), 1u);
        EXPECT_EQ(selections.events[0], ">20240301");
        clickAt(calendar.todayRect);
        qelString today;
        getTodayDate(today);
        EXPECT_EQ(calendar.getDate(), today);
        EXPECT_EQ(selections.events[1], "20240301>" + today.toUtf8());
    });
}

TEST_F(HorizontalCalendarTest, TypedYearTakesFourDigitsAndFiresNothing) {
    calendar.setDate(u"20240615");
    show(calendar, 860, 130, [&] {
        clickAt(calendar.cells[40].rect);
        key(win32::VK_DELETE);
        for (char16_t c : std::u16string(u"20257")) type(c);
        EXPECT_EQ(calendar.getDate(), u"20250615");
        key(win32::VK_BACK);
        EXPECT_EQ(calendar.year, 202);
        EXPECT_TRUE(selections.events.empty());
        calendar.setInteractive(0);
        type(u'1');
        clickAt(calendar.yearUpRect);
        EXPECT_EQ(calendar.year, 202);
    });
}

TEST_F(HorizontalCalendarTest, SetDateIgnoresOtherLengths) {
    calendar.setDate(u"20240615");
    calendar.setDate(u"202406");
    EXPECT_EQ(calendar.getDate(), u"20240615");
    qelString out;
    EXPECT_EQ(calendar.formatDate(out), 1);
    EXPECT_EQ(out, u"20240615");
}

TEST_F(HorizontalCalendarTest, CalendarsLookRight) {
    calendar.setDate(u"20240612");
    qelVerticalCalendar vertical;
    vertical.setDateText(u"20240612");
    qelYearMonthCalendar months;
    months.setYearMonth(2024, 6);
    qelTablePanel* pane = frame.getContentPane();
    pane->setInsets(10, 10, 10, 10);
    pane->addColumn(330);
    pane->addColumn(10);
    pane->addColumn(300);
    pane->addColumn(220);
    pane->addRow(130);
    pane->addRow(10);
    pane->addRow(340);
    pane->add(&calendar, 0, 0, 4, 1);
    pane->add(&vertical, 0, 2);
    pane->add(&months, 2, 2);
    run([&] {
        // The six week rows fit inside the calendar.
        EXPECT_GT(vertical.cells[41].rect.height, 20);
        EXPECT_LE(vertical.cells[41].rect.getBottom(), vertical.getY() + vertical.getHeight() - 1);
        EXPECT_EQ(vertical.cells[6].rect.y, vertical.cells[0].rect.y);
        EXPECT_EQ(vertical.cells[7].rect.x, vertical.cells[0].rect.x);
        screenshot("widgets-calendars.png");
    });
}

}  // namespace
