// The button grid in a shown frame: its layout as painted, the ActionEvents of
// presses, paging by the bar, the keys and the wheel, and the item store.

#include <vector>

#include "ButtonGridHostFrame.h"
#include "ui/core/qelActionHandler.h"
#include "ui/widgets/qelButtonGrid.h"

namespace {

using widgetHost::WidgetTest;

// Events are stored as copies, so the tests can still inspect them after the handler call that
// delivered them has returned.
struct Actions : qelActionHandler {
    void actionPerformed(ActionEvent* e) override { events.push_back(*e); }
    std::vector<ActionEvent> events;
};

const qelColor white(255, 255, 255), black(0, 0, 0), red(200, 0, 0);

class ButtonGridTest : public WidgetTest {
protected:
    // Caption and key are both the item's index, so an event's commandText tells directly which
    // item fired: "9" is items[9].
    void fill(int n) {
        for (int i = 0; i < n; ++i) grid.addItem(qelString::fromInt(i), qelString::fromInt(i), u"", white, black);
    }
    // The items the last paint drew.
    std::pair<int, int> page() const { return {grid.firstVisible, grid.lastVisible}; }

    qelButtonGrid grid;
    Actions actions;
};

// Sixteen items exactly fill the default four rows of four. Across, 4 * 87 + 3 * 10 = 378 of 380,
// and half of the 2 spare pixels moves the first button from 10 to 11. Down, 4 * 66 + 3 * 5 = 279
// of 280, and the single spare pixel moves nothing. A width of 0 marks a bar button that is not
// offered.
TEST_F(ButtonGridTest, PaintLaysOutEqualCentredButtonsAndNoBarWhileOnePageFits) {
    fill(16);
    show(grid, 400, 300, [&] {
        const int x0 = grid.getX(), y0 = grid.getY();
        ASSERT_EQ(grid.getWidth(), 400);
        ASSERT_EQ(grid.getHeight(), 300);
        // W = 380, BW = 87 with 2 pixels to spare; H = 280, BH = 66 with 1 to spare.
        EXPECT_EQ(grid.items[0].screenRect.x, x0 + 11);
        EXPECT_EQ(grid.items[0].screenRect.y, y0 + 10);
        EXPECT_EQ(grid.items[0].screenRect.width, 87);
        EXPECT_EQ(grid.items[0].screenRect.height, 66);
        EXPECT_EQ(grid.items[1].screenRect.x, x0 + 11 + 97);
        EXPECT_EQ(grid.items[4].screenRect.y, y0 + 10 + 71);
        EXPECT_EQ(page(), std::make_pair(0, 15));
        EXPECT_EQ(grid.rowDownRect.width, 0);
        EXPECT_EQ(grid.rowUpRect.width, 0);
    });
}

// With 17 items the bar appears, and the smaller height gives (251 - 15) / 4 = 59 for each button.
// The bar buttons are placed from the right edge leftwards, 31 pixels apart. The backward button
// stays at width 0 because the first page has nothing before it.
TEST_F(ButtonGridTest, OneItemMoreThanAPageBringsTheThirtyPixelBarWithForwardButtons) {
    fill(17);
    show(grid, 400, 300, [&] {
        const int x0 = grid.getX(), y0 = grid.getY();
        // The bar takes the last 30 rows; H = 251 gives BH = 59.
        EXPECT_EQ(grid.items[0].screenRect.height, 59);
        EXPECT_EQ(grid.rowDownRect.x, x0 + 368);
        EXPECT_EQ(grid.rowDownRect.y, y0 + 270);
        EXPECT_EQ(grid.rowDownRect.height, 30);
        EXPECT_EQ(grid.pageDownRect.x, x0 + 337);
        EXPECT_EQ(grid.endRect.x, x0 + 306);
        EXPECT_EQ(grid.rowUpRect.width, 0);
        EXPECT_EQ(page(), std::make_pair(0, 15));
    });
}

TEST_F(ButtonGridTest, ReleaseOverThePressedButtonFiresItsKeyCaptionAndNumber) {
    grid.addItem(u"Coffee", u"0042", u"", white, black);
    grid.addItem(u"Tea", u"A7", u"", white, black);
    grid.addItem(u"Cake", u"12", u"", white, black);
    grid.setActionHandler(&actions);
    show(grid, 400, 300, [&] {
        for (int i = 0; i < 3; ++i) clickAt(grid.items[i].screenRect);
        ASSERT_EQ(actions.events.size(), 3u);
        // commandId is the key read as a number: "0042" loses its zeros and becomes 42, and "A7"
        // becomes 0. A handler that must tell such keys apart has to use commandText, which keeps
        // the key as stored.
        const long long ids[3] = {42, 0, 12};
        const char16_t* keys[3] = {u"0042", u"A7", u"12"};
        const char16_t* captions[3] = {u"Coffee", u"Tea", u"Cake"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(actions.events[i].commandId, ids[i]);
            EXPECT_EQ(actions.events[i].commandText, keys[i]);
            EXPECT_EQ(actions.events[i].text, captions[i]);
            EXPECT_EQ(actions.events[i].sourceId, grid.getId());
        }
        EXPECT_EQ(grid.pressedIndex, -1);
        EXPECT_TRUE(grid.hasFocus());
    });
}

TEST_F(ButtonGridTest, PressesThatMustNotFire) {
    fill(3);
    grid.setItemEnabled(u"1", 0);
    grid.setActionHandler(&actions);
    show(grid, 400, 300, [&] {
        const qelRect a = grid.items[0].screenRect;
        // Released outside the pressed button.
        press(a.x + 5, a.y + 5);
        // This shows that the press did take hold, so the missing event below is due to the
        // release landing on another button.
        EXPECT_EQ(grid.pressedIndex, 0);
        release(grid.items[2].screenRect.x + 5, grid.items[2].screenRect.y + 5);
        // On a disabled button and on the gap between two buttons.
        clickAt(grid.items[1].screenRect);
        // The gap is 10 pixels wide, so 5 past the right edge of the first button lies between it
        // and the second.
        click(a.getRight() + 5, a.y + 5);
        EXPECT_EQ(grid.pressedIndex, -1);
        EXPECT_TRUE(actions.events.empty());
    });
}

// The helper sends press, release, double-click press, release. By default the action comes from a
// release over a pressed button, and the double-click press does not mark one, so the second
// release finds nothing to fire. With action on press, both presses fire.
TEST_F(ButtonGridTest, DoubleClickFiresOnceInTheDefaultModeAndTwiceWithActionOnPress) {
    fill(2);
    grid.setActionHandler(&actions);
    show(grid, 400, 300, [&] {
        const qelRect a = grid.items[0].screenRect;
        doubleClick(a.x + 5, a.y + 5);
        EXPECT_EQ(actions.events.size(), 1u);
        EXPECT_EQ(grid.pressedIndex, -1);
        grid.setActionOnPress(1);
        // The event from the first double click is dropped, so the 2 below counts the new mode
        // alone.
        actions.events.clear();
        doubleClick(a.x + 5, a.y + 5);
        EXPECT_EQ(actions.events.size(), 2u);
        // The pressed button keeps its mark until the next press.
        EXPECT_EQ(grid.pressedIndex, 0);
    });
}

TEST_F(ButtonGridTest, ReleaseOnPressFiresAtThePressAndLeavesNothingPressed) {
    fill(2);
    grid.setReleaseOnPress(1);
    grid.setActionHandler(&actions);
    show(grid, 400, 300, [&] {
        const qelRect b = grid.items[1].screenRect;
        press(b.x + 3, b.y + 3);
        ASSERT_EQ(actions.events.size(), 1u);
        EXPECT_EQ(actions.events[0].commandText, u"1");
        // The mark is already cleared when the press returns, so the release that follows has no
        // button to fire a second time.
        EXPECT_EQ(grid.pressedIndex, -1);
        release(b.x + 3, b.y + 3);
        EXPECT_EQ(actions.events.size(), 1u);
    });
}

// Two rows of four show eight of the ten items. Moving down a page from 0 would start at 8, but
// the start is held at 10 - 8 = 2 to keep the page full. One row up from 2 would be -2 and stops
// at 0.
TEST_F(ButtonGridTest, PagingByBarButtonsAndKeysShowsTheExpectedItems) {
    fill(10);
    grid.setRowCount(2);
    show(grid, 400, 300, [&] {
        EXPECT_EQ(page(), std::make_pair(0, 7));
        clickAt(grid.pageDownRect);
        // The last page shows exactly the last eight items.
        EXPECT_EQ(page(), std::make_pair(2, 9));
        EXPECT_EQ(grid.pageDownRect.width, 0);
        EXPECT_GT(grid.rowUpRect.width, 0);
        clickAt(grid.rowUpRect);
        EXPECT_EQ(page(), std::make_pair(0, 7));
        key(win32::VK_DOWN);
        // The Down key moves by a whole row and is not held back to a full page: it starts at item
        // 4 and shows just the six items that remain. End, two steps below, goes to the full last
        // page instead.
        EXPECT_EQ(page(), std::make_pair(4, 9));
        key(win32::VK_HOME);
        EXPECT_EQ(page(), std::make_pair(0, 7));
        key(win32::VK_END);
        EXPECT_EQ(page(), std::make_pair(2, 9));
        key(win32::VK_PRIOR);
        EXPECT_EQ(page(), std::make_pair(0, 7));
        // Nothing above the first page.
        key(win32::VK_UP);
        EXPECT_EQ(page(), std::make_pair(0, 7));
        // The items of a new page answer presses at their new places.
        grid.setActionHandler(&actions);
        key(win32::VK_NEXT);
        // The rectangle is read after the page change, because painting the new page gives item 9
        // its place.
        clickAt(grid.items[9].screenRect);
        ASSERT_EQ(actions.events.size(), 1u);
        EXPECT_EQ(actions.events[0].commandText, u"9");
    });
}

// A paint too many would flicker and cost time without changing what page() reports, so the paints
// are counted directly. With 40 items at eight a page, the starts run 8, 16, 8, 32 and 0, so each
// of the five keys really changes the page.
TEST_F(ButtonGridTest, EveryPageIsPaintedOnce) {
    struct CountingGrid : qelButtonGrid {
        void paint(qelDrawable* g, const qelRect& area) override {
            ++paints;
            qelButtonGrid::paint(g, area);
        }
        int paints = 0;
    } counted;
    for (int i = 0; i < 40; ++i) counted.addItem(qelString::fromInt(i), qelString::fromInt(i), u"", white, black);
    counted.setRowCount(2);
    show(counted, 400, 300, [&] {
        for (int vk : {win32::VK_NEXT, win32::VK_NEXT, win32::VK_PRIOR, win32::VK_END, win32::VK_HOME}) {
            // The reset leaves out the paints from showing the frame and from earlier keys. The
            // count is read right after the key, so the paint must happen while the key is being
            // handled.
            counted.paints = 0;
            key(vk);
            EXPECT_EQ(counted.paints, 1) << "key " << vk;
        }
    });
}

TEST_F(ButtonGridTest, WheelNotchScrollsOneRowAndHalfNotchesAddUp) {
    fill(40);
    show(grid, 400, 300, [&] {
        const int x = grid.getX() + 50, y = grid.getY() + 50;
        wheel(x, y, -120);
        EXPECT_EQ(page(), std::make_pair(4, 19));
        // Half a notch moves nothing but is remembered, and the second half completes a row of
        // four items, from 4 to 8.
        wheel(x, y, -60);
        EXPECT_EQ(grid.firstVisible, 4);
        wheel(x, y, -60);
        EXPECT_EQ(grid.firstVisible, 8);
        // Two whole notches the other way go back two rows, from item 8 to item 0.
        wheel(x, y, 240);
        EXPECT_EQ(grid.firstVisible, 0);
        // Downwards it stops once the last item is on the page.
        wheel(x, y, -120 * 20);
        // Twenty notches would reach item 84 without a limit. The start stops at 40 - 16 = 24,
        // which keeps the page full.
        EXPECT_EQ(page(), std::make_pair(24, 39));
    });
}

TEST_F(ButtonGridTest, RemoveAllItemsStartsTheRefilledGridOnItsFirstPage) {
    fill(40);
    show(grid, 400, 300, [&] {
        key(win32::VK_END);
        EXPECT_EQ(grid.firstVisible, 24);
        grid.removeAllItems();
        fill(5);
        // The grid was on item 24 before it was emptied. Keeping that start would leave the five
        // new items out of view. The page is read with no key or click in between, so refilling
        // alone has to bring it up to date.
        EXPECT_EQ(page(), std::make_pair(0, 4));
        EXPECT_EQ(grid.rowUpRect.width, 0);
    });
}

TEST_F(ButtonGridTest, EmptyGridIgnoresPresses) {
    grid.setEmptyText(u"No products in this category");
    grid.setActionHandler(&actions);
    show(grid, 400, 300, [&] {
        click(200, 150);
        key(win32::VK_NEXT);
        EXPECT_TRUE(actions.events.empty());
        // With nothing drawn, -1 lies before the first index, so a loop from firstVisible to
        // lastVisible does not touch an item.
        EXPECT_EQ(grid.lastVisible, -1);
    });
}

TEST_F(ButtonGridTest, ItemStoreKeepsOnlyExistingPicturesAndTheThemeRule) {
    const qelString picture = qelString::fromUtf8(QEL_SOURCE_DIR "/resources/images/cash.gif");
    grid.addItem(u"Cash", u"K1", picture, red, white);
    grid.addItem(u"Lost", u"K2", u"/no/such/picture.gif", white, white);
    // The lower case key finds "K1", so keys are compared without regard to case. The path that
    // does not exist is stored as empty and replaces the good picture. Equal text and background
    // colours make the item take the theme's colours.
    grid.updateItem(u"k1", u"A", u"/no/such/picture.gif", black, black);
    qelString caption, path;
    qelColor bg, fg;
    ASSERT_EQ(grid.getItem(u"K1", caption, path, bg, fg), 1);
    EXPECT_EQ(caption, u"A");
    EXPECT_TRUE(path.isEmpty());
    EXPECT_TRUE(bg.equals(defaultButtonBackgroundColor()));
    EXPECT_EQ(grid.items[0].usesThemeColours, 1);
    grid.updateItem(u"K2", u"B", picture, red, white);
    ASSERT_EQ(grid.getItem(u"K2", caption, path, bg, fg), 1);
    EXPECT_EQ(path, picture);
    EXPECT_EQ(bg.red, 200);
    EXPECT_EQ(grid.items[1].usesThemeColours, 0);
    EXPECT_EQ(grid.getItem(u"K3", caption, path, bg, fg), 0);
    // A failed lookup returns 0 and leaves the caller's variables alone, so the caption is still
    // the one from K2.
    EXPECT_EQ(caption, u"B");
}

TEST_F(ButtonGridTest, PropertiesAreFoundAcrossItemsWithTheSameKey) {
    grid.addItem(u"A", u"dup", u"", white, black);
    grid.addItem(u"B", u"DUP", u"", white, black);
    // The price is put straight into the second item, so finding it by the shared key requires the
    // lookup to go on past the first.
    grid.items[1].properties.emplace_back(u"price", u"2.50");
    grid.setItemProperty(u"dup", u"Size", u"L");
    grid.setItemProperty(u"dup", u"SIZE", u"XL");
    grid.setItemProperty(u"none", u"x", u"y");
    // "Size" and "SIZE" name one property, so the second call overwrote "L" with "XL" and added no
    // entry.
    EXPECT_EQ(grid.items[0].properties.size(), 1u);
    EXPECT_EQ(grid.getItemProperty(u"Dup", u"size"), u"XL");
    EXPECT_EQ(grid.getItemProperty(u"dup", u"PRICE"), u"2.50");
    EXPECT_TRUE(grid.getItemProperty(u"dup", u"colour").isEmpty());
}

// Zero or negative counts end at four, which keeps the layout from dividing by zero. Gaps below 3
// end at 3.
TEST_F(ButtonGridTest, CountsAndGapsAreGuarded) {
    grid.setRowCount(0);
    grid.setColumnCount(-2);
    grid.setColumnGap(1);
    grid.setRowGap(0);
    EXPECT_EQ(grid.rowCount, 4);
    EXPECT_EQ(grid.columnCount, 4);
    EXPECT_EQ(grid.columnGap, 3);
    EXPECT_EQ(grid.rowGap, 3);
}

TEST_F(ButtonGridTest, PicturesAndCaptionsInEveryLayoutMode) {
    const char* pictures[] = {"cash.gif", "calendar.gif", "add.gif", "clockin.gif"};
    for (int i = 0; i < 8; ++i) {
        const qelString path = qelString::fromUtf8(std::string(QEL_SOURCE_DIR "/resources/images/") + pictures[i % 4]);
        // Items 0, 3 and 6 bring their own colours. The others pass white twice, and that equal
        // pair selects the theme's colours.
        grid.addItem(qelString(u"Item ") + qelString::fromInt(i), qelString::fromInt(i), path,
                     i % 3 == 0 ? qelColor(250, 230, 180) : white, i % 3 == 0 ? qelColor(90, 40, 0) : white);
    }
    grid.addItem(u"Missing", u"m", u"", white, white);
    grid.addItem(u"Off", u"off", u"", white, white);
    grid.setItemEnabled(u"off", 0);
    grid.setTitle(u"Products");
    grid.setRowCount(3);
    grid.setColumnCount(4);
    show(grid, 640, 420, [&] {
        screenshot("widgets-buttongrid.png");
        for (int mode : {1, 2, 3}) {
            grid.setLayoutMode(mode);
            for (int i = 0; i < 8; ++i) EXPECT_GT(grid.items[i].screenRect.width, 0);
        }
        grid.setLayoutMode(1);
        screenshot("widgets-buttongrid-above.png");
        // Three rows of four have room for 12, so the last of the ten items, index 9, is on the
        // first page.
        EXPECT_EQ(grid.lastVisible, 9);
    });
}

}  // namespace
