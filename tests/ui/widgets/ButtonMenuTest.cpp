// The button menu in a shown frame: the column layout as painted, the
// ActionEvents of clicks, scrolling by the arrows and the keys, and selection mode.

#include <vector>

#include "ButtonGridHostFrame.h"
#include "ui/core/qelActionHandler.h"
#include "ui/widgets/qelButtonMenu.h"

namespace {

using widgetHost::WidgetTest;

// Keeps a copy of each event, so a test can still read its fields after the click that delivered
// it has returned.
struct Actions : qelActionHandler {
    void actionPerformed(ActionEvent* e) override { events.push_back(*e); }
    std::vector<ActionEvent> events;
};

const qelColor white(255, 255, 255), black(0, 0, 0);

// Attaches the handler before a test body runs, so an item click that fires ends up in actions,
// and a click that must not fire shows as an unchanged event count.
class ButtonMenuTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        menu.setActionHandler(&actions);
    }
    // Item i gets the caption "Command i" and the key 1001 + i, so index 1 is key 1002. The tests
    // below rely on that offset when they go from an index to a key.
    void fill(int n) {
        for (int i = 0; i < n; ++i)
            menu.addItem(qelString(u"Command ") + qelString::fromInt(i), qelString::fromInt(1001 + i), u"", white,
                         white);
    }
    qelButtonMenu menu;
    Actions actions;
};

TEST_F(ButtonMenuTest, ItemsAreStackedBetweenTheArrowsOfTheLastPaint) {
    fill(3);
    menu.setItemHeight(10);
    // The requested height of 10 does not take effect; the menu reports 25.
    EXPECT_EQ(menu.itemHeight, 25);
    show(menu, 200, 400, [&] {
        const int x0 = menu.getX(), y0 = menu.getY();
        EXPECT_EQ(menu.upArrowRect.x, x0 + 6);
        EXPECT_EQ(menu.upArrowRect.y, y0 + 6);
        // The arrow keeps 6 pixels free on either side of the 200 wide menu: 200 - 2 * 6 = 188.
        EXPECT_EQ(menu.upArrowRect.width, 188);
        const int start = menu.upArrowRect.getBottom() + 5;
        EXPECT_EQ(menu.items[0].rect.y, start);
        // The step is measured between two neighbours instead of being written down as a number,
        // because the painted step differs from itemHeight.
        const int step = menu.items[1].rect.y - menu.items[0].rect.y;
        EXPECT_GE(step, 30);
        // Each item is 2 pixels shorter than the step, which leaves a gap between neighbours.
        EXPECT_EQ(menu.items[0].rect.height, step - 2);
        // visibleCount is the number of whole steps that fit, not the number of items. With a step
        // of 30 and 329 pixels to fill it would be 10, while lastVisible stops at 2, the last of
        // three items.
        EXPECT_EQ(menu.visibleCount, (menu.downArrowRect.y - start - 4) / step);
        EXPECT_EQ(menu.lastVisible, 2);
        EXPECT_EQ(menu.items[0].usesThemeColors, 1);
    });
}

TEST_F(ButtonMenuTest, ClickFiresTheKeyAndOnlyOnReleaseOverTheItem) {
    menu.addItem(u"Add", u"1001", u"", white, black);
    menu.addSeparator();
    menu.addItem(u"Edit", u"12", u"", white, black);
    menu.addItem(u"Delete", u"del", u"", white, black);
    // The key was added as "del", so this lookup must ignore case. If it did not, the click on
    // items[3] below would add a second event.
    menu.setItemEnabled(u"DEL", 0);
    show(menu, 200, 400, [&] {
        const qelRect edit = menu.items[2].rect;
        press(edit.x + 5, edit.y + 5);
        // Released 30 pixels below the item, so the press is dropped and no event is recorded.
        release(edit.x + 5, edit.getBottom() + 30);
        EXPECT_TRUE(actions.events.empty());
        clickAt(edit);
        // Index 1 is the separator and index 3 the disabled item. Neither may fire, which leaves
        // the click on Edit as the single event.
        clickAt(menu.items[1].rect);
        clickAt(menu.items[3].rect);
        ASSERT_EQ(actions.events.size(), 1u);
        // The key "12" arrives twice: as the number 12 in commandId and unchanged as text in
        // commandText.
        EXPECT_EQ(actions.events[0].commandId, 12);
        EXPECT_EQ(actions.events[0].commandText, u"12");
        EXPECT_EQ(actions.events[0].text, u"Edit");
        EXPECT_EQ(actions.events[0].sourceId, menu.getId());
        // A double click fires once, on its second press.
        actions.events.clear();
        const qelRect add = menu.items[0].rect;
        press(add.x + 5, add.y + 5);
        // The event is already there after the double-click message, before any release, and the
        // release that follows must not add another.
        deliver(Win32Message::mouse(win32::WM_LBUTTONDBLCLK, add.x + 5, add.y + 5));
        EXPECT_EQ(actions.events.size(), 1u);
        release(add.x + 5, add.y + 5);
        EXPECT_EQ(actions.events.size(), 1u);
    });
}

TEST_F(ButtonMenuTest, ArrowsAndKeysScrollByOneItemUntilTheEnd) {
    fill(20);
    show(menu, 200, 300, [&] {
        // How many items fit depends on the painted step, so the count is read from the menu. The
        // two bounds make sure there is something to scroll and that a click on items[1] has a
        // visible target.
        const int shown = menu.visibleCount;
        ASSERT_GT(shown, 2);
        ASSERT_LT(shown, 20);
        EXPECT_EQ(menu.lastVisible, shown - 1);
        // Pressing the grey up arrow at the top does nothing.
        clickAt(menu.upArrowRect);
        EXPECT_EQ(menu.firstVisible, 0);
        clickAt(menu.downArrowRect);
        EXPECT_EQ(menu.firstVisible, 1);
        EXPECT_EQ(menu.lastVisible, shown);
        // The items answer at their new places.
        clickAt(menu.items[1].rect);
        ASSERT_EQ(actions.events.size(), 1u);
        // After scrolling by one, items[1] is the top row. Its key is 1001 + 1 = 1002, so the hit
        // test follows the scrolled positions.
        EXPECT_EQ(actions.events[0].commandText, u"1002");
        key(win32::VK_UP);
        EXPECT_EQ(menu.firstVisible, 0);
        // At least three items are shown, so at most 17 steps are possible; thirty presses are
        // sure to run into the end.
        for (int i = 0; i < 30; ++i) key(win32::VK_DOWN);
        EXPECT_EQ(menu.lastVisible, 19);
        EXPECT_EQ(menu.firstVisible, 20 - shown);
        clickAt(menu.downArrowRect);
        EXPECT_EQ(menu.firstVisible, 20 - shown);
        // An index too close to the end is pulled back so that the last page stays full: with 8
        // items shown, 19 becomes 12. An index such as 3 that leaves a full page is taken as it
        // is.
        menu.setFirstVisibleItem(19);
        EXPECT_EQ(menu.firstVisible, 20 - shown);
        menu.setFirstVisibleItem(3);
        EXPECT_EQ(menu.firstVisible, 3);
    });
}

TEST_F(ButtonMenuTest, SelectionModeKeepsTheChosenItem) {
    fill(3);
    qelString key, caption;
    qelColor bg, fg;
    show(menu, 200, 400, [&] {
        clickAt(menu.items[1].rect);
        // Without selection mode a click fires its action but leaves nothing selected.
        EXPECT_EQ(menu.getSelectedItem(key, caption, bg, fg), 0);
        menu.setSelectionMode(1);
        menu.selectItem(u"1003");
        ASSERT_EQ(menu.getSelectedItem(key, caption, bg, fg), 1);
        EXPECT_EQ(key, u"1003");
        EXPECT_EQ(caption, u"Command 2");
        menu.selectItem(u"none");
        // There are three items, so index 7 is out of range. Like the unknown key before it, it
        // leaves the selection at index 2.
        menu.selectIndex(7);
        EXPECT_EQ(menu.selectedIndex, 2);
        // One event comes from the click and one from selecting 1003 by key. The two refused
        // selections add none.
        EXPECT_EQ(actions.events.size(), 2u);
        screenshot("widgets-buttonmenu.png");
    });
}

TEST_F(ButtonMenuTest, RemovingAnItemKeepsTheChosenOne) {
    fill(4);
    menu.setSelectionMode(1);
    qelString key, caption;
    qelColor bg, fg;
    menu.selectItem(u"1003");
    // Taking out the first item moves 1003 from index 2 to index 1, so the selection has to move
    // with it. Removing 1004, which comes after it, needs no shift.
    menu.removeItem(u"1001");
    ASSERT_EQ(menu.getSelectedItem(key, caption, bg, fg), 1);
    EXPECT_EQ(key, u"1003");
    menu.removeItem(u"1004");
    ASSERT_EQ(menu.getSelectedItem(key, caption, bg, fg), 1);
    EXPECT_EQ(key, u"1003");
    // Once the chosen item itself is removed, nothing is selected; the choice does not pass to a
    // neighbour.
    menu.removeItem(u"1003");
    EXPECT_EQ(menu.getSelectedItem(key, caption, bg, fg), 0);
}

}  // namespace
