// Pictures of the grids and tables as the program shows them, saved under
// <build>/screenshots for a look: a database grid, a bound table with its
// menu open, and the row editor form.

#include "TableTestSupport.h"
#include "ui/core/qelGraphics.h"
#include "ui/tables/qelGridDatabase.h"
#include "ui/tables/qelIncrementalSearchDialog.h"
#include "ui/tables/qelTable.h"

using namespace tableTests;
using namespace dialogTests;

namespace {

// Gives the full path of one picture from its bare name: "tables-row-editor" becomes
// screenshots/tables-row-editor.png below the build folder. The folder is made on each call, which
// does nothing when it already exists, so a test may ask for its path first in any order.
std::string shotPath(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    return (folder / (name + ".png")).string();
}

// Fixture for the pictures. It runs on SQLite alone and fills the Customer table before each test,
// so the tests that open Customer have rows to draw.
class GalleryTest : public TableHostTest {
protected:
    void SetUp() override {
        // The database is opened first and filled last, because makeCustomers writes through s.db.
        OPEN_APP_DATABASE(s);
        TableHostTest::SetUp();
        std::vector<std::vector<std::string>> rows;
        const char* firsts[] = {"Ann", "Bob", "Cyril", "Dora", "Emil", "Fay", "Gus", "Hana", "Ivo", "Jill"};
        const char* lasts[] = {"Smith", "O'Neil", "Adams", "Brown", "Novak", "Lee", "Moreau", "Kim", "Horvat", "Quinn"};
        // Stepping the last names by 3 still visits all ten, as 3 and 10 share no factor: row 1 is
        // Bob Brown, row 2 Cyril Lee. The name pairs repeat after ten rows, while Active is "Y" on
        // every third row, so Ann Smith is "Y" in row 0 and "N" in row 10.
        for (int i = 0; i < 34; ++i) rows.push_back({firsts[i % 10], lasts[(i * 3) % 10], i % 3 ? "N" : "Y"});
        makeCustomers(s.db, rows);
    }
    // The host's picture with the shown pop-up menu laid over it where it stands on the screen.
    void saveWithMenu(const std::string& name) {
        // Must be called while a menu is showing. The assertions in here leave only this method
        // when they fail, so the caller still goes on to its next step, such as the Escape that
        // closes the menu.
        Win32PopupMenu* menu = Win32PopupMenu::getShowing();
        ASSERT_NE(menu, nullptr);
        const std::string menuPng = shotPath(name + "-popup");
        // The menu is a window of its own and not part of the host's back buffer, so it is saved
        // to a file first and then drawn into the copy as an image.
        ASSERT_EQ(menu->getPopupWindow()->saveScreenPng(menuPng.c_str()), 1);
        int mx = 0, my = 0, hx = 0, hy = 0;
        menu->getPopupWindow()->getScreenPosition(&mx, &my);
        host.getPeer()->getScreenPosition(&hx, &hy);
        // The host's buffer is only read. The menu goes into the copy in shot, which leaves back
        // without it for the pixel comparison further down.
        qelGraphics& back = host.getModalState()->backBuffer.back;
        qelGraphics shot;
        ASSERT_TRUE(shot.createCompatible(&back, host.getWidth(), host.getHeight()));
        shot.blit(&back, 0, 0, host.getWidth(), host.getHeight(), 0, 0);
        qelRect placed;
        // Both positions are in screen coordinates, so their difference is the menu's place in the
        // host: a menu at 350, 220 over a host at 300, 200 is drawn at 50, 20. The checks below
        // use placed, the rectangle the image took up, and not the 400 by 300 passed in.
        shot.drawImage(qelString::fromUtf8(menuPng), qelRect(mx - hx, my - hy, 400, 300), 0, placed, 0);
        EXPECT_TRUE(shot.savePng(qelString::fromUtf8(shotPath(name))));
        // The menu's own file is needed only until it has been drawn. A failed assertion above
        // returns before this line and leaves the file in the folder.
        std::filesystem::remove(menuPng);
        // The picture has the window's size, and the menu stands in it where it was shown.
        EXPECT_EQ(pngSize(shotPath(name)), std::make_pair(host.getWidth(), host.getHeight()));
        EXPECT_GT(placed.width, 50);
        // Counts the pixels that differ between the copy with the menu and the untouched buffer.
        // More than a quarter must differ: for a menu of 120 by 80, that is more than 2400 of
        // 9600.
        int changed = 0;
        for (int y = placed.y; y < placed.y + placed.height; ++y)
            for (int x = placed.x; x < placed.x + placed.width; ++x)
                changed += shot.getPixel(x, y).equals(back.getPixel(x, y)) ? 0 : 1;
        EXPECT_GT(changed, placed.width * placed.height / 4) << "the menu covers the table there";
    }

    dbtest::Scratch s{Backend::SQLite};
};

}  // namespace

TEST_F(GalleryTest, DatabaseGrid) {
    qelGridDatabase g;
    g.setTitle(q("Customers"));
    g.setShowAddButton(1);
    g.setShowDeleteButton(1);
    g.addColumn(q("FirstName"), q("First<br>Name"), 30, 0, 0, qelGridText);
    g.addColumn(q("LastName"), q("Last<br>Name"), 30, 0, 0, qelGridText);
    g.addColumn(q("Active"), q("Active"), 12, 4, 1, qelGridCheck);
    g.addColumn(q("Notes"), q("Group"), 20, 0, 1, qelGridLookup);
    g.addLookupValue(q("Notes"), qelString(), q("(none)"));
    g.addSortableColumn(q("LastName"));
    addRow(g, 420, 860);
    run([&] {
        ASSERT_EQ(g.open(q("Customer"), qelString(), 1), 1);
        g.repaint();
        // The column's drawn position is read after the repaint, so that the double click lands on
        // the heading as it was painted. LastName is the column made sortable above.
        const GridColumn& last = g.getColumn(1);
        doubleClick(last.drawnX + last.drawnWidth / 2, g.getHeaderRect().y + 10);
        g.setSelectedRow(3);
        g.requestFocus();
        g.repaint();
        const qelColor around = g.getBackgroundColor();
        // Each part is a name for the failure message, a rectangle in the host and the colour that
        // the part has to stand out from. The rows' rectangle starts one pixel below the header,
        // so a painted header cannot stand in for missing rows.
        checkShot(host, "tables-database-grid",
                  {{"header", g.getHeaderRect(), around},
                   {"rows", qelRect(g.getX(), g.getHeaderRect().getBottom() + 1, g.getWidth(), 100), around},
                   {"Add button", g.getAddButtonRect(), around},
                   {"Delete button", g.getDeleteButtonRect(), around}});
    });
}

TEST_F(GalleryTest, BoundTableWithItsMenuOpen) {
    qelTable t;
    t.setTitle(q("SEARCH RESULTS"));
    t.addColumn(q("FirstName"), q("First Name"), 30, 0, 0, qelTable::Text);
    t.addColumn(q("LastName"), q("Last Name"), 30, 0, 0, qelTable::Text);
    t.addColumn(q("Active"), q("Active"), 20, 4, 0, qelTable::Check);
    t.addColumn(q("Select"), q("Select"), 10, 4, 0, qelTable::Constant);
    addRow(t, 420, 860);
    run([&] {
        t.addFilter(q("LastName"), q("StartsWith"), q(""), 0, 0);
        ASSERT_EQ(t.open(q("Customer"), true), 1);
        t.sortByColumn(q("LastName"), true);
        t.repaint();
        const qelRect menu = t.getMenuButtonRect();
        // Taking the first rectangle with at makes a table without drawn rows fail by an exception
        // instead of reading past the end of the list.
        EXPECT_GT(pixelsOtherThan(host, t.getRowRects().at(0), t.getBackgroundColor()), 50) << "rows are drawn";
        // Posted before the click that opens the menu, so that it runs from the dispatcher while
        // the menu is up, as saveWithMenu requires. The Escape then closes the menu again.
        Win32Dispatcher::get().postCall([this] {
            saveWithMenu("tables-bound-table-menu");
            key(win32::VK_ESCAPE);
        });
        click(menu.x + 8, menu.y + 8);
    });
}

// A bound table with find icons, Edit and X buttons and the footer's page
// buttons: each is drawn where the table says it is, in other colours than
// the table's background.
TEST_F(GalleryTest, TableWithFindIconsRowButtonsAndFooter) {
    // A page loader that never delivers rows; it is there for setPageLoader. It is declared before
    // the table, which is given its address, so it is destroyed after the table.
    struct Loader : qelTablePageLoader {
        bool loadRows(qelTable*, int64_t, int64_t) override { return false; }
    } loader;
    qelTable t;
    t.setTitle(q("CUSTOMERS"));
    t.addColumn(q("FirstName"), q("First Name"), 30, 0, 0, qelTable::Text);
    t.addColumn(q("LastName"), q("Last Name"), 30, 0, 0, qelTable::Text);
    t.setFindEnabled(1);
    t.setShowEditColumn(1);
    t.setShowDeleteColumn(1);
    t.setPageLoader(&loader);
    t.setShowNavigationButtons(1);
    addRow(t, 420, 860);
    run([&] {
        ASSERT_EQ(t.open(q("Customer"), true), 1);
        t.repaint();
        const qelColor around = t.getBackgroundColor();
        const qelRect& row = t.getRowRects().at(0);
        // The column rectangles supply only the left edge and width, and the first row supplies
        // the top and height. Each part is thus the one button where column and row cross.
        std::vector<Part> parts = {
            {"Edit", qelRect(t.getEditColumnRect().x, row.y, t.getEditColumnRect().width, row.height), around},
            {"X", qelRect(t.getDeleteColumnRect().x, row.y, t.getDeleteColumnRect().width, row.height), around},
            {"find icon", t.getColumn(0).findIconRect, around}};
        // The names stand in the order of qelTable::FooterButton, because the loop uses the same
        // index for both. A button added to that enum needs a name here too, or names[b] reads
        // past the end of the array.
        const char* const names[] = {"Home", "Page Up", "Page Down", "End", "Add Row"};
        for (int b = 0; b < qelTable::FooterButtonCount; ++b)
            parts.push_back({names[b], t.getFooterButtonRect(static_cast<qelTable::FooterButton>(b)), around});
        checkShot(host, "tables-table-footer", parts);
        const qelRect footer = t.getFooterRect();
        EXPECT_GT(footer.width, t.getDataRect().width) << "the footer spans the table";
        EXPECT_GT(footer.height, 10);
        EXPECT_EQ(t.getColumn(0).findIconRect.width, 16);
        EXPECT_LT(t.getRowRects().back().getBottom(), footer.y) << "the rows end above the footer";
    });
}

TEST_F(GalleryTest, RowEditorForm) {
    // This table is never opened on a database table: appendRow makes the row that the form edits.
    qelTable t;
    t.setTitle(q("Lines"));
    t.addColumn(q("Name"), q("Name"), 30, 0, 1, qelTable::Text);
    t.addColumn(q("Price"), q("Price"), 15, 2, 1, qelTable::Number);
    t.addColumn(q("Phone"), q("Phone"), 20, 0, 1, qelTable::Phone);
    t.addColumn(q("Paid"), q("Paid"), 10, 4, 1, qelTable::Check);
    t.addColumn(q("Kind"), q("Kind"), 20, 0, 1, qelTable::List);
    t.addColumn(q("Size"), q("Size"), 20, 0, 1, qelTable::SpinList);
    t.addColumn(q("Code"), q("Code"), 20, 0, 1, qelTable::Hidden);
    t.addColumn(q("Note"), q("Note"), 20, 0, 0, qelTable::Text);
    // The indexes follow the order of the addColumn calls above, so 4 is Kind and 5 is Size.
    // Inserting a column before them means changing these numbers.
    t.columns[4].lookupItems = {qelProperty(q("c1"), q("cash")), qelProperty(q("c2"), q("card"))};
    t.columns[5].lookupItems = {qelProperty(q("s"), q("Small")), qelProperty(q("l"), q("Large"))};
    t.setBuiltInRowEditor(1);
    addRow(t, 420, 860);
    run([&] {
        t.appendRow(true);
        t.setCurrentRowValue(q("Name"), q("Coffee beans"));
        t.setCurrentRowValue(q("Price"), q("12.50"));
        t.setCurrentRowValue(q("Phone"), q("5551234567"));
        t.setCurrentRowValue(q("Paid"), q("Y"));
        // Kind is set by the first half of its pair, "c2", and Size by the second half, "Large",
        // so the form is drawn with both kinds of value.
        t.setCurrentRowValue(q("Kind"), q("c2"));
        t.setCurrentRowValue(q("Size"), q("Large"));
        t.setCurrentRowValue(q("Code"), q("1234"));
        t.setCurrentRowValue(q("Note"), q("read only"));
        // The table takes the focus before the editor starts, so that the Tab and End below go to
        // the form. The repaint comes after them, and the picture shows the form as the keys left
        // it.
        t.requestFocus();
        t.beginRowEdit();
        key(win32::VK_TAB);
        key(win32::VK_END);
        t.repaint();
        const qelColor around = t.getBackgroundColor();
        checkShot(host, "tables-row-editor",
                  {{"Save", t.getSaveButtonRect(), around},
                   {"Cancel", t.getCancelButtonRect(), around},
                   {"fields", qelRect(t.getX() + 10, t.getY() + 40, t.getWidth() - 20, 120), around}});
    });
}

TEST_F(GalleryTest, SearchDialog) {
    qelIncrementalSearchDialog d;
    d.setSource(q("Customer"), q("LastName"), 1);
    d.addColumn(q("FirstName"), q("First<br>Name"), 30, qelGridText, 0);
    d.addColumn(q("LastName"), q("Last<br>Name"), 30, qelGridText, 0);
    d.addColumn(q("Active"), q("Active"), 10, qelGridCheck, 4);
    d.addSearchField(q("FirstName"), q("First Name"));
    d.addSearchField(q("LastName"), q("Last Name"));
    d.setResultColumns(q("qeluid"), q("firstname+lastname"));
    d.addButton(q("New Customer"), q("NEWCUSTOMER"));
    d.addButton(q("Walk-in Customer"), q("WALKIN"));
    d.setTitle(q("Customer Selection"));
    run([&] {
        // The answer is set up before showModal, which returns only once the dialog has closed.
        // Typing, picture and checks therefore happen inside the callback, and the Cancel click at
        // its end is what lets the test finish.
        answer<qelIncrementalSearchDialog>([&](qelIncrementalSearchDialog& dialog) {
            clickOn(dialog, dialog.searchText);
            typeIn(dialog, u"o");
            dialog.grid.setSelectedRow(1);
            dialog.grid.repaint();
            auto bounds = [](const qelComponent& c) { return qelRect(c.getX(), c.getY(), c.getWidth(), c.getHeight()); };
            checkShot(dialog, "tables-search-dialog",
                      {{"grid", bounds(dialog.grid), dialog.getBackgroundColor()},
                       {"search field", bounds(dialog.searchText), dialog.getBackgroundColor()},
                       {"Cancel", bounds(dialog.cancelButton), dialog.getBackgroundColor()}});
            clickOn(dialog, dialog.cancelButton);
        });
        d.showModal(&host);
    });
}
