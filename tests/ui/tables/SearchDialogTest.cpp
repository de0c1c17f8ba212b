// The incremental search dialog on SQLite and on the MariaDB server, answered
// by events: typed texts narrow the rows, wildcards in them are taken
// literally, only the current location's rows show, and the dialog hands back
// the chosen row or the pressed button's command.

#include <algorithm>

#include "TableTestSupport.h"
#include "ui/tables/qelIncrementalSearchDialog.h"

using namespace tableTests;
using namespace dialogTests;

namespace {

class SearchDialogTest : public TableHostTest, public ::testing::WithParamInterface<Backend> {
protected:
    void SetUp() override {
        OPEN_APP_DATABASE(s);
        TableHostTest::SetUp();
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
        s.db.InsertRecord(handle, q("Customer"), {{q("FirstName"), q("Hal")}, {q("LastName"), q("O'Hara")}}, key,
                          nativeId);
        s.db.RecordsetClose(handle);
        s.db.useLocation(q("1"));
    }
    void setUpDialog(qelIncrementalSearchDialog& d) {
        d.setSource(q("Customer"), q("LastName"), 1);
        d.addColumn(q("FirstName"), q("First<br>Name"), 30, qelGridText, 0);
        d.addColumn(q("LastName"), q("Last<br>Name"), 30, qelGridText, 0);
        d.addSearchField(q("FirstName"), q("First Name"));
        d.addSearchField(q("LastName"), q("Last Name"));
        d.setBaseFilter(q("Active<>'N'"));
        d.setResultColumns(q("qeluid"), q("firstname+lastname"));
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
        for (size_t i = 0; i < names.size(); ++i) out += (i ? "," : "") + names[i];
        return out;
    }
    // Selects the whole search text and deletes it: one change to an empty text.
    static void clearSearch(qelIncrementalSearchDialog& d) {
        clickOn(d, d.searchText);
        keyIn(d, win32::VK_HOME);
        sendTo(d, Win32Message::keyDown(win32::VK_END, 0, 1));
        keyIn(d, win32::VK_DELETE);
    }

    dbtest::Scratch s{GetParam()};
};

}  // namespace

TEST_P(SearchDialogTest, TypedTextsNarrowTheRowsAndWildcardsAreLiteral) {
    qelIncrementalSearchDialog d;
    setUpDialog(d);
    std::vector<std::string> seen;
    run([&] {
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
    EXPECT_EQ(seen[0], ",100 percent,100%,O'Hara,a_b,axb");
    EXPECT_EQ(seen[1], "O'Hara") << "the other store's O'Hara is not listed";
    EXPECT_EQ(seen[2], "O'Hara");
    EXPECT_EQ(seen[3], "100%");
    EXPECT_EQ(seen[4], "a_b");
    EXPECT_EQ(seen[5], "6");
    qelString key, text;
    EXPECT_EQ(d.getSelection(key, text), 0);
    EXPECT_EQ(d.getCommand(key), 0);
}

TEST_P(SearchDialogTest, StartsWithOnOneFieldAndTheConditionItBinds) {
    qelIncrementalSearchDialog d;
    setUpDialog(d);
    std::string rows;
    run([&] {
        answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& dialog) {
            clickIn(dialog, dialog.matchSwitch.getOnRect().x + 3, dialog.matchSwitch.getOnRect().y + 3);
            clickOn(dialog, dialog.allFields);
            dialog.fieldChoice.setSelectedIndex(1);  // Last Name (the items are sorted)
            clickOn(dialog, dialog.searchText);
            typeIn(dialog, u"a");
            rows = shown(dialog);
            clickOn(dialog, dialog.cancelButton);
        });
        d.showModal(&host);
    });
    EXPECT_EQ(rows, "a_b,axb") << "starts with, on the last name only";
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
            dialog.grid.repaint();
            const GridCellRegion* r = regionOf(dialog.grid, 0, 0);
            ASSERT_NE(r, nullptr);
            const int x = r->rect.x + r->rect.width / 2, y = r->rect.y + r->rect.height / 2;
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
    for (int i = 0; i < 4; ++i) withButton.addButton(qelString::fromUtf8("Extra " + std::to_string(i)), q("X"));
    bool fifthShown = true;
    run([&] {
        answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& dialog) {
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

TEST_P(SearchDialogTest, SelectWithoutARowSaysSo) {
    qelIncrementalSearchDialog d;
    setUpDialog(d);
    run([&] {
        answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& dialog) {
            clickOn(dialog, dialog.searchText);
            typeIn(dialog, u"zzz");
            answerBoxesInTurn({0});
            clickOn(dialog, dialog.selectButton);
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
