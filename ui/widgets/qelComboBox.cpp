#include "ui/widgets/qelComboBox.h"

#include <algorithm>

#include "foundation/qelUtilities.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelWindow.h"

namespace {

constexpr int narrowBox = 200;
constexpr int wideList = 300;

}  // namespace

qelComboBox::qelComboBox() {
    qelComponent::className = u"qelComboBox";
    dropdownList.setListener(this);
}

qelComboBox::~qelComboBox() { dropdownList.setListener(nullptr); }

// --- items and selection ---

int qelComboBox::addItem(const qelString& text, const qelString& key, int sorted) {
    const int index = dropdownList.addItem(text, key, sorted);
    if (selectedIndex >= 0 && index <= selectedIndex) {
        ++selectedIndex;
        dropdownList.setSelectedIndex(selectedIndex);
    }
    refreshSelection();
    repaint();
    return index;
}

void qelComboBox::removeAllItems() {
    dropdownList.clear();
    validated = 0;
    refreshSelection();
    repaint();
}

void qelComboBox::setItemText(const qelString& newText, const qelString& matchText, const qelString& matchKey) {
    dropdownList.setItemText(newText, matchText, matchKey);
}

int qelComboBox::findText(const qelString& text) {
    if (text.isEmpty()) return -1;
    const int index = dropdownList.findText(text);
    if (index >= 0) refreshSelection();
    return index;
}

int qelComboBox::selectMatch(const qelString& argument, int byKey) {
    if (argument.isEmpty()) {
        dropdownList.clearSelection();
    } else {
        const int index = byKey ? dropdownList.findKey(argument) : dropdownList.findText(argument);
        if (index < 0) return 0;
        dropdownList.setSelectedIndex(index);
    }
    validated = 0;
    refreshSelection();
    repaint();
    return 1;
}

int qelComboBox::selectByText(const qelString& text) { return selectMatch(text, 0); }

int qelComboBox::selectByKey(const qelString& key) { return selectMatch(key, 1); }

int qelComboBox::setSelectedIndex(int index) {
    const int inside = index >= 0 && index < getItemCount();
    if (inside) {
        dropdownList.setSelectedIndex(index);
    } else {
        dropdownList.clearSelection();
    }
    validated = 0;
    refreshSelection();
    repaint();
    return inside;
}

void qelComboBox::setListButtonVisible(int flag) {
    listButtonVisible = flag;
    repaint();
}

void qelComboBox::refreshSelection() {
    qelString text, key;
    const int index = dropdownList.getSelectedIndex();
    dropdownList.getItem(index, text, key);
    if (text.equalsNoCase(selectedText) && index == selectedIndex) return;
    SelectionEvent event;
    event.selectedText = selectedText;
    event.selectedExtraText = text;
    event.text = text;
    event.extraText = key;
    event.sourceId = getId();
    selectedText = text;
    selectedKey = key;
    selectedIndex = index;
    fireSelectionChanged(&event);
}

void qelComboBox::itemChosen(int, const qelString&, const qelString&) {
    refreshSelection();
    repaint();
}

void qelComboBox::listClosed() {
    if (selectedIndex >= 0) dropdownList.setSelectedIndex(selectedIndex);
    else dropdownList.clearSelection();
}

void qelComboBox::applyMove(int changed) {
    if (!changed) return;
    refreshSelection();
    repaint();
}

int qelComboBox::validate() {
    validated = 1;
    if (!required) return 1;
    const int firstReal = firstItemPlaceholder ? 1 : 0;
    if (selectedIndex >= firstReal) return 1;
    repaint();
    return 0;
}

// --- mouse ---

void qelComboBox::pressListButton() {
    requestFocus();
    qelListHandler* handler = getListHandler();
    if (!handler) return;
    repaint();
    handler->listButtonPressed(this);
    requestFocus();
    repaint();
}

void qelComboBox::openList() {
    qelWindow* window = getWindow();
    if (!window) return;
    int listWidth = width;
    const int roomRight = window->getClientWidth() - x - 10;
    if (width < narrowBox && width < roomRight) listWidth = std::min(wideList, roomRight);
    dropdownList.setSelectedIndex(selectedIndex);
    if (selectedIndex < 0) dropdownList.clearSelection();
    listOpen = 1;
    repaint();
    dropdownList.show(this, qelRect(x, y, width, height), listWidth, 1);
    listOpen = 0;
    repaint();
}

void qelComboBox::mousePressed(MouseEvent* event) {
    if (!enabled) return;
    if (listButtonVisible && listButtonRect.height > 0 && listButtonRect.contains(event->x, event->y)) {
        pressListButton();
        return;
    }
    requestFocus();
    if (dropdownList.isShowing()) return;
    openList();
}

void qelComboBox::mouseWheel(MouseEvent* event) {
    wheelRemainder += event->wheelDelta;
    const int steps = wheelRemainder / 120;
    wheelRemainder -= steps * 120;
    if (!enabled || steps == 0) return;
    setPaintEnabled(0);
    for (int i = 0; i < std::abs(steps); ++i)
        applyMove(steps > 0 ? dropdownList.selectPrevious() : dropdownList.selectNext());
    setPaintEnabled(1);
}

// --- keys ---

void qelComboBox::keyUp(KeyEvent*) {
    if (enabled) applyMove(dropdownList.selectPrevious());
}

void qelComboBox::keyDown(KeyEvent*) {
    if (enabled) applyMove(dropdownList.selectNext());
}

void qelComboBox::keyPageUp(KeyEvent*) {
    if (enabled && isShowing()) applyMove(dropdownList.pageUp());
}

void qelComboBox::keyPageDown(KeyEvent*) {
    if (enabled && isShowing()) applyMove(dropdownList.pageDown());
}

void qelComboBox::keyHome(KeyEvent*) {
    if (enabled) applyMove(dropdownList.selectFirst());
}

void qelComboBox::keyEnd(KeyEvent*) {
    if (enabled) applyMove(dropdownList.selectLast());
}

void qelComboBox::keyTyped(KeyEvent* event) {
    if (!enabled || !isShowing() || !isTypableChar(event->keyChar)) return;
    applyMove(dropdownList.selectByLetter(event->keyChar));
}

void qelComboBox::focusGained(FocusEvent*) { repaint(); }

void qelComboBox::focusLost(FocusEvent*) { repaint(); }

// --- paint ---

void qelComboBox::paint(qelDrawable* g, const qelRect&) {
    if (!g) return;
    const qelRect bounds = getBounds();
    g->setFont(fieldFont().name, fieldFont().size, 0, 0, 0);
    g->drawComboBoxFace(bounds, selectedText, arrowRect, enabled, hasFocus());
    if (listOpen) {
        g->fillRectWithColor(arrowRect, defaultSelectionBackgroundColor());
        g->drawDownArrow(arrowRect, defaultSelectionForegroundColor(), 1);
    }
    if (listButtonVisible) {
        listButtonRect = qelRect(arrowRect.x - arrowRect.width - 2, arrowRect.y, arrowRect.width + 2, arrowRect.height);
        g->drawButton(listButtonRect, qelString(u"+"), 1, 0, 0, 1, qelString(), 0, qelColor(0, 0, 0),
                      qelColor(0, 0, 0), 0, 1, 1);
        g->drawGreyBorder(listButtonRect);
    } else {
        listButtonRect.height = 0;
    }
    g->drawGreyBorder(bounds);
}
