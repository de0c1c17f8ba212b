// The combo box driven through its window: keys, the wheel, typed letters,
// clicks that open the pop-up menu or the scrolling list, and its events.

#include "DialogTestSupport.h"
#include "ui/core/qelPopupWindow.h"
#include "ui/core/win32/Win32PopupMenu.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"

using namespace dialogTests;

namespace {

struct ListButtonRecorder : qelListHandler {
    void listButtonPressed(qelComponent* c) override { pressed.push_back(c); }
    std::vector<qelComponent*> pressed;
};

class ComboBoxTest : public DialogHostTest {
protected:
    ComboBoxTest() {
        combo.setSelectionHandler(&selections);
        addRow(combo, 26, 150);
        addRow(other, 26, 150);
    }
    void fill(std::initializer_list<const char16_t*> texts) {
        for (const char16_t* t : texts) combo.addItem(t, qelString(), 0);
    }
    qelComboBox combo;
    qelButton other;
    SelectionRecorder selections;
};

TEST_F(ComboBoxTest, FreshBoxHasNoSelectionAndSortedAddsOrderIgnoringCase) {
    EXPECT_EQ(combo.getSelectedIndex(), -1);
    EXPECT_TRUE(combo.getSelectedText().isEmpty());
    EXPECT_TRUE(combo.getSelectedKey().isEmpty());
    for (const char16_t* t : {u"b", u"A", u"c", u"a"}) combo.addItem(t, qelString(), 1);
    std::vector<std::u16string> order;
    for (int i = 0; i < combo.getItemCount(); ++i) {
        qelString text, key;
        combo.getItem(i, text, key);
        order.push_back(str(text));
        EXPECT_EQ(str(key), str(text)) << "an empty key becomes the text";
    }
    EXPECT_EQ(order, (std::vector<std::u16string>{u"A", u"a", u"b", u"c"}));
    EXPECT_TRUE(selections.events.empty());
}

TEST_F(ComboBoxTest, SelectByTextKeyAndIndexFireOncePerChange) {
    combo.addItem(u"Cash", u"CA", 0);
    combo.addItem(u"Card", u"CD", 0);
    EXPECT_EQ(combo.selectByText(u"cash"), 1);
    EXPECT_EQ(combo.selectByText(u"CASH"), 1);
    ASSERT_EQ(selections.events.size(), 1u);
    const SelectionEvent& e = selections.events[0];
    EXPECT_EQ(str(e.selectedText), u"");
    EXPECT_EQ(str(e.selectedExtraText), u"Cash");
    EXPECT_EQ(str(e.text), u"Cash");
    EXPECT_EQ(str(e.extraText), u"CA");
    EXPECT_EQ(e.sourceId, combo.getId());
    EXPECT_EQ(combo.selectByKey(u"zz"), 0);
    EXPECT_EQ(str(combo.getSelectedKey()), u"CA");
    EXPECT_EQ(combo.selectByKey(u"cd"), 1);
    EXPECT_EQ(str(selections.events.back().selectedText), u"Cash");
    EXPECT_EQ(combo.setSelectedIndex(7), 0);
    EXPECT_EQ(combo.getSelectedIndex(), -1);
    EXPECT_EQ(combo.selectByText(qelString()), 1);
    EXPECT_EQ(selections.events.size(), 3u) << "clearing an empty selection fires nothing";
}

TEST_F(ComboBoxTest, InsertionBeforeTheSelectionKeepsTheSelectedItem) {
    combo.addItem(u"Milk", u"M", 1);
    combo.addItem(u"Tea", u"T", 1);
    combo.selectByKey(u"T");
    const std::size_t fired = selections.events.size();
    combo.addItem(u"Apple", u"A", 1);
    EXPECT_EQ(str(combo.getSelectedKey()), u"T");
    EXPECT_EQ(combo.getSelectedIndex(), 2);
    EXPECT_EQ(selections.events.size(), fired);
    combo.removeAllItems();
    EXPECT_EQ(combo.getSelectedIndex(), -1);
    EXPECT_EQ(str(selections.events.back().selectedText), u"Tea");
}

TEST_F(ComboBoxTest, KeysMoveTheSelectionAndStopAtTheEnds) {
    fill({u"Apple", u"Avocado", u"Banana"});
    run([&] {
        host.setFocus(&combo);
        key(win32::VK_DOWN);
        EXPECT_EQ(str(combo.getSelectedText()), u"Apple");
        key(win32::VK_UP);
        EXPECT_EQ(selections.events.size(), 1u) << "Up on the first item fires nothing";
        key(win32::VK_END);
        EXPECT_EQ(str(combo.getSelectedText()), u"Banana");
        key(win32::VK_DOWN);
        EXPECT_EQ(selections.events.size(), 2u);
        key(win32::VK_HOME);
        type(u'a');
        EXPECT_EQ(str(combo.getSelectedText()), u"Avocado");
        type(u'a');
        EXPECT_EQ(str(combo.getSelectedText()), u"Avocado") << "no jump back to an earlier item";
        type(u'b');
        EXPECT_EQ(str(combo.getSelectedText()), u"Banana");
        key(win32::VK_PRIOR);
        EXPECT_EQ(str(combo.getSelectedText()), u"Avocado") << "a page is one item before the list was shown";
    });
}

TEST_F(ComboBoxTest, WheelStepsPer120AndKeepsTheRest) {
    fill({u"a", u"b", u"c", u"d"});
    combo.setSelectedIndex(3);
    run([&] {
        qelPoint p;
        p.x = centerX(combo);
        p.y = centerY(combo);
        host.clientToScreen(&p);
        const int x = p.x, y = p.y;
        deliver(Win32Message::wheel(x, y, 240));
        EXPECT_EQ(combo.getSelectedIndex(), 1);
        EXPECT_EQ(combo.getWheelRemainder(), 0);
        deliver(Win32Message::wheel(x, y, 60));
        EXPECT_EQ(combo.getSelectedIndex(), 1);
        deliver(Win32Message::wheel(x, y, 60));
        EXPECT_EQ(combo.getSelectedIndex(), 0);
        combo.setEnabled(0);
        deliver(Win32Message::wheel(x, y, -120));
        key(win32::VK_DOWN);
        EXPECT_EQ(combo.getSelectedIndex(), 0) << "a disabled box moves nothing";
    });
}

TEST_F(ComboBoxTest, RequiredBoxIsEmptyOnlyWithoutSelectionUnlessItStartsWithAPlaceholder) {
    fill({u"-- choose --", u"Red"});
    combo.setRequired(1);
    EXPECT_EQ(combo.validate(), 0);
    combo.setSelectedIndex(0);
    EXPECT_EQ(combo.validate(), 1);
    combo.setFirstItemPlaceholder(1);
    EXPECT_EQ(combo.validate(), 0);
    combo.setSelectedIndex(1);
    EXPECT_EQ(combo.validate(), 1);
}

TEST_F(ComboBoxTest, ClickWithFewItemsOffersAPopupMenu) {
    fill({u"One", u"Two", u"Three"});
    run([&] {
        answerNextMenu(2);
        clickCenter(combo);
        EXPECT_TRUE(combo.hasFocus());
        EXPECT_FALSE(combo.isListOpen());
    });
    ASSERT_EQ(menusShown, std::vector<int>{3});
    EXPECT_EQ(str(combo.getSelectedText()), u"Three");
    ASSERT_EQ(selections.events.size(), 1u);
}

TEST_F(ComboBoxTest, ClickWithTwentyItemsOpensTheScrollingListWhichTakesKeysAndClicks) {
    for (int i = 0; i < 20; ++i) combo.addItem(qelString().format(u"Item %02d", i), qelString(), 0);
    run([&] {
        clickCenter(combo);
        qelDropdownList& list = combo.getDropdownList();
        ASSERT_TRUE(list.isShowing());
        Win32Window* popup = list.getPopupWindow()->getPeer();
        qelRect client;
        popup->getClientRect(client);
        EXPECT_LE(client.height, 150);
        EXPECT_GE(client.width, 150);
        EXPECT_GT(list.getLastVisible(), 0);
        EXPECT_GT(list.getThumbRect().height, 0) << "20 items do not fit: a scroll bar";
        auto send = [&](const Win32Message& m) { Win32Dispatcher::get().deliver(popup, m); };
        send(Win32Message::keyDown(win32::VK_END));
        EXPECT_EQ(list.getSelectedIndex(), 19);
        EXPECT_EQ(list.getLastVisible(), 19);
        send(Win32Message::wheel(5, 5, 240));
        EXPECT_EQ(list.getSelectedIndex(), 17);
        EXPECT_TRUE(selections.events.empty()) << "moving in the list picks nothing";
        const qelRect row = list.itemAt(list.getFirstVisible()).rect;
        send(Win32Message::mouse(win32::WM_LBUTTONDOWN, row.x + 3, row.y + row.height / 2));
        EXPECT_FALSE(list.isShowing());
    });
    ASSERT_EQ(selections.events.size(), 1u);
    EXPECT_EQ(combo.getSelectedIndex(), combo.getDropdownList().getFirstVisible());
}

TEST_F(ComboBoxTest, ScrollingListClosesCancelledOnEscapeAndFocusLoss) {
    for (int i = 0; i < 25; ++i) combo.addItem(qelString::fromInt(i), qelString(), 0);
    run([&] {
        clickCenter(combo);
        qelDropdownList& list = combo.getDropdownList();
        Win32Dispatcher::get().deliver(list.getPopupWindow()->getPeer(), Win32Message::keyDown(win32::VK_DOWN));
        Win32Dispatcher::get().deliver(list.getPopupWindow()->getPeer(), Win32Message::keyDown(win32::VK_ESCAPE));
        EXPECT_FALSE(list.isShowing());
        clickCenter(combo);
        ASSERT_TRUE(list.isShowing());
        host.getPeer()->setFocus();
        int settled = 0;
        Win32Dispatcher::get().postCall([&settled] { settled = 1; });
        Win32Dispatcher::get().runUntil(&settled);
        EXPECT_FALSE(list.isShowing());
    });
    EXPECT_TRUE(selections.events.empty());
    EXPECT_EQ(combo.getSelectedIndex(), -1);
}

TEST_F(ComboBoxTest, MovesInACancelledScrollingListDoNotLeakIntoTheBox) {
    for (int i = 0; i < 25; ++i) combo.addItem(qelString::fromInt(i), qelString(), 0);
    combo.setSelectedIndex(5);
    const std::size_t fired = selections.events.size();
    run([&] {
        clickCenter(combo);
        qelDropdownList& list = combo.getDropdownList();
        ASSERT_TRUE(list.isShowing());
        Win32Dispatcher::get().deliver(list.getPopupWindow()->getPeer(), Win32Message::keyDown(win32::VK_DOWN));
        Win32Dispatcher::get().deliver(list.getPopupWindow()->getPeer(), Win32Message::keyDown(win32::VK_DOWN));
        Win32Dispatcher::get().deliver(list.getPopupWindow()->getPeer(), Win32Message::keyDown(win32::VK_ESCAPE));
        EXPECT_FALSE(list.isShowing());
    });
    combo.addItem(u"last", qelString(), 0);
    EXPECT_EQ(combo.getSelectedIndex(), 5) << "a later refresh keeps the box's own selection";
    EXPECT_EQ(selections.events.size(), fired);
    KeyEvent down;
    combo.keyDown(&down);
    EXPECT_EQ(combo.getSelectedIndex(), 6) << "Down steps from the box's selection";
}

TEST_F(ComboBoxTest, ArrowOfTheScrollingListRepeatsWhileHeld) {
    for (int i = 0; i < 30; ++i) combo.addItem(qelString::fromInt(i), qelString(), 0);
    combo.setSelectedIndex(20);
    run([&] {
        clickCenter(combo);
        qelDropdownList& list = combo.getDropdownList();
        Win32Window* popup = list.getPopupWindow()->getPeer();
        const int start = list.getSelectedIndex();
        const qelRect up = list.getUpArrowRect();
        Win32Dispatcher::get().deliver(popup, Win32Message::mouse(win32::WM_LBUTTONDOWN, up.x + 5, up.y + 5));
        EXPECT_EQ(list.getRepeatTimer(), qelDropdownList::upTimer);
        Win32Dispatcher::get().advanceClock(250);
        EXPECT_EQ(list.getSelectedIndex(), start - 2);
        Win32Dispatcher::get().deliver(popup, Win32Message::mouse(win32::WM_LBUTTONUP, up.x + 5, up.y + 5));
        EXPECT_EQ(list.getSelectedIndex(), start - 3) << "one more step on release";
        EXPECT_EQ(list.getRepeatTimer(), -1);
        Win32Dispatcher::get().deliver(popup, Win32Message::keyDown(win32::VK_RETURN));
        EXPECT_FALSE(list.isShowing());
    });
    EXPECT_EQ(combo.getSelectedIndex(), 17);
}

// A box at the top and one at the bottom of the host: a list opens where all
// of it stands inside the window, and its last item can be clicked.
class ComboBoxRoomTest : public DialogHostTest {
protected:
    ComboBoxRoomTest() {
        addRow(topCombo, 26, 150);
        addRow(gap, 200, 150);
        addRow(bottomCombo, 26, 150);
    }
    // The window's area on the screen.
    qelRect hostOnScreen() {
        qelPoint origin;
        host.clientToScreen(&origin);
        return qelRect(origin.x, origin.y, host.getClientWidth(), host.getClientHeight());
    }
    static qelRect onScreen(Win32Window* w) {
        qelRect r;
        w->getClientRect(r);
        w->getScreenPosition(&r.x, &r.y);
        return r;
    }
    static bool inside(const qelRect& inner, const qelRect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    }
    qelComboBox topCombo;
    qelLabel gap;
    qelComboBox bottomCombo;
};

TEST_F(ComboBoxRoomTest, ListOpensInsideTheWindowAndItsLastItemCanBeClicked) {
    struct Case {
        const char* what;
        bool bottom;
        int items;
        bool under;  // opens under the field (else over it)
    } cases[] = {
        {"a short list under a box with room below", false, 7, true},
        {"a short list of a box at the window's bottom", true, 7, false},
        {"a long list of a box at the window's bottom", true, 25, false},
        {"a long list under a box with room below", false, 25, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qelComboBox& combo = c.bottom ? bottomCombo : topCombo;
        combo.removeAllItems();
        for (int i = 0; i < c.items; ++i) combo.addItem(qelString().format(u"Term %02d", i), qelString(), 0);
        const qelString last = qelString().format(u"Term %02d", c.items - 1);
        qelRect window, field, list;
        bool seen = false;
        run([&] {
            window = hostOnScreen();
            qelPoint corner(combo.getX(), combo.getY());
            host.clientToScreen(&corner);
            field = qelRect(corner.x, corner.y, combo.getWidth(), combo.getHeight());
            if (c.items < qelDropdownList::windowThreshold) {
                Win32Dispatcher::get().postCall([&] {
                    Win32PopupMenu* menu = Win32PopupMenu::getShowing();
                    if (!menu) return;
                    seen = true;
                    list = onScreen(menu->getPopupWindow());
                    const qelRect r = menu->getItemRect(menu->getItemCount() - 1);
                    EXPECT_TRUE(inside(qelRect(list.x + r.x, list.y + r.y, r.width, r.height), window));
                    Win32Dispatcher::get().deliver(menu->getPopupWindow(), Win32Message::mouse(win32::WM_LBUTTONUP,
                                                                                               r.x + 4, r.y + r.height / 2));
                });
                clickCenter(combo);
                return;
            }
            clickCenter(combo);
            qelDropdownList& dropped = combo.getDropdownList();
            ASSERT_TRUE(dropped.isShowing());
            seen = true;
            Win32Window* popup = dropped.getPopupWindow()->getPeer();
            list = onScreen(popup);
            EXPECT_EQ(list.height, qelDropdownList::windowMaxHeight);
            Win32Dispatcher::get().deliver(popup, Win32Message::keyDown(win32::VK_END));
            const qelRect r = dropped.itemAt(dropped.getLastVisible()).rect;
            EXPECT_TRUE(inside(qelRect(list.x + r.x, list.y + r.y, r.width, r.height), window));
            Win32Dispatcher::get().deliver(popup, Win32Message::mouse(win32::WM_LBUTTONDOWN, r.x + 3, r.y + r.height / 2));
        });
        ASSERT_TRUE(seen);
        EXPECT_TRUE(inside(list, window)) << "the list runs out of the window";
        EXPECT_GE(list.width, field.width) << "the list is narrower than its field";
        EXPECT_EQ(list.y == field.y + field.height, c.under) << "list at " << list.y << ", field " << field.y;
        if (!c.under) {
            EXPECT_EQ(list.y + list.height, field.y) << "the list stands right over the field";
        }
        EXPECT_EQ(str(combo.getSelectedText()), str(last));
    }
}

TEST(DropdownListPlace, UnderOverOrShortenedOnTheScreen) {
    const qelRect screen(0, 0, 1024, 768);
    const qelRect window(100, 100, 600, 400);
    struct Case {
        const char* what;
        qelRect field;
        int need;
        qelRect window;
        qelRect expected;
    } cases[] = {
        {"room under the field in the window", qelRect(120, 150, 200, 25), 158, window, qelRect(120, 175, 200, 158)},
        {"no room under it in the window: over it", qelRect(120, 420, 200, 25), 158, window, qelRect(120, 262, 200, 158)},
        {"room on neither side in the window: under it on the screen", qelRect(120, 300, 200, 25), 300, window,
         qelRect(120, 325, 200, 300)},
        {"no room under it on the screen: over it", qelRect(120, 700, 200, 25), 300, qelRect(0, 0, 1024, 768),
         qelRect(120, 400, 200, 300)},
        {"room on neither side of the screen: the larger, shortened", qelRect(120, 300, 200, 25), 600,
         qelRect(0, 0, 1024, 768), qelRect(120, 325, 200, 443)},
        {"a window partly off the screen counts only on it", qelRect(120, 700, 200, 25), 100, qelRect(0, 600, 800, 400),
         qelRect(120, 600, 200, 100)},
        {"kept on the screen's right edge", qelRect(900, 150, 100, 25), 100, qelRect(0, 0, 1024, 768),
         qelRect(824, 175, 200, 100)},
        // On the edges: a list that fits exactly stands where it fits first.
        {"fits exactly under the field in the window, though over it too", qelRect(120, 300, 200, 25), 175, window,
         qelRect(120, 325, 200, 175)},
        {"one pixel short under it in the window: over it", qelRect(120, 426, 200, 25), 50, window,
         qelRect(120, 376, 200, 50)},
        {"fits exactly over the field in the window, though under it on the screen", qelRect(120, 300, 200, 25),
         200, window, qelRect(120, 100, 200, 200)},
        {"fits exactly under the field on the screen, though over it too", qelRect(120, 400, 200, 25), 343, window,
         qelRect(120, 425, 200, 343)},
        {"as much room on both sides of the screen: under it, shortened", qelRect(120, 372, 200, 24), 600,
         qelRect(0, 0, 1024, 768), qelRect(120, 396, 200, 372)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qelRect r = qelDropdownList::placeList(c.field, c.expected.width, c.need, c.window, screen);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
    }
}

TEST_F(ComboBoxTest, PlusButtonCallsTheListHandlerWithoutOpeningTheList) {
    ListButtonRecorder handler;
    fill({u"a"});
    combo.setListButtonVisible(1);
    combo.setListHandler(&handler);
    run([&] {
        const qelRect r = combo.getListButtonRect();
        ASSERT_GT(r.height, 0);
        EXPECT_LT(r.x, combo.getArrowRect().x);
        click(r.x + r.width / 2, r.y + r.height / 2);
    });
    EXPECT_TRUE(menusShown.empty());
    ASSERT_EQ(handler.pressed.size(), 1u);
    EXPECT_EQ(handler.pressed[0], &combo);
}

}  // namespace
