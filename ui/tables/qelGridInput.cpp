// Mouse, keys and in-place editing of the data grid. Everything here acts on
// what the last paint laid out (cell regions, buttons, header, footer).

#include <algorithm>

#include "foundation/qelUtilities.h"
#include "ui/core/qelWindow.h"
#include "ui/tables/qelCellText.h"
#include "ui/tables/qelGrid.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelPopupMenu.h"

namespace {

const char16_t* const kRefusedTitle = u"Value Not Saved";

// Mouse events carry positions relative to the grid, while the popup menus are placed in screen
// coordinates.
qelPoint screenPoint(qelComponent& c, int px, int py) {
    qelPoint at;
    at.x = px;
    at.y = py;
    c.clientToScreen(&at);
    return at;
}

}  // namespace

// --- shared helpers ---

bool qelGrid::selectedCellValid() {
    // Guards the uses of selectedColumn as an index into columns; a handler that reads the
    // selected cell has to pass this test first.
    return isValidRow(selectedRow) && selectedColumn >= 0 &&
           selectedColumn <= getLastVisibleColumn();
}

// Does not look at enabled, so the key handlers test that themselves before they call this.
bool qelGrid::canTypeIntoSelection() {
    return canEditCells() && !readOnly && selectedCellValid() && selectedColumnEditable();
}

// Puts the caret before the first character and makes the shown range empty (0 to -1), so nothing
// is left over from the text of the cell selected before.
void qelGrid::resetEditState() {
    caretPos = 0;
    firstShownChar = 0;
    lastShownChar = -1;
    scrollFromEnd = 0;
}

// Keeps the selected column and does not repaint; the caller does that once the row is in place.
void qelGrid::selectAddedRow(int64_t row) {
    selectedRow = row;
    resetEditState();
    updateEditState();
}

bool qelGrid::isEditing() const {
    return !editEnded && hasFocus() && selectedRow >= 0 && selectedColumnEditable() && enabled && !readOnly;
}

void qelGrid::endEdit() {
    if (selectedRow < 0 || selectedColumn < 0) return;
    updateEditState();
    editEnded = 1;
    repaint();
}

// The edit state is renewed only for a different cell, but the selection notice goes out either
// way, so a press and release on one cell sends it twice. Callers that want the text selected
// again on the same cell call updateEditState themselves.
void qelGrid::selectCell(int64_t row, int column) {
    const bool changed = row != selectedRow || column != selectedColumn;
    selectedRow = row;
    selectedColumn = column;
    caretPos = 0;
    if (changed) updateEditState();
    repaint();
    notifySelectionChanged();
}

// Common end of typing, deleting, pasting and mouse edits. selectedColumn must be a valid index. A
// refused value is reported with the store's own error text and repainted away; the change notice
// goes out only after the value was taken.
bool qelGrid::storeSelected(const qelString& oldText, const qelString& newText) {
    const GridColumn& c = columns[static_cast<size_t>(selectedColumn)];
    if (!setCellValue(selectedRow, c.name, newText)) {
        showErrorMessage(getStoreError(), qelString(kRefusedTitle));
        repaint();
        return false;
    }
    notifyCellChanged(selectedRow, selectedColumn, oldText, newText);
    return true;
}

// With edgesCount off, a point on the cell's border lines belongs to no cell. The result points
// into cellRegions, so it holds only as long as that list is unchanged.
const GridCellRegion* qelGrid::regionAt(int px, int py, bool edgesCount) const {
    for (const GridCellRegion& r : cellRegions) {
        const qelRect& b = r.rect;
        const bool inside = edgesCount ? b.contains(px, py)
                                       : px > b.x && px < b.getRight() && py > b.y && py < b.getBottom();
        if (inside) return &r;
    }
    return nullptr;
}

// The grid does not add, delete or edit a row here; it only fires the command text, and the
// listeners act on it.
void qelGrid::fireTitleButton(const char16_t* command) {
    ActionEvent event;
    event.commandId = getId();
    event.sourceId = getId();
    event.commandText = command;
    event.text = command;
    fireActionPerformed(&event);
}

// The pager buttons run the same handlers as the keys, with a made-up key event. The first-page
// button needs ctrl set, since keyHome without it only moves the caret. The result is true even
// when the handler had nowhere to go, so that the press is not taken for a cell press.
bool qelGrid::hitNavigation(MouseEvent* event) {
    using KeyOp = void (qelGrid::*)(KeyEvent*);
    struct Target {
        const qelRect* rect;
        KeyOp op;
        int ctrl;
    };
    const Target targets[] = {
        {&rowUpRect, &qelGrid::keyUp, 0},           {&rowDownRect, &qelGrid::keyDown, 0},
        {&firstPageRect, &qelGrid::keyHome, 1},     {&pageUpRect, &qelGrid::showPreviousPage, 0},
        {&pageDownRect, &qelGrid::showNextPage, 0}, {&lastPageRect, &qelGrid::showLastPage, 0},
    };
    for (const Target& t : targets) {
        if (!t.rect->contains(event->x, event->y)) continue;
        KeyEvent key;
        key.ctrlDown = t.ctrl;
        (this->*t.op)(&key);
        return true;
    }
    return false;
}

// The pager turns whole pages: each page starts where the one before it
// ended, so that no page shows rows another page showed.

void qelGrid::showNextPage(KeyEvent*) {
    if (!hasRows()) return;
    replaceOnType = 0;
    // With rows 0 to 9 shown, the next page starts at row 10. rowsUpTo(10) has to exceed 10, which
    // means row 10 exists; only that one row is asked for, not the full count.
    const int64_t first = lastVisibleRow + 1;
    if (first <= 0 || rowsUpTo(first) <= first) return;
    firstVisibleRow = first;
    moveSelectionTo(first);
}

void qelGrid::showPreviousPage(KeyEvent*) {
    if (!hasRows()) return;
    replaceOnType = 0;
    const int64_t rows = std::max(1, rowsPerPage);
    // Rows shown from the end have their own numbers, so a low first row need not be near the
    // table's start. They are renumbered before the page is worked out, and firstVisibleRow is
    // read again afterwards. At 10 rows a page, first row 25 goes to 15, and a first row still at
    // 4 goes to 0.
    if (firstVisibleRow < rows) renumberFromStart();
    if (firstVisibleRow <= 0) return;
    firstVisibleRow = std::max<int64_t>(0, firstVisibleRow - rows);
    moveSelectionTo(firstVisibleRow);
}

void qelGrid::showLastPage(KeyEvent*) {
    KeyEvent ctrlEnd;
    ctrlEnd.ctrlDown = 1;
    int exact = 0;
    getKnownRowCount(exact);
    // Rows not counted yet are shown from the end, as Ctrl+End shows them.
    if (!exact || rowsPerPage <= 0) return keyEnd(&ctrlEnd);
    const int64_t count = getRowCount();
    if (count <= 0) return;
    replaceOnType = 0;
    // Rounds down to a page start. Using count - 1 keeps a full last page from being skipped: at
    // 20 rows a page, 100 rows give 80 and 81 rows also give 80, while 100 / 20 * 20 would start
    // after the last row.
    firstVisibleRow = (count - 1) / rowsPerPage * rowsPerPage;
    moveSelectionTo(count - 1);
}

// --- mouse ---

void qelGrid::mousePressed(MouseEvent* event) {
    requestFocus();
    pointerX = event->x;
    pointerY = event->y;
    // Tested before hasRows, since an empty grid must still be able to ask for its first row.
    if (enabled && showAddButton && addButtonRect.contains(event->x, event->y)) {
        fireTitleButton(u"ADDROW");
        return;
    }
    if (!hasRows()) return;
    // Does not depend on enabled, so a disabled grid can still be paged.
    if (hitNavigation(event)) return;
    if (enabled && showDeleteButton && deleteButtonRect.contains(event->x, event->y)) {
        fireTitleButton(u"DELETEROW");
        return;
    }
    if (enabled && showEditButton && editButtonRect.contains(event->x, event->y)) {
        fireTitleButton(u"EDITROW");
        return;
    }
    mouseHeld = 1;
    const GridCellRegion* r = regionAt(event->x, event->y, true);
    // The regions date from the last paint and the rows may have changed since, so row and column
    // are checked again before they are used.
    if (!r || !isValidRow(r->row) || r->column < 0 || r->column > getLastVisibleColumn()) return;
    // Every press opens the cell with its text selected: what is typed
    // replaces it (the caret keys edit inside it).
    selectCell(r->row, r->column);
    // selectCell skips this when the cell was already selected, and a second press on it has to
    // select its text again.
    updateEditState();
    if (enabled && selectedColumnEditable()) editCellByMouse(event);
}

// Acts only on the types that are edited by mouse; the other types wait for keys. Time and lookup
// cells are stored only when the choice differs from the old text by more than case.
void qelGrid::editCellByMouse(MouseEvent* event) {
    GridColumn& c = columns[static_cast<size_t>(selectedColumn)];
    qelString old;
    getCellValue(selectedRow, c.name, old);
    if (c.type == qelGridTime) {
        qelString chosen = old;
        if (askTime(this, c.caption, chosen, c.caption) && !chosen.equalsNoCase(old)) storeSelected(old, chosen);
    } else if (c.type == qelGridLookup) {
        // Every row's cell has its button at the right end, as wide as the last one drawn.
        const GridCellRegion* r = regionAt(event->x, event->y, true);
        // A cell ending at x 200 with a button 18 wide opens the menu from x 183 on. The width is
        // 0 until a button has been drawn, and then no press counts.
        if (r && c.editorButtonRect.width > 0 && event->x > r->rect.getRight() - c.editorButtonRect.width)
            chooseLookupValue(c, event);
    } else if (c.type == qelGridCheck) {
        // Each press flips the tick, and what is stored is the letter, not a number.
        storeSelected(old, qelString(qelCellText::isTicked(old) ? u"N" : u"Y"));
    }
}

void qelGrid::chooseLookupValue(GridColumn& column, MouseEvent* event) {
    qelString old;
    getCellValue(selectedRow, column.name, old);
    qelPopupMenu menu;
    const int n = static_cast<int>(column.lookupValues.size());
    // Item ids start at 1, so that a result below 1 can mean no choice. Picking the third entry
    // gives 3 and reads lookupValues[2]. The menu shows the value, while the name is the key that
    // goes into the cell.
    for (int i = 0; i < n; ++i) menu.addItem(column.lookupValues[static_cast<size_t>(i)].value, i + 1, 1);
    const qelPoint at = screenPoint(*this, event->x, event->y);
    const int chosen = menu.show(at.x, at.y, getWindow());
    if (chosen < 1 || chosen > n) return;
    const qelString key = column.lookupValues[static_cast<size_t>(chosen - 1)].name;
    if (!key.equalsNoCase(old)) storeSelected(old, key);
}

void qelGrid::mouseReleased(MouseEvent* event) {
    if (hasRows() && enabled) {
        const GridCellRegion* r = regionAt(event->x, event->y, true);
        // The cell under the pointer at release counts, even when the press was on another one.
        // Button cells therefore fire here and not on the press.
        if (r && isValidRow(r->row) && r->column >= 0 && r->column <= getLastVisibleColumn()) {
            selectCell(r->row, r->column);
            const GridColumn& c = columns[static_cast<size_t>(r->column)];
            if (c.type == qelGridButton) {
                ActionEvent action;
                action.commandId = getId();
                action.sourceId = getId();
                action.commandText = c.name;
                action.text = c.caption;
                fireActionPerformed(&action);
            }
        }
    }
    // Runs for a disabled or empty grid too, so that the held state of a press does not outlast
    // it; -1 stands for no pointer position.
    pointerX = pointerY = -1;
    mouseHeld = 0;
    repaint();
}

void qelGrid::mouseDoubleClicked(MouseEvent* event) {
    if (!hasRows()) return;
    requestFocus();
    pointerX = event->x;
    pointerY = event->y;
    // The second click of a quick pair on a pager button arrives as a double click. Passing it on
    // as a press makes both clicks turn the page.
    const qelRect* nav[] = {&rowUpRect, &rowDownRect, &firstPageRect, &pageUpRect, &pageDownRect, &lastPageRect};
    for (const qelRect* r : nav)
        if (r->contains(event->x, event->y)) {
            mousePressed(event);
            return;
        }
    mouseHeld = 0;
    if (headerRect.contains(event->x, event->y)) {
        sortByHeader(event->x);
        return;
    }
    const GridCellRegion* r = regionAt(event->x, event->y, false);
    if (!r || !isValidRow(r->row) || r->column < 0 || r->column >= getVisibleColumnCount()) return;
    // The cell stays open with its whole text selected, as the press left it.
    selectCell(r->row, r->column);
    updateEditState();
    // Listeners get a changed copy that names this grid as the source; the caller's event stays as
    // it was.
    MouseEvent twice = *event;
    twice.commandId = getId();
    twice.sourceId = getId();
    twice.button = 2;
    fireMouseEvent(&twice);
}

void qelGrid::sortByHeader(int px) {
    for (int i = firstVisibleColumn; i <= lastVisibleColumn && i < getColumnCount(); ++i) {
        const GridColumn& c = columns[static_cast<size_t>(i)];
        // A column drawn at x 100 with width 50 takes 100 to 149; the next pixel belongs to its
        // neighbour.
        if (px < c.drawnX || px > c.drawnX + c.drawnWidth - 1) continue;
        const bool sortable = std::any_of(sortableColumns.begin(), sortableColumns.end(),
                                          [&](const qelString& s) { return s.equalsNoCase(c.name); });
        if (!sortable) return;
        // A second double click on the sorted column turns the order round; another column starts
        // ascending.
        const int ascending = c.name.equalsNoCase(sortColumn) ? !sortAscending : 1;
        // Copied because c refers into columns, and the name is still needed after sortByColumn
        // has run. The new order is recorded only when the sort reports 1, so a failed sort leaves
        // the old column and direction standing.
        const qelString name = c.name;
        if (sortByColumn(name, ascending) == 1) {
            sortColumn = name;
            sortAscending = ascending;
            repaint();
        }
        return;
    }
}

void qelGrid::mouseRightPressed(MouseEvent* event) {
    // The menu works on the selected cell, not on the one under the pointer.
    if (!hasRows() || !selectedCellValid()) return;
    qelPopupMenu menu;
    menu.addItem(qelString(u"Copy"), 1, 1);
    if (enabled) menu.addItem(qelString(u"Paste"), 2, 1);
    const qelPoint at = screenPoint(*this, event->x, event->y);
    const int chosen = menu.show(at.x, at.y, getWindow());
    if (chosen == 1) copySelection();
    if (chosen == 2) pasteIntoSelection();
}

// --- clipboard ---

void qelGrid::copySelection() {
    qelString text;
    getCellValue(selectedRow, columns[static_cast<size_t>(selectedColumn)].name, text);
    copyTextToClipboard(text);
}

// Replaces the whole text of the cell wherever the caret stands. An empty clipboard leaves the
// cell alone. The callers have checked that a valid cell is selected, which the index into columns
// relies on.
void qelGrid::pasteIntoSelection() {
    if (!canEditCells() || readOnly || !selectedColumnEditable()) return;
    qelString pasted;
    if (!getClipboardText(pasted) || pasted.isEmpty()) return;
    qelString old;
    getCellValue(selectedRow, columns[static_cast<size_t>(selectedColumn)].name, old);
    resetEditState();
    replaceOnType = 0;
    reopenEdit();
    storeSelected(old, pasted);
}

// --- typing ---

bool qelGrid::acceptsChar(const GridColumn& column, const qelString& text, char16_t ch) const {
    // Judged on the text before the character goes in, so "12.5" takes no second point in a
    // decimal cell. When typing replaces the cell, the text passed is already empty and a point is
    // allowed again.
    const bool hasPoint = text.indexOfCStr(u".") >= 0;
    switch (column.type) {
        case qelGridText:
            return true;
        case qelGridDecimal:
            // A column without decimals takes digits alone.
            return isDigitChar(ch) || (ch == u'.' && column.decimals > 0 && !hasPoint);
        case qelGridDate:
            return isDigitChar(ch);
        case qelGridEmail:
            if (ch == u'.') return !hasPoint;
            if (ch == u'@') return text.indexOfCStr(u"@") < 0;
            return true;
        case qelGridHidden:
            return isPrintableChar(ch);
        case qelGridAmount:
            return isDigitChar(ch) || (ch == u'.' && !hasPoint);
        default:
            // Types such as check, lookup and time get no characters; they are changed through
            // editCellByMouse.
            return false;
    }
}

void qelGrid::keyTyped(KeyEvent* event) {
    if (!enabled || !hasRows()) return;
    // Events without a character fall back on the key code.
    const char16_t ch = event->keyChar ? event->keyChar : static_cast<char16_t>(event->keyCode);
    if (event->ctrlDown) {
        if (!selectedCellValid()) return;
        if (ch == u'C' || ch == u'c') copySelection();
        if (ch == u'V' || ch == u'v') pasteIntoSelection();
        if ((ch == u'A' || ch == u'a') && canTypeIntoSelection()) {
            // Ctrl+A renews the edit state, as a press on the cell does.
            updateEditState();
            repaint();
        }
        return;
    }
    if (!canTypeIntoSelection()) return;
    reopenEdit();
    const GridColumn& c = columns[static_cast<size_t>(selectedColumn)];
    qelString old;
    getCellValue(selectedRow, c.name, old);
    qelString text = old;
    // The first character after a selection replaces the old text: the text is emptied and the
    // caret goes to 0, so that the character lands at the start. Later ones are inserted at the
    // caret.
    if (replaceOnType) {
        replaceOnType = 0;
        text = qelString();
        resetEditState();
    }
    // The text may have become shorter since the caret was placed, and insertCharAt needs a
    // position inside it.
    caretPos = std::clamp(caretPos, 0, text.length());
    if (!acceptsChar(c, text, ch)) return;
    text.insertCharAt(caretPos, ch);
    caretPos += 1;
    // Keeps the typed character in view. With "abc" shown up to index 2 and the caret at 3, typing
    // moves the caret to 4; 2 + 1 is less than 4, so the shown range now ends at index 3.
    if (lastShownChar + 1 < caretPos) {
        lastShownChar = caretPos - 1;
        scrollFromEnd = 1;
    }
    storeSelected(old, text);
}

// True means the caller has one character to remove at the caret, with old holding the text. False
// means there is nothing left to do: either the cell cannot be edited, or its selected text was
// just cleared as a whole.
bool qelGrid::startDeleting(qelString& old) {
    if (!enabled || !hasRows() || !canTypeIntoSelection()) return false;
    reopenEdit();
    getCellValue(selectedRow, columns[static_cast<size_t>(selectedColumn)].name, old);
    if (!replaceOnType) {
        caretPos = std::clamp(caretPos, 0, old.length());
        return true;
    }
    // A freshly selected cell is emptied as a whole.
    replaceOnType = 0;
    caretPos = firstShownChar = 0;
    lastShownChar = -1;
    storeSelected(old, qelString());
    return false;
}

void qelGrid::keyBackspace(KeyEvent*) {
    qelString old;
    if (!startDeleting(old)) return;
    if (caretPos == 0 || old.isEmpty()) return;
    qelString text = old;
    text.deleteCharAt(caretPos - 1);
    caretPos -= 1;
    // The shown range may not reach past the character before the caret. In "abcd" with the caret
    // at 4, the caret goes to 3 and the range ends at index 2.
    if (lastShownChar > caretPos - 1) lastShownChar = caretPos - 1;
    scrollFromEnd = 1;
    storeSelected(old, text);
}

void qelGrid::keyDelete(KeyEvent*) {
    qelString old;
    if (!startDeleting(old)) return;
    if (caretPos >= old.length()) return;
    qelString text = old;
    text.deleteCharAt(caretPos);
    // The caret stays where it is, but the text is one shorter: if "abcd" was shown up to index 3,
    // the range is cut to 2.
    if (lastShownChar > text.length() - 1) lastShownChar = text.length() - 1;
    storeSelected(old, text);
}

void qelGrid::keyInsert(KeyEvent* event) {
    if (!hasRows() || !(event->ctrlDown || event->shiftDown) || !selectedCellValid()) return;
    // Ctrl copies and Shift pastes; with both held, Ctrl wins.
    if (event->ctrlDown)
        copySelection();
    else
        pasteIntoSelection();
}

// --- caret keys ---

void qelGrid::keyLeft(KeyEvent*) {
    if (!hasRows()) return;
    reopenEdit();
    // On a cell with its whole text selected, the first press only drops the selection and puts
    // the caret at the start. Later presses move it by one character.
    if (replaceOnType) {
        replaceOnType = 0;
        caretPos = firstShownChar = 0;
        repaint();
        return;
    }
    if (caretPos <= 0 || !selectedCellValid()) return;
    caretPos -= 1;
    if (firstShownChar > caretPos) firstShownChar = caretPos;
    repaint();
}

void qelGrid::keyRight(KeyEvent*) {
    if (!hasRows()) return;
    reopenEdit();
    const bool valid = selectedCellValid();
    qelString text;
    if (valid) getCellValue(selectedRow, columns[static_cast<size_t>(selectedColumn)].name, text);
    // The counterpart of keyLeft: the first press drops the selection and puts the caret behind
    // the last character, with the end of the text in view.
    if (replaceOnType) {
        if (valid) {
            caretPos = text.length();
            lastShownChar = text.length() - 1;
            scrollFromEnd = 1;
        }
        replaceOnType = 0;
        repaint();
        return;
    }
    if (!valid || caretPos >= text.length()) return;
    caretPos = std::min(caretPos + 1, text.length());
    // Scrolls only when the caret has passed the last shown character; inside the shown range the
    // text stands still.
    if (lastShownChar + 1 < caretPos) {
        lastShownChar = caretPos - 1;
        scrollFromEnd = 1;
    }
    repaint();
}

// --- row keys ---

void qelGrid::moveSelectionTo(int64_t row) {
    // Does not scroll: callers set the visible rows first, so that the repaint here shows the new
    // row. The edit state is reset even when the row stays the same.
    const bool changed = row != selectedRow;
    selectedRow = row;
    resetEditState();
    if (changed) updateEditState();
    repaint();
    notifySelectionChanged();
}

void qelGrid::keyUp(KeyEvent*) {
    if (!hasRows()) return;
    replaceOnType = 0;
    // Row 0 may be only the first of the rows read from the end. If renumbering turns it into row
    // 80, the key goes on to row 79; if it is still 0, the next test stops.
    if (selectedRow == 0) renumberFromStart();
    if (selectedRow <= 0) return;
    const int64_t row = selectedRow - 1;
    if (row < firstVisibleRow) scrollUp(1);
    moveSelectionTo(row);
}

void qelGrid::keyDown(KeyEvent*) {
    // Asks for one row beyond the selection, not for the full count. With no row selected (-1) the
    // key selects row 0.
    const int64_t count = rowsUpTo(selectedRow + 1);
    if (count <= 0) return;
    replaceOnType = 0;
    if (selectedRow >= count - 1) return;
    const int64_t row = selectedRow + 1;
    if (row > lastVisibleRow) scrollDown(1);
    moveSelectionTo(row);
}

void qelGrid::keyPageUp(KeyEvent*) {
    if (!hasRows()) return;
    replaceOnType = 0;
    // The first press goes to the top row of the page; only from there does the next one scroll by
    // a page. When nothing could be scrolled, the selection stays.
    if (selectedRow <= firstVisibleRow) {
        if (!scrollUp(pageHeight())) return;
    }
    moveSelectionTo(firstVisibleRow);
}

void qelGrid::keyPageDown(KeyEvent*) {
    if (!hasRows()) return;
    replaceOnType = 0;
    // Same steps as keyPageUp, from the bottom row. lastVisibleRow is read after scrolling, so the
    // selection lands on the new page.
    if (selectedRow >= lastVisibleRow) {
        if (!scrollDown(pageHeight())) return;
    }
    moveSelectionTo(lastVisibleRow);
}

void qelGrid::keyHome(KeyEvent* event) {
    if (!hasRows()) return;
    replaceOnType = 0;
    if (!event->ctrlDown) {
        reopenEdit();
        if (selectedCellValid() && caretPos > 0) {
            resetEditState();
            repaint();
        }
        return;
    }
    // Stops only when showFirstRows had nothing to change and the selection is already at the top.
    if (!showFirstRows() && selectedRow <= 0) return;
    firstVisibleRow = 0;
    moveSelectionTo(0);
}

void qelGrid::keyEnd(KeyEvent* event) {
    if (!hasRows()) return;
    replaceOnType = 0;
    if (!event->ctrlDown) {
        if (!selectedCellValid()) return;
        reopenEdit();
        qelString text;
        getCellValue(selectedRow, columns[static_cast<size_t>(selectedColumn)].name, text);
        caretPos = text.length();
        lastShownChar = text.length() - 1;
        scrollFromEnd = 1;
        repaint();
        return;
    }
    // Uncounted rows: the last ones are read on their own where the source can.
    int exact = 0;
    getKnownRowCount(exact);
    if (!exact) showLastRows();
    // Asked after showLastRows, which may have changed the numbering: the last row can then have a
    // low number of its own.
    const int64_t last = getRowCount() - 1;
    if (last > lastVisibleRow) {
        if (selectedRow == last) return;
        const int64_t height = pageHeight();
        lastVisibleRow = last;
        // Puts the last row at the bottom of the page: with last row 94 and a height of 10, the
        // page starts at 85. Fewer rows than a page start at 0.
        firstVisibleRow = std::max<int64_t>(0, last - height + 1);
        moveSelectionTo(last);
        return;
    }
    // The last row is already in view, so only the selection moves.
    moveSelectionTo(selectedRow < lastVisibleRow ? lastVisibleRow : selectedRow);
}

int qelGrid::keyTab(KeyEvent* event) {
    if (!hasRows()) return 0;
    replaceOnType = 0;
    return keyTabWalk(event->shiftDown != 0);
}

// Walks cell by cell, across row ends, to the next editable cell. Returns 0 when the selection did
// not move, so that the caller can tell.
int qelGrid::keyTabWalk(bool backwards) {
    const int64_t count = rowsUpTo(selectedRow + 1);
    const int height = pageHeight();
    const int last = getLastVisibleColumn();
    if (last < 0) return 0;
    bool anyEditable = false;
    for (int i = 0; i <= last; ++i) anyEditable = anyEditable || columns[static_cast<size_t>(i)].editable;
    if (!anyEditable) return 0;
    int64_t row = selectedRow;
    int column = selectedColumn;
    // Stops at an editable cell or at the first or last cell of the rows, which may then be one
    // that is not editable. With three columns of which only column 1 is editable, Tab from row 4
    // column 1 passes column 2 and row 5 column 0 and stops at row 5 column 1.
    while (true) {
        if (!backwards) {
            if (column < last)
                ++column;
            else if (row < count - 1) {
                ++row;
                column = 0;
            } else
                break;
        } else {
            if (column >= 1)
                --column;
            else if (row > 0) {
                --row;
                column = last;
            } else
                break;
        }
        if (column >= 0 && columns[static_cast<size_t>(column)].editable) break;
    }
    if (row == selectedRow && column == selectedColumn) return 0;
    const bool rowChanged = row != selectedRow;
    selectedRow = row;
    selectedColumn = column;
    resetEditState();
    if (column < firstVisibleColumn) firstVisibleColumn = column;
    if (row < firstVisibleRow) firstVisibleRow = row;
    if (row > lastVisibleRow) {
        lastVisibleRow = row;
        firstVisibleRow = std::max<int64_t>(0, row - height + 1);
    }
    updateEditState();
    repaint();
    // A move within the row sends no selection notice.
    if (rowChanged) notifySelectionChanged();
    return 1;
}
