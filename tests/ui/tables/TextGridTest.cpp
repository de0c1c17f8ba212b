// The text grid: cells padded and spaced as set, widths shared by weight,
// rows as high as their tallest font, cells drawn whole or not at all.

#include "TableTestSupport.h"
#include "ui/core/qelFont.h"
#include "ui/tables/qelTextGrid.h"

using namespace tableTests;
using namespace dialogTests;

namespace {

// The pixel checks can tell a drawn cell from bare grid just as long as this grey differs from the
// background underneath.
const qelColor kGreyCell(231, 231, 231);
const qelColor kBlue(0, 0, 200);

class TextGridTest : public TableHostTest {};

// Weights go in through addColumn, while width holds pixels, so the tests read it after a run that
// has repainted the grid.
std::vector<int> widthsOf(const qelTextGrid& g) {
    std::vector<int> w;
    for (const qelTextGrid::Column& c : g.getColumns()) w.push_back(c.width);
    return w;
}

}  // namespace

TEST_F(TextGridTest, SetCellPadsTheRowSpacesTheTextAndFillsInTheDefaults) {
    qelTextGrid g;
    EXPECT_EQ(ascii(g.getClassName()), "qelTextGrid");
    EXPECT_FALSE(g.isFocusable());
    EXPECT_EQ(g.addColumn(30), 0);
    EXPECT_EQ(g.addColumn(40), 1);
    EXPECT_EQ(g.addRow(15), 0);
    g.setCell(0, 1, q("Total"), 2, 1, 0, qelString(), 0, 1, kGreyCell, kBlue);
    ASSERT_EQ(g.getRows()[0].cells.size(), 2u) << "the row is padded up to the column count";
    const qelTextGrid::Cell& padded = g.getRows()[0].cells[0];
    EXPECT_EQ(ascii(padded.fontName), "Arial");
    // A cell made by padding starts at 12 points, which is separate from the size setCell puts in
    // for a size below 1.
    EXPECT_EQ(padded.pointSize, 12);
    EXPECT_EQ(basicWidgets::rgb(padded.background), basicWidgets::rgb(defaultWindowBackgroundColor()));
    const qelTextGrid::Cell& set = g.getRows()[0].cells[1];
    EXPECT_EQ(ascii(set.text), "Total ");
    EXPECT_EQ(ascii(set.fontName), "Arial") << "an empty font name";
    EXPECT_EQ(set.pointSize, defaultFontSize()) << "a size below 1";
    EXPECT_EQ(set.frame, 1);

    struct Case {
        int alignment;
        const char* shown;
    };
    // The alignment decides where one space is added: 0 puts it before the text, 2 after it, and 1
    // or the unlisted 4 leave the text as given.
    for (const Case& c : {Case{0, " Total"}, Case{2, "Total "}, Case{1, "Total"}, Case{4, "Total"}}) {
        g.setCell(0, 0, q("Total"), c.alignment, 0, 0, q("Courier New"), -1, 0, kGreyCell, kBlue);
        EXPECT_EQ(ascii(g.getRows()[0].cells[0].text), c.shown) << c.alignment;
    }
    EXPECT_EQ(g.getRows()[0].cells[0].pointSize, 10);

    g.addColumn(30);
    EXPECT_EQ(g.getRows()[0].cells.size(), 2u) << "a later column is padded only by the next setCell";
    // There are three columns and one row now, so column 3, row 1 and row -1 are each just
    // outside. The row still has two cells afterwards, which shows that the indexes are checked
    // before any padding is done.
    g.setCell(0, 3, q("x"), 0, 0, 0, qelString(), 10, 0, kGreyCell, kBlue);
    g.setCell(1, 0, q("x"), 0, 0, 0, qelString(), 10, 0, kGreyCell, kBlue);
    g.setCell(-1, 0, q("x"), 0, 0, 0, qelString(), 10, 0, kGreyCell, kBlue);
    EXPECT_EQ(g.getRows()[0].cells.size(), 2u) << "indexes out of range are ignored";
    g.setCell(0, 2, q("x"), 0, 0, 0, qelString(), 10, 0, kGreyCell, kBlue);
    EXPECT_EQ(g.getRows()[0].cells.size(), 3u);
    g.clear();
    EXPECT_TRUE(g.getRows().empty());
    EXPECT_TRUE(g.getColumns().empty());
}

TEST_F(TextGridTest, WidthsFollowTheWeightsAndRowsStackAtTheirHeights) {
    qelTextGrid g;
    g.addColumn(30);
    g.addColumn(40);
    g.addColumn(30);
    const int r0 = g.addRow(15);
    const int r1 = g.addRow(50);
    const int r2 = g.addRow(15);
    for (int r : {r0, r1, r2})
        for (int c = 0; c < 3; ++c) g.setCell(r, c, q("Cell"), 0, 0, 0, qelString(), 10, 1, kGreyCell, kBlue);
    g.setCaptionShown(1);
    addRow(g, 100, 399);
    qelColor firstCell, secondRow, leftover, cutRow, outline;
    run([&] {
        g.repaint();
        // The cells start 10 pixels inside the grid on both axes. With 10 off each side, a width
        // of 399 leaves 379 to share.
        const int x = g.getX() + 10, y = g.getY() + 10;
        firstCell = pixel(x + 1, y + 3);
        // Row 0 is as high as its font, row 1 starts one pixel below it and is 50 high.
        secondRow = pixel(x + 1, y + 40);
        // The shares are rounded down: 379 * 30 / 100 gives 113 and 379 * 40 / 100 gives 151.
        // Together the columns cover 377 pixels, so offsets 377 and 378 belong to no cell.
        leftover = pixel(x + 378, y + 3);
        cutRow = pixel(x + 1, g.getY() + 84);
        outline = pixel(g.getX(), g.getY() + 50);
    });
    EXPECT_EQ(widthsOf(g), (std::vector<int>{113, 151, 113})) << "inner width 379";
    EXPECT_EQ(basicWidgets::rgb(firstCell), basicWidgets::rgb(kGreyCell));
    EXPECT_EQ(basicWidgets::rgb(secondRow), basicWidgets::rgb(kGreyCell));
    EXPECT_NE(basicWidgets::rgb(leftover), basicWidgets::rgb(kGreyCell)) << "the 2 pixels left over stay empty";
    EXPECT_NE(basicWidgets::rgb(cutRow), basicWidgets::rgb(kGreyCell)) << "a row that does not fit is not drawn";
    EXPECT_EQ(basicWidgets::rgb(outline), "128,128,128");
}

// A share computed as weight over sum would divide by zero here, so the grid needs a separate rule
// for this case. The inner width is 300 - 20 = 280, which gives 140 for each of the two columns.
TEST_F(TextGridTest, WeightsSummingToZeroShareTheWidthEqually) {
    qelTextGrid g;
    g.addColumn(0);
    g.addColumn(0);
    g.addRow(15);
    g.setCell(0, 1, q("B"), 0, 0, 0, qelString(), 10, 0, kGreyCell, kBlue);
    addRow(g, 60, 300);
    run([&] { g.repaint(); });
    EXPECT_EQ(widthsOf(g), (std::vector<int>{140, 140}));
}
