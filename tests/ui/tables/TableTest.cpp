// The editable table: bound to the application database (read-only in
// place) or to its own cache (edited in place), driven through the window's
// entry point.

#include "TableTestSupport.h"
#include "ui/tables/qelTable.h"

using namespace tableTests;
using namespace dialogTests;

namespace {

// Drives the table with clicks and keys inside the host dialog's modal loop and checks what its
// cells, current position and handlers report. A table gets its rows in one of two ways: open()
// binds it to a database table, which the derived fixture provides for each backend, while
// appendRow() binds it to its own cache. The click helpers read the rectangles of the last paint,
// so a script repaints before its first click and again whenever the layout has changed. Most
// scripts collect values in locals of the test body, which are compared after run() has returned.
class TableTest : public TableHostTest {
protected:
    // The centre of a cell on screen, from the last paint.
    qelPoint cellPoint(qelTable& t, int64_t row, int column) {
        // The x comes from the column's header and the y from the row's rectangle. Row rectangles
        // are kept for the visible rows only, so the index counts from the first visible one: with
        // row 10 on top, row 12 is entry 2. For a row scrolled out of view at() throws instead of
        // giving a wrong point.
        const qelRect& h = t.getColumn(column).headerRect;
        const qelRect& r = t.getRowRects().at(static_cast<size_t>(row - t.getFirstVisibleRow()));
        return qelPoint{h.x + h.width / 2, r.y + r.height / 2};
    }
    void clickCell(qelTable& t, int64_t row, int column) {
        const qelPoint p = cellPoint(t, row, column);
        click(p.x, p.y);
    }
    // Reads the stored value, not the text on screen: a list cell gives its key, such as c1, and
    // not cash.
    std::string cell(qelTable& t, int64_t row, const char* column) {
        qelString text;
        t.getCellValue(row, q(column), text);
        return ascii(text);
    }
    // A cache-bound table with one column of each editable kind and rows.
    void setUpEditable(qelTable& t, int rows) {
        t.setTitle(q("Lines"));
        // The tests address these columns by position: Name 0, Price 1, Phone 2, Paid 3, Kind 4,
        // Pick 5. A column added or moved here shifts their clicks and the Tab counts.
        t.addColumn(q("Name"), q("Name"), 30, 0, 1, qelTable::Text);
        t.addColumn(q("Price"), q("Price"), 15, 2, 1, qelTable::Number);
        t.addColumn(q("Phone"), q("Phone"), 20, 0, 1, qelTable::Phone);
        t.addColumn(q("Paid"), q("Paid"), 10, 4, 1, qelTable::Check);
        t.addColumn(q("Kind"), q("Kind"), 20, 0, 1, qelTable::List);
        t.addColumn(q("Pick"), q("Pick"), 10, 4, 0, qelTable::Constant);
        // Index 4 is Kind. Each item is the stored key followed by the text shown; cash and card
        // both begin with c so that picking by letter has two candidates.
        t.columns[4].lookupItems = {qelProperty(q("c1"), q("cash")), qelProperty(q("c2"), q("card")),
                                    qelProperty(q("d1"), q("debit"))};
        t.setDataChangeHandler(&changes);
        addRow(t, 400, 860);
        for (int i = 0; i < rows; ++i) {
            ASSERT_EQ(t.appendRow(false), i);
            // Steps of 7 through the alphabet give distinct, unsorted names: a, h, o, v, c for the
            // first five rows (4 * 7 = 28, 28 % 26 = 2). The sort test relies on this order, and
            // other tests on row 1 being h.
            t.setCellValue(i, q("Name"), q(std::string(1, static_cast<char>('a' + (i * 7) % 26))));
        }
        // Drops whatever filling the rows reported, so that a test sees only the changes its own
        // script makes.
        changes.events.clear();
    }

    ChangeRecorder changes;
};

class BoundTableTest : public TableTest, public ::testing::WithParamInterface<Backend> {
protected:
    // The database is opened first because the macro returns from SetUp when it skips or fails,
    // and then neither the host nor the customers are set up.
    void SetUp() override {
        OPEN_APP_DATABASE(s);
        TableTest::SetUp();
        makeCustomers(s.db, {{"Ann", "Smith", "Y"}, {"Bob", "Jones", "N"}, {"Cy", "Adams", "N"}});
    }
    // A member, so it outlives TearDown, where the base fixture takes the database out of the
    // application again.
    dbtest::Scratch s{GetParam()};
};

}  // namespace

TEST_P(BoundTableTest, FiltersApplyToTheNextOpenAndWritesAreRefused) {
    qelTable t;
    t.addColumn(q("FirstName"), q("First Name"), 30, 0, 0, qelTable::Text);
    t.addColumn(q("Active"), q("Active"), 10, 4, 1, qelTable::Check);
    t.addColumn(q("Select"), q("Select"), 10, 4, 0, qelTable::Constant);
    t.setDataChangeHandler(&changes);
    addRow(t, 300, 860);
    struct Listener : qelTableListener {
        void constantCellClicked(qelTable*, int64_t row, const qelString& name) override {
            // Row and column name are joined without a separator: a click in row 0 of Select is
            // recorded as 0Select.
            clicks.push_back(std::to_string(row) + ascii(name));
        }
        std::vector<std::string> clicks;
    } listener;
    t.setTableListener(&listener);
    std::vector<int64_t> counts;
    // Starts at a value other than the expected 0, so the check also fails if the open was never
    // tried.
    int failedOpen = -1;
    run([&] {
        // Active = N leaves Bob and Cy, hence the first count of 2.
        t.addFilter(q("Active"), q("="), q("N"), 0, 0);
        ASSERT_EQ(t.open(q("Customer"), true), 1);
        counts.push_back(t.getRecordCount());
        // Only Ann begins with A, and she is active. A count of 1 therefore shows that the earlier
        // Active = N filter is gone; both together would leave no row.
        t.addFilter(q("FirstName"), q("StartsWith"), q("A"), 0, 0);
        ASSERT_EQ(t.open(q("Customer"), true), 1);
        counts.push_back(t.getRecordCount());
        t.addFilter(q("FirstName"), q("StartsWith"), q("B"), 0, 0);
        // The failed open must not use up the waiting filter. The next open still finds only Bob;
        // without the filter it would count all 3 customers.
        failedOpen = t.open(q("NoSuchTable"), true);
        ASSERT_EQ(t.open(q("Customer"), true), 1);
        counts.push_back(t.getRecordCount());
        EXPECT_EQ(cell(t, 0, "Select"), "Select");
        EXPECT_EQ(cell(t, 0, "qeluid").empty(), false) << "any column of the recordset can be read";
        EXPECT_FALSE(t.setCellValue(0, q("FirstName"), q("Zed")));
        EXPECT_FALSE(t.addRow());
        t.repaint();
        // The first click only makes the cell current; it takes another one to act on the value.
        clickCell(t, 0, 1);
        clickCell(t, 0, 1);  // a click on the current check cell toggles it, and the table refuses
        clickCell(t, 0, 2);
    });
    EXPECT_EQ(counts, (std::vector<int64_t>{2, 1, 1}));
    EXPECT_EQ(failedOpen, 0);
    // Asks the database itself, so a toggle that was written behind the table's back would show
    // here.
    EXPECT_EQ(dbtest::scalar(s.db, "SELECT Active FROM Customer WHERE FirstName = 'Bob'"), "N");
    EXPECT_TRUE(changes.events.empty());
    EXPECT_EQ(t.isModified(), 0);
    EXPECT_EQ(listener.clicks, (std::vector<std::string>{"0Select"}));
    EXPECT_EQ(t.getCurrentColumn(), 1) << "a constant cell keeps the current column";
}

TEST_P(BoundTableTest, LookupsResolveKeysOnceAndNameTheAdministrator) {
    qelTable t;
    t.addColumn(q("Kind"), q("Kind"), 30, 0, 0, qelTable::List);
    t.addColumn(q("identityemployeeno"), q("Employee"), 30, 0, 0, qelTable::List);
    run([&] {
        ASSERT_EQ(t.open(q("Customer"), false), 1);
        // Finds the record by LastName and shows FirstName and Active joined by a space. The key
        // jones finds Jones although the case differs, which gives "Bob N".
        t.setColumnLookup(q("Kind"), q("Customer"), q("LastName"), q("FirstName+Active"), 7);
        qelString text;
        EXPECT_EQ(t.getLookupText(q("Kind"), q("jones"), text), 1);
        EXPECT_EQ(ascii(text), "Bob N");
        // A key without a record comes back as its own text, and the call still returns 1. The
        // column remembers such keys in unresolvedItems, where jones does not appear.
        EXPECT_EQ(t.getLookupText(q("Kind"), q("Nobody"), text), 1);
        EXPECT_EQ(ascii(text), "Nobody");
        EXPECT_EQ(t.getColumn(0).unresolvedItems.size(), 1u);
        // This column was given no lookup, yet zero, empty and negative keys are named. It was
        // added in lower case and is asked for in mixed case, so column names match without regard
        // to case.
        for (const char* key : {"0", "", "-3"}) {
            EXPECT_EQ(t.getLookupText(q("IdentityEmployeeNo"), q(key), text), 1);
            EXPECT_EQ(ascii(text), "Administrator") << key;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Backends, BoundTableTest, ::testing::Values(Backend::SQLite, Backend::MariaDB),
                         dbtest::backendName);

TEST_F(TableTest, AppendingBindsTheCacheAndTypingEditsEachKind) {
    qelTable t;
    setUpEditable(t, 3);
    std::vector<std::string> values;
    run([&] {
        EXPECT_EQ(t.isCacheOpen(), 1);
        // rfind with position 0 can match only at the start, so this checks that the cache table's
        // name begins with GridBase.
        EXPECT_EQ(ascii(t.getCacheTableName()).rfind("GridBase", 0), 0u);
        t.repaint();
        clickCell(t, 1, 1);
        clickCell(t, 1, 1);  // the second click starts editing
        // The second decimal point is dropped and the digits after it are kept: 12.53.
        typeText(u"12.5.3");
        values.push_back(cell(t, 1, "Price"));
        clickCell(t, 1, 2);
        clickCell(t, 1, 2);
        // The x is dropped and the two fives fill the mask from the left, with # for each digit
        // still open. Delete then sets all ten digits to 0.
        typeText(u"5x5");
        values.push_back(cell(t, 1, "Phone"));
        key(win32::VK_DELETE);
        values.push_back(cell(t, 1, "Phone"));
        clickCell(t, 1, 3);
        clickCell(t, 1, 3);  // a click on the current check cell toggles it
        // Paid starts without a value. The click turns it to Y, the first space to N and the
        // second back to Y.
        type(u' ');
        type(u' ');
        values.push_back(cell(t, 1, "Paid"));
        clickCell(t, 1, 0);
        clickCell(t, 1, 0);
        // The name is h, and typing at its end makes hyz. Ctrl+Left then goes to the start of the
        // word, where Backspace has nothing to remove. Had the caret moved by one character only,
        // the result would be hz.
        key(win32::VK_END);
        typeText(u"yz");
        keyWith(win32::VK_LEFT, 1, 0);
        key(win32::VK_BACK);
        values.push_back(cell(t, 1, "Name"));
    });
    EXPECT_EQ(values, (std::vector<std::string>{"12.53", "(55#) ###-####", "(000) 000-0000", "Y", "hyz"}));
    ASSERT_FALSE(changes.events.empty());
    EXPECT_EQ(ascii(changes.events.front().valueExtraText), "1");
    EXPECT_EQ(t.isModified(), 1);
}

TEST_F(TableTest, ListCellsPickByKeysAndStoreTheKey) {
    qelTable t;
    setUpEditable(t, 2);
    std::vector<std::string> values;
    run([&] {
        t.repaint();
        clickCell(t, 0, 4);
        clickCell(t, 0, 4);
        type(u'C');  // the first item whose text begins with c
        values.push_back(cell(t, 0, "Kind"));
        key(win32::VK_DOWN);
        values.push_back(cell(t, 0, "Kind"));
        key(win32::VK_DOWN);
        key(win32::VK_DOWN);  // at the last item nothing moves
        values.push_back(cell(t, 0, "Kind"));
        // This is F4, which opens the drop-down. Up moves from debit back to card and Enter takes
        // it, giving c2; the current row stays 0, so neither key moves through the table.
        key(win32::VK_F1 + 3);
        EXPECT_EQ(t.isDropDownOpen(), 1);
        key(win32::VK_UP);
        key(win32::VK_RETURN);
        values.push_back(cell(t, 0, "Kind"));
        EXPECT_EQ(t.isDropDownOpen(), 0);
        values.push_back(std::to_string(t.getCurrentRow()));
    });
    EXPECT_EQ(values, (std::vector<std::string>{"c1", "c2", "d1", "c2", "0"}));
}

TEST_F(TableTest, NavigationKeysAndTabStayInsideTheRows) {
    qelTable t;
    setUpEditable(t, 40);
    std::vector<std::string> seen;
    int shiftTabAtStart = -1;
    run([&] {
        t.repaint();
        clickCell(t, 0, 0);
        // keyTab is called directly because its answer is wanted: Shift+Tab in the very first cell
        // returns 0.
        KeyEvent back;
        back.shiftDown = 1;
        shiftTabAtStart = t.keyTab(&back);
        key(win32::VK_UP);
        seen.push_back(std::to_string(t.getCurrentRow()));
        // Starting from row 0, Page Down lands on the row numbered like the count of visible rows,
        // so the difference recorded next is 0.
        key(win32::VK_NEXT);
        seen.push_back(std::to_string(t.getCurrentRow() - t.getVisibleItemCount()));
        // No cell is being edited here, so End and Home move between rows; in a cell being edited
        // End moves the caret.
        key(win32::VK_END);
        seen.push_back(std::to_string(t.getCurrentRow()) + "/" + std::to_string(t.getLastVisibleRow()));
        // There are six columns. Five Tabs reach column 5 and the sixth has no next row to go to.
        for (int i = 0; i < 6; ++i) key(win32::VK_TAB);
        seen.push_back(std::to_string(t.getCurrentRow()) + ":" + std::to_string(t.getCurrentColumn()));
        key(win32::VK_HOME);
        seen.push_back(std::to_string(t.getCurrentRow()) + "/" + std::to_string(t.getFirstVisibleRow()));
    });
    EXPECT_EQ(shiftTabAtStart, 0);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], "0");
    EXPECT_EQ(seen[1], "0") << "Page Down moves one window of rows";
    EXPECT_EQ(seen[2], "39/39");
    EXPECT_EQ(seen[3], "39:0") << "Tab in the last column of the last row goes to its first column";
    EXPECT_EQ(seen[4], "0/0");
}

TEST_F(TableTest, HeaderDoubleClicksSortAndFindLocatesAfterTheSort) {
    qelTable t;
    setUpEditable(t, 5);
    std::vector<std::string> seen;
    run([&] {
        t.repaint();
        // A copy, because the same point is clicked again after the first sort.
        const qelRect h = t.getColumn(0).headerRect;
        doubleClick(h.x + h.width / 2, h.y + h.height / 2);
        seen.push_back(cell(t, 0, "Name") + static_cast<char>(t.getSortDirection()));
        doubleClick(h.x + h.width / 2, h.y + h.height / 2);
        seen.push_back(cell(t, 0, "Name") + static_cast<char>(t.getSortDirection()));
        // The table is sorted descending at this point, where o would be row 1 of v o h c a. The
        // expected 3A shows that the search sorts ascending again and finds o at row 3, ignoring
        // case.
        EXPECT_TRUE(t.findValue(q("Name"), q("O"), true));
        seen.push_back(std::to_string(t.getCurrentRow()) + static_cast<char>(t.getSortDirection()));
        EXPECT_FALSE(t.findValue(q("Name"), q("q"), true));
    });
    // Names a, h, o, v, c: ascending a c h o v.
    EXPECT_EQ(seen, (std::vector<std::string>{"aA", "vD", "3A"}));
}

TEST_F(TableTest, TheMenuButtonOffersThreeCommandsOnlyWithRows) {
    qelTable empty;
    empty.addColumn(q("Name"), q("Name"), 30, 0, 1, qelTable::Text);
    // This addRow belongs to the host and places the table in the dialog; the table itself stays
    // without rows.
    addRow(empty, 200, 860);
    qelTable t;
    setUpEditable(t, 2);
    run([&] {
        empty.repaint();
        t.repaint();
        // The empty table is clicked before a menu answer is prepared. menusShown must end with
        // the single entry 3, the number of commands of the other table's menu.
        const qelRect none = empty.getMenuButtonRect();
        click(none.x + 8, none.y + 8);
        answerNextMenu(-1);
        const qelRect menu = t.getMenuButtonRect();
        click(menu.x + 8, menu.y + 8);
    });
    EXPECT_EQ(menusShown, (std::vector<int>{3}));
}

TEST_F(TableTest, DraggingAHeaderBorderGivesTheSpaceToTheColumnsRight) {
    qelTable t;
    t.addColumn(q("A"), q("A"), 30, 0, 0, qelTable::Text);
    t.addColumn(q("B"), q("B"), 30, 0, 0, qelTable::Text);
    t.addColumn(q("C"), q("C"), 20, 0, 0, qelTable::Text);
    t.addColumn(q("D"), q("D"), 10, 0, 0, qelTable::Text);
    addRow(t, 300, 860);
    std::vector<int> before, after;
    // Both flags start opposite to what is expected, so a script that stops early cannot pass.
    bool startedNear = false, startedFar = true;
    run([&] {
        t.appendRow(false);
        t.repaint();
        for (int i = 0; i < 4; ++i) before.push_back(t.getColumn(i).pixelWidth);
        const qelRect h = t.getColumn(0).headerRect;
        const int y = h.y + h.height / 2;
        // Four pixels right of the border is too far to grab it, while three pixels left of it
        // starts a resize. isResizing is read before the release, which ends the drag.
        press(h.getRight() + 4, y);
        startedFar = t.isResizing();
        release(h.getRight() + 4, y);
        press(h.getRight() - 3, y);
        startedNear = t.isResizing();
        // The border ends under the pointer, 33 pixels left of where it was, so column A loses 33
        // pixels and not just the 30 the mouse travelled.
        move(h.getRight() - 33, y);
        release(h.getRight() - 33, y);
        t.repaint();
        for (int i = 0; i < 4; ++i) after.push_back(t.getColumn(i).pixelWidth);
    });
    EXPECT_FALSE(startedFar);
    EXPECT_TRUE(startedNear);
    ASSERT_EQ(after.size(), 4u);
    // The press was 3 pixels left of the border: the column ends 30 pixels further left.
    EXPECT_EQ(after[0], before[0] - 33);
    // The 33 pixels are shared equally, 33 / 3 = 11 for each column to the right, although their
    // own widths differ.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(after[i], before[i] + 11) << i;
}

// The footer's buttons, the Edit and X columns and the find icon, with the
// screen's loader, handlers and delegate.
TEST_F(TableTest, FooterButtonsLoadPagesAndAddRowsAndRowButtonsReachTheirHandlers) {
    struct Screen : qelTablePageLoader, qelTableEditRowHandler, qelTableDeleteRowHandler, qelTableFindDelegate {
        // Rows come in pages until there are 40.
        bool loadRows(qelTable* table, int64_t from, int64_t to) override {
            asked.push_back(std::to_string(from) + "-" + std::to_string(to));
            // from and to are both included. A request such as 38 to 45 on a table of 38 rows adds
            // only 38 and 39.
            for (int64_t r = from; r <= to && table->getRecordCount() < 40; ++r)
                table->setCellValue(table->appendRow(false), q("Name"), qelString::fromInt64(r));
            // True when row from now exists. Asked from 40 with 40 rows loaded it answers false,
            // which tells the table that nothing more will come.
            return table->getRecordCount() > from;
        }
        void editRow(qelTable*, int64_t row) override { pressed.push_back("edit " + std::to_string(row)); }
        void deleteRow(qelTable*, int64_t row) override { pressed.push_back("delete " + std::to_string(row)); }
        void find(qelTable*, const qelString& column) override { pressed.push_back("find " + ascii(column)); }
        std::vector<std::string> asked, pressed;
    } screen;
    qelTable t;
    t.setTitle(q("Lines"));
    t.addColumn(q("Name"), q("Name"), 30, 0, 1, qelTable::Text);
    t.addColumn(q("Price"), q("Price"), 15, 2, 1, qelTable::Number);
    t.setPageLoader(&screen);
    t.setShowNavigationButtons(1);
    t.setShowEditColumn(1);
    t.setShowDeleteColumn(1);
    t.setEditRowHandler(&screen);
    t.setDeleteRowHandler(&screen);
    t.setFindEnabled(1);
    t.setFindDelegate(&screen);
    addRow(t, 300, 860);
    std::vector<int64_t> rows;
    int visible = 0;
    // The repaint comes first because a press may have changed the layout. The current row is
    // noted after each press, giving one entry per button.
    auto pressButton = [&](qelTable::FooterButton b) {
        t.repaint();
        clickInRect(t.getFooterButtonRect(b));
        rows.push_back(t.getCurrentRow());
    };
    run([&] {
        t.repaint();
        visible = t.getVisibleItemCount();
        pressButton(qelTable::AddRowButton);
        EXPECT_EQ(t.getRecordCount(), 1) << "the empty table got its first row";
        pressButton(qelTable::PageDownButton);
        pressButton(qelTable::EndButton);
        pressButton(qelTable::HomeButton);
        pressButton(qelTable::PageDownButton);
        pressButton(qelTable::PageUpButton);
        t.repaint();
        // Entry 2 is row 2, since Page Up has brought the table back to the top.
        const qelRect& second = t.getRowRects().at(2);
        click(t.getEditColumnRect().x + 5, second.y + second.height / 2);
        click(t.getDeleteColumnRect().x + 5, second.y + 2);
        clickInRect(t.getColumn(1).findIconRect);
        EXPECT_EQ(t.getCurrentRow(), 2);
        // From here on neither button reaches the screen's handlers: the list of presses stays at
        // three entries, and the count of 40 shows that the X deleted no row.
        t.setBuiltInRowEditor(1);
        click(t.getDeleteColumnRect().x + 5, second.y + 2);
        click(t.getEditColumnRect().x + 5, second.y + 2);
        EXPECT_EQ(t.isRowEditOpen(), 1) << "with the built-in editor, Edit opens it";
    });
    ASSERT_GT(visible, 2);
    const std::string page = std::to_string(visible);
    EXPECT_EQ(screen.asked.front(), "1-" + page) << "Page Down asks for the next page first";
    EXPECT_EQ(t.getRecordCount(), 40) << "End asked until no row came";
    EXPECT_EQ(rows, (std::vector<int64_t>{0, visible, 39, 0, visible, 0}));
    EXPECT_EQ(screen.pressed, (std::vector<std::string>{"edit 2", "delete 2", "find Price"}));
}

TEST_F(TableTest, RowEditorFormSavesOnlyOnSave) {
    qelTable t;
    setUpEditable(t, 2);
    t.setBuiltInRowEditor(1);
    std::vector<std::string> seen;
    run([&] {
        t.repaint();
        // Taken while the rows are on show; the second double click uses the same point after
        // Cancel has closed the form.
        const qelPoint p = cellPoint(t, 1, 0);
        doubleClick(p.x, p.y);
        EXPECT_EQ(t.isRowEditOpen(), 1);
        t.repaint();
        const qelRect name = t.getColumn(0).headerRect;  // the field of the first column
        // Clicking at the field's right end puts the caret behind the h, so the typed text is
        // appended. Cancel then has to throw h! away.
        click(name.x + name.width - 2, name.y + name.height / 2);
        typeText(u"!");
        key(win32::VK_TAB);
        seen.push_back(std::to_string(t.getRowEditColumn()));
        clickAt(t.getCancelButtonRect());
        seen.push_back(cell(t, 1, "Name"));
        doubleClick(p.x, p.y);
        t.repaint();
        key(win32::VK_END);
        typeText(u"!");
        // The reopened form starts in the first field, so Shift+Tab wraps round to the last
        // column, 5.
        keyWith(win32::VK_TAB, 0, 1);
        seen.push_back(std::to_string(t.getRowEditColumn()));
        clickAt(t.getSaveButtonRect());
        seen.push_back(cell(t, 1, "Name"));
        seen.push_back(std::to_string(t.isRowEditOpen()));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "h", "5", "h!", "0"}));
    EXPECT_TRUE(changes.events.empty()) << "the form reports nothing cell by cell";
}
