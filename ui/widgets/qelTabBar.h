#pragma once
// The row of tabs of a tabbed pane: lays out as many tabs as fit from the
// first visible one, selects a tab on a click and reports it as a
// SelectionEvent. Tabs that do not fit are reached through a ">>" button.

#include <functional>
#include <vector>

#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"

class qelTabbedPaneListener;

// One tab of the bar.
struct TabItem {
    int enabled = 1;
    int visible = 1;
    // The tab's key: used to select it and reported in events.
    qelString name;
    // The text shown; starts as the name, changed by renaming.
    qelString caption;
    // Reported as the event's command id.
    int id = 0;
    qelString extraText;
    // Where the tab was drawn at the last paint.
    qelRect rect;
};

// Asks the user for a new tab name: parent, prompt, in/out value, title;
// answers 1 when confirmed.
using qelTabRenamePrompt = std::function<int(qelComponent*, const qelString&, qelString&, const qelString&)>;

class qelTabBar : public qelComponent {
public:
    // Commands of the right-click menu of a tab.
    static constexpr int renameCommandId = 1;
    static constexpr int languageCommandId = 2;

    qelTabBar();
    ~qelTabBar() override;

    static qelString className() { return qelString(u"qelTabBar"); }

    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseRightPressed(MouseEvent* event) override;

    // Appends an enabled, visible tab; the third argument is not used. No repaint.
    int addTab(const qelString& text, int tabId, int reserved, const qelString& extraText);
    // Selects the first tab of that name (case ignored); false when there is
    // none, it is already selected or it is not visible.
    bool selectTabByName(const qelString& tabName);
    // False for an index outside the list.
    bool selectTab(int index);
    qelString getSelectedTabName() const;
    qelString getTabName(int index) const;
    int getTabCount() const { return static_cast<int>(tabs.size()); }
    int getSelectedTab() const { return selectedTab; }
    TabItem* getTab(int index);
    void setTabEnabled(int index, int flag);
    void setTabVisible(int index, int flag);
    void setListener(qelTabbedPaneListener* value) { listener = value; }
    void setPlusShown(int flag) { plusShown = flag; }

    // The rename prompt (installed by the dialogs layer; without one renaming does nothing).
    static void setRenamePrompt(qelTabRenamePrompt prompt);

    std::vector<TabItem> tabs;
    qelTabbedPaneListener* listener = nullptr;
    int firstVisibleTab = 0;
    int lastVisibleTab = -1;
    int selectedTab = 0;
    int plusShown = 0;
    qelRect plusRect;
    qelRect overflowRect;
    int revealSelected = 0;

private:
    // Width of the tab at index, measured with the current font.
    int tabWidth(qelDrawable* g, int index, int usableWidth);
    // Places the tabs from first on; answers the last placed index. With
    // store the rectangles are kept.
    int layoutFrom(qelDrawable* g, int first, const qelRect& row, int usableRight, bool store);
    void revealSelectedTab(qelDrawable* g, const qelRect& row, int usableRight);
    void drawTab(qelDrawable* g, const TabItem& tab, bool selected);
    void fillTabShape(qelDrawable* g, const qelRect& r, qelColor top);
    int tabAt(int px, int py) const;
    void chooseHiddenTab(MouseEvent* event);
    void moveTabToFront(int index);
    void renameTab(int index);
    void reportSelection();
};
