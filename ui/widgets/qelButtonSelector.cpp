/*
 * Keeps a list of captions with values and draws them side by side across the area it is given.
 * Painting stores each button's rectangle in its item, and a mouse press is matched against those
 * stored rectangles, so hit testing follows the last paint. The selection is an index into the
 * list; a press that changes it asks for a repaint first and then reports to the action handler,
 * if there is one.
 */
#include "ui/widgets/qelButtonSelector.h"

#include "ui/core/qelDrawable.h"

namespace {

const qelColor grey(128, 128, 128);

}  // namespace

qelButtonSelector::qelButtonSelector() { qelComponent::className = className(); }

qelButtonSelector::~qelButtonSelector() = default;

void qelButtonSelector::addItem(const qelString& caption, const qelString& value) {
    if (value.isEmpty()) return;
    items.push_back(SelectorItem{caption, value, qelRect()});
    // The first item moves the index off -1; later additions leave the selection alone.
    if (items.size() == 1) selectedItem = 0;
    repaint();
}

int qelButtonSelector::getSelected(qelString& caption, qelString& value) const {
    caption = qelString();
    value = qelString();
    if (selectedItem < 0 || selectedItem >= static_cast<int>(items.size())) return 0;
    caption = itemAt(selectedItem).caption;
    value = itemAt(selectedItem).value;
    return 1;
}

void qelButtonSelector::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    g->fillRectWithColor(area, defaultWindowBackgroundColor());
    const int n = static_cast<int>(items.size());
    if (n > 0) {
        const int w = area.width / n;
        for (int i = 0; i < n; ++i) {
            SelectorItem& item = items[static_cast<std::size_t>(i)];
            const int left = area.x + i * w;
            // The last button takes the pixels lost in the division: a width of 100 with 3 items
            // gives 33, 33 and 34.
            item.rect = qelRect(left, area.y, i == n - 1 ? area.getRight() + 1 - left : w, area.height);
            g->drawButton(item.rect, item.caption, enabled, i == selectedItem ? 1 : 0, 0, 0, qelString(), 0,
                          defaultButtonBackgroundColor(), defaultButtonForegroundColor(), 0, 0, 1);
            g->drawRectWithColor(item.rect, grey);
            if (i > 0) g->drawLineWithColor(left, area.y, left, area.getBottom() + 1, grey);
        }
    }
    g->drawRectWithColor(area, grey);
}

void qelButtonSelector::mousePressed(MouseEvent* event) {
    if (!event) return;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const SelectorItem& item = items[static_cast<std::size_t>(i)];
        if (!item.rect.contains(event->x, event->y)) continue;
        // Pressing the selected button again reports nothing, so a double click, which is routed
        // here too, does not fire twice.
        if (i == selectedItem) return;
        selectedItem = i;
        repaint();
        if (!actionHandler) return;
        ActionEvent action;
        action.commandId = item.value.toLong();
        action.sourceId = getId();
        action.commandText = item.value;
        action.text = item.caption;
        action.x = event->x;
        action.y = event->y;
        fireActionPerformed(&action);
        return;
    }
}
