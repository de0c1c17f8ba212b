#include "ui/widgets/qelIconGrid.h"

#include <algorithm>

#include "foundation/qelFile.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/widgets/qelButtonColors.h"
#include "ui/widgets/qelPopupMenu.h"

namespace {
const qelColor gridGrey(128, 128, 128);
constexpr int arrowDepth = 20;
constexpr int editCommand = 1;
constexpr int deleteCommand = 2;
}  // namespace

qelIconGrid::qelIconGrid() { qelComponent::className = className(); }

qelIconGrid::~qelIconGrid() = default;

// --- setters ---

void qelIconGrid::setDesignMode(int flag, qelIconGridDesignListener* listener) {
    designMode = flag;
    designListener = listener;
}

void qelIconGrid::setShowCellGrid(int flag) {
    showCellGrid = flag;
    repaint();
}

void qelIconGrid::setColumnCount(int n) {
    if (n > 0) columnCount = n;
}

void qelIconGrid::setRowCount(int n) {
    if (n > 0) rowCount = n;
}

void qelIconGrid::setColumnGap(int pixels) { columnGap = std::max(pixels, 3); }

void qelIconGrid::setRowGap(int pixels) { rowGap = std::max(pixels, 3); }

void qelIconGrid::addIcon(const qelString& key, const qelString& caption, const qelString& text, int column,
                          int row, int columnSpan, int rowSpan, const qelString& picture,
                          const qelColor& background, const qelColor& foreground) {
    qelIconGridIcon icon;
    icon.key = key;
    icon.caption = caption;
    icon.text = text;
    icon.column = column;
    icon.row = row;
    icon.columnSpan = columnSpan;
    icon.rowSpan = rowSpan;
    icon.picture = !picture.isEmpty() && qelFile::exists(picture) ? picture : qelString();
    const bool plainDefault = sameRgb(background, qelColor(255, 255, 255)) && sameRgb(foreground, qelColor(0, 0, 0));
    if (isSimilarColor(background, foreground) || plainDefault) {
        icon.background = defaultWindowBackgroundColor();
        icon.foreground = defaultWindowForegroundColor();
    } else {
        icon.background = background;
        icon.foreground = foreground;
    }
    icons.push_back(icon);
    repaint();
}

void qelIconGrid::removeAllIcons() {
    icons.clear();
    selectedIndex = -1;
    highlightedIndex = -1;
    repaint();
}

void qelIconGrid::addIconLine(const qelString& key, const qelString& text) {
    for (auto& icon : icons) {
        if (!icon.key.equalsNoCase(key)) continue;
        icon.lines.push_back(text);
        repaint();
    }
}

void qelIconGrid::clearIconLines(const qelString& key) {
    for (auto& icon : icons) {
        if (!icon.key.equalsNoCase(key)) continue;
        icon.lines.clear();
        repaint();
    }
}

// --- painting ---

void qelIconGrid::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    g->clearRect(area);
    if (!isShowing() || area.width == 0 || area.height == 0) return;
    g->fillRectWithColor(area, defaultWindowBackgroundColor());
    g->setFont(defaultFontName(), 8, 0, 0, 0);
    const int L = g->getLineHeight(u"M");
    if (static_cast<int>(cells.size()) != rowCount * columnCount) cells.assign(rowCount * columnCount, {});
    const int W = area.width - 10, H = area.height - 10;
    const int cellW = (W - (columnCount - 1) * columnGap) / columnCount;
    const int cellH = (H - (rowCount - 1) * rowGap) / rowCount;
    const int left = area.x + 5 + (W - (columnCount - 1) * columnGap - columnCount * cellW) / 2;
    const int top = area.y + 5 + (H - (rowCount - 1) * rowGap - rowCount * cellH) / 2;
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < columnCount; ++c) {
            qelIconGridCell& cell = cells[r * columnCount + c];
            cell.row = r;
            cell.column = c;
            cell.rect = qelRect(left + c * (cellW + columnGap), top + r * (cellH + rowGap), cellW, cellH);
            if (showCellGrid) g->drawRectWithColor(cell.rect, gridGrey);
        }
    }
    for (size_t i = 0; i < icons.size(); ++i) {
        qelIconGridIcon& icon = icons[i];
        if (icon.column < 0 || icon.column >= columnCount || icon.row < 0 || icon.row >= rowCount) {
            // Not drawn, so not hit either.
            icon.screenRect = qelRect();
            continue;
        }
        if (icon.column + icon.columnSpan > columnCount) icon.columnSpan = columnCount - icon.column;
        if (icon.row + icon.rowSpan > rowCount) icon.rowSpan = rowCount - icon.row;
        icon.screenRect = qelRect(left + icon.column * (cellW + columnGap), top + icon.row * (cellH + rowGap),
                                  icon.columnSpan * cellW + (icon.columnSpan - 1) * columnGap,
                                  icon.rowSpan * cellH + (icon.rowSpan - 1) * rowGap);
        paintIcon(g, static_cast<int>(i), L);
    }
    g->drawGreyBorder(area);
}

void qelIconGrid::paintIcon(qelDrawable* g, int index, int L) {
    const qelIconGridIcon& icon = icons[index];
    const qelRect& box = icon.screenRect;
    if (highlightedIndex == index && selectionHighlight) {
        g->fillRectWithColor(box, defaultSelectionBackgroundColor());
        g->setTextColor(defaultSelectionForegroundColor());
    } else {
        g->fillRectWithColor(box, icon.background);
        g->setTextColor(icon.foreground);
    }
    g->drawGreyBorder(box);
    const qelRect texts = paintIconPicture(g, icon, L);
    if (icon.lines.empty()) {
        g->drawTextInRect(icon.caption, texts, 4, 1, 1);
    } else {
        const int n = static_cast<int>(icon.lines.size()) + 1;
        int y = n * L < texts.height ? texts.y + (texts.height - n * L) / 2 : texts.y;
        g->drawTextInRect(icon.caption, qelRect(texts.x, y, texts.width, L), 4, 1, 1);
        for (const qelString& line : icon.lines) {
            y += L;
            const qelRect band(texts.x, y, texts.width, L);
            if (band.getBottom() - L / 2 > texts.getBottom()) break;
            if (!line.isEmpty()) g->drawTextInRect(line, band, 4, 1, 1);
        }
    }
    if (designMode && index == selectedIndex) paintDesignArrows(g, icon);
}

// The picture fills the tile above its texts; answers where the texts go.
qelRect qelIconGrid::paintIconPicture(qelDrawable* g, const qelIconGridIcon& icon, int L) {
    const qelRect& box = icon.screenRect;
    if (icon.picture.isEmpty()) return box;
    const int textHeight = (static_cast<int>(icon.lines.size()) + 1) * L;
    const qelRect area(box.x + 3, box.y + 3, box.width - 6, box.height - 6 - textHeight);
    if (area.width < 8 || area.height < 8) return box;
    qelRect placed;
    if (!g->drawImage(icon.picture, area, 1, placed, 4)) return box;
    return qelRect(box.x, area.getBottom() + 1, box.width, box.getBottom() - area.getBottom());
}

void qelIconGrid::paintDesignArrows(qelDrawable* g, const qelIconGridIcon& icon) {
    const qelRect& box = icon.screenRect;
    const qelColor color = defaultWindowForegroundColor();
    if (icon.column > 0) g->drawLeftArrow(qelRect(box.x, box.y, arrowDepth, box.height), color);
    if (icon.row > 0) g->drawUpArrow(qelRect(box.x, box.y, box.width, arrowDepth), color);
    if (icon.column + icon.columnSpan < columnCount)
        g->drawRightArrow(qelRect(box.getRight() + 1 - arrowDepth, box.y, arrowDepth, box.height), color);
    if (icon.row + icon.rowSpan < rowCount)
        g->drawDownArrow(qelRect(box.x, box.getBottom() + 1 - arrowDepth, box.width, arrowDepth), color);
}

// --- pointer ---

int qelIconGrid::iconAt(int px, int py) const {
    for (size_t i = 0; i < icons.size(); ++i)
        if (icons[i].screenRect.contains(px, py)) return static_cast<int>(i);
    return -1;
}

void qelIconGrid::screenPosition(const MouseEvent* event, int& sx, int& sy) {
    qelPoint at;
    at.x = event->x;
    at.y = event->y;
    clientToScreen(&at);
    sx = at.x;
    sy = at.y;
}

void qelIconGrid::handleClick(MouseEvent* event, int forceAction) {
    if (designMode) return;
    const int index = iconAt(event->x, event->y);
    if (index < 0) return;
    selectedIndex = highlightedIndex = index;
    repaint();
    const qelIconGridIcon icon = icons[index];
    const bool doubleClick = event->button >= 2;
    if (doubleClick && !actionOnDoubleClick) {
        MouseEvent out;
        out.button = 2;
        out.commandId = getId();
        out.sourceId = getId();
        out.text = icon.caption;
        out.extraText = icon.key;
        screenPosition(event, out.x, out.y);
        fireMouseEvent(&out);
    } else if (forceAction || (doubleClick && actionOnDoubleClick)) {
        ActionEvent out;
        out.sourceId = getId();
        out.commandText = icon.text;
        out.text = icon.caption;
        out.extraText = icon.key;
        screenPosition(event, out.x, out.y);
        fireActionPerformed(&out);
    }
}

// The listener may show dialogs and even reload the icons, so it works on a
// copy; an accepted change lands only on the icon it was asked about.
bool qelIconGrid::sameIconAt(int index, const qelString& key) const {
    return index >= 0 && index < static_cast<int>(icons.size()) && icons[index].key.equalsNoCase(key);
}

void qelIconGrid::editIcon(int index) {
    if (!designListener || index < 0 || index >= static_cast<int>(icons.size())) return;
    qelIconGridIcon icon = icons[index];
    const qelString key = icon.key;
    if (!designListener->editIconRequested(icon.row, icon.column, icon.key, icon.caption, icon.text, icon.picture,
                                           icon.background, icon.foreground, icon.columnSpan, icon.rowSpan))
        return;
    if (sameIconAt(index, key)) {
        qelIconGridIcon& target = icons[index];
        target.key = icon.key;
        target.caption = icon.caption;
        target.text = icon.text;
        target.picture = icon.picture;
        target.background = icon.background;
        target.foreground = icon.foreground;
        target.columnSpan = icon.columnSpan;
        target.rowSpan = icon.rowSpan;
    }
    repaint();
}

void qelIconGrid::deleteIcon(int index) {
    if (!designListener || index < 0 || index >= static_cast<int>(icons.size())) return;
    const qelIconGridIcon icon = icons[index];
    if (!designListener->deleteIconRequested(icon.row, icon.column, icon.key, icon.caption, icon.text)) return;
    if (sameIconAt(index, icon.key)) icons.erase(icons.begin() + index);
    // Indexes past the removed icon now name other icons.
    selectedIndex = -1;
    highlightedIndex = -1;
    repaint();
}

void qelIconGrid::mousePressed(MouseEvent* event) {
    requestFocus();
    highlightedIndex = -1;
    if (!designMode) {
        handleClick(event, 0);
        return;
    }
    if (selectedIndex >= 0) {
        selectedIndex = -1;
        repaint();
    }
    if (!designListener) return;
    const int index = iconAt(event->x, event->y);
    if (index >= 0) {
        if (event->button < 2) {
            selectedIndex = index;
            repaint();
        } else {
            editIcon(index);
        }
        return;
    }
    for (const qelIconGridCell& cell : cells) {
        if (!cell.rect.contains(event->x, event->y)) continue;
        qelIconGridIcon icon;
        icon.row = cell.row;
        icon.column = cell.column;
        icon.background = defaultWindowBackgroundColor();
        icon.foreground = defaultWindowForegroundColor();
        if (designListener->addIconRequested(cell.row, cell.column, icon.key, icon.caption, icon.text,
                                             icon.picture, icon.background, icon.foreground, icon.columnSpan,
                                             icon.rowSpan))
            icons.push_back(icon);
        repaint();
        return;
    }
}

void qelIconGrid::mouseDoubleClicked(MouseEvent* event) { mousePressed(event); }

void qelIconGrid::mouseRightPressed(MouseEvent* event) {
    if (!designMode) {
        handleClick(event, 1);
        return;
    }
    if (!designListener) return;
    const int index = iconAt(event->x, event->y);
    if (index < 0) return;
    int sx = 0, sy = 0;
    screenPosition(event, sx, sy);
    qelPopupMenu menu;
    menu.addItem(u"Edit...", editCommand, 1);
    menu.addSeparator();
    menu.addItem(u"Delete...", deleteCommand, 1);
    const int chosen = menu.show(sx, sy, getWindow());
    if (chosen == editCommand) editIcon(index);
    else if (chosen == deleteCommand) deleteIcon(index);
}

// --- design keys ---

qelIconGridIcon* qelIconGrid::selectedIcon() {
    if (!designMode || selectedIndex < 0 || selectedIndex >= static_cast<int>(icons.size())) return nullptr;
    return &icons[selectedIndex];
}

void qelIconGrid::offerMove(int row, int column, int columnSpan, int rowSpan) {
    const qelIconGridIcon* asked = selectedIcon();
    if (!asked || !designListener) return;
    const int index = selectedIndex;
    const qelString key = asked->key;
    if (!designListener->moveIconRequested(row, column, key, columnSpan, rowSpan)) return;
    if (!sameIconAt(index, key)) return;
    qelIconGridIcon* icon = &icons[index];
    icon->row = row;
    icon->column = column;
    icon->columnSpan = columnSpan;
    icon->rowSpan = rowSpan;
    repaint();
}

void qelIconGrid::keyUp(KeyEvent* event) {
    const qelIconGridIcon* i = selectedIcon();
    if (!i) return;
    if (!event->shiftDown && i->row > 0) offerMove(i->row - 1, i->column, i->columnSpan, i->rowSpan);
    else if (event->shiftDown && i->rowSpan > 1) offerMove(i->row, i->column, i->columnSpan, i->rowSpan - 1);
}

void qelIconGrid::keyDown(KeyEvent* event) {
    const qelIconGridIcon* i = selectedIcon();
    if (!i || i->row + i->rowSpan >= rowCount) return;
    if (event->shiftDown) offerMove(i->row, i->column, i->columnSpan, i->rowSpan + 1);
    else offerMove(i->row + 1, i->column, i->columnSpan, i->rowSpan);
}

void qelIconGrid::keyLeft(KeyEvent* event) {
    const qelIconGridIcon* i = selectedIcon();
    if (!i) return;
    if (!event->shiftDown && i->column > 0) offerMove(i->row, i->column - 1, i->columnSpan, i->rowSpan);
    else if (event->shiftDown && i->columnSpan > 1) offerMove(i->row, i->column, i->columnSpan - 1, i->rowSpan);
}

void qelIconGrid::keyRight(KeyEvent* event) {
    const qelIconGridIcon* i = selectedIcon();
    if (!i || i->column + i->columnSpan >= columnCount) return;
    if (event->shiftDown) offerMove(i->row, i->column, i->columnSpan + 1, i->rowSpan);
    else offerMove(i->row, i->column + 1, i->columnSpan, i->rowSpan);
}

void qelIconGrid::keyEnter(KeyEvent*) {
    if (selectedIcon()) editIcon(selectedIndex);
}

void qelIconGrid::keyDelete(KeyEvent*) {
    if (selectedIcon()) deleteIcon(selectedIndex);
}

void qelIconGrid::keyEscape(KeyEvent*) {
    if (!designMode) return;
    selectedIndex = -1;
    repaint();
}
