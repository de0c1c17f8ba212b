// The rearranger and its dialog: moving the selected entry with the two
// arrow buttons, scrolling with the arrow keys, rows hit-tested against the
// last paint, and the dialog's OK and Cancel.

#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "ui/widgets/qelRearranger.h"
#include "ui/widgets/qelRearrangerDialog.h"

using namespace basicWidgets;

namespace {

// Exercises the list on its own in the host window and then inside its modal dialog, with one
// fixture for each. In both, a click on a row or button is turned into pixel coordinates from
// rectangles the list exposes, so it can only happen while the window is shown, inside run or a
// dialog script. The resulting order is read back through getItems, where an item's name holds its
// key. Dialog scripts are started by the opening window and must end by closing it, since
// showModal returns only then.
std::vector<std::u16string> keysOf(const qelRearranger& r) {
    std::vector<qelProperty> items;
    r.getItems(items);
    std::vector<std::u16string> keys;
    for (const qelProperty& p : items) keys.push_back(str(p.name));
    return keys;
}

class RearrangerTest : public WidgetHostTest {
protected:
    RearrangerTest() {
        host.setSize(440, 400);
        // Caption and key differ, "Item a" against "a", so a test that reads keys would notice if
        // the two were mixed up.
        for (const char16_t* key : {u"a", u"b", u"c", u"d"}) list.addItem(qelString(u"Item ") + key, key);
    }
    void place(int height) { addRow(list, height, 400); }
    void pressUp() { clickIn(list.getUpButtonRect()); }
    void pressDown() { clickIn(list.getDownButtonRect()); }
    void clickIn(const qelRect& r) { click(r.x + r.width / 2, r.y + r.height / 2); }
    // The index is the entry's present position, not the one it was added at, and the row must be
    // in view to have a usable rectangle.
    void clickRow(int index) { clickIn(list.getEntries()[index].rect); }
    qelRearranger list;
};

TEST_F(RearrangerTest, ButtonsShareTheStripUnderTheList) {
    place(200);
    run([&] {
        const qelRect up = list.getUpButtonRect(), down = list.getDownButtonRect();
        // This is the list's last pixel row. With y 0 and height 200 it is 199, so the buttons
        // start at 170, end at 197 and leave two rows below them.
        const int bottom = list.getY() + list.getHeight() - 1;
        // The two buttons split the 400 pixels set by place into equal halves without a gap.
        EXPECT_EQ(up.width, 200);
        EXPECT_EQ(down.width, 200);
        EXPECT_EQ(up.x, list.getX());
        EXPECT_EQ(down.x + down.width, list.getX() + list.getWidth());
        EXPECT_EQ(up.y, bottom - 29);
        EXPECT_EQ(up.height, 28);
        EXPECT_EQ(list.getLastVisibleIndex(), 3);
        const qelRect first = list.getEntries()[0].rect, second = list.getEntries()[1].rect;
        EXPECT_EQ(first.x, list.getX() + 4);
        EXPECT_EQ(first.y, list.getY() + 2);
        EXPECT_EQ(second.y, first.y + first.height - 1) << "rows share one pixel line";
    });
}

TEST_F(RearrangerTest, DownWithNothingSelectedMovesTheFirstEntry) {
    place(200);
    run([&] { pressDown(); });
    EXPECT_EQ(keysOf(list), (std::vector<std::u16string>{u"b", u"a", u"c", u"d"}));
    // The index was -1 before; Down acts on entry 0 as if it were selected and leaves it selected
    // at its new place, 1.
    EXPECT_EQ(list.getSelectedIndex(), 1);
}

TEST_F(RearrangerTest, MovesStopAtBothEnds) {
    place(200);
    run([&] {
        clickRow(0);
        EXPECT_EQ(list.getSelectedIndex(), 0);
        EXPECT_TRUE(list.hasFocus());
        // The entry is already first, so both the order and the selection stay.
        pressUp();
        EXPECT_EQ(keysOf(list), (std::vector<std::u16string>{u"a", u"b", u"c", u"d"}));
        clickRow(2);
        pressDown();
        EXPECT_EQ(keysOf(list), (std::vector<std::u16string>{u"a", u"b", u"d", u"c"})) << "appended at the end";
        EXPECT_EQ(list.getSelectedIndex(), 3);
        pressDown();
        EXPECT_EQ(keysOf(list), (std::vector<std::u16string>{u"a", u"b", u"d", u"c"}));
        pressUp();
        // The selected c climbs two places: a b d c becomes a b c d and then a c b d. The
        // selection travels with it from 3 to 1.
        pressUp();
        EXPECT_EQ(keysOf(list), (std::vector<std::u16string>{u"a", u"c", u"b", u"d"}));
        EXPECT_EQ(list.getSelectedIndex(), 1);
    });
}

TEST_F(RearrangerTest, ArrowKeysScrollByOneEntryAndStopAtTheEnds) {
    // Four entries come from the fixture, so there are 24 now, with indexes 0 to 23.
    for (int i = 0; i < 20; ++i) list.addItem(qelString::fromUtf8("More " + std::to_string(i)), u"m");
    place(120);
    run([&] {
        const int shown = list.getLastVisibleIndex() - list.getFirstVisibleIndex() + 1;
        ASSERT_LT(shown, 24);
        key(win32::VK_UP);
        EXPECT_EQ(list.getFirstVisibleIndex(), 0);
        // Keys go to the focused component, so the list needs the focus before the scrolling
        // checks.
        host.setFocus(&list);
        key(win32::VK_DOWN);
        EXPECT_EQ(list.getFirstVisibleIndex(), 1);
        // Forty presses are more than 24 entries can use, so the surplus shows that scrolling
        // stops at the end. If 4 rows fit, the first visible index ends at 20.
        for (int i = 0; i < 40; ++i) key(win32::VK_DOWN);
        EXPECT_EQ(list.getLastVisibleIndex(), 23);
        EXPECT_EQ(list.getFirstVisibleIndex(), 24 - shown);
        for (int i = 0; i < 40; ++i) key(win32::VK_UP);
        EXPECT_EQ(list.getFirstVisibleIndex(), 0);
        EXPECT_EQ(list.getSelectedIndex(), -1) << "keys do not move the selection";
        // Moving the entry at the bottom down scrolls the list to follow it.
        clickRow(list.getLastVisibleIndex());
        const int moved = list.getSelectedIndex();
        // The selected entry is the last one in view, so its new index lies just below the window
        // and the list has to scroll by one.
        pressDown();
        EXPECT_EQ(list.getSelectedIndex(), moved + 1);
        EXPECT_EQ(list.getFirstVisibleIndex(), 1);
        EXPECT_GE(list.getLastVisibleIndex(), moved + 1);
    });
}

// The mouse and key helpers here send to the dialog's own peer, because the dialog is a separate
// window and not a row in the host.
class RearrangerDialogTest : public WidgetHostTest {
protected:
    RearrangerDialogTest() {
        dialog.addItem(u"Coffee", u"K1");
        dialog.addItem(u"Tea", u"K2");
        dialog.addItem(u"Water", u"K3");
        dialog.setCaption(u"Order of the items");
    }
    long long send(const Win32Message& m) { return Win32Dispatcher::get().deliver(dialog.getPeer(), m); }
    void clickAt(int x, int y) {
        // Press and release go to the same point, which makes a full click for both rows and
        // buttons.
        send(Win32Message::mouse(win32::WM_LBUTTONDOWN, x, y));
        send(Win32Message::mouse(win32::WM_LBUTTONUP, x, y));
    }
    void clickIn(const qelRect& r) { clickAt(r.x + r.width / 2, r.y + r.height / 2); }
    int runDialog(std::function<void()> script) {
        // The script has to be stored before showModal, because it is fetched while the window
        // opens and showModal does not return until the dialog is closed.
        dialog.onOpened = std::move(script);
        return dialog.showModal(&owner);
    }
    struct Dialog : qelRearrangerDialog {
        void windowOpened(WindowEvent*) override {
            // Posting the script lets the opening finish first; it then runs from the message
            // loop, with the dialog on screen and its rectangles painted.
            if (onOpened) Win32Dispatcher::get().postCall(onOpened);
        }
        std::function<void()> onOpened;
    } dialog;
};

TEST_F(RearrangerDialogTest, OkGivesTheNewOrderWithTheKeysAsNames) {
    runDialog([&] {
        qelRearranger& r = dialog.getRearranger();
        EXPECT_EQ(dialog.getWidth(), 400);
        EXPECT_EQ(str(dialog.getOkButton().getText()), u"OK");
        EXPECT_TRUE(dialog.getOkButton().getImage().endsWith(u"/ok.gif"));
        EXPECT_TRUE(dialog.getCancelButton().getImage().endsWith(u"/cancel.gif"));
        clickIn(r.getEntries()[2].rect);
        // Water moves from index 2 to 1, which gives K1, K3, K2.
        clickIn(r.getUpButtonRect());
        send(Win32Message::keyDown(win32::VK_RETURN));
        EXPECT_TRUE(dialog.isRunning()) << "Enter does not accept";
        saveScreenshotOf(dialog);
        clickIn(qelRect(dialog.getOkButton().getX(), dialog.getOkButton().getY(), dialog.getOkButton().getWidth(),
                        dialog.getOkButton().getHeight()));
    });
    EXPECT_EQ(dialog.getResult(), 1);
    std::vector<qelProperty> items;
    // The order is read after the dialog has closed, so the items must outlive its window.
    dialog.getItems(items);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(str(items[0].name), u"K1");
    EXPECT_EQ(str(items[1].name), u"K3");
    EXPECT_EQ(str(items[1].value), u"Water");
    EXPECT_EQ(str(items[2].name), u"K2");
    EXPECT_EQ(str(dialog.getRearranger().getCaption()), u"Order of the items");
}

TEST_F(RearrangerDialogTest, CancelAndEscapeAnswerZero) {
    runDialog([&] {
        send(Win32Message::keyDown(win32::VK_ESCAPE));
        EXPECT_TRUE(dialog.isRunning()) << "Escape goes to the focused component";
        // Fires the button's action directly, without the mouse. The dialog has to close here or
        // runDialog would not return.
        dialog.getCancelButton().fireAction();
    });
    EXPECT_EQ(dialog.getResult(), 0);
    // The same dialog object is shown a second time with a new script, now closed by calling the
    // cancel method itself.
    runDialog([&] { dialog.cancelPressed(); });
    EXPECT_EQ(dialog.getResult(), 0);
}

}  // namespace
