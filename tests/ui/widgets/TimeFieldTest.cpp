// The time field in a shown frame: the 12-hour boxes as painted, the arrows,
// keys and wheel, and the clipboard keys.

#include <string>
#include <vector>

#include "ButtonGridHostFrame.h"
#include "ui/widgets/qelTimeField.h"

namespace {

using widgetHost::WidgetTest;

// Checks the conversion between four-digit 24-hour texts and the 12-hour boxes, then operates a
// shown field by arrows, keys, wheel, clipboard and context menu. The conversion test uses fields
// without a window, while the others run inside show, where getLayout gives the rectangles to aim
// at. Boxes are numbered 0 for the hour, 1 for the minute and 2 for the half day, in the layout as
// well as in pressArrow.
class TimeFieldTest : public WidgetTest {
protected:
    // Looks the rectangle up in the current layout at each call, so it works only while the field
    // is shown. Pressing and releasing at the same centre point makes one step.
    void pressArrow(int box, bool up) {
        const qelRect& r = up ? field.getLayout().up[box] : field.getLayout().down[box];
        press(r.x + r.width / 2, r.y + r.height / 2);
        release(r.x + r.width / 2, r.y + r.height / 2);
    }
    qelTimeField field;
};

TEST(TimeFieldTexts, SetTimeReadsBackIn24HourForm) {
    struct Case {
        const char16_t* in;
        int hour;
        const char16_t* amPm;
        const char16_t* out;
    };
    // Midnight and noon both show hour 12 and differ in the half day, and 1345 becomes 1 PM. The
    // minutes of 1075 are too large and are held at 59, so it reads back as 1059.
    const Case cases[] = {{u"0000", 12, u"AM", u"0000"}, {u"1200", 12, u"PM", u"1200"},
                          {u"1345", 1, u"PM", u"1345"},  {u"0930", 9, u"AM", u"0930"},
                          {u"2359", 11, u"PM", u"2359"}, {u"1075", 10, u"AM", u"1059"}};
    for (const Case& c : cases) {
        qelTimeField f;
        f.setTime(c.in);
        EXPECT_EQ(f.hour, c.hour) << qelString(c.in).toUtf8();
        EXPECT_EQ(f.amPm, c.amPm);
        EXPECT_EQ(f.getTime(), c.out);
    }
    qelTimeField f;
    // Neither text consists of exactly four digits, so both are ignored and the new field keeps
    // reading 0000.
    f.setTime(u"09:30");
    f.setTime(u"930");
    EXPECT_EQ(f.getTime(), u"0000");
}

TEST_F(TimeFieldTest, BoxesAndArrowsOfTheLastPaint) {
    show(field, 100, 30, [&] {
        const qelThreePartLayout& l = field.getLayout();
        const int x0 = field.getX();
        EXPECT_EQ(l.part[0].x, x0);
        // A width of 100 does not divide by three: the first two boxes get 33 and the last takes
        // the remaining 34.
        EXPECT_EQ(l.part[0].width, 33);
        EXPECT_EQ(l.part[1].x, x0 + 33);
        EXPECT_EQ(l.part[2].width, 34);
        // The arrow covers columns 20 to 32, so its 13 pixels end at the last column of the 33
        // pixel box.
        EXPECT_EQ(l.up[0].x, x0 + 32 - 12);
        EXPECT_EQ(l.up[0].width, 13);
        EXPECT_EQ(l.up[0].height, 15);
        EXPECT_EQ(l.down[0].y, field.getY() + 29 - 15);
    });
}

TEST_F(TimeFieldTest, ArrowsStepWithoutWrappingAndHourZeroReadsByTheHalfDay) {
    field.setTime(u"0100");
    show(field, 150, 30, [&] {
        pressArrow(0, false);
        // Stepping down from 1 reaches 0 and stays there. Hour 0 reads as 0000 in the morning and,
        // once the half day is PM, as 1200.
        EXPECT_EQ(field.hour, 0);
        EXPECT_EQ(field.getTime(), u"0000");
        pressArrow(0, false);
        EXPECT_EQ(field.hour, 0);
        pressArrow(2, true);
        EXPECT_EQ(field.getTime(), u"1200");
        pressArrow(2, true);
        EXPECT_EQ(field.amPm, u"PM");
        pressArrow(1, false);
        EXPECT_EQ(field.minute, 0);
        // One press more than the 60 needed to wrap around, so a wrapping minute could not end at
        // 59.
        for (int i = 0; i < 61; ++i) pressArrow(1, true);
        EXPECT_EQ(field.minute, 59);
        EXPECT_EQ(field.selectedPart, qelTimeField::minutePart);
    });
}

TEST_F(TimeFieldTest, KeysMoveBetweenBoxesAndStepTheSelectedOne) {
    show(field, 150, 30, [&] {
        clickAt(field.getLayout().part[0]);
        key(win32::VK_DOWN);
        // The untouched field shows hour 12, the midnight form of 0000, so one step down gives 11.
        EXPECT_EQ(field.hour, 11);
        key(win32::VK_RIGHT);
        key(win32::VK_UP);
        EXPECT_EQ(field.minute, 1);
        key(win32::VK_RIGHT);
        key(win32::VK_RIGHT);
        EXPECT_EQ(field.selectedPart, qelTimeField::amPmPart);
        // The Down key turns AM into PM, the Up key PM into AM.
        key(win32::VK_DOWN);
        EXPECT_EQ(field.amPm, u"PM");
        key(win32::VK_UP);
        EXPECT_EQ(field.amPm, u"AM");
        key(win32::VK_LEFT);
        key(win32::VK_LEFT);
        key(win32::VK_LEFT);
        EXPECT_EQ(field.selectedPart, qelTimeField::hourPart);
    });
}

TEST_F(TimeFieldTest, WheelActsOnTheBoxUnderThePointer) {
    show(field, 150, 30, [&] {
        const qelRect m = field.getLayout().part[1];
        wheel(m.x + 5, m.y + 5, 120);
        wheel(m.x + 5, m.y + 5, 120);
        EXPECT_EQ(field.minute, 2);
        const qelRect a = field.getLayout().part[2];
        wheel(a.x + 5, a.y + 5, 120);
        EXPECT_EQ(field.amPm, u"PM");
        // The wheel changes the box under the pointer without selecting it; the selection is still
        // on the hour.
        EXPECT_EQ(field.selectedPart, qelTimeField::hourPart);
    });
}

TEST_F(TimeFieldTest, DisabledFieldIgnoresArrowsKeysWheelAndPaste) {
    field.setTime(u"0815");
    field.setEnabled(0);
    show(field, 150, 30, [&] {
        pressArrow(0, true);
        key(win32::VK_UP);
        const qelRect m = field.getLayout().part[1];
        wheel(m.x + 5, m.y + 5, 120);
        type(u'V' - 64, 1);
        EXPECT_EQ(field.getTime(), u"0815");
    });
}

TEST_F(TimeFieldTest, CtrlCAndCtrlVCarryTheTimeThroughTheClipboard) {
    field.setTime(u"1345");
    show(field, 150, 30, [&] {
        clickAt(field.getLayout().part[0]);
        // The character code of C less 64 is 3, the control character that Ctrl+C sends; the 1
        // marks Ctrl as held.
        type(u'C' - 64, 1);
        // A different time in between makes the paste visible, since a paste without effect would
        // leave 0700.
        field.setTime(u"0700");
        type(u'V' - 64, 1);
        EXPECT_EQ(field.getTime(), u"1345");
        field.setTime(u"0700");
        key(win32::VK_INSERT, 0, 1);
        EXPECT_EQ(field.getTime(), u"1345");
    });
}

TEST_F(TimeFieldTest, RightClickMenuCopiesAndPastesAndADisabledFieldOffersOnlyCopy) {
    field.setTime(u"1730");
    show(field, 150, 30, [&] {
        const qelRect h = field.getLayout().part[0];
        answerNextMenu(0);
        rightPress(h.x + 5, h.y + 5);
        field.setTime(u"0600");
        answerNextMenu(1);
        rightPress(h.x + 5, h.y + 5);
        EXPECT_EQ(field.getTime(), u"1730");
        field.setEnabled(0);
        answerNextMenu(-1);
        rightPress(h.x + 5, h.y + 5);
        // Paste is left out for the disabled field, which leaves one item in the third menu.
        EXPECT_EQ(menuItemCounts, (std::vector<int>{2, 2, 1}));
    });
}

}  // namespace
