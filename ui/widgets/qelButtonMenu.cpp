#include "ui/widgets/qelButtonMenu.h"

#include <algorithm>

#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTranslation.h"
#include "ui/widgets/qelButtonColors.h"

namespace {
const qelColor separatorColor(92, 92, 92);
const qelColor activeArrow(0, 0, 255);
const qelColor idleArrow(128, 128, 128);
const qelColor black(0, 0, 0);
}  // namespace

qelButtonMenu::qelButtonMenu() {
    qelComponent::className = className();
    actionHandler = nullptr;
}

qelButtonMenu::~qelButtonMenu() = default;

int qelButtonMenu::findIndex(const qelString& key) const {
    for (int i = 0; i < count(); ++i)
        if (items[i].key.equalsNoCase(key)) return i;
    return -1;
}

void qelButtonMenu::addItem(const qelString& caption, const qelString& key, const qelString& picture,
                            const qelColor& background, const qelColor& foreground) {
    qelButtonMenuItem item;
    item.caption = translateText(caption);
    item.key = key;
    item.picture = picture;
    item.isSeparator = caption.isEmpty();
    const qelButtonColors colors = qelButtonColors::choose(background, foreground);
    item.background = colors.background;
    item.foreground = colors.foreground;
    item.usesThemeColors = colors.usesTheme;
    items.push_back(item);
    repaint();
}

void qelButtonMenu::addSeparator() {
    qelButtonMenuItem item;
    item.isSeparator = 1;
    items.push_back(item);
    repaint();
}

void qelButtonMenu::removeItem(const qelString& key) {
    const int index = findIndex(key);
    if (index < 0) return;
    items.erase(items.begin() + index);
    // The chosen item stays chosen; a removed one leaves nothing chosen.
    if (index == selectedIndex) {
        selectedIndex = -1;
    } else if (index < selectedIndex) {
        --selectedIndex;
    }
    repaint();
}

void qelButtonMenu::removeAllItems() {
    items.clear();
    repaint();
}

void qelButtonMenu::setItemText(const qelString& key, const qelString& text) {
    const int index = findIndex(key);
    if (index < 0) return;
    items[index].caption = translateText(text);
    repaint();
}

void qelButtonMenu::setItemEnabled(const qelString& key, int flag) {
    const int index = findIndex(key);
    if (index >= 0) items[index].enabled = flag;
    repaint();
}

void qelButtonMenu::setItemHeight(int height) {
    itemHeight = std::max(height, 25);
    repaint();
}

int qelButtonMenu::getSelectedItem(qelString& key, qelString& caption, qelColor& background,
                                   qelColor& foreground) const {
    if (!selectionMode || selectedIndex < 0 || selectedIndex >= count()) return 0;
    const qelButtonMenuItem& item = items[selectedIndex];
    key = item.key;
    caption = item.caption;
    background = item.background;
    foreground = item.foreground;
    return 1;
}

void qelButtonMenu::selectItem(const qelString& key) {
    if (!selectionMode) return;
    const int index = findIndex(key);
    if (index < 0) {
        repaint();
        return;
    }
    selectIndex(index);
}

void qelButtonMenu::selectIndex(int index) {
    if (!selectionMode || index < 0 || index >= count()) return;
    selectedIndex = index;
    repaint();
    fireItem(index);
}

void qelButtonMenu::setFirstVisibleItem(int64_t index) {
    if (index < 0 || index >= count()) return;
    firstVisible = static_cast<int>(index);
    lastVisible = firstVisible + visibleCount - 1;
    if (lastVisible > count() - 1) {
        lastVisible = count() - 1;
        firstVisible = std::max(0, count() - visibleCount);
    }
    repaint();
}

void qelButtonMenu::fireItem(int index) {
    if (!isEnabled() || !isShowing() || index < 0 || index >= count()) return;
    const qelButtonMenuItem& item = items[index];
    ActionEvent event;
    event.commandText = item.key;
    event.text = item.caption;
    event.commandId = item.key.toLong();
    event.sourceId = getId();
    fireActionPerformed(&event);
}

bool qelButtonMenu::scrollUp() {
    if (firstVisible <= 0) return false;
    --firstVisible;
    repaint();
    return true;
}

bool qelButtonMenu::scrollDown() {
    if (lastVisible >= count() - 1) return false;
    ++firstVisible;
    repaint();
    return true;
}

void qelButtonMenu::mousePressed(MouseEvent* event) {
    if (!isEnabled() || !isShowing()) return;
    requestFocus();
    if (items.empty()) return;
    const int px = event->x, py = event->y;
    if (upArrowRect.contains(px, py) && scrollUp()) return;
    if (downArrowRect.contains(px, py) && scrollDown()) return;
    if (firstVisible < 0 || firstVisible >= count()) firstVisible = 0;
    if (lastVisible < 0 || lastVisible >= count() || lastVisible < firstVisible) lastVisible = count() - 1;
    for (int i = firstVisible; i <= lastVisible; ++i) {
        const qelButtonMenuItem& item = items[i];
        if (item.isSeparator || !item.rect.contains(px, py)) continue;
        if (!item.enabled) return;
        selectedIndex = i;
        if (event->button < 2) {
            pressed = 1;
            pressedIndex = i;
            repaint();
        } else {
            pressed = 0;
            pressedIndex = -1;
            fireItem(i);
        }
        return;
    }
}

void qelButtonMenu::mouseReleased(MouseEvent* event) {
    const int index = pressedIndex;
    if (index < 0 || index >= count() || index < firstVisible || index > lastVisible) return;
    pressed = 0;
    pressedIndex = -1;
    repaint();
    if (items[index].rect.contains(event->x, event->y)) {
        repaint();
        fireItem(index);
    }
}

void qelButtonMenu::mouseDoubleClicked(MouseEvent* event) { mousePressed(event); }

void qelButtonMenu::mouseMoved(MouseEvent*) { repaint(); }

void qelButtonMenu::keyUp(KeyEvent*) {
    if (isEnabled() && isShowing()) scrollUp();
}

void qelButtonMenu::keyDown(KeyEvent*) {
    if (isEnabled() && isShowing()) scrollDown();
}

void qelButtonMenu::paint(qelDrawable* g, const qelRect& R) {
    if (!g) return;
    g->clearRect(R);
    if (!isShowing()) return;
    g->fillRectWithColor(R, defaultWindowBackgroundColor());
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    int px = 0, py = 0;
    getMousePosition(&px, &py);

    const int L = g->getLineHeight(u"AAA") + 2;
    int height = std::max({itemHeight, L, 25});
    if (buttonStyle == 3) height += 5;
    upArrowRect = qelRect(R.x + 6, R.y + 6, R.width - 12, L);
    downArrowRect = qelRect(R.x + 6, R.getBottom() - 6 - height, R.width - 12, L);
    const int start = upArrowRect.getBottom() + 5;
    const int room = downArrowRect.y - start - 4;
    visibleCount = std::max(0, room / height);
    lastVisible = std::min(firstVisible + visibleCount - 1, count() - 1);
    for (int i = firstVisible; i <= lastVisible; ++i) {
        if (i < 0) continue;
        items[i].rect = qelRect(R.x + 6, start + (i - firstVisible) * height, R.width - 12, height - 2);
        paintItem(g, i, items[i].rect.contains(px, py));
    }
    g->drawUpArrow(upArrowRect, firstVisible > 0 ? activeArrow : idleArrow, 1);
    g->drawRectWithColor(upArrowRect, separatorColor);
    g->drawDownArrow(downArrowRect, lastVisible < count() - 1 ? activeArrow : idleArrow, 1);
    g->drawRectWithColor(downArrowRect, separatorColor);
    g->drawGreyBorder(R);
}

void qelButtonMenu::paintItem(qelDrawable* g, int i, bool hovered) {
    const qelButtonMenuItem& item = items[i];
    const qelRect& rect = item.rect;
    const qelColor bg = item.usesThemeColors ? defaultButtonBackgroundColor() : item.background;
    const qelColor fg = item.usesThemeColors ? defaultButtonForegroundColor() : item.foreground;
    const bool flat = qelDrawable::isFlatTheme();
    // Captions are data (a restaurant's "Fish & Chips"): drawn as they stand.
    const qelString caption = literalText(item.caption);
    auto plain = [&](const qelColor& fill, const qelColor& text) {
        g->fillRectWithColor(rect, fill);
        g->setTextColor(text);
        g->drawTextInRect(caption, rect, 4, 1, 1);
    };
    if (item.isSeparator) {
        const int m = rect.y + rect.height / 2;
        g->drawLineWithColor(rect.x, m, rect.getRight(), m, separatorColor);
        return;
    }
    if (!isEnabled() || !item.enabled) {
        plain(defaultWindowBackgroundColor(), defaultBorderColor());
        return;
    }
    const qelString noImage;
    if (i == selectedIndex && selectionMode) {
        if (flat) plain(bg, fg);
        else g->drawColoredButton(rect, caption, 1, 1, 0, 0, noImage, 0, bg, fg, 0, 1);
        g->drawCheckMark(qelRect(rect.getRight() - 30, rect.y, 25, rect.height), 1, 1, 0, 4, 0);
        g->draw3DFrame(rect, 0, qelString(), 4);
        return;
    }
    if (i == selectedIndex) {
        if (flat) plain(bg, fg);
        else g->drawColoredButton(rect, caption, 1, i == pressedIndex, hovered, 0, noImage, 0, bg, fg, 0, 1);
    } else if (i == pressedIndex) {
        if (flat) plain(bg, fg);
        else g->drawColoredButton(rect, caption, 1, 1, 0, 1, noImage, 0, black, black, 0, 1);
    } else if (hovered) {
        const qelColor sb = defaultSelectionBackgroundColor(), sf = defaultSelectionForegroundColor();
        if (flat) plain(sb, sf);
        else g->drawColoredButton(rect, caption, 1, 0, 1, 0, noImage, 0, sb, sf, 0, buttonStyle);
    } else {
        if (flat) plain(bg, fg);
        else g->drawColoredButton(rect, caption, 1, 0, 1, 0, noImage, 0, bg, fg, 0, buttonStyle);
    }
    g->drawGreyBorder(rect);
}
