// The options table: groups and selections as the owning screen adds them,
// ticking in selection mode, prices typed in set-up mode, the listener's
// buttons, and scrolling.

#include "TableTestSupport.h"
#include "ui/tables/qelMultiOptionsTable.h"

using namespace tableTests;
using namespace dialogTests;

namespace {

// Answers the table's buttons as a set-up screen would.
struct SetupListener : qelMultiOptionsTableListener {
    // The name and the choice mode go both ways: the table passes the current ones in and takes
    // over what is written here when the answer is 1. In the test this turns "Size" into "Sauces".
    int editGroupPressed(qelString& groupName, int& isMultiSelect) override {
        calls.push_back("edit group " + ascii(groupName));
        groupName = q("Sauces");
        isMultiSelect = 0;
        return 1;
    }
    int addSelectionPressed(qelString& groupName, int isMultiSelect) override {
        calls.push_back("add to " + ascii(groupName) + (isMultiSelect ? " multi" : " single"));
        // Many lines added during the call: the table must not hold on to its row.
        for (int i = 0; i < 40; ++i) table->addSelection(groupName, q("Extra"), q("Extra"), q("kx"), 0.5, 0, qelString());
        // Overwrites the name the table passed in. The test then expects "Toppings" as the current
        // group, so the table may not rely on this string afterwards.
        groupName = q("garbage");
        return 1;
    }
    int deleteSelectionPressed(qelString& groupName, qelString& key, qelString& name) override {
        calls.push_back("delete " + ascii(groupName) + "/" + ascii(key) + "/" + ascii(name));
        // With 0 the row must stay and with 1 the table removes it. The call is recorded in either
        // case.
        return deleteAnswer;
    }
    // The group name comes by value here, unlike in the other callbacks. Answering 1 without
    // touching the key leaves the line as it was.
    int editSelectionPressed(qelString groupName, qelString& key, qelString&) override {
        calls.push_back("edit " + ascii(groupName) + "/" + ascii(key));
        return 1;
    }
    // Must be set before Add Selection is pressed, since addSelectionPressed uses it without a
    // check.
    qelMultiOptionsTable* table = nullptr;
    int deleteAnswer = 1;
    std::vector<std::string> calls;
};

std::vector<std::string> selectedNames(const qelMultiOptionsTable& t) {
    // A fresh list for each call, because getSelectedOptions appends to what it is given. The
    // names come out in the order of the rows.
    std::vector<qelMultiOptionsTable::SelectedOption> options;
    t.getSelectedOptions(options);
    std::vector<std::string> names;
    for (const auto& o : options) names.push_back(ascii(o.name));
    return names;
}

class OptionsTableTest : public TableHostTest {
protected:
    // "Toppings" (several) with three selections and "Size" (one) with two.
    static void fill(qelMultiOptionsTable& t) {
        // The rows become 0 Toppings, 1 Cheese, 2 Olives, 3 Onion, 4 Size, 5 Small, 6 Large, and
        // the tests address them by these numbers. Cheese and Small start out selected.
        t.addGroup(q("Toppings"), 1);
        t.addGroup(q("Size"), 0);
        t.addSelection(q("Toppings"), q("Cheese"), q("Extra cheese"), q("k1"), 0.75, 1, qelString());
        t.addSelection(q("Toppings"), q("Olives"), q("Black olives"), q("k2"), 0.5, 0, qelString());
        // The group is found although its case differs. The row keeps the spelling passed here,
        // which later shows up in getRow and in the listener's record.
        t.addSelection(q("toppings"), q("Onion"), q("Red onion"), q("k3"), 12.5, 0, q("note"));
        t.addSelection(q("Size"), q("Small"), q("Small"), q("k4"), 0, 1, qelString());
        t.addSelection(q("Size"), q("Large"), q("Large"), q("k5"), 2, 0, qelString());
    }
    // The row's area as painted (the first 30 pixels of a selection line are no part of it).
    void clickRowOf(const qelMultiOptionsTable& t, int index, int dx = 40) {
        // The offset counts from the row area and not from the start of the line, so a negative
        // one lands in the strip in front of it.
        const qelRect& r = t.getRows()[static_cast<size_t>(index)].rowArea;
        click(r.x + dx, r.y + r.height / 2);
    }
};

}  // namespace

TEST_F(OptionsTableTest, GroupsAndSelectionsAsTheScreenAddsThem) {
    qelMultiOptionsTable t;
    EXPECT_EQ(ascii(t.getClassName()), "qelMultiOptionsTable");
    EXPECT_TRUE(t.isScrollable());
    fill(t);
    t.addGroup(q("SIZE"), 1);
    t.addGroup(qelString(), 1);
    t.addSelection(q("Drinks"), q("Cola"), q("Cola"), q("k9"), 1, 1, qelString());
    // Two headers and five selections. "SIZE" counts as taken because group names ignore case.
    ASSERT_EQ(t.getRowCount(), 7) << "a taken name, an empty name and a missing group add nothing";
    std::string order;
    for (const auto& r : t.getRows()) order += r.isGroupHeader ? "[" + ascii(r.groupName) + "]" : ascii(r.name) + ",";
    EXPECT_EQ(order, "[Toppings]Cheese,Olives,Onion,[Size]Small,Large,");
    EXPECT_EQ(t.countSelections(q("TOPPINGS")), 3);

    qelString group, name, text, key, note;
    int header = -1, selected = -1;
    double price = 0;
    ASSERT_EQ(t.getRow(3, group, header, name, text, key, price, selected, note), 1);
    EXPECT_EQ(ascii(group), "toppings") << "as passed";
    EXPECT_EQ(ascii(t.getRows()[3].priceText), "12.50");
    EXPECT_DOUBLE_EQ(price, 12.5);
    EXPECT_EQ(ascii(note), "note");
    // Seven rows are numbered 0 to 6, so 7 is the first number refused.
    EXPECT_EQ(t.getRow(7, group, header, name, text, key, price, selected, note), 0);

    int multi = -1;
    ASSERT_EQ(t.getCurrentGroup(group, multi), 1) << "the group added last";
    EXPECT_EQ(ascii(group), "Size");
    EXPECT_EQ(multi, 0);

    // A selected line of a single-choice group clears the one before.
    t.addSelection(q("Size"), q("Medium"), q("Medium"), q("k6"), 1, 1, qelString());
    // Starts with one blank entry to show that the call appends: the blank, Cheese and Medium make
    // three. Small is no longer among them.
    std::vector<qelMultiOptionsTable::SelectedOption> options(1);
    t.getSelectedOptions(options);
    ASSERT_EQ(options.size(), 3u) << "appended after what the list held";
    EXPECT_EQ(ascii(options[1].name), "Cheese");
    EXPECT_EQ(options[1].isMultiSelect, 1);
    EXPECT_DOUBLE_EQ(options[1].price, 0.75);
    EXPECT_EQ(ascii(options[2].name), "Medium");

    // Ticks every line of the groups that allow several choices. Size allows one, so Medium stays
    // its only selected line.
    t.setAllMultiSelections(1);
    EXPECT_EQ(selectedNames(t), (std::vector<std::string>{"Cheese", "Olives", "Onion", "Medium"}));
    t.removeGroup(q("toppings"));
    // Medium had brought the table to 8 rows; the Toppings header and its three selections go,
    // which leaves 4.
    EXPECT_EQ(t.getRowCount(), 4);
    EXPECT_EQ(t.countSelections(q("Toppings")), 0);
    t.addGroup(q("Toppings"), 0);
    EXPECT_EQ(t.getRowCount(), 5) << "the name is free again";
    t.clear();
    EXPECT_EQ(t.getRowCount(), 0);
}

TEST_F(OptionsTableTest, SelectionModeTicksChecksAndRadios) {
    qelMultiOptionsTable t;
    fill(t);
    addRow(t, 360, 700);
    std::vector<std::vector<std::string>> seen;
    run([&] {
        t.repaint();
        // Each press in a group with several choices flips only its own line, so after these two
        // Olives is on, Cheese is off and Small is untouched.
        clickRowOf(t, 2);  // Olives on
        clickRowOf(t, 1);  // Cheese off
        seen.push_back(selectedNames(t));
        clickRowOf(t, 6);  // Large: Small goes off
        clickRowOf(t, 6);  // pressed again stays ticked
        seen.push_back(selectedNames(t));
        clickRowOf(t, 5, -20);  // the first 30 pixels of the line hit no row
        seen.push_back(selectedNames(t));
        clickRowOf(t, 4);
        qelString group;
        int multi = -1;
        EXPECT_EQ(t.getCurrentGroup(group, multi), 1);
        EXPECT_EQ(ascii(group), "Size") << "a press on a header";
        // This press also ticks Cheese again, but the last list was already taken above.
        clickRowOf(t, 1);
        EXPECT_EQ(t.getCurrentGroup(group, multi), 0) << "a press on a selection";
    });
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], (std::vector<std::string>{"Olives", "Small"}));
    EXPECT_EQ(seen[1], (std::vector<std::string>{"Olives", "Large"}));
    EXPECT_EQ(seen[2], seen[1]);
}

TEST_F(OptionsTableTest, PricesAreTypedWithTwoDecimalsAtTheMost) {
    qelMultiOptionsTable t;
    fill(t);
    t.setEditable(1);
    addRow(t, 360, 760);
    std::vector<std::string> prices;
    run([&] {
        t.repaint();
        type(u'5');
        EXPECT_EQ(ascii(t.getRows()[3].priceText), "12.50") << "no price line chosen yet";
        clickAt(t.getRows()[3].priceArea);
        EXPECT_EQ(t.getPriceRow(), 3);
        // "12.50" already has two decimals, so the 7 is refused.
        type(u'7');
        prices.push_back(ascii(t.getRows()[3].priceText));
        // Takes off one character: "12.50" becomes "12.5", and the next 7 makes it "12.57". The
        // second point and the letter are refused.
        key(win32::VK_BACK);
        type(u'7');
        type(u'.');
        type(u'x');
        prices.push_back(ascii(t.getRows()[3].priceText));
        // Delete empties the whole price. Of "3.1.45" the second point is dropped, and so is the
        // 5, which would be a third decimal; "3.14" remains.
        key(win32::VK_DELETE);
        typeText(u"3.1.45");
        prices.push_back(ascii(t.getRows()[3].priceText));
        clickRowOf(t, 2);
        EXPECT_TRUE(t.getRows()[2].selected == 0) << "set-up mode does not tick";
    });
    EXPECT_EQ(prices, (std::vector<std::string>{"12.50", "12.57", "3.14"}));
    double price = 0;
    qelString group, name, text, key, note;
    int header = 0, selected = 0;
    // The number returned follows the typed text, not the 12.5 the line was added with.
    t.getRow(3, group, header, name, text, key, price, selected, note);
    EXPECT_DOUBLE_EQ(price, 3.14);
}

TEST_F(OptionsTableTest, SetUpButtonsAskTheListener) {
    qelMultiOptionsTable t;
    SetupListener listener;
    listener.table = &t;
    t.setTitle(q("Add-on Groups/Selections"));
    t.setEditable(1);
    t.setListener(&listener, 1, 1);
    // Added before fill, so it takes row 0 and every row of fill stands one lower: Toppings 1,
    // Cheese 2, Olives 3, Onion 4, Size 5, eight rows in all.
    t.addGroup(q("Empty"), 1);
    fill(t);
    addRow(t, 600, 860);
    run([&] {
        t.repaint();
        // An area that is not shown has a width of 1, which is why the checks compare with 1 and
        // not with 0.
        EXPECT_EQ(t.getRows()[0].editArea.width, 1) << "a group without selections shows no Edit Group";
        EXPECT_GT(t.getRows()[1].editArea.width, 1);

        clickAt(t.getRows()[4].priceArea);
        ASSERT_EQ(t.getPriceRow(), 4);
        listener.deleteAnswer = 0;
        clickAt(t.getRows()[3].deleteArea);
        EXPECT_EQ(t.getRowCount(), 8) << "the listener said no";
        EXPECT_EQ(t.getPriceRow(), 4);
        listener.deleteAnswer = 1;
        clickAt(t.getRows()[3].deleteArea);
        EXPECT_EQ(t.getRowCount(), 7);
        // The price line was Onion in row 4. After Olives is gone, row 4 is the Size header, so a
        // number kept from before would point at the wrong row.
        EXPECT_EQ(t.getPriceRow(), -1) << "no price line survives a removal";
        type(u'9');
        for (const auto& r : t.getRows()) EXPECT_NE(ascii(r.priceText), "0.509");

        clickAt(t.getRows()[3].editArea);  // Onion: Edit
        // One row was removed, so Onion now stands at 3 and Size at 4.
        clickAt(t.getRows()[4].editArea);  // Size: Edit Group
        qelString group;
        int multi = -1;
        ASSERT_EQ(t.getCurrentGroup(group, multi), 1);
        EXPECT_EQ(ascii(group), "Sauces");
        EXPECT_EQ(multi, 0);
        EXPECT_EQ(t.countSelections(q("Size")), 0);
        // Small and Large move along with the new name, and a line added under that name
        // afterwards joins them.
        EXPECT_EQ(t.countSelections(q("Sauces")), 2);
        t.addSelection(q("Sauces"), q("Garlic"), q("Garlic"), q("k7"), 0.3, 0, qelString());
        EXPECT_EQ(t.countSelections(q("Sauces")), 3);

        clickAt(t.getRows()[1].addSelectionArea);  // Toppings: Add Selection
        ASSERT_EQ(t.getCurrentGroup(group, multi), 1);
        EXPECT_EQ(ascii(group), "Toppings") << "the name taken before the call";
        // A price line open when the table is cleared.
        t.repaint();
        // Takes the first row that shows a price area instead of a fixed number, as 40 new lines
        // have been added. The click sets the price row, which ends the search.
        for (const auto& row : t.getRows())
            if (t.getPriceRow() < 0 && row.priceArea.width > 1) clickAt(row.priceArea);
        ASSERT_GE(t.getPriceRow(), 0);
    });
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"delete Toppings/k2/Olives", "delete Toppings/k2/Olives",
                                                         "edit toppings/k3", "edit group Size", "add to Toppings multi"}));
    // Cheese, Onion and the 40 lines the listener added. Olives was deleted, and the answer 1 adds
    // no line of its own.
    EXPECT_EQ(t.countSelections(q("Toppings")), 42);
    t.clear();
    EXPECT_EQ(t.getPriceRow(), -1);
}

TEST_F(OptionsTableTest, KeysAndTheWheelScrollTheList) {
    qelMultiOptionsTable t;
    t.addGroup(q("Permissions"), 1);
    // The header is row 0 and the thirty selections are rows 1 to 30, so there are 31 items to
    // scroll.
    for (int i = 0; i < 30; ++i) {
        const qelString code = qelString::fromUtf8("Right" + std::to_string(i));
        t.addSelection(q("Permissions"), code, code, code, 0, i % 2, qelString());
    }
    addRow(t, 300, 600);
    struct Seen {
        int first, last;
    };
    std::vector<Seen> seen;
    int visible = 0;
    run([&] {
        t.repaint();
        visible = t.getVisibleItemCount();
        clickRowOf(t, 0);
        auto note = [&] { seen.push_back({t.getFirstVisibleRow(), t.getLastVisibleRow()}); };
        key(win32::VK_DOWN);
        note();
        key(win32::VK_NEXT);
        note();
        key(win32::VK_PRIOR);
        note();
        key(win32::VK_UP);
        note();
        // Item 29 cannot be the first one without empty space below it, so the list stops at its
        // last full page. Down then has nowhere left to go.
        t.setFirstVisibleItem(29);
        note();
        key(win32::VK_DOWN);
        note();
        int sx = 0, sy = 0;
        host.getPeer()->getScreenPosition(&sx, &sy);
        // The wheel message needs screen coordinates: the host's screen position, the table's
        // place in it, and a point inside the table. A positive delta scrolls up by one row.
        deliver(Win32Message::wheel(sx + t.getX() + 50, sy + t.getY() + 100, 120));
        note();
    });
    ASSERT_GT(visible, 3);
    const int v = visible;
    // With 10 visible rows the steps are 1 to 10, 11 to 20, 1 to 10, 0 to 9, 21 to 30 twice, and
    // 20 to 29.
    const std::vector<std::vector<int>> expected = {
        {1, v}, {v + 1, 2 * v}, {1, v}, {0, v - 1}, {31 - v, 30}, {31 - v, 30}, {30 - v, 29},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ((std::vector<int>{seen[i].first, seen[i].last}), expected[i]) << "step " << i;
    EXPECT_EQ(t.getItemCount(), 31);
}
