// The grouped-rows entry: the tree of rows, cells the screen sets, typing
// into the current cell through the keys and the mouse with the change
// events it sends, Tab and the arrows, and a refill.

#include "TableTestSupport.h"
#include "ui/tables/qelGroupedRowsDataEntry.h"

using namespace tableTests;
using namespace dialogTests;

namespace {

const qelColor kWhite(255, 255, 255);
const qelColor kBlack(0, 0, 0);

std::string cellOf(qelGroupedRowsDataEntry& e, int id, const char* column) {
    qelString name, label, value;
    if (!e.getCell(id, q(column), name, label, value)) return "<none>";
    return ascii(value);
}

class GroupedRowsTest : public TableHostTest {
protected:
    // Columns Gross and Volume (editable, numeric), Tax (numeric, not
    // editable); a group "Fuel" with the data lines Regular and Premium,
    // then a top data line Diesel.
    void build(qelGroupedRowsDataEntry& e) {
        e.setTitle(q("Fuel purchase"));
        e.addColumn(q("Gross"), q("Gross<br>Volume"), 1, qelGroupedRowsDataEntry::numericType, 100);
        e.addColumn(q("Volume"), q("Volume"), 1, qelGroupedRowsDataEntry::numericType, 100);
        e.addColumn(q("Tax"), q("Tax<br>Amount"), 0, qelGroupedRowsDataEntry::numericType, 100);
        group = e.addRow(q("fuel"), q("Fuel"), 0, qelColor(220, 220, 240), kBlack);
        // Diesel is added before the children of Fuel, so they must be put in above it. Ids follow
        // the order of adding: Fuel 1, Diesel 2, Regular 3, Premium 4. Positions follow the tree:
        // Fuel 0, Regular 1, Premium 2, Diesel 3. setCell takes an id, while setCurrentCell and
        // clickCell take a position.
        diesel = e.addRow(q("D"), q("Diesel"), 0, kWhite, kBlack);
        regular = e.addRow(q("R"), q("Regular"), group, kWhite, kBlack);
        premium = e.addRow(q("P"), q("Premium"), group, kWhite, kBlack);
    }
    qelPoint cellPoint(const qelGroupedRowsDataEntry& e, int rowIndex, int column) {
        // The point is the middle of the column's area across and of the row's area down. Both
        // areas come from the layout, so the entry must have been painted since its rows last
        // changed.
        const qelRect& c = e.getColumns()[static_cast<size_t>(column)].area;
        const qelRect& r = e.getRows()[static_cast<size_t>(rowIndex)].area;
        return {c.x + c.width / 2, r.y + r.height / 2};
    }
    void clickCell(const qelGroupedRowsDataEntry& e, int rowIndex, int column) {
        const qelPoint p = cellPoint(e, rowIndex, column);
        click(p.x, p.y);
    }
    int group = 0, diesel = 0, regular = 0, premium = 0;
};

}  // namespace

TEST_F(GroupedRowsTest, ChildrenGoAtTheEndOfTheirParentsSubtree) {
    qelGroupedRowsDataEntry e;
    build(e);
    std::string order;
    for (const auto& r : e.getRows()) order += ascii(r.label) + std::to_string(r.level) + (r.hasChildren ? "+ " : " ");
    EXPECT_EQ(order, "Fuel0+ Regular1 Premium1 Diesel0 ");
    EXPECT_EQ(std::vector<int>({group, diesel, regular, premium}), (std::vector<int>{1, 2, 3, 4}));
    // The 99 must be gone afterwards: the call replaces the contents of the vector. The ids come
    // in display order, 3, 4, 2, and the group is left out.
    std::vector<int> leaves = {99};
    EXPECT_EQ(e.getLeafRowIds(leaves), 1);
    EXPECT_EQ(leaves, (std::vector<int>{regular, premium, diesel}));
    EXPECT_EQ(e.addRow(q("X"), q("Orphan"), 77, kWhite, kBlack), 5) << "an unknown parent makes a top row";
    EXPECT_EQ(e.getRows().back().level, 0);

    EXPECT_EQ(e.setCell(group, q("Gross"), q("1")), 0) << "a group line has no cells";
    EXPECT_EQ(e.setCell(regular, q("TAX"), q("4.20")), 1) << "columns that are not editable too";
    // With three columns the last index is 2, so 3 is just out of range and is refused.
    EXPECT_EQ(e.setCellByIndex(regular, 3, q("1")), 0);
    EXPECT_EQ(e.setCell(99, q("Tax"), q("1")), 0);
    EXPECT_EQ(cellOf(e, regular, "Tax"), "4.20");
    EXPECT_EQ(cellOf(e, premium, "Gross"), "") << "cells are padded on demand";
    EXPECT_EQ(cellOf(e, group, "Gross"), "<none>");

    int id = 0;
    EXPECT_EQ(e.findRowIdByName(q("p"), id), 1);
    EXPECT_EQ(id, premium);
    EXPECT_EQ(e.findRowIdByName(q("none"), id), 0);
    EXPECT_EQ(e.addRowProperty(premium, q("Key"), q("a")), 1);
    // A second property whose name differs only in case is accepted, but it does not replace the
    // first, as the lookup below shows.
    EXPECT_EQ(e.addRowProperty(premium, q("key"), q("b")), 1);
    EXPECT_EQ(e.addRowProperty(99, q("Key"), q("a")), 0);
    qelString v;
    EXPECT_EQ(e.getRowProperty(premium, q("KEY"), v), 1);
    EXPECT_EQ(ascii(v), "a") << "the first of that name";
    EXPECT_EQ(e.getRowProperty(regular, q("Key"), v), 0);
}

TEST_F(GroupedRowsTest, TypingReplacesThenAppendsAndReportsEachChange) {
    qelGroupedRowsDataEntry e;
    build(e);
    ChangeRecorder changes;
    e.setDataChangeHandler(&changes);
    e.setCell(regular, q("Gross"), q("100"));
    e.setCell(premium, q("Gross"), q("7.5"));
    addRow(e, 300, 860);
    std::vector<std::string> seen;
    run([&] {
        e.repaint();
        EXPECT_TRUE(changes.events.empty()) << "setCell sends nothing";
        clickCell(e, 1, 0);
        EXPECT_EQ(e.isReplaceOnType(), 1);
        typeText(u"25");
        seen.push_back(cellOf(e, regular, "Gross"));
        // Clicking the current cell again ends the replacing state, so "25" becomes "251" and not
        // "1".
        clickCell(e, 1, 0);  // the same cell again: the next digit appends
        type(u'1');
        seen.push_back(cellOf(e, regular, "Gross"));
        type(u'.');
        // The second point and the letter are refused, which leaves "251." with one point.
        type(u'.');
        type(u'x');
        seen.push_back(cellOf(e, regular, "Gross"));
        // This Delete does nothing, because digits were typed since the cell was entered; the
        // Backspace then takes the point away. On the freshly entered Premium cell below, Delete
        // empties "7.5".
        key(win32::VK_DELETE);  // only right after entering a cell
        key(win32::VK_BACK);
        seen.push_back(cellOf(e, regular, "Gross"));
        clickCell(e, 2, 0);
        key(win32::VK_DELETE);
        seen.push_back(cellOf(e, premium, "Gross"));
        clickCell(e, 2, 2);  // not editable: the current cell stays
        EXPECT_EQ(e.getCurrentColumn(), 0);
        type(u'4');
        seen.push_back(cellOf(e, premium, "Gross"));
        // A press on the label of another line moves there, ready to append.
        const qelRect& label = e.getRows()[1].area;
        // The press changes the line and keeps column 0. Since it does not set replacing, the 9
        // goes behind "251" and gives "2519".
        click(label.x + 20, label.y + label.height / 2);
        EXPECT_EQ(e.getCurrentRow(), 1);
        EXPECT_EQ(e.isReplaceOnType(), 0);
        type(u'9');
        seen.push_back(cellOf(e, regular, "Gross"));
        // A press on a group line leaves the current cell.
        const qelRect& groupLine = e.getRows()[0].area;
        click(groupLine.x + 20, groupLine.y + groupLine.height / 2);
        EXPECT_EQ(e.getCurrentRow(), 1);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"25", "251", "251.", "251", "", "4", "2519"}));
    ASSERT_EQ(changes.events.size(), 8u) << "2 digits, 1, the point, Backspace, Delete, 4 and 9; no event for a refused key";
    const ChangeEvent& first = changes.events[0];
    EXPECT_EQ(first.getSourceId(), e.getId());
    EXPECT_EQ(first.getCommandId(), e.getId());
    EXPECT_EQ(ascii(first.text), "Gross");
    // The event names the row by its id, 3 for Regular, and not by its position 1; the column is
    // given by position.
    EXPECT_EQ(first.row, regular);
    EXPECT_EQ(first.column, 0);
    EXPECT_EQ(changes.events[5].row, premium);
}

TEST_F(GroupedRowsTest, TabAndArrowsWalkTheEditableCellsOfDataLines) {
    qelGroupedRowsDataEntry e;
    build(e);
    addRow(e, 300, 860);
    std::vector<std::pair<int, int>> cells;
    int tabAtEnd = -1, tabBack = -1;
    run([&] {
        e.repaint();
        clickCell(e, 1, 0);
        auto note = [&] { cells.emplace_back(e.getCurrentRow(), e.getCurrentColumn()); };
        key(win32::VK_TAB);
        note();  // Regular, Volume
        // Tax is not editable, so the step after Volume goes to Gross on the next line.
        key(win32::VK_TAB);
        note();  // Premium, Gross
        keyWith(win32::VK_TAB, 0, 1);
        note();  // back to Regular, Volume
        key(win32::VK_DOWN);
        note();  // Premium, Volume
        key(win32::VK_DOWN);
        note();  // Diesel
        key(win32::VK_UP);
        // Two steps up from Diesel, position 3, pass Premium and end on Regular, position 1, with
        // the column kept.
        key(win32::VK_UP);
        note();  // Regular: the group line is skipped
        key(win32::VK_UP);
        note();  // nothing above: stays
        e.setCurrentCell(3, 1);
        KeyEvent plain;
        // The answer is read from keyTab itself: 0 says that there is no further cell and that the
        // key was not used. Shift+Tab from the first cell gives the same.
        tabAtEnd = e.keyTab(&plain);
        KeyEvent shifted;
        shifted.shiftDown = 1;
        e.setCurrentCell(1, 0);
        tabBack = e.keyTab(&shifted);
        key(win32::VK_END);
        note();  // every line is shown: End changes nothing
    });
    const std::vector<std::pair<int, int>> expected = {{1, 1}, {2, 0}, {1, 1}, {2, 1}, {3, 1}, {1, 1}, {1, 1}, {1, 0}};
    EXPECT_EQ(cells, expected);
    EXPECT_EQ(tabAtEnd, 0) << "the last editable cell of the last line";
    EXPECT_EQ(tabBack, 0) << "the first editable cell of the first line";

    qelGroupedRowsDataEntry single;
    single.addColumn(q("Only"), q("Only"), 1, 6, 100);
    single.addColumn(q("Shown"), q("Shown"), 0, 6, 100);
    single.addRow(q("a"), q("A"), 0, kWhite, kBlack);
    single.addRow(q("b"), q("B"), 0, kWhite, kBlack);
    // This entry is never put in a window, so the current cell and Tab work without a layout. Tab
    // answers 0 although a second line lies below, because one editable column is not enough for a
    // walk.
    ASSERT_EQ(single.setCurrentCell(0, 0), 1);
    KeyEvent plain;
    EXPECT_EQ(single.keyTab(&plain), 0) << "one editable column: the focus moves on";
    EXPECT_EQ(single.setCurrentCell(0, 1), 0) << "a column that is not editable";
}

TEST_F(GroupedRowsTest, ARefillStartsWithNoCurrentCellAtTheTop) {
    qelGroupedRowsDataEntry e;
    e.addColumn(q("Gross"), q("Gross"), 1, 6, 100);
    e.addColumn(q("Volume"), q("Volume"), 1, 6, 100);
    for (int i = 0; i < 30; ++i) e.addRow(qelString::fromInt(i), qelString::fromUtf8("Line " + std::to_string(i)), 0, kWhite, kBlack);
    ChangeRecorder changes;
    e.setDataChangeHandler(&changes);
    addRow(e, 200, 600);
    int firstAfter = -1, lastAfter = -1;
    run([&] {
        e.repaint();
        // End scrolls the view to the last of the 30 lines, so the click makes a line far down
        // current. That position does not exist among the two new rows.
        key(win32::VK_END);
        clickCell(e, e.getLastVisibleRow(), 0);
        ASSERT_GT(e.getCurrentRow(), 20);
        // Painting stays off from clearing to the last new row, so no half-filled state is drawn.
        e.setPaintEnabled(0);
        e.clearRows();
        e.addRow(q("a"), q("New A"), 0, kWhite, kBlack);
        e.addRow(q("b"), q("New B"), 0, kWhite, kBlack);
        e.setPaintEnabled(1);
        e.repaint();
        // The refill left no current cell, so the digit must be dropped: it may change no value
        // and send no event.
        type(u'5');
        firstAfter = e.getFirstVisibleRow();
        lastAfter = e.getLastVisibleRow();
    });
    EXPECT_EQ(e.getCurrentRow(), -1);
    EXPECT_EQ(e.getCurrentColumn(), -1);
    EXPECT_TRUE(changes.events.empty()) << "no cell of the new rows is edited by the old position";
    EXPECT_EQ(firstAfter, 0);
    EXPECT_EQ(lastAfter, 1) << "the new rows are shown";
    // The first 30 rows took the ids 1 to 30. Clearing does not start the count again, so an old
    // id cannot point to a new row.
    EXPECT_EQ(e.getRows().front().id, 31) << "ids go on counting";
}

TEST_F(GroupedRowsTest, ColumnsThatDoNotFitStayInsideTheComponent) {
    qelGroupedRowsDataEntry e;
    // Twelve columns of 100 ask for 1200 in a component 150 wide, so they must be squeezed, yet
    // each has to keep a width of at least 1.
    for (int i = 0; i < 12; ++i) e.addColumn(qelString::fromInt(i), qelString::fromInt(i), 1, 6, 100);
    e.addRow(q("a"), q("A"), 0, kWhite, kBlack);
    addRow(e, 120, 150);
    run([&] { e.repaint(); });
    for (const auto& c : e.getColumns()) {
        EXPECT_GE(c.area.x, e.getX());
        // The right limit is one pixel short of the component's width, so no column may cover its
        // last pixel column.
        EXPECT_LE(c.area.getRight(), e.getX() + e.getWidth() - 1);
        EXPECT_GE(c.drawnWidth, 1);
    }
}
