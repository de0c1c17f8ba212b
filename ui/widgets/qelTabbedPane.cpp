#include "ui/widgets/qelTabbedPane.h"

qelTabbedPane::qelTabbedPane() {
    qelComponent::className = className();
    addColumn(fillSize);
    addRow(tabBarHeight);
    addRow(gapHeight);
    addRow(fillSize);
    add(&tabBar, 0, 0);
    add(&pages, 0, 2, 1, 1, -1);
    selectionHandler = nullptr;
    tabBar.setSelectionHandler(this);
}

qelTabbedPane::~qelTabbedPane() {
    removeChild(&pages);
    removeChild(&tabBar);
}

void qelTabbedPane::onDisplayed() { tabBar.selectTab(0); }

void qelTabbedPane::setDisplayed(int flag) {
    if (flag) tabBar.selectTab(0);
}

int qelTabbedPane::canClose() { return pages.canClose(); }

int qelTabbedPane::addTab(const qelString& title, int tabId, qelComponent* page, int reserved,
                          const qelString& extraText) {
    if (!page) return -1;
    const int index = tabBar.addTab(title, tabId, reserved, extraText);
    if (index < 0) return index;
    pages.addCard(title, page);
    repaint();
    return index;
}

void qelTabbedPane::showSelectedPage() { pages.showCard(tabBar.getSelectedTabName()); }

void qelTabbedPane::selectTab(const qelString& title) {
    tabBar.selectTabByName(title);
    showSelectedPage();
    repaint();
}

qelString qelTabbedPane::getTabTitle(int index) const { return tabBar.getTabName(index); }

void qelTabbedPane::selectionChanged(SelectionEvent* event) {
    showSelectedPage();
    if (selectionHandler) fireSelectionChanged(event);
}

int qelTabbedPane::tabRequested() {
    if (!outerListener) return -1;
    const int index = outerListener->tabRequested();
    tabBar.selectTab(index);
    return index;
}
