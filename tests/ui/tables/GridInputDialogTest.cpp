// The grid input dialog answered through the window's entry point: its
// size, cells typed into its grid, and the cells read back after OK and
// after the close box.

#include "TableTestSupport.h"
#include "ui/tables/GridInputDialog.h"

using namespace tableTests;
using namespace dialogTests;

namespace {

class GridInputDialogTest : public TableHostTest {
protected:
    // Two columns, Item read-only and Count editable, with two rows.
    static void fill(GridInputDialog& d) {
        // The number after the width makes a column editable and the last one makes it visible, so
        // Key is filled but not shown.
        d.addColumn(q("Item"), q("Item"), 40, 0, qelGridText, 1);
        d.addColumn(q("Count"), q("Count"), 20, 1, qelGridText, 1);
        d.addColumn(q("Key"), q("Key"), 20, 0, qelGridText, 0);
        for (const char* item : {"Bolts", "Nuts"}) {
            const int64_t r = d.grid.addRow(1);
            d.grid.setCellValue(r, q("Item"), q(item));
            d.grid.setCellValue(r, q("Key"), q("k"));
        }
    }
    // Clicks the middle of a cell and types into it. The cell is looked up among the painted
    // regions, so a hidden or scrolled-off cell is reported as a failure; the test carries on
    // after that.
    static void typeIntoCell(GridInputDialog& d, int64_t row, int column, const std::u16string& text) {
        for (const GridCellRegion& r : d.grid.getCellRegions()) {
            if (r.row != row || r.column != column) continue;
            clickIn(d, r.rect.x + r.rect.width / 2, r.rect.y + r.rect.height / 2);
            typeIn(d, text);
            return;
        }
        ADD_FAILURE() << "the cell is not shown";
    }
};

}  // namespace

TEST_F(GridInputDialogTest, WidthIsKeptBetween700And1000) {
    struct Case {
        int asked;
        int shown;
    };
    // An asked width of -1 means that setDialogWidth is not called, which gives 1000. Otherwise
    // 500 is raised to 700, 850 is kept and 1200 is cut to 1000. The height is 400 in each case.
    for (const Case& c : {Case{-1, 1000}, Case{500, 700}, Case{850, 850}, Case{1200, 1000}}) {
        GridInputDialog d;
        if (c.asked >= 0) d.setDialogWidth(c.asked);
        int width = 0, height = 0;
        run([&] {
            // The size is read while the dialog is open, and Cancel then closes it so that
            // showModal returns.
            answer<GridInputDialog>([&](GridInputDialog& open) {
                width = open.getWidth();
                height = open.getHeight();
                clickOn(open, open.cancelButton);
            });
            d.showModal(&host);
        });
        EXPECT_EQ(width, c.shown) << c.asked;
        EXPECT_EQ(height, 400);
    }
}

TEST_F(GridInputDialogTest, CellsTypedInTheGridAreReadBackAfterOk) {
    GridInputDialog d;
    fill(d);
    EXPECT_EQ(d.grid.getColumn(1).editable, 1);
    EXPECT_EQ(d.grid.getColumn(2).visible, 0);
    EXPECT_EQ(d.grid.getColumn(0).optionD, 1);
    EXPECT_EQ(d.grid.getColumn(0).optionF, 255);
    int enterKeptItOpen = 0;
    run([&] {
        answer<GridInputDialog>([&](GridInputDialog& open) {
            typeIntoCell(open, 0, 1, u"12");
            typeIntoCell(open, 1, 1, u"7");
            keyIn(open, win32::VK_RETURN);
            // Read right after Return and before the OK click, since the dialog stops running once
            // OK has closed it.
            enterKeptItOpen = open.isRunning();
            clickOn(open, open.okButton);
        });
        d.showModal(&host);
    });
    EXPECT_EQ(enterKeptItOpen, 1) << "Enter goes to the grid";
    EXPECT_EQ(d.getResult(), 1);
    EXPECT_EQ(d.getRowCount(), 2);
    qelString text(u"stale");
    // The column is asked for in capitals, so its name is matched without regard to case. The old
    // content of text is replaced.
    EXPECT_EQ(d.getCellValue(0, q("COUNT"), text), 1);
    EXPECT_EQ(ascii(text), "12");
    d.getCellValue(1, q("Count"), text);
    EXPECT_EQ(ascii(text), "7");
    // Rows 0 and 1 exist, so 2 is the first number out of range. The call returns 0 and empties
    // the text instead of leaving the "7" from the call before.
    EXPECT_EQ(d.getCellValue(2, q("Count"), text), 0);
    EXPECT_EQ(ascii(text), "") << "emptied for a row out of range";
    EXPECT_EQ(d.getCellValue(-1, q("Count"), text), 0);
}

TEST_F(GridInputDialogTest, TheCloseBoxAndEscapeLeaveTheResultAtZeroWithTheCellsReadable) {
    GridInputDialog d;
    fill(d);
    run([&] {
        answer<GridInputDialog>([&](GridInputDialog& open) {
            typeIntoCell(open, 0, 1, u"3");
            keyIn(open, win32::VK_ESCAPE);
            EXPECT_TRUE(open.isRunning()) << "Escape goes to the grid";
            // The close message is what ends the dialog here, as Escape has just left it running.
            // The result stays 0, the value that tells a caller it was not confirmed.
            sendTo(open, Win32Message::make(win32::WM_CLOSE));
        });
        d.showModal(&host);
    });
    EXPECT_EQ(d.getResult(), 0);
    qelString text;
    // The cells belong to the dialog object and not to its window, so they can still be read after
    // it has closed without OK.
    d.getCellValue(0, q("Item"), text);
    EXPECT_EQ(ascii(text), "Bolts");
}
