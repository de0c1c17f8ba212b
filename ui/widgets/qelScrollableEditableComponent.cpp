#include "ui/widgets/qelScrollableEditableComponent.h"

#include <algorithm>

#include "foundation/qelUtilities.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelWindow.h"

namespace {

const qelColor outlineColor(92, 92, 92);
const qelColor white(255, 255, 255);
const qelColor black(0, 0, 0);

}  // namespace

bool qelScrollableEditableComponent::EditorItem::isTextType() const {
    return editType == editText || editType == editMask || editType == editAmount || editType == editOtherText;
}

// The engine lays a mask's literals into an empty value when it draws it:
// only a change of what was typed counts.
bool qelScrollableEditableComponent::EditorItem::isEdited() const {
    if (editType == editMask)
        return !textEngine.stripMask(buffer).equalsNoCase(textEngine.stripMask(savedValue));
    return !buffer.equalsNoCase(savedValue);
}

qelScrollableEditableComponent::qelScrollableEditableComponent() {
    qelComponent::className = u"qelScrollableEditableComponent";
}

qelScrollableEditableComponent::~qelScrollableEditableComponent() = default;

// --- editing ---

bool qelScrollableEditableComponent::isCellEditable(int row, int column, int& editType, qelString& format) {
    if (readOnly) return false;
    int editable = 0;
    return getCellEditInfo(row, column, editable, editType, format) && editable;
}

void qelScrollableEditableComponent::resetEditor() {
    editor.active = 0;
    editor.editType = editText;
    editor.listOpen = 0;
    editor.options.clear();
    editor.optionAreas.clear();
    editor.firstOption = 0;
    editor.lastOption = -1;
    editor.selectedOption = 0;
    editor.editRow = -1;
    editor.editColumn = -1;
    editor.savedValue = qelString();
}

int qelScrollableEditableComponent::beginCellEdit() {
    if (isTextEdit() && editor.editRow >= 0 && editor.editColumn >= 0 && editor.isEdited())
        setCellValue(editor.editRow, editor.editColumn, editor.buffer);
    resetEditor();
    int editable = 0, type = editText;
    qelString format;
    if (!readOnly && getCellEditInfo(currentRow, currentColumn, editable, type, format) && editable) {
        qelString value;
        getCellValue(currentRow, currentColumn, value);
        editor.editType = type;
        editor.active = 1;
        editor.editRow = currentRow;
        editor.editColumn = currentColumn;
        editor.savedValue = value;
        editor.buffer = value;
        if (type == editChoice) {
            getCellOptions(currentRow, currentColumn, editor.options);
            editor.listOpen = 1;
        } else if (type == editMask) {
            editor.textEngine.setMask(format);
        } else if (type == editAmount) {
            editor.textEngine.setNumeric(2);
        } else if (type == editText || type == editOtherText) {
            editor.textEngine.setTextMode();
        }
        return 1;
    }
    if (qelWindow* window = getWindow()) window->hideCaret();
    return 0;
}

void qelScrollableEditableComponent::toggleCurrent(int row, int column) {
    qelString value, on, off;
    getToggleValue(row, column, value);
    getToggleValues(row, column, on, off);
    setCellValue(row, column, value.equalsNoCase(on) ? off : on);
}

// --- moves ---

void qelScrollableEditableComponent::reportRow(int oldRow) {
    if (currentRow != oldRow) currentRowChanged(oldRow, currentRow);
}

void qelScrollableEditableComponent::finishMove(int oldRow) {
    beginCellEdit();
    repaint();
    reportRow(oldRow);
}

void qelScrollableEditableComponent::clampLastVisible(int rows, int visible) {
    lastVisibleRow = std::min(firstVisibleRow + visible - 1, rows - 1);
}

void qelScrollableEditableComponent::setFirstVisibleItem(int64_t index) {
    firstVisibleRow = static_cast<int>(index);
    repaint();
}

void qelScrollableEditableComponent::selectFirstRow() {
    const int vis = getVisibleRowCount();
    if (vis <= 0) return;
    const int oldRow = currentRow;
    currentRow = 0;
    firstVisibleRow = 0;
    lastVisibleRow = std::min(vis - 1, getRowCount() - 1);
    repaint();
    reportRow(oldRow);
}

void qelScrollableEditableComponent::selectRow(int row) {
    const int vis = getVisibleRowCount();
    if (vis <= 0) return;
    const int oldRow = currentRow;
    currentRow = row;
    lastVisibleRow = row;
    firstVisibleRow = std::max(0, row - vis + 1);
    repaint();
    reportRow(oldRow);
}

void qelScrollableEditableComponent::keyUp(KeyEvent*) {
    if (!acceptsInput()) return;
    if (isListOpen()) return listUp();
    const int n = getRowCount(), vis = getVisibleRowCount(), oldRow = currentRow;
    if (currentRow > firstVisibleRow) {
        --currentRow;
    } else if (currentRow > 0 && vis > 0) {
        --currentRow;
        firstVisibleRow = currentRow;
        clampLastVisible(n, vis);
    }
    finishMove(oldRow);
}

void qelScrollableEditableComponent::keyDown(KeyEvent*) {
    if (!acceptsInput()) return;
    if (isListOpen()) return listDown();
    const int n = getRowCount(), vis = getVisibleRowCount(), oldRow = currentRow;
    if (n <= 0) return;
    if (currentRow < lastVisibleRow) {
        ++currentRow;
    } else if (currentRow < n - 1 && vis > 0) {
        ++currentRow;
        lastVisibleRow = currentRow;
        firstVisibleRow = std::max(0, currentRow - vis + 1);
    }
    finishMove(oldRow);
}

void qelScrollableEditableComponent::keyPageUp(KeyEvent*) {
    if (!acceptsInput()) return;
    if (isListOpen()) return listPageUp();
    const int n = getRowCount(), vis = getVisibleRowCount(), oldRow = currentRow;
    if (currentRow > firstVisibleRow) {
        currentRow = firstVisibleRow;
    } else if (currentRow > 0 && vis > 0) {
        currentRow = std::max(0, currentRow - vis);
        firstVisibleRow = currentRow;
        clampLastVisible(n, vis);
    }
    finishMove(oldRow);
}

void qelScrollableEditableComponent::keyPageDown(KeyEvent*) {
    if (!acceptsInput()) return;
    if (isListOpen()) return listPageDown();
    const int n = getRowCount(), vis = getVisibleRowCount(), oldRow = currentRow;
    if (n <= 0) return;
    if (currentRow < lastVisibleRow) {
        currentRow = lastVisibleRow;
    } else if (currentRow < n - 1 && vis > 0) {
        currentRow = std::min(currentRow + vis, n - 1);
        lastVisibleRow = currentRow;
        firstVisibleRow = std::max(0, currentRow - vis + 1);
    }
    finishMove(oldRow);
}

void qelScrollableEditableComponent::keyHome(KeyEvent* event) {
    if (!acceptsInput()) return;
    if (!ctrlHeld(event)) {
        if (isTextEdit()) {
            editor.textEngine.moveHome(editor.buffer, this, event);
            return repaint();
        }
        if (isListOpen()) return listHome();
    }
    const int n = getRowCount(), vis = getVisibleRowCount(), oldRow = currentRow;
    if (currentRow > 0 && vis > 0) {
        currentRow = 0;
        firstVisibleRow = 0;
        lastVisibleRow = std::min(vis - 1, n - 1);
    }
    finishMove(oldRow);
}

void qelScrollableEditableComponent::keyEnd(KeyEvent* event) {
    if (!acceptsInput()) return;
    if (!ctrlHeld(event)) {
        if (isTextEdit()) {
            editor.textEngine.moveEnd(editor.buffer, this, event);
            return repaint();
        }
        if (isListOpen()) return listEnd();
    }
    const int n = getRowCount(), vis = getVisibleRowCount(), oldRow = currentRow;
    if (n < 1) return;
    if (currentRow < n - 1 && vis >= 1) {
        currentRow = n - 1;
        lastVisibleRow = n - 1;
        firstVisibleRow = std::max(0, n - vis);
    }
    finishMove(oldRow);
}

int qelScrollableEditableComponent::keyTab(KeyEvent* event) {
    if (!acceptsInput()) return 0;
    const int n = getRowCount(), vis = getVisibleRowCount(), oldRow = currentRow;
    if (n <= 0) return 0;
    if (event && event->shiftDown) {
        if (currentColumn > 0) {
            --currentColumn;
            beginCellEdit();
            repaint();
            return 1;
        }
        if (currentRow <= 0) {
            beginCellEdit();
            repaint();
            return 0;
        }
        --currentRow;
        firstVisibleRow = currentRow;
        if (vis <= 0) return 0;
        clampLastVisible(n, vis);
        reportRow(oldRow);
        currentColumn = getColumnCount() - 1;
    } else {
        if (currentColumn < getColumnCount() - 1) {
            ++currentColumn;
            beginCellEdit();
            repaint();
            return 1;
        }
        if (currentRow >= n - 1) {
            beginCellEdit();
            repaint();
            return 0;
        }
        ++currentRow;
        lastVisibleRow = currentRow;
        if (vis <= 0) return 0;
        firstVisibleRow = std::max(0, currentRow - vis + 1);
        reportRow(oldRow);
        currentColumn = 0;
    }
    beginCellEdit();
    repaint();
    return 1;
}

void qelScrollableEditableComponent::mouseWheel(MouseEvent* event) {
    const int n = getRowCount(), vis = getVisibleRowCount();
    if (n <= 0 || !event || event->wheelDelta == 0) return;
    if (event->wheelDelta < 0) {
        if (lastVisibleRow < n - 1 && vis > 0) {
            ++lastVisibleRow;
            firstVisibleRow = std::max(0, lastVisibleRow - vis + 1);
        }
    } else if (firstVisibleRow > 0) {
        --firstVisibleRow;
    }
    repaint();
}

// --- typed keys ---

void qelScrollableEditableComponent::keyTyped(KeyEvent* event) {
    if (!acceptsInput() || !event) return;
    if (currentRow < firstVisibleRow || currentRow > lastVisibleRow) return;
    const char16_t ch = event->keyChar ? event->keyChar : static_cast<char16_t>(event->keyCode);
    int type = editText;
    qelString format;
    if (ch == u' ' && isCellEditable(currentRow, currentColumn, type, format) && type == editToggle) {
        toggleCurrent(currentRow, currentColumn);
        return repaint();
    }
    if (isTextEdit()) {
        editor.textEngine.keyTyped(editor.buffer, ch, this, event);
        return repaint();
    }
    typeAhead(ch);
}

int qelScrollableEditableComponent::findRowByFirstLetter(char16_t upper, int from) {
    const int n = getRowCount();
    qelString value;
    for (int row = from; row < n; ++row) {
        value = qelString();
        getCellValue(row, 0, value);
        if (!value.isEmpty() && toUpperChar(value.charAt(0)) == upper) return row;
    }
    return -1;
}

void qelScrollableEditableComponent::typeAhead(char16_t ch) {
    const char16_t c = toUpperChar(ch);
    if (c != typeAheadChar) {
        typeAheadChar = c;
        typeAheadPosition = -1;
    }
    if (++typeAheadPosition >= getRowCount()) typeAheadPosition = 0;
    const int row = findRowByFirstLetter(c, typeAheadPosition);
    if (row < 0) return;
    selectRow(row);
    typeAheadPosition = row;
}

void qelScrollableEditableComponent::keyLeft(KeyEvent* event) {
    if (acceptsInput() && isTextEdit()) {
        editor.textEngine.moveLeft(editor.buffer, this, event);
        repaint();
    }
}

void qelScrollableEditableComponent::keyRight(KeyEvent* event) {
    if (acceptsInput() && isTextEdit()) {
        editor.textEngine.moveRight(editor.buffer, this, event);
        repaint();
    }
}

void qelScrollableEditableComponent::keyInsert(KeyEvent* event) {
    if (acceptsInput() && isTextEdit()) {
        editor.textEngine.insertKey(editor.buffer, this, event);
        repaint();
    }
}

void qelScrollableEditableComponent::keyDelete(KeyEvent*) {
    if (acceptsInput() && isTextEdit()) {
        editor.textEngine.deleteForward(editor.buffer, this);
        repaint();
    }
}

void qelScrollableEditableComponent::keyBackspace(KeyEvent*) {
    if (acceptsInput() && isTextEdit()) {
        editor.textEngine.backspace(editor.buffer, this);
        repaint();
    }
}

void qelScrollableEditableComponent::keyEnter(KeyEvent*) {
    if (!acceptsInput()) return;
    if (isListOpen() && editor.selectedOption >= 0 && editor.selectedOption < optionCount()) {
        storeOption(editor.selectedOption);
        editor.listOpen = 0;
    }
    repaint();
}

void qelScrollableEditableComponent::keyF4(KeyEvent*) {
    int type = editText;
    qelString format;
    if (!isCellEditable(currentRow, currentColumn, type, format) || type != editChoice) return;
    editor.listOpen = editor.listOpen ? 0 : 1;
    repaint();
}

// --- focus ---

void qelScrollableEditableComponent::focusGained(FocusEvent*) {
    if (isTextEdit()) editor.textEngine.focusGained();
    repaint();
}

void qelScrollableEditableComponent::focusLost(FocusEvent*) {
    if (qelWindow* window = getWindow()) window->hideCaret();
    if (isTextEdit()) beginCellEdit();
    repaint();
}

// --- choice list ---

void qelScrollableEditableComponent::storeOption(int index) {
    setCellValue(currentRow, currentColumn, editor.options[static_cast<std::size_t>(index)].name);
}

void qelScrollableEditableComponent::listUp() {
    if (editor.selectedOption > editor.firstOption) {
        --editor.selectedOption;
    } else if (editor.firstOption > 0) {
        --editor.firstOption;
        --editor.selectedOption;
    }
    repaint();
}

void qelScrollableEditableComponent::listDown() {
    if (editor.selectedOption < editor.lastOption) {
        ++editor.selectedOption;
    } else if (editor.lastOption < optionCount() - 1) {
        ++editor.firstOption;
        ++editor.selectedOption;
    }
    repaint();
}

void qelScrollableEditableComponent::listPageUp() {
    if (editor.selectedOption > editor.firstOption) {
        editor.selectedOption = editor.firstOption;
    } else if (editor.firstOption > 0) {
        editor.firstOption = std::max(0, 2 * editor.firstOption - editor.lastOption - 1);
        editor.selectedOption = editor.firstOption;
    }
    repaint();
}

void qelScrollableEditableComponent::listPageDown() {
    const int count = optionCount();
    if (editor.selectedOption < editor.lastOption) {
        editor.selectedOption = editor.lastOption;
    } else if (editor.lastOption < count - 1) {
        const int span = editor.lastOption - editor.firstOption + 1;
        editor.lastOption = std::min(editor.lastOption + span, count - 1);
        editor.firstOption = std::max(0, editor.lastOption - span + 1);
        editor.selectedOption = editor.lastOption;
    }
    repaint();
}

void qelScrollableEditableComponent::listHome() {
    if (editor.selectedOption > 0) editor.firstOption = editor.selectedOption = 0;
    repaint();
}

void qelScrollableEditableComponent::listEnd() {
    const int count = optionCount();
    if (editor.selectedOption < count - 1) {
        const int span = editor.lastOption - editor.firstOption + 1;
        editor.lastOption = count - 1;
        editor.firstOption = std::max(0, count - span);
        editor.selectedOption = count - 1;
    }
    repaint();
}

void qelScrollableEditableComponent::pressInList(const MouseEvent* event) {
    for (const OptionHitArea& area : editor.optionAreas) {
        if (!area.rect.contains(event->x, event->y)) continue;
        setCellValue(currentRow, currentColumn, area.name);
        editor.listOpen = 0;
        editor.selectedOption = area.index;
        repaint();
        return;
    }
}

// --- mouse ---

void qelScrollableEditableComponent::mousePressed(MouseEvent* event) {
    if (!acceptsInput() || !event) return;
    requestFocus();
    if (isListOpen() && editor.listRect.contains(event->x, event->y)) return pressInList(event);
    const int row = getRowAt(event->x, event->y), column = getColumnAt(event->x, event->y);
    if (row < firstVisibleRow || row > lastVisibleRow) return;
    const int oldRow = currentRow, oldColumn = currentColumn;
    currentRow = row;
    if (column >= 0) currentColumn = column;
    reportRow(oldRow);
    int type = editText;
    qelString format;
    if (isCellEditable(currentRow, currentColumn, type, format)) {
        const bool editedCell = editor.active && editor.editRow == currentRow && editor.editColumn == currentColumn;
        if (type == editToggle) {
            toggleCurrent(currentRow, currentColumn);
        } else if (editedCell && type == editChoice) {
            editor.listOpen = editor.listOpen ? 0 : 1;
        } else if (editedCell) {
            qelString value;
            getCellValue(currentRow, currentColumn, value);
            editor.textEngine.mousePressed(qelPoint(event->x, event->y), value, this, event);
        }
    }
    if (currentRow != oldRow || currentColumn != oldColumn) beginCellEdit();
    repaint();
}

void qelScrollableEditableComponent::mouseDoubleClicked(MouseEvent* event) {
    mousePressed(event);
    rowDoubleClicked(event, currentRow);
}

void qelScrollableEditableComponent::mouseRightPressed(MouseEvent* event) {
    if (!event || !isTextEdit()) return;
    qelString value;
    getCellValue(currentRow, currentColumn, value);
    if (editor.textEngine.showContextMenu(qelPoint(event->screenX, event->screenY), value, this) == 1)
        setCellValue(currentRow, currentColumn, value);
    repaint();
}

// --- painting ---

void qelScrollableEditableComponent::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    g->clearRect(area);
    if (!isShowing()) return;
    g->fillRectWithColor(area, getBackgroundColor());
    paintContent(g, area);
    if (hasFocus()) {
        const int vis = getVisibleRowCount(), n = getRowCount();
        if (vis <= 0) return;
        clampLastVisible(n, vis);
        qelRect cell;
        if (editor.active && getCellRect(currentRow, currentColumn, cell)) paintEditor(g, cell);
    }
    g->drawRectWithColor(area, outlineColor);
}

void qelScrollableEditableComponent::paintEditor(qelDrawable* g, const qelRect& cell) {
    if (editor.isTextType()) {
        editor.textEngine.paint(g, cell, editor.buffer, hasFocus(), this);
    } else if (editor.editType == editToggle) {
        paintToggle(g, cell);
    } else if (editor.editType == editChoice && editor.listOpen) {
        paintChoiceList(g, cell);
    }
}

void qelScrollableEditableComponent::paintToggle(qelDrawable* g, const qelRect& cell) {
    const int s = cell.width < cell.height - 3 ? cell.width - 3 : cell.height - 3;
    if (s <= 0) return;
    qelString value, on, off;
    getToggleValue(currentRow, currentColumn, value);
    getToggleValues(currentRow, currentColumn, on, off);
    const qelRect box(cell.x + (cell.width - s) / 2 + 1, cell.y + (cell.height - s) / 2 + 1, s, s);
    g->drawCheckGlyph(box, value.equalsNoCase(on) ? 1 : 0, 1);
}

qelRect qelScrollableEditableComponent::placeList(const qelRect& cell, int rows) const {
    qelRect list(cell.x, cell.getBottom() + 2, cell.width, rows * cell.height);
    const int componentRight = x + width - 1;
    if (list.width < 200) {
        if (list.x + 200 < componentRight) {
            list.width = 200;
        } else {
            list.x = cell.getRight() - 200;
            list.width = 200;
            if (list.x < x) {
                list.x = x;
                list.width = (cell.getRight() - 1) - x;
            }
        }
    }
    const int upwards = cell.y - list.height - 1;
    if (list.getBottom() > y + height - 1 && upwards >= y) list.y = upwards;
    return list;
}

void qelScrollableEditableComponent::paintChoiceList(qelDrawable* g, const qelRect& cell) {
    qelString shown;
    getCellValue(currentRow, currentColumn, shown);
    for (const qelProperty& option : editor.options) {
        if (option.name.equalsNoCase(shown)) {
            shown = option.value;
            break;
        }
    }
    g->fillRectWithColor(cell, white);
    qelRect button;
    g->drawComboBoxFace(cell, shown, button, 1, 0);
    const int count = optionCount();
    const int rows = std::min(count, 3);
    editor.optionAreas.clear();
    if (rows == 0) return;
    editor.listRect = placeList(cell, rows);
    g->clearRect(editor.listRect);
    if (editor.firstOption + rows - 1 > count - 1) editor.firstOption = count - rows;
    editor.lastOption = editor.firstOption + rows - 1;
    if (editor.selectedOption < editor.firstOption || editor.selectedOption > editor.lastOption)
        editor.selectedOption = editor.firstOption;
    const qelColor oldText = g->getTextColor();
    g->setTextColor(defaultWindowForegroundColor());
    for (int k = 0; k < rows; ++k) {
        const int index = editor.firstOption + k;
        const qelProperty& option = editor.options[static_cast<std::size_t>(index)];
        const qelRect row(editor.listRect.x, editor.listRect.y + k * (cell.height - 1), editor.listRect.width,
                          cell.height);
        editor.optionAreas.push_back(OptionHitArea{row, option.name, option.value, index});
        if (index == editor.selectedOption) {
            g->fillSelectionRect(row);
            g->setTextColor(defaultSelectionForegroundColor());
        }
        g->drawTextInRect(u" " + option.value, row, 0, 1, 1);
        if (index == editor.selectedOption) g->setTextColor(getForegroundColor());
    }
    g->setTextColor(oldText);
    g->drawRectWithColor(cell, black);
    g->drawRectWithColor(editor.listRect, black);
}
