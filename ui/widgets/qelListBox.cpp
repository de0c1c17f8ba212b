#include "ui/widgets/qelListBox.h"

#include <algorithm>

#include "foundation/qelUtilities.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTranslation.h"

namespace {

const qelColor requiredColor(255, 255, 192);
const qelColor unfocusedSelection(158, 158, 158);

}  // namespace

qelListBox::qelListBox() {
    qelComponent::className = u"qelListBox";
    captionShown = 1;
}

qelListBox::~qelListBox() = default;

int qelListBox::addItem(const qelString& text, const qelString& key, int sorted) {
    Item item{text, key.isEmpty() ? text : key};
    std::size_t at = items.size();
    if (sorted) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (text.compareNoCase(items[i].text) < 0) {
                at = i;
                break;
            }
        }
    }
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), item);
    if (currentRow >= static_cast<int>(at)) ++currentRow;
    repaint();
    return static_cast<int>(at);
}

void qelListBox::removeAllItems() {
    items.clear();
    currentRow = -1;
    firstVisibleRow = 0;
    selectedText = qelString();
    selectedKey = qelString();
    repaint();
}

void qelListBox::setTitle(const qelString& text) {
    title = translateText(text);
    repaint();
}

int qelListBox::getSelectedItem(qelString& text, qelString& key) const {
    if (currentRow < 0 || currentRow >= getItemCount()) return 0;
    text = itemAt(currentRow).text;
    key = itemAt(currentRow).key;
    return 1;
}

void qelListBox::setSelectedIndex(int row) { moveTo(row < getItemCount() ? row : -1); }

void qelListBox::moveTo(int row) {
    if (row < -1) row = -1;
    if (row == currentRow) return;
    currentRow = row;
    scrollToCurrent();
    const qelString oldText = selectedText;
    qelString text, key;
    getSelectedItem(text, key);
    selectedText = text;
    selectedKey = key;
    if (!text.equalsNoCase(oldText)) {
        SelectionEvent event;
        event.commandId = getId();
        event.sourceId = getId();
        event.text = text;
        event.extraText = key;
        event.selectedText = oldText;
        event.selectedExtraText = text;
        fireSelectionChanged(&event);
    }
    repaint();
}

void qelListBox::scrollToCurrent() {
    if (currentRow < 0) return;
    if (currentRow < firstVisibleRow) firstVisibleRow = currentRow;
    if (visibleRowCount > 0 && currentRow >= firstVisibleRow + visibleRowCount)
        firstVisibleRow = currentRow - visibleRowCount + 1;
}

int qelListBox::getRowAt(int px, int py) const {
    for (std::size_t k = 0; k < rowRects.size(); ++k) {
        const int row = firstVisibleRow + static_cast<int>(k);
        if (row < getItemCount() && rowRects[k].contains(px, py)) return row;
    }
    return -1;
}

int qelListBox::validate() {
    validated = 1;
    if (required && currentRow < 0) {
        repaint();
        return 0;
    }
    return 1;
}

// --- input ---

void qelListBox::mousePressed(MouseEvent* event) {
    requestFocus();
    if (!enabled) return;
    const int row = getRowAt(event->x, event->y);
    if (row >= 0) moveTo(row);
}

void qelListBox::mouseDoubleClicked(MouseEvent* event) {
    if (!enabled || titleRect.contains(event->x, event->y) || getRowAt(event->x, event->y) < 0) return;
    MouseEvent e = *event;
    e.button = 2;
    e.commandId = getId();
    e.sourceId = getId();
    fireMouseEvent(&e);
}

void qelListBox::mouseWheel(MouseEvent* event) {
    wheelRemainder += event->wheelDelta;
    const int steps = wheelRemainder / 120;
    wheelRemainder -= steps * 120;
    if (!enabled || steps == 0 || items.empty()) return;
    moveTo(std::clamp(std::max(currentRow, 0) - steps, 0, getItemCount() - 1));
}

void qelListBox::keyUp(KeyEvent*) {
    if (enabled && !items.empty()) moveTo(std::max(0, currentRow - 1));
}

void qelListBox::keyDown(KeyEvent*) {
    if (enabled && !items.empty()) moveTo(std::min(getItemCount() - 1, currentRow + 1));
}

void qelListBox::keyPageUp(KeyEvent*) {
    if (enabled && !items.empty()) moveTo(std::max(0, currentRow - pageRows()));
}

void qelListBox::keyPageDown(KeyEvent*) {
    if (enabled && !items.empty()) moveTo(std::min(getItemCount() - 1, std::max(currentRow, 0) + pageRows()));
}

void qelListBox::keyHome(KeyEvent*) {
    if (enabled && !items.empty()) moveTo(0);
}

void qelListBox::keyEnd(KeyEvent*) {
    if (enabled && !items.empty()) moveTo(getItemCount() - 1);
}

void qelListBox::keyTyped(KeyEvent* event) {
    if (!enabled || !isTypableChar(event->keyChar)) return;
    const char16_t upper = toUpperChar(event->keyChar);
    const int count = getItemCount();
    for (int step = 1; step <= count; ++step) {
        const int row = (std::max(currentRow, -1) + step) % count;
        const qelString& text = itemAt(row).text;
        if (!text.isEmpty() && toUpperChar(text.charAt(0)) == upper) {
            moveTo(row);
            return;
        }
    }
}

void qelListBox::focusGained(FocusEvent*) { repaint(); }

void qelListBox::focusLost(FocusEvent*) { repaint(); }

// --- paint ---

void qelListBox::paint(qelDrawable* g, const qelRect& area) {
    if (!g || !isShowing()) return;
    const bool missing = required && validated && currentRow < 0;
    g->fillRectWithColor(area, getBackgroundColor());
    titleRect = qelRect(area.x, area.y, area.width, 0);
    if (!title.isEmpty()) {
        g->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
        titleRect.height = std::max(25, g->getLineHeight(qelString(u"AAA")));
        g->drawTitle(titleRect, title, 0);
    }
    const qelRect rows(area.x, area.y + titleRect.height, area.width, area.height - titleRect.height);
    g->fillRectWithColor(rows, missing ? requiredColor : getBackgroundColor());
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    const int rowHeight = std::max(1, g->getLineHeight(qelString(u"AA")) + 4);
    visibleRowCount = rows.height / rowHeight;
    scrollToCurrent();
    rowRects.assign(static_cast<std::size_t>(std::max(0, visibleRowCount)), qelRect());
    const qelColor oldText = g->getTextColor();
    for (int k = 0; k < visibleRowCount && firstVisibleRow + k < getItemCount(); ++k) {
        const int row = firstVisibleRow + k;
        const qelRect r(rows.x + 1, rows.y + k * rowHeight, rows.width - 2, rowHeight);
        rowRects[static_cast<std::size_t>(k)] = r;
        qelColor text = missing ? qelColor(0, 0, 0) : getForegroundColor();
        if (row == currentRow) {
            g->fillRectWithColor(r, hasFocus() ? defaultSelectionBackgroundColor() : unfocusedSelection);
            text = hasFocus() ? defaultSelectionForegroundColor() : qelColor(0, 0, 0);
        }
        g->setTextColor(text);
        g->drawTextInRect(u" " + itemAt(row).text, r, 0, 1, 1);
    }
    g->setTextColor(oldText);
    g->drawRectWithColor(area, qelColor(128, 128, 128));
}
