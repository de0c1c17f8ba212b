// The date selector in a shown frame: its parts as painted, the arrows, the
// wrapping keys, the page keys, the wheel and Tab between the parts.

#include "ButtonGridHostFrame.h"
#include "foundation/qelDateTime.h"
#include "ui/widgets/qelDateSelector.h"

namespace {

using widgetHost::WidgetTest;

// Works a date selector in a shown frame by mouse, keys and wheel. Clicks are aimed at the
// rectangles of the selector's last painted layout, so they happen inside show. Some tests write
// the month, year or selected part directly to start from a given state, and then read back the
// date or part. Clicked arrows stop at the bounds, while the Up and Down keys and the wheel go
// round within a part.
class DateSelectorTest : public WidgetTest {
protected:
    // The layout is read anew for each click, so the click follows the latest paint.
    void arrow(int part, bool up) { clickAt(up ? selector.getLayout().up[part] : selector.getLayout().down[part]); }
    qelDateSelector selector;
};

TEST(DateSelectorTexts, SetDateAndGetDate) {
    qelDateSelector s;
    qelString today;
    getTodayDate(today);
    EXPECT_EQ(s.getDate(), today);
    s.setDate(u"20240229");
    EXPECT_EQ(s.getDate(), u"20240229");
    EXPECT_EQ(s.getValue(), u"20240229");
    // An impossible date is brought into the calendar.
    s.setDate(u"20241340");
    // Month 13 is brought down to 12 and day 40 to 31, the last day of that month.
    EXPECT_EQ(s.getDate(), u"20241231");
    // A text too short for a date is not adjusted but replaced by today.
    s.setDate(u"2024");
    EXPECT_EQ(s.getDate(), today);
}

TEST_F(DateSelectorTest, PartsOfTheLastPaintSplitTheWidthInThirds) {
    show(selector, 100, 30, [&] {
        const qelThreePartLayout& l = selector.getLayout();
        // 100 pixels do not divide by three: two parts get 33 and the last takes the remaining 34,
        // starting at 33 + 33 = 66.
        EXPECT_EQ(l.part[0].width, 33);
        EXPECT_EQ(l.part[1].width, 33);
        EXPECT_EQ(l.part[2].width, 34);
        EXPECT_EQ(l.part[2].x, selector.getX() + 66);
        EXPECT_EQ(l.up[2].x, l.part[2].getRight() - 12);
    });
}

TEST_F(DateSelectorTest, ArrowsStopAtTheBoundsAndTheDayFollowsTheMonth) {
    // Stepping the month from 31 January leads to February, which has 29 days in 2024, so the day
    // is cut from 31 to 29. The day arrow then stops there.
    selector.setDate(u"20240131");
    show(selector, 240, 30, [&] {
        arrow(qelDateSelector::monthPart, true);
        EXPECT_EQ(selector.getDate(), u"20240229");
        arrow(qelDateSelector::dayPart, true);
        EXPECT_EQ(selector.getDate(), u"20240229");
        // 1 January 1900 is the lowest date the arrows reach; none of the three parts moves below
        // it.
        selector.setDate(u"19000101");
        arrow(qelDateSelector::dayPart, false);
        arrow(qelDateSelector::monthPart, false);
        arrow(qelDateSelector::yearPart, false);
        EXPECT_EQ(selector.getDate(), u"19000101");
        selector.setDate(u"99991231");
        arrow(qelDateSelector::yearPart, true);
        arrow(qelDateSelector::monthPart, true);
        EXPECT_EQ(selector.getDate(), u"99991231");
        // The last arrow clicked belonged to the month, and even a click that changes nothing
        // selects its part.
        EXPECT_EQ(selector.getSelectedPart(), qelDateSelector::monthPart);
    });
}

TEST_F(DateSelectorTest, KeysWrapPageAndMoveBetweenParts) {
    selector.setDate(u"20230201");
    show(selector, 240, 30, [&] {
        clickAt(selector.getLayout().part[1]);
        // February 2023 has 28 days, so Down from the 1st goes round to the 28th without touching
        // the month, and Up comes back.
        key(win32::VK_DOWN);
        EXPECT_EQ(selector.getDate(), u"20230228");
        key(win32::VK_UP);
        EXPECT_EQ(selector.getDate(), u"20230201");
        key(win32::VK_LEFT);
        // Set directly to test paging near the ends: Page Up from 9 lands on 12, and Page Down
        // from 3 lands on 1 without going round.
        selector.month = 9;
        key(win32::VK_PRIOR);
        EXPECT_EQ(selector.month, 12);
        selector.month = 3;
        key(win32::VK_NEXT);
        EXPECT_EQ(selector.month, 1);
        // Left from the month, the first part, goes round to the year, and Right leads back.
        key(win32::VK_LEFT);
        EXPECT_EQ(selector.getSelectedPart(), qelDateSelector::yearPart);
        selector.year = 5;
        key(win32::VK_NEXT);
        // The page keys are not held to the year 1900, where the arrows stop.
        EXPECT_EQ(selector.year, 1);
        key(win32::VK_RIGHT);
        EXPECT_EQ(selector.getSelectedPart(), qelDateSelector::monthPart);
    });
}

TEST_F(DateSelectorTest, TabStaysInsideUntilThePartsRunOut) {
    show(selector, 240, 30, [&] {
        KeyEvent plain, shifted;
        shifted.shiftDown = 1;
        selector.selectedPart = qelDateSelector::monthPart;
        // 1 means that Tab was used up by a move to the next part, 0 that no part is left in that
        // direction. From the month it passes the day and reaches the year, and the third Tab
        // leaves the year selected. Shift+Tab runs the same way back.
        EXPECT_EQ(selector.keyTab(&plain), 1);
        EXPECT_EQ(selector.keyTab(&plain), 1);
        EXPECT_EQ(selector.keyTab(&plain), 0);
        EXPECT_EQ(selector.getSelectedPart(), qelDateSelector::yearPart);
        EXPECT_EQ(selector.keyTab(&shifted), 1);
        EXPECT_EQ(selector.keyTab(&shifted), 1);
        EXPECT_EQ(selector.keyTab(&shifted), 0);
    });
}

TEST_F(DateSelectorTest, WheelStepsThePartUnderThePointerAndDisabledSelectorStaysPut) {
    selector.setDate(u"20241231");
    show(selector, 240, 30, [&] {
        const qelRect m = selector.getLayout().part[0];
        selector.selectedPart = qelDateSelector::yearPart;
        // One wheel notch down takes December round to January, and the year stays 2024. The
        // pointer decides which part moves, so the selected year part stays selected.
        wheel(m.x + 5, m.y + 5, -120);
        EXPECT_EQ(selector.getDate(), u"20240131");
        EXPECT_EQ(selector.getSelectedPart(), qelDateSelector::yearPart);
        // From here on the wheel, a click, a key and an arrow must all leave the date alone.
        selector.setEnabled(0);
        wheel(m.x + 5, m.y + 5, -120);
        clickAt(selector.getLayout().part[1]);
        key(win32::VK_UP);
        arrow(qelDateSelector::dayPart, false);
        EXPECT_EQ(selector.getDate(), u"20240131");
        // A press still chooses the part.
        EXPECT_EQ(selector.getSelectedPart(), qelDateSelector::dayPart);
    });
}

}  // namespace
