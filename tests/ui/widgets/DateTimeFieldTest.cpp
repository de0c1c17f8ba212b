// The date-time field driven through its window: calendar steps, typing,
// deleting and the clipboard.

#include "DialogTestSupport.h"
#include "ui/widgets/qelDateTimeField.h"

using namespace dialogTests;

namespace {

// Edits a date-time field in the host window by keys, typed characters and paste. The field shows
// MM/DD/YYYY-HH:MM, while setValue and getValue use YYYYMMDD and HHMM, so the tests compare both
// forms. Caret positions count from 0 over all 16 characters, literals included: the month starts
// at 0, the day at 3, the year at 6, the hour at 11 and the minute at 14.
class DateTimeFieldTest : public DialogHostTest {
protected:
    DateTimeFieldTest() {
        field.setDateTimeMode();
        addRow(field, 26, 250);
    }
    qelDateTimeField field;
};

TEST_F(DateTimeFieldTest, UpAndDownFollowTheCalendar) {
    struct Case {
        const char16_t* date;
        const char16_t* time;
        int caret;
        int key;
        const char16_t* expected;
    };
    // Day and month steps carry over: 31 January plus a day is 1 February, and 15 December 2023
    // plus a month is 15 January 2024. A month step also cuts the day, from 31 January to 28
    // February 2023. Hours and minutes go round alone: 23 becomes 00 on the same date, and minute
    // 00 becomes 59 in the same hour. Year 9999 goes to 0001, but year 0000 is not left downwards.
    // At caret 2, a slash, nothing changes.
    const std::vector<Case> cases = {
        {u"20240131", u"1200", 3, win32::VK_UP, u"02/01/2024-12:00"},
        {u"20240301", u"1200", 3, win32::VK_DOWN, u"02/29/2024-12:00"},
        {u"20230301", u"1200", 3, win32::VK_DOWN, u"02/28/2023-12:00"},
        {u"20230131", u"1200", 0, win32::VK_UP, u"02/28/2023-12:00"},
        {u"20231215", u"1200", 1, win32::VK_UP, u"01/15/2024-12:00"},
        {u"99990101", u"1200", 6, win32::VK_UP, u"01/01/0001-12:00"},
        {u"00000101", u"1200", 6, win32::VK_DOWN, u"01/01/0000-12:00"},
        {u"00000101", u"1200", 4, win32::VK_DOWN, u"12/31/0000-12:00"},
        {u"20240101", u"2300", 11, win32::VK_UP, u"01/01/2024-00:00"},
        {u"20240101", u"2300", 14, win32::VK_DOWN, u"01/01/2024-23:59"},
        {u"20240101", u"2300", 2, win32::VK_UP, u"01/01/2024-23:00"},
    };
    run([&] {
        host.setFocus(&field);
        for (const Case& c : cases) {
            // Value and caret are set afresh, so no case depends on the one before.
            field.setValue(c.date, c.time);
            field.setCaret(c.caret);
            key(c.key);
            EXPECT_EQ(str(field.getDisplay()), c.expected) << qelString(c.date).toUtf8() << " caret " << c.caret;
        }
    });
}

TEST_F(DateTimeFieldTest, TypingSkipsLiteralsAndEmptyPositionsReadAsZero) {
    qelString date, time;
    run([&] {
        field.setValue(u"202406", qelString());
        EXPECT_EQ(str(field.getDisplay()), u"06/00/2024-00:00") << "missing digits show as 0";
        clickCenter(field);
        key(win32::VK_HOME);
        // Home gives 0, the first Right 1, and the second skips the slash at 2 and lands on 3.
        key(win32::VK_RIGHT);
        key(win32::VK_RIGHT);
        EXPECT_EQ(field.getCaret(), 3);
        type(u'1');
        type(u'7');
        EXPECT_EQ(str(field.getDisplay()), u"06/17/2024-00:00");
        // The caret is put on the slash, so the 9 overwrites position 3 and turns 17 into 97;
        // typing does not check the calendar.
        field.setCaret(2);
        type(u'9');
        EXPECT_EQ(str(field.getDisplay()), u"06/97/2024-00:00") << "a digit on '/' goes to the next position";
        // Backspace empties the position of the 9, which then shows and reads as 0, so the day is
        // 07.
        key(win32::VK_BACK);
        EXPECT_EQ(str(field.getDisplay()), u"06/07/2024-00:00");
        field.getValue(date, time);
    });
    EXPECT_EQ(str(date), u"20240607");
    EXPECT_EQ(str(time), u"0000");
}

TEST_F(DateTimeFieldTest, PasteTakesOnlyATextOfTheMasksLength) {
    run([&] {
        host.setFocus(&field);
        field.setValue(u"20240101", u"0800");
        // 16 characters, as long as the mask; the length decides, so the final letter is accepted
        // too.
        getClipboard().setText(u"12/31/2024-23:5x");
        deliver(Win32Message::character(u'v', 1, 0));
        EXPECT_EQ(str(field.getDisplay()), u"12/31/2024-23:5x");
        // Ten characters do not fill the mask, so the earlier content stays whole.
        getClipboard().setText(u"12/31/2024");
        deliver(Win32Message::character(u'v', 1, 0));
        EXPECT_EQ(str(field.getDisplay()), u"12/31/2024-23:5x");
        qelString date, time;
        field.getValue(date, time);
        EXPECT_EQ(str(time), u"2350") << "a pasted letter reads back as 0";
        field.setEnabled(0);
        type(u'5');
        EXPECT_EQ(str(field.getDisplay()), u"12/31/2024-23:5x") << "a disabled field ignores typing";
    });
}

}  // namespace
