#include "ui/widgets/qelButtonGrid.h"

#include <algorithm>

#include "foundation/qelFile.h"
#include "ui/core/qelCaptionFit.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTranslation.h"
#include "ui/widgets/qelButtonColors.h"

namespace {
const qelColor hoverColor(255, 165, 0);
const qelColor lineGrey(128, 128, 128);
const qelColor barLineColor(92, 92, 92);
const qelColor hintColor(168, 168, 168);
constexpr int navButtonWidth = 30;

// Moves the upper of two rectangles up and the lower down by half the gap g.
void spread(qelRect& upper, qelRect& lower, int g) {
    g = std::min(g, 20);
    if (g <= 0) return;
    upper.y -= g / 2;
    lower.y += g / 2;
}
}  // namespace

// What every paint works out from the bounds and the counts.
struct qelButtonGrid::Layout {
    int lineHeight = 0;  // T
    int pictureSide = 0; // P
};

qelButtonGrid::qelButtonGrid() {
    qelComponent::className = className();
    fontSize = defaultFontSize();
}

qelButtonGrid::~qelButtonGrid() = default;

// --- setters ---

void qelButtonGrid::setTitle(const qelString& text) {
    title = text;
    repaint();
}

void qelButtonGrid::setEmptyText(const qelString& text) {
    emptyText = text;
    repaint();
}

void qelButtonGrid::setButtonFont(int pointSize, int style) {
    fontSize = pointSize;
    fontStyle = style;
    repaint();
}

void qelButtonGrid::setShowImageSizeHint(int flag) {
    showImageSizeHint = flag;
    repaint();
}

void qelButtonGrid::setLayoutMode(int mode) {
    layoutMode = mode;
    repaint();
}

void qelButtonGrid::setColumnCount(int n) {
    if (n <= 0) return;
    columnCount = n;
    repaint();
}

void qelButtonGrid::setRowCount(int n) {
    if (n <= 0) return;
    rowCount = n;
    repaint();
}

void qelButtonGrid::setColumnGap(int pixels) {
    columnGap = std::max(pixels, 3);
    repaint();
}

void qelButtonGrid::setRowGap(int pixels) {
    rowGap = std::max(pixels, 3);
    repaint();
}

// --- items ---

int qelButtonGrid::findIndex(const qelString& key) const {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].key.equalsNoCase(key)) return static_cast<int>(i);
    return -1;
}

void qelButtonGrid::fillItem(qelButtonGridItem& item, const qelString& caption, const qelString& picture,
                             const qelColor& background, const qelColor& foreground) const {
    item.captionLines.assign(1, caption);
    item.picture = !picture.isEmpty() && qelFile::exists(picture) ? picture : qelString();
    const qelButtonColors colors = qelButtonColors::choose(background, foreground);
    item.background = colors.background;
    item.foreground = colors.foreground;
    item.usesThemeColours = colors.usesTheme;
}

void qelButtonGrid::addItem(const qelString& caption, const qelString& key, const qelString& picture,
                            const qelColor& background, const qelColor& foreground) {
    qelButtonGridItem item;
    item.key = key;
    fillItem(item, caption, picture, background, foreground);
    items.push_back(std::move(item));
    repaint();
}

void qelButtonGrid::updateItem(const qelString& key, const qelString& caption, const qelString& picture,
                               const qelColor& background, const qelColor& foreground) {
    const int index = findIndex(key);
    if (index < 0) return;
    fillItem(items[index], caption, picture, background, foreground);
    repaint();
}

void qelButtonGrid::removeItem(const qelString& key) {
    const int index = findIndex(key);
    if (index < 0) return;
    items.erase(items.begin() + index);
    repaint();
}

void qelButtonGrid::removeAllItems() {
    items.clear();
    firstVisible = 0;
    lastVisible = -1;
    pressedIndex = -1;
    repaint();
}

int qelButtonGrid::getItem(const qelString& key, qelString& caption, qelString& picture, qelColor& background,
                           qelColor& foreground) const {
    const int index = findIndex(key);
    if (index < 0) return 0;
    const qelButtonGridItem& item = items[index];
    caption = qelString();
    for (size_t i = 0; i < item.captionLines.size(); ++i) {
        if (i > 0) caption += u"\n";
        caption += item.captionLines[i];
    }
    picture = item.picture;
    background = item.background;
    foreground = item.foreground;
    return 1;
}

void qelButtonGrid::setItemEnabled(const qelString& key, int flag) {
    const int index = findIndex(key);
    if (index >= 0) items[index].enabled = flag;
    repaint();
}

void qelButtonGrid::setAllItemsEnabled(int flag) {
    for (auto& item : items) item.enabled = flag;
    repaint();
}

void qelButtonGrid::setItemProperty(const qelString& key, const qelString& name, const qelString& value) {
    const int index = findIndex(key);
    if (index < 0) return;
    for (auto& property : items[index].properties) {
        if (property.name.equalsNoCase(name)) {
            property.value = value;
            return;
        }
    }
    items[index].properties.emplace_back(name, value);
}

qelString qelButtonGrid::getItemProperty(const qelString& key, const qelString& name) const {
    for (const auto& item : items) {
        if (!item.key.equalsNoCase(key)) continue;
        for (const auto& property : item.properties)
            if (property.name.equalsNoCase(name)) return property.value;
    }
    return qelString();
}

// --- paging ---

bool qelButtonGrid::rowUp() {
    if (firstVisible <= 0) return false;
    firstVisible = std::max(0, firstVisible - columnCount);
    return true;
}

int qelButtonGrid::scrollDownOneRow() {
    if (lastVisible >= itemCount() - 1) return 0;
    firstVisible += columnCount;
    repaint();
    return 1;
}

template <typename Change>
void qelButtonGrid::page(Change change) {
    setPaintEnabled(0);
    change();
    // Turning painting back on paints the new page: once.
    setPaintEnabled(1);
}

void qelButtonGrid::keyUp(KeyEvent*) {
    if (rowUp()) repaint();
}

void qelButtonGrid::keyDown(KeyEvent*) { scrollDownOneRow(); }

void qelButtonGrid::keyPageUp(KeyEvent*) {
    if (firstVisible <= 0) return;
    page([this] { firstVisible = std::max(0, firstVisible - pageSize()); });
}

void qelButtonGrid::keyPageDown(KeyEvent*) {
    if (lastVisible >= itemCount() - 1) return;
    page([this] {
        const int size = pageSize();
        firstVisible += size;
        if (firstVisible + size - 1 > itemCount() - 1) firstVisible = std::max(0, itemCount() - size);
        lastVisible = std::min(firstVisible + size - 1, itemCount() - 1);
    });
}

void qelButtonGrid::keyHome(KeyEvent*) {
    if (firstVisible <= 0) return;
    page([this] { firstVisible = 0; });
}

void qelButtonGrid::keyEnd(KeyEvent*) {
    if (lastVisible >= itemCount() - 1) return;
    page([this] {
        firstVisible = std::max(0, itemCount() - pageSize());
        lastVisible = itemCount() - 1;
    });
}

void qelButtonGrid::mouseWheel(MouseEvent* event) {
    wheelRemainder += event->wheelDelta;
    const int steps = wheelRemainder / 120;
    wheelRemainder %= 120;
    if (steps == 0) return;
    setPaintEnabled(0);
    for (int i = 0; i < steps && rowUp(); ++i) {
    }
    for (int i = 0; i < -steps && firstVisible + pageSize() < itemCount(); ++i) firstVisible += columnCount;
    setPaintEnabled(1);
}

// --- pointer ---

void qelButtonGrid::fireItem(int index) {
    const qelButtonGridItem& item = items[index];
    ActionEvent event;
    event.commandId = item.key.toLong();
    event.commandText = item.key;
    event.text = item.firstCaption();
    event.sourceId = getId();
    fireActionPerformed(&event);
}

void qelButtonGrid::mousePressed(MouseEvent* event) {
    requestFocus();
    if (items.empty()) return;
    const int px = event->x, py = event->y;
    KeyEvent blank;
    if (rowUpRect.contains(px, py)) {
        keyUp(&blank);
        return;
    }
    if (rowDownRect.contains(px, py)) {
        scrollDownOneRow();
        return;
    }
    if (pageUpRect.contains(px, py)) return keyPageUp(&blank);
    if (pageDownRect.contains(px, py)) return keyPageDown(&blank);
    if (homeRect.contains(px, py)) return keyHome(&blank);
    if (endRect.contains(px, py)) return keyEnd(&blank);

    pressedIndex = -1;
    int hit = -1;
    const int last = std::min(lastVisible, itemCount() - 1);
    for (int i = std::max(0, firstVisible); i <= last; ++i) {
        if (items[i].screenRect.contains(px, py)) {
            hit = i;
            break;
        }
    }
    if (hit < 0 || !items[hit].enabled) return;
    pressedIndex = hit;
    if (actionOnPress) {
        repaint();
        fireItem(hit);
        repaint();
        return;
    }
    if (releaseOnPress) mouseReleased(event);
    if (event->button >= 2) {
        repaint();
        pressedIndex = -1;
    }
    repaint();
}

void qelButtonGrid::mouseReleased(MouseEvent* event) {
    if (items.empty() || actionOnPress) return;
    const int index = pressedIndex;
    if (index < 0 || index >= itemCount() || index < firstVisible || index > lastVisible) return;
    pressedIndex = -1;
    repaint();
    if (items[index].screenRect.contains(event->x, event->y)) fireItem(index);
}

void qelButtonGrid::mouseDoubleClicked(MouseEvent* event) { mousePressed(event); }

void qelButtonGrid::mouseRightPressed(MouseEvent* event) {
    const int last = std::min(lastVisible, itemCount() - 1);
    for (int i = std::max(0, firstVisible); i <= last; ++i) {
        const qelButtonGridItem& item = items[i];
        if (!item.screenRect.contains(event->x, event->y) || item.captionLines.empty()) continue;
        qelPoint at;
        at.x = event->x;
        at.y = event->y;
        clientToScreen(&at);
        if (editLabelTranslation(this, at, item.captionLines.front(), 1)) repaint();
        return;
    }
}

void qelButtonGrid::mouseMoved(MouseEvent*) { repaint(); }

// --- painting ---

void qelButtonGrid::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    g->clearRect(area);
    if (!isShowing() || area.width == 0 || area.height == 0) return;
    g->fillRectWithColor(area, defaultWindowBackgroundColor());
    g->setFont(defaultFontName(), fontSize, (fontStyle & 1) != 0, (fontStyle & 2) != 0, (fontStyle & 4) != 0);
    Layout layout;
    const int T = g->getLineHeight(u"AAA") + 2;
    layout.lineHeight = T;
    const qelRect strip(area.x, area.y, area.width, title.isEmpty() ? 1 : T);
    const bool paged = itemCount() > pageSize();
    const int N = paged ? 30 : 1;
    const int barTop = area.getBottom() + 1 - N;
    const qelRect bar(area.x, barTop, area.width, N);
    if (paged) g->fillRectWithColor(bar, getBackgroundColor());

    int left = area.x + horizontalMargin;
    int top = strip.getBottom() + verticalMargin;
    int W = area.getRight() - horizontalMargin - left + 1;
    int H = barTop - verticalMargin - top + 1;
    const int BW = columnCount == 1 ? W : (W - (columnCount - 1) * columnGap) / columnCount;
    const int BH = rowCount == 1 ? H : (H - (rowCount - 1) * rowGap) / rowCount;
    const int extraW = W - ((columnCount - 1) * columnGap + columnCount * BW);
    if (extraW > 0) {
        left += extraW / 2;
        W -= extraW;
    }
    const int extraH = H - ((rowCount - 1) * rowGap + rowCount * BH);
    if (extraH > 0) {
        top += extraH / 2;
        H -= extraH;
    }
    int P = std::min({96, BW - 4, BH - 4});
    if (layoutMode != 0 && layoutMode != 2 && P + T + 14 > BH) P = BH - T - 14;
    layout.pictureSide = std::max(P, 0);

    int px = 0, py = 0;
    getMousePosition(&px, &py);
    if (items.empty() && !emptyText.isEmpty()) {
        g->setTextColor(defaultWindowForegroundColor());
        g->drawTextAligned(emptyText, qelRect(left, top, W, H), 4);
    }
    lastVisible = firstVisible - 1;
    int index = firstVisible;
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < columnCount && index < itemCount(); ++c, ++index) {
            if (index < 0) continue;
            const qelRect cell(left + c * (BW + columnGap), top + r * (BH + rowGap), BW, BH);
            paintButton(g, index, cell, layout, px, py);
            items[index].screenRect = cell;
            ++lastVisible;
        }
    }
    if (!title.isEmpty()) {
        g->fillTitleRect(strip);
        g->setTextColor(defaultTitleForegroundColor());
        g->drawTextInRect(title, strip, 4, 1, 1);
        g->drawLineWithColor(strip.x, strip.getBottom(), strip.getRight(), strip.getBottom(), lineGrey);
    }
    paintNavigation(g, bar);
    g->drawLineWithColor(bar.x, barTop, bar.getRight(), barTop, barLineColor);
    g->drawGreyBorder(area);
}

void qelButtonGrid::paintNavigation(qelDrawable* g, const qelRect& bar) {
    rowUpRect = pageUpRect = homeRect = rowDownRect = pageDownRect = endRect = qelRect();
    const int N = bar.height;
    if (firstVisible > 0) {
        rowUpRect = qelRect(bar.x + 1, bar.y, navButtonWidth, N);
        pageUpRect = qelRect(rowUpRect.getRight() + 1, bar.y, navButtonWidth, N);
        homeRect = qelRect(pageUpRect.getRight() + 1, bar.y, navButtonWidth, N);
        g->drawUpArrowButton(rowUpRect, 1, 0);
        g->drawUpArrowOverBarButton(pageUpRect, 1, 0);
        g->drawBarOverUpArrowButton(homeRect, 1, 0);
    }
    if (lastVisible < itemCount() - 1) {
        rowDownRect = qelRect(bar.getRight() - 31, bar.y, navButtonWidth, N);
        pageDownRect = qelRect(rowDownRect.x - 31, bar.y, navButtonWidth, N);
        endRect = qelRect(pageDownRect.x - 31, bar.y, navButtonWidth, N);
        g->drawDownArrowButton(rowDownRect, 1, 0);
        g->drawBarOverDownArrowButton(pageDownRect, 1, 0);
        g->drawDownArrowOverBarButton(endRect, 1, 0);
    }
}

void qelButtonGrid::paintButton(qelDrawable* g, int index, const qelRect& R, const Layout& layout, int px,
                                int py) {
    const qelButtonGridItem& item = items[index];
    const bool disabled = !isEnabled() || !item.enabled;
    const bool pressed = index == pressedIndex;
    qelColor background = item.usesThemeColours ? defaultButtonBackgroundColor() : item.background;
    qelColor foreground = item.usesThemeColours ? defaultButtonForegroundColor() : item.foreground;
    if (pressed) {
        background = defaultSelectionBackgroundColor();
        foreground = defaultSelectionForegroundColor();
    }
    if (disabled) {
        background = defaultWindowBackgroundColor();
        foreground = defaultBorderColor();
    }
    if (disabled || qelDrawable::isFlatTheme())
        g->fillRectWithColor(R, background);
    else
        g->drawColoredButton(R, qelString(), 1, pressed, 0, 0, qelString(), buttonStyle == 2, background,
                             foreground, 0, buttonStyle);

    const int T = layout.lineHeight;
    const int P = std::min(layout.pictureSide, R.height);
    qelRect pic, cap;
    if (layoutMode == 0) {
        pic = qelRect(R.x + 2, R.y + (R.height - P) / 2, P, P);
        cap.x = pic.getRight() + 5;
        cap = qelRect(cap.x, R.y + (R.height - T) / 2, R.getRight() - 5 - cap.x, T);
    } else if (layoutMode == 2) {
        pic = qelRect(R.getRight() - 2 - P, R.y + (R.height - P) / 2, P, P);
        cap = qelRect(R.x + 5, R.y + (R.height - T) / 2, pic.x - (R.x + 5) - 10, T);
    } else {
        const int B = std::min(P + T + 7, R.height);
        const qelRect block(R.x, R.y + (R.height - B) / 2, R.width, B);
        if (layoutMode == 3) {
            pic = qelRect(R.x + (R.width - P) / 2, block.getBottom() - 2 - P, P, P);
            cap = qelRect(R.x, block.y + 2, R.width, T);
            spread(cap, pic, std::min(cap.y - R.y, R.getBottom() - pic.getBottom()) - 10);
        } else {
            pic = qelRect(R.x + (R.width - P) / 2, block.y + 2, P, P);
            cap = qelRect(R.x, block.getBottom() - 2 - T, R.width, T);
            spread(pic, cap, std::min(pic.y - R.y, R.getBottom() - cap.getBottom()) - 10);
        }
    }

    if (!item.picture.isEmpty()) {
        qelRect inner = pic;
        inner.shrink(2);
        qelRect placed;
        if (!g->drawImage(item.picture, inner, 0, placed, 4) && showImageSizeHint) {
            g->setTextColor(hintColor);
            qelString hint(u"Image Size\n");
            hint += qelString::fromInt(P) + u"x" + qelString::fromInt(P);
            g->drawTextAligned(hint, pic, 1);
        }
        g->drawLineWithColor(pic.getRight(), pic.y, pic.getRight(), pic.getBottom(), lineGrey);
    }

    if (!item.captionLines.empty()) {
        g->setTextColor(item.enabled ? foreground : defaultBorderColor());
        const qelString& caption = item.captionLines.front();
        // Whole, wrapped or in a smaller font: a press must know what it buys.
        qelRect box = cap;
        if (item.picture.isEmpty()) box = qelRect(R.x + 3, R.y + 2, R.width - 6, R.height - 4);
        else if (layoutMode == 0 || layoutMode == 2) box = qelRect(cap.x, R.y + 2, cap.width, R.height - 4);
        drawFittedCaption(*g, caption, box);
    }

    if (R.contains(px, py)) g->drawRectWithColor(R, hoverColor);
    else g->drawGreyBorder(R);
}
