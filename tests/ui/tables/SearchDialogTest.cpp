// The incremental search dialog on SQLite and on the MariaDB server, answered
// by events: typed texts narrow the rows, wildcards in them are taken
// literally, only the current location's rows show, and the dialog hands back
// the chosen row or the pressed button's command.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "TableTestSupport.h"
#include "tests/ui/core/ScreenPixels.h"
#include "db/qelTrigramIndex.h"
#include "ui/tables/qelIncrementalSearchDialog.h"
#include "ui/core/win32/Win32Dispatcher.h"

using namespace tableTests;
using namespace dialogTests;
using namespace screenTests;

namespace {

// Drives the search dialog through real input messages and checks what its grid, labels,
// conditions and results show, on two database backends. A test sets up the dialog, queues a
// function with answer, and calls showModal, during which that function clicks, types and closes
// the dialog. What it sees goes into variables outside it, which are checked after run returns.
// The first fixture works on a small customer table with one row in another location; the second
// works on an item table with a trigram index and takes its expected rows from plain LIKE queries.
class SearchDialogTest : public TableHostTest, public ::testing::WithParamInterface<Backend> {
protected:
    void SetUp() override {
        OPEN_APP_DATABASE(s);
        TableHostTest::SetUp();
        // "100%" beside "100 percent" and "a_b" beside "axb" are pairs that only a literal reading
        // of % and _ tells apart. Fay is inactive and falls to the base filter, which leaves six
        // rows to show. Gus has an empty last name.
        makeCustomers(s.db, {{"Ann", "O'Hara", "Y"},
                             {"Bob", "100%", "Y"},
                             {"Cy", "100 percent", "Y"},
                             {"Di", "a_b", "Y"},
                             {"Ed", "axb", "Y"},
                             {"Fay", "Gone", "N"},
                             {"Gus", "", "Y"}});
        // A customer of another store.
        s.db.useLocation(q("2"));
        int handle = 0;
        s.db.RecordsetCreate(handle);
        qelString key, nativeId;
        // Hal shares the last name O'Hara with Ann but is stored under location 2, so a search for
        // that name has a match in both stores.
        s.db.InsertRecord(handle, q("Customer"), {{q("FirstName"), q("Hal")}, {q("LastName"), q("O'Hara")}}, key,
                          nativeId);
        s.db.RecordsetClose(handle);
        // The dialog filters by the current location, so it has to be back at 1 before a test
        // opens it.
        s.db.useLocation(q("1"));
    }
    void setUpDialog(qelIncrementalSearchDialog& d) {
        d.setSource(q("Customer"), q("LastName"), 1);
        d.addColumn(q("FirstName"), q("First<br>Name"), 30, qelGridText, 0);
        d.addColumn(q("LastName"), q("Last<br>Name"), 30, qelGridText, 0);
        d.addSearchField(q("FirstName"), q("First Name"));
        d.addSearchField(q("LastName"), q("Last Name"));
        // This filter stays in force for every search: the dialog puts it in front of the search
        // condition and joins the two with "and".
        d.setBaseFilter(q("Active<>'N'"));
        d.setResultColumns(q("qeluid"), q("firstname+lastname"));
        // This is the first button added, so it is extraButtons[0]; buttons a test adds later come
        // after it.
        d.addButton(q("New Customer"), q("NEWCUSTOMER"));
        d.setTitle(q("Customer Selection"));
    }
    // The last names the grid shows, sorted (the collations differ), joined by ",".
    static std::string shown(qelIncrementalSearchDialog& d) {
        std::vector<std::string> names;
        for (int64_t r = 0; r < d.grid.getRowCount(); ++r) {
            qelString text;
            d.grid.getCellValue(r, q("LastName"), text);
            names.push_back(ascii(text));
        }
        std::sort(names.begin(), names.end());
        std::string out;
        // An empty name still takes its place, so a list that starts with one begins with a comma:
        // "" and "a_b" give ",a_b".
        for (size_t i = 0; i < names.size(); ++i) out += (i ? "," : "") + names[i];
        return out;
    }
    // Selects the whole search text and deletes it: one change to an empty text.
    static void clearSearch(qelIncrementalSearchDialog& d) {
        clickOn(d, d.searchText);
        keyIn(d, win32::VK_HOME);
        // Home has put the caret at the start, and End with its last argument set extends the
        // selection from there to the end of the text.
        sendTo(d, Win32Message::keyDown(win32::VK_END, 0, 1));
        keyIn(d, win32::VK_DELETE);
    }

    // GoogleTest makes a new fixture object for each test and backend, so every run gets its own
    // Scratch, built from the backend before SetUp opens it.
    dbtest::Scratch s{GetParam()};
};

}  // namespace

TEST_P(SearchDialogTest, TypedTextsNarrowTheRowsAndWildcardsAreLiteral) {
    qelIncrementalSearchDialog d;
    setUpDialog(d);
    std::vector<std::string> seen;
    run([&] {
        // The function is only queued here. It runs while showModal below has the dialog open, and
        // must close it, or showModal would not return.
        answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& dialog) {
            seen.push_back(shown(dialog));
            clickOn(dialog, dialog.searchText);
            typeIn(dialog, u"o'h");
            seen.push_back(shown(dialog));
            clearSearch(dialog);
            seen.push_back(shown(dialog)) ;  // an empty text keeps the last rows
            typeIn(dialog, u"100%");
            seen.push_back(shown(dialog));
            clearSearch(dialog);
            typeIn(dialog, u"a_");
            seen.push_back(shown(dialog));
            clickOn(dialog, dialog.showAllButton);
            seen.push_back(std::to_string(dialog.grid.getRowCount()));
            clickOn(dialog, dialog.cancelButton);
        });
        d.showModal(&host);
    });
    ASSERT_EQ(seen.size(), 6u);
    // The order is that of the bytes: the empty name first, then "100 percent" before "100%"
    // because a blank sorts before the percent sign, and capitals before small letters.
    EXPECT_EQ(seen[0], ",100 percent,100%,O'Hara,a_b,axb");
    EXPECT_EQ(seen[1], "O'Hara") << "the other store's O'Hara is not listed";
    EXPECT_EQ(seen[2], "O'Hara");
    EXPECT_EQ(seen[3], "100%");
    // Read as a wildcard, the underscore would let "axb" through as well.
    EXPECT_EQ(seen[4], "a_b");
    EXPECT_EQ(seen[5], "6");
    qelString key, text;
    // Cancel leaves neither a selection nor a command, so both calls return 0.
    EXPECT_EQ(d.getSelection(key, text), 0);
    EXPECT_EQ(d.getCommand(key), 0);
}

TEST_P(SearchDialogTest, StartsWithOnOneFieldAndTheConditionItBinds) {
    qelIncrementalSearchDialog d;
    setUpDialog(d);
    std::string rows;
    run([&] {
        answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& dialog) {
            // A point just inside the switch's "on" part is clicked, which changes the match from
            // "contains" to "starts with". The bound pattern checked below is therefore "a%",
            // without a leading percent sign.
            clickIn(dialog, dialog.matchSwitch.getOnRect().x + 3, dialog.matchSwitch.getOnRect().y + 3);
            // Clicking this turns the search over all fields off, so that the field chosen next
            // counts.
            clickOn(dialog, dialog.allFields);
            dialog.fieldChoice.setSelectedIndex(1);  // Last Name (the items are sorted)
            clickOn(dialog, dialog.searchText);
            // Ann's first name also starts with "a". She would appear here if the first name were
            // still searched.
            typeIn(dialog, u"a");
            rows = shown(dialog);
            clickOn(dialog, dialog.cancelButton);
        });
        d.showModal(&host);
    });
    EXPECT_EQ(rows, "a_b,axb") << "starts with, on the last name only";
    // The two placeholders are bound in the order they stand in the text: first the search
    // pattern, then the location. The base filter has its value written out and binds nothing.
    EXPECT_EQ(ascii(d.getLastCondition()), "Active<>'N' and (LastName like ? escape '!') and locationid = ?");
    ASSERT_EQ(d.getLastParams().size(), 2u);
    EXPECT_EQ(ascii(qelString(d.getLastParams()[0].text().c_str())), "a%");
}

TEST_P(SearchDialogTest, ADoubleClickChoosesTheRowAndExtraButtonsGiveTheirCommand) {
    qelIncrementalSearchDialog chooser;
    setUpDialog(chooser);
    run([&] {
        answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& dialog) {
            clickOn(dialog, dialog.searchText);
            typeIn(dialog, u"gus");
            // The grid is painted again after the search and before the cell's region is looked
            // up, so that the click lands on the row now shown.
            dialog.grid.repaint();
            const GridCellRegion* r = regionOf(dialog.grid, 0, 0);
            ASSERT_NE(r, nullptr);
            const int x = r->rect.x + r->rect.width / 2, y = r->rect.y + r->rect.height / 2;
            // Win32 reports a double click as an ordinary click followed by WM_LBUTTONDBLCLK at
            // the same place, so both are sent. No button is pressed afterwards: the double click
            // itself chooses the row and ends the dialog.
            clickIn(dialog, x, y);
            sendTo(dialog, Win32Message::mouse(win32::WM_LBUTTONDBLCLK, x, y));
        });
        chooser.showModal(&host);
    });
    qelString key, text, command;
    ASSERT_EQ(chooser.getSelection(key, text), 1);
    EXPECT_EQ(ascii(text), "Gus ") << "an empty last name still gets its blank";
    EXPECT_EQ(key.length() > 0, true);
    EXPECT_EQ(chooser.getCommand(command), 0);

    qelIncrementalSearchDialog withButton;
    setUpDialog(withButton);
    // Together with "New Customer" from setUpDialog this makes five buttons, and index 4 is "Extra
    // 3".
    for (int i = 0; i < 4; ++i) withButton.addButton(qelString::fromUtf8("Extra " + std::to_string(i)), q("X"));
    // Starts as true so that the check below fails if the queued function never runs.
    bool fifthShown = true;
    run([&] {
        answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& dialog) {
            // The fifth button stays in the list but has no parent window, which is how the test
            // tells that it is not shown.
            fifthShown = dialog.extraButtons[4]->button.getParent() != nullptr;
            clickOn(dialog, dialog.extraButtons[0]->button);
        });
        withButton.showModal(&host);
    });
    EXPECT_FALSE(fifthShown);
    ASSERT_EQ(withButton.getCommand(command), 1);
    EXPECT_EQ(ascii(command), "NEWCUSTOMER");
    EXPECT_EQ(withButton.getSelection(key, text), 0);
}

TEST_P(SearchDialogTest, AllRowsAreShownAndEndReachedWithoutCountingThem) {
    // 120 more customers, last in the order: z1000 .. z1119 after the six.
    std::vector<std::vector<std::string>> more;
    // Starting at 1000 gives every number four digits, so the order of the texts is the order of
    // the numbers. With the six customers from SetUp the table shows 126 rows.
    for (int i = 0; i < 120; ++i) more.push_back({"F", "z" + std::to_string(1000 + i), "Y"});
    addCustomers(s.db, more);
    qelIncrementalSearchDialog d;
    setUpDialog(d);
    // One snapshot of the dialog after a move. The page fields start at -1 because 0 is a real
    // answer, meaning that the number is not known.
    struct Seen {
        std::string label, selected;
        bool counted = false;
        int page = -1, pages = -1;
    };
    std::vector<Seen> seen;
    int64_t rowAfterPagingUp = -1;
    run([&] {
        answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& dialog) {
            auto note = [&] {
                // The page numbers are those of the last paint, so the grid is painted before they
                // are read.
                dialog.grid.repaint();
                qelString name;
                dialog.grid.getSelectedRowCellValue(q("LastName"), name);
                seen.push_back({ascii(dialog.countLabel.getText()), ascii(name), s.db.hasCounted(q("Customer")),
                                dialog.grid.getShownPage(), dialog.grid.getShownPageCount()});
            };
            note();
            dialog.grid.repaint();
            const GridCellRegion* r = regionOf(dialog.grid, 0, 0);
            ASSERT_NE(r, nullptr);
            clickIn(dialog, r->rect.x + r->rect.width / 2, r->rect.y + r->rect.height / 2);
            // The second argument stands for the Ctrl key: Ctrl+End goes to the last row and
            // Ctrl+Home to the first. The click before it gives the grid the keyboard.
            sendTo(dialog, Win32Message::keyDown(win32::VK_END, 1, 0));
            note();
            saveScreenshotOf(dialog, "picker-end-uncounted");
            sendTo(dialog, Win32Message::keyDown(win32::VK_HOME, 1, 0));
            note();
            sendTo(dialog, Win32Message::keyDown(win32::VK_END, 1, 0));
            // Up past the rows read from the end: the count is taken then.
            for (int i = 0; i < 5; ++i) keyIn(dialog, win32::VK_PRIOR);
            note();
            rowAfterPagingUp = dialog.grid.getSelectedRow();
            sendTo(dialog, Win32Message::keyDown(win32::VK_END, 1, 0));
            note();
            clickOn(dialog, dialog.cancelButton);
        });
        d.showModal(&host);
    });
    ASSERT_EQ(seen.size(), 5u);
    // On opening, the dialog knows of 50 rows and that more follow, and says so instead of
    // counting all 126.
    EXPECT_EQ(seen[0].label, "50+ records") << "no count on opening";
    EXPECT_FALSE(seen[0].counted);
    EXPECT_EQ(seen[1].selected, "z1119") << "End shows the last row";
    EXPECT_EQ(seen[1].label, "50+ records");
    EXPECT_FALSE(seen[1].counted) << "End counts no rows";
    EXPECT_EQ(seen[1].page, 0) << "the page of rows read from the end is not known";
    EXPECT_EQ(seen[1].pages, 0);
    // Gus comes first in the order, and his last name is empty.
    EXPECT_EQ(seen[2].selected, "") << "Home after End shows the first row";
    EXPECT_FALSE(seen[2].counted);
    // After Home the position is known again, counted from the start, but the number of pages
    // still is not, as no count has been taken.
    EXPECT_GT(seen[2].page, 0);
    EXPECT_EQ(seen[2].pages, 0);
    // Rows 0-5 are the six others, row n >= 6 is z(1000 + n - 6).
    EXPECT_EQ(seen[3].label, "126 records");
    EXPECT_TRUE(seen[3].counted);
    ASSERT_GE(rowAfterPagingUp, 6);
    // The last 50 rows begin at row 76, so a row number below that shows that paging up really
    // left the block read from the end.
    EXPECT_LT(rowAfterPagingUp, 126 - 50);
    // Checks that the row number fits the row's content once rows are numbered from the start
    // again: row 70, for example, must hold z1064.
    EXPECT_EQ(seen[3].selected, "z" + std::to_string(1000 + rowAfterPagingUp - 6));
    EXPECT_GT(seen[3].pages, 0);
    EXPECT_EQ(seen[4].selected, "z1119");
    EXPECT_EQ(seen[4].label, "126 records");
}

// Each move through the rows, a search typed and Show All after it paint the
// grid, and the screen shows all of what it painted: pixel for pixel the
// grid as a whole paint of it draws (after a search, with the page count its
// rows' count tells).
TEST_P(SearchDialogTest, TheScreenShowsEveryPageTheGridPaints) {
    std::vector<std::vector<std::string>> more;
    // Every third first name is much longer than the others, so neighbouring rows draw different
    // amounts of text and leftovers from an earlier page would show.
    for (int i = 0; i < 120; ++i) more.push_back({i % 3 ? "F" : "Fitzgerald-Smythe", "z" + std::to_string(1000 + i), "Y"});
    addCustomers(s.db, more);
    // Collects the names of the steps that differ instead of stopping at the first, so one failing
    // run reports them all.
    std::vector<std::string> differing;
    // The picker's own grid, and one that numbers its rows in a margin.
    for (const bool numbered : {false, true}) {
        qelIncrementalSearchDialog d;
        setUpDialog(d);
        run([&] {
            answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& dialog) {
                if (numbered) dialog.grid.setShowRowNumbers(1);
                const qelRect grid(dialog.grid.getX(), dialog.grid.getY(), dialog.grid.getWidth(),
                                   dialog.grid.getHeight());
                auto check = [&](const std::string& when) {
                    // The screen must be read before the repaint. Read afterwards, it could
                    // already hold the full paint, and a move that had left old pixels behind
                    // would go unnoticed.
                    const std::vector<std::uint32_t> screen = screenPixels(dialog, grid);
                    dialog.grid.repaint();
                    const std::vector<std::uint32_t> whole = backPixels(dialog, grid);
                    // An empty capture counts as a difference, so a screen that could not be read
                    // does not pass as a match.
                    if (screen.empty() || screen != whole) differing.push_back(when + (numbered ? " (numbered)" : ""));
                };
                check("opened");
                const GridCellRegion* r = regionOf(dialog.grid, 0, 0);
                ASSERT_NE(r, nullptr);
                clickIn(dialog, r->rect.x + r->rect.width / 2, r->rect.y + r->rect.height / 2);
                check("a row clicked");
                // The order matters, as each key starts from where the one before left the grid:
                // the pages are reached from the end, from the start, and by single steps in
                // between.
                const struct {
                    const char* when;
                    Win32Message key;
                } moves[] = {{"End", Win32Message::keyDown(win32::VK_END, 1, 0)},
                             {"Home", Win32Message::keyDown(win32::VK_HOME, 1, 0)},
                             {"Page Down", Win32Message::keyDown(win32::VK_NEXT)},
                             {"Page Down again", Win32Message::keyDown(win32::VK_NEXT)},
                             {"Down", Win32Message::keyDown(win32::VK_DOWN)},
                             {"Page Up", Win32Message::keyDown(win32::VK_PRIOR)},
                             {"End again", Win32Message::keyDown(win32::VK_END, 1, 0)}};
                for (const auto& m : moves) {
                    sendTo(dialog, m.key);
                    check(m.when);
                }
                clickOn(dialog, dialog.searchText);
                // Matches z1000 to z1099, which is 100 rows and so more than the 50 the dialog
                // first reads.
                typeIn(dialog, u"z10");
                check("a search typed");
                clickOn(dialog, dialog.showAllButton);
                check("Show All");
                clickIn(dialog, r->rect.x + r->rect.width / 2, r->rect.y + r->rect.height / 2);
                sendTo(dialog, Win32Message::keyDown(win32::VK_END, 1, 0));
                check("End after Show All");
                clickOn(dialog, dialog.cancelButton);
            });
            d.showModal(&host);
        });
    }
    EXPECT_TRUE(differing.empty()) << "the screen differs after: " << ::testing::PrintToString(differing);
}

TEST_P(SearchDialogTest, SelectWithoutARowSaysSo) {
    qelIncrementalSearchDialog d;
    setUpDialog(d);
    run([&] {
        answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& dialog) {
            clickOn(dialog, dialog.searchText);
            typeIn(dialog, u"zzz");
            // The reply to the message box is prepared before the click that brings the box up.
            answerBoxesInTurn({0});
            clickOn(dialog, dialog.selectButton);
            // Select without a row leaves the dialog open, so it still has to be closed here.
            clickOn(dialog, dialog.cancelButton);
        });
        d.showModal(&host);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Nothing selected");
    EXPECT_EQ(boxes[0].title, u"Please select an item first!");
}

INSTANTIATE_TEST_SUITE_P(Backends, SearchDialogTest, ::testing::Values(Backend::SQLite, Backend::MariaDB),
                         dbtest::backendName);

namespace {

// The picker over a table with a trigram index of its two search fields (on
// SQLite; MariaDB has none and keeps LIKE).
class PickerIndexTest : public TableHostTest, public ::testing::WithParamInterface<Backend> {
protected:
    void SetUp() override {
        OPEN_APP_DATABASE(s);
        TableHostTest::SetUp();
        ASSERT_TRUE(s.db.CreateTable(q("Item")));
        for (const char* c : {"Name", "Sku"})
            ASSERT_TRUE(s.db.AddColumn(q("Item"), q(c), q("varchar"), 80, 40, 0, 0, 0, 0, 0, qelString()));
        // The index can only be built once both columns exist. If that fails, the error text is
        // printed with the failed assertion.
        qelString error;
        ASSERT_TRUE(qelTrigramIndex::build(s.db, q("Item"), {q("Name"), q("Sku")}, error)) << ascii(error);
    }
    void add(const std::vector<std::pair<std::u16string, std::u16string>>& rows) {
        int handle = 0;
        ASSERT_TRUE(s.db.RecordsetCreate(handle));
        // One transaction spans all the rows, so adding 1500 of them takes a single commit.
        ASSERT_TRUE(s.db.BeginTransaction());
        for (const auto& [name, sku] : rows) {
            qelString key, nativeId;
            ASSERT_TRUE(s.db.InsertRecord(handle, q("Item"), {{q("Name"), qelString(name)}, {q("Sku"), qelString(sku)}},
                                          key, nativeId));
        }
        ASSERT_TRUE(s.db.CommitTransaction());
        s.db.RecordsetClose(handle);
    }
    // No base filter is set here, so the dialog's condition holds only the search and the location
    // unless a test adds a filter of its own.
    void setUpDialog(qelIncrementalSearchDialog& d) {
        d.setSource(q("Item"), q("Name"), 1);
        d.addColumn(q("Name"), q("Name"), 30, qelGridText, 0);
        d.addColumn(q("Sku"), q("Sku"), 20, qelGridText, 0);
        d.addSearchField(q("Name"), q("Name"));
        d.addSearchField(q("Sku"), q("Sku"));
        d.setResultColumns(q("qeluid"), q("Name"));
    }
    // The names and SKUs the grid shows, sorted.
    static std::vector<std::string> shownRows(qelIncrementalSearchDialog& d) {
        std::vector<std::string> rows;
        for (int64_t r = 0; r < d.grid.getRowCount(); ++r) {
            qelString name, sku;
            d.grid.getCellValue(r, q("Name"), name);
            d.grid.getCellValue(r, q("Sku"), sku);
            rows.push_back(name.toUtf8() + "|" + sku.toUtf8());
        }
        // likeRows builds its strings in the same form and sorts them the same way, so the two
        // lists can be compared directly.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // What LIKE finds for a text contained in the name or the SKU.
    std::vector<std::string> likeRows(const std::u16string& text) {
        std::u16string pattern = u"%";
        for (char16_t c : text) {
            // The escape character has to be escaped too. "b%1" becomes "%b!%1%" and "B!1" becomes
            // "%B!!1%"; with a single "!" the pattern would look for "B1" instead.
            if (c == u'%' || c == u'_' || c == u'!') pattern += u'!';
            pattern += c;
        }
        pattern += u'%';
        ReadOnlyCursor c;
        std::vector<std::string> rows;
        // The same pattern is bound twice, once for each column.
        EXPECT_TRUE(c.Open(s.db.GetNativeConnection(), s.db.GetDatabaseType(),
                           q("SELECT Name, Sku FROM Item WHERE (Name LIKE ? ESCAPE '!' OR Sku LIKE ? ESCAPE '!')"),
                           {qelString(pattern), qelString(pattern)}));
        while (c.FetchNext()) rows.push_back(c.GetFieldValueAt(0).toUtf8() + "|" + c.GetFieldValueAt(1).toUtf8());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    dbtest::Scratch s{GetParam()};
};

}  // namespace

TEST_P(PickerIndexTest, IndexedMatchesAreTheLikeMatchesOverTrickyTexts) {
    // Many rows come in near pairs that differ in case, in an accented letter, in ß against SS, or
    // in a wildcard against a hyphen. A search that folds or escapes differently from LIKE
    // therefore finds a different set. One name holds a character outside the 16-bit range, and
    // one is empty.
    add({{u"\u00c4pfel gr\u00fcn", u"AB_100"}, {u"\u00e4pfel rot", u"AB-100"}, {u"APFELSAFT", u"ab%100"},
         {u"apfelmus", u"X_Y%Z"}, {u"Cr\u00e8me br\u00fbl\u00e9e", u"CB!1"}, {u"creme brulee", u"cb-1"},
         {u"Stra\u00dfe", u"STR\"1"}, {u"STRASSE", u"str'1"}, {u"100% Juice", u"J_100"}, {u"100 Juice", u"J-100"},
         {u"\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03cc", u"GR1"}, {u"\u03b5\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03cc", u"gr1"},
         {u"Snack \U0001F600 bar", u"EMO1"}, {u"", u"EMPTY"}});
    // The rows come after the index: its triggers keep it.
    const std::u16string texts[] = {u"\u00e4pf", u"\u00c4PF", u"pfe", u"PFE", u"AB_", u"B_1", u"b%1", u"_Y%",
                                    u"r\u00e8m", u"R\u00c8M", u"eme", u"a\u00dfe", u"ASS", u"0% ", u"% J",
                                    u"\u0395\u03bb\u03bb", u"\u03b5\u03bb\u03bb", u"\u03b7\u03bd\u03b9", u"R\"1",
                                    u"r'1", u"B!1", u"ab", u"_"};
    std::vector<std::vector<std::string>> seen;
    std::vector<std::string> conditions;
    run([&] {
        qelIncrementalSearchDialog d;
        setUpDialog(d);
        answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& dialog) {
            for (const std::u16string& text : texts) {
                // The whole text selected, then typed over.
                clickOn(dialog, dialog.searchText);
                keyIn(dialog, win32::VK_HOME);
                sendTo(dialog, Win32Message::keyDown(win32::VK_END, 0, 1));
                typeIn(dialog, text);
                seen.push_back(shownRows(dialog));
                // The condition is noted for each text, as the next search replaces it.
                conditions.push_back(ascii(dialog.getLastCondition()));
            }
            clickOn(dialog, dialog.cancelButton);
        });
        d.showModal(&host);
    });
    ASSERT_EQ(seen.size(), std::size(texts));
    for (size_t i = 0; i < seen.size(); ++i) {
        const qelString text(texts[i]);
        // The expected rows are not written out, because which letters match regardless of case
        // depends on the database. The same database's LIKE decides.
        EXPECT_EQ(seen[i], likeRows(texts[i])) << text.toUtf8();
        // A trigram needs three characters, so "AB_" goes through the index while "ab" and "_"
        // fall back to LIKE. On MariaDB no condition may mention the index.
        const bool indexed = GetParam() == Backend::SQLite && text.length() >= 3;
        EXPECT_EQ(conditions[i].find("_trigram") != std::string::npos, indexed) << text.toUtf8();
    }
    // Guards against both sides being empty throughout: "pfe" must find something.
    EXPECT_FALSE(seen[2].empty());
}

TEST_P(PickerIndexTest, ShortTextsCountNoMoreThanTheLimitAndAKeyStopsARunningSearch) {
    std::vector<std::pair<std::u16string, std::u16string>> rows;
    // 1500 rows lie above the limit of 1000, and every name contains "t", "te" and "tem".
    for (int i = 0; i < 1500; ++i) {
        const std::u16string number(qelString::fromInt(i).view());
        rows.emplace_back(u"Item " + number, u"S" + number);
    }
    add(rows);
    std::string stoppedLabel, label;
    int stoppedOpen = -1;
    std::vector<std::string> after;
    run([&] {
        qelIncrementalSearchDialog d;
        setUpDialog(d);
        answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& dialog) {
            clickOn(dialog, dialog.searchText);
            typeIn(dialog, u"t");
            label = ascii(dialog.countLabel.getText());
            // A key waits while "te" is searched: the search stops, the key's one runs.
            Win32Dispatcher::get().postMessage(dialog.getPeer(), Win32Message::character(u'm'));
            typeIn(dialog, u"e");
            // Read right after the "e", before the posted "m" has been handled, so this is the
            // state the stopped search left behind.
            stoppedOpen = dialog.grid.isOpen();
            stoppedLabel = ascii(dialog.countLabel.getText());
            // The posted "m" is still waiting when this function ends. A second answer is queued
            // to look at the dialog once "tem" has been searched, and to close it.
            answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& again) {
                after = shownRows(again);
                // The label goes in as the last entry, so the list is one longer than the number
                // of rows.
                after.push_back(ascii(again.countLabel.getText()));
                clickOn(again, again.cancelButton);
            });
        });
        d.showModal(&host);
    });
    EXPECT_EQ(label, "1000+ records");
    // Whether the search for "te" stops is checked on SQLite only; the final rows and label are
    // checked on both.
    if (GetParam() == Backend::SQLite) {
        EXPECT_EQ(stoppedOpen, 0) << "the search for \"te\" was stopped";
        EXPECT_EQ(stoppedLabel, "");
    }
    // Every item's name holds "tem": all of them through the index, the
    // first ones by LIKE with the count limited on MariaDB.
    const bool sqlite = GetParam() == Backend::SQLite;
    // On SQLite these are 1500 rows and the label. On MariaDB they are 1001 rows, one more than
    // the limit, and the label.
    ASSERT_EQ(after.size(), sqlite ? 1501u : 1002u);
    EXPECT_EQ(after.back(), sqlite ? "1500 records" : "1000+ records");
    // Stopping a search must not bring up an error message.
    EXPECT_TRUE(boxes.empty());
}

TEST_P(PickerIndexTest, TheIndexIsMadeOverStandingRowsAndFollowsUpdatesAndDeletes) {
    if (GetParam() != Backend::SQLite) GTEST_SKIP() << "only SQLite has the index";
    add({{u"Blue kettle", u"K-1"}, {u"Red kettle", u"K-2"}, {u"Toaster", u"T-1"}});
    // Made again over the rows that stand (a different column list replaces it).
    qelString error;
    // The index from SetUp already covers both columns. Building it for Name alone first makes the
    // column list differ, so that the second call really builds it again with rows in the table.
    ASSERT_TRUE(qelTrigramIndex::build(s.db, q("Item"), {q("Name")}, error)) << ascii(error);
    ASSERT_TRUE(qelTrigramIndex::build(s.db, q("Item"), {q("Name"), q("Sku")}, error)) << ascii(error);
    // Plain SQL goes past the record functions, so only the triggers can carry these changes into
    // the index.
    ASSERT_TRUE(s.db.ExecuteSql(q("UPDATE Item SET Name = 'Green kettle' WHERE Sku = 'K-1'")));
    ASSERT_TRUE(s.db.ExecuteSql(q("DELETE FROM Item WHERE Sku = 'K-2'")));
    // Asks the index directly, without a dialog, and returns the SKUs of the matching rows; no
    // match gives an empty text.
    auto found = [&](const std::u16string& text) {
        qelString condition;
        qelSqlParams params;
        EXPECT_TRUE(qelTrigramIndex::containsCondition(s.db, q("Item"), {q("Name"), q("Sku")}, qelString(text),
                                                      condition, params));
        return dbtest::scalar(s.db, "SELECT group_concat(Sku) FROM Item WHERE " + ascii(condition), params);
    };
    // The red kettle is deleted, so of the two only K-1 is left, and it is found although the case
    // differs.
    EXPECT_EQ(found(u"KETTLE"), "K-1");
    // "een" occurs only in the new name and "Blue" only in the old one, so this pair shows that an
    // update both adds the new text and removes the old.
    EXPECT_EQ(found(u"een"), "K-1");
    EXPECT_EQ(found(u"Blue"), "");
    EXPECT_EQ(found(u"T-1"), "T-1");
    // The index and the tables behind it are no tables of the program.
    for (const qelString& table : s.db.ListTables()) EXPECT_EQ(table.indexOf(u"_trigram"), -1) << table.toUtf8();
}

// A table big enough for each way the index's rows are read: a text found
// in few rows (read by their keys, counted in full), in many sparse rows
// (the grid's order walked, each key checked against those found), in many
// dense ones (LIKE along the grid's order), and many found of which few
// pass the other terms (counted in full after all). Each shows the rows and
// the count LIKE finds, in the grid's order.
TEST_P(PickerIndexTest, EveryWayOfReadingTheRowsFoundShowsTheLikeRowsInOrder) {
    if (GetParam() != Backend::SQLite) GTEST_SKIP() << "only SQLite has the index";
    // Kind is not part of the index, so a filter on it can only be applied to the rows the index
    // has found.
    ASSERT_TRUE(s.db.AddColumn(q("Item"), q("Kind"), q("varchar"), 1, 1, 0, 0, 0, 0, 0, qelString()));
    // 200,000 items whose names' order is not their keys' order: "zqx" in
    // every 36th, "kind A" in every 360th of those.
    constexpr int kItems = 200000;
    // 7919 shares no factor with 200000, so each number from 0 to 199999 comes up exactly once, in
    // mixed order: k1 gets 007919 and k26 gets 005894. All names therefore differ, and sorting by
    // name gives one definite order.
    ASSERT_TRUE(s.db.ExecuteSql(
        q("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199999) "
          "INSERT INTO Item (qeluid, locationid, isactive, Name, Sku, Kind) "
          "SELECT 'k' || i, '") + s.db.GetLocationId() +
        q("', 'Y', printf('Item %06d%s', (i * 7919) % 200000, CASE WHEN i % 36 = 3 THEN ' zqx' ELSE '' END), "
          "'S' || i, CASE WHEN i % 360 = 3 THEN 'A' ELSE 'B' END FROM n")));
    ASSERT_EQ(dbtest::scalar(s.db, "SELECT count(*) FROM Item"), std::to_string(kItems));
    struct Case {
        const char16_t* text;
        const char* kind;     // the base filter's kind, or none
        bool capped;          // shown as more than the limit
        const char* reading;  // a piece of the page's condition
    };
    // The texts match 223, 5556 and 200,000 rows. In the last case 5556 rows are found but only
    // 556 are of kind A, which is below the limit, so the exact count is shown.
    const Case cases[] = {
        {u"77 zqx", nullptr, false, "likelihood("},           // few
        {u"zqx", nullptr, true, "+\"NativeID\" IN"},       // many, sparse
        {u"tem", nullptr, true, "(Name like"},               // many, dense
        {u"zqx", "A", false, "+\"NativeID\" IN"},          // many found, few pass
    };
    for (const Case& c : cases) {
        std::vector<std::string> rows;
        std::string label, condition;
        run([&] {
            qelIncrementalSearchDialog d;
            setUpDialog(d);
            // The value is bound, so the filter's parameter has to keep its place ahead of those
            // of the search.
            if (c.kind) d.setBaseFilter(q("Kind = ?"), {qelSqlValue(qelString::fromUtf8(c.kind))});
            answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& dialog) {
                clickOn(dialog, dialog.searchText);
                typeIn(dialog, c.text);
                label = ascii(dialog.countLabel.getText());
                condition = ascii(dialog.getLastCondition());
                for (int64_t r = 0; r < dialog.grid.getRowCount(); ++r) {
                    qelString name;
                    dialog.grid.getCellValue(r, q("Name"), name);
                    rows.push_back(name.toUtf8());
                }
                clickOn(dialog, dialog.cancelButton);
            });
            d.showModal(&host);
        });
        const std::string text = qelString(c.text).toUtf8();
        // The texts hold no quote, percent sign or underscore, so they can go into the SQL as they
        // are.
        std::string matching = "FROM Item WHERE (Name LIKE '%" + text + "%' OR Sku LIKE '%" + text + "%')";
        if (c.kind) matching += std::string(" AND Kind = '") + c.kind + "'";
        const std::string count = dbtest::scalar(s.db, "SELECT count(*) " + matching);
        std::string shown;
        for (const std::string& r : rows) shown += (shown.empty() ? "" : "|") + r;
        EXPECT_EQ(label, c.capped ? "1000+ records" : count + " records") << text;
        // Checks the test data itself: the number of matches must really lie on the side of the
        // limit that the case claims.
        EXPECT_EQ(std::stoi(count) > 1000, c.capped) << text;
        // Every way of reading gives the same rows, so only the condition's text tells which one
        // was taken.
        EXPECT_NE(condition.find(c.reading), std::string::npos) << text << ": " << condition;
        // A capped search holds 1001 rows, one more than the limit; with fewer matches LIMIT
        // changes nothing. Unlike the other tests, the rows are compared unsorted, because their
        // order is part of what is checked.
        EXPECT_EQ(shown, dbtest::scalar(s.db, "SELECT group_concat(Name, '|') FROM (SELECT Name " + matching +
                                                   " ORDER BY Name LIMIT 1001)"))
            << text;
    }
}

// On MariaDB two of these tests skip themselves, and the others check the search by LIKE.
INSTANTIATE_TEST_SUITE_P(Backends, PickerIndexTest, ::testing::Values(Backend::SQLite, Backend::MariaDB),
                         dbtest::backendName);
