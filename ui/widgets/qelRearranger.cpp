#include "ui/widgets/qelRearranger.h"

#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"

namespace {
const qelColor lineGrey(128, 128, 128);
constexpr int buttonHeight = 28;
}  // namespace

qelRearranger::qelRearranger() { qelComponent::className = className(); }

qelRearranger::~qelRearranger() = default;

void qelRearranger::addItem(const qelString& itemCaption, const qelString& key) {
    items.push_back({itemCaption, key, qelRect()});
    repaint();
}

void qelRearranger::getItems(std::vector<qelProperty>& out) const {
    out.clear();
    for (const Entry& entry : items) out.emplace_back(entry.key, entry.caption);
}

void qelRearranger::setCaption(const qelString& text) {
    caption = text;
    repaint();
}

void qelRearranger::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    g->clearRect(area);
    if (!isShowing()) return;
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    const int right = area.x + area.width - 1;
    const int bottom = area.y + area.height - 1;
    const int listBottom = area.y + (area.height - (buttonStripHeight + 1)) - 1;
    const int lineHeight = g->getLineHeight(u"M");
    const qelColor previous = g->getTextColor();
    lastVisible = firstVisible - 1;
    int rowTop = area.y + 2;
    for (int i = firstVisible; i >= 0 && i < static_cast<int>(items.size()); ++i) {
        const qelRect row(area.x + 4, rowTop, area.width - 8, lineHeight);
        if (rowTop + lineHeight - 1 > listBottom) break;
        Entry& entry = items[static_cast<std::size_t>(i)];
        entry.rect = row;
        lastVisible = i;
        if (i == selectedIndex) {
            g->fillSelectionRect(row);
            g->setTextColor(defaultSelectionForegroundColor());
        } else {
            g->setTextColor(getForegroundColor());
        }
        g->drawTextInRect(entry.caption, row, qelAlignLeft, 1, 1);
        rowTop += lineHeight - 1;
    }
    g->setTextColor(previous);
    const int half = area.width / 2;
    upButton = qelRect(area.x, bottom - 29, half, buttonHeight);
    downButton = qelRect(right + 1 - half, bottom - 29, half, buttonHeight);
    g->drawUpArrowButton(upButton, 1, 0);
    g->drawDownArrowButton(downButton, 1, 0);
    g->drawLineWithColor(area.x, bottom - buttonStripHeight, right, bottom - buttonStripHeight, lineGrey);
    g->drawGreyBorder(area);
}

void qelRearranger::moveSelectedUp() {
    const int last = static_cast<int>(items.size()) - 1;
    if (selectedIndex > last) selectedIndex = last;
    if (selectedIndex < 1) return;
    std::swap(items[static_cast<std::size_t>(selectedIndex)], items[static_cast<std::size_t>(selectedIndex - 1)]);
    --selectedIndex;
    if (firstVisible > selectedIndex) firstVisible = selectedIndex;
    repaint();
}

void qelRearranger::moveSelectedDown() {
    const int last = static_cast<int>(items.size()) - 1;
    if (selectedIndex < 0) selectedIndex = 0;
    if (selectedIndex >= last) return;
    std::swap(items[static_cast<std::size_t>(selectedIndex)], items[static_cast<std::size_t>(selectedIndex + 1)]);
    ++selectedIndex;
    if (lastVisible < selectedIndex) ++firstVisible;
    repaint();
}

void qelRearranger::clampVisibleRange() {
    const int n = static_cast<int>(items.size());
    if (firstVisible < 0 || firstVisible >= n) firstVisible = 0;
    if (lastVisible < firstVisible || lastVisible >= n) lastVisible = n - 1;
}

void qelRearranger::selectRowAt(int px, int py) {
    for (int i = firstVisible; i <= lastVisible && i < static_cast<int>(items.size()); ++i) {
        if (i < 0 || !items[static_cast<std::size_t>(i)].rect.contains(px, py)) continue;
        selectedIndex = i;
        repaint();
        return;
    }
}

void qelRearranger::mousePressed(MouseEvent* event) {
    if (!isEnabled() || !isShowing()) return;
    requestFocus();
    if (upButton.contains(event->x, event->y)) moveSelectedUp();
    else if (downButton.contains(event->x, event->y)) moveSelectedDown();
    clampVisibleRange();
    selectRowAt(event->x, event->y);
}

void qelRearranger::mouseDoubleClicked(MouseEvent* event) { mousePressed(event); }

void qelRearranger::keyUp(KeyEvent*) {
    if (!isEnabled() || !isShowing() || firstVisible <= 0) return;
    --firstVisible;
    --lastVisible;
    repaint();
}

void qelRearranger::keyDown(KeyEvent*) {
    if (!isEnabled() || !isShowing() || lastVisible >= static_cast<int>(items.size()) - 1) return;
    ++firstVisible;
    ++lastVisible;
    repaint();
}

void qelRearranger::focusGained(FocusEvent*) { repaint(); }

void qelRearranger::focusLost(FocusEvent*) { repaint(); }
