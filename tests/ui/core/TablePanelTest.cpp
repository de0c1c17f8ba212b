// Table panel layout on the worked examples: fixed and fill columns, sharing,
// shrinking, clamped cells, height caps, maximum widths and titled panels.

#include <gtest/gtest.h>

#include <filesystem>

#include "DrawTestSupport.h"
#include "ui/core/qelTablePanel.h"

namespace {

using Sizes = std::vector<int>;
constexpr int fill = qelTablePanel::fillSize;

struct ColumnCase {
    const char* what;
    std::vector<std::pair<int, int>> columns;  // declared size, maxFillSize
    int width;
    Sizes sizes;
    Sizes positions;
};

Sizes sizesOf(const qelTablePanel& p) {
    Sizes s;
    for (const auto& c : p.getColumns()) s.push_back(c.size);
    return s;
}

Sizes positionsOf(const qelTablePanel& p) {
    Sizes s;
    for (const auto& c : p.getColumns()) s.push_back(c.position);
    return s;
}

TEST(TablePanelLayout, ColumnSizesFollowTheSharingAndShrinkingRules) {
    const ColumnCase cases[] = {
        {"fixed, fill, fixed", {{100, 0}, {fill, 0}, {100, 0}}, 402, {100, 200, 100}, {7, 108, 309}},
        {"three fills share 10", {{fill, 0}, {fill, 0}, {fill, 0}}, 12, {4, 3, 3}, {7, 12, 16}},
        {"capped and free fill", {{fill, 50}, {fill, 0}}, 301, {50, 250}, {7, 58}},
        {"both capped: no cap", {{fill, 50}, {fill, 50}}, 301, {150, 150}, {7, 158}},
        {"shrink 100 and 50 to 100", {{100, 0}, {50, 0}}, 101, {66, 34}, {7, 74}},
        {"excess below one percent", {{600, 0}, {400, 0}}, 1000, {600, 400}, {7, 608}},
        {"no fill: space stays empty", {{50, 0}}, 300, {50}, {7}},
        {"negative size is a fill", {{-1, 0}, {20, 0}}, 101, {80, 20}, {7, 88}},
        {"fills get nothing when fixed overflow", {{80, 0}, {fill, 0}}, 60, {59, 0}, {7, 67}},
    };
    for (const ColumnCase& c : cases) {
        qelTablePanel panel;
        for (auto [size, maxFill] : c.columns) panel.addColumn(size, maxFill);
        panel.addRow(fill);
        panel.layout(7, 3, c.width, 50);
        EXPECT_EQ(sizesOf(panel), c.sizes) << c.what;
        EXPECT_EQ(positionsOf(panel), c.positions) << c.what;
    }
}

TEST(TablePanelLayout, RowsUseTheSameRulesWithTheirInsets) {
    qelTablePanel panel;
    panel.addColumn(fill);
    EXPECT_EQ(panel.addRow(20), 0);
    EXPECT_EQ(panel.addRow(fill), 1);
    EXPECT_EQ(panel.addRow(30), 2);
    panel.setInsets(4, 5, 6, 7);
    panel.layout(0, 10, 100, 114);
    // available = 114 - 2 - 5 - 7 = 100: the fill row gets 50.
    std::vector<int> heights, tops;
    for (const auto& r : panel.getRows()) {
        heights.push_back(r.size);
        tops.push_back(r.position);
    }
    EXPECT_EQ(heights, (Sizes{20, 50, 30}));
    EXPECT_EQ(tops, (Sizes{15, 36, 87}));
}

// A child with a class name of its own kind.
class Kind : public qelComponent {
public:
    explicit Kind(const char16_t* name = u"qelLabel") { className = name; }
};

Sizes boundsOf(const qelComponent& c) { return {c.x, c.y, c.width, c.height}; }

TEST(TablePanelLayout, SingleFillCellGivesItsOnlyChildTheInnerRectangle) {
    qelTablePanel panel;
    panel.addColumn(fill);
    panel.addRow(fill);
    panel.setInsets(10, 20, 30, 40);
    Kind field(u"qelTextField");
    panel.add(&field, 0, 0);
    panel.layout(5, 6, 300, 200);
    EXPECT_EQ(boundsOf(field), (Sizes{15, 26, 260, 140}));  // no height cap for the only child
    Kind second;
    panel.add(&second, 0, 0);
    panel.layout(5, 6, 300, 200);
    EXPECT_EQ(boundsOf(field), (Sizes{15, 26, 260, 30}));
    EXPECT_EQ(boundsOf(second), (Sizes{15, 26, 260, 140}));
}

TEST(TablePanelLayout, CellsAndSpansAreClampedAndWrittenBack) {
    qelTablePanel panel;
    for (int i = 0; i < 3; ++i) panel.addColumn(50);
    panel.addRow(40);
    Kind far, wide, zero, negative;
    panel.add(&far, 5, 0);
    panel.add(&wide, 1, 0, 4, 1);
    panel.add(&zero, 0, 0, 0, 0);
    panel.add(&negative, -3, 9);
    panel.layout(0, 0, 200, 100);
    EXPECT_EQ((Sizes{far.cellColumn, far.columnSpan}), (Sizes{2, 1}));
    EXPECT_EQ((Sizes{wide.cellColumn, wide.columnSpan}), (Sizes{1, 2}));
    EXPECT_EQ((Sizes{zero.columnSpan, zero.rowSpan}), (Sizes{1, 1}));
    EXPECT_EQ((Sizes{negative.cellColumn, negative.cellRow}), (Sizes{0, 0}));
    EXPECT_EQ(far.savedCellColumn, 5);
    EXPECT_EQ(boundsOf(far), (Sizes{102, 0, 50, 40}));
    EXPECT_EQ(boundsOf(wide), (Sizes{51, 0, 101, 40}));  // the span takes the gap between its columns
}

TEST(TablePanelLayout, OneLineKindsAreCappedAtThirtyAndMaxWidthKeepsTheLeft) {
    qelTablePanel panel;
    panel.addColumn(200);
    panel.addRow(40);
    panel.addRow(30);
    Kind tall(u"qelTextField"), exact(u"QELCOMBOBOX"), label, narrow;
    panel.add(&tall, 0, 0);
    panel.add(&exact, 0, 1);
    panel.add(&label, 0, 0);
    panel.add(&narrow, 0, 1, 1, 1, 80);
    panel.layout(0, 0, 200, 71);
    EXPECT_EQ(boundsOf(tall), (Sizes{0, 0, 200, 30}));
    EXPECT_EQ(boundsOf(exact), (Sizes{0, 41, 200, 30}));
    EXPECT_EQ(boundsOf(label), (Sizes{0, 0, 200, 40}));
    EXPECT_EQ(boundsOf(narrow), (Sizes{0, 41, 80, 30}));
}

TEST(TablePanelLayout, AddIgnoresNullAndDoublesAndSetsTheParent) {
    qelTablePanel panel;
    Kind child;
    panel.add(nullptr, 0, 0);
    panel.add(&child, 0, 0, 1, 1, 0);
    panel.add(&child, 1, 1);
    EXPECT_EQ(panel.getChildCount(), 1);
    EXPECT_EQ(child.getParent(), &panel);
    EXPECT_EQ(child.getParentId(), panel.getId());
    EXPECT_EQ(child.getMaxWidth(), -1);
    EXPECT_EQ(child.cellColumn, 0);
}

TEST(TablePanelLayout, HiddenChildrenAndPanelsWithoutTracksGetEmptyBounds) {
    qelTablePanel panel;
    Kind child;
    panel.add(&child, 0, 0);
    panel.layout(10, 20, 100, 100);  // no columns or rows yet
    EXPECT_EQ(boundsOf(child), (Sizes{10, 20, 0, 0}));
    panel.addColumn(fill);
    panel.addRow(fill);
    Kind other;
    panel.add(&other, 0, 0);
    child.visible = 0;
    panel.layout(10, 20, 100, 100);
    EXPECT_EQ(boundsOf(child), (Sizes{0, 0, 0, 0}));
    EXPECT_EQ(boundsOf(other), (Sizes{10, 20, 100, 100}));
}

TEST(TablePanelDisplay, DisplayedFlagGoesDownTheTreeAndVisibleHidesTheBranch) {
    qelTablePanel outer;
    qelTablePanel inner;
    Kind leaf;
    outer.add(&inner, 0, 0);
    inner.add(&leaf, 0, 0);
    outer.setDisplayed(0);
    EXPECT_FALSE(inner.isShowing());
    EXPECT_FALSE(leaf.isShowing());
    outer.setDisplayed(1);
    EXPECT_TRUE(leaf.isShowing());
    inner.setVisible(0);
    EXPECT_EQ(leaf.displayed, 0);
    EXPECT_EQ(inner.displayed, 0);
    EXPECT_EQ(outer.displayed, 1);
    leaf.setVisible(0);  // a plain component only changes its own flag
    EXPECT_EQ(leaf.displayed, 0);
    inner.setVisible(1);
    EXPECT_EQ(leaf.displayed, 1);
    EXPECT_FALSE(leaf.isShowing());
}

class TablePanelPaint : public ::testing::Test {
protected:
    drawTests::DrawSurface surface{320, 200};
};

TEST_F(TablePanelPaint, UntitledPanelLaysOutOnePixelIn) {
    qelTablePanel panel;
    panel.addColumn(fill);
    panel.addRow(fill);
    Kind child;
    panel.add(&child, 0, 0);
    panel.setBounds(10, 10, 200, 100);
    panel.paintComponent(&surface.g);
    EXPECT_EQ(boundsOf(child), (Sizes{11, 11, 198, 98}));
    EXPECT_TRUE(child.isPainted());
}

TEST_F(TablePanelPaint, TitledPanelWithEmptyTitleDrawsOnlyAGreyFrame) {
    qelTablePanel panel;
    panel.addColumn(fill);
    panel.addRow(fill);
    Kind child;
    panel.add(&child, 0, 0);
    panel.setCaptionShown(1);
    panel.setBounds(10, 10, 200, 100);
    panel.paintComponent(&surface.g);
    EXPECT_EQ(boundsOf(child), (Sizes{20, 15, 180, 90}));
    const qelColor grey(128, 128, 128);
    EXPECT_TRUE(surface.is(10, 10, grey));
    EXPECT_TRUE(surface.is(209, 109, grey));
    EXPECT_TRUE(surface.is(100, 10, grey));
}

TEST_F(TablePanelPaint, TitledPanelDrawsItsTitleStripAboveTheChildren) {
    qelTablePanel panel;
    panel.addColumn(fill);
    panel.addRow(fill);
    Kind child;
    panel.add(&child, 0, 0);
    panel.setTitle(u"Customer Details");
    panel.setBounds(10, 10, 300, 120);
    panel.paintComponent(&surface.g);
    const qelRect title = panel.getTitleRect();
    EXPECT_EQ((Sizes{title.x, title.y, title.width}), (Sizes{10, 10, 300}));
    EXPECT_GT(title.height, 8);
    EXPECT_EQ(boundsOf(child), (Sizes{20, 10 + title.height + 5, 280, 120 - title.height - 10}));
    // The title text is drawn in the strip: some pixel there is neither the strip nor the frame.
    const qelRect inner(title.x + 2, title.y + 2, title.width - 4, title.height - 4);
    int inked = 0;
    const qelColor strip = surface.g.getPixel(title.x + 2, title.y + 2);
    for (int y = inner.y; y < inner.y + inner.height; ++y)
        for (int x = inner.x; x < inner.x + inner.width; ++x)
            if (!surface.g.getPixel(x, y).equals(strip)) ++inked;
    EXPECT_GT(inked, 20);
    const std::filesystem::path out = std::filesystem::path(QEL_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(out);
    const std::u16string path = (out / "table-panel-title.png").u16string();
    EXPECT_TRUE(surface.g.savePng(qelString(std::u16string_view(path))));
}

}  // namespace
