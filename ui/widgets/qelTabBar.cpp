#include "ui/widgets/qelTabBar.h"

#include <algorithm>

#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTheme.h"
#include "ui/core/qelTranslation.h"
#include "ui/core/qelWindow.h"
#include "ui/widgets/qelPopupMenu.h"
#include "ui/widgets/qelTabbedPaneListener.h"

namespace {

constexpr int stripHeight = 6;
constexpr int sideButtonWidth = 30;
constexpr int tabGap = 2;
constexpr int captionPadding = 38;
constexpr int emptyTabWidth = 10;
constexpr int minDrawnWidth = 22;
constexpr int cornerCut = 10;
constexpr int flatBarHeight = 4;

const qelColor stripTop(114, 116, 118);
const qelColor stripBottom(80, 82, 84);
const qelColor selectedTop(90, 92, 94);
const qelColor otherTop(229, 229, 229);
const qelColor outlineGrey(148, 148, 148);
const qelColor disabledGrey(128, 128, 128);
const qelColor flatBar(255, 255, 0);

qelTabRenamePrompt& renamePrompt() {
    static qelTabRenamePrompt prompt;
    return prompt;
}

qelColor darker(const qelColor& c, int by) {
    return qelColor(std::max(0, c.red - by), std::max(0, c.green - by), std::max(0, c.blue - by));
}

void drawSideButton(qelDrawable* g, const qelRect& r, const char16_t* caption) {
    g->drawButton(r, caption, 1, 0, 0, 1, qelString(), 0, themeButtonBackgroundColor(),
                  themeButtonForegroundColor(), 0, 0, 1);
}

}  // namespace

void qelTabBar::setRenamePrompt(qelTabRenamePrompt prompt) { renamePrompt() = std::move(prompt); }

qelTabBar::qelTabBar() {
    qelComponent::className = className();
    selectionHandler = nullptr;
}

qelTabBar::~qelTabBar() = default;

int qelTabBar::addTab(const qelString& text, int tabId, int, const qelString& extraText) {
    TabItem tab;
    tab.name = text;
    tab.caption = text;
    tab.id = tabId;
    tab.extraText = extraText;
    tabs.push_back(tab);
    return getTabCount() - 1;
}

TabItem* qelTabBar::getTab(int index) {
    if (index < 0 || index >= getTabCount()) return nullptr;
    return &tabs[static_cast<std::size_t>(index)];
}

void qelTabBar::setTabEnabled(int index, int flag) {
    if (TabItem* tab = getTab(index)) tab->enabled = flag;
    repaint();
}

void qelTabBar::setTabVisible(int index, int flag) {
    if (TabItem* tab = getTab(index)) tab->visible = flag;
    repaint();
}

bool qelTabBar::selectTabByName(const qelString& tabName) {
    int found = -1;
    for (int i = 0; i < getTabCount() && found < 0; ++i)
        if (tabs[static_cast<std::size_t>(i)].name.equalsNoCase(tabName)) found = i;
    if (found < 0 || found == selectedTab || !tabs[static_cast<std::size_t>(found)].visible) return false;
    selectedTab = found;
    if (found > lastVisibleTab) {
        lastVisibleTab = found;
        revealSelected = 1;
    }
    if (found < firstVisibleTab) firstVisibleTab = found;
    repaint();
    reportSelection();
    return true;
}

bool qelTabBar::selectTab(int index) {
    if (index < 0 || index >= getTabCount()) return false;
    return selectTabByName(tabs[static_cast<std::size_t>(index)].name);
}

qelString qelTabBar::getSelectedTabName() const { return getTabName(selectedTab); }

qelString qelTabBar::getTabName(int index) const {
    if (index < 0 || index >= getTabCount()) return qelString();
    return tabs[static_cast<std::size_t>(index)].name;
}

void qelTabBar::reportSelection() {
    if (!selectionHandler || selectedTab < 0 || selectedTab >= getTabCount()) return;
    const TabItem& tab = tabs[static_cast<std::size_t>(selectedTab)];
    SelectionEvent event;
    event.commandId = tab.id;
    event.sourceId = getId();
    event.selectedExtraText = tab.name;
    fireSelectionChanged(&event);
}

// --- layout and painting ---

int qelTabBar::tabWidth(qelDrawable* g, int index, int usableWidth) {
    const TabItem& tab = tabs[static_cast<std::size_t>(index)];
    if (tab.caption.isEmpty()) return std::min(emptyTabWidth, usableWidth);
    g->setFont(defaultFontName(), defaultFontSize(), index == selectedTab ? 1 : 0, 0, 0);
    const int w = g->getTextWidth(tab.caption) + captionPadding;
    return std::min(w, usableWidth);
}

int qelTabBar::layoutFrom(qelDrawable* g, int first, const qelRect& row, int usableRight, bool store) {
    int last = first - 1;
    int left = row.x;
    bool rowEnded = false;
    for (int i = 0; i < getTabCount(); ++i) {
        TabItem& tab = tabs[static_cast<std::size_t>(i)];
        const bool placeable = i >= first && tab.visible && !rowEnded;
        int w = placeable ? tabWidth(g, i, usableRight - row.x) : 0;
        if (placeable && left + w > usableRight) rowEnded = true;
        if (!placeable || rowEnded) {
            if (store) tab.rect = qelRect();
            continue;
        }
        if (store) tab.rect = qelRect(left, row.y, w, row.height);
        last = i;
        left += w + tabGap;
    }
    return last;
}

void qelTabBar::revealSelectedTab(qelDrawable* g, const qelRect& row, int usableRight) {
    int firstFlagged = 0;
    while (firstFlagged < getTabCount() && !tabs[static_cast<std::size_t>(firstFlagged)].visible) ++firstFlagged;
    for (int first = firstFlagged; first < getTabCount(); ++first) {
        const int last = layoutFrom(g, first, row, usableRight, false);
        if (first <= selectedTab && selectedTab <= last) {
            firstVisibleTab = first;
            return;
        }
    }
    firstVisibleTab = firstFlagged;
}

void qelTabBar::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    g->clearRect(area);
    if (!isShowing() || tabs.empty()) return;
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    const int right = area.x + area.width - 1;
    const int bottom = area.y + area.height - 1;
    const int stripY = bottom - (stripHeight - 1);
    if (!qelDrawable::isFlatTheme()) g->fillGradient(qelRect(area.x, stripY, area.width, stripHeight), stripTop, stripBottom);
    overflowRect = qelRect(right - (sideButtonWidth - 1), area.y, sideButtonWidth, stripY - area.y);
    plusRect = qelRect(overflowRect.x - (sideButtonWidth + 1), area.y, sideButtonWidth, stripY - area.y);
    const int usableRight = (plusShown ? plusRect.x : overflowRect.x) - tabGap;
    const qelRect row(area.x, area.y, area.width, stripY - area.y);
    if (revealSelected) {
        revealSelected = 0;
        revealSelectedTab(g, row, usableRight);
    }
    lastVisibleTab = layoutFrom(g, firstVisibleTab, row, usableRight, true);
    for (int i = firstVisibleTab; i <= lastVisibleTab; ++i) {
        const TabItem& tab = tabs[static_cast<std::size_t>(i)];
        if (tab.visible) drawTab(g, tab, i == selectedTab);
    }
    if (firstVisibleTab > 0 || lastVisibleTab < getTabCount() - 1) drawSideButton(g, overflowRect, u">>");
    if (plusShown) drawSideButton(g, plusRect, u"+");
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
}

void qelTabBar::fillTabShape(qelDrawable* g, const qelRect& r, qelColor top) {
    const int right = r.x + r.width - 1;
    for (int row = 0; row < r.height; ++row) {
        const int cut = std::max(0, cornerCut - row);
        g->drawLineWithColor(r.x + cut, r.y + row, right - cut + 1, r.y + row, darker(top, 2 * row));
    }
}

void qelTabBar::drawTab(qelDrawable* g, const TabItem& tab, bool selected) {
    const qelRect& r = tab.rect;
    if (r.width < minDrawnWidth) return;
    const int right = r.x + r.width - 1;
    const int bottom = r.y + r.height - 1;
    const bool flat = qelDrawable::isFlatTheme();
    if (!flat) {
        fillTabShape(g, r, selected ? selectedTop : otherTop);
        g->drawLineWithColor(r.x, bottom, r.x, r.y + cornerCut, outlineGrey);
        g->drawLineWithColor(r.x, r.y + cornerCut, r.x + cornerCut, r.y, outlineGrey);
        g->drawLineWithColor(r.x + cornerCut, r.y, right - cornerCut, r.y, outlineGrey);
        g->drawLineWithColor(right - cornerCut, r.y, right, r.y + cornerCut, outlineGrey);
        g->drawLineWithColor(right, r.y + cornerCut, right, bottom + 1, outlineGrey);
    } else if (selected) {
        for (int row = bottom - (flatBarHeight - 1); row <= bottom; ++row)
            g->drawLineWithColor(r.x, row, right + 1, row, flatBar);
    }
    qelColor text = flat ? defaultWindowForegroundColor() : (selected ? qelColor(255, 255, 255) : qelColor(0, 0, 0));
    if (!tab.enabled) text = disabledGrey;
    const qelColor previous = g->getTextColor();
    g->setFont(defaultFontName(), defaultFontSize(), selected ? 1 : 0, 0, 0);
    g->setTextColor(text);
    g->drawTextInRect(tab.caption, qelRect(r.x + 4, r.y, r.width - 4, r.height), qelAlignCenter, 1, 1);
    g->setTextColor(previous);
}

// --- mouse ---

int qelTabBar::tabAt(int px, int py) const {
    for (int i = std::max(0, firstVisibleTab); i <= lastVisibleTab && i < getTabCount(); ++i) {
        const TabItem& tab = tabs[static_cast<std::size_t>(i)];
        if (tab.visible && tab.rect.width > 0 && tab.rect.contains(px, py)) return i;
    }
    return -1;
}

void qelTabBar::moveTabToFront(int index) {
    TabItem tab = tabs[static_cast<std::size_t>(index)];
    tabs.erase(tabs.begin() + index);
    if (index < firstVisibleTab) --firstVisibleTab;
    tabs.insert(tabs.begin() + firstVisibleTab, tab);
    selectedTab = firstVisibleTab;
    repaint();
    reportSelection();
}

void qelTabBar::chooseHiddenTab(MouseEvent* event) {
    qelPopupMenu menu;
    int items = 0;
    auto offer = [&](int i) {
        const TabItem& tab = tabs[static_cast<std::size_t>(i)];
        if (!tab.visible) return;
        menu.addItem(tab.caption, i + 1, 1);
        ++items;
    };
    // Those before the row from the nearest backwards, then those after it.
    for (int i = std::min(firstVisibleTab, getTabCount()) - 1; i >= 0; --i) offer(i);
    for (int i = lastVisibleTab + 1; i < getTabCount(); ++i) offer(i);
    if (items == 0) return;
    const int chosen = menu.show(event->screenX, event->screenY, getWindow());
    if (chosen >= 1 && chosen <= getTabCount()) moveTabToFront(chosen - 1);
}

void qelTabBar::mousePressed(MouseEvent* event) {
    requestFocus();
    if (plusShown && plusRect.contains(event->x, event->y)) {
        if (listener) listener->tabRequested();
        return;
    }
    const bool hiddenTabs = firstVisibleTab > 0 || lastVisibleTab < getTabCount() - 1;
    if (hiddenTabs && overflowRect.contains(event->x, event->y)) {
        chooseHiddenTab(event);
        return;
    }
    const int index = tabAt(event->x, event->y);
    if (index < 0 || index == selectedTab || !tabs[static_cast<std::size_t>(index)].enabled) return;
    selectedTab = index;
    repaint();
    reportSelection();
}

void qelTabBar::renameTab(int index) {
    if (!renamePrompt()) return;
    qelString value;
    if (renamePrompt()(this, u"Tab (New) Name:", value, u"Renaming Tab") != 1 || value.isEmpty()) return;
    if (TabItem* tab = getTab(index)) tab->caption = value;
    repaint();
}

void qelTabBar::mouseRightPressed(MouseEvent* event) {
    const int index = tabAt(event->x, event->y);
    if (index < 0 || !tabs[static_cast<std::size_t>(index)].enabled) return;
    qelPopupMenu menu;
    menu.addItem(u"Rename Tab", renameCommandId, 1);
    menu.addItem(u"Change Language Text", languageCommandId, 1);
    const int chosen = menu.show(event->screenX, event->screenY, getWindow());
    if (chosen == renameCommandId) {
        renameTab(index);
    } else if (chosen == languageCommandId) {
        const qelString caption = tabs[static_cast<std::size_t>(index)].caption;
        if (!caption.isEmpty() && editLabelTranslation(this, qelPoint(event->screenX, event->screenY), caption, 1))
            repaint();
    }
}
