#include "ui/widgets/qelListBox.h"

#include <algorithm>

#include "foundation/qelUtilities.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTranslation.h"
#include "ui/core/qelWindow.h"

namespace {

const qelColor requiredColor(255, 255, 192);
const qelColor unfocusedSelection(158, 158, 158);
const qelColor black(0, 0, 0);
const qelColor grey(128, 128, 128);

}  // namespace

qelListBox::qelListBox() {
    qelComponent::className = className();
    captionShown = 1;
}

qelListBox::~qelListBox() = default;

int qelListBox::addItem(const qelString& text, const qelString& key, int sorted) {
    auto item = std::make_unique<qelListBoxItem>();
    item->text = text;
    item->key = key.isEmpty() ? text : key;
    std::size_t at = items.size();
    if (sorted) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (text.compareNoCase(items[i]->text) < 0) {
                at = i;
                break;
            }
        }
    }
    firstLetters.insert(firstLetters.begin() + static_cast<std::ptrdiff_t>(at),
                        text.isEmpty() ? char16_t(0) : toUpperChar(text.charAt(0)));
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    repaint();
    return static_cast<int>(at);
}

void qelListBox::removeAllItems() {
    items.clear();
    firstLetters.clear();
    selectFirstRow();
}

void qelListBox::setTitle(const qelString& text) { title = translateText(text); }

void qelListBox::setSelectedIndex(int row) {
    if (!isItem(row)) return;
    if (visibleRowCount > 0) return selectRow(row);
    const int oldRow = currentRow;
    currentRow = row;
    firstVisibleRow = row;
    if (oldRow != row) currentRowChanged(oldRow, row);
}

bool qelListBox::getSelectedItem(qelString& text, qelString& key) const {
    if (!isItem(currentRow)) return false;
    text = itemAt(currentRow).text;
    key = itemAt(currentRow).key;
    return true;
}

int qelListBox::validate() {
    validated = 1;
    if (required && currentRow <= 0) {
        repaint();
        return 0;
    }
    return 1;
}

int qelListBox::compare(const void* first, const void* second) {
    const auto* a = static_cast<const qelListBoxItem*>(first);
    const auto* b = static_cast<const qelListBoxItem*>(second);
    if (!a || !b) return 0;
    return descending ? a->text.compareNoCase(b->text) : b->text.compareNoCase(a->text);
}

// --- answers to the scrollable base ---

int qelListBox::getRowAt(int px, int py) {
    for (std::size_t k = 0; k < rowRects.size(); ++k) {
        if (rowRects[k].contains(px, py)) return firstVisibleRow + static_cast<int>(k);
    }
    return -1;
}

int qelListBox::getColumnAt(int px, int py) {
    const int row = getRowAt(px, py);
    if (row < 0) return -1;
    if (!checkMarks || !isItem(row)) return 0;
    const qelListBoxItem& item = itemAt(row);
    if (item.checkRect.contains(px, py)) return 0;
    return item.textRect.contains(px, py) ? 1 : 0;
}

int qelListBox::getCellEditInfo(int row, int column, int& editable, int& editType, qelString& format) {
    format = qelString();
    editable = isCheckCell(row, column) ? 1 : 0;
    editType = editable ? editToggle : editText;
    return 1;
}

int qelListBox::getCellOptions(int, int, std::vector<qelProperty>& options) {
    options.clear();
    return 0;
}

int qelListBox::getToggleValues(int row, int column, qelString& onValue, qelString& offValue) {
    if (!isCheckCell(row, column)) return 0;
    onValue = u"Y";
    offValue = u"N";
    return 1;
}

// Column 0 shows the text (type-ahead reads it); the check state is the mark.
int qelListBox::getToggleValue(int row, int column, qelString& value) {
    if (!isCheckCell(row, column)) return 0;
    value = itemAt(row).marked ? u"Y" : u"N";
    return 1;
}

// The check cell is the check box's own rectangle, so the toggle editor
// draws over the item's box and not a second box in the middle of the row.
int qelListBox::getCellRect(int row, int column, qelRect& rect) {
    const int k = row - firstVisibleRow;
    if (row < firstVisibleRow || row > lastVisibleRow || k >= static_cast<int>(rowRects.size())) return 0;
    rect = isCheckCell(row, column) ? itemAt(row).checkRect : rowRects[static_cast<std::size_t>(k)];
    return 1;
}

int qelListBox::setCellValue(int row, int column, const qelString& value) {
    if (!isCheckCell(row, column)) return 0;
    items[static_cast<std::size_t>(row)]->marked = value.equalsNoCaseCStr(u"Y") ? 1 : 0;
    return 1;
}

int qelListBox::getCellValue(int row, int column, qelString& value) {
    if (!isItem(row) || column != 0) return 0;
    value = itemAt(row).text;
    return 1;
}

int qelListBox::findRowByFirstLetter(char16_t upper, int from) {
    if (upper == 0 || from < 0 || from >= static_cast<int>(firstLetters.size())) return -1;
    const auto found = std::find(firstLetters.begin() + from, firstLetters.end(), upper);
    return found == firstLetters.end() ? -1 : static_cast<int>(found - firstLetters.begin());
}

void qelListBox::currentRowChanged(int oldRow, int) {
    const qelString oldText = isItem(oldRow) ? itemAt(oldRow).text : qelString();
    if (!isItem(currentRow)) return;
    selectedText = itemAt(currentRow).text;
    selectedKey = itemAt(currentRow).key;
    if (selectedText.equalsNoCase(oldText)) return;
    if (parent) {
        SelectionEvent event;
        event.commandId = getId();
        event.sourceId = getId();
        event.text = selectedText;
        event.extraText = selectedKey;
        event.selectedText = oldText;
        event.selectedExtraText = selectedText;
        fireSelectionChanged(&event);
    }
    if (qelWindow* window = getWindow()) window->setModified(1);
}

void qelListBox::rowDoubleClicked(MouseEvent* event, int) {
    if (!event || titleRect.contains(event->x, event->y)) return;
    MouseEvent e = *event;
    e.button = 2;
    e.commandId = getId();
    e.sourceId = getId();
    fireMouseEvent(&e);
}

// --- painting ---

void qelListBox::paintTitle(qelDrawable* g, const qelRect& area) {
    g->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
    const int height = std::max(25, g->getLineHeight(qelString(u"AAA")));
    titleRect = qelRect(area.x, area.y, area.width, title.isEmpty() ? 0 : height);
    if (!title.isEmpty()) g->drawTitle(titleRect, title, 0);
}

void qelListBox::paintRow(qelDrawable* g, int k, const qelRect& rows, int rowHeight, bool missing) {
    const int row = firstVisibleRow + k;
    qelListBoxItem& item = *items[static_cast<std::size_t>(row)];
    const qelRect r(rows.x + 1, rows.y + k * rowHeight, rows.width - 2, rowHeight);
    rowRects[static_cast<std::size_t>(k)] = r;
    if (checkMarks) {
        item.checkRect = qelRect(r.x, r.y, std::min(r.width, 20), r.height);
        const int textLeft = item.checkRect.getRight() + 1 + 5;
        item.textRect = qelRect(textLeft, r.y, r.getRight() + 1 - textLeft, r.height);
    } else {
        item.checkRect = qelRect();
        item.textRect = r;
    }
    qelColor fill = getBackgroundColor(), text = getForegroundColor();
    if (row == currentRow) {
        fill = hasFocus() ? defaultSelectionBackgroundColor() : unfocusedSelection;
        text = hasFocus() ? defaultSelectionForegroundColor() : black;
    } else if (missing) {
        fill = requiredColor;
        text = black;
    }
    g->fillRectWithColor(r, fill);
    if (checkMarks) g->drawCheckBox(item.checkRect, qelString(), item.marked, enabled, 0, 0, 0, 4, 1);
    g->setTextColor(text);
    g->drawTextInRect(literalText(u" " + item.text), item.textRect, 0, 1, 1);
}

void qelListBox::paintContent(qelDrawable* g, qelRect area) {
    if (!isShowing() || !g) return;
    const bool missing = required && validated && currentRow <= 0;
    g->fillRectWithColor(area, getBackgroundColor());
    paintTitle(g, area);
    const qelRect rows(area.x, area.y + titleRect.height, area.width, area.height - titleRect.height);
    g->fillRectWithColor(rows, missing ? requiredColor : getBackgroundColor());
    const qelColor oldText = g->getTextColor();
    g->setTextColor(missing ? black : getForegroundColor());
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    const int rowHeight = std::max(1, g->getLineHeight(qelString(u"AA")));
    visibleRowCount = std::max(0, rows.height / rowHeight);
    rowRects.assign(static_cast<std::size_t>(visibleRowCount), qelRect());
    if (visibleRowCount > 0) {
        for (int k = 0; k < visibleRowCount && firstVisibleRow + k < getRowCount(); ++k)
            paintRow(g, k, rows, rowHeight, missing);
        if (sortIndicator && !title.isEmpty()) {
            const qelRect arrow(titleRect.getRight() - 19, titleRect.y, 16, titleRect.height);
            if (descending) g->drawDownArrow(arrow, grey);
            else g->drawUpArrow(arrow, grey);
        }
    }
    g->setTextColor(oldText);
    g->drawGreyBorder(area);
}
