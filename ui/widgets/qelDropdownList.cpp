#include "ui/widgets/qelDropdownList.h"

#include <algorithm>

#include "foundation/qelPoint.h"
#include "ui/core/KeyEvent.h"
#include "ui/core/qelBackBuffer.h"
#include "ui/core/qelComponent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelEventLoop.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelPopupWindow.h"
#include "ui/core/qelWindow.h"
#include "ui/widgets/qelPopupMenu.h"

namespace {

constexpr int scrollBarWidth = 18;
constexpr int arrowHeight = 18;
constexpr int thumbHeight = 20;
const qelColor trackColor(241, 241, 241);

int firstCharUpper(const qelString& text) { return text.isEmpty() ? -1 : toUpperChar(text.charAt(0)); }

}  // namespace

qelDropdownList::qelDropdownList() = default;

qelDropdownList::~qelDropdownList() {
    listener = nullptr;
    close(1);
}

// --- items ---

int qelDropdownList::addItem(const qelString& text, const qelString& key, int sorted) {
    Item item{text, key.isEmpty() ? text : key, qelRect()};
    std::size_t at = items.size();
    if (sorted) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].text.compareNoCase(text) > 0) {
                at = i;
                break;
            }
        }
    }
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), item);
    return static_cast<int>(at);
}

void qelDropdownList::clear() {
    items.clear();
    firstVisible = 0;
    lastVisible = -1;
    selected = -1;
}

int qelDropdownList::getItem(int index, qelString& text, qelString& key) const {
    text = qelString();
    key = qelString();
    if (index < 0 || index >= getItemCount()) return 0;
    text = itemAt(index).text;
    key = itemAt(index).key;
    return 1;
}

int qelDropdownList::findText(const qelString& text) const {
    for (int i = 0; i < getItemCount(); ++i)
        if (itemAt(i).text.equalsNoCase(text)) return i;
    return -1;
}

int qelDropdownList::findKey(const qelString& key) const {
    for (int i = 0; i < getItemCount(); ++i)
        if (itemAt(i).key.equalsNoCase(key)) return i;
    return -1;
}

void qelDropdownList::setItemText(const qelString& newText, const qelString& matchText, const qelString& matchKey) {
    const int i = matchKey.isEmpty() ? findText(matchText) : findKey(matchKey);
    if (i >= 0) items[static_cast<std::size_t>(i)].text = newText;
}

// --- selection ---

void qelDropdownList::setSelectedIndex(int index) {
    if (index >= 0 && index < getItemCount()) selected = index;
}

int qelDropdownList::getSelectedIndex() const { return (selected >= 0 && selected < getItemCount()) ? selected : -1; }

int qelDropdownList::selectFirst() {
    if (items.empty()) return 0;
    const int old = selected;
    selected = 0;
    return old != selected;
}

int qelDropdownList::selectLast() {
    if (items.empty()) return 0;
    const int old = selected;
    selected = getItemCount() - 1;
    return old != selected;
}

int qelDropdownList::selectNext() {
    if (items.empty()) return 0;
    if (getSelectedIndex() < 0) return selectFirst();
    if (selected >= getItemCount() - 1) return 0;
    ++selected;
    return 1;
}

int qelDropdownList::selectPrevious() {
    if (items.empty()) return 0;
    if (selected >= getItemCount()) return selectLast();
    if (selected < 0) return selectFirst();
    if (selected == 0) return 0;
    --selected;
    return 1;
}

int qelDropdownList::pageSize() const { return std::max(1, lastVisible - firstVisible + 1); }

int qelDropdownList::pageUp() {
    if (items.empty()) return 0;
    int changed = 0;
    if (getSelectedIndex() < 0) {
        selected = 0;
        changed = 1;
    }
    if (selected == 0) return changed;
    selected = std::max(0, selected - pageSize());
    if (selected < firstVisible) firstVisible = selected;
    return 1;
}

int qelDropdownList::pageDown() {
    if (items.empty()) return 0;
    int changed = 0;
    if (getSelectedIndex() < 0) {
        selected = 0;
        changed = 1;
    }
    const int last = getItemCount() - 1;
    if (selected == last) return changed;
    const int page = pageSize();
    selected = std::min(last, selected + page);
    if (lastVisible >= 0 && selected > lastVisible) {
        lastVisible = selected;
        firstVisible = std::max(0, selected - page + 1);
    }
    return 1;
}

int qelDropdownList::startsWith(int index, char16_t upperLetter) const {
    return index >= 0 && index < getItemCount() && firstCharUpper(itemAt(index).text) == upperLetter;
}

int qelDropdownList::selectByLetter(char16_t letter) {
    const char16_t upper = toUpperChar(letter);
    const int current = getSelectedIndex();
    if (startsWith(current, upper)) {
        if (!startsWith(current + 1, upper)) return 0;
        selected = current + 1;
        return 1;
    }
    for (int i = 0; i < getItemCount(); ++i) {
        if (startsWith(i, upper)) {
            selected = i;
            return 1;
        }
    }
    return 0;
}

// --- showing ---

namespace {

// The part of the area that lies on the screen.
qelRect onScreen(const qelRect& area, const qelRect& screen) {
    const int left = std::max(area.x, screen.x), top = std::max(area.y, screen.y);
    const int right = std::min(area.x + area.width, screen.x + screen.width);
    const int bottom = std::min(area.y + area.height, screen.y + screen.height);
    return qelRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

}  // namespace

qelRect qelDropdownList::placeList(const qelRect& field, int width, int need, const qelRect& window,
                                   const qelRect& screen) {
    const int x = std::max(screen.x, std::min(field.x, screen.x + screen.width - width));
    const int fieldBottom = field.y + field.height;
    for (const qelRect& area : {onScreen(window, screen), screen}) {
        if (fieldBottom + need <= area.y + area.height) return qelRect(x, fieldBottom, width, need);
        if (field.y - need >= area.y) return qelRect(x, field.y - need, width, need);
    }
    const int below = screen.y + screen.height - fieldBottom;
    const int above = field.y - screen.y;
    if (below >= above) return qelRect(x, fieldBottom, width, std::max(1, below));
    return qelRect(x, screen.y, width, std::max(1, above));
}

void qelDropdownList::show(qelComponent* owner, const qelRect& field, int width, int plain) {
    qelWindow* window = owner ? owner->getWindow() : nullptr;
    if (!window) return;
    qelPoint corner(field.x, field.y);
    window->clientToScreen(&corner);
    qelPoint origin;
    window->clientToScreen(&origin);
    const qelRect fieldOnScreen(corner.x, corner.y, field.width, field.height);
    const qelRect room(origin.x, origin.y, window->getClientWidth(), window->getClientHeight());
    const qelRect screen = qelPopupWindow::screenRect();
    if (getItemCount() >= windowThreshold) {
        openWindow(owner, placeList(fieldOnScreen, width, windowMaxHeight, room, screen), plain);
        return;
    }
    if (!listener) return;
    qelPopupMenu menu;
    // As wide as the list would be, never narrower than its field.
    menu.setMinimumWidth(width);
    for (int i = 0; i < getItemCount(); ++i) menu.addItem(itemAt(i).text, i + 1, 1);
    const qelRect place = placeList(fieldOnScreen, width, menu.getHeight(), room, screen);
    if (place.height < menu.getHeight()) {
        // No room for the whole menu on either side: the list scrolls.
        openWindow(owner, place, plain);
        return;
    }
    const int command = menu.show(fieldOnScreen.x, place.y, window);
    if (command < 1 || command > getItemCount()) return;
    selected = command - 1;
    listener->itemChosen(selected, itemAt(selected).text, itemAt(selected).key);
}

void qelDropdownList::openWindow(qelComponent* owner, const qelRect& place, int plain) {
    if (isShowing()) return;
    popup = std::make_unique<qelPopupWindow>(static_cast<qelPopupWindowListener&>(*this));
    if (!popup->create(owner->getWindow()->getTopWindow(), plain != 0)) {
        popup.reset();
        return;
    }
    popup->place(place);
    popup->show();
    popup->setFocus();
    paintWindow();
}

int qelDropdownList::isShowing() const { return popup && popup->isShowing(); }

void qelDropdownList::close(int cancelled) {
    if (!popup) return;
    qelEventLoop::killTimer(&repeatTimer);
    repeatTimer = -1;
    std::unique_ptr<qelPopupWindow> gone = std::move(popup);
    gone->destroy();
    if (!listener) return;
    if (cancelled) {
        listener->listClosed();
    } else if (getSelectedIndex() >= 0) {
        listener->itemChosen(selected, itemAt(selected).text, itemAt(selected).key);
    }
}

void qelDropdownList::chooseItem(int index) {
    if (!popup || index < 0 || index >= getItemCount()) return;
    selected = index;
    close(0);
}

// --- the scrolling window ---

void qelDropdownList::popupPaint() { paintWindow(); }

void qelDropdownList::popupFocusLost() {
    // The focus move is still reading the losing window: close after it.
    std::weak_ptr<int> alive = liveness;
    qelEventLoop::postCall([this, alive] {
        if (alive.lock()) close(1);
    });
}

void qelDropdownList::popupCloseAsked() { close(1); }

void qelDropdownList::popupKeyDown(int keyCode) {
    if (keyCode == qelKey::escape) {
        close(1);
    } else {
        handleKey(keyCode);
    }
}

void qelDropdownList::popupPress(int x, int y) {
    popup->setFocus();
    handlePress(x, y);
}

void qelDropdownList::popupRelease() { handleRelease(); }

void qelDropdownList::popupWheel(int steps) {
    for (int i = 0; i < std::abs(steps) && popup; ++i) handleKey(steps > 0 ? qelKey::up : qelKey::down);
}

void qelDropdownList::stepUp() {
    if (selected <= 0) return;
    --selected;
    if (selected < firstVisible) firstVisible = selected;
}

void qelDropdownList::stepDown() {
    if (selected >= getItemCount() - 1) return;
    ++selected;
    if (selected > lastVisible) ++firstVisible;
}

void qelDropdownList::stepEnd() {
    const int last = getItemCount() - 1;
    if (selected >= last) return;
    const int page = pageSize();
    selected = last;
    if (selected > lastVisible) {
        lastVisible = last;
        firstVisible = std::max(0, getItemCount() - page);
    }
}

void qelDropdownList::handleKey(int keyCode) {
    switch (keyCode) {
        case qelKey::enter:
            chooseItem(selected);
            return;
        case qelKey::up: stepUp(); break;
        case qelKey::down: stepDown(); break;
        case qelKey::pageUp: pageUp(); break;
        case qelKey::pageDown: pageDown(); break;
        case qelKey::home:
            if (selected > 0) {
                selected = 0;
                firstVisible = 0;
            }
            break;
        case qelKey::end: stepEnd(); break;
        default: return;
    }
    paintWindow();
}

void qelDropdownList::startRepeat(int timer) {
    repeatTimer = timer;
    qelEventLoop::setTimer(&repeatTimer, repeatInterval, [this] {
        if (repeatTimer == upTimer) handleKey(qelKey::up);
        if (repeatTimer == downTimer) handleKey(qelKey::down);
    });
}

void qelDropdownList::handlePress(int px, int py) {
    if (upArrow.height > 0 && upArrow.contains(px, py)) {
        if (firstVisible > 0) startRepeat(upTimer);
    } else if (downArrow.height > 0 && downArrow.contains(px, py)) {
        if (lastVisible < getItemCount() - 1) startRepeat(downTimer);
    } else if (thumb.height > 0 && thumb.contains(px, py)) {
        return;
    } else if (track.height > 0 && track.contains(px, py)) {
        if (py < thumb.y) {
            pageUp();
        } else {
            pageDown();
        }
    } else {
        for (int i = firstVisible; i <= lastVisible && i < getItemCount(); ++i) {
            if (itemAt(i).rect.contains(px, py)) {
                chooseItem(i);
                return;
            }
        }
        return;
    }
    paintWindow();
}

void qelDropdownList::handleRelease() {
    if (repeatTimer < 0) return;
    qelEventLoop::killTimer(&repeatTimer);
    const int timer = repeatTimer;
    repeatTimer = -1;
    if (timer == upTimer) stepUp();
    if (timer == downTimer) stepDown();
    paintWindow();
}

void qelDropdownList::layOutRows(int rows) {
    const int last = getItemCount() - 1;
    lastVisible = std::min(firstVisible + rows - 1, last);
    if (selected != -1 && (selected < 0 || selected > last)) selected = firstVisible;
    if (selected >= 0 && selected < firstVisible) firstVisible = selected;
    if (selected > lastVisible) firstVisible = std::max(0, selected - rows + 1);
    lastVisible = std::min(firstVisible + rows - 1, last);
}

void qelDropdownList::layOutScrollBar(const qelRect& inner) {
    const int x = inner.x + inner.width - scrollBarWidth;
    const int arrow = std::min(arrowHeight, inner.height / 2);
    upArrow = qelRect(x, inner.y, scrollBarWidth, arrow);
    downArrow = qelRect(x, inner.y + inner.height - arrow, scrollBarWidth, arrow);
    track = qelRect(x, inner.y + arrow, scrollBarWidth, std::max(0, inner.height - 2 * arrow));
    const int h = std::min(thumbHeight, track.height);
    int top = track.y + (getItemCount() > 0 ? firstVisible * track.height / getItemCount() : 0);
    if (top + h > track.y + track.height) top = track.y + track.height - h;
    thumb = qelRect(x, top, scrollBarWidth, h);
}

void qelDropdownList::paintWindow() {
    qelBackBuffer* buffer = popup ? popup->getBuffer() : nullptr;
    if (!buffer) return;
    const qelRect client = popup->getClientRect();
    qelDrawable& g = *buffer->getGraphics(client);
    g.setFont(defaultFontName(), 9, 0, 0, 0);
    g.fillRectWithColor(qelRect(0, 0, client.width + 1, client.height + 1), qelColor(255, 255, 255));
    const qelRect inner(client.x + 5, client.y + 5, client.width - 10, client.height - 7);
    const int rowHeight = std::max(1, g.getLineHeight(qelString(u"M")));
    layOutRows(std::max(1, inner.height / rowHeight));
    int rowsWidth = inner.width;
    if (items.empty() || (firstVisible == 0 && lastVisible == getItemCount() - 1)) {
        upArrow = downArrow = thumb = track = qelRect();
    } else {
        layOutScrollBar(inner);
        g.fillRectWithColor(track, trackColor);
        g.drawUpArrowButton(upArrow, firstVisible > 0, repeatTimer == upTimer);
        g.drawDownArrowButton(downArrow, lastVisible < getItemCount() - 1, repeatTimer == downTimer);
        g.draw3DFrame(thumb, 1, qelString(), 0);
        rowsWidth = track.x - inner.x;
    }
    for (int i = firstVisible; i <= lastVisible; ++i) {
        Item& item = items[static_cast<std::size_t>(i)];
        item.rect = qelRect(inner.x, inner.y + (i - firstVisible) * rowHeight, rowsWidth, rowHeight);
        const bool isSelected = i == selected;
        if (isSelected) g.fillRectWithColor(item.rect, defaultSelectionBackgroundColor());
        const qelColor old = g.getTextColor();
        g.setTextColor(isSelected ? defaultSelectionForegroundColor() : qelColor(0, 0, 0));
        g.drawTextInRect(literalText(item.text), item.rect, 0, 1, 1);
        g.setTextColor(old);
    }
    buffer->present(0, 0, client.width, client.height);
}

// --- font names ---

const std::vector<qelString>& getSystemFontNames() {
    static std::vector<qelString>* names = new std::vector<qelString>();
    if (names->empty()) *names = installedFontFamilies();
    return *names;
}
