// The table's mouse: the table menu, the cell menu, sorting by a header
// double click, resizing columns by their header borders, item lists, check
// cells, dates and constant cells. Hit tests use what the last paint stored.

#include <algorithm>

#include "foundation/qelUtilities.h"
#include "ui/core/qelTranslation.h"
#include "ui/core/qelWindow.h"
#include "ui/tables/qelTable.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelPopupMenu.h"

namespace {

// Turns presses, double clicks, moves, releases and the wheel into changes of the table's state,
// followed by repaints. mousePressed is the hub: it tries its targets in a fixed order, from the
// footer and the open item list through the header band to the cells, and stops at the first that
// takes the press. Double and right presses on cells pass through it before their own work. A
// column resize spans three events that share resizingColumn, resizeColumn and resizeGuideX: the
// press starts it, moves shift the guide, the release settles the widths. Paging and scrolling
// reuse the keyboard handlers with a default KeyEvent.
enum TableMenu { ExportExcel = 2024, ExportPipe = 2025, PrintRows = 2027 };
enum CellMenu { SearchCell = 1, ShowFullValue = 2, CopyCell = 3, PasteCell = 4 };
// Pixels on either side of a header's right edge that still grab the border: with the edge at 200,
// presses from 197 to 203 start a resize.
const int kBorderReach = 3;

}  // namespace

// Menus and the translation box are placed in screen coordinates, while mouse events carry the
// table's own.
qelPoint qelTable::toScreen(int px, int py) {
    qelPoint at;
    at.x = px;
    at.y = py;
    clientToScreen(&at);
    return at;
}

// Finds the row by height alone, so a press over the row numbers or the row buttons yields a row
// too. rowRects is indexed from the first row on screen: with firstVisibleRow 20, row 23 is
// rowRects[3]. Returns -1 below the last record, and also after a paint that ended early, which
// leaves rowRects empty.
int64_t qelTable::rowAt(int py) const {
    for (int64_t r = firstVisibleRow; r <= lastVisibleRow; ++r) {
        const size_t i = static_cast<size_t>(r - firstVisibleRow);
        if (i >= rowRects.size()) break;
        if (py >= rowRects[i].y && py <= rowRects[i].getBottom()) return r;
    }
    return -1;
}

// Compares px with the header rectangles, which also bound the cells below them. lastVisibleColumn
// dates from the last paint, so getColumnCount() guards the index in case there are fewer columns
// since. -1 means no column.
int qelTable::columnAt(int px) const {
    for (int c = firstVisibleColumn; c <= lastVisibleColumn && c < getColumnCount(); ++c) {
        const qelRect& h = columns[static_cast<size_t>(c)].headerRect;
        if (px >= h.x && px <= h.getRight()) return c;
    }
    return -1;
}

void qelTable::showTableMenu(MouseEvent* event) {
    qelPopupMenu menu;
    menu.addItem(qelString(u"Export to Excel"), ExportExcel, 1);
    menu.addItem(qelString(u"Export to Text (Pipe Delimited Text File)"), ExportPipe, 1);
    menu.addItem(qelString(u"Print"), PrintRows, 1);
    const qelPoint at = toScreen(event->x, event->y);
    const int chosen = menu.show(at.x, at.y, getWindow());
    if (chosen == ExportExcel) exportToExcel();
    if (chosen == ExportPipe) exportToPipeText();
    if (chosen == PrintRows) print();
}

// Returns true when the press is used up. Outside the list it closes the list and returns false,
// so mousePressed goes on and the same press still reaches what lies there.
bool qelTable::pressInList(MouseEvent* event) {
    if (!listRect.contains(event->x, event->y)) {
        dropDownOpen = 0;
        repaint();
        return false;
    }
    ListBaseColumn* c = currentColumnRecord();
    if (!c) return true;
    // Just the items drawn by the last paint are tested, since others may hold bounds from an
    // earlier scroll position.
    for (int i = std::max(0, listFirstVisible); i <= listLastVisible && i < static_cast<int>(c->lookupItems.size()); ++i) {
        if (!c->lookupItems[static_cast<size_t>(i)].bounds.contains(event->x, event->y)) continue;
        // The item's name goes into the cell, while paintItemList draws its value.
        const qelString key = c->lookupItems[static_cast<size_t>(i)].name;
        dropDownOpen = 0;
        storeCurrent(key);
        repaint();
        return true;
    }
    return true;
}

bool qelTable::pressFooter(MouseEvent* event) {
    int pressed = -1;
    // Buttons not on offer keep the empty rectangle set by layOutColumnsAndFooter, and the width
    // test leaves them out.
    for (int b = 0; b < FooterButtonCount; ++b)
        if (footerButtons[b].width > 0 && footerButtons[b].contains(event->x, event->y)) pressed = b;
    if (pressed < 0) return false;
    KeyEvent key;
    switch (pressed) {
        case HomeButton: keyHome(&key); break;
        case PageUpButton: keyPageUp(&key); break;
        case PageDownButton:
            // Rows are loaded first, so that the key move that follows already finds them in the
            // table.
            loadFurtherRows(false);
            keyPageDown(&key);
            break;
        case EndButton:
            loadFurtherRows(true);
            keyEnd(&key);
            break;
        case AddRowButton: addRow(); break;
        default: break;
    }
    return true;
}

// Asks the loader for the block just past the rows on hand: with 40 rows loaded and 15 visible it
// asks for 40 to 54. It stops when the loader returns false or the count has not grown, so a
// loader that answers true without adding rows cannot keep the loop going.
void qelTable::loadFurtherRows(bool toTheEnd) {
    if (!pageLoader) return;
    // visibleRowCount is 0 when no row fits, and a request must span at least one row.
    const int pageRows = std::max(1, visibleRowCount);
    // "End" asks again while rows keep coming, at most so many times.
    const int asks = toTheEnd ? 10000 : 1;
    for (int i = 0; i < asks; ++i) {
        const int64_t before = refreshCount();
        if (!pageLoader->loadRows(this, before, before + pageRows - 1) || refreshCount() <= before) break;
    }
}

// The pressed row is made current before anything else, so beginRowEdit and the handlers start
// from it; the current column stays as it was.
bool qelTable::pressRowButton(MouseEvent* event, int64_t row) {
    const bool edit = editColumnRect.width > 0 && editColumnRect.contains(event->x, event->y);
    const bool remove = deleteColumnRect.width > 0 && deleteColumnRect.contains(event->x, event->y);
    if (!edit && !remove) return false;
    setCurrentCell(row, currentColumn);
    repaint();
    if (builtInRowEditor) {
        if (edit) beginRowEdit();
        return true;
    }
    if (edit && editRowHandler) editRowHandler->editRow(this, row);
    if (remove && deleteRowHandler) deleteRowHandler->deleteRow(this, row);
    return true;
}

void qelTable::mousePressed(MouseEvent* event) {
    requestFocus();
    if (getVisibleColumnCount() == 0) return;
    // The footer's buttons serve an empty table too: "Add Row" makes its
    // first row, "Page Down" loads its first page.
    if (!rowEditMode && pressFooter(event)) return;
    if (refreshCount() == 0) return;
    // The list's arrows are tested ahead of the row editor and the cells because the open list
    // lies over them. An arrow that cannot scroll any further still swallows the press.
    if (dropDownOpen) {
        if (listUpRect.contains(event->x, event->y)) {
            KeyEvent key;
            if (listCanScrollUp) keyUp(&key);
            return;
        }
        if (listDownRect.contains(event->x, event->y)) {
            KeyEvent key;
            if (listCanScrollDown) keyDown(&key);
            return;
        }
        // The strip between the two arrows is the list's track. A press there is swallowed, so
        // that it does not pick the item underneath.
        if (event->x >= listUpRect.x && event->y > listUpRect.getBottom() && event->y < listDownRect.y &&
            listRect.contains(event->x, event->y))
            return;
    }
    if (rowEditMode) {
        rowEditPress(event);
        return;
    }
    if (menuButtonRect.contains(event->x, event->y)) {
        showTableMenu(event);
        return;
    }
    if (dropDownOpen && pressInList(event)) return;
    if (headerBandRect.contains(event->x, event->y)) {
        // There is no break, so where the reach of two borders overlaps, the column further right
        // wins: with borders at 200 and 204, a press at 202 takes the one at 204.
        for (int c = firstVisibleColumn; c <= lastVisibleColumn; ++c) {
            const int right = columns[static_cast<size_t>(c)].headerRect.getRight();
            if (event->x < right - kBorderReach || event->x > right + kBorderReach) continue;
            resizingColumn = 1;
            resizeColumn = c;
            resizeGuideX = event->x;
            setCursor(8);
            repaint();
        }
        if (resizingColumn || !findEnabled) return;
        for (int c = firstVisibleColumn; c <= lastVisibleColumn; ++c)
            if (columns[static_cast<size_t>(c)].findIconRect.contains(event->x, event->y)) {
                runFind(c);
                return;
            }
        return;
    }
    const int64_t row = rowAt(event->y);
    if (row < 0) return;
    if (pressRowButton(event, row)) return;
    if (rowNumberRect.contains(event->x, event->y)) {
        setCurrentCell(row, currentColumn);
        repaint();
        return;
    }
    const int column = columnAt(event->x);
    if (column < 0) return;
    pressOnCell(event, row, column);
}

// The first press on a cell makes it current; a press on the cell that is already current acts on
// it, such as toggling a check. List arrows respond to the first press as well. right is one past
// the column's edge: with x 100 and width 120 it is 220, so the list zone starts at 196 and the
// date zone at 199.
void qelTable::pressOnCell(MouseEvent* event, int64_t row, int column) {
    ListBaseColumn& c = columns[static_cast<size_t>(column)];
    const int right = c.headerRect.x + c.headerRect.width;
    // A constant cell works like a button: its row becomes current, its column does not, and the
    // listener gets the click.
    if (c.type == Constant) {
        setCurrentCell(row, currentColumn);
        repaint();
        if (tableListener) tableListener->constantCellClicked(this, row, c.name);
        return;
    }
    if (row == currentRow && column == currentColumn) {
        cellEditActive = c.editable;
        if (!c.editable) {
            if (c.type == Date && c.hasDateButton && event->x >= right - 21) askCellDate();
            return;
        }
        if (c.type == List) {
            if (event->x >= right - 24) {
                dropDownOpen = !dropDownOpen;
                repaint();
            }
            return;
        }
        if (c.type == Check) toggleCheck(row, column);
        repaint();
        return;
    }
    setCurrentCell(row, column);
    if (c.type == List && c.editable && event->x >= right - 24) {
        cellEditActive = 1;
        dropDownOpen = 1;
    } else if (c.type == Date && c.hasDateButton && event->x >= right - 21) {
        repaint();
        askCellDate();
    }
    repaint();
}

// Whatever differs from checkedValue, ignoring case, counts as unchecked, an empty cell included,
// so its first toggle stores checkedValue. If setCellValue fails, modified stays as it was and no
// change event goes out.
void qelTable::toggleCheck(int64_t row, int column) {
    const ListBaseColumn& c = columns[static_cast<size_t>(column)];
    qelString old;
    getCellValue(row, c.name, old);
    const qelString next = old.equalsNoCase(c.checkedValue) ? c.uncheckedValue : c.checkedValue;
    if (!setCellValue(row, c.name, next)) return;
    modified = 1;
    repaint();
    fireCellChanged(row, column, old, next);
}

// Writes through storeCurrent into the current cell, so callers must have made the date cell
// current first. When askDate returns false the cell is left untouched.
void qelTable::askCellDate() {
    qelString date;
    int day = 0, month = 0, year = 0;
    if (!askDate(this, date, day, month, year, qelString())) return;
    storeCurrent(date);
}

void qelTable::mouseDoubleClicked(MouseEvent* event) {
    if (rowEditMode) {
        mousePressed(event);
        return;
    }
    if (headerBandRect.contains(event->x, event->y)) {
        for (int c = firstVisibleColumn; c <= lastVisibleColumn; ++c) {
            const ListBaseColumn& col = columns[static_cast<size_t>(c)];
            if (!col.headerRect.contains(event->x, event->y)) continue;
            const qelString name = col.name;
            // A newly chosen column is sorted with true. The column already sorted gets true if
            // its direction is D and false otherwise, which turns the order round.
            sortByColumn(name, name.equalsNoCase(sortColumn) ? sortDirection == u'D' : true);
            return;
        }
        return;
    }
    // Handled as an ordinary press first, so the cell is current before the row editor opens or
    // the event is passed on.
    mousePressed(event);
    if (event->button < 2 || !dataRect.contains(event->x, event->y) || rowAt(event->y) < 0) return;
    if (builtInRowEditor) {
        beginRowEdit();
        return;
    }
    // A copy is fired, so the caller's event keeps its own button and ids.
    MouseEvent twice = *event;
    twice.button = 2;
    twice.commandId = getId();
    twice.sourceId = getId();
    fireMouseEvent(&twice);
}

void qelTable::mouseMoved(MouseEvent* event) {
    if (rowEditMode || getVisibleColumnCount() == 0 || refreshCount() == 0) return;
    if (!resizingColumn) {
        bool near = false;
        if (headerBandRect.contains(event->x, event->y))
            for (int c = firstVisibleColumn; c <= lastVisibleColumn; ++c) {
                const int right = columns[static_cast<size_t>(c)].headerRect.getRight();
                near = near || (event->x >= right - kBorderReach && event->x <= right + kBorderReach);
            }
        setCursor(near ? 8 : 1);
        return;
    }
    if (resizeColumn < firstVisibleColumn || resizeColumn > lastVisibleColumn) return;
    const qelRect& h = columns[static_cast<size_t>(resizeColumn)].headerRect;
    const int before = resizeGuideX;
    // The guide stays at least 5 pixels inside the column and keeps its last place when the
    // pointer leaves the table on the right: for a header at x 100, a pointer at 60 gives 105.
    if (event->x < h.x + 5)
        resizeGuideX = h.x + 5;
    else if (event->x < x + width)
        resizeGuideX = event->x;
    setCursor(8);
    if (resizeGuideX != before) repaint();
}

void qelTable::mouseReleased(MouseEvent* event) {
    if (rowEditMode || !resizingColumn) return;
    endResize(event->x);
}

// Moves the right border of the resized column and spreads the difference over the visible columns
// after it, or before it if it is the last. Without fitColumns, or with no other visible column to
// share with, the widths stay; the drag ends in either case.
void qelTable::endResize(int px) {
    if (resizeColumn >= firstVisibleColumn && resizeColumn <= lastVisibleColumn && fitColumns) {
        ListBaseColumn& col = columns[static_cast<size_t>(resizeColumn)];
        const qelRect h = col.headerRect;
        if (h.width > 0) {
            int edge = h.x + 10;
            if (resizeGuideX >= h.x + 10) edge = px < x + width ? px : resizeGuideX;
            const bool last = resizeColumn == lastVisibleColumn;
            const int from = last ? firstVisibleColumn : resizeColumn + 1;
            const int to = last ? resizeColumn - 1 : lastVisibleColumn;
            const int n = to - from + 1;
            if (n > 0) {
                // Take a header at x 100, 80 wide, released at 150 with three columns to its
                // right: share is (180 - 150) / 3 = 10, the three grow by 10 and this one becomes
                // 51. A release at 210 gives -10 and a width of 111. Integer division turns 2
                // pixels over three columns into 0, and the drag is dropped.
                const int share = (h.getRight() + 1 - edge) / n;
                if (share != 0) {
                    for (int c = from; c <= to; ++c) columns[static_cast<size_t>(c)].pixelWidth += share;
                    col.pixelWidth = edge - h.x + 1;
                    for (int c = firstVisibleColumn; c <= lastVisibleColumn; ++c)
                        columns[static_cast<size_t>(c)].width = columns[static_cast<size_t>(c)].pixelWidth;
                }
            }
        }
    }
    resizingColumn = 0;
    setCursor(1);
    repaint();
}

// On a header it offers the caption for translation, and above the header the title. Elsewhere it
// acts as a normal press first, so the menu that follows belongs to the cell that is current
// afterwards.
void qelTable::mouseRightPressed(MouseEvent* event) {
    if (rowEditMode) return;
    if (headerBandRect.contains(event->x, event->y)) {
        const int visible = getVisibleColumnCount();
        for (int c = firstVisibleColumn; c <= lastVisibleColumn && c < visible; ++c) {
            const ListBaseColumn& col = columns[static_cast<size_t>(c)];
            if (!col.headerRect.contains(event->x, event->y)) continue;
            if (editLabelTranslation(this, toScreen(event->x, event->y), col.caption, 1)) repaint();
            return;
        }
    } else if (event->y <= headerBandRect.y && !title.isEmpty()) {
        editLabelTranslation(this, toScreen(event->x, event->y), title, 1);
        return;
    }
    mousePressed(event);
    // The press may have run handlers that change the rows, so the count is refreshed before the
    // current row is checked against it.
    refreshCount();
    if (currentRow >= 0 && currentRow < recordCount && currentColumn >= 0 && currentColumn < getColumnCount())
        showCellMenu(event->x, event->y, currentRow, currentColumn);
}

// px and py just decide whether the pointer is over a drawn cell; the menu acts on the row and
// column passed in. The text is read before the menu opens, so copying and showing use the value
// as it was then.
int qelTable::showCellMenu(int px, int py, int64_t row, int column) {
    const int onScreen = columnAt(px);
    const int64_t rowOnScreen = rowAt(py);
    if (onScreen < 0 || onScreen >= getVisibleColumnCount() || rowOnScreen < 0) return 1;
    if (!rowRects[static_cast<size_t>(rowOnScreen - firstVisibleRow)].contains(px, py)) return 1;
    const qelString name = columns[static_cast<size_t>(column)].name;
    qelString text;
    if (!getCellValue(row, name, text)) return 1;
    qelPopupMenu menu;
    if (findEnabled) {
        menu.addItem(qelString(u"Search"), SearchCell, 1);
        menu.addSeparator();
    }
    menu.addItem(qelString(u"Show full cell value"), ShowFullValue, 1);
    menu.addSeparator();
    menu.addItem(qelString(u"Copy"), CopyCell, 1);
    menu.addItem(qelString(u"Paste"), PasteCell, 1);
    const qelPoint at = toScreen(px, py);
    const int chosen = menu.show(at.x, at.y, getWindow());
    if (chosen == SearchCell) runFind(column);
    if (chosen == ShowFullValue) showErrorMessage(text, qelString(u"Full Cell Value"));
    if (chosen == CopyCell) copyTextToClipboard(text);
    if (chosen == PasteCell) {
        qelString pasted;
        if (getClipboardText(pasted) && setCellValue(row, name, pasted)) repaint();
    }
    return 1;
}

// A delegate takes the search over completely. Otherwise the user is asked for a value, by mask if
// the column has the masked type.
void qelTable::runFind(int column) {
    const ListBaseColumn& c = columns[static_cast<size_t>(column)];
    if (findDelegate) {
        findDelegate->find(this, c.name);
        return;
    }
    qelString prompt = c.caption + u":";
    qelString answer;
    int answered = 0;
    if (c.type == Masked) {
        answered = askMaskedString(this, prompt, answer, c.mask, qelString(u"Find By..."));
    } else {
        if (c.type == Date) prompt += u" (Format: YYYYMMDD)";
        const int hidden = 0;
        answered = askString(this, prompt, answer, hidden, qelString(u"Find By..."));
    }
    if (!answered) return;
    // Eight characters without a slash are required: 20240315 passes, 03/15/24 has the length but
    // is refused. An empty answer is refused with the message too, whereas for other types it is
    // dropped silently.
    if (c.type == Date && (answer.length() != 8 || answer.indexOfCStr(u"/") >= 0)) {
        showErrorMessage(qelString(u"Date value must be entered as YYYYMMDD"), qelString(u"Invalid date format"));
        return;
    }
    if (!answer.isEmpty()) findValue(c.name, answer, true);
}

// Wheel movement adds up to steps of 120 and the rest is carried over: three events of 50 give 0,
// 0 and 1 step, with 30 left. Division truncates towards zero, so -150 gives one step down and a
// rest of -30.
void qelTable::mouseWheel(MouseEvent* event) {
    const int total = event->wheelDelta + wheelRemainder;
    const int steps = total / 120;
    wheelRemainder = total % 120;
    // In row edit mode the open list belongs to the column being edited there, otherwise to the
    // current column.
    const ListBaseColumn* c = rowEditMode ? (rowEditColumn >= 0 && rowEditColumn < getColumnCount()
                                                 ? &columns[static_cast<size_t>(rowEditColumn)]
                                                 : nullptr)
                                          : currentColumnRecord();
    if (dropDownOpen && c && listRect.contains(event->x, event->y)) {
        const int items = static_cast<int>(c->lookupItems.size());
        if (steps >= 0) {
            listFirstVisible = std::max(0, listFirstVisible - steps);
        } else {
            // Scrolling down moves the last visible item, capped at the end, and places the first
            // by the old span: with 10 items showing 0 to 6, two steps give 2 to 8 and five give 3
            // to 9.
            const int span = listLastVisible - listFirstVisible;
            listLastVisible = std::min(items - 1, listLastVisible - steps);
            listFirstVisible = std::max(0, listLastVisible - span);
        }
        repaint();
        return;
    }
    if (rowEditMode) return;
    // paint returns early while this is off, so the moves in between draw nothing. It must be
    // switched on again on the way out, or the table stays blank.
    setPaintEnabled(0);
    KeyEvent key;
    for (int i = 0; i < steps; ++i) keyUp(&key);
    for (int i = 0; i < -steps; ++i) keyDown(&key);
    setPaintEnabled(1);
}
