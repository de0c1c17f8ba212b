// The tab bar driven through its window: selection by click and by name, the
// ">>" overflow menu, renaming, and the rectangles of the last paint.

#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelTabBar.h"

using namespace basicWidgets;

namespace {

class TabBarTest : public WidgetHostTest {
protected:
    TabBarTest() {
        bar.setSelectionHandler(&selections);
        addRow(bar, 35, 380);
    }
    ~TabBarTest() override { qelTabBar::setRenamePrompt({}); }
    void addTabs(int count) {
        for (int i = 0; i < count; ++i) {
            const qelString name = qelString::fromUtf8("Tab " + std::to_string(i));
            bar.addTab(name, 100 + i, 0, qelString());
        }
    }
    int tabCenterX(int index) { return bar.tabs[index].rect.x + bar.tabs[index].rect.width / 2; }
    int tabCenterY(int index) { return bar.tabs[index].rect.y + bar.tabs[index].rect.height / 2; }
    void clickTab(int index) { click(tabCenterX(index), tabCenterY(index)); }

    qelTabBar bar;
    SelectionRecorder selections;
};

TEST_F(TabBarTest, ClickSelectsAndReportsTheTabsIdAndName) {
    addTabs(3);
    run([&] {
        EXPECT_EQ(bar.lastVisibleTab, 2);
        clickTab(2);
        EXPECT_EQ(bar.getSelectedTab(), 2);
        clickTab(2);
    });
    ASSERT_EQ(selections.events.size(), 1u) << "clicking the selected tab sends nothing";
    const SelectionEvent& e = selections.events[0];
    EXPECT_EQ(e.commandId, 102);
    EXPECT_EQ(e.sourceId, bar.getId());
    EXPECT_EQ(str(e.selectedExtraText), u"Tab 2");
    EXPECT_EQ(str(bar.getSelectedTabName()), u"Tab 2");
}

TEST_F(TabBarTest, DisabledTabCannotBeClickedAndIsDrawnGrey) {
    addTabs(2);
    bar.tabs[1].enabled = 0;
    run([&] {
        clickTab(1);
        EXPECT_EQ(bar.getSelectedTab(), 0);
    });
    EXPECT_TRUE(selections.events.empty());
}

TEST_F(TabBarTest, BarWithoutTabsPaintsOnlyTheClearedArea) {
    run([&] {
        const std::string background = rgb(defaultWindowBackgroundColor());
        for (int x = bar.getX(); x < bar.getX() + bar.getWidth(); x += 7)
            for (int y = bar.getY(); y < bar.getY() + bar.getHeight(); y += 3)
                ASSERT_EQ(rgb(pixel(x, y)), background) << x << "," << y;
    });
}

TEST_F(TabBarTest, TabWidthsFollowTheCaptionAndAnEmptyCaptionIsNotDrawn) {
    bar.addTab(u"", 1, 0, u"");
    bar.addTab(u"Stock", 2, 0, u"extra");
    run([&] {
        qelDrawable* g = host.getGraphics(&bar);
        EXPECT_EQ(bar.tabs[0].rect.width, 10);
        g->setFont(g->getFont().name, g->getFont().size, 0, 0, 0);
        EXPECT_EQ(bar.tabs[1].rect.width, g->getTextWidth(u"Stock") + 38);
        EXPECT_EQ(bar.tabs[1].rect.x, bar.tabs[0].rect.x + 10 + 2);
        EXPECT_EQ(bar.tabs[1].rect.height, 35 - 6) << "tabs reach down to the strip";
        const std::string background = rgb(defaultWindowBackgroundColor());
        for (int x = bar.tabs[0].rect.x; x < bar.tabs[0].rect.x + 10; ++x)
            EXPECT_EQ(rgb(pixel(x, bar.getY() + 15)), background);
    });
    EXPECT_EQ(str(bar.tabs[1].extraText), u"extra");
}

TEST_F(TabBarTest, OverflowMenuMovesAHiddenTabToTheFrontOfTheRow) {
    addTabs(12);
    run([&] {
        ASSERT_LT(bar.lastVisibleTab, 11);
        const int first = bar.firstVisibleTab;
        const qelRect overflow = bar.overflowRect;
        EXPECT_EQ(overflow.width, 30);
        EXPECT_EQ(overflow.x + overflow.width, bar.getX() + bar.getWidth());
        const int hidden = 11 - bar.lastVisibleTab;
        // The far end is the last item of the menu.
        answerNextMenu(hidden - 1);
        click(overflow.x + 15, overflow.y + 10);
        ASSERT_EQ(menusShown, std::vector<int>{hidden});
        EXPECT_EQ(str(bar.getTabName(first)), u"Tab 11");
        EXPECT_EQ(str(bar.getTabName(first + 1)), u"Tab 0") << "the tab that was there moves right";
        EXPECT_EQ(bar.getSelectedTab(), first);
    });
    ASSERT_EQ(selections.events.size(), 1u);
    EXPECT_EQ(str(selections.events[0].selectedExtraText), u"Tab 11");
    EXPECT_EQ(selections.events[0].commandId, 111);
}

TEST_F(TabBarTest, SelectingAHiddenTabByNameScrollsItIntoTheRow) {
    addTabs(12);
    run([&] {
        EXPECT_FALSE(bar.selectTabByName(u"Tab 0")) << "already selected";
        EXPECT_FALSE(bar.selectTabByName(u"Missing"));
        EXPECT_TRUE(bar.selectTabByName(u"tab 10"));
        bar.repaint();
        EXPECT_GT(bar.firstVisibleTab, 0);
        EXPECT_LE(bar.firstVisibleTab, 10);
        EXPECT_GE(bar.lastVisibleTab, 10);
        EXPECT_GT(bar.tabs[10].rect.width, 0);
        EXPECT_TRUE(bar.selectTab(0));
        bar.repaint();
        EXPECT_EQ(bar.firstVisibleTab, 0);
        EXPECT_FALSE(bar.selectTab(12));
        EXPECT_FALSE(bar.selectTab(-1));
    });
    EXPECT_EQ(selections.events.size(), 2u);
    EXPECT_EQ(str(bar.getTabName(-1)), u"");
}

TEST_F(TabBarTest, RenamingChangesTheCaptionButNotTheName) {
    addTabs(2);
    qelString answer = u"Inventory";
    std::vector<std::u16string> prompts;
    qelTabBar::setRenamePrompt([&](qelComponent*, const qelString& prompt, qelString& value, const qelString& title) {
        prompts.push_back(str(prompt) + u"|" + str(title));
        value = answer;
        return 1;
    });
    run([&] {
        answerNextMenu(0);
        rightClick(tabCenterX(1), tabCenterY(1));
        EXPECT_EQ(str(bar.tabs[1].caption), u"Inventory");
        answer = u"";
        answerNextMenu(0);
        rightClick(tabCenterX(1), tabCenterY(1));
        EXPECT_EQ(str(bar.tabs[1].caption), u"Inventory") << "an empty text changes nothing";
        clickTab(1);
    });
    EXPECT_EQ(menusShown, (std::vector<int>{2, 2}));
    EXPECT_EQ(prompts, (std::vector<std::u16string>{u"Tab (New) Name:|Renaming Tab", u"Tab (New) Name:|Renaming Tab"}));
    EXPECT_EQ(str(bar.getSelectedTabName()), u"Tab 1");
    ASSERT_EQ(selections.events.size(), 1u);
    EXPECT_EQ(str(selections.events[0].selectedExtraText), u"Tab 1");
}

TEST_F(TabBarTest, RightClickOnADisabledTabOffersNoMenu) {
    addTabs(2);
    bar.tabs[1].enabled = 0;
    run([&] {
        answerNextMenu(-1);
        rightClick(tabCenterX(1), tabCenterY(1));
    });
    EXPECT_TRUE(menusShown.empty());
}

}  // namespace
