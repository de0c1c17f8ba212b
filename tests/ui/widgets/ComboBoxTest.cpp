// The combo box driven through its window: keys, the wheel, typed letters,
// clicks that open the pop-up menu or the scrolling list, and its events.

#include "DialogTestSupport.h"
#include "ui/widgets/qelComboBox.h"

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
        Win32Window* popup = list.getPopupWindow();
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
        Win32Dispatcher::get().deliver(list.getPopupWindow(), Win32Message::keyDown(win32::VK_DOWN));
        Win32Dispatcher::get().deliver(list.getPopupWindow(), Win32Message::keyDown(win32::VK_ESCAPE));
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
        Win32Dispatcher::get().deliver(list.getPopupWindow(), Win32Message::keyDown(win32::VK_DOWN));
        Win32Dispatcher::get().deliver(list.getPopupWindow(), Win32Message::keyDown(win32::VK_DOWN));
        Win32Dispatcher::get().deliver(list.getPopupWindow(), Win32Message::keyDown(win32::VK_ESCAPE));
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
        Win32Window* popup = list.getPopupWindow();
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
