/*
 * Keeps all groups in one flat vector of rows, each header followed by its selections, with rows
 * tied to their group by name without regard to case. Painting does more than draw: it works out
 * how many rows fit and stores in each visible row the rectangles of its line, price field and
 * buttons. The mouse handlers test clicks against those stored rectangles, so they depend on the
 * last paint. Keys and wheel only move the first visible row or edit the price text of the row in
 * priceRow. Row indexes go stale when rows are removed, which is why they are reset or checked
 * before use.
 */
#include "ui/tables/qelMultiOptionsTable.h"

#include <algorithm>

#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/tables/qelCellPainter.h"
#include "ui/widgets/qelTextRun.h"

namespace {
// Stands for a button or price field that a row does not show. paint() resets the areas to it, so
// a button drawn earlier cannot catch a click later.
const qelRect kNoArea(0, 0, 1, 1);
constexpr int rowGap = 3;
const qelColor kWhite(255, 255, 255);
const qelColor kGroupName(40, 72, 124);
}  // namespace

qelMultiOptionsTable::qelMultiOptionsTable() { className = qelString(u"qelMultiOptionsTable"); }

qelMultiOptionsTable::~qelMultiOptionsTable() = default;

// --- the owning screen's operations ---

void qelMultiOptionsTable::setTitle(const qelString& text) {
    title = text;
    repaint();
}

void qelMultiOptionsTable::setColumnHeadings(const qelString& mark, const qelString& text) {
    markHeading = mark;
    textHeading = text;
    repaint();
}

void qelMultiOptionsTable::setShowPrices(int flag) {
    showPrices = flag ? 1 : 0;
    repaint();
}

void qelMultiOptionsTable::setEditable(int flag) {
    editable = flag ? 1 : 0;
    repaint();
}

// The table keeps the bare pointer and does not delete it. Null is allowed: the press handlers
// test it before they call.
void qelMultiOptionsTable::setListener(qelMultiOptionsTableListener* value, int deleteShown, int editShown) {
    listener = value;
    showDelete = deleteShown;
    showEdit = editShown;
    repaint();
}

// An empty name, or one already present in any letter case, is ignored. A new group goes to the
// end and becomes the current one.
void qelMultiOptionsTable::addGroup(const qelString& name, int isMultiSelect) {
    if (name.isEmpty()) return;
    for (const Group& g : groups)
        if (g.name.equalsNoCase(name)) return;
    groups.push_back(Group{name, isMultiSelect});
    Row header;
    header.groupName = name;
    header.isGroupHeader = 1;
    header.isMultiSelect = isMultiSelect;
    rows.push_back(header);
    currentGroup = name;
    // Scrolls to the new header, which is possible only after a paint has counted the visible
    // rows. With 12 rows and room for 5, rows 7 to 11 are shown.
    if (visibleRowCount > 0) {
        lastVisibleRow = rowCount() - 1;
        firstVisibleRow = std::max(0, rowCount() - visibleRowCount);
    }
    repaint();
}

// A selection for an unknown group is dropped. The price is held as text so that the key handlers
// can edit it in place; getRow() and getSelectedOptions() turn it back into a number.
void qelMultiOptionsTable::addSelection(const qelString& group, const qelString& name, const qelString& text,
                                        const qelString& key, double price, int selected, const qelString& note) {
    const Group* entry = nullptr;
    for (const Group& g : groups)
        if (g.name.equalsNoCase(group)) entry = &g;
    if (!entry) return;
    Row r;
    r.groupName = group;
    r.isMultiSelect = entry->isMultiSelect;
    r.name = name;
    r.text = text;
    r.key = key;
    r.note = note;
    r.selected = selected;
    r.priceText = qelString::fromDouble(price, 2);
    int last = -1;
    for (int i = 0; i < rowCount(); ++i) {
        Row& existing = rows[static_cast<size_t>(i)];
        if (!existing.groupName.equalsNoCase(group)) continue;
        // In a group that allows one choice, a new selected row takes the mark from the others.
        if (!r.isMultiSelect && selected) existing.selected = 0;
        last = i;
    }
    if (last < 0) return;
    // The header counts as a row of its group, so the first selection lands right below it and
    // later ones follow the group's last row, even when other groups come after.
    rows.insert(rows.begin() + last + 1, r);
    repaint();
}

void qelMultiOptionsTable::removeGroup(const qelString& name) {
    std::erase_if(rows, [&](const Row& r) { return r.groupName.equalsNoCase(name); });
    std::erase_if(groups, [&](const Group& g) { return g.name.equalsNoCase(name); });
    // The index could now point at another row or past the end, so price entry stops.
    // firstVisibleRow may be stale too, but paint() and mousePressed() bring it back into range.
    priceRow = -1;
    repaint();
}

void qelMultiOptionsTable::clear() {
    groups.clear();
    rows.clear();
    priceRow = -1;
    repaint();
}

int qelMultiOptionsTable::getRow(int index, qelString& groupName, int& isGroupHeader, qelString& name,
                                 qelString& text, qelString& key, double& price, int& selected,
                                 qelString& note) const {
    // An index out of range answers 0 and leaves the output arguments untouched.
    if (index < 0 || index >= rowCount()) return 0;
    const Row& r = rows[static_cast<size_t>(index)];
    groupName = r.groupName;
    isGroupHeader = r.isGroupHeader;
    name = r.name;
    text = r.text;
    key = r.key;
    price = r.priceText.toDouble(-1);
    selected = r.selected;
    note = r.note;
    return 1;
}

int qelMultiOptionsTable::countSelections(const qelString& group) const {
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [&](const Row& r) { return !r.isGroupHeader && r.groupName.equalsNoCase(group); }));
}

// Answers 0 when no group is current or when the current one has since been removed, as
// currentGroup keeps its name after removeGroup() and clear().
int qelMultiOptionsTable::getCurrentGroup(qelString& name, int& isMultiSelect) const {
    if (currentGroup.isEmpty()) return 0;
    for (const Group& g : groups) {
        if (g.name.equalsNoCase(currentGroup)) {
            name = g.name;
            isMultiSelect = g.isMultiSelect;
            return 1;
        }
    }
    return 0;
}

void qelMultiOptionsTable::setAllMultiSelections(int selected) {
    bool any = false;
    for (Row& r : rows) {
        // Groups that allow one choice are left alone, since marking all their rows would break
        // that rule.
        if (r.isGroupHeader || !r.isMultiSelect) continue;
        r.selected = selected;
        any = true;
    }
    if (any) repaint();
}

// Appends in row order without emptying out first; a caller that reuses a vector has to clear it.
void qelMultiOptionsTable::getSelectedOptions(std::vector<SelectedOption>& out) const {
    for (const Row& r : rows) {
        if (r.isGroupHeader || !r.selected) continue;
        SelectedOption o;
        o.groupName = r.groupName;
        o.name = r.name;
        o.key = r.key;
        o.isMultiSelect = r.isMultiSelect;
        o.price = r.priceText.toDouble(-1);
        o.note = r.note;
        out.push_back(o);
    }
}

void qelMultiOptionsTable::setFirstVisibleItem(int64_t index) {
    if (index < 0 || index >= rowCount()) return;
    firstVisibleRow = static_cast<int>(index);
    lastVisibleRow = firstVisibleRow + visibleRowCount - 1;
    // Near the end the window is pulled back so that it stays full. With 20 rows, room for 8 and
    // index 15, last would be 22, so it becomes 19 and first becomes 12.
    if (lastVisibleRow > rowCount() - 1) {
        lastVisibleRow = rowCount() - 1;
        firstVisibleRow = std::max(0, rowCount() - visibleRowCount);
    }
    repaint();
}

// --- painting ---

void qelMultiOptionsTable::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    g->clearRect(area);
    if (!isShowing()) return;
    g->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
    g->fillRectWithColor(area, getBackgroundColor());
    g->setTextColor(getForegroundColor());
    const int measured = g->getLineHeight(qelString(u"AAA"));
    // A line height of 24 gives a band of 25, while 25 gives 35.
    const int band = measured < 25 ? 25 : measured + 10;
    const qelRect titleBand(area.x + 1, area.y + 1, area.width - 2, band);
    g->drawTitle(titleBand, title, 4);
    qelRect list(titleBand.x + 5, titleBand.getBottom() + 10, titleBand.width - 10, 0);
    list.height = area.getBottom() - 9 - list.y;
    // Rows tall enough for a check box a finger can hit, close enough for
    // a long list to show much of itself.
    const int rowHeight = std::max(g->getLineHeight(qelString(u"AAA")) + 5, 22);
    const int headings = paintHeadings(g, list, rowHeight);
    list.y += headings;
    list.height -= headings;
    // The headings are taken off the list first, so only the room left for rows counts: 200 units
    // with rows of 22 and a gap of 3 hold 200 / 25 = 8 rows.
    visibleRowCount = std::max(0, list.height / (rowHeight + rowGap));
    if (rows.empty()) {
        g->drawRectWithColor(area, qelColor(128, 128, 128));
        return;
    }
    if (firstVisibleRow < 0 || firstVisibleRow >= rowCount()) firstVisibleRow = 0;
    lastVisibleRow = std::min(firstVisibleRow + visibleRowCount - 1, rowCount() - 1);
    for (int k = 0; k < visibleRowCount && firstVisibleRow + k < rowCount(); ++k) {
        const int index = firstVisibleRow + k;
        Row& r = rows[static_cast<size_t>(index)];
        const int y = list.y + k * (rowHeight + rowGap);
        g->setTextColor(getForegroundColor());
        // Built afresh in each paint, because paintSelection() moves the left edge of this
        // rectangle by the indent and would otherwise move it further each time.
        r.rowArea = qelRect(list.x + 5, y, list.width - 10, rowHeight);
        r.priceArea = showPrices ? qelRect(r.rowArea.getRight() - 55, y, 50, rowHeight) : kNoArea;
        r.addSelectionArea = r.deleteArea = r.editArea = kNoArea;
        if (r.isGroupHeader)
            paintHeader(g, index, r, rowHeight);
        else
            paintSelection(g, index, r);
    }
    g->drawGreyBorder(area);
}

// Shared by the headings and the selections so that marks and texts line up below their headings.
// With a side of 18 the column is 48, or wider if the mark heading needs it. Measuring switches to
// the bold font, so a caller that draws in another font has to set it afterwards.
int qelMultiOptionsTable::markColumnWidth(qelDrawable* g, int side) {
    const int width = 30 + side;
    if (!headingsShown()) return width;
    g->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
    return std::max(width, g->getTextWidth(markHeading) + 10);
}

int qelMultiOptionsTable::paintHeadings(qelDrawable* g, const qelRect& list, int rowHeight) {
    if (!headingsShown()) return 0;
    const qelRect band(list.x + 5, list.y, list.width - 10, rowHeight);
    g->fillHeaderRect(band);
    g->setTextColor(defaultHeaderForegroundColor());
    // The side must be computed as in paintSelection(), or the two columns would drift apart.
    const int column = markColumnWidth(g, std::min(rowHeight - 4, 20));
    g->drawTextInRect(markHeading, qelRect(band.x, band.y, column, band.height), 4, 1, 1);
    const int textLeft = band.x + column + 6;
    g->drawTextInRect(textHeading, qelRect(textLeft, band.y, band.getRight() + 1 - textLeft, band.height), 0, 1, 1);
    g->setTextColor(getForegroundColor());
    // The band takes the same step as a row, gap included; paint() moves the list down by this
    // amount.
    return rowHeight + rowGap;
}

void qelMultiOptionsTable::paintHeader(qelDrawable* g, int index, Row& r, int rowHeight) {
    const qelRect& a = r.rowArea;
    // The line runs through the gap above the row; the very first row has nothing to be divided
    // from.
    if (index > 0) g->drawLine(a.x, a.y - 2, a.getRight(), a.y - 2);
    g->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
    qelColor ink = kGroupName;
    if (!currentGroup.isEmpty() && r.groupName.equalsNoCase(currentGroup)) {
        g->fillRectWithColor(a, defaultSelectionBackgroundColor());
        ink = defaultSelectionForegroundColor();
    }
    g->setTextColor(ink);
    g->drawTextInRect(r.groupName, a, 0, 1, 1);
    // Without a return here the buttons would also appear in selection mode or on a group with no
    // selections. Their areas stay kNoArea then, and a press only makes the group current.
    if (!editable || countSelections(r.groupName) == 0) return;
    const int half = a.width / 2;
    // The button starts near the middle of the row and is at most 100 wide: a row of 400 gives
    // half = 200 and a button of 100. The next button follows 5 further on and is cut at the row's
    // right edge.
    r.editArea = qelRect(a.getRight() - half, a.y, std::min(half, 100), rowHeight);
    qelCellPainter::drawButton(*g, r.editArea, qelString(u"Edit Group"), qelColor(0, 158, 0), kWhite);
    const int x = r.editArea.getRight() + 5;
    const int w = std::min(a.getRight() + 1 - x, g->getTextWidth(qelString(u"Add Selection")) + 50);
    r.addSelectionArea = qelRect(x, a.y, w, rowHeight);
    qelCellPainter::drawButton(*g, r.addSelectionArea, qelString(u"Add Selection"), qelColor(0, 0, 158), kWhite);
    g->setTextColor(ink);
    g->drawTextInRect(qelString(u"+Price  "), qelRect(a.getRight() - 100, a.y, 100, rowHeight), 2, 1, 1);
}

void qelMultiOptionsTable::paintSelection(qelDrawable* g, int index, Row& r) {
    // A reference into the stored row: the indent below also shifts the area that mousePressed()
    // tests, so a press to the left of the mark does not hit the row.
    qelRect& a = r.rowArea;
    const int side = std::min(a.height - 4, 20);
    // The mark stands at the end of the indent, or under its heading.
    const int column = markColumnWidth(g, side);
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    // With side 18 and column 48 the mark is indented by 30, or by 15 when headings are shown,
    // which centres it in its column.
    const int indent = headingsShown() ? (column - side) / 2 : column - side;
    a.x += indent;
    a.width -= indent;
    const int enabledMark = editable ? 0 : 1;
    if (r.isMultiSelect) {
        const qelRect box(a.x, a.y + (a.height - side) / 2, side, side);
        if (!enabledMark) g->fillRectWithColor(box, defaultAlternateRowColor());
        g->drawCheckGlyph(box, r.selected, enabledMark);
        // Taking the indent off again gives the row's original left edge, from which
        // paintHeadings() also places its text column.
        const int x = r.rowArea.x - indent + column + 6;
        g->setTextColor(getForegroundColor());
        qelTextRun::drawLiteral(g, r.text, qelRect(x, a.y, a.getRight() + 1 - x, a.height), 0);
    } else {
        g->drawRadioButton(a, r.text, r.selected, enabledMark, 0, 0, 0, 0);
    }
    // The buttons are placed relative to the price field, so hiding prices hides Delete and Edit
    // as well.
    if (!showPrices) return;
    // A copy, so that the cursor bar added below never gets into the stored price.
    qelString price = r.priceText;
    if (editable && priceRow == index && hasFocus()) price += u"|";
    g->setTextColor(getForegroundColor());
    g->drawTextInRect(price, r.priceArea, editable ? 4 : 2, 1, 1);
    if (!editable) return;
    g->draw3DFrame(r.priceArea, 0, qelString(), 4);
    const qelRect first(r.priceArea.x - 80, a.y, 70, a.height);
    if (showDelete) {
        r.deleteArea = first;
        qelCellPainter::drawButton(*g, r.deleteArea, qelString(u"Delete"), qelColor(255, 0, 0), kWhite);
    }
    if (showEdit) {
        // Edit stands to the left of Delete with a gap of 5, or takes its place when Delete is not
        // shown.
        r.editArea = showDelete ? qelRect(first.x - 75, a.y, 70, a.height) : first;
        qelCellPainter::drawButton(*g, r.editArea, qelString(u"Edit"));
    }
}

// --- mouse ---

void qelMultiOptionsTable::mousePressed(MouseEvent* event) {
    if (!canScroll()) return;
    requestFocus();
    // Rows may have been added or removed since the last paint, so both bounds are put back in
    // range before they index the vector.
    if (firstVisibleRow < 0 || firstVisibleRow >= rowCount()) firstVisibleRow = 0;
    if (lastVisibleRow < firstVisibleRow || lastVisibleRow >= rowCount()) lastVisibleRow = rowCount() - 1;
    const int px = event->getX(), py = event->getY();
    // Only visible rows are tested: rows scrolled out of view still hold the areas of an earlier
    // paint.
    for (int i = firstVisibleRow; i <= lastVisibleRow; ++i) {
        const Row& r = rows[static_cast<size_t>(i)];
        if (!r.rowArea.contains(px, py)) continue;
        if (r.isGroupHeader)
            pressOnHeader(i, px, py);
        else
            pressOnSelection(i, px, py);
        // Leaves at once, because the listener may have changed the rows during the press and r
        // may no longer be valid.
        return;
    }
}

void qelMultiOptionsTable::mouseDoubleClicked(MouseEvent* event) { mousePressed(event); }

void qelMultiOptionsTable::pressOnHeader(int index, int px, int py) {
    Row& r = rows[static_cast<size_t>(index)];
    if (editable && listener && r.addSelectionArea.contains(px, py)) {
        // The listener adds lines through the table: nothing of the row is read afterwards.
        qelString group = r.groupName;
        const qelString kept = group;
        listener->addSelectionPressed(group, r.isMultiSelect);
        // Set after the call and from the second copy, so the pressed group ends up current
        // whatever the listener did to group or to the table.
        currentGroup = kept;
    } else if (editable && listener && r.editArea.contains(px, py)) {
        editGroup(index);
    } else {
        currentGroup = r.groupName;
    }
    repaint();
}

// Needs a listener and a valid index, which pressOnHeader() ensures. The listener edits newName
// and multi in place; if it answers 0, the group only becomes current.
void qelMultiOptionsTable::editGroup(int index) {
    const qelString oldName = rows[static_cast<size_t>(index)].groupName;
    qelString newName = oldName;
    int multi = rows[static_cast<size_t>(index)].isMultiSelect;
    currentGroup = oldName;
    if (!listener->editGroupPressed(newName, multi)) return;
    // Rows and groups are linked by name alone, so both lists must be renamed together. The
    // comparison uses the copy of the old name, as the rows change during the loop, and index is
    // not used after the call.
    for (Row& r : rows) {
        if (!r.groupName.equalsNoCase(oldName)) continue;
        r.groupName = newName;
        r.isMultiSelect = multi;
    }
    for (Group& g : groups) {
        if (!g.name.equalsNoCase(oldName)) continue;
        g.name = newName;
        g.isMultiSelect = multi;
    }
    currentGroup = newName;
}

void qelMultiOptionsTable::pressOnSelection(int index, int px, int py) {
    currentGroup = qelString();
    Row& r = rows[static_cast<size_t>(index)];
    if (editable) {
        if (r.priceArea.contains(px, py)) {
            priceRow = index;
            repaint();
        } else if (listener && r.deleteArea.contains(px, py)) {
            qelString group = r.groupName, key = r.key, name = r.name;
            const qelString shownKey = r.key;
            if (!listener->deleteSelectionPressed(group, key, name)) return;
            // The listener may have removed the row itself or changed the table, so r is not used
            // again. The row is erased only if the index is still valid and holds the same key.
            if (index < rowCount() && rows[static_cast<size_t>(index)].key == shownKey)
                rows.erase(rows.begin() + index);
            priceRow = -1;
            repaint();
        } else if (listener && r.editArea.contains(px, py)) {
            qelString key = r.key, name = r.name;
            if (listener->editSelectionPressed(r.groupName, key, name)) repaint();
        }
        // In set-up mode a press never changes the marks.
        return;
    }
    if (r.isMultiSelect)
        r.selected = r.selected ? 0 : 1;
    else
        selectOnly(index);
    repaint();
}

// Clears the whole group and then marks the one row, so pressing a marked radio button leaves it
// marked.
void qelMultiOptionsTable::selectOnly(int index) {
    const qelString group = rows[static_cast<size_t>(index)].groupName;
    for (Row& r : rows)
        if (!r.isGroupHeader && r.groupName.equalsNoCase(group)) r.selected = 0;
    rows[static_cast<size_t>(index)].selected = 1;
}

void qelMultiOptionsTable::mouseWheel(MouseEvent* event) {
    // keyUp() and keyDown() do not read their event, so an empty one will do. Each wheel event
    // moves one row, however large its delta.
    KeyEvent none;
    if (event->wheelDelta < 0) keyDown(&none);
    if (event->wheelDelta > 0) keyUp(&none);
}

// --- keys ---

void qelMultiOptionsTable::keyTyped(KeyEvent* event) {
    if (!priceEditable()) return;
    qelString& price = rows[static_cast<size_t>(priceRow)].priceText;
    const char16_t c = event->keyChar;
    const int dot = price.indexOf(qelString(u"."));
    // One point at most and two digits after it. In "12.5" the point is at 2 and the length is 4,
    // so 2 <= 1 fails and a digit is accepted; in "12.50" 2 <= 2 holds and it is refused.
    const bool accepted = c == u'.' ? dot < 0 : isDigitChar(c) && !(dot >= 0 && dot <= price.length() - 3);
    if (!accepted) return;
    price.appendChar(c);
    repaint();
}

void qelMultiOptionsTable::keyBackspace(KeyEvent*) {
    if (!priceEditable()) return;
    qelString& price = rows[static_cast<size_t>(priceRow)].priceText;
    if (price.isEmpty()) return;
    price.deleteCharAt(price.length() - 1);
    repaint();
}

void qelMultiOptionsTable::keyDelete(KeyEvent*) {
    if (!priceEditable()) return;
    qelString& price = rows[static_cast<size_t>(priceRow)].priceText;
    if (price.isEmpty()) return;
    // Delete empties the whole price, while backspace takes off the last character.
    price = qelString();
    repaint();
}

void qelMultiOptionsTable::keyUp(KeyEvent*) {
    if (!canScroll() || firstVisibleRow < 1) return;
    --firstVisibleRow;
    repaint();
}

void qelMultiOptionsTable::keyDown(KeyEvent*) {
    // lastVisibleRow is as the last paint left it; only the first row is moved here, and paint()
    // derives the last one again.
    if (!canScroll() || lastVisibleRow >= rowCount() - 1) return;
    ++firstVisibleRow;
    repaint();
}

void qelMultiOptionsTable::keyPageUp(KeyEvent*) {
    if (!canScroll() || firstVisibleRow < 1) return;
    // The same as first minus the page size: with rows 10 to 17 shown, 20 - 17 - 1 = 2, so rows 2
    // to 9 come next.
    firstVisibleRow = std::max(0, 2 * firstVisibleRow - lastVisibleRow - 1);
    repaint();
}

void qelMultiOptionsTable::keyPageDown(KeyEvent*) {
    if (!canScroll() || lastVisibleRow >= rowCount() - 1) return;
    const int page = lastVisibleRow - firstVisibleRow + 1;
    // Stops at the last row and keeps the page full: with 20 rows, 2 to 9 leads to 10 to 17, and
    // from there to 12 to 19.
    lastVisibleRow = std::min(rowCount() - 1, lastVisibleRow + page);
    firstVisibleRow = std::max(0, lastVisibleRow - page + 1);
    repaint();
}
