// The database and cache grids on a real SQLite file and on the MariaDB
// server of the test run, driven through the window's entry point.

#include <map>
#include <set>

#include "TableTestSupport.h"
#include "ui/tables/qelGridCache.h"
#include "ui/tables/qelGridDatabase.h"
#include "ui/widgets/qelGetTimeDialog.h"

using namespace tableTests;
using namespace dialogTests;

namespace {

// Each test runs once per backend. With the four customers sorted by FirstName, rows 0 to 3 are
// Ann, Bob, Cy and Di, and the row numbers passed to clickCell and cell rely on that.
class GridDatabaseTest : public TableHostTest, public ::testing::WithParamInterface<Backend> {
protected:
    void SetUp() override {
        OPEN_APP_DATABASE(s);
        TableHostTest::SetUp();
        makeCustomers(s.db, {{"Ann", "Smith", "Y"}, {"Bob", "Jones", "N"}, {"Cy", "Adams", "N"}, {"Di", "Brown", "Y"}});
    }
    // The tests address these columns by position: 0 FirstName, 2 Active, 3 Notes, 4 Missing.
    // Missing has no counterpart in the Customer table, so that a write to it is refused. The
    // order of the two lookup values matters as well, since the menu answers pick them by index.
    void setUpGrid(qelGridDatabase& g) {
        g.addColumn(q("FirstName"), q("First<br>Name"), 30, 0, 0, qelGridText);
        g.addColumn(q("LastName"), q("Last Name"), 30, 0, 0, qelGridText);
        g.addColumn(q("Active"), q("Active"), 10, 4, 1, qelGridCheck);
        g.addColumn(q("Notes"), q("Notes"), 20, 0, 1, qelGridLookup);
        g.addColumn(q("Missing"), q("Missing"), 10, 4, 1, qelGridCheck);
        g.addLookupValue(q("Notes"), q("ok"), q("Fine"));
        g.addLookupValue(q("Notes"), q("much too long"), q("Too long"));
        g.addSortableColumn(q("LastName"));
        g.setDataChangeHandler(&changes);
        addRow(g, 400, 860);
    }
    // Reads the value from the database and not from the grid, so a test can tell a stored edit
    // from one that is merely shown. The column name is joined into the statement because a
    // placeholder can stand only for a value; the first name is bound.
    std::string stored(const std::string& column, const std::string& first) {
        return dbtest::scalar(s.db, "SELECT " + column + " FROM Customer WHERE FirstName = ?", {q(first)});
    }
    dbtest::Scratch s{GetParam()};
    ChangeRecorder changes;
};

}  // namespace

TEST_P(GridDatabaseTest, OpensWithItsFiltersAndSortsByAHeaderDoubleClick) {
    qelGridDatabase g;
    setUpGrid(g);
    // The filter leaves Bob Jones and Cy Adams. By first name Bob leads, the first double click
    // sorts by last name and puts Adams on top, and the second one reverses that to Jones.
    g.addFilter(q("Active"), q("="), q("N"), 0, 0);
    std::vector<std::string> firsts;
    run([&] {
        ASSERT_EQ(g.open(q("Customer"), q("FirstName"), 1), 1);
        EXPECT_EQ(g.getRowCount(), 2);
        firsts.push_back(cell(g, 0, "FirstName"));
        const GridColumn& last = g.getColumn(1);
        const qelRect header = g.getHeaderRect();
        doubleClick(last.drawnX + 10, header.y + header.height / 2);
        firsts.push_back(cell(g, 0, "FirstName"));
        doubleClick(last.drawnX + 10, header.y + header.height / 2);
        firsts.push_back(cell(g, 0, "FirstName"));
        // Without this the filter on Active would still hide Di, whose value is "Y". The clause
        // matches Jones and Brown, and the descending order puts Bob before Di.
        g.clearFilters();
        g.setWhereClause(q("LastName LIKE ?"), {q("%o%")});
        ASSERT_EQ(g.open(q("Customer"), q("LastName"), 0), 1);
        firsts.push_back(cell(g, 0, "FirstName") + cell(g, 1, "FirstName"));
    });
    EXPECT_EQ(firsts, (std::vector<std::string>{"Bob", "Cy", "Bob", "BobDi"}));
}

// The list of a lookup column stops after 256 rows of its table; the keys of
// a bigger table (a shop's customers, its products) still show their texts.
TEST_P(GridDatabaseTest, KeysBeyondTheListedRowsOfABigTableShowTheirTexts) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < 300; ++i) rows.push_back({"First" + std::to_string(i), "key-" + std::to_string(i), "Y"});
    addCustomers(s.db, rows);
    qelGridDatabase g;
    g.addColumn(q("Who"), q("Who"), 30, 0, 0, qelGridLookup);
    // LastName is the key and "FirstName+Active" the text, joined by a space: "key-255" shows as
    // "First255 Y".
    g.fillLookupColumn(q("Who"), q("Customer"), q("LastName"), q("FirstName+Active"));
    qelString text;
    // The keys lie on both sides of the 256-row limit. They are asked for in capitals but stored
    // in small letters, so the match has to ignore case.
    for (int i : {0, 255, 256, 299}) {
        EXPECT_EQ(g.getLookupText(q("Who"), qelString::fromUtf8("KEY-" + std::to_string(i)), text), 1) << i;
        EXPECT_EQ(ascii(text), "First" + std::to_string(i) + " Y") << i;
    }
    // A lookup that finds nothing returns 0 and must leave the caller's text alone; the preset
    // word shows whether it did. The highest key stored is key-299.
    text = q("kept");
    EXPECT_EQ(g.getLookupText(q("Who"), q("key-300"), text), 0) << "no row has it";
    EXPECT_EQ(g.getLookupText(q("Who"), q("key-300"), text), 0) << "and it is not read again";
    EXPECT_EQ(ascii(text), "kept");
}

TEST_P(GridDatabaseTest, MouseEditsReachTheDatabaseAndTypingDoesNot) {
    qelGridDatabase g;
    setUpGrid(g);
    run([&] {
        ASSERT_EQ(g.open(q("Customer"), q("FirstName"), 1), 1);
        g.repaint();
        clickCell(g, 1, 2);  // Bob: N -> Y
        // FirstName is not open to editing, so neither the letter nor the Delete key may change
        // Bob's name or add a change event.
        clickCell(g, 1, 0);
        type(u'x');
        key(win32::VK_DELETE);
        clickCell(g, 0, 3);
        // The menu's answer is set up before the click that opens it. Index 0 is the first lookup
        // value, which stores "ok" and not its text "Fine".
        answerNextMenu(0);
        clickButton(g, 0, 3);
    });
    EXPECT_EQ(stored("Active", "Bob"), "Y");
    EXPECT_EQ(stored("FirstName", "Bob"), "Bob");
    EXPECT_EQ(stored("Notes", "Ann"), "ok");
    // One event for the check box and one for the lookup. Each carries the old value in valueText
    // and the new one in valueExtraText, here "N" and "Y".
    ASSERT_EQ(changes.events.size(), 2u);
    EXPECT_EQ(ascii(changes.events[0].valueText), "N");
    EXPECT_EQ(ascii(changes.events[0].valueExtraText), "Y");
    EXPECT_EQ(g.isModified(), 1);
}

TEST_P(GridDatabaseTest, ATimeCellTakesTheTimeDialogsAnswer) {
    qelGridDatabase g;
    g.addColumn(q("FirstName"), q("First Name"), 30, 0, 0, qelGridText);
    g.addColumn(q("Notes"), q("Start"), 10, 0, 1, qelGridTime);
    g.setDataChangeHandler(&changes);
    addRow(g, 300, 860);
    std::string asked;
    run([&] {
        ASSERT_EQ(g.open(q("Customer"), q("FirstName"), 1), 1);
        g.repaint();
        // Set up before the click that opens the dialog. Return accepts the time the dialog
        // proposes, whatever it is.
        answer<qelGetTimeDialog>([&](qelGetTimeDialog& d) {
            asked = ascii(d.promptLabel.getText());
            keyIn(d, win32::VK_RETURN);
        });
        clickCell(g, 2, 1);
    });
    EXPECT_EQ(asked, "Start");
    ASSERT_EQ(changes.events.size(), 1u);
    // The proposed time is not known in advance, so the test checks its length of four characters
    // and that the event and the database hold the same value. The prompt is the column's heading,
    // "Start", and not its name.
    const std::string chosen = ascii(changes.events[0].valueExtraText);
    EXPECT_EQ(chosen.size(), 4u);
    EXPECT_EQ(stored("Notes", "Cy"), chosen);
}

TEST_P(GridDatabaseTest, ARefusedWriteStoresNothingFiresNothingAndSaysWhy) {
    qelGridDatabase g;
    setUpGrid(g);
    run([&] {
        ASSERT_EQ(g.open(q("Customer"), q("FirstName"), 1), 1);
        g.repaint();
        // Has to come before the click: the refusal brings up a message box, and the click cannot
        // finish until that is answered.
        acknowledgeBox();
        clickCell(g, 0, 4);  // a column the table does not have
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"Value Not Saved");
    EXPECT_FALSE(boxes[0].text.empty());
    EXPECT_TRUE(changes.events.empty());
    EXPECT_EQ(g.isModified(), 0);
}

TEST_P(GridDatabaseTest, AServerThatRefusesAWideValueKeepsTheOldOne) {
    // SQLite does not enforce a declared text length, so there the long value would simply be
    // stored.
    if (GetParam() != Backend::MariaDB) GTEST_SKIP() << "only the server checks the column width";
    qelGridDatabase g;
    setUpGrid(g);
    run([&] {
        ASSERT_EQ(g.open(q("Customer"), q("FirstName"), 1), 1);
        g.repaint();
        clickCell(g, 3, 3);
        // Index 1 picks "much too long". The box appears only after the menu has been answered, so
        // both answers are prepared, in that order, before the click.
        answerNextMenu(1);
        acknowledgeLaterBox();
        clickButton(g, 3, 3);
        g.repaint();
    });
    EXPECT_EQ(stored("Notes", "Di"), "");
    EXPECT_EQ(cell(g, 3, "Notes"), "");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(changes.events.empty());
}

TEST_P(GridDatabaseTest, AnAddedRowWaitsUntilSaved) {
    qelGridDatabase g;
    setUpGrid(g);
    // The start values differ from the expected ones. A failed assertion inside the lambda leaves
    // only the lambda, and the checks after run then fail instead of passing by chance.
    int64_t added = -2;
    std::string countWhilePending;
    int savedEmpty = -1, saved = -1;
    run([&] {
        ASSERT_EQ(g.open(q("Customer"), q("FirstName"), 1), 1);
        added = g.addRow(0);
        // The first save is refused because the new row is still empty. The row stays in the grid,
        // which keeps counting five, and can be filled in and saved again.
        acknowledgeBox();
        savedEmpty = g.saveChanges();
        EXPECT_EQ(g.getRowCount(), 5);
        g.setSelectedRowCellValue(q("FirstName"), q("Eve"));
        g.setSelectedRowCellValue(q("Active"), q("Y"));
        // Counted in the database while the row is pending: still four, though the grid shows
        // five.
        countWhilePending = dbtest::scalar(s.db, "SELECT count(*) FROM Customer");
        saved = g.saveChanges();
    });
    EXPECT_EQ(added, 4);
    EXPECT_EQ(savedEmpty, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(countWhilePending, "4");
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(stored("Active", "Eve"), "Y");
    EXPECT_EQ(g.isModified(), 0);
    EXPECT_EQ(g.getRowCount(), 5);
    EXPECT_EQ(g.hasPendingRow(), 0);
}

TEST_P(GridDatabaseTest, PagingDownAndUpShowsEveryRowOnceWithTiedSortValues) {
    // Gives 60 rows each of "Tie", "tie" and "Other", so most rows share their sort value with
    // many others. With the four customers that makes 184.
    const char* lastNames[] = {"Tie", "tie", "Other"};
    int handle = 0;
    ASSERT_TRUE(s.db.RecordsetCreate(handle));
    ASSERT_TRUE(s.db.BeginTransaction());
    for (int i = 0; i < 180; ++i) {
        qelString key, nativeId;
        ASSERT_TRUE(s.db.InsertRecord(handle, q("Customer"),
                                      {{q("FirstName"), q("r" + std::to_string(i))}, {q("LastName"), q(lastNames[i % 3])}},
                                      key, nativeId));
    }
    ASSERT_TRUE(s.db.CommitTransaction());
    s.db.RecordsetClose(handle);
    qelGridDatabase g;
    setUpGrid(g);
    std::map<int64_t, std::string> shown;
    int64_t count = 0;
    int mismatches = 0;
    run([&] {
        ASSERT_EQ(g.open(q("Customer"), q("LastName"), 1), 1);
        g.repaint();
        count = g.getRowCount();
        // Records the first name seen at each visible row number. A number met again, on the way
        // down or back up, must show the same name; emplace keeps the first one for the
        // comparison.
        auto note = [&] {
            for (int64_t r = g.getFirstVisibleRow(); r <= g.getLastVisibleRow() && r < count; ++r) {
                const std::string name = cell(g, r, "FirstName");
                auto [at, added] = shown.emplace(r, name);
                if (!added && at->second != name) ++mismatches;
            }
        };
        note();
        // The limit of 40 pages ends the loop even when a key press fails to move the grid; the
        // size check on shown then fails.
        for (int i = 0; i < 40 && g.getLastVisibleRow() < count - 1; ++i) {
            key(win32::VK_NEXT);
            note();
        }
        for (int i = 0; i < 40 && g.getFirstVisibleRow() > 0; ++i) {
            key(win32::VK_PRIOR);
            note();
        }
    });
    EXPECT_EQ(count, 184);
    EXPECT_EQ(mismatches, 0);
    // Every row number was seen. The first names are all different, so the equally large set below
    // shows that no record appeared under two numbers, which would have pushed another one out.
    EXPECT_EQ(static_cast<int64_t>(shown.size()), count);
    std::set<std::string> names;
    for (const auto& [row, name] : shown) names.insert(name);
    EXPECT_EQ(static_cast<int64_t>(names.size()), count);
    // In the sort order: Other before Tie (either case), ties by row number.
    EXPECT_EQ(shown[0], "Cy");
    // Smith sorts before Tie, so the last row is one of the inserted ones, whose first names begin
    // with "r". The first is Cy because of Adams.
    EXPECT_EQ(shown[count - 1].substr(0, 1), "r");
}

TEST_P(GridDatabaseTest, AFailedOpenSaysWhyAndLeavesTheGridClosed) {
    qelGridDatabase g;
    setUpGrid(g);
    int opened = -1;
    run([&] {
        // The failed open reports through a message box, which has to be answered before open can
        // return 0.
        acknowledgeBox();
        opened = g.open(q("NoSuchTable"), qelString(), 1);
    });
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"Database Error");
    EXPECT_EQ(g.getRowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, GridDatabaseTest, ::testing::Values(Backend::SQLite, Backend::MariaDB),
                         dbtest::backendName);

// --- the cache grid ---

class GridCacheTest : public TableHostTest {};

TEST_F(GridCacheTest, TablesGetTheirOwnNamesAndKeepTypedRows) {
    qelGridCache g, other;
    // Neither grid is given a table name, so createCacheTable has to come up with two different
    // ones.
    for (qelGridCache* grid : {&g, &other}) {
        grid->addColumn(q("Item"), q("Item"), 30, 0, 1, qelGridText);
        grid->addColumn(q("Qty"), q("Qty"), 10, 2, 1, qelGridAmount);
    }
    addRow(g, 300, 860);
    std::vector<std::string> values;
    run([&] {
        ASSERT_EQ(g.createCacheTable(), 1);
        ASSERT_EQ(other.createCacheTable(), 1);
        EXPECT_NE(ascii(g.getTableName()), ascii(other.getTableName()));
        EXPECT_EQ(g.addRow(0), 0);
        EXPECT_EQ(g.addRow(0), 1);
        g.repaint();
        // Finds the Qty cell of the second row by its painted region, which is why the repaint
        // comes first.
        for (const GridCellRegion& r : g.getCellRegions())
            if (r.row == 1 && r.column == 1) click(r.rect.x + 5, r.rect.y + 5);
        for (char16_t ch : std::u16string(u"2.5")) type(ch);
        EXPECT_EQ(g.saveChanges(), 1);
        EXPECT_EQ(g.isModified(), 0);
        // Reopening reads the rows back sorted by Qty. The typed row was number 1 and now comes
        // out as row 0, ahead of the one without a quantity.
        ASSERT_EQ(g.open(q("Qty"), 0), 1);
        qelString text;
        g.getCellValue(0, q("Qty"), text);
        values.push_back(ascii(text));
    });
    EXPECT_EQ(values, (std::vector<std::string>{"2.5"}));
    qelGridCache empty;
    int made = -1;
    run([&] {
        acknowledgeBox();
        made = empty.createCacheTable();
    });
    EXPECT_EQ(made, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"Grid contains no columns");
}
