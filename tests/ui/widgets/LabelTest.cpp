// The label: its alignment margin, underline and caption outline as drawn
// into the window's back buffer, its "Copy" menu and that it never takes the focus.

#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "foundation/qelServices.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"

using namespace basicWidgets;

namespace {

// Colours are compared as "red,green,blue" text, the form in which rgb() gives back a pixel, so a
// failed check prints both colours readably.
const std::string blue = "0,0,255";
const std::string white = "255,255,255";

class LabelTest : public WidgetHostTest {
protected:
    // Blue on white lets a single pixel tell ink from background. The clipboard starts with a
    // known text, so a copy and a missing copy can be told apart.
    LabelTest() {
        label.setForegroundColor(qelColor(0, 0, 255));
        label.setBackgroundColor(qelColor(255, 255, 255));
        label.setText(u"Customer Name:");
        addRow(label, 30);
        addRow(button, 30);
        getClipboard().setText(u"before");
    }
    // Paints the label into the back buffer at the given area.
    void paintAt(const qelRect& area) {
        // The area is in the coordinates that pixel() reads: (10, 100, 200, 20) covers columns 10
        // to 209 and rows 100 to 119.
        label.setBounds(area.x, area.y, area.width, area.height);
        label.paint(host.getGraphics(&label), area);
    }
    // Whether any pixel of the row between x1 and x2 has the colour.
    bool rowHas(int y, int x1, int x2, const std::string& colour) {
        // x2 is included; with x2 below x1 no pixel is read and the answer is false.
        for (int x = x1; x <= x2; ++x)
            if (rgb(pixel(x, y)) == colour) return true;
        return false;
    }
    qelLabel label;
    qelButton button;
};

TEST_F(LabelTest, NewLabelIsRightAlignedAndNeverFocusable) {
    qelLabel fresh;
    EXPECT_EQ(fresh.getAlignment(), 2);
    EXPECT_FALSE(fresh.isFocusable());
    EXPECT_TRUE(fresh.isTransparent());
    EXPECT_EQ(str(fresh.getClassName()), u"qelLabel");
    run([&] {
        // The label was added before the button, yet the first Tab goes past it.
        key(win32::VK_TAB);
        EXPECT_TRUE(button.hasFocus());
        key(win32::VK_TAB);
        EXPECT_FALSE(label.hasFocus());
    });
}

TEST_F(LabelTest, RightAlignedTextKeepsOneBlankFromTheRightEdge) {
    run([&] {
        paintAt(qelRect(10, 100, 200, 20));
        const int blankWidth = host.getGraphics(&label)->getTextWidth(u" ");
        // The strip checked below has blankWidth - 1 columns. A width of 1 would leave it empty
        // and the check would pass without reading a pixel; a width of 4 gives columns 206 to 208.
        ASSERT_GT(blankWidth, 1);
        EXPECT_TRUE(rowHas(110, 150, 208 - blankWidth, blue) || rowHas(109, 150, 208 - blankWidth, blue));
        for (int y = 100; y < 119; ++y) EXPECT_FALSE(rowHas(y, 209 - blankWidth + 1, 208, blue)) << y;
    });
}

TEST_F(LabelTest, UnderlineIsTheSecondLastRow) {
    label.setUnderlined(1);
    // Without a text the underline is the only blue to be expected. Its row is 100 + 20 - 2 = 118.
    label.setText(u"");
    run([&] {
        paintAt(qelRect(10, 100, 200, 20));
        EXPECT_EQ(rgb(pixel(10, 118)), blue);
        EXPECT_EQ(rgb(pixel(208, 118)), blue);
        EXPECT_NE(rgb(pixel(209, 118)), blue) << "a line does not draw its end point";
        EXPECT_EQ(rgb(pixel(100, 117)), white);
        EXPECT_NE(rgb(pixel(100, 119)), blue);
    });
}

TEST_F(LabelTest, CaptionFlagDrawsAGreyOutlineAndNoUnderline) {
    label.setUnderlined(1);
    label.setCaptionShown(1);
    label.setAlignment(0);
    run([&] {
        paintAt(qelRect(10, 100, 200, 20));
        EXPECT_EQ(rgb(pixel(10, 100)), "128,128,128");
        EXPECT_EQ(rgb(pixel(209, 119)), "128,128,128");
        // The text now starts at the left, so the search begins at 150, right of the label's
        // middle.
        EXPECT_FALSE(rowHas(118, 150, 205, blue)) << "no underline";
        // The leading blank keeps the text off the outline.
        for (int y = 101; y < 119; ++y) EXPECT_FALSE(rowHas(y, 11, 12, blue)) << y;
    });
}

TEST_F(LabelTest, NarrowLabelClipsItsTextToOneLine) {
    label.setText(u"A rather long caption that cannot fit");
    run([&] {
        paintAt(qelRect(10, 100, 60, 20));
        // Column 70 is the first one right of the label. The rows reach above and below it too, so
        // text drawn off its line is also caught.
        for (int y = 95; y < 130; ++y) EXPECT_FALSE(rowHas(y, 70, 120, blue)) << y;
        EXPECT_FALSE(rowHas(121, 10, 69, blue));
        EXPECT_TRUE(rowHas(110, 10, 69, blue) || rowHas(109, 10, 69, blue));
    });
}

TEST_F(LabelTest, CopyMenuPutsTheTextOnTheClipboard) {
    run([&] {
        answerNextMenu(0);
        rightClick(centerX(label), centerY(label));
    });
    ASSERT_EQ(menusShown, std::vector<int>{1});
    qelString text;
    ASSERT_TRUE(getClipboard().getText(text));
    EXPECT_EQ(str(text), u"Customer Name:");
}

TEST_F(LabelTest, DismissedMenuOrEmptyTextLeavesTheClipboard) {
    run([&] {
        answerNextMenu(-1);
        rightClick(centerX(label), centerY(label));
        label.setText(u"");
        answerNextMenu(0);
        rightClick(centerX(label), centerY(label));
    });
    // The menu opened both times, even for the empty label, so the clipboard kept its text because
    // nothing was copied and not for want of a menu.
    EXPECT_EQ(menusShown.size(), 2u);
    qelString text;
    ASSERT_TRUE(getClipboard().getText(text));
    EXPECT_EQ(str(text), u"before");
}

}  // namespace
