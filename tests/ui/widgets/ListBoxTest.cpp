// The list box driven through its window: clicks on the rows of the last
// paint, keys, type-ahead, the wheel, double clicks, check marks and events.

#include <filesystem>

#include "DialogTestSupport.h"
#include "ui/widgets/qelListBox.h"

using namespace dialogTests;

namespace {

struct MouseRecorder : qelMouseHandler {
    // The event is copied, so the tests can still read it after the window has finished with it.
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
    // The last argument 0 appends the items in the given order; 1 would sort them in. The empty
    // key is replaced by the text.
    void fill(std::initializer_list<const char16_t*> texts) {
        for (const char16_t* t : texts) list.addItem(t, qelString(), 0);
    }
    void fillNumbered(int count) {
        for (int i = 0; i < count; ++i) list.addItem(qelString(u"Item ") + qelString::fromInt(i), qelString(), 0);
    }
    // The rectangles come from the last paint, so this is called inside run, after the list has
    // been shown.
    void clickRow(int k) {
        const qelRect r = list.getRowRects()[static_cast<std::size_t>(k)];
        click(r.x + 30, r.y + r.height / 2);
    }
    qelListBox list;
    SelectionRecorder selections;
    MouseRecorder mice;
};

TEST_F(ListBoxTest, SortedInsertKeepsEqualTextsInOrderAndEmptyKeysBecomeTheText) {
    list.addItem(u"alpha", qelString(), 1);
    list.addItem(u"Gamma", qelString(), 1);
    // The result is the index at which the item went in. Case does not count: "Beta" goes between
    // "alpha" and "Gamma", and "beta" then follows its equal at 2. The empty text moves them all
    // down by one, which is why "beta" is read at index 3 below.
    EXPECT_EQ(list.addItem(u"Beta", u"b1", 1), 1);
    EXPECT_EQ(list.addItem(u"beta", qelString(), 1), 2);
    EXPECT_EQ(list.addItem(qelString(), qelString(), 1), 0) << "an empty text sorts first";
    EXPECT_EQ(str(list.itemAt(3).key), u"beta");
    EXPECT_EQ(str(list.itemAt(2).key), u"b1");
    qelListBox empty;
    qelString text, key;
    EXPECT_FALSE(empty.getSelectedItem(text, key));
}

TEST_F(ListBoxTest, KeysMoveAndScrollTheViewAsTheRowsFit) {
    fillNumbered(40);
    run([&] {
        clickRow(0);
        // The number of rows that fit depends on the row height, so the expected values are
        // written in terms of vis. The paging reaches row 2 * vis, which must still be one of the
        // 40 items.
        const int vis = list.getVisibleRowCount();
        ASSERT_GT(vis, 3);
        ASSERT_LT(vis, 40);
        EXPECT_EQ(list.getLastVisibleRow(), vis - 1);
        struct Step {
            int key;
            int current, first;
        };
        // Each step starts where the one before ended, so the order matters. With vis = 10 the
        // pairs begin 1/0, 9/0, 10/1, 20/11, 11/11, 1/1 and 0/0, and End gives 39/30.
        const Step steps[] = {
            {win32::VK_DOWN, 1, 0},
            {win32::VK_NEXT, vis - 1, 0},            // to the bottom of the view first
            {win32::VK_DOWN, vis, 1},                // then scrolls one row
            {win32::VK_NEXT, 2 * vis, vis + 1},      // pages with the current row at the bottom
            {win32::VK_PRIOR, vis + 1, vis + 1},     // to the top of the view first
            {win32::VK_PRIOR, 1, 1},                 // then pages
            {win32::VK_UP, 0, 0},
            {win32::VK_UP, 0, 0},
            {win32::VK_END, 39, 40 - vis},
            {win32::VK_DOWN, 39, 40 - vis},
            {win32::VK_HOME, 0, 0},
        };
        for (const Step& s : steps) {
            key(s.key);
            EXPECT_EQ(list.getSelectedIndex(), s.current) << "key " << s.key;
            EXPECT_EQ(list.getFirstVisibleRow(), s.first) << "key " << s.key;
        }
        // The last step went from row 39 to row 0: extraText names the row reached and
        // selectedText the row left.
        EXPECT_EQ(str(selections.events.back().extraText), u"Item 0");
        EXPECT_EQ(str(selections.events.back().selectedText), u"Item 39");
    });
}

TEST_F(ListBoxTest, TypeAheadStepsThroughRowsOfTheLetterAndWrapsOnTheNextPress) {
    fill({u"Apple", u"banana", u"Berry", u"Cherry"});
    run([&] {
        clickRow(0);
        // From "Apple" the presses reach "banana" and "Berry". The third finds no further row with
        // the letter and stays on 2; the fourth starts again from the top at 1.
        const int expected[] = {1, 2, 2, 1, 2};
        for (int row : expected) {
            type(u'b');
            EXPECT_EQ(list.getSelectedIndex(), row);
        }
        type(u'C');
        EXPECT_EQ(list.getSelectedIndex(), 3);
        // No text begins with this letter, so the selection stays where it is.
        type(u'z');
        EXPECT_EQ(list.getSelectedIndex(), 3);
    });
}

TEST_F(ListBoxTest, ClickWheelAndEqualTextsAndTheModifiedFlag) {
    fill({u"One", u"one", u"Two", u"Three"});
    run([&] {
        // The index moves from 0 to 1 even though no event is sent and the host does not count as
        // modified.
        clickRow(1);
        EXPECT_EQ(list.getSelectedIndex(), 1);
        EXPECT_TRUE(selections.events.empty()) << "One and one are equal ignoring case";
        EXPECT_EQ(host.isModified(), 0);
        clickRow(2);
        ASSERT_EQ(selections.events.size(), 1u);
        EXPECT_EQ(str(selections.events[0].text), u"Two");
        EXPECT_EQ(str(selections.events[0].selectedText), u"one");
        EXPECT_EQ(selections.events[0].sourceId, list.getId());
        EXPECT_EQ(host.isModified(), 1);
        // The wheel scrolls the view only when there is more to see.
        const qelRect r = list.getRowRects()[0];
        qelPoint p(r.x + 5, r.y + 2);
        // The wheel message carries screen coordinates, while the row rectangle is in those of the
        // window.
        host.clientToScreen(&p);
        // -120 is one notch downwards. The four rows fit into the view, so neither the view nor
        // the selection moves.
        deliver(Win32Message::wheel(p.x, p.y, -120));
        EXPECT_EQ(list.getFirstVisibleRow(), 0);
        EXPECT_EQ(list.getSelectedIndex(), 2);
    });
}

TEST_F(ListBoxTest, DoubleClickBelowTheTitleOnlyReportsAMouseEvent) {
    list.setTitle(u"Reports");
    fill({u"Daily", u"Weekly"});
    run([&] {
        const qelRect title = list.getTitleRect();
        ASSERT_GE(title.height, 25);
        // The rows begin directly under the title, so a press in the title hits no row.
        EXPECT_EQ(list.getRowRects()[0].y, title.y + title.height);
        doubleClick(title.x + 20, title.y + 5);
        EXPECT_TRUE(mice.events.empty());
        const qelRect second = list.getRowRects()[1];
        doubleClick(second.x + 20, second.y + second.height / 2);
    });
    // A wrong count ends the test here, before the first event is read.
    ASSERT_EQ(mice.events.size(), 1u);
    EXPECT_EQ(mice.events[0].button, 2);
    EXPECT_EQ(mice.events[0].sourceId, list.getId());
    EXPECT_EQ(list.getSelectedIndex(), 1);
}

TEST_F(ListBoxTest, CheckMarksAreSetAndClearedByClickAndSpace) {
    list.checkMarks = 1;
    fill({u"Cash", u"Check", u"Card"});
    std::vector<int> marks;
    // The three marks are packed into one number, a digit per row: 10 means that only row 1 is
    // marked.
    auto note = [&] { marks.push_back(list.itemAt(0).marked * 100 + list.itemAt(1).marked * 10 + list.itemAt(2).marked); };
    run([&] {
        const qelRect box = list.itemAt(1).checkRect;
        ASSERT_GT(box.width, 0);
        click(box.x + box.width / 2, box.y + box.height / 2);
        note();
        // Space acts on the current row. The click on the box has made that row 1, so the mark
        // just set is cleared again.
        type(u' ');
        note();
        type(u' ');
        note();
        click(box.x + box.width / 2, box.y + box.height / 2);
        note();
        // A press on the text only selects; type-ahead still reads the texts.
        const qelRect text = list.itemAt(2).textRect;
        click(text.x + 20, text.y + text.height / 2);
        note();
        EXPECT_EQ(list.getSelectedIndex(), 2);
        // Each of the three texts begins with C. Row 2 is the last, so the search goes on from the
        // top and finds row 0.
        type(u'c');
        EXPECT_EQ(list.getSelectedIndex(), 0);
        note();
    });
    EXPECT_EQ(marks, (std::vector<int>{10, 0, 10, 0, 0, 0}));
}

TEST_F(ListBoxTest, RequiredListTakesTheFirstRowAsNoChoiceAndPaintsItYellow) {
    fill({u"(none)", u"Visa", u"Cash"});
    list.setRequired(1);
    run([&] {
        EXPECT_EQ(list.validate(), 0);
        // Row 1 is not clicked in this test, so its background can be compared before and after
        // the choice. The pixel lies near the right end, away from the start of the text.
        const qelRect second = list.getRowRects()[1];
        EXPECT_EQ(rgb(pixel(second.x + second.width - 4, second.y + 2)), "255,255,192");
        clickRow(2);
        EXPECT_EQ(list.validate(), 1);
        EXPECT_NE(rgb(pixel(second.x + second.width - 4, second.y + 2)), "255,255,192");
    });
}

TEST_F(ListBoxTest, RemoveAllItemsReportsTheMoveToRowZeroWithoutASelectionEvent) {
    fill({u"a", u"b", u"c"});
    run([&] {
        clickRow(2);
        const std::size_t before = selections.events.size();
        list.removeAllItems();
        // Index 0 does not mean that there is an item: on an empty list getSelectedItem still
        // returns false.
        EXPECT_EQ(list.getSelectedIndex(), 0);
        EXPECT_EQ(selections.events.size(), before);
        // Named itemKey because a local called key would hide the function that is called just
        // below.
        qelString text, itemKey;
        EXPECT_FALSE(list.getSelectedItem(text, itemKey));
        key(win32::VK_DOWN);
        EXPECT_EQ(list.getSelectedIndex(), 0);
        // The call is made with a null event and on an empty list, and still has to return 0.
        EXPECT_EQ(list.keyTab(nullptr), 0);
    });
}

}  // namespace
