// The tabbed pane: its layout, the page shown for the selected tab, the
// screen's selection handler and the close question to every page.

#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTabbedPane.h"

using namespace basicWidgets;

namespace {

struct Page : qelTablePanel {
    int allowClose = 1;
    int canClose() override { return allowClose; }
};

class TabbedPaneTest : public WidgetHostTest {
protected:
    TabbedPaneTest() {
        for (Page& page : pages) {
            page.addColumn(qelTablePanel::fillSize);
            page.addRow(qelTablePanel::fillSize);
        }
        pane.setSelectionHandler(&selections);
        addRow(pane, 200, 380);
    }
    void addThreeTabs() {
        EXPECT_EQ(pane.addTab(u"General", 1, &pages[0], 0, u""), 0);
        EXPECT_EQ(pane.addTab(u"Stock", 2, &pages[1], 0, u""), 1);
        EXPECT_EQ(pane.addTab(u"Pictures", 3, &pages[2], 0, u""), 2);
    }
    qelTabbedPane pane;
    Page pages[3];
    SelectionRecorder selections;
};

TEST_F(TabbedPaneTest, TabBarTakesTheTopRowAndPagesStartBelowTheGap) {
    addThreeTabs();
    run([&] {
        const qelTabBar& bar = pane.getTabBar();
        EXPECT_LE(bar.getY() - pane.getY(), 1) << "only the panel's row gap above the bar";
        EXPECT_EQ(bar.getHeight(), 35);
        // Rows of 35, 2 and fill with a gap of one pixel between rows.
        EXPECT_EQ(pane.getPages().getY(), bar.getY() + 35 + 1 + 2 + 1);
        EXPECT_GE(pane.getPages().getY() + pane.getPages().getHeight(), pane.getY() + pane.getHeight() - 1);
    });
}

TEST_F(TabbedPaneTest, DisplayingThePaneShowsTheFirstPageAndClicksSwitchPages) {
    addThreeTabs();
    pane.setDisplayed(1);
    EXPECT_TRUE(pages[0].isShowing());
    EXPECT_FALSE(pages[1].isShowing());
    run([&] {
        const TabItem* stock = pane.getTabBar().getTab(1);
        click(stock->rect.x + stock->rect.width / 2, stock->rect.y + 10);
        EXPECT_TRUE(pages[1].isShowing());
        EXPECT_FALSE(pages[0].isShowing());
        EXPECT_FALSE(pages[2].isShowing());
        pane.setDisplayed(1);
        EXPECT_TRUE(pages[0].isShowing()) << "displaying again selects the first tab";
    });
    ASSERT_EQ(selections.events.size(), 2u);
    EXPECT_EQ(selections.events[0].commandId, 2);
    EXPECT_EQ(str(selections.events[0].selectedExtraText), u"Stock");
    EXPECT_EQ(str(selections.events[1].selectedExtraText), u"General");
}

TEST_F(TabbedPaneTest, SelectTabIgnoresLetterCaseAndUnknownTitlesChangeNothing) {
    addThreeTabs();
    pane.selectTab(u"PICTURES");
    EXPECT_TRUE(pages[2].isShowing());
    EXPECT_EQ(str(pane.getSelectedTitle()), u"Pictures");
    pane.selectTab(u"Reports");
    EXPECT_TRUE(pages[2].isShowing());
    EXPECT_EQ(str(pane.getSelectedTitle()), u"Pictures");
    EXPECT_EQ(selections.events.size(), 1u);
}

TEST_F(TabbedPaneTest, CanCloseAsksEveryPageEvenHiddenOnes) {
    addThreeTabs();
    EXPECT_EQ(pane.canClose(), 1);
    pages[2].allowClose = 0;
    EXPECT_FALSE(pages[2].isShowing());
    EXPECT_EQ(pane.canClose(), 0);
}

TEST_F(TabbedPaneTest, TitlesByIndexAndANullPage) {
    addThreeTabs();
    EXPECT_EQ(pane.addTab(u"Nothing", 4, nullptr, 0, u""), -1);
    EXPECT_EQ(pane.getTabBar().getTabCount(), 3);
    EXPECT_EQ(str(pane.getTabTitle(1)), u"Stock");
    EXPECT_EQ(str(pane.getTabTitle(-1)), u"");
    EXPECT_EQ(str(pane.getTabTitle(3)), u"");
    EXPECT_EQ(pane.tabRequested(), -1);
    EXPECT_EQ(str(pane.getClassName()), u"qelTabbedPane");
}

}  // namespace
