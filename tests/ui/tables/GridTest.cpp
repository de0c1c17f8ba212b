// The data grid over memory rows: its model, its layout, and mouse and keys
// delivered through the window's entry point.

#include "TableTestSupport.h"
#include "foundation/qelUtilities.h"
#include "ui/tables/qelCellText.h"
#include "ui/tables/qelGridMemory.h"

using namespace tableTests;
using namespace dialogTests;

namespace {

qelString u16(const char* ascii) { return q(ascii); }

// A memory grid with the columns of the typing tests and n rows.
void fillGrid(qelGridMemory& grid, int rows) {
    // The tests name these columns by position: Name 0, Amount 1, Qty 2, Day 3, Mail 4, Paid 5,
    // Kind 6, Note 7. A column put in before the end shifts every index after it that clickCell,
    // cellPoint and getColumn are given.
    grid.addColumn(u16("Name"), u16("Name"), 30, 0, 1, qelGridText);
    grid.addColumn(u16("Amount"), u16("Amount"), 15, 2, 1, qelGridAmount);
    grid.addColumn(u16("Qty"), u16("Qty"), 15, 2, 1, qelGridDecimal, qelString(), 9, 0, qelColor(255, 255, 255),
                   qelColor(0, 0, 0), 1, 0, 0, 1, 0, qelString(), qelString(), 255);
    grid.addColumn(u16("Day"), u16("Day"), 15, 0, 1, qelGridDate);
    grid.addColumn(u16("Mail"), u16("E-mail"), 20, 0, 1, qelGridEmail);
    grid.addColumn(u16("Paid"), u16("Paid"), 10, 4, 1, qelGridCheck);
    grid.addColumn(u16("Kind"), u16("Kind"), 20, 0, 1, qelGridLookup);
    // Note is the one column here added with 0 as its fifth argument. The tests count on it
    // refusing a paste and ending the Tab walk, so it has to stay not editable and last.
    grid.addColumn(u16("Note"), u16("Note"), 20, 0, 0, qelGridText);
    grid.addLookupValue(u16("Kind"), u16("R"), u16("Retail"));
    grid.addLookupValue(u16("Kind"), u16("W"), u16("Wholesale"));
    for (int i = 0; i < rows; ++i) {
        grid.addRow(1);
        // Each Name holds its own row index, which other tests read back: row 1 starts as "1", and
        // sorting five rows puts "0" or "4" first. The loop index serves as the row index, so the
        // grid must be empty when it is handed in.
        grid.setCellValue(i, u16("Name"), qelString::fromInt(i));
    }
}

class GridTest : public TableHostTest {};

// Fills the shown grid with two pages of rows and half a page, the first
// selected; the rows a page holds.
int fillTwoPagesAndAHalf(qelGridMemory& g) {
    // The page size is measured rather than assumed: 200 rows are meant to overfill the page, so
    // the first and last visible rows span a full one. The grid must already be on the shown
    // window, hence the calls from inside run.
    for (int i = 0; i < 200; ++i) g.addRow(1);
    g.repaint();
    const int perPage = static_cast<int>(g.getLastVisibleRow() - g.getFirstVisibleRow() + 1);
    g.clearRows();
    // With 10 rows to a page this adds 10 * 2 + 5 = 25 rows, which makes two full pages and a
    // third with 5 rows. The callers assert more than 3 rows to a page, so the half page is never
    // empty.
    for (int i = 0; i < perPage * 2 + perPage / 2; ++i) g.addRow(1);
    g.setSelectedRow(0);
    g.repaint();
    return perPage;
}

}  // namespace

TEST_F(GridTest, ColumnsPlaceVisibleOnesAheadOfHidden) {
    qelGridMemory g;
    g.addColumn(u16("A"), u16("A"), 10, 0, 0, qelGridText);
    g.addColumn(u16("H"), u16("H"), 10, 0, 0, qelGridText, qelString(), 9, 2, qelColor(255, 255, 255),
                qelColor(0, 0, 0), 0, 0, 0, 1, 0, qelString(), qelString(), 255);
    g.addColumn(u16("B"), u16("B"), 10, 0, 0, qelGridText);
    // H was added second but is kept behind the visible columns, so C lands at index 2, in front
    // of it. The 3 returned here is therefore not the index of C, which findColumn gives below,
    // ignoring case.
    const int result = g.addColumn(u16("C"), u16("C"), 10, 0, 0, qelGridText);
    EXPECT_EQ(result, 3);
    std::string order;
    for (int i = 0; i < g.getColumnCount(); ++i) order += ascii(g.getColumn(i).name);
    EXPECT_EQ(order, "ABCH");
    EXPECT_EQ(g.getVisibleColumnCount(), 3);
    EXPECT_EQ(g.findColumn(u16("c")), 2);
}

TEST_F(GridTest, ColumnsWithoutWeightsShareTheWidthEqually) {
    qelGridMemory g;
    for (const char* c : {"A", "B", "C", "D"}) g.addColumn(q(c), q(c), 0, 0, 0, qelGridText);
    // With the row numbers off the four columns have the whole width of 800 to share, which gives
    // 800 / 4 = 200 for each.
    g.setShowRowNumbers(0);
    addRow(g, 200, 800);
    std::vector<int> widths;
    run([&] {
        g.repaint();
        // The widths are read after the repaint, while the window is still up, because they come
        // from the layout and not from addColumn.
        for (int i = 0; i < 4; ++i) widths.push_back(g.getColumn(i).drawnWidth);
    });
    EXPECT_EQ(widths, (std::vector<int>{200, 200, 200, 200}));
}

TEST_F(GridTest, ModelAnswersOnAnEmptyGridAndForComputedCells) {
    qelGridMemory g;
    g.addColumn(u16("Total"), u16("Total"), 10, 0, 0, qelGridComputed);
    EXPECT_EQ(g.getSelectedRow(), -1);
    EXPECT_EQ(g.clearRows(), 0);
    g.addRow(1);
    // The text starts as "old" so that the empty result below proves the call overwrote it.
    // Without a listener a computed cell still answers 1, with an empty text.
    qelString text(u"old");
    EXPECT_EQ(g.getCellValue(0, u16("Total"), text), 1);
    EXPECT_EQ(ascii(text), "");
    struct Computed : qelGridComputedColumnListener {
        qelString getComputedValue(int, int64_t row, const qelString& name) override {
            return name + u"@" + qelString::fromInt64(row);
        }
    } listener;
    // From here on the cell's text comes from the listener: column name, "@" and row index, so row
    // 0 of Total reads "Total@0".
    g.setComputedColumnListener(&listener);
    EXPECT_EQ(cell(g, 0, "Total"), "Total@0");
    EXPECT_EQ(g.isDeleteRowCommand(u16("deleterow")), 1);
    // The command name matches in lower case while the grid is enabled. Disabling the grid makes
    // it refuse both the delete and the add command.
    g.setEnabled(0);
    EXPECT_EQ(g.isDeleteRowCommand(u16("deleterow")), 0);
    EXPECT_EQ(g.isAddRowCommand(u16("ADDROW")), 0);
}

TEST_F(GridTest, MemorySortIsStrictAndPlacesMissingCellsFirst) {
    qelGridMemory g;
    g.addColumn(u16("Code"), u16("Code"), 10, 0, 0, qelGridText);
    g.addColumn(u16("Name"), u16("Name"), 10, 0, 0, qelGridText);
    // Code identifies each row after a sort. Row 2 has an empty Name and row 5 never gets one
    // written, so the two kinds of blank cell can be told apart from outside while sorting as
    // equals.
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"1", "beta"}, {"2", ""}, {"3", "Alpha"}, {"4", "alpha"}, {"5", nullptr}, {"6", "Gamma"}};
    for (const auto& r : rows) {
        const int64_t i = g.addRow(1);
        g.setCellValue(i, u16("Code"), q(r.first));
        if (r.second) g.setCellValue(i, u16("Name"), q(r.second));
    }
    auto codes = [&] {
        std::string s;
        for (int64_t i = 0; i < g.getRowCount(); ++i) s += cell(g, i, "Code");
        return s;
    };
    // Ascending, the blanks 2 and 5 come first, then Alpha 3 and alpha 4 as equal keys, then beta
    // 1 and Gamma 6: "253416". Both the column name and the compared texts ignore case.
    EXPECT_EQ(g.sortByColumn(u16("name"), 1), 1);
    // Missing and empty cells sort as empty texts; equal keys keep their order.
    EXPECT_EQ(codes(), "253416");
    // Descending is not the ascending order read backwards: that would be "614352". Equal keys
    // stay in their earlier order, 3 before 4 and 2 before 5, so the result is "613425".
    EXPECT_EQ(g.sortByColumn(u16("Name"), 0), 1);
    EXPECT_EQ(codes(), "613425");
    // An unknown column answers 0 and must leave the rows in the order of the last sort.
    EXPECT_EQ(g.sortByColumn(u16("Unknown"), 1), 0);
    EXPECT_EQ(codes(), "613425");
    qelGridMemory one;
    one.addColumn(u16("Name"), u16("Name"), 10, 0, 0, qelGridText);
    one.addRow(1);
    // A single row has nothing to sort, so the answer is 1 even though the column does not exist;
    // with six rows an unknown column gave 0.
    EXPECT_EQ(one.sortByColumn(u16("Nothing"), 1), 1);
}

TEST_F(GridTest, MemoryRowsPadOnWriteAndFindByPrefix) {
    qelGridMemory g;
    for (const char* c : {"A", "B", "C"}) g.addColumn(q(c), q(c), 10, 0, 0, qelGridText);
    // The argument of addRow sets whether the row is editable, which the isRowEditable checks at
    // the end read back: 0 for row 0 and 1 for row 1.
    g.addRow(0);
    g.addRow(1);
    EXPECT_EQ(cell(g, 0, "C"), "");
    // Row 0 has had no cell written yet. Writing its third cell must leave A and B as empty texts
    // in front of it, not shift "last" into the first column.
    EXPECT_EQ(g.setCellValue(0, u16("C"), u16("last")), 1);
    EXPECT_EQ(cell(g, 0, "C"), "last");
    EXPECT_EQ(cell(g, 0, "A"), "");
    g.setCellValue(0, u16("B"), u16("xab"));
    g.setCellValue(1, u16("B"), u16("Abc"));
    // "xab" in row 0 contains "ab" but does not begin with it, so the search passes on to "Abc" in
    // row 1, which matches without regard to case.
    EXPECT_EQ(g.findRowByPrefix(u16("B"), u16("ab"), 1), 1);
    EXPECT_EQ(g.getSelectedRow(), 1);
    EXPECT_EQ(g.findRowByPrefix(u16("B"), u16("zz"), 0), -1);
    EXPECT_EQ(g.findRowByPrefix(u16("Nope"), u16("a"), 0), -1);
    EXPECT_EQ(g.isRowEditable(0), 0);
    EXPECT_EQ(g.isRowEditable(1), 1);
    // The grid has two rows, so index 5 is out of range; it is answered as not editable.
    EXPECT_EQ(g.isRowEditable(5), 0);
}

TEST_F(GridTest, FooterCountsPagesAndFollowsTheWindow) {
    qelGridMemory g;
    g.addColumn(u16("Name"), u16("Name"), 10, 0, 0, qelGridText);
    addRow(g, 400, 860);
    // The starting value of -1 matters for pagesWhenExact: the expected result is 0, which must
    // come from the run and not from the initial value.
    int perPage = 0, pages = 0, pageAfterScroll = 0, pagesWhenExact = -1;
    qelRect pageDownWhenExact;
    run([&] {
        perPage = fillTwoPagesAndAHalf(g);
        pages = g.getShownPageCount();
        // Row perPage is the first one past the page shown. With 10 rows to a page, selecting row
        // 10 scrolls the view to rows 1 to 10, and the page shown already counts as 2 although the
        // view is not at a page boundary.
        g.setSelectedRow(perPage);  // the page follows the selection one row down
        g.repaint();
        pageAfterScroll = g.getShownPage();
        g.clearRows();
        // Exactly one full page needs no pager. The count is then 0, not 1, and the page-down
        // button has an empty rectangle. One more row would be the first to need a second page.
        for (int i = 0; i < perPage; ++i) g.addRow(1);
        g.repaint();
        pagesWhenExact = g.getShownPageCount();
        pageDownWhenExact = g.getPageDownRect();
    });
    ASSERT_GT(perPage, 3);
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(pageAfterScroll, 2);
    EXPECT_EQ(pagesWhenExact, 0);
    EXPECT_EQ(pageDownWhenExact.width, 0);
}

// The pager's buttons turn whole pages: ">" shows the next page at the first
// click, ">|" the last page with none of the rows another page showed.
TEST_F(GridTest, ThePagersButtonsTurnWholePages) {
    qelGridMemory g;
    g.addColumn(u16("Name"), u16("Name"), 10, 0, 0, qelGridText);
    g.setReadOnly(1);
    addRow(g, 400, 860);
    int perPage = 0;
    std::vector<std::pair<int64_t, int>> seen;  // first row shown, page shown
    run([&] {
        perPage = fillTwoPagesAndAHalf(g);
        // The button is passed as a member function, so its rectangle is asked for at each press,
        // after the repaint of the press before, and never kept from an older layout.
        const auto press = [&](qelRect (qelGrid::*button)() const) {
            clickAt((g.*button)());
            g.repaint();
            seen.emplace_back(g.getFirstVisibleRow(), g.getShownPage());
        };
        press(&qelGrid::getPageDownRect);
        press(&qelGrid::getPageDownRect);
        press(&qelGrid::getPageDownRect);  // none after the last
        press(&qelGrid::getPageUpRect);
        press(&qelGrid::getFirstPageRect);
        press(&qelGrid::getLastPageRect);
        press(&qelGrid::getPageUpRect);
        press(&qelGrid::getPageUpRect);
    });
    ASSERT_GT(perPage, 3);
    // With p = 10 there are 25 rows, and the first rows shown run 10, 20, 20, 10, 0, 20, 10, 0.
    // The last page starts at row 20 with 5 rows in it; starting at 15 to fill the page would
    // repeat rows of page 2.
    const int64_t p = perPage;
    EXPECT_EQ(seen, (std::vector<std::pair<int64_t, int>>{
                        {p, 2}, {2 * p, 3}, {2 * p, 3}, {p, 2}, {0, 1}, {2 * p, 3}, {p, 2}, {0, 1}}));
}

TEST_F(GridTest, ClicksAndRowKeysMoveTheSelection) {
    qelGridMemory g;
    fillGrid(g, 60);
    SelectionRecorder selections;
    g.setSelectionHandler(&selections);
    addRow(g, 400, 860);
    // The entries in order: selected row after the click, after Down and after the first Page
    // Down; first visible row after each Page Down; selected row after End and after Home; first
    // visible row after Home.
    std::vector<int64_t> seen;
    size_t afterClick = 0, afterUpAtTop = 0;
    run([&] {
        g.setSelectedRow(0);
        g.repaint();
        clickCell(g, 2, 0);
        afterClick = selections.events.size();
        seen.push_back(g.getSelectedRow());
        clickCell(g, 0, 0);
        // The count is taken after the click on row 0, so the difference covers the Up key alone.
        // At the top row that key has nowhere to go and must report nothing.
        const size_t before = selections.events.size();
        key(win32::VK_UP);
        afterUpAtTop = selections.events.size() - before;
        key(win32::VK_DOWN);
        seen.push_back(g.getSelectedRow());
        key(win32::VK_NEXT);
        seen.push_back(g.getSelectedRow());
        seen.push_back(g.getFirstVisibleRow());
        key(win32::VK_NEXT);
        seen.push_back(g.getFirstVisibleRow());
        // Of 60 rows the last has index 59. End has to reach it from wherever the page keys
        // stopped, and Home has to bring both the selection and the view back to row 0.
        keyWith(win32::VK_END, 1, 0);
        seen.push_back(g.getSelectedRow());
        keyWith(win32::VK_HOME, 1, 0);
        seen.push_back(g.getSelectedRow());
        seen.push_back(g.getFirstVisibleRow());
    });
    EXPECT_EQ(afterClick, 2u) << "a click reports at the press and at the release";
    EXPECT_EQ(afterUpAtTop, 0u);
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_EQ(seen[0], 2);
    EXPECT_EQ(seen[1], 1);
    // The first Page Down goes to the bottom of the page without scrolling.
    EXPECT_GT(seen[2], 1);
    EXPECT_EQ(seen[3], 0);
    EXPECT_GT(seen[4], 0);
    EXPECT_EQ(seen[5], 59);
    EXPECT_EQ(seen[6], 0);
    EXPECT_EQ(seen[7], 0);
    EXPECT_EQ(selections.events.back().selectedRow, 0);
}

TEST_F(GridTest, TypingFollowsEachColumnType) {
    qelGridMemory g;
    fillGrid(g, 3);
    ChangeRecorder changes;
    g.setDataChangeHandler(&changes);
    addRow(g, 300, 860);
    struct Case {
        int column;
        std::u16string typed;
        std::string stored;
    };
    // Amount takes one point, so "12.5.3" becomes "12.53". Qty as set up in fillGrid takes none,
    // and Day drops the letter. Mail keeps its first @ and first point and drops the second of
    // each, leaving "a.b@cde".
    const std::vector<Case> cases = {
        {0, u"Zoe", "Zoe"},           {1, u"12.5.3", "12.53"},     {2, u"4.5", "45"},
        {3, u"2024a0101", "20240101"}, {4, u"a.b@c@d.e", "a.b@cde"},
    };
    std::vector<std::string> stored;
    run([&] {
        g.repaint();
        for (const Case& c : cases) {
            // The click selects the cell's text, so the first key replaces what fillGrid stored.
            // Name in row 1 goes from "1" to "Z", then "Zo", then "Zoe".
            clickCell(g, 1, c.column);
            typeText(c.typed);
            stored.push_back(cell(g, 1, ascii(g.getColumn(c.column).name).c_str()));
        }
    });
    ASSERT_EQ(stored.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(stored[i], cases[i].stored) << "column " << cases[i].column;
    ASSERT_FALSE(changes.events.empty());
    // The first character replaces the text; every later one edits at the caret.
    EXPECT_EQ(ascii(changes.events[0].valueText), "1");
    // The event carries the text before the change in valueText and the text after it in
    // valueExtraText: "1" became "Z" at the first key, not at the end of the word.
    EXPECT_EQ(ascii(changes.events[0].valueExtraText), "Z");
    EXPECT_EQ(changes.events[0].row, 1);
    EXPECT_EQ(changes.events[0].column, 0);
}

TEST_F(GridTest, BackspaceDeleteAndCaretKeysEditInPlace) {
    qelGridMemory g;
    fillGrid(g, 2);
    ChangeRecorder changes;
    g.setDataChangeHandler(&changes);
    addRow(g, 300, 860);
    std::vector<std::string> texts;
    size_t eventsAtStart = 0;
    run([&] {
        g.repaint();
        // The caret runs as follows: Home puts it before "abcd" and End after it, and Backspace
        // leaves "abc". Two steps left put it behind the "a", where Delete takes the "b" and
        // leaves "ac".
        g.setCellValue(0, u16("Name"), u16("abcd"));
        clickCell(g, 0, 0);
        key(win32::VK_HOME);  // the caret keys edit inside the selected text
        // Events up to here are left out of the count. The three expected after it are the
        // Backspace at the end, the Delete inside the text and the Delete that empties row 1; the
        // Backspace at the start changes nothing and sends none.
        eventsAtStart = changes.events.size();
        key(win32::VK_BACK);  // nothing before the caret
        key(win32::VK_END);
        key(win32::VK_BACK);
        texts.push_back(cell(g, 0, "Name"));
        key(win32::VK_LEFT);
        key(win32::VK_LEFT);
        key(win32::VK_DELETE);
        texts.push_back(cell(g, 0, "Name"));
        clickCell(g, 1, 0);
        key(win32::VK_DELETE);  // a freshly selected cell is emptied
        texts.push_back(cell(g, 1, "Name"));
    });
    EXPECT_EQ(texts, (std::vector<std::string>{"abc", "ac", ""}));
    ASSERT_EQ(changes.events.size() - eventsAtStart, 3u);
    EXPECT_EQ(ascii(changes.events.back().valueExtraText), "");
}

TEST_F(GridTest, ANewRowsCellAndEveryClickedCellOpenWithItsTextSelected) {
    qelGridMemory g;
    fillGrid(g, 1);
    addRow(g, 300, 860);
    std::vector<std::string> quantities;
    run([&] {
        g.repaint();
        clickCell(g, 0, 2);
        typeText(u"12");
        g.addRow(1);  // a new line: its quantity cell holds 0 and is the selection
        g.setCellValue(1, u16("Qty"), u16("0"));
        // No click comes between adding the row and typing, so the keys must follow the selection
        // into row 1. The 0 there counts as selected text: the result is "48", not "048".
        typeText(u"48");
        quantities.push_back(cell(g, 1, "Qty"));
        g.repaint();
        // Clicking the cell that is already current selects its text again; otherwise the digits
        // would append and give "4836".
        clickCell(g, 1, 2);  // the new line's cell, already selected
        typeText(u"36");
        quantities.push_back(cell(g, 1, "Qty"));
        clickCell(g, 1, 2);  // a correction
        typeText(u"24");
        quantities.push_back(cell(g, 1, "Qty"));
    });
    EXPECT_EQ(quantities, (std::vector<std::string>{"48", "36", "24"}));
    // Row 0 was being edited when the new row came. It must still hold "12", which shows that none
    // of the later digits went to the old cell.
    EXPECT_EQ(cell(g, 0, "Qty"), "12");
}

// Typing replaces a cell's text after a double click and after Ctrl+A as
// after a click; Enter and a press outside the grid end the edit, and the
// next key typed opens it again with the text replaced.
TEST_F(GridTest, TypingReplacesTheCellAndEnterOrAPressElsewhereEndsTheEdit) {
    qelGridMemory g;
    fillGrid(g, 2);
    addRow(g, 300, 860);
    std::vector<std::string> quantities;
    std::vector<bool> editing;
    run([&] {
        g.repaint();
        g.setCellValue(1, u16("Qty"), u16("0"));
        // The point is worked out once and used for both double clicks and for the press below the
        // grid, since nothing in between moves the rows or columns.
        const qelPoint p = cellPoint(g, 1, 2);
        doubleClick(p.x, p.y);
        typeText(u"10");
        quantities.push_back(cell(g, 1, "Qty"));
        doubleClick(p.x, p.y);  // a second try
        typeText(u"24");
        quantities.push_back(cell(g, 1, "Qty"));
        // This takes away the state in which typing replaces everything, so the "36" below can
        // replace "24" only through Ctrl+A.
        key(win32::VK_LEFT);  // the caret inside the text
        ctrlType(u'a');
        typeText(u"36");
        quantities.push_back(cell(g, 1, "Qty"));
        editing.push_back(g.isEditing());
        key(win32::VK_RETURN);
        editing.push_back(g.isEditing());
        // Enter ended the edit but left the cell selected. The digit therefore goes to the same
        // cell, replaces "36" and sets isEditing again.
        typeText(u"5");  // a new edit of the same cell
        quantities.push_back(cell(g, 1, "Qty"));
        editing.push_back(g.isEditing());
        // The press lands 20 pixels below the grid, on nothing that takes the focus. The edit
        // ends, yet the 7 typed afterwards still reaches the grid and replaces the 5.
        click(p.x, g.getY() + g.getHeight() + 20);  // under the grid
        editing.push_back(g.isEditing());
        EXPECT_TRUE(g.hasFocus()) << "nothing else took the focus";
        typeText(u"7");
        quantities.push_back(cell(g, 1, "Qty"));
    });
    EXPECT_EQ(quantities, (std::vector<std::string>{"10", "24", "36", "5", "7"}));
    EXPECT_EQ(editing, (std::vector<bool>{true, false, true, false}));
}

TEST_F(GridTest, AnAmpersandInACellIsDrawnAsItselfNotAsAShortcutMark) {
    qelGridMemory g;
    g.addColumn(u16("Name"), u16("Name"), 100, 0, 0, qelGridText);
    g.setShowRowNumbers(0);
    for (const char* text : {"&", "&&&&&&&&&&&&", "x"}) g.setCellValue(g.addRow(1), u16("Name"), q(text));
    addRow(g, 200, 800);
    std::vector<int> inkWidths;
    run([&] {
        g.repaint();
        for (int64_t row = 0; row < 2; ++row) {
            const GridCellRegion* r = regionOf(g, row, 0);
            // A missing region leaves the lambda early, so the size check after the run fails
            // instead of a null pointer being read.
            if (!r) return;
            // The background is sampled near the top right corner of the cell, away from the text,
            // so it is right whatever colour the row is painted in. The column is wide enough for
            // twelve characters to stay clear of that corner.
            const qelColor ground = pixel(r->rect.getRight() - 3, r->rect.y + 3);
            int left = -1, right = -1;
            // Columns are scanned from left to right, so left keeps the first one with ink and
            // right ends at the last. Ink from x 12 to 18 gives 18 - 12 + 1 = 7; a cell without
            // ink gives 0.
            for (int x = r->rect.x + 2; x < r->rect.getRight() - 2; ++x)
                for (int y = r->rect.y + 2; y < r->rect.getBottom() - 1; ++y)
                    if (rgb(pixel(x, y)) != rgb(ground)) {
                        if (left < 0) left = x;
                        right = x;
                    }
            inkWidths.push_back(left < 0 ? 0 : right - left + 1);
        }
    });
    ASSERT_EQ(inkWidths.size(), 2u);
    EXPECT_GT(inkWidths[0], 0) << "a lone ampersand is drawn";
    // The bound of ten lies between the two outcomes: twelve characters pass it, while six, the
    // result of each pair being drawn as one, fall short. A lone ampersand 7 pixels wide asks for
    // at least 70.
    EXPECT_GE(inkWidths[1], 10 * inkWidths[0]) << "twelve ampersands are twelve, not six";
}

TEST_F(GridTest, MouseTogglesChecksAndPicksLookupKeys) {
    qelGridMemory g;
    fillGrid(g, 3);
    // "yes" counts as checked, so the first click stores "N". The cell below was never written and
    // counts as unchecked, so its click stores "Y".
    g.setCellValue(0, u16("Paid"), u16("yes"));
    ChangeRecorder changes;
    g.setDataChangeHandler(&changes);
    addRow(g, 300, 860);
    std::vector<std::string> values;
    run([&] {
        g.repaint();
        clickCell(g, 0, 5);
        clickCell(g, 1, 5);
        values.push_back(cell(g, 0, "Paid"));
        values.push_back(cell(g, 1, "Paid"));
        clickCell(g, 2, 6);  // select the lookup cell; its button is drawn once it is painted
        // The rectangle is read after the click has selected the cell, because the button has no
        // place before that.
        const qelRect button = g.getColumn(6).editorButtonRect;
        // The answer must be set before the click, since the menu opens and is answered while the
        // click is being handled. Answer 1 is the second of the two entries, Wholesale, and the
        // cell stores its key "W" rather than its label.
        answerNextMenu(1);
        click(button.x + button.width / 2, button.y + button.height / 2);
        values.push_back(cell(g, 2, "Kind"));
    });
    EXPECT_EQ(values, (std::vector<std::string>{"N", "Y", "W"}));
    ASSERT_EQ(menusShown.size(), 1u);
    EXPECT_EQ(menusShown[0], 2);
    // Two checks and one lookup pick make three changes; the click that merely selected the lookup
    // cell sends none.
    ASSERT_EQ(changes.events.size(), 3u);
    EXPECT_EQ(ascii(changes.events[2].valueExtraText), "W");
}

TEST_F(GridTest, CopyAndPasteThroughKeysAndTheMenu) {
    qelGridMemory g;
    fillGrid(g, 3);
    g.setCellValue(0, u16("Name"), u16("first"));
    addRow(g, 300, 860);
    std::vector<std::string> values;
    run([&] {
        g.repaint();
        clickCell(g, 0, 0);
        ctrlType(u'c');
        clickCell(g, 2, 0);
        ctrlType(u'v');
        values.push_back(cell(g, 2, "Name"));
        // The clipboard gets a text of its own here, so a paste through the menu cannot be
        // mistaken for what Ctrl+C left there.
        copyTextToClipboard(u16("menu"));
        const qelPoint p = cellPoint(g, 1, 0);
        clickCell(g, 1, 0);
        answerNextMenu(1);
        deliver(Win32Message::mouse(win32::WM_RBUTTONDOWN, p.x, p.y));
        values.push_back(cell(g, 1, "Name"));
        // The enabled grid offered two entries, with paste as answer 1. Disabled, it shows a menu
        // of one entry, and the answer -1 picks nothing from it.
        g.setEnabled(0);
        answerNextMenu(-1);
        MouseEvent right;
        right.x = p.x;
        right.y = p.y;
        g.mouseRightPressed(&right);
        // A read-only column takes no paste.
        g.setEnabled(1);
        // The clipboard still holds "menu", so the empty Note shows that the column refused the
        // paste and not that there was nothing to paste.
        clickCell(g, 0, 7);
        ctrlType(u'v');
        values.push_back(cell(g, 0, "Note"));
    });
    EXPECT_EQ(values, (std::vector<std::string>{"first", "menu", ""}));
    EXPECT_EQ(menusShown, (std::vector<int>{2, 1}));
}

TEST_F(GridTest, TabWalksEditableCellsAndStopsAtTheEnd) {
    qelGridMemory g;
    fillGrid(g, 2);
    addRow(g, 300, 860);
    std::vector<int> columnsSeen;
    int lastTab = -1;
    run([&] {
        g.repaint();
        // Row 1 is the last row, so the walk from Paid goes through Kind and cannot go on to a row
        // below.
        clickCell(g, 1, 5);
        key(win32::VK_TAB);
        columnsSeen.push_back(g.getSelectedColumn());
        key(win32::VK_TAB);  // the last column is not editable, and the walk ends there
        columnsSeen.push_back(g.getSelectedColumn());
        KeyEvent tab;
        // The key is handed to the grid directly to read its answer: 0 means that it did not use
        // the Tab. The start value of -1 keeps an untouched variable from passing for that answer.
        lastTab = g.keyTab(&tab);
        keyWith(win32::VK_TAB, 0, 1);
        columnsSeen.push_back(g.getSelectedColumn());
    });
    EXPECT_EQ(columnsSeen, (std::vector<int>{6, 7, 6}));
    EXPECT_EQ(lastTab, 0);
}

TEST_F(GridTest, HeaderDoubleClicksSortOnlySortableColumnsAndAlternate) {
    qelGridMemory g;
    fillGrid(g, 5);
    // Name alone is made sortable. The double click on the heading of Note must leave both the
    // order and the sort column as they were, which is why "Name" is expected third.
    g.addSortableColumn(u16("Name"));
    addRow(g, 300, 860);
    std::vector<std::string> firstNames;
    std::vector<int> directions;
    run([&] {
        g.repaint();
        const qelRect header = g.getHeaderRect();
        const GridColumn& name = g.getColumn(0);
        const int y = header.y + header.height / 2;
        doubleClick(name.drawnX + name.drawnWidth / 2, y);
        firstNames.push_back(cell(g, 0, "Name"));
        directions.push_back(g.getSortAscending());
        // A second double click on the same heading turns the direction round: the first row goes
        // from "0" to "4" and getSortAscending from 1 to 0.
        doubleClick(name.drawnX + name.drawnWidth / 2, y);
        firstNames.push_back(cell(g, 0, "Name"));
        directions.push_back(g.getSortAscending());
        const GridColumn& note = g.getColumn(7);
        doubleClick(note.drawnX + 5, y);
        firstNames.push_back(ascii(g.getSortColumn()));
    });
    EXPECT_EQ(firstNames, (std::vector<std::string>{"0", "4", "Name"}));
    EXPECT_EQ(directions, (std::vector<int>{1, 0}));
}

TEST_F(GridTest, TitleButtonsActOnlyWhenShownAndEnabled) {
    qelGridMemory g;
    fillGrid(g, 0);
    g.setTitle(u16("Lines"));
    g.setShowAddButton(1);
    g.setShowDeleteButton(1);
    ActionRecorder actions;
    g.setActionHandler(&actions);
    addRow(g, 300, 860);
    run([&] {
        g.repaint();
        clickAt(g.getDeleteButtonRect());  // an empty grid has nothing to delete
        clickAt(g.getAddButtonRect());
        // The test adds the row itself, so that the next press on the delete button has something
        // to act on.
        g.addRow(1);
        g.repaint();
        clickAt(g.getDeleteButtonRect());
        // Disabling the grid comes last: the press on the add button then sends nothing, and the
        // total stays at two events.
        g.setEnabled(0);
        clickAt(g.getAddButtonRect());
    });
    ASSERT_EQ(actions.events.size(), 2u);
    EXPECT_EQ(ascii(actions.events[0].commandText), "ADDROW");
    EXPECT_EQ(ascii(actions.events[1].commandText), "DELETEROW");
    EXPECT_EQ(actions.events[1].sourceId, g.getId());
}

TEST_F(GridTest, DoubleClickOnACellReportsToTheMouseHandler) {
    qelGridMemory g;
    fillGrid(g, 4);
    MouseRecorder mice;
    g.setMouseHandler(&mice);
    addRow(g, 300, 860);
    run([&] {
        g.repaint();
        const qelPoint p = cellPoint(g, 3, 0);
        doubleClick(p.x, p.y);
    });
    // The two presses of a double click make one report, not two, and its button field holds 2.
    // The selection has moved to the clicked row as well.
    ASSERT_EQ(mice.events.size(), 1u);
    EXPECT_EQ(mice.events[0].button, 2);
    EXPECT_EQ(g.getSelectedRow(), 3);
}

TEST_F(GridTest, ARepaintOfTheRowsKeepsTheHeadingsAndThePagerOnlyWhileNothingTheyShowChangedOrCoveredThem) {
    // Marks that no present showed put in the headings and in a page button,
    // then each act and the grid's own repaint: whether they kept the band
    // and the buttons (the marks stay), and that what they left in the
    // window is what a paint of the whole window draws.
    qelGridMemory g;
    fillGrid(g, 60);
    g.setTitle(u16("Records"));
    addRow(g, 400, 860);
    struct Case {
        const char* what;
        std::function<void()> act;
        bool keepsBand;
        bool keepsButtons;
    };
    // The cases share one grid and run in this order, each starting from what the one before left:
    // the page up needs the view at the end, and the last case needs the 300 added rows. Moving a
    // case can change what it expects.
    const std::vector<Case> cases = {
        {"End moves the rows", [&] { keyWith(win32::VK_END, 1, 0); }, true, true},
        {"a page up", [&] { key(win32::VK_PRIOR); }, true, true},
        {"a new title", [&] { g.setTitle(u16("Other records")); }, false, true},
        {"a new column", [&] { g.addColumn(u16("Extra"), u16("Extra"), 10, 0, 0, qelGridText); }, false, true},
        {"a present over the band", [&] { host.present(g.getX(), g.getY() + 2, 20, 5); }, false, true},
        {"a present over a button", [&] { host.present(g.getFirstPageRect().x, g.getFirstPageRect().y, 4, 4); },
         true, false},
        {"the window painted whole", [&] { host.repaint(); }, false, false},
        {"Home", [&] { keyWith(win32::VK_HOME, 1, 0); }, true, true},
        {"rows for ten pages and more (a wider count)",
         [&] {
             // Painting is off while the rows are added, so that the single repaint after the act
             // decides what is drawn again, not 300 separate ones.
             g.setPaintEnabled(0);
             for (int i = 0; i < 300; ++i) g.addRow(1);
             g.setPaintEnabled(1);
         },
         true, false},
        {"the last page of them", [&] { keyWith(win32::VK_END, 1, 0); }, true, true},
    };
    std::vector<std::string> failures;
    run([&] {
        // The marks are drawn and read in the back buffer. Drawing there directly tells the grid
        // nothing, so a mark disappears only when something paints over it.
        qelDrawable& back = host.getModalState()->backBuffer.back;
        const qelColor markColour(1, 2, 3);
        auto snapshot = [&](const std::vector<qelRect>& marks) {
            std::vector<int> pixels;
            for (int y = g.getY(); y < g.getY() + g.getHeight(); ++y)
                for (int x = g.getX(); x < g.getX() + g.getWidth(); ++x) {
                    bool inMark = false;
                    for (const qelRect& m : marks)
                        inMark = inMark || (x >= m.x && x < m.x + m.width && y >= m.y && y < m.y + m.height);
                    const qelColor p = back.getPixel(x, y);
                    // Pixels under a mark become -1, which no packed colour can be, because a kept
                    // mark is gone after the whole paint and would count as a difference. A colour
                    // of 1, 2, 3 packs to 65536 + 512 + 3 = 66051.
                    pixels.push_back(inMark ? -1 : p.red << 16 | p.green << 8 | p.blue);
                }
            return pixels;
        };
        auto marked = [&](const qelRect& mark) {
            const qelColor at = back.getPixel(mark.x + 1, mark.y + 1);
            return at.red == 1 && at.green == 2 && at.blue == 3;
        };
        g.setSelectedRow(0);
        g.repaint();
        // The click gives the grid the focus, without which the key presses in the cases would not
        // reach it.
        clickCell(g, 0, 0);
        for (const Case& c : cases) {
            // The grid shown by a paint of its own: its band and footer on the screen.
            host.repaint();
            g.repaint();
            const qelRect bandMark(g.getX() + 2, g.getHeaderRect().getBottom() - 4, 3, 3);
            const qelRect button = g.getFirstPageRect();
            const qelRect buttonMark(button.x + 2, button.y + 2, 3, 3);
            if (button.width < 8) failures.push_back(std::string(c.what) + ": no page buttons");
            back.fillRectWithColor(bandMark, markColour);
            back.fillRectWithColor(buttonMark, markColour);
            c.act();
            g.repaint();
            // Both marks and the snapshot must be read before the repaint of the whole window,
            // which draws over the marks and supplies the picture to compare with.
            const bool keptBand = marked(bandMark), keptButtons = marked(buttonMark);
            const std::vector<int> own = snapshot({bandMark, buttonMark});
            host.repaint();
            if (keptBand != c.keepsBand)
                failures.push_back(std::string(c.what) + (keptBand ? ": band kept" : ": band drawn again"));
            if (keptButtons != c.keepsButtons)
                failures.push_back(std::string(c.what) + (keptButtons ? ": buttons kept" : ": buttons drawn again"));
            if (own != snapshot({bandMark, buttonMark}))
                failures.push_back(std::string(c.what) + ": not what a whole paint draws");
        }
    });
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

TEST_F(GridTest, EachColumnLineRunsOnToTheFooterBelowRowsThatDoNotFillThePage) {
    // Below the last row the lines down the columns reach the footer with no
    // pixel of the rows' ground between, on a paint of the whole window and
    // on the grid's own repaint alike.
    qelGridMemory g;
    // Three rows leave most of the page empty, which gives the lines a long stretch to cross
    // between the last row and the footer.
    fillGrid(g, 3);
    addRow(g, 400, 860);
    std::vector<std::string> failures;
    run([&] {
        qelDrawable& back = host.getModalState()->backBuffer.back;
        const qelColor grey(128, 128, 128);
        auto isGrey = [&](int x, int y) {
            const qelColor p = back.getPixel(x, y);
            return p.red == grey.red && p.green == grey.green && p.blue == grey.blue;
        };
        for (const char* paint : {"whole window", "grid alone"}) {
            if (paint[0] == 'w') host.repaint();
            else g.repaint();
            const qelRect footer = g.getFooterRect();
            const std::vector<GridCellRegion>& cells = g.getCellRegions();
            ASSERT_FALSE(cells.empty());
            const int below = cells.back().rect.getBottom() + 5;
            ASSERT_LT(below, footer.y);
            int lines = 0;
            // The outermost pixel column on each side is left out, so the grid's own edge is not
            // taken for a column line.
            for (int x = g.getX() + 1; x < g.getX() + g.getWidth() - 1; ++x) {
                if (!isGrey(x, below)) continue;
                ++lines;
                for (int y = below; y < footer.y; ++y)
                    if (!isGrey(x, y)) {
                        failures.push_back(std::string(paint) + ": the line at x " + std::to_string(x) +
                                           " stops at y " + std::to_string(y) + ", the footer starts at " +
                                           std::to_string(footer.y));
                        // One report for each broken line is enough; without the break every
                        // further pixel down to the footer could add its own.
                        break;
                    }
            }
            // Without this count a paint that drew no lines at all would pass, as the loop above
            // checks only the lines it finds.
            if (lines < 3) failures.push_back(std::string(paint) + ": no lines down the columns below the rows");
        }
    });
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

TEST(CellTextTest, AnAmountShowsWhatItsValueAsADoublePrintsToTheColumnsDecimals) {
    // Texts padded as they stand and texts that go through a double, at
    // each number of decimals: the same figure either way.
    const char* texts[] = {"9.5", "0.5", "-0.5", "12", "0", "-0", "-0.00", "0.0", "007.5", "1.005", "12.345",
                           "123456789012345", "1234567890123456", "99999999999999.9", "+3", "3.", ".5", "1e3",
                           "9.50", " 9.5 ", "-12.3", "1,5", "abc", "5.x", "--1", "-"};
    for (const char* text : texts)
        for (int decimals = 0; decimals <= 3; ++decimals) {
            qelString trimmed = u16(text);
            // The reference works on the trimmed text while number gets the text as it stands, so
            // " 9.5 " also checks that outer blanks make no difference.
            trimmed.trim();
            const qelString viaDouble = qelString::fromDouble(trimmed.toDouble(-1), decimals);
            EXPECT_EQ(ascii(qelCellText::number(u16(text), decimals)), ascii(viaDouble)) << text << " " << decimals;
        }
    // The loop compares two ways of computing and would miss a mistake common to both, so these
    // are fixed results. A blank text stays blank and does not become "0.00".
    EXPECT_EQ(ascii(qelCellText::number(u16("9.5"), 2)), "9.50");
    EXPECT_EQ(ascii(qelCellText::number(u16("12"), 2)), "12.00");
    EXPECT_EQ(ascii(qelCellText::number(u16("  "), 2)), "");
}
