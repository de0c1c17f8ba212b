// The list box driven through its window: clicks on the rows of the last
// paint, keys, the wheel, double clicks and its events.

#include "DialogTestSupport.h"
#include "ui/widgets/qelListBox.h"

using namespace dialogTests;

namespace {

struct MouseRecorder : qelMouseHandler {
    void mouseEvent(MouseEvent* e) override { events.push_back(*e); }
    std::vector<MouseEvent> events;
};

class ListBoxTest : public DialogHostTest {
protected:
    ListBoxTest() {
        list.setSelectionHandler(&selections);
        list.setMouseHandler(&mice);
        addRow(list, 200, 250);
    }
    qelListBox list;
    SelectionRecorder selections;
    MouseRecorder mice;
};

TEST_F(ListBoxTest, SortedInsertKeepsEqualTextsInOrderAndEmptyKeysBecomeTheText) {
    list.addItem(u"alpha", qelString(), 1);
    list.addItem(u"Gamma", qelString(), 1);
    EXPECT_EQ(list.addItem(u"Beta", u"b1", 1), 1);
    EXPECT_EQ(list.addItem(u"beta", qelString(), 1), 2);
    EXPECT_EQ(str(list.itemAt(2).key), u"beta");
    qelString text, key;
    EXPECT_EQ(list.getSelectedItem(text, key), 0);
    EXPECT_EQ(list.getSelectedIndex(), -1);
}

TEST_F(ListBoxTest, ClicksKeysAndWheelMoveTheCurrentRowAndEqualTextsFireNothing) {
    for (const char16_t* t : {u"One", u"one", u"Two", u"Three"}) list.addItem(t, qelString(), 0);
    run([&] {
        ASSERT_GE(list.getRowRects().size(), 4u);
        const qelRect second = list.getRowRects()[1];
        click(second.x + 5, second.y + second.height / 2);
        EXPECT_EQ(list.getSelectedIndex(), 1);
        key(win32::VK_UP);
        EXPECT_EQ(list.getSelectedIndex(), 0);
        EXPECT_EQ(selections.events.size(), 1u) << "One and one are equal ignoring case";
        key(win32::VK_END);
        EXPECT_EQ(str(selections.events.back().extraText), u"Three");
        type(u't');
        EXPECT_EQ(list.getSelectedIndex(), 2);
        qelPoint p;
        p.x = second.x + 5;
        p.y = second.y;
        host.clientToScreen(&p);
        deliver(Win32Message::wheel(p.x, p.y, 240));
        EXPECT_EQ(list.getSelectedIndex(), 0);
        doubleClick(second.x + 5, second.y + second.height / 2);
    });
    ASSERT_EQ(mice.events.size(), 1u);
    EXPECT_EQ(mice.events[0].button, 2);
    EXPECT_EQ(mice.events[0].sourceId, list.getId());
}

TEST_F(ListBoxTest, RequiredListNeedsASelectionAndRemoveAllClearsIt) {
    list.addItem(u"a", qelString(), 0);
    list.setRequired(1);
    EXPECT_EQ(list.validate(), 0);
    list.setSelectedIndex(0);
    EXPECT_EQ(list.validate(), 1);
    list.removeAllItems();
    EXPECT_EQ(list.getSelectedIndex(), -1);
    EXPECT_EQ(list.getItemCount(), 0);
}

}  // namespace
