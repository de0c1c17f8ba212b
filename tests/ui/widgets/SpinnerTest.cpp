// The spinner in a shown frame: arrows as painted, auto-repeat on the window
// timers, the Up/Down keys, the wheel, typed digits and the change events.

#include <string>
#include <vector>

#include "ButtonGridHostFrame.h"
#include "ui/core/qelDataChangeHandler.h"
#include "ui/widgets/qelSpinner.h"

namespace {

using widgetHost::WidgetTest;

struct Changes : qelDataChangeHandler {
    void dataChanged(ChangeEvent* e) override { values.push_back(e->valueExtraText.toUtf8()); }
    std::vector<std::string> values;
};

class SpinnerTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        spinner.setDataChangeHandler(&changes);
    }
    void pressUp() { press(spinner.upRect.x + 5, spinner.upRect.y + 5); }
    void pressDown() { press(spinner.downRect.x + 5, spinner.downRect.y + 5); }

    qelSpinner spinner;
    Changes changes;
};

TEST_F(SpinnerTest, ArrowsSitAtBothEndsOfThePaintedArea) {
    show(spinner, 120, 30, [&] {
        const int x0 = spinner.getX(), y0 = spinner.getY();
        EXPECT_EQ(spinner.downRect.x, x0);
        EXPECT_EQ(spinner.downRect.width, 18);
        EXPECT_EQ(spinner.upRect.x, x0 + 120 - 18);
        EXPECT_EQ(spinner.upRect.y, y0);
        EXPECT_EQ(spinner.upRect.height, 30);
    });
}

TEST_F(SpinnerTest, StepsStopAtTheBoundsWithTheLastPartialStep) {
    spinner.setRange(0, 10, 3);
    show(spinner, 120, 30, [&] {
        spinner.setText(u"9");
        clickAt(spinner.upRect);
        EXPECT_EQ(spinner.getText(), u"10");
        clickAt(spinner.upRect);
        spinner.setText(u"1");
        clickAt(spinner.downRect);
        EXPECT_EQ(spinner.getText(), u"0");
        clickAt(spinner.downRect);
        EXPECT_EQ(changes.values, (std::vector<std::string>{"9", "10", "1", "0"}));
    });
}

TEST_F(SpinnerTest, HeldArrowRepeatsEveryTwoHundredMillisecondsUntilReleased) {
    show(spinner, 120, 30, [&] {
        pressUp();
        EXPECT_EQ(spinner.getText(), u"1");
        advance(199);
        EXPECT_EQ(spinner.getText(), u"1");
        advance(1);
        advance(800);
        EXPECT_EQ(spinner.getText(), u"6");
        release(spinner.upRect.x + 5, spinner.upRect.y + 5);
        advance(1000);
        EXPECT_EQ(spinner.getText(), u"6");
        EXPECT_FALSE(spinner.isRepeating());
    });
}

TEST_F(SpinnerTest, RepeatStopsWhenTheButtonIsNoLongerDown) {
    spinner.setText(u"50");
    show(spinner, 120, 30, [&] {
        // A move that arrives without the button held: the release was lost.
        pressDown();
        advance(200);
        EXPECT_EQ(spinner.getText(), u"48");
        move(spinner.downRect.x + 5, spinner.downRect.y + 5);
        advance(1000);
        EXPECT_EQ(spinner.getText(), u"48");
        EXPECT_FALSE(spinner.isRepeating());
        // The window losing the focus ends a repeat too.
        pressUp();
        deliver(Win32Message::make(win32::WM_KILLFOCUS));
        advance(1000);
        EXPECT_EQ(spinner.getText(), u"49");
        EXPECT_FALSE(spinner.isRepeating());
    });
}

TEST_F(SpinnerTest, KeysAndWheelStepAndDisabledSpinnerIgnoresThemAll) {
    show(spinner, 120, 30, [&] {
        clickAt(spinner.downRect);
        key(win32::VK_UP);
        key(win32::VK_UP);
        key(win32::VK_DOWN);
        EXPECT_EQ(spinner.getText(), u"1");
        const int x = spinner.getX() + 60, y = spinner.getY() + 10;
        wheel(x, y, 240);
        EXPECT_EQ(spinner.getText(), u"3");
        wheel(x, y, -60);
        wheel(x, y, -60);
        EXPECT_EQ(spinner.getText(), u"2");
        spinner.setEnabled(0);
        const size_t before = changes.values.size();
        key(win32::VK_UP);
        wheel(x, y, 120);
        clickAt(spinner.upRect);
        advance(400);
        EXPECT_EQ(spinner.getText(), u"2");
        EXPECT_EQ(changes.values.size(), before);
    });
}

TEST_F(SpinnerTest, TypedDigitsOverwriteAtTheCaretAreCutToTheMaximumAndReportTheChange) {
    spinner.setRange(0, 99, 1);
    show(spinner, 120, 30, [&] {
        clickAt(spinner.downRect);
        ASSERT_TRUE(spinner.hasFocus());
        type(u'1');
        type(u'2');
        type(u'3');
        type(u'x');
        EXPECT_EQ(spinner.getText(), u"12");
        EXPECT_EQ(changes.values, (std::vector<std::string>{"1", "12"}));
        spinner.setText(u"45");
        key(win32::VK_LEFT);
        key(win32::VK_LEFT);
        key(win32::VK_RIGHT);
        type(u'7');
        EXPECT_EQ(spinner.getText(), u"47");
        key(win32::VK_BACK);
        EXPECT_EQ(spinner.getText(), u"4");
        key(win32::VK_LEFT);
        key(win32::VK_DELETE);
        EXPECT_TRUE(spinner.getText().isEmpty());
        EXPECT_EQ(changes.values.back(), "");
    });
}

TEST_F(SpinnerTest, NotEditableSpinnerTakesNoDigits) {
    spinner.setEditable(0);
    show(spinner, 120, 30, [&] {
        clickAt(spinner.downRect);
        type(u'5');
        EXPECT_TRUE(spinner.getText().isEmpty());
        EXPECT_TRUE(changes.values.empty());
    });
}

TEST_F(SpinnerTest, SetTextFiresOnlyForANewNumber) {
    spinner.setText(u"0");
    EXPECT_TRUE(changes.values.empty());
    spinner.setText(u"7");
    spinner.setText(u"07");
    spinner.setText(u"abc");
    spinner.setText(u"123456");
    EXPECT_EQ(changes.values, (std::vector<std::string>{"7", "0", "123456"}));
}

}  // namespace
