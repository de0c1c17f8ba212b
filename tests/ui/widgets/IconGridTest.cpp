// The icon grid in a shown frame: cells and tiles as painted, the normal-mode
// clicks and their events, and the design mode's requests to its listener.

#include <string>
#include <vector>

#include "ButtonGridHostFrame.h"
#include "ui/core/qelActionHandler.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/widgets/qelIconGrid.h"

namespace {

using widgetHost::WidgetTest;

// Both kinds of event go into one list in the order they arrive, so a test can check an action and
// a mouse event against each other. An action entry holds the icon's key and then its text, as in
// "action T1 order 17".
struct Events : qelActionHandler, qelMouseHandler {
    void actionPerformed(ActionEvent* e) override { log.push_back("action " + e->extraText.toUtf8() + " " + e->commandText.toUtf8()); }
    // The number at the end is the button of the event; the grid's double click arrives as 2.
    void mouseEvent(MouseEvent* e) override { log.push_back("mouse " + e->extraText.toUtf8() + " " + std::to_string(e->button)); }
    std::vector<std::string> log;
};

// Accepts or refuses every request and notes it.
struct Designer : qelIconGridDesignListener {
    // The key, caption and span are written before the answer goes back, even when accept is 0, so
    // a refusal also shows that the grid drops what was filled in. The span of 2 differs from the
    // single cell clicked, which makes it visible that the grid takes it over.
    int addIconRequested(int row, int column, qelString& key, qelString& caption, qelString&, qelString&, qelColor&,
                         qelColor&, int& columnSpan, int&) override {
        log.push_back("add " + std::to_string(row) + "," + std::to_string(column));
        key = u"T9";
        caption = u"Table 9";
        columnSpan = 2;
        return accept;
    }
    int editIconRequested(int, int, qelString& key, qelString& caption, qelString&, qelString&, qelColor&, qelColor&,
                          int&, int&) override {
        log.push_back("edit " + key.toUtf8());
        caption = u"Edited";
        return accept;
    }
    int deleteIconRequested(int, int, const qelString& key, const qelString&, const qelString&) override {
        log.push_back("delete " + key.toUtf8());
        return accept;
    }
    // A move and a resize both come through this request. Row and column are the wanted place and
    // the spans the wanted size, columns first: "move T9 0,1 2x2" is row 0, column 1, two columns
    // by two rows.
    int moveIconRequested(int row, int column, const qelString& key, int columnSpan, int rowSpan) override {
        log.push_back("move " + key.toUtf8() + " " + std::to_string(row) + "," + std::to_string(column) + " " +
                      std::to_string(columnSpan) + "x" + std::to_string(rowSpan));
        return accept;
    }
    std::vector<std::string> log;
    // 1 grants a request and 0 refuses it; the request is logged either way.
    int accept = 1;
};

const qelColor white(255, 255, 255), black(0, 0, 0), green(0, 160, 0);

class IconGridTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        grid.setActionHandler(&events);
        grid.setMouseHandler(&events);
    }
    qelIconGrid grid;
    Events events;
    Designer designer;
};

TEST_F(IconGridTest, CellsAndTilesOfTheLastPaint) {
    grid.setRowCount(10);
    grid.setColumnCount(10);
    grid.setRowGap(5);
    grid.setColumnGap(5);
    // The numbers are column, row, column span and row span, so the column comes first here, while
    // the listener's requests put the row first. Columns 8 to 10 are asked for, but the last
    // column is 9, which leaves a span of 2.
    grid.addIcon(u"T1", u"Table 1", u"", 8, 0, 3, 1, u"", white, black);
    grid.addIcon(u"T2", u"Table 2", u"", 12, 0, 1, 1, u"", white, black);
    show(grid, 500, 400, [&] {
        const int x0 = grid.getX(), y0 = grid.getY();
        // A wrong count leaves the lambda here, so the indexing below stays in range.
        ASSERT_EQ(grid.cells.size(), 100u);
        EXPECT_EQ(grid.cells[0].rect.x, x0 + 7);
        EXPECT_EQ(grid.cells[0].rect.y, y0 + 7);
        EXPECT_EQ(grid.cells[0].rect.width, 44);
        EXPECT_EQ(grid.cells[0].rect.height, 34);
        // Cells are stored row by row: with 10 columns, index 11 is row 1, column 1. The step to
        // the next column is 44 of cell plus 5 of gap, hence 49.
        EXPECT_EQ(grid.cells[11].rect.x, x0 + 7 + 49);
        // Cut to the grid's edge, and the stored span follows.
        EXPECT_EQ(grid.icons[0].columnSpan, 2);
        // The tile also covers the gap between its two cells, which makes it 93 wide.
        EXPECT_EQ(grid.icons[0].screenRect.width, 2 * 44 + 5);
        EXPECT_EQ(grid.icons[0].screenRect.x, grid.cells[8].rect.x);
        // An icon outside the grid is neither drawn nor hit.
        EXPECT_EQ(grid.icons[1].screenRect.width, 0);
        EXPECT_TRUE(grid.icons[0].background.equals(defaultWindowBackgroundColor()));
    });
}

TEST_F(IconGridTest, ClickHighlightsRightClickActsDoubleClickSendsTheMouseEvent) {
    grid.addIcon(u"T1", u"Table 1", u"order 17", 0, 0, 1, 1, u"", green, white);
    show(grid, 300, 400, [&] {
        // The rectangle comes from the paint, so it is read inside the callback of show and not
        // before it.
        const qelRect r = grid.icons[0].screenRect;
        clickAt(r);
        EXPECT_EQ(grid.highlightedIndex, 0);
        EXPECT_TRUE(events.log.empty());
        rightPress(r.x + 5, r.y + 5);
        doubleClick(r.x + 5, r.y + 5);
        EXPECT_EQ(events.log, (std::vector<std::string>{"action T1 order 17", "mouse T1 2"}));
        grid.setActionOnDoubleClick();
        doubleClick(r.x + 5, r.y + 5);
        // Before this double click the last entry was "mouse T1 2", so an action at the end comes
        // from the changed setting.
        EXPECT_EQ(events.log.back(), "action T1 order 17");
        // A press on an empty cell clears the highlight.
        click(grid.cells[11].rect.x + 5, grid.cells[11].rect.y + 5);
        EXPECT_EQ(grid.highlightedIndex, -1);
    });
}

TEST_F(IconGridTest, LinesGoToEveryIconWithTheKey) {
    grid.addIcon(u"T1", u"A", u"", 0, 0, 1, 1, u"", white, black);
    grid.addIcon(u"t1", u"B", u"", 1, 0, 1, 1, u"", white, black);
    // Keys are compared without regard to case, so the line added under "T1" also lands on the
    // icon "t1". No paint is needed, since the lines are kept with the icons.
    grid.addIconLine(u"T1", u"2 guests");
    EXPECT_EQ(grid.icons[0].lines.size(), 1u);
    EXPECT_EQ(grid.icons[1].lines.size(), 1u);
    grid.clearIconLines(u"t1");
    EXPECT_TRUE(grid.icons[1].lines.empty());
}

TEST_F(IconGridTest, DesignModeAddsSelectsMovesResizesEditsAndDeletesThroughTheListener) {
    grid.setDesignMode(1, &designer);
    show(grid, 300, 400, [&] {
        // The grid has its default three columns here, so cell 4 is row 1, column 1 (1 * 3 + 1).
        // The listener answers with two columns, which reach exactly to the last one.
        click(grid.cells[4].rect.x + 5, grid.cells[4].rect.y + 5);
        ASSERT_EQ(grid.icons.size(), 1u);
        EXPECT_EQ(grid.icons[0].row, 1);
        EXPECT_EQ(grid.icons[0].column, 1);
        EXPECT_EQ(grid.icons[0].columnSpan, 2);
        clickAt(grid.icons[0].screenRect);
        EXPECT_EQ(grid.selectedIndex, 0);
        key(win32::VK_UP);
        // The third argument makes an arrow key resize instead of move. From column 1 a span of 2
        // already touches the right edge, so this key sends no request and leaves no entry in the
        // log.
        key(win32::VK_RIGHT, 0, 1);
        key(win32::VK_DOWN, 0, 1);
        // Left takes one column off: 2x2 becomes 1x2, while the icon stays in column 1.
        key(win32::VK_LEFT, 0, 1);
        EXPECT_EQ(grid.icons[0].row, 0);
        EXPECT_EQ(grid.icons[0].rowSpan, 2);
        EXPECT_EQ(grid.icons[0].columnSpan, 1);
        key(win32::VK_RETURN);
        EXPECT_EQ(grid.icons[0].caption, u"Edited");
        key(win32::VK_DELETE);
        EXPECT_TRUE(grid.icons.empty());
        EXPECT_EQ(grid.selectedIndex, -1);
        EXPECT_EQ(designer.log, (std::vector<std::string>{"add 1,1", "move T9 0,1 2x1", "move T9 0,1 2x2",
                                                          "move T9 0,1 1x2", "edit T9", "delete T9"}));
    });
}

TEST_F(IconGridTest, RefusedRequestsAndRequestsPastTheEdgeChangeNothing) {
    grid.setDesignMode(1, &designer);
    // Column 1 with a span of 2 in row 0 touches both the right edge and the top, so there is no
    // room to widen, to move right or to move up.
    grid.addIcon(u"T1", u"A", u"", 1, 0, 2, 1, u"", white, black);
    show(grid, 300, 400, [&] {
        clickAt(grid.icons[0].screenRect);
        // Already at the right edge: no request at all.
        key(win32::VK_RIGHT, 0, 1);
        key(win32::VK_RIGHT);
        key(win32::VK_UP);
        // Checked while the listener still accepts: the empty log means that the grid did not ask.
        EXPECT_TRUE(designer.log.empty());
        designer.accept = 0;
        key(win32::VK_DOWN);
        key(win32::VK_DELETE);
        click(grid.cells[9].rect.x + 5, grid.cells[9].rect.y + 5);
        ASSERT_EQ(grid.icons.size(), 1u);
        EXPECT_EQ(grid.icons[0].row, 0);
        // The three entries show that the grid did ask this time. Cell 9 in three columns is row
        // 3, column 0.
        EXPECT_EQ(designer.log, (std::vector<std::string>{"move T1 1,1 2x1", "delete T1", "add 3,0"}));
        // Escape deselects.
        clickAt(grid.icons[0].screenRect);
        // The click just before selects the icon anew, so the -1 is the work of Escape, whatever
        // the click on the empty cell did to the selection.
        key(win32::VK_ESCAPE);
        EXPECT_EQ(grid.selectedIndex, -1);
    });
}

TEST_F(IconGridTest, DoubleClickInDesignModeAsksForAnEdit) {
    grid.setDesignMode(1, &designer);
    grid.addIcon(u"T1", u"A", u"", 0, 0, 1, 1, u"", white, black);
    show(grid, 300, 400, [&] {
        const qelRect r = grid.icons[0].screenRect;
        doubleClick(r.x + 5, r.y + 5);
        EXPECT_EQ(designer.log, (std::vector<std::string>{"edit T1"}));
        // In normal mode the same gesture sends a mouse event.
        EXPECT_TRUE(events.log.empty());
    });
}

TEST_F(IconGridTest, DesignMenuEditsOrDeletesTheIconUnderThePointer) {
    grid.setDesignMode(1, &designer);
    grid.addIcon(u"T1", u"A", u"", 0, 0, 1, 1, u"", white, black);
    grid.addIcon(u"T2", u"B", u"", 1, 0, 1, 1, u"", white, black);
    show(grid, 300, 400, [&] {
        // A copy, because the second menu answer removes the icon it was read from.
        const qelRect second = grid.icons[1].screenRect;
        clickAt(second);
        // The answer is queued first, since the menu opens and is answered during the press.
        answerNextMenu(0);
        rightPress(second.x + 5, second.y + 5);
        // Items of the menu: "Edit...", the separator, "Delete...".
        answerNextMenu(2);
        rightPress(second.x + 5, second.y + 5);
        ASSERT_EQ(grid.icons.size(), 1u);
        EXPECT_EQ(grid.icons[0].key, u"T1");
        // The index of the removed icon no longer names another one.
        EXPECT_EQ(grid.selectedIndex, -1);
        EXPECT_EQ(designer.log, (std::vector<std::string>{"edit T2", "delete T2"}));
    });
}

}  // namespace

namespace {

// A screen that reloads its table map while it answers a request.
struct Reloader : Designer {
    // Each new icon has its index as key and lies in the same cell. The callers pass different
    // counts, 32, 4 and 2, so the size of the list tells which reload ran last.
    void reload(int count) {
        grid->removeAllIcons();
        for (int i = 0; i < count; ++i)
            grid->addIcon(qelString::fromInt(i), u"R", u"", 0, 0, 1, 1, u"", white, black);
    }
    int editIconRequested(int row, int column, qelString& key, qelString& caption, qelString& text, qelString& picture,
                          qelColor& background, qelColor& foreground, int& columnSpan, int& rowSpan) override {
        reload(32);
        // The parameters are read after the old icons are gone. The log still has to show "edit
        // T1", so what the grid hands over must not refer into its own list.
        return Designer::editIconRequested(row, column, key, caption, text, picture, background, foreground,
                                           columnSpan, rowSpan);
    }
    int deleteIconRequested(int row, int column, const qelString& key, const qelString& caption,
                            const qelString& text) override {
        reload(2);
        return Designer::deleteIconRequested(row, column, key, caption, text);
    }
    int moveIconRequested(int row, int column, const qelString& key, int columnSpan, int rowSpan) override {
        reload(4);
        return Designer::moveIconRequested(row, column, key, columnSpan, rowSpan);
    }
    // reload works through this pointer, so it is set before design mode is switched on.
    qelIconGrid* grid = nullptr;
};

TEST_F(IconGridTest, AListenerThatReloadsTheIconsWhileAnsweringLeavesTheNewListAlone) {
    Reloader reloader;
    reloader.grid = &grid;
    grid.setDesignMode(1, &reloader);
    grid.addIcon(u"T1", u"A", u"", 0, 0, 1, 1, u"", white, black);
    show(grid, 300, 400, [&] {
        clickAt(grid.icons[0].screenRect);
        key(win32::VK_RETURN);
        ASSERT_EQ(grid.icons.size(), 32u);
        EXPECT_EQ(grid.icons[0].key, u"0");
        EXPECT_EQ(grid.icons[0].caption, u"R") << "the edit of the old icon does not land on a new one";
        // Set by hand, because the 32 icons share one cell and a click could not pick out the
        // sixth.
        grid.selectedIndex = 5;
        key(win32::VK_DOWN);
        ASSERT_EQ(grid.icons.size(), 4u) << "the icon asked about is gone, nothing moves";
        // The request was for row 1. An answer applied to whatever icon is now in the list would
        // show up as a changed row.
        EXPECT_EQ(grid.icons[3].row, 0);
        // Index 3 is the last of the four icons but lies past the end of the two that the listener
        // leaves, so the grid cannot go on using the index it had before the request.
        grid.selectedIndex = 3;
        key(win32::VK_DELETE);
        EXPECT_EQ(grid.icons.size(), 2u) << "the icon asked about is gone already";
        EXPECT_EQ(grid.selectedIndex, -1);
        EXPECT_EQ(reloader.log, (std::vector<std::string>{"edit T1", "move 5 1,0 1x1", "delete 3"}));
    });
}

TEST_F(IconGridTest, ARefusedEditLeavesTheIconAsItWas) {
    grid.setDesignMode(1, &designer);
    grid.addIcon(u"T1", u"A", u"", 0, 0, 1, 1, u"", white, black);
    // The listener writes "Edited" into the caption even when it refuses, so the unchanged "A"
    // shows that the grid takes the values over only after a yes.
    designer.accept = 0;
    show(grid, 300, 400, [&] {
        clickAt(grid.icons[0].screenRect);
        key(win32::VK_RETURN);
        EXPECT_EQ(grid.icons[0].caption, u"A");
        EXPECT_EQ(designer.log, (std::vector<std::string>{"edit T1"}));
    });
}

}  // namespace
