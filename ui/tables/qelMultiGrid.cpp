/*
 * Builds and fills the model that the grid paints. A section keeps one flat list of rows, in which
 * the blank, title, column header, data and total rows of its groups stand in display order,
 * tagged with their group's key. Set-up runs from section to group to columns to rows: addGroup
 * needs a section's index and hands out the key that the later calls take. addRow returns an index
 * into the section's whole list, not a count within the group, and setCellValue and getCellValue
 * expect that same index.
 */
#include "ui/tables/qelMultiGrid.h"

#include <algorithm>

namespace {
// Padding appended to a row in one call at the most.
const int kMaxPadding = 5000;
}  // namespace

qelMultiGrid::qelMultiGrid() { className = qelString(u"qelMultiGrid"); }

qelMultiGrid::~qelMultiGrid() = default;

void qelMultiGrid::setTitle(const qelString& text) {
    title = text;
    repaint();
}

// Asks for no repaint, since painting does not read these lines.
void qelMultiGrid::setHeaderLines(const qelString& line1, const qelString& line2, const qelString& line3,
                                  const qelString& line4, const qelString& line5, const qelString& line6) {
    const qelString* given[] = {&line1, &line2, &line3, &line4, &line5, &line6};
    for (int i = 0; i < 6; ++i) headerLines[i] = *given[i];
}

// An empty caption is ignored. The rectangle stays empty until paintButtons places the button, and
// the caption doubles as the command sent to the listener.
void qelMultiGrid::addTitleButton(const qelString& caption) {
    if (caption.isEmpty()) return;
    titleButtons.push_back(qelTextLine{caption, qelRect()});
    repaint();
}

// The index returned is the one addGroup takes. Growing the vector may move the sections in
// memory, so no Section or Group pointer may be kept across this call.
int qelMultiGrid::addSection(int widthWeight) {
    Section s;
    s.widthWeight = widthWeight;
    sections.push_back(s);
    repaint();
    return static_cast<int>(sections.size()) - 1;
}

// The longest section decides: with 12 rows in one and 7 in another there are 12 lines.
int qelMultiGrid::getLineCount() const {
    size_t n = 0;
    for (const Section& s : sections) n = std::max(n, s.rows.size());
    return static_cast<int>(n);
}

qelMultiGrid::Group* qelMultiGrid::groupInSection(Section& section, int key) {
    for (Group& g : section.groups)
        if (g.key == key) return &g;
    return nullptr;
}

// One counter numbers the groups of the whole grid, so a key leads to a single section and the
// search can stop at its first hit.
qelMultiGrid::Group* qelMultiGrid::findGroup(int key, Section** section) {
    for (Section& s : sections) {
        if (Group* g = groupInSection(s, key)) {
            if (section) *section = &s;
            return g;
        }
    }
    return nullptr;
}

// The index found here is also the place of the column's cell in Row::cells. Letter case is
// ignored.
int qelMultiGrid::columnIndex(const Group& group, const qelString& name) {
    for (size_t i = 0; i < group.columns.size(); ++i)
        if (group.columns[i].name.equalsNoCase(name)) return static_cast<int>(i);
    return -1;
}

// Returns -1 for a section that does not exist or a name already taken in that section; another
// section may use the same name. Keys start at 1, so the 0 reported for title-bar buttons is no
// group's key.
int qelMultiGrid::addGroup(int sectionIndex, const qelString& name, int hasAdd, int hasEdit, int editNeedsSelection,
                           qelColor titleBackground, qelColor titleText) {
    if (sectionIndex < 0 || sectionIndex >= static_cast<int>(sections.size())) return -1;
    Section& s = sections[static_cast<size_t>(sectionIndex)];
    for (const Group& g : s.groups)
        if (g.name.equalsNoCase(name)) return -1;
    Group g;
    g.key = nextGroupKey++;
    g.name = name;
    g.hasAdd = hasAdd;
    g.hasEdit = hasEdit;
    g.editNeedsSelection = editNeedsSelection;
    g.titleBackground = titleBackground;
    g.titleText = titleText;
    s.groups.push_back(g);
    // The separating blank row belongs to the new group, not to the one above, so the older
    // group's rows still end with its own last row.
    if (!s.rows.empty() && !s.rows.back().isBlank) {
        Row blank;
        blank.groupKey = g.key;
        blank.isBlank = 1;
        s.rows.push_back(blank);
    }
    Row titleRow;
    titleRow.groupKey = g.key;
    titleRow.isTitle = 1;
    s.rows.push_back(titleRow);
    return g.key;
}

// The first column brings the group's header row with it, and the first column with a total brings
// the total row. An unknown group or a repeated name changes nothing.
void qelMultiGrid::addColumn(int groupKey, const qelString& name, int alignment, int widthWeight, int kind,
                             int hasTotal) {
    Section* s = nullptr;
    Group* g = findGroup(groupKey, &s);
    if (!g || columnIndex(*g, name) >= 0) return;
    Column c;
    c.name = name;
    c.alignment = alignment;
    c.widthWeight = widthWeight;
    c.kind = kind;
    c.hasTotal = hasTotal;
    g->columns.push_back(c);
    std::vector<Row>& rows = s->rows;
    if (g->columns.size() == 1) {
        size_t at = rows.size();
        for (size_t i = rows.size(); i-- > 0;) {
            if (rows[i].groupKey == groupKey && rows[i].isTitle) {
                at = i + 1;
                break;
            }
        }
        Row header;
        header.groupKey = groupKey;
        header.isColumnHeader = 1;
        rows.insert(rows.begin() + static_cast<long>(at), header);
        repaint();
    }
    if (!hasTotal) return;
    // Finds the group's last row from the end. If that is the total row already, an earlier column
    // made it and none is added.
    for (size_t i = rows.size(); i-- > 0;) {
        if (rows[i].groupKey != groupKey) continue;
        if (!rows[i].isTotal) {
            Row total;
            total.groupKey = groupKey;
            total.isTotal = 1;
            rows.insert(rows.begin() + static_cast<long>(i) + 1, total);
            repaint();
        }
        break;
    }
}

// The new row goes below the group's last row that is not a total. With title 0, header 1 and
// total 2 it is inserted at 2 and the total moves to 3. Indexes held for rows further down the
// section are then one too low.
int qelMultiGrid::addRow(int groupKey, int highlight, int showButtons) {
    Section* s = nullptr;
    if (!findGroup(groupKey, &s)) return -1;
    std::vector<Row>& rows = s->rows;
    size_t at = rows.size();
    for (size_t i = rows.size(); i-- > 0;) {
        if (rows[i].groupKey == groupKey && !rows[i].isTotal) {
            at = i + 1;
            break;
        }
    }
    Row r;
    r.groupKey = groupKey;
    r.highlight = highlight;
    r.showButtons = showButtons;
    const int sectionIndex = static_cast<int>(s - sections.data());
    if (at < rows.size()) {
        rows.insert(rows.begin() + static_cast<long>(at), r);
        // Keeps the same row selected when the insertion pushes it down.
        if (selectedSection == sectionIndex && selectedRow >= static_cast<int>(at)) ++selectedRow;
    } else {
        at = rows.size();
        rows.push_back(r);
    }
    repaint();
    return static_cast<int>(at);
}

// Refuses titles, headers, blanks and totals as well as rows of other groups, so the cell methods
// reach data rows only.
qelMultiGrid::Row* qelMultiGrid::dataRow(int groupKey, int rowIndex, Group** group) {
    Section* s = nullptr;
    Group* g = findGroup(groupKey, &s);
    if (!g || rowIndex < 0 || rowIndex >= static_cast<int>(s->rows.size())) return nullptr;
    Row& r = s->rows[static_cast<size_t>(rowIndex)];
    if (r.groupKey != groupKey || !r.isData()) return nullptr;
    if (group) *group = g;
    return &r;
}

// Adds up from zero, so a replaced cell is not counted twice: 2 and 3 with the 3 changed to 5
// gives 7. Rows too short to have the cell are passed over.
void qelMultiGrid::recomputeTotal(const Section& section, const Group& group, Column& column, int index) {
    column.total = 0.0;
    for (const Row& r : section.rows)
        if (r.groupKey == group.key && r.isData() && index < static_cast<int>(r.cells.size()))
            column.total += r.cells[static_cast<size_t>(index)].toDouble(-1);
}

void qelMultiGrid::setCellValue(int groupKey, int rowIndex, const qelString& columnName, const qelString& value) {
    Group* g = nullptr;
    Row* r = dataRow(groupKey, rowIndex, &g);
    if (!r) return;
    const int c = columnIndex(*g, columnName);
    if (c < 0) {
        // A name that is no column is stored as a named value of the row. It is not drawn, hence
        // no repaint.
        for (qelProperty& p : r->values) {
            if (p.name.equalsNoCase(columnName)) {
                p.value = value;
                return;
            }
        }
        r->values.emplace_back(columnName, value);
        return;
    }
    // Cells grow only as far as needed: column 2 of a row without cells adds three.
    for (int added = 0; static_cast<int>(r->cells.size()) <= c && added < kMaxPadding; ++added)
        r->cells.emplace_back();
    if (c >= static_cast<int>(r->cells.size())) return;
    r->cells[static_cast<size_t>(c)] = value;
    Column& column = g->columns[static_cast<size_t>(c)];
    if (column.hasTotal) {
        Section* s = nullptr;
        findGroup(groupKey, &s);
        recomputeTotal(*s, *g, column, c);
    }
    repaint();
}

void qelMultiGrid::setColumnTotal(int groupKey, const qelString& columnName, double total) {
    Group* g = findGroup(groupKey);
    if (!g) return;
    const int c = columnIndex(*g, columnName);
    if (c < 0 || !g->columns[static_cast<size_t>(c)].hasTotal) return;
    g->columns[static_cast<size_t>(c)].total = total;
    repaint();
}

void qelMultiGrid::setTotalDecimals(int groupKey, const qelString& columnName, int decimals) {
    Group* g = findGroup(groupKey);
    if (!g) return;
    const int c = columnIndex(*g, columnName);
    if (c >= 0) g->columns[static_cast<size_t>(c)].totalDecimals = decimals;
}

void qelMultiGrid::getCellValue(int groupKey, int rowIndex, const qelString& columnName, qelString& value) {
    // Emptied first, so the caller gets an empty text when the row or the name is not found.
    value = qelString();
    Group* g = nullptr;
    const Row* r = dataRow(groupKey, rowIndex, &g);
    if (!r) return;
    const int c = columnIndex(*g, columnName);
    if (c >= 0) {
        if (c < static_cast<int>(r->cells.size())) value = r->cells[static_cast<size_t>(c)];
        return;
    }
    for (const qelProperty& p : r->values) {
        if (p.name.equalsNoCase(columnName)) {
            value = p.value;
            return;
        }
    }
}

// Counts on a group's rows standing together: after the first data row, a row of another group
// ends the scan. Without data rows, first and last are left as they were.
int qelMultiGrid::rowRangeIn(const Section& section, int groupKey, int& first, int& last) {
    int found = 0;
    for (size_t i = 0; i < section.rows.size(); ++i) {
        const Row& r = section.rows[i];
        if (found && r.groupKey != groupKey) break;
        if (r.groupKey == groupKey && r.isData()) {
            if (!found) first = static_cast<int>(i);
            last = static_cast<int>(i);
            found = 1;
        }
    }
    return found;
}

int qelMultiGrid::getGroupRowRange(int groupKey, int& first, int& last) {
    for (const Section& s : sections)
        if (rowRangeIn(s, groupKey, first, last)) return 1;
    return 0;
}

// Gives the first match, ignoring case, in the column's cell or in the row's named values.
// rowIndex is written only on success.
int qelMultiGrid::findRow(int groupKey, const qelString& columnName, const qelString& value, int& rowIndex) {
    Section* s = nullptr;
    Group* g = findGroup(groupKey, &s);
    int first = 0, last = -1;
    if (!g || !rowRangeIn(*s, groupKey, first, last)) return 0;
    const int c = columnIndex(*g, columnName);
    for (int i = first; i <= last; ++i) {
        const Row& r = s->rows[static_cast<size_t>(i)];
        if (!r.isData()) continue;
        bool match = c >= 0 && c < static_cast<int>(r.cells.size()) && r.cells[static_cast<size_t>(c)].equalsNoCase(value);
        for (const qelProperty& p : r.values)
            if (p.name.equalsNoCase(columnName) && p.value.equalsNoCase(value)) match = true;
        if (match) {
            rowIndex = i;
            return 1;
        }
    }
    return 0;
}

void qelMultiGrid::setGroupName(int groupKey, const qelString& name) {
    Group* g = findGroup(groupKey);
    if (!g) return;
    g->name = name;
    repaint();
}

// Title, header and total rows stay, so the group can be filled again with the same key.
void qelMultiGrid::clearGroupRows(int groupKey) {
    Section* s = nullptr;
    Group* g = findGroup(groupKey, &s);
    if (!g) return;
    // Going backwards keeps the indexes still to be visited valid while rows are erased.
    for (size_t i = s->rows.size(); i-- > 0;)
        if (s->rows[i].groupKey == groupKey && s->rows[i].isData()) s->rows.erase(s->rows.begin() + static_cast<long>(i));
    for (Column& c : g->columns) c.total = 0.0;
    // Row indexes have shifted, so the scroll position and the selection are dropped for the whole
    // grid. Until the next paint the visible range is empty and a press finds no row.
    firstVisibleLine = 0;
    lastVisibleLine = -1;
    linesPerPage = 0;
    selectedRow = -1;
    selectedSection = -1;
    repaint();
}
