/*
 * Shows rows in nested groups beside a set of columns and lets the user type numbers into the
 * cells of rows without children. The rows lie in one flat list in drawing order, each group
 * directly followed by its descendants, with the level giving the depth. Painting works out the
 * visible window and the rectangles of rows and columns, and the mouse and key handlers rely on
 * those from the last paint. The handlers share one current cell and a flag that makes the next
 * digit replace its text. A typed change is stored, repainted and then reported, while values set
 * by the owning screen are not reported.
 */
#include "ui/tables/qelGroupedRowsDataEntry.h"

#include <algorithm>

#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/tables/qelCellEvents.h"
#include "ui/widgets/qelTextRun.h"

namespace {
// Padding appended to a row in one call at the most.
const int kMaxPadding = 5000;
// Pixels between two columns, given up when the space is too narrow.
const int kGap = 10;
}  // namespace

qelGroupedRowsDataEntry::qelGroupedRowsDataEntry() = default;

qelGroupedRowsDataEntry::~qelGroupedRowsDataEntry() = default;

// --- the owning screen's operations ---

void qelGroupedRowsDataEntry::setTitle(const qelString& text) {
    title = text;
    repaint();
}

void qelGroupedRowsDataEntry::addColumn(const qelString& name, const qelString& heading, int editable, int type,
                                        int preferredWidth) {
    Column c;
    c.name = name;
    heading.split(c.headerLines, qelString(u"<br>"));
    // Every column has at least one heading line, so the heading area has a height as soon as
    // there is a column.
    if (c.headerLines.empty()) c.headerLines.emplace_back();
    c.editable = editable;
    c.type = type;
    c.preferredWidth = preferredWidth;
    columns.push_back(c);
    // Keeps pace with the columns, so that setCurrentCell, hasValidCell and keyTab need not search
    // for an editable one.
    if (editable) ++editableColumnCount;
    repaint();
}

// Returns the new row's id, by which the screen names it from then on. A parent id that is not
// positive or not found gives a row at the top level, at the end.
int qelGroupedRowsDataEntry::addRow(const qelString& name, const qelString& label, int parentId, qelColor background,
                                    qelColor textColour) {
    Row r;
    // clearRows does not start the count again, so an id from before a refill does not name a new
    // row.
    r.id = nextRowId++;
    r.background = background;
    r.textColour = textColour;
    r.name = name;
    r.label = label;
    const int parent = parentId > 0 ? rowIndexOf(parentId) : -1;
    if (parent >= 0) {
        Row& p = rows[static_cast<size_t>(parent)];
        r.level = p.level + 1;
        // From now on the parent is a group: setCellByIndex and getCell refuse it, and paintRow
        // draws no cells for it.
        p.hasChildren = 1;
        const int parentLevel = p.level;
        // The new row goes behind all the parent's descendants, before the first row that is not
        // deeper than the parent. With levels 0, 1, 2, 0, a child of the first row lands before
        // the last one. The insertion may move the rows in memory, so p must not be used after it.
        auto at = std::find_if(rows.begin() + parent + 1, rows.end(),
                               [&](const Row& other) { return other.level <= parentLevel; });
        rows.insert(at, r);
    } else {
        rows.push_back(r);
    }
    repaint();
    return r.id;
}

void qelGroupedRowsDataEntry::clearRows() {
    rows.clear();
    // A refill must not leave a cell of the old rows current nor a scroll
    // position past the new rows.
    clearCurrentCell();
    replaceOnType = 0;
    firstVisibleRow = 0;
    lastVisibleRow = -1;
    repaint();
}

// An id is not a position, since inserted children shift the rows behind them. The result holds
// until rows are added or cleared.
int qelGroupedRowsDataEntry::rowIndexOf(int rowId) const {
    for (int i = 0; i < rowCount(); ++i)
        if (rows[static_cast<size_t>(i)].id == rowId) return i;
    return -1;
}

int qelGroupedRowsDataEntry::columnIndexOf(const qelString& name) const {
    for (int i = 0; i < columnCount(); ++i)
        if (columns[static_cast<size_t>(i)].name.equalsNoCase(name)) return i;
    return -1;
}

// Adds without looking for the same name. getRowProperty stops at the first match, so a name given
// twice goes on answering with its first value.
int qelGroupedRowsDataEntry::addRowProperty(int rowId, const qelString& name, const qelString& value) {
    const int i = rowIndexOf(rowId);
    if (i < 0) return 0;
    rows[static_cast<size_t>(i)].properties.emplace_back(name, value);
    return 1;
}

int qelGroupedRowsDataEntry::getRowProperty(int rowId, const qelString& name, qelString& value) const {
    const int i = rowIndexOf(rowId);
    if (i < 0) return 0;
    for (const qelProperty& p : rows[static_cast<size_t>(i)].properties) {
        if (p.name.equalsNoCase(name)) {
            value = p.value;
            return 1;
        }
    }
    return 0;
}

// Takes the first match in drawing order, ignoring case. Without a match id keeps the value it
// had.
int qelGroupedRowsDataEntry::findRowIdByName(const qelString& name, int& id) const {
    for (const Row& r : rows) {
        if (r.name.equalsNoCase(name)) {
            id = r.id;
            return 1;
        }
    }
    return 0;
}

// A row starts without cells and is filled up when one is first needed, so columns may be added
// after rows. Code that reads cells without calling this has to check their number, as paintCell
// does.
void qelGroupedRowsDataEntry::padCells(Row& row, int count) {
    for (int added = 0; static_cast<int>(row.cells.size()) < count && added < kMaxPadding; ++added)
        row.cells.emplace_back();
}

int qelGroupedRowsDataEntry::setCell(int rowId, const qelString& columnName, const qelString& value) {
    const int c = columnIndexOf(columnName);
    return c < 0 ? 0 : setCellByIndex(rowId, c, value);
}

int qelGroupedRowsDataEntry::setCellByIndex(int rowId, int columnIndex, const qelString& value) {
    const int i = rowIndexOf(rowId);
    if (columnIndex < 0 || columnIndex >= columnCount() || i < 0) return 0;
    Row& r = rows[static_cast<size_t>(i)];
    // A group has no values of its own.
    if (r.hasChildren) return 0;
    padCells(r, columnCount());
    r.cells[static_cast<size_t>(columnIndex)] = value;
    repaint();
    return 1;
}

// Not const, because it may pad the row. On failure the three results are left untouched.
int qelGroupedRowsDataEntry::getCell(int rowId, const qelString& columnName, qelString& name, qelString& label,
                                     qelString& value) {
    const int c = columnIndexOf(columnName);
    const int i = rowIndexOf(rowId);
    if (c < 0 || i < 0 || rows[static_cast<size_t>(i)].hasChildren) return 0;
    Row& r = rows[static_cast<size_t>(i)];
    padCells(r, columnCount());
    name = r.name;
    label = r.label;
    value = r.cells[static_cast<size_t>(c)];
    return 1;
}

int qelGroupedRowsDataEntry::getLeafRowIds(std::vector<int>& ids) const {
    ids.clear();
    for (const Row& r : rows)
        if (!r.hasChildren) ids.push_back(r.id);
    return 1;
}

// --- the current cell ---

int qelGroupedRowsDataEntry::setCurrentCell(int rowIndex, int columnIndex) {
    // Whether the row is a group is not tested here; the handlers in this class look for a leaf
    // row before they call.
    if (editableColumnCount <= 0 || rowIndex < 0 || rowIndex >= rowCount() || columnIndex < 0 ||
        columnIndex >= columnCount() || !columns[static_cast<size_t>(columnIndex)].editable)
        return 0;
    currentRow = rowIndex;
    currentColumn = columnIndex;
    // Scrolls no further than needed. With 10 visible rows, going to row 14 below the window makes
    // row 5 the first. visibleRowCount comes from the last paint.
    if (rowIndex < firstVisibleRow) {
        firstVisibleRow = rowIndex;
    } else if (rowIndex > lastVisibleRow) {
        lastVisibleRow = std::min(rowIndex, rowCount() - 1);
        firstVisibleRow = std::max(0, lastVisibleRow - visibleRowCount + 1);
    }
    // A newly entered cell is replaced by the first digit typed, not added to.
    replaceOnType = 1;
    return 1;
}

// The indices are kept on their own and are not adjusted to the rows, so they are checked against
// the present counts before use.
bool qelGroupedRowsDataEntry::hasValidCell() const {
    return editableColumnCount > 0 && currentRow >= 0 && currentRow < rowCount() && currentColumn >= 0 &&
           currentColumn < columnCount();
}

void qelGroupedRowsDataEntry::clearCurrentCell() { currentRow = currentColumn = -1; }

// Returns the current cell's text for changing in place, or null when there is none or the row is
// a group. The pointer ends with the next change to the rows or their cells, so the key handlers
// copy the text before they repaint and report.
qelString* qelGroupedRowsDataEntry::editableCell() {
    if (!hasValidCell()) return nullptr;
    Row& r = rows[static_cast<size_t>(currentRow)];
    if (r.hasChildren) return nullptr;
    padCells(r, columnCount());
    if (currentColumn >= static_cast<int>(r.cells.size())) return nullptr;
    return &r.cells[static_cast<size_t>(currentColumn)];
}

// Needs a valid current cell. It reports the row's id rather than its index, and the handlers call
// it as their last step, so nothing after it depends on the rows being unchanged.
void qelGroupedRowsDataEntry::fireChanged(const qelString& oldText, const qelString& newText) {
    qelCellEvents::fireCellChanged(*this, rows[static_cast<size_t>(currentRow)].id, currentColumn, oldText, newText,
                                   columns[static_cast<size_t>(currentColumn)].name);
}

// The step is 1 or -1. The search starts beside the current row and passes over groups.
int qelGroupedRowsDataEntry::nearestLeafRow(int step) const {
    for (int i = currentRow + step; i >= 0 && i < rowCount(); i += step)
        if (!rows[static_cast<size_t>(i)].hasChildren) return i;
    return -1;
}

// Goes through the editable columns row by row, passing over groups, and does not wrap around at
// either end. It needs an editable column, which keyTab makes sure of; with none, first and last
// would stay -1.
bool qelGroupedRowsDataEntry::moveToNextCell(bool backwards) {
    int first = -1, last = -1;
    for (int c = 0; c < columnCount(); ++c) {
        if (!columns[static_cast<size_t>(c)].editable) continue;
        if (first < 0) first = c;
        last = c;
    }
    const int step = backwards ? -1 : 1;
    // With editable columns 1 and 3 and the current cell in 3, this gives 4, which is past the
    // last. The inner loop is skipped, and the next leaf row starts at column 1.
    int column = currentColumn + step;
    for (int row = currentRow; row >= 0 && row < rowCount(); row += step) {
        if (!rows[static_cast<size_t>(row)].hasChildren) {
            for (; column >= first && column <= last; column += step) {
                if (columns[static_cast<size_t>(column)].editable) return setCurrentCell(row, column) != 0;
            }
        }
        column = backwards ? last : first;
    }
    return false;
}

// --- mouse ---

void qelGroupedRowsDataEntry::mousePressed(MouseEvent* event) {
    if (rows.empty()) return;
    requestFocus();
    const int px = event->getX(), py = event->getY();
    // Rows outside the window still hold rectangles from an earlier paint, so only the visible
    // ones may be tested.
    const int end = std::min(lastVisibleRow, rowCount() - 1);
    for (int i = std::max(0, firstVisibleRow); i <= end; ++i) {
        const Row& r = rows[static_cast<size_t>(i)];
        if (!r.area.contains(px, py)) continue;
        // -1 means no column was hit, and -2 a column that cannot be edited, which also ends the
        // search.
        int hit = -1;
        if (!r.hasChildren) {
            for (int c = 0; c < columnCount() && hit < 0; ++c) {
                const Column& col = columns[static_cast<size_t>(c)];
                // Only x is compared: the column's area lies in the heading, and the row has
                // already matched y.
                if (px >= col.area.x && px <= col.area.getRight()) hit = col.editable ? c : -2;
            }
        }
        // A second click on the current cell leaves this at 0, so typing adds to the text. A click
        // on another cell sets it to 1 again through setCurrentCell.
        replaceOnType = 0;
        if (hit >= 0 && !(i == currentRow && hit == currentColumn)) {
            setCurrentCell(i, hit);
        } else if (hit < 0 && !r.hasChildren) {
            // A leaf row clicked beside its editable cells becomes current, with the column left
            // as it was.
            currentRow = i;
        }
        repaint();
        return;
    }
}

void qelGroupedRowsDataEntry::mouseDoubleClicked(MouseEvent* event) { mousePressed(event); }

// One event moves by one step, however large its delta. The key handlers do not look at the event,
// so an empty one will do.
void qelGroupedRowsDataEntry::mouseWheel(MouseEvent* event) {
    KeyEvent none;
    if (event->wheelDelta < 0) keyDown(&none);
    if (event->wheelDelta > 0) keyUp(&none);
}

// --- keys ---

int qelGroupedRowsDataEntry::keyTab(KeyEvent* event) {
    // With fewer than two editable columns the key does nothing and returns 0, as it does when
    // there is no further cell.
    if (editableColumnCount < 2 || columns.empty() || rows.empty() || !hasValidCell()) return 0;
    if (!moveToNextCell(event && event->shiftDown)) return 0;
    repaint();
    return 1;
}

void qelGroupedRowsDataEntry::keyUp(KeyEvent*) {
    if (rows.empty()) return;
    // Without a current cell, or without a leaf row above it, the key scrolls the window by one
    // row instead.
    const int row = hasValidCell() ? nearestLeafRow(-1) : -1;
    if (row < 0 || !setCurrentCell(row, currentColumn)) {
        if (firstVisibleRow >= 1) --firstVisibleRow;
    }
    repaint();
}

void qelGroupedRowsDataEntry::keyDown(KeyEvent*) {
    if (rows.empty()) return;
    const int row = hasValidCell() ? nearestLeafRow(1) : -1;
    if (row < 0 || !setCurrentCell(row, currentColumn)) {
        if (lastVisibleRow < rowCount() - 1) ++firstVisibleRow;
    }
    repaint();
}

void qelGroupedRowsDataEntry::keyPageUp(KeyEvent*) {
    if (rows.empty() || firstVisibleRow < 1) return;
    // Paging drops the current cell, since it could end up outside the window, where typing would
    // change it unseen.
    firstVisibleRow = std::max(0, firstVisibleRow - visibleRowCount);
    clearCurrentCell();
    repaint();
}

void qelGroupedRowsDataEntry::keyPageDown(KeyEvent*) {
    if (rows.empty() || lastVisibleRow >= rowCount() - 1) return;
    // The window moves by its last row, so the final page is a full one. With 25 rows and 10
    // visible, rows 0 to 9 are followed by 10 to 19 and then by 15 to 24.
    lastVisibleRow = std::min(rowCount() - 1, lastVisibleRow + visibleRowCount);
    firstVisibleRow = std::max(0, lastVisibleRow - visibleRowCount + 1);
    clearCurrentCell();
    repaint();
}

void qelGroupedRowsDataEntry::keyHome(KeyEvent*) {
    if (rows.empty() || firstVisibleRow < 1) return;
    firstVisibleRow = 0;
    clearCurrentCell();
    repaint();
}

void qelGroupedRowsDataEntry::keyEnd(KeyEvent*) {
    if (rows.empty() || lastVisibleRow >= rowCount() - 1) return;
    lastVisibleRow = rowCount() - 1;
    firstVisibleRow = std::max(0, rowCount() - visibleRowCount);
    clearCurrentCell();
    repaint();
}

// The arrows do not change the column. They end the replacing state, so that the next digit is
// added to the text.
void qelGroupedRowsDataEntry::keyLeft(KeyEvent*) {
    if (!replaceOnType) return;
    replaceOnType = 0;
    repaint();
}

void qelGroupedRowsDataEntry::keyRight(KeyEvent* event) { keyLeft(event); }

void qelGroupedRowsDataEntry::keyEscape(KeyEvent* event) { keyLeft(event); }

void qelGroupedRowsDataEntry::keyTyped(KeyEvent* event) {
    qelString* cell = editableCell();
    if (!cell) return;
    const char16_t c = event->keyChar;
    const bool numeric = columns[static_cast<size_t>(currentColumn)].type == numericType;
    // Digits are taken, and one decimal point. While the text is about to be replaced a point is
    // taken even if the old text has one, because that text goes away.
    const bool accepted =
        numeric && (isDigitChar(c) || (c == u'.' && (replaceOnType || cell->indexOf(qelString(u".")) < 0)));
    if (accepted) {
        // The old text is copied before the cell changes, as the report needs both.
        const qelString old = *cell;
        if (replaceOnType) {
            *cell = qelString();
            replaceOnType = 0;
        }
        cell->appendChar(c);
        const qelString now = *cell;
        repaint();
        fireChanged(old, now);
        return;
    }
    repaint();
}

void qelGroupedRowsDataEntry::keyBackspace(KeyEvent*) {
    qelString* cell = editableCell();
    if (!cell || cell->isEmpty()) return;
    const qelString old = *cell;
    // While replacing, the whole text goes at once; otherwise just its last character.
    if (replaceOnType) {
        *cell = qelString();
        replaceOnType = 0;
    } else {
        cell->deleteCharAt(cell->length() - 1);
    }
    const qelString now = *cell;
    repaint();
    fireChanged(old, now);
}

void qelGroupedRowsDataEntry::keyDelete(KeyEvent*) {
    qelString* cell = editableCell();
    // There is no caret inside the text, so this key works only while the whole text is marked for
    // replacing.
    if (!cell || cell->isEmpty() || !replaceOnType) return;
    const qelString old = *cell;
    *cell = qelString();
    replaceOnType = 0;
    repaint();
    fireChanged(old, qelString());
}

// --- painting ---

void qelGroupedRowsDataEntry::layOutColumns(const qelRect& inner, int headingTop, int lineHeight) {
    const int n = columnCount();
    int maxLines = 0;
    for (const Column& c : columns) maxLines = std::max(maxLines, static_cast<int>(c.headerLines.size()));
    headingArea = qelRect(inner.x, headingTop, inner.width, maxLines * lineHeight);
    if (n == 0) return;
    // Columns that do not fit beside the labels' third take the whole width,
    // then lose their gaps, so that they stay inside.
    int gap = kGap;
    int left = inner.x + inner.width / 3;
    // The room for n columns with n - 1 gaps. From 200 to a right edge at 599, four columns share
    // 599 + 10 - 40 - 200 = 369 pixels, at most 92 each.
    int available = inner.getRight() + gap - gap * n - left;
    if (available < n) {
        left = inner.x;
        available = inner.getRight() + gap - gap * n - left;
    }
    if (available < n) {
        gap = 0;
        available = inner.getRight() + 1 - left;
    }
    // At least 1, so that a column keeps a width however narrow the space is, and at most 200.
    const int cw = std::min(200, std::max(1, available / n));
    int nextX = inner.getRight() + gap;
    // Placed from the right edge inwards, so columns narrower than their share leave the spare
    // room to the labels. Two columns of 80 with the right edge at 599 stand at 519 and 429.
    for (int j = n - 1; j >= 0; --j) {
        Column& c = columns[static_cast<size_t>(j)];
        c.drawnWidth = std::min(c.preferredWidth, cw);
        const int x = std::max(inner.x, nextX - gap - c.drawnWidth);
        c.area = qelRect(x, headingArea.y, c.drawnWidth, headingArea.height);
        nextX = x;
    }
}

void qelGroupedRowsDataEntry::paint(qelDrawable* g, const qelRect& area) {
    if (!g || !paintEnabled) return;
    g->clearRect(area);
    if (!isShowing() || width == 0 || height == 0) return;
    g->fillRectWithColor(area, getBackgroundColor());
    g->setTextColor(getForegroundColor());
    const qelRect inner(area.x + 5, area.y + 5, area.width - 10, area.height - 10);
    int lineHeight = g->getLineHeight(qelString(u"W")) + 4;
    // Stands in when the font reports no height; the divisions below need a positive one.
    if (lineHeight <= 4) lineHeight = 18;
    int y = inner.y;
    if (!title.isEmpty()) {
        const qelRect line(inner.x, y, inner.width, lineHeight);
        g->setTextColor(defaultTitleForegroundColor());
        g->drawTextInRect(title, line, 4, 1, 1);
        g->setTextColor(getForegroundColor());
        y = line.getBottom() + 2;
    }
    layOutColumns(inner, y, lineHeight);
    g->fillHeaderRect(headingArea);
    y = headingArea.getBottom() + 5;
    visibleRowCount = std::max(0, (inner.getBottom() - y) / lineHeight);
    // After the rows have become fewer, a scroll position past the end goes back to the top.
    if (firstVisibleRow < 0 || firstVisibleRow >= rowCount()) firstVisibleRow = 0;
    lastVisibleRow = firstVisibleRow - 1;
    for (int i = firstVisibleRow; i < rowCount(); ++i) {
        Row& r = rows[static_cast<size_t>(i)];
        r.area = qelRect(inner.x, y, inner.width, lineHeight);
        // A row that would be cut off at the bottom is not drawn and does not count as visible, so
        // the mouse does not reach it.
        if (r.area.getBottom() > inner.getBottom()) break;
        lastVisibleRow = i;
        // The headings appear together with the first drawn row; without rows the heading area
        // stays blank.
        if (i == firstVisibleRow) paintHeadings(g, lineHeight);
        // The indentation moves the label and the row's ground, 40 pixels at level 2. The cells
        // stay in line, since paintCell takes their x from the column.
        r.area.x += 20 * r.level;
        paintRow(g, i, lineHeight);
        y += lineHeight;
    }
    g->drawRect(headingArea);
    g->drawGreyBorder(area);
}

void qelGroupedRowsDataEntry::paintHeadings(qelDrawable* g, int lineHeight) {
    const qelColor keep = g->getTextColor();
    g->setTextColor(defaultHeaderForegroundColor());
    for (const Column& c : columns) {
        int lineY = headingArea.y;
        for (const qelString& line : c.headerLines) {
            if (!line.isEmpty()) g->drawTextInRect(line, qelRect(c.area.x, lineY, c.area.width, lineHeight), 4, 1, 1);
            // Lines overlap by one pixel: with a line height of 22 they start at 0, 21 and 42,
            // which keeps them within the heading area.
            lineY += lineHeight - 1;
        }
    }
    g->setTextColor(keep);
}

void qelGroupedRowsDataEntry::paintRow(qelDrawable* g, int index, int lineHeight) {
    Row& r = rows[static_cast<size_t>(index)];
    g->fillRectWithColor(r.area, r.background);
    const qelColor keep = g->getTextColor();
    g->setTextColor(r.textColour);
    if (r.hasChildren) {
        g->drawTextInRect(qelString(u" ") + r.label, r.area, 0, 1, 1);
        g->drawRectWithColor(r.area, r.textColour);
        g->setTextColor(keep);
        return;
    }
    g->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
    g->drawTextInRect(qelString(u" ") + r.label, r.area, 0, 1, 1);
    // Set back before the cells, which measure and draw their text with the current font.
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    g->setTextColor(keep);
    for (int c = 0; c < columnCount(); ++c) paintCell(g, r, index, c, lineHeight);
}

void qelGroupedRowsDataEntry::paintCell(qelDrawable* g, const Row& row, int rowIndex, int columnIndex,
                                        int lineHeight) {
    const Column& col = columns[static_cast<size_t>(columnIndex)];
    const qelRect cell(col.area.x, row.area.y, col.area.width, lineHeight);
    qelString text;
    // The row may have fewer cells than there are columns, and those read as empty. The added
    // blank keeps the text off the cell's right edge.
    if (columnIndex < static_cast<int>(row.cells.size()) && !row.cells[static_cast<size_t>(columnIndex)].isEmpty())
        text = row.cells[static_cast<size_t>(columnIndex)] + u" ";
    const qelColor keep = g->getTextColor();
    if (!col.editable) {
        g->setTextColor(defaultBorderColor());
        qelTextRun::drawLiteral(g, text, cell, 2);
        g->drawGreyBorder(cell);
    } else if (rowIndex == currentRow && columnIndex == currentColumn) {
        g->fillRectWithColor(cell, qelColor(100, 150, 200));
        if (replaceOnType && !text.isEmpty()) {
            // The mark for text that will be replaced is measured from the right edge, where the
            // text stands, and is never wider than the cell.
            const int w = std::min(g->getTextWidth(text), cell.width);
            g->fillRectWithColor(qelRect(cell.getRight() - w, cell.y, w, cell.height), qelColor(0, 0, 255));
        }
        g->setTextColor(qelColor(255, 255, 255));
        qelTextRun::drawLiteral(g, text, cell, 2);
        g->draw3DFrame(cell, 0, qelString(), 4);
    } else {
        g->setTextColor(getForegroundColor());
        qelTextRun::drawLiteral(g, text, cell, 2);
        g->draw3DFrame(cell, 0, qelString(), 4);
    }
    g->setTextColor(keep);
}
