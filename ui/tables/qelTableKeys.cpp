// Keys of the table: moving the current cell and the row window, and editing
// the current cell in place. Every change is written at once and reported
// only when the bound recordset took it. While the row editor form is open
// the keys serve the form (qelTableRowEditor.cpp).

#include <algorithm>

#include "foundation/qelUtilities.h"
#include "ui/tables/qelTable.h"

namespace {

// Turns key events into changes of the current cell, the caret, the open item list or the visible
// rows. While the row editor form is open, keys go to it first. Otherwise the navigation keys
// serve an open item list before the cell being edited, and move between rows last. No edited text
// is held between keys: an editing key reads the cell with currentText, changes that copy and
// writes it back through storeCurrent. What lasts from key to key is the caret, the list highlight
// and the row window.
bool isLiteral(char16_t maskChar) { return maskChar != u'#' && maskChar != u'*'; }

}  // namespace

// --- shared steps ---

bool qelTable::keysUsable() {
    // The count is read again for each key because the row moves that follow use recordCount as
    // their limit.
    refreshCount();
    return getVisibleColumnCount() > 0 && recordCount > 0;
}

// Gives null when the current column is out of range, which callers must test. The pointer leads
// into the columns vector and is good only until that changes.
qelTable::ListBaseColumn* qelTable::currentColumnRecord() {
    if (currentColumn < 0 || currentColumn >= getColumnCount()) return nullptr;
    return &columns[static_cast<size_t>(currentColumn)];
}

bool qelTable::editingType(int type) const {
    if (!cellEditActive || currentColumn < 0 || currentColumn >= getColumnCount()) return false;
    const int t = columns[static_cast<size_t>(currentColumn)].type;
    // Asking for Masked also accepts a Phone column, since both are edited through a mask. Asking
    // for Phone does not accept Masked.
    return t == type || (type == Masked && t == Phone);
}

qelString qelTable::currentText() {
    qelString text;
    if (ListBaseColumn* c = currentColumnRecord()) getCellValue(currentRow, c->name, text);
    return text;
}

void qelTable::storeCurrent(const qelString& text) {
    ListBaseColumn* c = currentColumnRecord();
    if (!c) return;
    // The old text must be read before the write, as the listener is given both. If the write is
    // refused, nothing is marked, repainted or reported.
    const qelString old = currentText();
    if (!setCellValue(currentRow, c->name, text)) return;
    modified = 1;
    repaint();
    fireCellChanged(currentRow, currentColumn, old, text);
}

void qelTable::storeText(const qelString& text) { storeCurrent(text); }

// Compares with the text shown, not the stored key, and takes the first match. Typing the same
// letter again therefore finds the same item; -1 means no match.
int qelTable::findItemByInitial(const ListBaseColumn& c, char16_t ch) const {
    const qelString initial = qelString::fromChar(ch);
    for (size_t i = 0; i < c.lookupItems.size(); ++i)
        if (c.lookupItems[i].value.startsWith(initial, false)) return static_cast<int>(i);
    return -1;
}

// --- typing ---

void qelTable::keyTyped(KeyEvent* event) {
    const char16_t ch = event->keyChar ? event->keyChar : static_cast<char16_t>(event->keyCode);
    if (rowEditMode) {
        if (keysUsable() && !databaseOpen) rowEditType(ch);
        return;
    }
    // An open application database makes the cells read-only, so typing also stops here when
    // databaseOpen is set.
    if (!keysUsable() || databaseOpen || !cellEditActive) return;
    ListBaseColumn* c = currentColumnRecord();
    if (!c) return;
    if (c->type == Check) {
        // Whatever differs from checkedValue counts as unchecked, an empty cell included. With the
        // default values, a space turns "N" or an empty text into "Y", and "Y" into "N".
        if (ch == u' ') storeCurrent(currentText().equalsNoCase(c->checkedValue) ? c->uncheckedValue : c->checkedValue);
        return;
    }
    if (!isTypableChar(ch)) return;
    if (c->type == Masked || c->type == Phone) {
        typeMasked(*c, ch, c->type == Phone);
        return;
    }
    if (c->type == List) {
        const int i = findItemByInitial(*c, ch);
        if (i < 0) return;
        // With the list closed the found item's key is stored at once. With it open only the
        // highlight moves, and Enter does the storing.
        if (!dropDownOpen) {
            listSelected = i;
            storeCurrent(c->lookupItems[static_cast<size_t>(i)].name);
            return;
        }
        // The window scrolls so that the found item is its last line. With five lines shown and
        // item 7 found, the first line becomes item 3; for item 2 it stays at 0.
        const int window = listLastVisible - listFirstVisible + 1;
        listSelected = i;
        listFirstVisible = std::max(0, i - window + 1);
        modified = 1;
        repaint();
        return;
    }
    if (c->type != Text && c->type != Number) return;
    qelString text = currentText();
    // A number takes digits and a single point: after "12.5" a second point is refused, and so is
    // a minus sign.
    if (c->type == Number && !(isDigitChar(ch) || (ch == u'.' && text.indexOfCStr(u".") < 0))) return;
    // The caret may date from a longer text, so it is brought into range before it is used as an
    // index.
    caretPosition = std::clamp(caretPosition, 0, text.length());
    text.insertCharAt(caretPosition, ch);
    caretPosition += 1;
    storeCurrent(text);
}

// Makes the text as long as the mask, unfilled positions holding the mask's own characters.
static bool normaliseMasked(qelString& text, const qelString& mask) {
    // With the mask "##/##", the text "12" becomes "12/##". The result tells the caller whether
    // the text changed and so needs storing.
    const qelString before = text;
    if (text.length() > mask.length()) text = text.left(mask.length());
    if (text.length() < mask.length()) text += mask.mid(text.length());
    return !(text == before);
}

// In a mask "#" takes a digit, "*" takes any typed character, and other characters are fixed and
// skipped. With "##/##" and the caret at 2, typing 5 passes the slash, fills position 3 and leaves
// the caret at 4. With digitsOnly set, only "#" positions can be filled.
void qelTable::typeMasked(ListBaseColumn& c, char16_t ch, bool digitsOnly) {
    qelString text = currentText();
    const bool changed = normaliseMasked(text, c.mask);
    caretPosition = std::clamp(caretPosition, 0, text.length());
    while (caretPosition < c.mask.length() && isLiteral(c.mask.charAt(caretPosition))) ++caretPosition;
    bool placed = false;
    if (caretPosition < c.mask.length()) {
        const char16_t slot = c.mask.charAt(caretPosition);
        if ((slot == u'#' && isDigitChar(ch)) || (slot == u'*' && !digitsOnly)) {
            text.setCharAt(caretPosition, ch);
            caretPosition += 1;
            placed = true;
        }
    }
    // A text that had to be fitted to the mask is stored even when the typed character was
    // refused.
    if (placed || changed) storeCurrent(text);
}

void qelTable::deleteMasked(ListBaseColumn& c) {
    qelString text = c.mask;
    for (int i = 0; i < text.length(); ++i) {
        if (text.charAt(i) == u'#') text.setCharAt(i, u'0');
        if (text.charAt(i) == u'*') text.setCharAt(i, u' ');
    }
    caretPosition = 0;
    storeCurrent(text);
}

void qelTable::backspaceMasked(ListBaseColumn& c) {
    qelString text = currentText();
    const bool changed = normaliseMasked(text, c.mask);
    caretPosition = std::clamp(caretPosition, 0, text.length());
    if (caretPosition == 0) return;
    while (caretPosition > 0 && isLiteral(c.mask.charAt(caretPosition - 1))) --caretPosition;
    bool blanked = false;
    if (caretPosition > 0) {
        const char16_t slot = c.mask.charAt(caretPosition - 1);
        // The position is blanked, not removed, so the text keeps the mask's length. In "12/34"
        // under "##/##", backspace at caret 3 steps over the slash, turns the 2 into 0 and leaves
        // "10/34" with the caret at 1.
        text.setCharAt(caretPosition - 1, slot == u'#' ? u'0' : u' ');
        caretPosition -= 1;
        blanked = true;
    }
    if (blanked || changed) storeCurrent(text);
}

void qelTable::keyDelete(KeyEvent* event) {
    if (rowEditMode) {
        rowEditKey(KeyDelete, event);
        return;
    }
    if (!keysUsable() || databaseOpen || !cellEditActive) return;
    ListBaseColumn* c = currentColumnRecord();
    if (!c) return;
    if (c->type == Masked || c->type == Phone) {
        deleteMasked(*c);
        return;
    }
    if (c->type != Text && c->type != Number) return;
    qelString text = currentText();
    caretPosition = std::clamp(caretPosition, 0, text.length());
    if (caretPosition >= text.length()) return;
    text.deleteCharAt(caretPosition);
    storeCurrent(text);
}

void qelTable::keyBackspace(KeyEvent* event) {
    if (rowEditMode) {
        rowEditKey(KeyBackspace, event);
        return;
    }
    if (!keysUsable() || databaseOpen || !cellEditActive) return;
    ListBaseColumn* c = currentColumnRecord();
    if (!c) return;
    if (c->type == Masked || c->type == Phone) {
        backspaceMasked(*c);
        return;
    }
    if (c->type != Text && c->type != Number) return;
    qelString text = currentText();
    caretPosition = std::clamp(caretPosition, 0, text.length());
    if (caretPosition == 0) return;
    text.deleteCharAt(caretPosition - 1);
    caretPosition -= 1;
    storeCurrent(text);
}

// --- caret keys ---

void qelTable::keyLeft(KeyEvent* event) {
    if (rowEditMode) {
        rowEditKey(KeyLeft, event);
        return;
    }
    if (!keysUsable() || !(editingType(Text) || editingType(Masked) || editingType(Number))) return;
    const qelString text = currentText();
    caretPosition = std::clamp(caretPosition, 0, text.length());
    if (caretPosition == 0) return;
    caretPosition -= 1;
    // Ctrl goes to the start of a word. In "ab cd" from caret 5, the loops stop on the space at 2
    // and the last step puts the caret at 3. From 3 it goes to 0, where there is no space to step
    // over.
    if (event->ctrlDown) {
        while (caretPosition > 0 && text.charAt(caretPosition) == u' ') --caretPosition;
        while (caretPosition > 0 && text.charAt(caretPosition) != u' ') --caretPosition;
        if (text.charAt(caretPosition) == u' ') ++caretPosition;
    }
    repaint();
}

void qelTable::keyRight(KeyEvent* event) {
    if (rowEditMode) {
        rowEditKey(KeyRight, event);
        return;
    }
    if (!keysUsable() || !(editingType(Text) || editingType(Masked) || editingType(Number))) return;
    const qelString text = currentText();
    caretPosition = std::clamp(caretPosition, 0, text.length());
    if (caretPosition >= text.length()) return;
    // Ctrl passes the rest of the word and the spaces after it: in "ab cd" the caret goes from 0
    // to 3, then to the end at 5.
    if (event->ctrlDown) {
        int pos = caretPosition + 1;
        while (pos < text.length() && text.charAt(pos) != u' ') ++pos;
        while (pos < text.length() && text.charAt(pos) == u' ') ++pos;
        caretPosition = pos;
    } else {
        caretPosition += 1;
    }
    repaint();
}

// --- the item list of a list cell ---

qelTable::ListBaseColumn* qelTable::listColumn() {
    if (!rowEditMode) return currentColumnRecord();
    if (rowEditColumn < 0 || rowEditColumn >= getColumnCount()) return nullptr;
    return &columns[static_cast<size_t>(rowEditColumn)];
}

void qelTable::moveListHighlight(int to) {
    const ListBaseColumn* c = listColumn();
    const int items = c ? static_cast<int>(c->lookupItems.size()) : 0;
    if (items == 0) return;
    // Clamping lets callers ask for a place beyond either end, as listPageDown does near the end
    // of the list.
    to = std::clamp(to, 0, items - 1);
    const int window = std::max(1, listLastVisible - listFirstVisible + 1);
    listSelected = to;
    if (listSelected < listFirstVisible) listFirstVisible = listSelected;
    // Going below the window keeps its size: with items 0 to 4 shown, moving to 7 makes it 3 to 7.
    if (listSelected > listLastVisible) {
        listFirstVisible = std::max(0, listSelected - window + 1);
        listLastVisible = listSelected;
    }
    repaint();
}

void qelTable::listPageUp() {
    const int window = std::max(1, listLastVisible - listFirstVisible + 1);
    // The first press goes to the top line shown, the next a whole window further. With items 10
    // to 14 shown and 12 selected, the highlight goes to 10 and then to 5.
    if (listSelected > listFirstVisible)
        listSelected = listFirstVisible;
    else
        listSelected = std::max(0, listSelected - window);
    if (listSelected < listFirstVisible) listFirstVisible = listSelected;
    repaint();
}

void qelTable::listPageDown() {
    const ListBaseColumn* c = listColumn();
    const int last = c ? static_cast<int>(c->lookupItems.size()) - 1 : -1;
    if (listSelected >= last) return;
    const int window = std::max(1, listLastVisible - listFirstVisible + 1);
    // The mirror of listPageUp: first to the bottom line shown, then a window further on.
    moveListHighlight(listSelected < listLastVisible ? listLastVisible : listSelected + window);
}

void qelTable::stepListCell(int delta) {
    ListBaseColumn* c = currentColumnRecord();
    if (!c) return;
    const int items = static_cast<int>(c->lookupItems.size());
    // The step counts from listSelected and not from the cell's text, so listSelected must already
    // stand on the cell's item. There is no wrapping at the ends, and the new key is stored at
    // once.
    const int to = listSelected + delta;
    if (to < 0 || to >= items) return;
    moveListHighlight(to);
    storeCurrent(c->lookupItems[static_cast<size_t>(to)].name);
}

// --- navigation ---

void qelTable::keyUp(KeyEvent* event) {
    if (rowEditMode) {
        rowEditKey(KeyUp, event);
        return;
    }
    if (!keysUsable()) return;
    if (dropDownOpen) {
        if (listSelected > 0) moveListHighlight(listSelected - 1);
        return;
    }
    if (editingType(List)) {
        stepListCell(-1);
        return;
    }
    if (currentRow <= 0) return;
    setCurrentCell(currentRow - 1, currentColumn);
    if (currentRow < firstVisibleRow) firstVisibleRow = currentRow;
    repaint();
}

void qelTable::keyDown(KeyEvent* event) {
    if (rowEditMode) {
        rowEditKey(KeyDown, event);
        return;
    }
    if (!keysUsable()) return;
    if (dropDownOpen) {
        const ListBaseColumn* c = currentColumnRecord();
        if (c && listSelected < static_cast<int>(c->lookupItems.size()) - 1) moveListHighlight(listSelected + 1);
        return;
    }
    if (editingType(List)) {
        stepListCell(1);
        return;
    }
    if (currentRow >= recordCount - 1) return;
    setCurrentCell(currentRow + 1, currentColumn);
    // The current row moved by one, so moving the window by one is enough to show it.
    if (currentRow > lastVisibleRow) firstVisibleRow += 1;
    repaint();
}

void qelTable::keyPageUp(KeyEvent* event) {
    if (rowEditMode) {
        rowEditKey(KeyPageUp, event);
        return;
    }
    if (!keysUsable()) return;
    if (dropDownOpen) {
        listPageUp();
        return;
    }
    if (currentRow <= 0) return;
    // The move is one screenful but stops at the first row: from row 3 with ten rows shown it
    // lands on 0.
    const int64_t row = std::max<int64_t>(0, currentRow - visibleRowCount);
    setCurrentCell(row, currentColumn);
    if (row < firstVisibleRow) firstVisibleRow = row;
    repaint();
}

void qelTable::keyPageDown(KeyEvent* event) {
    if (rowEditMode) {
        rowEditKey(KeyPageDown, event);
        return;
    }
    if (!keysUsable()) return;
    if (dropDownOpen) {
        listPageDown();
        return;
    }
    if (currentRow >= recordCount - 1) return;
    // Stops at the last row: with 25 records and ten rows shown, row 20 leads to 24.
    const int64_t row = std::min(recordCount - 1, currentRow + visibleRowCount);
    setCurrentCell(row, currentColumn);
    if (row > lastVisibleRow) scrollToShowAtBottom(row);
    repaint();
}

void qelTable::keyHome(KeyEvent* event) {
    if (rowEditMode) {
        rowEditKey(KeyHome, event);
        return;
    }
    if (!keysUsable()) return;
    if (dropDownOpen) {
        listSelected = 0;
        listFirstVisible = 0;
        repaint();
        return;
    }
    // While a text is edited, Home belongs to the caret. It does not move to the first row even
    // when the caret is already at the start.
    if (editingType(Text) || editingType(Masked) || editingType(Number)) {
        if (caretPosition == 0) return;
        caretPosition = 0;
        repaint();
        return;
    }
    if (currentRow <= 0) return;
    setCurrentCell(0, currentColumn);
    firstVisibleRow = 0;
    repaint();
}

void qelTable::keyEnd(KeyEvent* event) {
    if (rowEditMode) {
        rowEditKey(KeyEnd, event);
        return;
    }
    if (!keysUsable()) return;
    if (dropDownOpen) {
        const ListBaseColumn* c = currentColumnRecord();
        const int last = c ? static_cast<int>(c->lookupItems.size()) - 1 : -1;
        if (last >= 0 && listSelected != last) moveListHighlight(last);
        return;
    }
    if (editingType(Text) || editingType(Masked) || editingType(Number)) {
        const int length = currentText().length();
        if (caretPosition == length) return;
        caretPosition = length;
        repaint();
        return;
    }
    if (currentRow >= recordCount - 1) return;
    setCurrentCell(recordCount - 1, currentColumn);
    if (currentRow > lastVisibleRow) scrollToShowAtBottom(currentRow);
    repaint();
}

int qelTable::keyTab(KeyEvent* event) {
    if (rowEditMode) return rowEditKey(KeyTab, event) ? 1 : 0;
    if (!keysUsable()) return 0;
    setCurrentCell(currentRow, currentColumn);
    if (!event->shiftDown) {
        // Past the last visible column Tab goes on to the next row's first cell. On the last row
        // it returns to that row's own first cell and adds no row.
        if (currentColumn < lastVisibleColumn) {
            setCurrentCell(currentRow, currentColumn + 1);
        } else if (currentRow >= recordCount - 1) {
            setCurrentCell(currentRow, 0);
        } else {
            setCurrentCell(currentRow + 1, 0);
            if (currentRow > lastVisibleRow) scrollToShowAtBottom(currentRow);
        }
        repaint();
        return 1;
    }
    if (currentColumn > 0) {
        setCurrentCell(currentRow, currentColumn - 1);
        repaint();
        return 1;
    }
    // Shift+Tab on the very first cell is reported as not handled, unlike the forward direction,
    // which wraps.
    if (currentRow == 0) return 0;
    const int last = getVisibleColumnCount() - 1;
    setCurrentCell(currentRow - 1, last);
    if (currentRow < firstVisibleRow) firstVisibleRow = currentRow;
    // The forward branch compares with lastVisibleColumn, so it has to follow the jump to the last
    // column.
    lastVisibleColumn = last;
    repaint();
    return 1;
}

void qelTable::keyEnter(KeyEvent* event) {
    if (rowEditMode) {
        rowEditKey(KeyEnter, event);
        return;
    }
    if (!keysUsable() || !dropDownOpen) return;
    ListBaseColumn* c = currentColumnRecord();
    if (!c || listSelected < 0 || listSelected >= static_cast<int>(c->lookupItems.size())) return;
    // The key is copied out so that it stays valid whatever storing it does to the item list.
    const qelString key = c->lookupItems[static_cast<size_t>(listSelected)].name;
    dropDownOpen = 0;
    storeCurrent(key);
    // Needed when the store is refused: storeCurrent then returns without repainting, and the
    // closed list would stay on screen.
    repaint();
}

void qelTable::keyEscape(KeyEvent* event) {
    if (rowEditMode) {
        rowEditKey(KeyEscape, event);
        return;
    }
    // Moving the highlight in an open list stores nothing, so closing it is enough to leave the
    // cell as it was. The row count is not asked, so the list can be closed even when no rows are
    // left.
    if (!dropDownOpen) return;
    dropDownOpen = 0;
    repaint();
}

void qelTable::keyF4(KeyEvent* event) {
    if (rowEditMode) {
        rowEditKey(KeyF4, event);
        return;
    }
    if (!editingType(List)) return;
    dropDownOpen = !dropDownOpen;
    repaint();
}

void qelTable::focusGained(FocusEvent*) { repaint(); }

void qelTable::focusLost(FocusEvent*) {
    // The form keeps its state when the focus goes elsewhere.
    if (rowEditMode) return;
    setCurrentCell(currentRow, currentColumn);
    // From here typing, Delete and Backspace do nothing in the table until cell editing is
    // switched on again.
    cellEditActive = 0;
    repaint();
}
