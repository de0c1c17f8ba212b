// The date and time questions: each opens on the value passed in and is
// answered inside its modal loop.

#include "DialogTestSupport.h"
#include "foundation/qelDateTime.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelCalendarDialog.h"
#include "ui/widgets/qelGetDateRangeDialog.h"
#include "ui/widgets/qelGetDateTimeDialog.h"
#include "ui/widgets/qelGetTimeDialog.h"
#include "ui/widgets/qelMonthlyCalendarDialog.h"

using namespace dialogTests;

namespace {

// Asks the date, month, range, date-time and time questions as a caller would. Each test prepares
// the strings that serve as both input and output, queues an answer and then calls the ask
// function, which returns once the dialog has closed. What the dialog shows is read inside the
// answer, while the return value and the outputs are checked after run. Dates travel as YYYYMMDD
// and times as HHMM.
class DateDialogTest : public DialogHostTest {};

// Turns the output parameter into a return value, so that today can stand inside an expectation.
qelString today() {
    qelString t;
    getTodayDate(t);
    return t;
}

TEST_F(DateDialogTest, DateOpensOnTheDatePassedInAndReturnsItsParts) {
    // A leap day shows that the calendar takes 29 February as it is; the parts come back as 29, 2
    // and 2024. They start at 0, so the call must have written them.
    qelString date(u"20240229");
    int day = 0, month = 0, year = 0;
    int answered = 0;
    run([&] {
        answer<qelCalendarDialog>([&](qelCalendarDialog& d) {
            EXPECT_EQ(str(d.calendar.selectedDate()), u"20240229");
            keyIn(d, win32::VK_RETURN);
        });
        answered = askDate(&host, date, day, month, year, u"Delivery");
    });
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(str(date), u"20240229");
    EXPECT_EQ(day, 29);
    EXPECT_EQ(month, 2);
    EXPECT_EQ(year, 2024);
}

TEST_F(DateDialogTest, AnInvalidDateOpensOnTodayAndCancelKeepsTheOutputs) {
    // This text is no date, so the calendar falls back to today, but that fallback must not reach
    // the caller: after Escape the text is still "bad" and the day still 1.
    qelString date(u"bad");
    int day = 1, month = 1, year = 1;
    std::u16string shown;
    // Starting at -1 makes the expected 0 an answer of the call and not a leftover.
    int answered = -1;
    run([&] {
        answer<qelCalendarDialog>([&](qelCalendarDialog& d) {
            shown = str(d.calendar.selectedDate());
            keyIn(d, win32::VK_ESCAPE);
        });
        answered = askDate(&host, date, day, month, year, u"Delivery");
    });
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(shown, str(today()));
    EXPECT_EQ(str(date), u"bad");
    EXPECT_EQ(day, 1);
}

TEST_F(DateDialogTest, MonthOpensOnTheMonthPassedIn) {
    // The month question takes six digits, YYYYMM. OK is clicked with nothing changed, so 202403
    // returns as it was, along with 3 and 2024.
    qelString text(u"202403");
    int month = 0, year = 0;
    run([&] {
        answer<qelMonthlyCalendarDialog>([](qelMonthlyCalendarDialog& d) { clickOn(d, d.okButton); });
        askYearMonth(&host, text, month, year, u"Month");
    });
    EXPECT_EQ(str(text), u"202403");
    EXPECT_EQ(month, 3);
    EXPECT_EQ(year, 2024);
}

TEST_F(DateDialogTest, RangeRefusesAStartAfterTheEndAndTakesTheSameDay) {
    // The start lies one day after the end, so the first Enter is refused; once the end is moved
    // to 2 March as well, the range covers a single day and the second Enter is accepted.
    qelString start(u"20240302"), end(u"20240301");
    std::u16string title;
    int answered = -1;
    run([&] {
        answer<qelGetDateRangeDialog>([&](qelGetDateRangeDialog& d) {
            title = str(d.getTitle());
            // Queued before Enter, because the refusal box runs its own loop inside the key press
            // and would wait there for an answer.
            answerBox();
            keyIn(d, win32::VK_RETURN);
            EXPECT_EQ(str(d.startCalendar.selectedDate()), u"20240302") << "the selections stay";
            d.endCalendar.setDateText(u"20240302");
            keyIn(d, win32::VK_RETURN);
        });
        answered = askDateRange(&host, start, end, u"Report");
    });
    // The title is this request, although the caller passes "Report".
    EXPECT_EQ(title, u"Please select the start and end dates");
    // An assertion, since the next lines index the first box.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Start date cannot be after the end date");
    EXPECT_EQ(boxes[0].title, u"Invalid date range");
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(str(start), u"20240302");
    EXPECT_EQ(str(end), u"20240302");
}

TEST_F(DateDialogTest, DateTimeOpensOnTheMomentStepsWithTheKeysAndRefusesAnEmptyDate) {
    qelString date(u"20240131"), time(u"0930");
    std::u16string shown, prompt;
    int answered = 0;
    run([&] {
        answer<qelGetDateTimeDialog>([&](qelGetDateTimeDialog& d) {
            shown = str(d.field.getDisplay());
            prompt = str(d.promptLabel.getText());
            clickOn(d, d.field);
            // From position 0 the first Right goes to 1 and the second passes over the slash to 3,
            // the day. Up then adds a day to 31 January and gives 1 February.
            keyIn(d, win32::VK_HOME);
            keyIn(d, win32::VK_RIGHT);
            keyIn(d, win32::VK_RIGHT);
            keyIn(d, win32::VK_UP);
            EXPECT_EQ(str(d.field.getDisplay()), u"02/01/2024-09:30");
            // The display has 16 characters. Deleting 16 times from the caret and 16 times again
            // from the start empties it wherever the caret stood.
            for (int i = 0; i < 16; ++i) keyIn(d, win32::VK_DELETE);
            keyIn(d, win32::VK_HOME);
            for (int i = 0; i < 16; ++i) keyIn(d, win32::VK_DELETE);
            answerBox();
            keyIn(d, win32::VK_RETURN);
            keyIn(d, win32::VK_HOME);
            // Only digits are typed, as the field steps over its literals: 022920241745 becomes
            // 02/29/2024-17:45.
            typeIn(d, u"022920241745");
            keyIn(d, win32::VK_RETURN);
        });
        answered = askDateTime(&host, u"When\nexactly?", date, time, u"Appointment");
    });
    EXPECT_EQ(shown, u"01/31/2024-09:30");
    // The line break in the prompt is shown as a space.
    EXPECT_EQ(prompt, u"When exactly?");
    ASSERT_EQ(boxes.size(), 1u) << "an emptied date is not confirmed as 00000000";
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(str(date), u"20240229");
    EXPECT_EQ(str(time), u"1745");
}

TEST_F(DateDialogTest, DateTimeWithoutAValidDateOpensOnToday) {
    // Four digits are not a full date, so the field opens on today, while Escape leaves the
    // caller's "2024" untouched.
    qelString date(u"2024"), time;
    std::u16string shownDate;
    run([&] {
        answer<qelGetDateTimeDialog>([&](qelGetDateTimeDialog& d) {
            qelString dd, tt;
            d.field.getValue(dd, tt);
            shownDate = str(dd);
            keyIn(d, win32::VK_ESCAPE);
        });
        askDateTime(&host, u"When?", date, time, u"Appointment");
    });
    EXPECT_EQ(shownDate, str(today()));
    EXPECT_EQ(str(date), u"2024");
}

TEST_F(DateDialogTest, TimeTakesOnlyAFourCharacterPresetAndShowsThePromptAsGiven) {
    struct Case {
        const char16_t* preset;
        bool kept;
    };
    // "1445" has four characters and is returned unchanged. "930" has three and is not taken over;
    // for it the test fixes only the length of the result, not the time.
    for (const Case& c : {Case{u"1445", true}, Case{u"930", false}}) {
        qelString time(c.preset);
        std::u16string prompt;
        int answered = 0;
        run([&] {
            answer<qelGetTimeDialog>([&](qelGetTimeDialog& d) {
                prompt = str(d.promptLabel.getText());
                keyIn(d, win32::VK_RETURN);
            });
            answered = askTime(&host, u"Start\ntime", time, u"Time");
        });
        EXPECT_EQ(answered, 1);
        // Here the line break stays, unlike in the date-time question.
        EXPECT_EQ(prompt, u"Start\ntime");
        EXPECT_EQ(time.length(), 4);
        if (c.kept) {
            EXPECT_EQ(str(time), u"1445");
        }
    }
}

}  // namespace
