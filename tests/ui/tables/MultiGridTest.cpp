// The multi-section grid: the row structure its operations keep, totals and
// hidden values, scrolling by lines and pages through the keys and the
// footer buttons, selection, the group and title-bar buttons, and the
// printout read back from the printed PDF.

#include "TableTestSupport.h"
#include "tests/print/PrintTestSupport.h"
#include "ui/tables/qelMultiGrid.h"

using namespace tableTests;
using namespace dialogTests;

namespace {

// The two title colours are handed to addGroup by the tests below, but no expectation reads them
// back.
const qelColor kTitleBack(51, 102, 152);
const qelColor kWhite(255, 255, 255);

// Shared by both kinds of report: in GridListener::cellButtons the command field holds the column
// name. A title-bar button reports an empty group with key 0 and row 0, while a group button
// without a row reports row -1.
struct Command {
    std::string command;
    std::string group;
    int key;
    int row;
};

struct GridListener : qelMultiGridListener {
    void multiGridCommand(int gridId, const qelString& command, const qelString& groupName, int groupKey,
                          int rowIndex) override {
        // Both callbacks append to the same ids list, so one loop at the end of a test can check
        // that every report carried the grid's own id.
        ids.push_back(gridId);
        commands.push_back({ascii(command), ascii(groupName), groupKey, rowIndex});
        // Runs after the report is stored, so a callback that rebuilds the grid cannot lose it.
        // The check is needed because calling an empty std::function throws.
        if (onCommand) onCommand();
    }
    void multiGridCellButtonPressed(int gridId, const qelString& columnName, const qelString& groupName,
                                    int groupKey, int rowIndex) override {
        ids.push_back(gridId);
        cellButtons.push_back({ascii(columnName), ascii(groupName), groupKey, rowIndex});
    }
    std::vector<int> ids;
    std::vector<Command> commands;
    std::vector<Command> cellButtons;
    std::function<void()> onCommand;
};

// The kinds of a section's rows: T title, H header, B blank, D data, S total.
std::string shape(const qelMultiGrid& g, int section) {
    std::string out;
    // The flags are tested in this order and the first one set decides the letter; D stands for a
    // row with none of them. A group with two data rows and a total gives "THDDS". The section
    // index is not checked, so the section must exist.
    for (const qelMultiGrid::Row& r : g.getSections()[static_cast<size_t>(section)].rows)
        out += r.isTitle ? 'T' : r.isColumnHeader ? 'H' : r.isBlank ? 'B' : r.isTotal ? 'S' : 'D';
    return out;
}

std::string value(qelMultiGrid& g, int key, int row, const char* column) {
    // Starts with a text no cell holds, so a getCellValue that leaves its output untouched fails a
    // test that expects an empty string.
    qelString v(u"stale");
    g.getCellValue(key, row, q(column), v);
    return ascii(v);
}

class MultiGridTest : public TableHostTest {
protected:
    // A grid of two halves: "Fuel" (with Edit needing a selection) and
    // "Payments" (with Add) on the left, "Notes" on the right, n fuel rows.
    void build(qelMultiGrid& g, int fuelRows) {
        g.setTitle(q("Daily Summary"));
        g.addSection(50);
        g.addSection(50);
        // Keys count up from 1 across all sections, so fuel is 1, payments 2 and notes 3. The
        // three flags after the group's position and name are Add, Edit, and whether Edit needs a
        // selected row.
        fuel = g.addGroup(0, q("F U E L   S A L E S"), 0, 1, 1, kTitleBack, kWhite);
        payments = g.addGroup(0, q("Payments"), 1, 0, 1, kTitleBack, kWhite);
        notes = g.addGroup(1, q("Notes"), 0, 1, 0, kTitleBack, kWhite);
        g.addColumn(fuel, q("Grade"), 0, 50, 1, 0);
        g.addColumn(fuel, q("Gallons"), 2, 30, 18, 1);
        g.addColumn(fuel, q("Detail"), 4, 20, qelMultiGrid::buttonColumn, 0);
        g.addColumn(payments, q("Tender"), 0, 60, 1, 0);
        g.addColumn(payments, q("Amount"), 2, 40, 1, 1);
        g.addColumn(notes, q("Note"), 0, 100, 1, 0);
        // With n fuel rows the left section holds title 0, header 1, fuel rows 2 to n+1, their
        // total n+2, a blank n+3, then title, header, one row and total of the payments. For n = 3
        // the total is row 5 and the Cash row is row 9; the fixed row numbers in the tests rest on
        // this.
        for (int i = 0; i < fuelRows; ++i) {
            const int r = g.addRow(fuel, 0, 1);
            g.setCellValue(fuel, r, q("Grade"), qelString::fromUtf8("Grade" + std::to_string(i)));
            g.setCellValue(fuel, r, q("Gallons"), qelString::fromInt(i + 1));
            // No column is called RowID, so this text is kept as a hidden value of the row and not
            // as a cell.
            g.setCellValue(fuel, r, q("RowID"), qelString::fromUtf8("uid" + std::to_string(i)));
        }
        const int p = g.addRow(payments, 0, 1);
        g.setCellValue(payments, p, q("Tender"), q("Cash"));
        g.setCellValue(payments, p, q("Amount"), q("1234.5"));
        const int n = g.addRow(notes, 0, 1);
        g.setCellValue(notes, n, q("Note"), q("Pump 3 slow"));
    }
    // Takes the rectangle the grid holds at this moment, so the tests repaint before their first
    // click and click rows that are in view. The row number counts titles, headers, blanks and
    // totals too, as everywhere in the grid.
    void clickRow(const qelMultiGrid& g, int section, int row, int dx = 30) {
        const qelRect& r = g.getSections()[static_cast<size_t>(section)].rows[static_cast<size_t>(row)].rect;
        click(r.x + dx, r.y + r.height / 2);
    }
    int fuel = -1, payments = -1, notes = -1;
};

}  // namespace

TEST_F(MultiGridTest, GroupsColumnsAndRowsKeepTheirOrderInEachSection) {
    qelMultiGrid g;
    // The refused call uses up no key: the first group that is accepted below still gets key 1.
    EXPECT_EQ(g.addGroup(0, q("A"), 0, 0, 1, kTitleBack, kWhite), -1) << "no section yet";
    EXPECT_EQ(g.addSection(50), 0);
    EXPECT_EQ(g.addSection(50), 1);
    const int a = g.addGroup(0, q("A"), 0, 0, 1, kTitleBack, kWhite);
    const int b = g.addGroup(0, q("B"), 0, 0, 1, kTitleBack, kWhite);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    // The blank row separates two groups, so the first group of a section has none above it.
    EXPECT_EQ(shape(g, 0), "TBT");
    EXPECT_EQ(g.addGroup(0, q("a"), 0, 0, 1, kTitleBack, kWhite), -1) << "names differ only by case";
    EXPECT_EQ(g.addGroup(1, q("A"), 0, 0, 1, kTitleBack, kWhite), 3) << "the same name in another section";
    g.addColumn(a, q("X"), 0, 1, 1, 0);
    g.addColumn(b, q("Y"), 0, 1, 1, 1);
    // The last argument asks for a total. Only Y sets it, so B gains a total row and A does not;
    // the refused "y" changes nothing.
    g.addColumn(b, q("y"), 0, 1, 1, 0);
    EXPECT_EQ(shape(g, 0), "THBTHS");
    EXPECT_EQ(g.getSections()[0].groups[1].columns.size(), 1u) << "a column name is unique ignoring case";
    // B has its title at 3, its header at 4 and its total at 5. The new row goes in front of the
    // total, so it takes 5 and the total moves to 6.
    EXPECT_EQ(g.addRow(b, 0, 1), 5);
    // Rows added to A push all of B down, so a row number taken earlier for a later group of the
    // section no longer fits.
    EXPECT_EQ(g.addRow(a, 0, 1), 2);
    EXPECT_EQ(g.addRow(a, 0, 1), 3);
    EXPECT_EQ(shape(g, 0), "THDDBTHDS");
    EXPECT_EQ(g.addRow(99, 0, 1), -1);

    int first = -1, last = -1;
    // The range is inclusive and covers data rows only: title 0 and header 1 are left out. Group 3
    // exists but has no data rows, which gives 0.
    EXPECT_EQ(g.getGroupRowRange(a, first, last), 1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 3);
    EXPECT_EQ(g.getGroupRowRange(3, first, last), 0);
}

TEST_F(MultiGridTest, CellsTotalsAndHiddenValuesOfDataRows) {
    qelMultiGrid g;
    g.addSection(50);
    const int k = g.addGroup(0, q("G"), 0, 0, 1, kTitleBack, kWhite);
    g.addColumn(k, q("Name"), 0, 1, 1, 0);
    g.addColumn(k, q("Amount"), 2, 1, 1, 1);
    EXPECT_EQ(g.addRow(k, 0, 1), 2);
    EXPECT_EQ(g.addRow(k, 0, 1), 3);
    EXPECT_EQ(g.addRow(k, 0, 1), 4);
    EXPECT_EQ(shape(g, 0), "THDDDS");
    // A reference into the grid's own vectors, read again after each change. It holds only while
    // no section, group or column is added, since a vector that grows may move its elements.
    const qelMultiGrid::Column& amount = g.getSections()[0].groups[0].columns[1];
    g.setCellValue(k, 2, q("amount"), q("12.50"));
    EXPECT_DOUBLE_EQ(amount.total, 12.5);
    // Replacing a cell takes its old amount out of the total: 12.5 becomes 7 and not 19.5.
    g.setCellValue(k, 2, q("Amount"), q("7"));
    g.setCellValue(k, 3, q("Amount"), q("abc"));
    EXPECT_DOUBLE_EQ(amount.total, 7.0) << "a text that is no number adds 0";

    g.setCellValue(k, 4, q("RowID"), q("u1"));
    // Hidden names ignore case as column names do, so this overwrites u1 and the row still has a
    // single hidden value.
    g.setCellValue(k, 4, q("rowid"), q("u2"));
    EXPECT_EQ(value(g, k, 4, "RowID"), "u2");
    EXPECT_EQ(g.getSections()[0].rows[4].values.size(), 1u);
    EXPECT_TRUE(g.getSections()[0].rows[4].cells.empty()) << "hidden values are no cells";
    EXPECT_EQ(value(g, k, 4, "Name"), "") << "a cell not set yet";

    // Title, header, total and a number past the end: writing to them is ignored, and reading them
    // gives an empty text instead of leaving "stale" in place.
    for (int notData : {0, 1, 5, 9}) {
        g.setCellValue(k, notData, q("Name"), q("x"));
        EXPECT_EQ(value(g, k, notData, "Name"), "") << notData;
    }
    EXPECT_TRUE(g.getSections()[0].rows[0].cells.empty());

    int found = -1;
    // The search covers hidden values as well as columns and ignores the case of the text: "U2"
    // finds the row that holds "u2". The next search finds a row by a visible cell.
    EXPECT_EQ(g.findRow(k, q("RowID"), q("U2"), found), 1);
    EXPECT_EQ(found, 4);
    EXPECT_EQ(g.findRow(k, q("Amount"), q("7"), found), 1);
    EXPECT_EQ(found, 2);
    EXPECT_EQ(g.findRow(k, q("Amount"), q("8"), found), 0);

    g.setGroupName(k, q("Renamed"));
    EXPECT_EQ(ascii(g.getSections()[0].groups[0].name), "Renamed");
    // The reference to the Amount column outlives this call, because only rows go away; its total
    // must fall from 7 to 0 with them.
    g.clearGroupRows(k);
    EXPECT_EQ(shape(g, 0), "THS") << "title, header and total rows stay";
    EXPECT_DOUBLE_EQ(amount.total, 0.0);
}

TEST_F(MultiGridTest, PaddingStopsAtTheColumn) {
    qelMultiGrid g;
    g.addSection(50);
    const int k = g.addGroup(0, q("G"), 0, 0, 1, kTitleBack, kWhite);
    for (const char* c : {"A", "B", "C", "D", "E"}) g.addColumn(k, q(c), 0, 1, 1, 0);
    const int r = g.addRow(k, 0, 1);
    g.setCellValue(k, r, q("D"), q("four"));
    // Setting the fourth of five columns fills A, B and C with empty cells and stops there: four
    // cells, none for E.
    ASSERT_EQ(g.getSections()[0].rows[static_cast<size_t>(r)].cells.size(), 4u);
    EXPECT_EQ(value(g, k, r, "A"), "");
    EXPECT_EQ(value(g, k, r, "D"), "four");
}

TEST_F(MultiGridTest, InsertingAboveTheSelectionKeepsItOnTheSameRecord) {
    qelMultiGrid g;
    GridListener listener;
    g.setListener(&listener);
    build(g, 3);
    // This addRow belongs to the test fixture and places the grid in the host window with a height
    // and a width. The calls on g add data rows.
    addRow(g, 500, 860);
    std::vector<std::string> selectedNames;
    run([&] {
        g.repaint();
        clickRow(g, 0, 3);
        EXPECT_EQ(g.getSelectedRow(), 3);
        EXPECT_EQ(g.getSelectedSection(), 0);
        // The new fuel row lands at 5, below the selected row 3, so the selection must not move.
        g.addRow(fuel, 0, 1);
        EXPECT_EQ(g.getSelectedRow(), 3) << "a row added after the selection";
        g.addRow(payments, 0, 1);
        EXPECT_EQ(g.getSelectedRow(), 3);
        g.addRow(notes, 0, 1);
        EXPECT_EQ(g.getSelectedRow(), 3) << "another section";
        // One fuel row was added, so the fuel total is 6, the blank 7, the payments title 8, the
        // header 9 and the Cash row 10.
        clickRow(g, 0, 10);
        EXPECT_EQ(g.getSelectedRow(), 10) << "a payments row";
        // The fuel group now ends at row 5, so this row is inserted at 6 and Cash slides from 10
        // to 11. Reading Tender at the selected row shows that the selection followed the record
        // and not the number.
        g.addRow(fuel, 0, 1);
        EXPECT_EQ(g.getSelectedRow(), 11);
        qelString tender;
        g.getCellValue(payments, g.getSelectedRow(), q("Tender"), tender);
        selectedNames.push_back(ascii(tender));
    });
    EXPECT_EQ(selectedNames, (std::vector<std::string>{"Cash"}));
    EXPECT_TRUE(listener.commands.empty()) << "single clicks on data rows only select";
}

TEST_F(MultiGridTest, KeysAndFooterButtonsPageThroughTheLines) {
    qelMultiGrid g;
    build(g, 0);
    addRow(g, 420, 860);
    // The positions are collected while the window runs and compared afterwards against a table
    // computed from the measured page size.
    struct Seen {
        int first, last, page, pages;
    };
    std::vector<Seen> seen;
    int perPage = 0;
    run([&] {
        g.repaint();
        perPage = g.getLinesPerPage();
        ASSERT_GT(perPage, 3);
        EXPECT_EQ(g.getShownPageCount(), 0) << "all lines fit: no page navigation";
        EXPECT_EQ(g.getNextPageRect().width, 0);
        // 2 pages and 5 lines: title, header, rows and total of the fuel group,
        // then blank, title, header, one row and total of the payments.
        const int rows = 2 * perPage + 5 - 8;
        for (int i = 0; i < rows; ++i) g.addRow(fuel, 0, 1);
        ASSERT_EQ(g.getLineCount(), 2 * perPage + 5);
        clickRow(g, 0, 3);
        auto note = [&] { seen.push_back({g.getFirstVisibleLine(), g.getLastVisibleLine(), g.getShownPage(), g.getShownPageCount()}); };
        note();
        key(win32::VK_DOWN);
        note();
        key(win32::VK_END);
        note();
        key(win32::VK_UP);
        note();
        key(win32::VK_HOME);
        note();
        key(win32::VK_NEXT);
        note();
        key(win32::VK_PRIOR);
        note();
        clickAt(g.getLastPageRect());
        note();
        clickAt(g.getFirstPageRect());
        note();
        clickAt(g.getNextPageRect());
        note();
        clickAt(g.getPrevPageRect());
        note();
        int sx = 0, sy = 0;
        // A wheel message carries screen coordinates, whereas the clicks use those of the host, so
        // the host's screen position is added. A delta of 120 is one notch, and a negative one
        // scrolls down.
        host.getPeer()->getScreenPosition(&sx, &sy);
        const qelRect& r = g.getSections()[0].rows[3].rect;
        deliver(Win32Message::wheel(sx + r.x + 10, sy + r.y + 5, -120));
        note();
        deliver(Win32Message::wheel(sx + r.x + 10, sy + r.y + 5, 120));
        note();
    });
    const int n = 2 * perPage + 5;
    const std::vector<std::vector<int>> expected = {
        {0, perPage - 1, 1, 3},
        {1, perPage, 2, 3},
        {n - perPage, n - 1, 3, 3},
        {n - perPage - 1, n - 2, 3, 3},
        {0, perPage - 1, 1, 3},
        {perPage, 2 * perPage - 1, 2, 3},
        {0, perPage - 1, 1, 3},
        {n - perPage, n - 1, 3, 3},
        {0, perPage - 1, 1, 3},
        {perPage, 2 * perPage - 1, 2, 3},
        {0, perPage - 1, 1, 3},
        {1, perPage, 2, 3},
        {0, perPage - 1, 1, 3},
    };
    // A failed ASSERT inside the lambda only leaves the lambda, so the list may be short here; the
    // loop must not index past it.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(std::vector<int>({seen[i].first, seen[i].last, seen[i].page, seen[i].pages}), expected[i])
            << "step " << i;
    }
}

TEST_F(MultiGridTest, ButtonsReportToTheListener) {
    qelMultiGrid g;
    GridListener listener;
    g.setListener(&listener);
    build(g, 3);
    g.addTitleButton(q("Daily Fuel Sales Summary"));
    g.addTitleButton(qelString());
    g.addTitleButton(q("Fuel Recon Report"));
    addRow(g, 500, 860);
    run([&] {
        g.repaint();
        ASSERT_EQ(g.getTitleButtons().size(), 2u) << "an empty caption is ignored";
        // The captions stand from left to right in the order they were added, and all of them end
        // before the Print button.
        EXPECT_LT(g.getTitleButtons()[1].rect.getRight(), g.getPrintRect().x);
        EXPECT_LT(g.getTitleButtons()[0].rect.getRight(), g.getTitleButtons()[1].rect.x);
        clickAt(g.getTitleButtons()[0].rect);

        // Edit needs a selection: nothing selected, then a row of the other section.
        const qelMultiGrid::Group& fuelGroup = g.getSections()[0].groups[0];
        // The answer is set up before the click, because the click itself brings up the message
        // box. Two answers are given, for the two Edit presses without a selected fuel row.
        answerBox();
        clickAt(fuelGroup.editRect);
        // Row 2 of the right section is its only note. Selecting it does not satisfy the fuel
        // group's Edit, so the box appears a second time.
        clickRow(g, 1, 2);
        answerBox();
        clickAt(fuelGroup.editRect);
        clickRow(g, 0, 3);
        clickAt(fuelGroup.editRect);

        // Add needs no selection; it ends at the row's right end without Edit.
        const qelMultiGrid::Group& payGroup = g.getSections()[0].groups[1];
        EXPECT_EQ(payGroup.addRect.getRight(), g.getSections()[0].rows[8].rect.getRight() - 1);
        EXPECT_EQ(payGroup.editRect.width, 0);
        // Fuel row 3 is still selected, yet Add is reported with row -1.
        clickAt(payGroup.addRect);

        // The Notes group's Edit needs no selection.
        clickAt(g.getSections()[1].groups[0].editRect);

        // A double click edits; a click on a button cell presses it.
        const qelRect& row4 = g.getSections()[0].rows[4].rect;
        doubleClick(row4.x + 20, row4.y + 5);
        const qelMultiGrid::Column& detail = fuelGroup.columns[2];
        // The column's rectangle gives the horizontal place and the row's the vertical one;
        // together they hit the Detail cell of the first fuel row.
        click(detail.rect.x + detail.rect.width / 2, g.getSections()[0].rows[2].rect.y + 5);
        // Header and total rows do nothing.
        clickRow(g, 0, 1);
        clickRow(g, 0, 5);
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"Please select the item you wish to edit");
    EXPECT_EQ(boxes[0].title, u"Nothing selected");
    // In order: the title button, Edit on fuel row 3, Add, Edit of Notes, and the double click on
    // row 4. The two refused Edit presses leave no entry.
    const std::vector<std::vector<std::string>> commands = {
        {"Daily Fuel Sales Summary", "", "0", "0"}, {"Edit", "F U E L   S A L E S", "1", "3"},
        {"Add", "Payments", "2", "-1"},            {"Edit", "Notes", "3", "-1"},
        {"Edit", "F U E L   S A L E S", "1", "4"},
    };
    ASSERT_EQ(listener.commands.size(), commands.size());
    for (size_t i = 0; i < commands.size(); ++i) {
        const Command& c = listener.commands[i];
        EXPECT_EQ((std::vector<std::string>{c.command, c.group, std::to_string(c.key), std::to_string(c.row)}),
                  commands[i]);
    }
    ASSERT_EQ(listener.cellButtons.size(), 1u);
    EXPECT_EQ(listener.cellButtons[0].command, "Detail");
    EXPECT_EQ(listener.cellButtons[0].row, 2);
    // Pressing the cell button also selected its row, and the later clicks on the header and the
    // total did not change that.
    EXPECT_EQ(g.getSelectedRow(), 2);
    for (int id : listener.ids) EXPECT_EQ(id, g.getId());
}

TEST_F(MultiGridTest, SectionsShareTheWidthAndTheLastEndsOnePixelShort) {
    qelMultiGrid g;
    g.addSection(50);
    g.addSection(50);
    addRow(g, 300, 801);
    run([&] { g.repaint(); });
    ASSERT_EQ(g.getWidth(), 801);
    const qelRect& a = g.getSections()[0].rect;
    const qelRect& b = g.getSections()[1].rect;
    // Half of 801 is 400.5 and is cut to 400. Two sections then take 800 pixels, so one pixel
    // column stays free at the right.
    EXPECT_EQ(a.width, 400);
    EXPECT_EQ(b.x, a.x + 400);
    EXPECT_EQ(b.width, 400);
    EXPECT_EQ(b.getRight(), g.getX() + 799);
}

TEST_F(MultiGridTest, TheListenerMayRefillTheGroupFromAnAddCommand) {
    qelMultiGrid g;
    GridListener listener;
    g.setListener(&listener);
    build(g, 2);
    // Runs while the grid is still handling the press on Add, so the rows of the pressed group are
    // removed and replaced underneath that call.
    listener.onCommand = [&] {
        g.clearGroupRows(payments);
        for (int i = 0; i < 3; ++i) g.setCellValue(payments, g.addRow(payments, 0, 1), q("Tender"), q("Card"));
    };
    addRow(g, 500, 860);
    int shownTenders = 0;
    run([&] {
        g.repaint();
        clickAt(g.getSections()[0].groups[1].addRect);
        // The left section grows from 10 lines to 12 and the Card rows stand at 8, 9 and 10. Had
        // the last visible line stayed at 9, only two of them would be counted.
        for (int line = g.getFirstVisibleLine(); line <= g.getLastVisibleLine(); ++line) {
            if (value(g, payments, line, "Tender") == "Card") ++shownTenders;
        }
    });
    EXPECT_EQ(shownTenders, 3) << "the grid repaints after the command";
}

class MultiGridPrintTest : public printTests::PrintHostTest {};

TEST_F(MultiGridPrintTest, PrintsHeaderTitleEveryGroupAndTotalsOverPages) {
    qelMultiGrid g;
    g.setTitle(q("Weekly Summary"));
    g.setHeaderLines(q("Corner Fuel"), qelString(), q("Week 52"), qelString(), qelString(), q("Printed by Kim"));
    g.addSection(50);
    g.addSection(50);
    const int fuel = g.addGroup(0, q("Fuel Sales"), 0, 1, 1, kTitleBack, kWhite);
    const int empty = g.addGroup(0, q("Refunds"), 0, 0, 1, kTitleBack, kWhite);
    const int notes = g.addGroup(1, q("Notes"), 0, 0, 1, kTitleBack, kWhite);
    g.addColumn(fuel, q("Grade"), 0, 50, 1, 0);
    g.addColumn(fuel, q("Gallons"), 2, 30, 1, 1);
    g.addColumn(fuel, q("Detail"), 4, 20, qelMultiGrid::buttonColumn, 0);
    g.addColumn(empty, q("Amount"), 2, 1, 1, 1);
    // The only column of the group has a width share of 0, and its text must still be printed.
    g.addColumn(notes, q("Note"), 0, 0, 1, 0);
    for (int i = 0; i < 120; ++i) {
        const int r = g.addRow(fuel, 0, 1);
        g.setCellValue(fuel, r, q("Grade"), qelString::fromUtf8("Grade" + std::to_string(i)));
        // Only the first row has an amount, so the total is 1234.5 and prints as "1234.50", which
        // differs from the cell's own text. The other cells say "0" and not "0.00", so that "0.00"
        // can come only from the empty group's total.
        g.setCellValue(fuel, r, q("Gallons"), i == 0 ? q("1234.5") : q("0"));
        g.setCellValue(fuel, r, q("RowID"), q("secret-key"));
    }
    const int n = g.addRow(notes, 0, 1);
    g.setCellValue(notes, n, q("Note"), q("Pump3Slow"));
    const std::string path = outputPath("multigrid.pdf");
    run([&] {
        // The dialog's answer has to be ready before print is called. The file is read only after
        // run has returned.
        answerPrintToFile(path);
        g.print();
    });
    const std::string text = printTests::pdfText(path);
    EXPECT_GE(printTests::pdfPages(path), 3);
    const std::string first = printTests::pdfPageText(path, 1);
    for (const char* part : {"Corner Fuel", "Week 52", "Printed by Kim", "Weekly Summary", "Fuel Sales", "Gallons"})
        EXPECT_EQ(printTests::countOf(first, part), 1) << part;
    EXPECT_EQ(printTests::countOf(text, "Weekly Summary"), 1) << "header and title on the first page only";
    // The space after the number keeps "Grade1" from matching "Grade10" or "Grade119".
    for (int i = 0; i < 120; ++i)
        EXPECT_EQ(printTests::countOf(text, "Grade" + std::to_string(i) + " "), 1) << i;
    EXPECT_EQ(printTests::countOf(text, "1234.50"), 1) << "the total of the fuel group";
    EXPECT_EQ(printTests::countOf(text, "0.00"), 1) << "the total of a group without rows";
    EXPECT_EQ(printTests::countOf(text, "Pump3Slow"), 1) << "the second section prints below the first";
    EXPECT_EQ(printTests::countOf(text, "secret-key"), 0) << "hidden values are never printed";
    EXPECT_EQ(printTests::countOf(text, "Refunds"), 1);

    // The sections print one after another: Notes after the last fuel row.
    EXPECT_LT(text.find("Grade119"), text.find("Pump3Slow"));
}

TEST_F(MultiGridPrintTest, NothingIsPrintedWithoutSectionsOrWhenTheDialogIsCancelled) {
    qelMultiGrid none;
    qelMultiGrid g;
    g.addSection(50);
    g.setTitle(q("Only the title"));
    const std::string path = outputPath("title.pdf");
    run([&] {
        // Comes first, while the count of dialogs is still 0 and no answer has been given.
        none.print();
        EXPECT_EQ(dialogsShown, 0) << "no printer is opened without sections";
        // The cancelled dialog still counts as shown, which makes two in all, but only the second
        // call writes the file. A section without groups is enough to print the title on one page.
        answerPrintCancel();
        g.print();
        answerPrintToFile(path);
        g.print();
    });
    EXPECT_EQ(dialogsShown, 2);
    const std::string text = printTests::pdfText(path);
    EXPECT_EQ(printTests::countOf(text, "Only the title"), 1);
    EXPECT_EQ(printTests::pdfPages(path), 1);
}
