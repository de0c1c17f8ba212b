#include "ui/tables/qelGrid.h"

#include <algorithm>

#include "db/IDatabase.h"
#include "foundation/qelApplication.h"
#include "ui/tables/LookupTexts.h"
#include "ui/tables/qelCellEvents.h"

namespace {

const char16_t* const kAddRow = u"ADDROW";
const char16_t* const kEditRow = u"EDITROW";
const char16_t* const kDeleteRow = u"DELETEROW";
// Entries a lookup column reads from its table at most.
const int kLookupLimit = 256;

}  // namespace

qelGrid::qelGrid() {
    className = u"qelGrid";
    focusable = 1;
}

qelGrid::~qelGrid() = default;

qelString qelGrid::getStoreError() { return qelString(u"The value could not be stored."); }

// --- columns ---

int qelGrid::addColumn(const qelString& name, const qelString& caption, int columnWidth, int alignment,
                       int editable, int type, const qelString& mask, int optionA, int decimals,
                       qelColor background, qelColor foreground, int columnVisible, int optionB, int optionC,
                       int optionD, int optionE, const qelString& optionText1, const qelString& optionText2,
                       int optionF) {
    GridColumn c;
    c.name = name;
    c.caption = caption;
    c.width = columnWidth;
    c.alignment = alignment;
    c.editable = editable;
    c.type = type;
    c.mask = mask;
    c.optionA = optionA;
    c.decimals = decimals;
    c.background = background;
    c.foreground = foreground;
    c.visible = columnVisible;
    c.optionB = optionB;
    c.optionC = optionC;
    c.optionD = optionD;
    c.optionE = optionE;
    c.optionText1 = optionText1;
    c.optionText2 = optionText2;
    c.optionF = optionF;
    auto at = columns.end();
    if (columnVisible)
        at = std::find_if(columns.begin(), columns.end(), [](const GridColumn& g) { return !g.visible; });
    columns.insert(at, c);
    replaceOnType = 0;
    repaint();
    return getColumnCount() - 1;
}

int qelGrid::addColumn(const qelString& name, const qelString& caption, int columnWidth, int alignment,
                       int editable, int type) {
    return addColumn(name, caption, columnWidth, alignment, editable, type, qelString(), 9, 2, qelColor(255, 255, 255),
                     qelColor(0, 0, 0), 1, 0, 0, 1, 0, qelString(), qelString(), 255);
}

void qelGrid::removeColumn(const qelString& name) {
    int index = findColumn(name);
    if (index >= 0) columns.erase(columns.begin() + index);
}

int qelGrid::clear() {
    columns.clear();
    clearSourceRows();
    filters.clear();
    pointerX = pointerY = -1;
    lastVisibleRow = -1;
    lastVisibleColumn = -1;
    selectedRow = -1;
    selectedColumn = -1;
    firstVisibleRow = 0;
    firstVisibleColumn = 0;
    mouseHeld = 0;
    modified = 0;
    replaceOnType = 0;
    resetEditState();
    repaint();
    return 1;
}

int qelGrid::findColumn(const qelString& name) const {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.equalsNoCase(name)) return static_cast<int>(i);
    return -1;
}

GridColumn* qelGrid::columnNamed(const qelString& name) {
    int index = findColumn(name);
    return index < 0 ? nullptr : &columns[static_cast<size_t>(index)];
}

const GridColumn* qelGrid::columnNamed(const qelString& name) const {
    int index = findColumn(name);
    return index < 0 ? nullptr : &columns[static_cast<size_t>(index)];
}

// --- lookup columns ---

void qelGrid::fillLookupColumn(const qelString& column, const qelString& table, const qelString& keyColumn,
                               const qelString& displayColumns) {
    GridColumn* c = columnNamed(column);
    if (!c || c->type != qelGridLookup) return;
    c->lookupTable = table;
    c->lookupKeyColumn = keyColumn;
    c->lookupDisplayColumns = displayColumns;
    c->lookupValues.clear();
    c->resolvedLookups.clear();
    if (table.contains(u"Employee", false)) {
        c->lookupValues.emplace_back(qelString(u"0"), qelString(u"Administrator"));
    } else if (table.contains(u"Customer", false)) {
        qelString walkIn;
        getApplication().getWalkInCustomerId(walkIn);
        c->lookupValues.emplace_back(walkIn, qelString(u"Walk-in Customer"));
    }
    IDatabase* db = getApplication().getDatabase();
    int handle = 0;
    if (!db || !db->RecordsetCreate(handle)) return;
    if (!db->RecordsetOpen(handle, table, qelString(), 1) || !db->RecordsetMoveFirst(handle)) {
        db->RecordsetClose(handle);
        return;
    }
    std::vector<qelString> parts;
    displayColumns.tokenize(parts, qelString(u"+"));
    int added = 0;
    do {
        qelString key;
        db->RecordsetGetFieldValue(handle, keyColumn, key);
        if (key.isEmpty()) continue;
        c->lookupValues.emplace_back(key, lookupRowText(*db, handle, parts));
        if (++added >= kLookupLimit) break;
    } while (db->RecordsetMoveNext(handle));
    db->RecordsetClose(handle);
}

void qelGrid::addLookupValue(const qelString& column, const qelString& key, const qelString& text) {
    GridColumn* c = columnNamed(column);
    if (c && c->type == qelGridLookup) c->lookupValues.emplace_back(key, text);
}

int qelGrid::getLookupText(const qelString& column, const qelString& key, qelString& text) const {
    const GridColumn* c = columnNamed(column);
    if (!c || c->type != qelGridLookup) return 0;
    for (const qelProperty& p : c->lookupValues)
        if (p.name.equalsNoCase(key)) {
            text = p.value;
            return 1;
        }
    // The list holds the first entries of its table only: a key beyond them
    // is read by itself, once.
    IDatabase* db = getApplication().getDatabase();
    if (!db || c->lookupTable.isEmpty() || key.isEmpty()) return 0;
    std::u16string folded(key.view());
    for (char16_t& ch : folded) ch = toLowerChar(ch);
    auto known = c->resolvedLookups.find(folded);
    if (known == c->resolvedLookups.end()) {
        std::vector<qelString> parts;
        c->lookupDisplayColumns.tokenize(parts, qelString(u"+"));
        qelString found;
        std::optional<qelString> entry;
        if (readLookupText(*db, c->lookupTable, c->lookupKeyColumn, parts, key, found)) entry = found;
        known = c->resolvedLookups.emplace(std::move(folded), std::move(entry)).first;
    }
    if (!known->second) return 0;
    text = *known->second;
    return 1;
}

// --- filters and sorting ---

void qelGrid::addFilter(const qelString& column, const qelString& op, const qelString& value, int option,
                        int isExpression) {
    filters.emplace_back(column, op, value, option, isExpression);
}

void qelGrid::clearFilters() { filters.clear(); }

void qelGrid::addSortableColumn(const qelString& column) { sortableColumns.push_back(column); }

// --- appearance ---

void qelGrid::setTitle(const qelString& text) {
    title = text;
    repaint();
}

void qelGrid::setHeaderTexts(const qelString& t1, const qelString& t2, const qelString& t3, const qelString& t4,
                             const qelString& t5, const qelString& t6) {
    const qelString* texts[6] = {&t1, &t2, &t3, &t4, &t5, &t6};
    for (int i = 0; i < 6; ++i) reportTexts[i] = *texts[i];
}

void qelGrid::setShowRowNumbers(int flag) {
    showRowNumbers = flag;
    repaint();
}

void qelGrid::setShowFooter(int flag) {
    showFooter = flag;
    repaint();
}

void qelGrid::setRowHeight(int pixels) {
    rowHeight = pixels;
    repaint();
}

void qelGrid::setShowAddButton(int flag) {
    showAddButton = flag;
    repaint();
}

void qelGrid::setShowEditButton(int flag) {
    showEditButton = flag;
    repaint();
}

void qelGrid::setShowDeleteButton(int flag) {
    showDeleteButton = flag;
    repaint();
}

void qelGrid::setFitColumns(int flag) {
    fitColumns = flag;
    repaint();
}

// --- rows and cells ---

int qelGrid::isValidRow(int64_t row) { return row >= 0 && row < rowsUpTo(row); }

bool qelGrid::hasRows() {
    int exact = 0;
    return getKnownRowCount(exact) > 0;
}

int64_t qelGrid::rowsUpTo(int64_t row) {
    int exact = 0;
    const int64_t known = getKnownRowCount(exact);
    return exact || row < known ? known : getRowCount();
}

bool qelGrid::renumberFromStart() {
    const int64_t shift = numberRowsFromStart();
    if (shift == 0) return false;
    if (selectedRow >= 0) selectedRow += shift;
    firstVisibleRow += shift;
    lastVisibleRow += shift;
    return true;
}

int64_t qelGrid::countAllRows() {
    if (showsLastRows()) {
        if (renumberFromStart()) repaint();
        if (showsLastRows()) return 0;
    }
    return getRowCount();
}

int64_t qelGrid::getSelectedRow() {
    if (!hasRows()) return -1;
    return selectedRow;
}

int qelGrid::setSelectedRow(int64_t row) {
    if (!isValidRow(row)) return 0;
    if (row == selectedRow) return 1;
    selectedRow = row;
    if (row < firstVisibleRow) firstVisibleRow = row;
    updateEditState();
    repaint();
    return 1;
}

int qelGrid::getCellValue(int64_t row, const qelString& column, qelString& text) {
    text = qelString();
    if (!isValidRow(row)) return 0;
    const GridColumn* c = columnNamed(column);
    if (c && c->type == qelGridComputed) {
        if (computedColumnListener) text = computedColumnListener->getComputedValue(getId(), row, column);
        return 1;
    }
    return fetchCellValue(row, column, text);
}

int qelGrid::setCellValue(int64_t row, const qelString& column, const qelString& text) {
    if (!isValidRow(row) || !storeCellValue(row, column, text)) return 0;
    repaint();
    return 1;
}

int qelGrid::setSelectedRowCellValue(const qelString& column, const qelString& text) {
    return setCellValue(selectedRow, column, text);
}

int qelGrid::getSelectedRowCellValue(const qelString& column, qelString& text) {
    return getCellValue(selectedRow, column, text);
}

int qelGrid::removeRow(int64_t row) {
    if (!isValidRow(row) || !removeSourceRow(row)) return 0;
    const int64_t count = rowsUpTo(selectedRow);
    if (selectedRow >= count) {
        selectedRow = count - 1;
        notifySelectionChanged();
    }
    repaint();
    return 1;
}

int qelGrid::clearRows() {
    if (!hasRows() || !clearSourceRows()) return 0;
    firstVisibleRow = 0;
    modified = 0;
    replaceOnType = 0;
    lastVisibleRow = -1;
    selectedRow = -1;
    repaint();
    return 1;
}

int qelGrid::clearModified() {
    modified = 0;
    repaint();
    return 1;
}

void qelGrid::resetView() {
    selectedRow = -1;
    selectedColumn = -1;
    firstVisibleRow = 0;
    firstVisibleColumn = 0;
}

// --- commands ---

int qelGrid::isAddRowCommand(const qelString& command) const { return enabled && command.equalsNoCaseCStr(kAddRow); }

int qelGrid::isEditRowCommand(const qelString& command) const {
    return enabled && command.equalsNoCaseCStr(kEditRow);
}

int qelGrid::isDeleteRowCommand(const qelString& command) const {
    return enabled && command.equalsNoCaseCStr(kDeleteRow);
}

// --- scrolling and columns ---

int qelGrid::scrollUp(int64_t n) {
    if (!hasRows()) return 0;
    // Rows shown from the end have rows above them.
    if (firstVisibleRow < n) renumberFromStart();
    if (firstVisibleRow == 0) return 0;
    firstVisibleRow = std::max<int64_t>(0, firstVisibleRow - n);
    return 1;
}

int qelGrid::scrollDown(int64_t n) {
    const int64_t count = rowsUpTo(lastVisibleRow + n);
    if (count <= 0 || lastVisibleRow == count - 1) return 0;
    const int64_t height = lastVisibleRow - firstVisibleRow + 1;
    lastVisibleRow = std::min(lastVisibleRow + n, count - 1);
    firstVisibleRow = std::max<int64_t>(0, lastVisibleRow - height + 1);
    return 1;
}

int qelGrid::getVisibleColumnCount() const {
    int n = 0;
    while (n < getColumnCount() && columns[static_cast<size_t>(n)].visible) ++n;
    return n;
}

int qelGrid::getLastVisibleColumn() const {
    for (int i = getColumnCount() - 1; i >= 0; --i)
        if (columns[static_cast<size_t>(i)].visible) return i;
    return -1;
}

void qelGrid::updateEditState() {
    replaceOnType = enabled && selectedColumnEditable() ? 1 : 0;
    editEnded = 0;
}

bool qelGrid::selectedColumnEditable() const {
    return selectedColumn >= 0 && selectedColumn < getColumnCount() &&
           columns[static_cast<size_t>(selectedColumn)].editable;
}

// --- simple input of the model ---

void qelGrid::mouseMoved(MouseEvent* event) {
    if (!mouseHeld) return;
    pointerX = event->x;
    pointerY = event->y;
}

void qelGrid::mouseWheel(MouseEvent* event) {
    if (!hasRows() || event->wheelDelta == 0) return;
    KeyEvent key;
    if (event->wheelDelta < 0)
        keyDown(&key);
    else
        keyUp(&key);
}

// Enter ends the edit of the cell; Escape does nothing in the grid. The
// window's accept and cancel keys act before they reach it.
void qelGrid::keyEnter(KeyEvent*) { endEdit(); }

void qelGrid::keyEscape(KeyEvent*) {}

// The focus shows only on the selected cell.
void qelGrid::focusGained(FocusEvent*) {
    if (selectedRow >= 0 && selectedColumn >= 0) repaint();
}

void qelGrid::focusLost(FocusEvent*) { endEdit(); }

void qelGrid::mousePressedElsewhere() { endEdit(); }

// --- events ---

void qelGrid::notifySelectionChanged() { qelCellEvents::fireRowSelected(*this, selectedRow); }

void qelGrid::notifyCellChanged(int64_t row, int column, const qelString& oldText, const qelString& newText) {
    qelCellEvents::fireCellChanged(*this, row, column, oldText, newText);
}
