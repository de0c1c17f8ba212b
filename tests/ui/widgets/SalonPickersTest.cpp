// The pickers the date and time dialogs embed: the time selector's text
// interface and minute step, the day calendar's selection and setters, and
// the month picker's cells and events.

#include <string>
#include <vector>

#include "ButtonGridHostFrame.h"
#include "foundation/qelDateTime.h"
#include "ui/core/qelSelectionHandler.h"
#include "ui/widgets/qelTimeSelector.h"
#include "ui/widgets/qelVerticalCalendar.h"
#include "ui/widgets/qelYearMonthCalendar.h"

namespace {

using widgetHost::WidgetTest;

// Sets a picker's value through its text or date interface, shows it in a host window and clicks
// rectangles the picker itself exposes, then compares its state and the recorded selection events.
// Every event is logged as one string, so a list of them shows both how many were fired and that
// each change starts where the last one ended. The tests of plain text and step parsing need no
// window and use no fixture.
struct Selections : qelSelectionHandler {
    void selectionChanged(SelectionEvent* e) override {
        // The event carries the value before the change in selectedText and the new one in
        // selectedExtraText, so a log entry reads old>new.
        events.push_back(e->selectedText.toUtf8() + ">" + e->selectedExtraText.toUtf8());
    }
    std::vector<std::string> events;
};

TEST(SalonPickersTime, TextInterfaceReadsBackTheSameTimes) {
    for (const char16_t* text : {u"0000", u"1200", u"1230", u"1300", u"2359"}) {
        qelTimeSelector s;
        s.setTimeText(text);
        qelString out;
        // The time comes back both as the return value and through the argument, and the two must
        // agree.
        EXPECT_EQ(s.getTimeText(out), text);
        EXPECT_EQ(out, text);
    }
    qelTimeSelector s;
    s.setTimeText(u"930");
    // Only four plain digits are taken: three digits and a colon form both leave the new selector
    // at 0000.
    s.setTimeText(u"09:30");
    qelString out;
    EXPECT_EQ(s.getTimeText(out), u"0000");
    // A step of 0, 60 or -4 reads back as 1, while 15 is kept.
    for (int step : {0, 1, 60, -4}) {
        s.setMinuteStep(step);
        EXPECT_EQ(s.getMinuteStep(), 1);
    }
    s.setMinuteStep(15);
    EXPECT_EQ(s.getMinuteStep(), 15);
}

class SalonPickersTest : public WidgetTest {
protected:
    // The pickers of the Gregorian calendar go back no further than 1583.
    template <class Picker>
    void previousYearStopsAt1583(Picker& picker, int width, int height) {
        Selections selections;
        picker.setSelectionHandler(&selections);
        // Starting one year above the limit makes the first click reach 1583 and the second hit
        // the stop. The second must fire nothing, hence a single event.
        picker.setDate(u"15840615");
        show(picker, width, height, [&] {
            clickAt(picker.yearDownRect);
            clickAt(picker.yearDownRect);
            EXPECT_EQ(picker.year, 1583);
            EXPECT_EQ(selections.events.size(), 1u);
            // The stop blocks only the way down; the year can still be raised from 1583.
            clickAt(picker.yearUpRect);
            EXPECT_EQ(picker.year, 1584);
        });
    }
};

TEST_F(SalonPickersTest, MinuteArrowsOfTheTimeSelectorStepAndWrap) {
    qelTimeSelector s;
    s.setMinuteStep(15);
    s.setTimeText(u"0950");
    show(s, 150, 30, [&] {
        // Index 1 is the minute arrow. 50 + 15 is 65, which wraps to 5 and is not rounded to a
        // multiple of the step.
        clickAt(s.getLayout().up[1]);
        EXPECT_EQ(s.minute, 5);
        s.minute = 0;
        // From 0 the step goes below zero and wraps: 0 - 15 becomes 45.
        clickAt(s.getLayout().down[1]);
        EXPECT_EQ(s.minute, 45);
    });
}

TEST_F(SalonPickersTest, DayCalendarPicksDaysAndMonthsAndReportsDates) {
    qelVerticalCalendar calendar;
    Selections selections;
    calendar.setSelectionHandler(&selections);
    calendar.setDateText(u"20240131");
    show(calendar, 320, 300, [&] {
        // January 2024 starts on a Monday: day 15 sits in cell 15.
        clickAt(calendar.cells[15].rect);
        EXPECT_EQ(calendar.selectedDate(), u"20240115");
        // Index 1 is February. Changing the month or the year keeps the day, so the 15th is
        // carried through both clicks.
        clickAt(calendar.monthRects[1]);
        clickAt(calendar.yearUpRect);
        int y = 0, m = 0, d = 0;
        calendar.getSelectedDateParts(y, m, d);
        EXPECT_EQ(y, 2025);
        EXPECT_EQ(m, 2);
        EXPECT_EQ(d, 15);
        EXPECT_EQ(selections.events,
                  (std::vector<std::string>{"20240131>20240115", "20240115>20240215", "20240215>20250215"}));
        // Cells outside the month do not react.
        clickAt(calendar.cells[0].rect);
        // 1 February 2025 is a Saturday and the grid starts on Sunday, so cell 0 lies before the
        // month.
        EXPECT_EQ(selections.events.size(), 3u);
        qelString text;
        calendar.getSelectedDate(text);
        EXPECT_EQ(text, u"20250215");
    });
}

TEST_F(SalonPickersTest, TheDayCalendarsPreviousYearArrowStopsAt1583) {
    qelVerticalCalendar day;
    previousYearStopsAt1583(day, 320, 300);
}

TEST_F(SalonPickersTest, TheMonthPickersPreviousYearArrowStopsAt1583) {
    qelYearMonthCalendar month;
    previousYearStopsAt1583(month, 200, 180);
}

TEST(SalonPickersDay, SetDateTextTakesOnlyValidDates) {
    qelVerticalCalendar calendar;
    calendar.setDateText(u"20240229");
    EXPECT_EQ(calendar.selectedDate(), u"20240229");
    // The reasons differ: no leap year, month 13, day 0, a real date whose year is too early,
    // seven digits and nine digits. A valid date is set first, so that a refused text can be told
    // from one that resets the calendar.
    for (const char16_t* bad : {u"20230229", u"20241301", u"20240100", u"18991231", u"2024022", u"202402290"}) {
        calendar.setDateText(bad);
        EXPECT_EQ(calendar.selectedDate(), u"20240229") << qelString(bad).toUtf8();
    }
}

TEST_F(SalonPickersTest, MonthPickerLaysOutFourRowsOfThreeAndFiresYearMonthTexts) {
    qelYearMonthCalendar picker;
    picker.setYearMonth(2024, 3);
    Selections selections;
    picker.setSelectionHandler(&selections);
    show(picker, 200, 180, [&] {
        EXPECT_EQ(picker.monthRects[0].width, 57);
        // The third column is wider than the first because it takes up the pixels left over by the
        // division.
        EXPECT_EQ(picker.monthRects[2].width, 61);
        EXPECT_EQ(picker.monthRects[0].height, 31);
        // Rows are 31 pixels high but only 30 apart, so neighbouring rows share a pixel line.
        EXPECT_EQ(picker.monthRects[3].y, picker.monthRects[0].y + 30);
        clickAt(picker.monthRects[11]);
        clickAt(picker.yearDownRect);
        qelString text;
        int y = 0, m = 0;
        picker.getSelection(text, y, m);
        EXPECT_EQ(text, u"202312");
        EXPECT_EQ(y, 2023);
        EXPECT_EQ(m, 12);
        EXPECT_EQ(selections.events, (std::vector<std::string>{"202403>202412", "202412>202312"}));
        // Typing a year fires nothing.
        key(win32::VK_DELETE);
        // The year field holds four digits: from 20251 the last 1 is dropped, the year becomes
        // 2025 and December stays selected.
        for (char16_t c : std::u16string(u"20251")) type(c);
        picker.getSelection(text, y, m);
        EXPECT_EQ(text, u"202512");
        EXPECT_EQ(selections.events.size(), 2u);
    });
}

}  // namespace
