// The row editor form of the table: one labelled field per column, Cancel
// and Save. Values stay in the form until Save writes them into the row.

#include <algorithm>

#include "foundation/qelDateTime.h"
#include "foundation/qelUtilities.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/tables/qelCellPainter.h"
#include "ui/tables/qelCellText.h"
#include "ui/tables/qelTable.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelTextRun.h"

namespace {

const qelColor kWhite(255, 255, 255);
const qelColor kBlack(0, 0, 0);
const qelColor kLabel(0, 0, 128);
const int kSpinButton = 18;

bool isLiteral(char16_t maskChar) { return maskChar != u'#' && maskChar != u'*'; }

bool isSpin(int type) { return type == qelTable::SpinList || type == qelTable::SpinList2 || type == qelTable::SpinList3; }

}  // namespace

bool qelTable::isTextField(int type) { return type == Text || type == Number || type == PlainNumber || type == Hidden; }

bool qelTable::isMaskedField(int type) { return type == Masked || type == Phone; }

int qelTable::fieldWidth(int type, int remaining) {
    int w = remaining;
    switch (type) {
        case Check:
            w = 40;
            break;
        case Masked:
        case Number:
        case SpinList2:
        case Hidden:
        case PlainNumber:
        case Time:
            w = 150;
            break;
        case List:
        case 5:
        case Date:
        case SpinList:
        case Phone:
        case DateTime:
        case SpinList3:
            w = 200;
            break;
        default:
            break;
    }
    return std::min(w, remaining);
}

// --- opening and the caret ---

void qelTable::beginRowEdit() {
    if (rowEditMode) return;
    rowEditRow = currentRow;
    rowEditMode = 1;
    rowEditColumn = -1;
    rowEditValues.clear();
    for (const ListBaseColumn& c : columns) {
        qelString text;
        getCellValue(currentRow, c.name, text);
        if (isMaskedField(c.type)) text.applyMask(c.mask);
        rowEditValues.push_back(text);
    }
    setRowEditColumn(0);
    repaint();
}

void qelTable::setRowEditColumn(int column) {
    if (column == rowEditColumn || column < 0 || column >= getColumnCount()) return;
    rowEditColumn = column;
    rowEditCaret = 0;
    dropDownOpen = 0;
    listFirstVisible = 0;
    listLastVisible = -1;
    listSelected = 0;
    const qelString& text = rowEditValues[static_cast<size_t>(column)];
    if (text.isEmpty()) return;
    const std::vector<qelProperty>& items = columns[static_cast<size_t>(column)].lookupItems;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name.equalsNoCase(text)) {
            listSelected = static_cast<int>(i);
            break;
        }
}

void qelTable::closeRowEdit() {
    rowEditMode = 0;
    dropDownOpen = 0;
    repaint();
}

// --- drawing ---

void qelTable::paintRowEditor(qelDrawable* g, const qelRect& area) {
    if (firstEditField < 0 || firstEditField >= getColumnCount()) firstEditField = 0;
    lastEditField = firstEditField - 1;
    cancelButtonRect = qelRect(area.x + 20, area.getBottom() - 40, 90, 25);
    saveButtonRect = qelRect(area.getRight() - 110, cancelButtonRect.y, 90, 25);
    const qelRect fields(area.x + 10, area.y + 30, area.width - 20, cancelButtonRect.y - 19 - (area.y + 30));
    const int R = g->getLineHeight(qelString(u"M")) + 3;
    const int labelWidth = fields.width / 3;
    qelRect caretField;
    for (int c = firstEditField, y = fields.y; c < getColumnCount() && y + R - 1 <= fields.getBottom();
         ++c, y += R + 3) {
        ListBaseColumn& col = columns[static_cast<size_t>(c)];
        const qelRect label(fields.x, y, labelWidth, R);
        g->setTextColor(kLabel);
        g->drawTextInRect(col.caption + u": ", label, 2, 1, 1);
        const int fx = label.getRight() + 1;
        col.headerRect = qelRect(fx, y, fieldWidth(col.type, fields.getRight() - fx + 1), R);
        paintEditField(g, c, col.headerRect);
        if (c == rowEditColumn) caretField = col.headerRect;
        lastEditField = c;
    }
    if (dropDownOpen && rowEditColumn >= firstEditField && rowEditColumn <= lastEditField) {
        const ListBaseColumn& col = columns[static_cast<size_t>(rowEditColumn)];
        paintItemList(g, col, caretField, area, R, col.headerRect.width < 200 ? 200 : 0);
    }
    qelCellPainter::drawButton(*g, cancelButtonRect, qelString(u"Cancel"));
    qelCellPainter::drawButton(*g, saveButtonRect, qelString(u"Save"));
}

void qelTable::paintEditField(qelDrawable* g, int column, const qelRect& field) {
    ListBaseColumn& c = columns[static_cast<size_t>(column)];
    const bool withCaret = column == rowEditColumn;
    qelColor ink = kBlack;
    if (!c.editable) {
        g->fillRectWithColor(field, defaultAlternateRowColor());
        ink = defaultBorderColor();
    } else if (withCaret) {
        g->fillRectWithColor(field, defaultSelectionBackgroundColor());
        ink = defaultSelectionForegroundColor();
    } else {
        g->fillRectWithColor(field, kWhite);
    }
    g->setTextColor(ink);
    const qelString text = column < static_cast<int>(rowEditValues.size()) ? rowEditValues[static_cast<size_t>(column)]
                                                                           : qelString();
    qelString shown = text;
    if (c.type == List) {
        getLookupText(c.name, text, shown);
        if (!c.editable) {
            qelTextRun::drawLiteral(g, shown, field, 0);
        } else {
            qelRect arrow;
            g->drawComboBoxFace(field, shown, arrow, 1, withCaret);
            if (withCaret) {
                rowEditArrowRect = arrow;
                if (dropDownOpen) {
                    g->fillRectWithColor(arrow, defaultSelectionBackgroundColor());
                    g->drawDownArrow(arrow, defaultSelectionForegroundColor());
                }
            }
        }
    } else if (c.type == Check) {
        qelCellPainter::drawCheck(*g, field, text.equalsNoCaseCStr(u"Y"), 0, c.editable);
    } else if (c.type == Date) {
        qelTextRun::drawLiteral(g, formatDisplayDate(text), field, 0);
        if (c.hasDateButton) {
            const int left = std::max(field.getRight() - 19, field.x);
            drawCalendarGlyph(g, qelRect(left, field.y, field.getRight() - left + 1, field.height));
        }
    } else if (isSpin(c.type)) {
        qelRect previous, next;
        g->drawArrowSelector(field, text, previous, next, c.editable, withCaret);
        if (withCaret) {
            spinPreviousRect = previous;
            spinNextRect = next;
        }
    } else {
        shown = c.type == Hidden ? qelCellText::hidden(text) : text;
        qelTextRun::drawLiteral(g, shown, field, 0);
    }
    if (withCaret && (isTextField(c.type) || isMaskedField(c.type))) {
        if (caretRequest && field.contains(caretRequestX, caretRequestY)) {
            int k = 0;
            while (k < shown.length() && field.x + g->getTextWidth(shown.left(k + 1)) <= caretRequestX) ++k;
            rowEditCaret = k;
            caretRequest = 0;
        }
        const int caretX = rowEditCaret == 0 ? field.x + 1 : field.x + g->getTextWidth(shown.left(rowEditCaret));
        g->drawLineWithColor(caretX, field.y + 2, caretX, field.getBottom() - 1, defaultSelectionForegroundColor());
    }
    g->drawGreyBorder(field);
}

// --- keys ---

bool qelTable::rowEditFieldEditable(int column) const {
    return column >= firstEditField && column <= lastEditField && column < static_cast<int>(rowEditValues.size()) &&
           columns[static_cast<size_t>(column)].editable;
}

void qelTable::rowEditType(char16_t ch) {
    if (!rowEditFieldEditable(rowEditColumn)) return;
    const ListBaseColumn& c = columns[static_cast<size_t>(rowEditColumn)];
    qelString& text = rowEditValues[static_cast<size_t>(rowEditColumn)];
    rowEditCaret = std::clamp(rowEditCaret, 0, text.length());
    if (c.type == Text || c.type == Hidden ||
        ((c.type == Number || c.type == PlainNumber) && (isDigitChar(ch) || (ch == u'.' && text.indexOfCStr(u".") < 0)))) {
        text.insertCharAt(rowEditCaret, ch);
        rowEditCaret += 1;
    } else if (c.type == Check) {
        if (ch != u' ') return;
        text = text.equalsNoCase(c.checkedValue) ? c.uncheckedValue : c.checkedValue;
    } else if (isMaskedField(c.type)) {
        if (rowEditCaret >= c.mask.length()) return;
        if (c.type == Phone ? c.mask.charAt(rowEditCaret) != u'#' : isLiteral(c.mask.charAt(rowEditCaret))) rowEditRight();
        if (rowEditCaret >= text.length() || rowEditCaret >= c.mask.length()) return;
        const char16_t slot = c.mask.charAt(rowEditCaret);
        const bool fits = (slot == u'#' && isDigitChar(ch)) || (slot == u'*' && c.type != Phone);
        if (!fits) return;
        text.setCharAt(rowEditCaret, ch);
        rowEditRight();
    } else {
        return;
    }
    repaint();
}

void qelTable::rowEditDelete() {
    if (!rowEditFieldEditable(rowEditColumn)) return;
    const ListBaseColumn& c = columns[static_cast<size_t>(rowEditColumn)];
    qelString& text = rowEditValues[static_cast<size_t>(rowEditColumn)];
    if (!isTextField(c.type) || text.isEmpty() || rowEditCaret >= text.length()) return;
    text.deleteCharAt(rowEditCaret);
    repaint();
}

void qelTable::rowEditBackspace() {
    if (!rowEditFieldEditable(rowEditColumn)) return;
    const ListBaseColumn& c = columns[static_cast<size_t>(rowEditColumn)];
    qelString& text = rowEditValues[static_cast<size_t>(rowEditColumn)];
    if (text.isEmpty() || rowEditCaret <= 0) return;
    if (isTextField(c.type)) {
        rowEditCaret -= 1;
        text.deleteCharAt(rowEditCaret);
    } else if (isMaskedField(c.type)) {
        const int before = rowEditCaret;
        rowEditLeft();
        if (rowEditCaret == before || rowEditCaret >= text.length() || rowEditCaret >= c.mask.length()) return;
        const char16_t slot = c.mask.charAt(rowEditCaret);
        if (slot == u'#') text.setCharAt(rowEditCaret, u'0');
        if (slot == u'*') text.setCharAt(rowEditCaret, u' ');
    } else {
        return;
    }
    repaint();
}

void qelTable::rowEditLeft() {
    if (rowEditCaret <= 0) return;
    const ListBaseColumn& c = columns[static_cast<size_t>(rowEditColumn)];
    if (isTextField(c.type)) {
        rowEditCaret -= 1;
    } else if (isMaskedField(c.type)) {
        rowEditCaret -= 1;
        while (rowEditCaret > 0 && rowEditCaret < c.mask.length() && isLiteral(c.mask.charAt(rowEditCaret)))
            --rowEditCaret;
    }
    repaint();
}

void qelTable::rowEditRight() {
    const ListBaseColumn& c = columns[static_cast<size_t>(rowEditColumn)];
    qelString& text = rowEditValues[static_cast<size_t>(rowEditColumn)];
    if (isMaskedField(c.type) && text.length() < c.mask.length()) {
        for (int i = text.length(); i < c.mask.length(); ++i) {
            const char16_t slot = c.mask.charAt(i);
            text += slot == u'#' ? u'0' : slot == u'*' ? u' ' : slot;
        }
    }
    if (rowEditCaret >= text.length()) return;
    if (isTextField(c.type)) {
        rowEditCaret += 1;
    } else if (isMaskedField(c.type)) {
        rowEditCaret += 1;
        while (rowEditCaret < c.mask.length() && isLiteral(c.mask.charAt(rowEditCaret))) ++rowEditCaret;
    }
    repaint();
}

void qelTable::rowEditTab(bool backwards) {
    const int count = getColumnCount();
    int next = backwards ? rowEditColumn - 1 : rowEditColumn + 1;
    if (next >= count) next = 0;
    if (next < 0) next = count - 1;
    const int span = lastEditField - firstEditField;
    setRowEditColumn(next);
    if (next > lastEditField) {
        lastEditField = next;
        firstEditField = std::max(0, next - span);
    }
    if (next < firstEditField) firstEditField = next;
    rowEditCaret = 0;
    repaint();
}

// Moves the list highlight (open list) or stores the neighbouring item (closed list).
void qelTable::rowEditStep(int delta) {
    const ListBaseColumn& c = columns[static_cast<size_t>(rowEditColumn)];
    const int items = static_cast<int>(c.lookupItems.size());
    const int to = listSelected + delta;
    if (to < 0 || to >= items) return;
    moveListHighlight(to);
    if (!dropDownOpen) rowEditValues[static_cast<size_t>(rowEditColumn)] = c.lookupItems[static_cast<size_t>(to)].name;
    repaint();
}

void qelTable::rowEditSpin(int delta) {
    const ListBaseColumn& c = columns[static_cast<size_t>(rowEditColumn)];
    const int to = listSelected + delta;
    if (to < 0 || to >= static_cast<int>(c.lookupItems.size())) return;
    listSelected = to;
    rowEditValues[static_cast<size_t>(rowEditColumn)] = c.lookupItems[static_cast<size_t>(to)].value;
    repaint();
}

bool qelTable::rowEditKey(int key, KeyEvent* event) {
    if (rowEditColumn < 0 || rowEditColumn >= getColumnCount()) return false;
    if (key != KeyEscape && key != KeyF4) {
        if (!keysUsable()) return false;
        if ((key == KeyDelete || key == KeyBackspace) && databaseOpen) return false;
    }
    const ListBaseColumn& c = columns[static_cast<size_t>(rowEditColumn)];
    const bool list = c.type == List;
    const int items = static_cast<int>(c.lookupItems.size());
    switch (key) {
        case KeyDelete:
            rowEditDelete();
            break;
        case KeyBackspace:
            rowEditBackspace();
            break;
        case KeyLeft:
            rowEditLeft();
            break;
        case KeyRight:
            rowEditRight();
            break;
        case KeyHome:
            if (list && dropDownOpen) {
                listSelected = listFirstVisible = 0;
            } else {
                rowEditCaret = 0;
            }
            repaint();
            break;
        case KeyEnd:
            if (list && dropDownOpen) {
                if (items > 0) moveListHighlight(items - 1);
            } else {
                rowEditCaret = rowEditValues[static_cast<size_t>(rowEditColumn)].length();
            }
            repaint();
            break;
        case KeyUp:
            if (list) rowEditStep(-1);
            if (isSpin(c.type)) rowEditSpin(1);
            break;
        case KeyDown:
            if (list) rowEditStep(1);
            if (isSpin(c.type)) rowEditSpin(-1);
            break;
        case KeyPageUp:
            if (list && dropDownOpen) listPageUp();
            break;
        case KeyPageDown:
            if (list && dropDownOpen) listPageDown();
            break;
        case KeyEnter:
            if (list && dropDownOpen && listSelected >= 0 && listSelected < items) {
                rowEditValues[static_cast<size_t>(rowEditColumn)] = c.lookupItems[static_cast<size_t>(listSelected)].name;
                dropDownOpen = 0;
                repaint();
            }
            break;
        case KeyF4:
            if (list) {
                dropDownOpen = !dropDownOpen;
                repaint();
            }
            break;
        case KeyTab:
            rowEditTab(event->shiftDown != 0);
            return true;
        case KeyEscape:
            if (dropDownOpen) {
                dropDownOpen = 0;
                repaint();
            } else {
                closeRowEdit();
            }
            break;
        default:
            break;
    }
    return true;
}

// --- mouse ---

void qelTable::saveRowEdit() {
    std::vector<qelString> names;
    for (const ListBaseColumn& c : columns) names.push_back(c.name);
    refreshCount();
    bool written = true;
    if (rowEditRow >= 0 && rowEditRow < recordCount) {
        for (size_t i = 0; i < columns.size() && i < rowEditValues.size(); ++i)
            written = setCellValue(currentRow, columns[i].name, rowEditValues[i]) && written;
        if (written && rowEditListener) rowEditListener->rowUpdated(this, currentRow, names, rowEditValues);
    } else {
        if (!addRow()) {
            closeRowEdit();
            return;
        }
        int64_t row = -1;
        getSelectedRow(row);
        for (size_t i = 0; i < columns.size() && i < rowEditValues.size(); ++i)
            written = setCurrentRowValue(columns[i].name, rowEditValues[i]) && written;
        if (written && rowEditListener) rowEditListener->rowAdded(this, row, names, rowEditValues);
    }
    if (written) modified = 1;
    closeRowEdit();
}

void qelTable::rowEditPress(MouseEvent* event) {
    if (cancelButtonRect.contains(event->x, event->y)) {
        closeRowEdit();
        return;
    }
    if (saveButtonRect.contains(event->x, event->y)) {
        saveRowEdit();
        return;
    }
    if (dropDownOpen && rowEditColumn >= 0) {
        ListBaseColumn& c = columns[static_cast<size_t>(rowEditColumn)];
        for (int i = std::max(0, listFirstVisible); i <= listLastVisible && i < static_cast<int>(c.lookupItems.size());
             ++i)
            if (c.lookupItems[static_cast<size_t>(i)].bounds.contains(event->x, event->y)) {
                rowEditValues[static_cast<size_t>(rowEditColumn)] = c.lookupItems[static_cast<size_t>(i)].name;
                break;
            }
        dropDownOpen = 0;
        repaint();
        return;
    }
    for (int f = firstEditField; f <= lastEditField; ++f) {
        ListBaseColumn& c = columns[static_cast<size_t>(f)];
        if (!c.headerRect.contains(event->x, event->y)) continue;
        setRowEditColumn(f);
        qelString& value = rowEditValues[static_cast<size_t>(f)];
        if (c.type == List) {
            dropDownOpen = !dropDownOpen;
        } else if (c.type == Check) {
            value = value.equalsNoCase(c.checkedValue) ? c.uncheckedValue : c.checkedValue;
        } else if (isSpin(c.type)) {
            if (spinPreviousRect.contains(event->x, event->y)) rowEditSpin(-1);
            if (spinNextRect.contains(event->x, event->y)) rowEditSpin(1);
        } else if (c.type == Date && c.hasDateButton && event->x >= c.headerRect.getRight() - 20) {
            qelString date;
            int day = 0, month = 0, year = 0;
            if (askDate(this, date, day, month, year, qelString())) value = date;
        } else if (isTextField(c.type) || isMaskedField(c.type)) {
            caretRequest = 1;
            caretRequestX = event->x;
            caretRequestY = event->y;
        }
        repaint();
        return;
    }
}
