#pragma once
// The tab control of multi-page screens: a tab bar on top and below it a card
// panel that shows the page of the selected tab. Pages are found by title.

#include "foundation/qelString.h"
#include "ui/core/qelCardPanel.h"
#include "ui/core/qelSelectionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelTabBar.h"
#include "ui/widgets/qelTabbedPaneListener.h"

class qelTabbedPane : public qelTablePanel, public qelSelectionHandler, public qelTabbedPaneListener {
public:
    // Height of the tab bar row and of the gap under it.
    static constexpr int tabBarHeight = 35;
    static constexpr int gapHeight = 2;

    qelTabbedPane();
    ~qelTabbedPane() override;

    static qelString className() { return qelString(u"qelTabbedPane"); }

    // Both select the first tab (setDisplayed only for a non-zero flag).
    void onDisplayed() override;
    void setDisplayed(int flag) override;
    // What the page stack answers: 0 when any page refuses.
    int canClose() override;

    // -1 for a null page; otherwise the new tab's index. The page becomes a card named title.
    int addTab(const qelString& title, int tabId, qelComponent* page, int reserved, const qelString& extraText);
    // Selects the tab with that title (case ignored) and shows its page.
    void selectTab(const qelString& title);
    qelString getTabTitle(int index) const;
    qelString getSelectedTitle() const { return tabBar.getSelectedTabName(); }

    // The tab bar's selection: shows the page, then tells the pane's own handler.
    void selectionChanged(SelectionEvent* event) override;
    // No outer listener is ever attached: -1.
    int tabRequested() override;

    qelTabBar& getTabBar() { return tabBar; }
    qelCardPanel& getPages() { return pages; }

private:
    void showSelectedPage();

    qelTabBar tabBar;
    qelCardPanel pages;
    qelTabbedPaneListener* outerListener = nullptr;
};
