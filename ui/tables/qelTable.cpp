// The table's binding to a recordset: open, the cache, reads, writes, the
// current cell and the row window.

#include "ui/tables/qelTable.h"

#include <algorithm>

#include "db/IDatabase.h"
#include "foundation/qelApplication.h"
#include "ui/tables/qelCellEvents.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"

namespace {

// The cache table of the first table; later tables add their id.
const char16_t* const kCacheTable = u"GridBase";

}  // namespace

qelTable::qelTable() {
    className = u"qelTable";
    setCaptionShown(1);
    focusable = 1;
    listHandler = nullptr;
    dataChangeHandler = nullptr;
    selectionHandler = nullptr;
    mouseHandler = nullptr;
}

// Closes the recordset directly and not through close(), whose setCurrentCell can fire a
// row-selected event. At most one of the two flags is set, since open and openCache both call
// close() first.
qelTable::~qelTable() {
    if (databaseOpen && database())
        database()->RecordsetClose(recordsetHandle);
    else if (cacheOpen)
        cache.RecordsetClose(recordsetHandle);
}

IDatabase* qelTable::database() const { return getApplication().getDatabase(); }

// --- dispatch to the bound kind ---

int64_t qelTable::refreshCount() {
    // Asks the bound recordset afresh and stores the answer in recordCount, so code that reads
    // that field calls this first. A failed count is taken as 0 rows, which makes the range checks
    // refuse any row.
    int64_t count = 0;
    int ok = databaseOpen ? database()->RecordsetGetRecordCount(recordsetHandle, count)
                          : cache.RecordsetGetRecordCount(recordsetHandle, count);
    recordCount = ok ? count : 0;
    return recordCount;
}

int qelTable::recordsetMoveTo(int64_t row) {
    return databaseOpen ? database()->RecordsetMoveTo(recordsetHandle, row)
                        : cache.RecordsetMoveTo(recordsetHandle, row);
}

int qelTable::recordsetGetField(const qelString& column, qelString& text) {
    return databaseOpen ? database()->RecordsetGetFieldValue(recordsetHandle, column, text)
                        : cache.RecordsetGetFieldValue(recordsetHandle, column, text);
}

int qelTable::recordsetSetSortOrder(const qelString& column, int ascending) {
    if (databaseOpen) return database()->RecordsetSetSortOrder(recordsetHandle, column, ascending);
    if (!cacheOpen) return 0;
    // The cache sorts by opening its table again in the new order.
    cache.RecordsetClose(recordsetHandle);
    // Cleared before the reopening, so a failure on the way leaves the table unbound and not
    // marked open on a closed handle. Success gives a new recordset, so callers must move to their
    // row again.
    cacheOpen = 0;
    if (!cache.RecordsetCreate(recordsetHandle)) return 0;
    if (!cache.RecordsetOpen(recordsetHandle, cacheTableName, column, ascending)) {
        cache.RecordsetClose(recordsetHandle);
        return 0;
    }
    cacheOpen = 1;
    return 1;
}

// --- set-up ---

void qelTable::setTitle(const qelString& text) {
    title = text;
    repaint();
}

int qelTable::addFilter(const qelString& column, const qelString& op, const qelString& value, int option1,
                        int option2) {
    // Filters are only gathered here; open() hands them to the recordset. They are dropped once it
    // has opened, so a failed open keeps them for the next attempt.
    filters.emplace_back(column, op, value, option1, option2);
    return 1;
}

// --- binding ---

int qelTable::open(const qelString& table, bool repaintAfter) {
    // The old binding goes first, so a failed open leaves the table unbound, not on its former
    // data. The result is 0 as well when there is no database.
    close();
    IDatabase* db = database();
    if (db && db->RecordsetCreate(recordsetHandle)) {
        for (const RecordsetFilter& f : filters)
            db->RecordsetAddFilterColumn(recordsetHandle, f.column, f.operatorText, f.value, f.option,
                                         f.isExpression);
        if (db->RecordsetOpen(recordsetHandle, table, qelString(), 1)) {
            databaseOpen = 1;
            filters.clear();
        } else {
            db->RecordsetClose(recordsetHandle);
        }
    }
    if (repaintAfter) repaint();
    return databaseOpen;
}

int qelTable::ensureCacheTable() {
    if (!cache.IsOpen() && !cache.Open()) return 0;
    // The name is chosen once and kept, so later calls come back to the same cache table and its
    // rows.
    if (cacheTableName.isEmpty()) {
        qelString name(kCacheTable);
        // Tables share the cache's connection: a second one gets a name of its own.
        if (!cache.ListColumns(name).empty()) name += qelString::fromInt(getId());
        // If GridBase already has columns, a table with id 12 creates GridBase12 instead.
        if (!cache.CreateTable(name)) return 0;
        cacheTableName = name;
    }
    // Adds just the columns the cache table lacks, so columns declared after an earlier opening
    // are picked up and the existing ones keep their values. Names are compared without case, as
    // in findColumn.
    const std::vector<ColumnInfo> existing = cache.ListColumns(cacheTableName);
    for (const ListBaseColumn& c : columns) {
        const bool present = std::any_of(existing.begin(), existing.end(),
                                         [&](const ColumnInfo& e) { return e.name.equalsNoCase(c.name); });
        if (!present)
            cache.AddColumn(cacheTableName, c.name, qelString(u"varchar"), 0, std::max(1, c.cacheFieldSize), 0, 0,
                            0, 0, 0, qelString());
    }
    return 1;
}

int qelTable::openCache(bool repaintAfter) {
    close();
    if (ensureCacheTable() && cache.RecordsetCreate(recordsetHandle)) {
        if (cache.RecordsetOpen(recordsetHandle, cacheTableName, qelString(), 1))
            cacheOpen = 1;
        else
            cache.RecordsetClose(recordsetHandle);
    }
    if (repaintAfter) repaint();
    return cacheOpen;
}

// Ends any editing and drops the recordset, along with the modified mark and the scroll position.
// The open flags are cleared before setCurrentCell, which counts the rows again and must not ask
// the recordset just closed in the database.
void qelTable::close() {
    rowEditMode = 0;
    if (databaseOpen) {
        database()->RecordsetClose(recordsetHandle);
        databaseOpen = 0;
    }
    if (cacheOpen) {
        cache.RecordsetClose(recordsetHandle);
        cacheOpen = 0;
    }
    modified = 0;
    cellEditActive = 0;
    firstVisibleRow = 0;
    firstVisibleColumn = 0;
    setCurrentCell(0, 0);
}

// --- cells ---

const qelTable::ListBaseColumn* qelTable::columnNamed(const qelString& name) const {
    // The pointer leads into the columns vector, so it holds only until columns are added or
    // removed.
    const int index = findColumn(name);
    return index < 0 ? nullptr : &columns[static_cast<size_t>(index)];
}

qelTable::ListBaseColumn* qelTable::columnNamed(const qelString& name) {
    const int index = findColumn(name);
    return index < 0 ? nullptr : &columns[static_cast<size_t>(index)];
}

// Leaves text empty on failure unless the field read itself filled it. Reading moves the recordset
// to the row, while currentRow stays as it was.
bool qelTable::getCellValue(int64_t row, const qelString& column, qelString& text) {
    text = qelString();
    if (row < 0 || row >= refreshCount()) return false;
    const ListBaseColumn* c = columnNamed(column);
    // A Constant column shows its caption in each row and needs no read, though the row must still
    // exist.
    if (c && c->type == Constant) {
        text = c->caption;
        return true;
    }
    // A database recordset may be asked for fields that have no column in the table; the cache is
    // read only for declared columns.
    if (!databaseOpen && !c) return false;
    if (!recordsetMoveTo(row)) return false;
    return recordsetGetField(column, text) != 0;
}

// Writes into the cache only; a table bound to the database refuses. The recordset must stand on
// the row before the field is set, and the update then stores it. The modified mark and the
// repaint follow only when all three steps succeeded.
bool qelTable::setCellValue(int64_t row, const qelString& column, const qelString& text) {
    if (databaseOpen) return false;
    if (row < 0 || row >= refreshCount()) return false;
    const ListBaseColumn* c = columnNamed(column);
    if (!c) return false;
    // Reports success without storing anything, as the cell goes on showing the caption.
    if (c->type == Constant) return true;
    if (!cache.RecordsetMoveTo(recordsetHandle, row)) return false;
    if (!cache.RecordsetSetFieldValue(recordsetHandle, column, text)) return false;
    // Each change reaches the cache table at once, so sorting keeps it.
    qelString key;
    if (!cache.RecordsetUpdate(recordsetHandle, key)) return false;
    modified = 1;
    repaint();
    return true;
}

bool qelTable::setCurrentRowValue(const qelString& column, const qelString& text) {
    if (databaseOpen) return false;
    return setCellValue(currentRow, column, text);
}

// Moves the selection and puts the cell editor back to its start. A position out of range is
// ignored and leaves the current cell as it was. The recordset itself is not moved.
void qelTable::setCurrentCell(int64_t row, int column) {
    refreshCount();
    if (recordCount == 0 && columns.empty()) {
        currentRow = 0;
        currentColumn = 0;
        return;
    }
    if (row < 0 || row >= recordCount || column < 0 || column >= getColumnCount()) return;
    const int64_t oldRow = currentRow;
    const int oldColumn = currentColumn;
    currentRow = row;
    currentColumn = column;
    dropDownOpen = 0;
    // Choosing the same cell again keeps the caret and the editor's scroll, yet still closes the
    // drop-down and ends editing.
    if (row != oldRow || column != oldColumn) {
        caretPosition = 0;
        editorFirstChar = 0;
        editorLastChar = -1;
    }
    cellEditActive = 0;
    // Fired last, so a handler that asks the table sees the new cell with editing already ended; a
    // move within the row fires nothing.
    if (row != oldRow) qelCellEvents::fireRowSelected(*this, row);
}

int64_t qelTable::getItemCount() { return refreshCount(); }

void qelTable::setFirstVisibleItem(int64_t row) {
    refreshCount();
    if (row < 0 || row >= recordCount) return;
    firstVisibleRow = row;
    lastVisibleRow = row + visibleRowCount - 1;
    // Near the end the window is pulled back to stay full: with 100 rows, 20 of them visible, and
    // row 90 asked for, it shows 80 to 99.
    if (lastVisibleRow > recordCount - 1) {
        lastVisibleRow = recordCount - 1;
        firstVisibleRow = std::max<int64_t>(0, recordCount - visibleRowCount);
    }
    // Scrolling this way takes the selection along to the top visible row, which may fire a
    // row-selected event.
    setCurrentCell(firstVisibleRow, currentColumn);
    repaint();
}

// With 20 visible rows, row 50 gives a window of 31 to 50; row 5 gives a first row of 0, not a
// negative one.
void qelTable::scrollToShowAtBottom(int64_t row) {
    lastVisibleRow = row;
    firstVisibleRow = std::max<int64_t>(0, row - visibleRowCount + 1);
}

// --- rows ---

int64_t qelTable::appendRow(bool select) {
    // A table that has columns but no binding yet gets its cache on the first append. Repainting
    // is left to the end of this method.
    if (!databaseOpen && !cacheOpen && !columns.empty()) openCache(false);
    const int64_t before = refreshCount();
    if (databaseOpen) {
        database()->RecordsetAddNew(recordsetHandle);
    } else if (cache.RecordsetAddNew(recordsetHandle) && !columns.empty()) {
        // The new row goes into the cache table at once, empty.
        qelString key;
        cache.RecordsetSetFieldValue(recordsetHandle, columns.front().name, qelString());
        cache.RecordsetUpdate(recordsetHandle, key);
    }
    // Success is judged by whether the count grew, not by what the calls above returned. The new
    // row is then taken to be the last.
    if (refreshCount() <= before) return -1;
    const int64_t row = recordCount - 1;
    if (select) {
        setCurrentCell(row, currentColumn);
        // With no visible rows, scrollToShowAtBottom would set the first visible row one past the
        // new row.
        if (visibleRowCount >= 1 && visibleRowCount < 200) scrollToShowAtBottom(row);
    }
    repaint();
    return row;
}

bool qelTable::addRow() {
    if (databaseOpen) return false;
    return appendRow(true) >= 0;
}

// Sorts through the bound recordset and starts again from the top left. A Constant column is
// refused, since its cells all show the same caption.
bool qelTable::sortByColumn(const qelString& column, bool ascending) {
    refreshCount();
    const ListBaseColumn* c = columnNamed(column);
    if (columns.empty() || recordCount == 0 || !c || c->type == Constant) return false;
    // The selection goes to row 0 first because row numbers mean other records after the sort.
    setCurrentCell(0, currentColumn);
    if (!recordsetSetSortOrder(column, ascending ? 1 : 0)) return false;
    // Recorded only once the sort has succeeded, so a refused one does not change the noted column
    // and direction.
    sortDirection = ascending ? u'A' : u'D';
    sortColumn = column;
    firstVisibleRow = 0;
    firstVisibleColumn = 0;
    cellEditActive = 0;
    lastVisibleRow = -1;
    setCurrentCell(currentRow, currentColumn);
    repaint();
    return true;
}

// Sorts ascending by the column as part of the search, and that order stays even when nothing is
// found or select is false. If the sort is refused, the rows are searched in whatever order they
// have.
bool qelTable::findValue(const qelString& column, const qelString& text, bool select) {
    refreshCount();
    const ListBaseColumn* c = columnNamed(column);
    if (columns.empty() || recordCount == 0 || !c || c->type == Constant) return false;
    qelString wanted = text;
    wanted.makeUpper();
    if (recordsetSetSortOrder(column, 1)) {
        sortDirection = u'A';
        sortColumn = column;
    }
    // The first row, in the new order, whose value begins with the text (case ignored).
    const int64_t count = refreshCount();
    int64_t found = -1;
    // Reads row by row and stops at the first match, so a miss costs a read of the whole
    // recordset.
    for (int64_t row = 0; row < count && found < 0; ++row) {
        qelString value;
        if (recordsetMoveTo(row) && recordsetGetField(column, value) && value.startsWith(wanted, false)) found = row;
    }
    if (found < 0) return false;
    // Stands the recordset on the match even when the selection is not to move.
    recordsetMoveTo(found);
    if (select) {
        cellEditActive = 0;
        // Starts as the row found; a database recordset is then asked for its own number of the
        // row it stands on.
        int64_t row = found;
        if (databaseOpen) database()->RecordsetGetCurrentRow(recordsetHandle, row);
        setCurrentCell(row, currentColumn);
        firstVisibleRow = std::max<int64_t>(0, row - visibleRowCount + 1);
        repaint();
    }
    return true;
}

// Together with moveToNextRow this walks the rows, but through the real selection: each step can
// fire a row-selected event and ends cell editing. On false, row is left as the caller had it.
bool qelTable::moveToFirstRow(int64_t& row) {
    refreshCount();
    if (columns.empty() || recordCount == 0) return false;
    setCurrentCell(0, currentColumn);
    row = currentRow;
    return true;
}

bool qelTable::moveToNextRow(int64_t& row) {
    refreshCount();
    // False on the last row as well, which is what ends such a walk.
    if (columns.empty() || recordCount == 0 || currentRow >= recordCount - 1) return false;
    setCurrentCell(currentRow + 1, currentColumn);
    row = currentRow;
    return true;
}

bool qelTable::getSelectedRow(int64_t& row) {
    row = -1;
    if (currentRow < 0) return false;
    // currentRow may be left over from a recordset with more rows, so it is checked against a
    // fresh count.
    if (currentRow >= refreshCount()) return false;
    row = currentRow;
    return true;
}

bool qelTable::getColumnName(int index, qelString& name) const {
    if (index < 0 || index >= getColumnCount()) return false;
    name = columns[static_cast<size_t>(index)].name;
    return true;
}

// Case is ignored, and of two columns with the same name the first wins. Lookups by name go
// through here, so -1 is what makes them refuse an unknown column.
int qelTable::findColumn(const qelString& name) const {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.equalsNoCase(name)) return static_cast<int>(i);
    return -1;
}

// Counts the visible columns before the first hidden one, not all of them: visible, visible,
// hidden, visible gives 2.
int qelTable::getVisibleColumnCount() const {
    int n = 0;
    while (n < getColumnCount() && columns[static_cast<size_t>(n)].visible) ++n;
    return n;
}

void qelTable::fireCellChanged(int64_t row, int column, const qelString& oldText, const qelString& newText) {
    // With the built-in row editor on, cell changes are not reported to the handlers.
    if (!builtInRowEditor) qelCellEvents::fireCellChanged(*this, row, column, oldText, newText);
}

// --- drawing helpers ---

void qelTable::paintTitle(qelDrawable* g, const qelRect& bounds, qelRect& content) {
    // Fills the whole area and hands back in content what the title leaves free, or all of bounds
    // when there is no title.
    g->fillRectWithColor(bounds, getBackgroundColor());
    if (title.isEmpty()) {
        content = bounds;
        return;
    }
    // Set before the band is measured, because the line height depends on the font in force.
    g->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
    const qelRect band(bounds.x, bounds.y, bounds.width, g->getLineHeight(qelString(u"AAA")) + 2);
    g->fillRectWithColor(band, getBackgroundColor());
    g->setTextColor(getForegroundColor());
    g->drawTextInRect(title, band, 4, 1, 1);
    // Puts the font back for whatever is painted after the title.
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    // The heights add up: in an area 100 high, a line height of 16 makes a band of 18 and leaves
    // 82 for the content.
    content = qelRect(band.x, band.getBottom() + 1, band.width, bounds.getBottom() + 1 - (band.getBottom() + 1));
}

void qelTable::drawCalendarGlyph(qelDrawable* g, const qelRect& box) {
    g->fillRectWithColor(box, qelColor(255, 255, 255));
    // Shrinks a copy, which leaves a white margin around the grid and the caller's box unchanged.
    qelRect r = box;
    r.shrink(2);
    const qelColor dark(28, 28, 28);
    for (int x = r.x + 2; x < r.getRight(); x += 2) g->drawLineWithColor(x, r.y, x, r.getBottom(), dark);
    // The first horizontal line is dark and the later ones grey; drawn after the vertical lines,
    // they cover them where they cross.
    bool first = true;
    for (int y = r.y + 2; y < r.getBottom(); y += 2) {
        g->drawLineWithColor(r.x, y, r.getRight(), y, first ? dark : qelColor(192, 192, 192));
        first = false;
    }
    // The frame comes last so that it covers the ends of the grid lines.
    g->drawRectWithColor(r, qelColor(0, 0, 192));
}
