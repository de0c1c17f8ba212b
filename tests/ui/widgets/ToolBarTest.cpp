// The tool bar driven through its window: push and menu buttons, the
// overflow arrows, double clicks, releases outside, the link and the layouts.

#include <algorithm>

#include "DialogTestSupport.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelDrawnTexts.h"
#include "ui/widgets/qelToolBar.h"

using namespace dialogTests;

namespace {

// Lays out tool bars of chosen widths, clicks their painted rectangles and checks which commands
// reach the action recorder. Tests fill the bar first, then place it in a row and work with it
// inside run, where the entry, arrow and link rectangles can be used as click targets. A rectangle
// of width 0 stands for an arrow that is not shown. Entry indexes count separators and spaces
// along with buttons.
qelColor face() { return defaultWindowBackgroundColor(); }
qelColor text() { return defaultWindowForegroundColor(); }

class ToolBarTest : public DialogHostTest {
protected:
    // The link opener is static and thus shared by all tool bars. A test may install one that
    // captures its local variables by reference, so it must be removed before another test can
    // call it.
    void TearDown() override {
        qelToolBar::setLinkOpener(nullptr);
        DialogHostTest::TearDown();
    }
    // Also attaches the recorder, so clicks on the bar are recorded only in tests that call this.
    void place(int width, int height = 50) {
        bar.setActionHandler(&actions);
        addRow(bar, height, width);
    }
    // Passes the default window colours, which the bar marks as themed, and an empty picture name.
    void addPush(const char16_t* caption, int id) { bar.addButton(caption, id, qelString(), 1, 2, 1, face(), text()); }
    void clickButton(int index) { clickInRect(bar.entryAt(index).buttonRect); }
    std::vector<long long> ids() const { return commandIds(actions); }
    qelToolBar bar;
    ActionRecorder actions;
};

TEST_F(ToolBarTest, ArrowsBringOneEntryAtATimeAndNoRightArrowOnceTheLastIsShown) {
    addPush(u"Alpha", 1001);
    addPush(u"Beta", 1002);
    addPush(u"Gamma", 1003);
    place(150);
    run([&] {
        EXPECT_EQ(bar.getLastVisibleButton(), 0);
        EXPECT_EQ(bar.getScrollLeftRect().width, 0);
        ASSERT_GT(bar.getScrollRightRect().width, 0);
        clickInRect(bar.getScrollRightRect());
        EXPECT_EQ(bar.getFirstVisibleButton(), 1);
        EXPECT_GT(bar.getScrollLeftRect().width, 0);
        clickInRect(bar.getScrollRightRect());
        EXPECT_EQ(bar.getFirstVisibleButton(), 2);
        EXPECT_EQ(bar.getLastVisibleButton(), 2);
        EXPECT_EQ(bar.getScrollRightRect().width, 0);
        // With entries scrolled off to the left, the left arrow takes up space at the start and
        // the first visible button begins at offset 34.
        EXPECT_EQ(bar.entryAt(2).buttonRect.x, bar.getX() + 34) << "the first button starts after the left arrow";
        clickButton(2);
        clickInRect(bar.getScrollLeftRect());
        EXPECT_EQ(bar.getFirstVisibleButton(), 1);
    });
    // Four clicks were made, but the three on arrows only scroll; the one on Gamma is the sole
    // command.
    EXPECT_EQ(ids(), (std::vector<long long>{1003}));
    ASSERT_EQ(actions.events.size(), 1u);
    EXPECT_EQ(str(actions.events[0].text), u"Gamma");
    EXPECT_EQ(actions.events[0].sourceId, bar.getId());
}

TEST_F(ToolBarTest, ASpaceThatDoesNotFitEndsTheRowWithoutAnArrow) {
    addPush(u"Alpha", 1);
    bar.addSpace(200);
    addPush(u"Beta", 2);
    place(200);
    run([&] {
        // The space is as wide as the whole bar, so it cannot fit behind Alpha. Unlike a button
        // that does not fit, it brings no right arrow, even though Beta follows it.
        EXPECT_EQ(bar.getLastVisibleButton(), 0);
        EXPECT_EQ(bar.getScrollRightRect().width, 0);
    });
}

TEST_F(ToolBarTest, DoubleClickFiresOnceAndAReleaseOutsideFiresNothing) {
    addPush(u"Save", 7);
    bar.addSeparator();
    addPush(u"Print", 8);
    place(380);
    run([&] {
        EXPECT_EQ(bar.getLastVisibleButton(), 2);
        const qelRect save = bar.entryAt(0).buttonRect;
        // The second press of a double click must not repeat the command, so one 7 is expected.
        doubleClick(save.x + 5, save.y + 5);
        EXPECT_EQ(ids(), (std::vector<long long>{7}));
        const qelRect print = bar.entryAt(2).buttonRect;
        press(print.x + 5, print.y + 5);
        EXPECT_EQ(bar.entryAt(2).pressed, 1);
        // Releasing over Save ends the press on Print without firing either of them, and the
        // pressed look has to be cleared too.
        release(save.x + 5, save.y + 5);
        EXPECT_EQ(bar.entryAt(2).pressed, 0);
        EXPECT_EQ(ids(), (std::vector<long long>{7}));
        // A press on the separator is no button.
        const qelRect between(save.getRight() + 2, save.y, 6, save.height);
        clickInRect(between);
    });
    EXPECT_EQ(ids(), (std::vector<long long>{7}));
}

TEST_F(ToolBarTest, MenuButtonFiresOncePerOpeningWithTheChosenItemOrZero) {
    bar.addMenuButton(u"Reports", 50, qelString(), 1, 2, face(), text());
    bar.addMenuButton(u"Plain", 60, qelString(), 1, 2, face(), text());
    bar.addPopupItem(50, u"Daily", 51);
    bar.addPopupItem(50, u"Weekly", 52);
    // No button has the id 99, so this item must not turn up in a menu; the counts below stay at
    // two.
    bar.addPopupItem(99, u"Nowhere", 53);
    place(380);
    run([&] {
        answerNextMenu(1);
        clickButton(0);
        answerNextMenu(-1);
        clickButton(0);
        clickButton(1);
    });
    EXPECT_EQ(menusShown, (std::vector<int>{2, 2}));
    // Index 1 is Weekly with 52. Dismissing the menu still fires, with command 0 and the button's
    // own caption. Plain has no items, so it opens no menu and fires its own id 60 like a push
    // button.
    EXPECT_EQ(ids(), (std::vector<long long>{52, 0, 60}));
    ASSERT_EQ(actions.events.size(), 3u);
    EXPECT_EQ(str(actions.events[0].text), u"Weekly");
    EXPECT_EQ(str(actions.events[1].text), u"Reports");
    EXPECT_EQ(bar.entryAt(0).pressed, 0);
}

TEST_F(ToolBarTest, ADashedItemOfNoCommandIsASeparatorLine) {
    bar.addMenuButton(u"Work Shift", 70, qelString(), 1, 2, face(), text());
    bar.addPopupItem(70, u"Clock In", 71);
    bar.addPopupItem(70, u"-----------", 0);
    bar.addPopupItem(70, u"Start Cashier Shift", 72);
    place(380);
    int first = 0, middle = 0;
    std::vector<std::u16string> drawn;
    run([&] {
        // Posted ahead of the click, so that it runs while the menu is open. It measures two items
        // and sends Escape to close the menu again.
        Win32Dispatcher::get().postCall([&] {
            Win32PopupMenu* menu = Win32PopupMenu::getShowing();
            ASSERT_NE(menu, nullptr);
            first = menu->getItemRect(0).height;
            middle = menu->getItemRect(1).height;
            key(win32::VK_ESCAPE);
        });
        watchDrawnTexts([&](const qelDrawnText& t) { drawn.push_back(str(t.text)); });
        clickButton(0);
        // The watcher writes into a local vector, so it is removed as soon as the click is done.
        watchDrawnTexts({});
    });
    EXPECT_GT(first, 0);
    EXPECT_LT(middle, first) << "a thin line between the items, not a row of text";
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), u"-----------"), 0);
}

TEST_F(ToolBarTest, LinkOpensOnlyAWebTargetAndAnInertLinkLetsClicksThrough) {
    std::vector<std::u16string> opened;
    // Records the target in place of opening it, and returns true to report success.
    qelToolBar::setLinkOpener([&](const qelString& target) {
        opened.push_back(str(target));
        return true;
    });
    addPush(u"One", 1);
    place(380);
    qelToolBar other;
    other.setActionHandler(&actions);
    // Six buttons with one shared command fill the row far enough to reach under the link at its
    // end, and the expected id does not depend on which of them is last visible.
    for (const char16_t* caption : {u"A", u"B", u"C", u"D", u"E", u"F"})
        other.addButton(caption, 2, qelString(), 1, 2, 1, face(), text());
    addRow(other, 50, 380);
    bar.setLink(u"Help", u"https://example.org/help");
    other.setLink(u"Local documents", u"file:///etc/passwd");
    run([&] {
        // The file address is refused as a target, but the link text is still laid out with a
        // width, which makes it inert and not absent.
        EXPECT_TRUE(other.getLinkTarget().isEmpty());
        clickInRect(bar.getLinkRect());
        const qelRect inert = other.getLinkRect();
        ASSERT_GT(inert.width, 0);
        // The last button lies under the inert link and takes the click.
        const int last = other.getLastVisibleButton();
        const qelRect under = other.entryAt(last).buttonRect;
        // The horizontal overlap of link and button. The assertion below makes sure it exists, so
        // that the click in its middle really hits both.
        const int left = std::max(inert.x, under.x), right = std::min(inert.getRight(), under.getRight());
        ASSERT_LT(left, right);
        click((left + right) / 2, under.y + under.height / 2);
    });
    EXPECT_EQ(opened, (std::vector<std::u16string>{u"https://example.org/help"}));
    EXPECT_EQ(ids(), (std::vector<long long>{2}));
    EXPECT_TRUE(qelToolBar::isWebAddress(u"http://x"));
    EXPECT_FALSE(qelToolBar::isWebAddress(u"javascript:alert(1)"));
}

TEST_F(ToolBarTest, PictureOnlyButtonIsOneColumnNarrowerThanHighAndThemedColoursFollowTheTheme) {
    bar.addButton(u"Hidden", 1, qelString(), 0, 2, 0, face(), text());
    bar.addButton(u"Own", 2, qelString(u"/no/such/picture.gif"), 1, 2, 0, qelColor(200, 0, 0), text());
    place(380);
    run([&] {
        const qelRect square = bar.entryAt(0).buttonRect;
        EXPECT_EQ(square.height, 50 - 9);
        // With the row 50 high, the button is 41 high and 40 wide.
        EXPECT_EQ(square.width, square.height - 1);
        const qelRect own = bar.entryAt(1).buttonRect;
        EXPECT_EQ(rgb(pixel(own.x + 2, own.y + 2)), "200,0,0");
        EXPECT_EQ(bar.entryAt(0).themed, 1);
        // A face colour of its own takes the second button out of the theme, so the painted pixel
        // above shows 200,0,0.
        EXPECT_EQ(bar.entryAt(1).themed, 0);
        EXPECT_TRUE(bar.entryAt(1).picture.isEmpty()) << "a missing picture is dropped";
        // Dropping the missing picture leaves the width at the caption plus 45.
        EXPECT_EQ(own.width, bar.entryAt(1).captionRect.width + 45);
    });
}

}  // namespace
