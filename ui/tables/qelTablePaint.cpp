// Painting of the table. Every paint also lays the table out: column widths,
// the rows that fit, the row window around the current row and the
// rectangles the mouse tests. Cells are read from the recordset as drawn.

#include <algorithm>

#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/tables/qelCellPainter.h"
#include "ui/tables/qelCellText.h"
#include "ui/tables/qelTable.h"
#include "ui/widgets/qelTextRun.h"

namespace {

// Draws the table from the outside in: title, footer, button columns, row numbers, header band and
// totals take their strips, and dataRect is what remains for the rows. paint fixes the row window
// and the column widths, paintHeader then places the columns, and the rows, totals and grid lines
// build on those header rectangles. The edit overlay with its item list and the resize guide
// follow, because they lie over the cells. Rectangles, row window and scroll flags stay in the
// table's fields, where the mouse handlers read them. In row edit mode paintRowEditor does the
// drawing instead.
const qelColor kWhite(255, 255, 255);
const qelColor kBlack(0, 0, 0);
const qelColor kGrey(128, 128, 128);
const qelColor kHighlight(209, 234, 205);
const qelColor kTrack(212, 212, 212);
const qelColor kRed(255, 0, 0);
// Most items the list makes room for; fewer show when the space beside the cell is short.
const int kListItems = 7;
// A cell narrower than this gets a list of this width, as far as the bounds allow.
const int kListMinimumWidth = 200;

bool hasLineBreak(const qelString& caption) { return caption.indexOfCStr(u"\n") >= 0; }

}  // namespace

// Turns a stored value into what the cell shows, leaving the stored form alone. Types not named
// here, and masked ones without a mask, come out unchanged.
qelString qelTable::displayText(const ListBaseColumn& c, const qelString& stored) {
    switch (c.type) {
        case List: {
            // Starts as the stored key, so the key itself shows if the lookup leaves it alone.
            qelString shown = stored;
            getLookupText(c.name, stored, shown);
            return shown;
        }
        case Number:
            return qelCellText::number(stored, 2);
        case Date:
        case Time:
        case DateTime:
            return qelCellText::printForm(c.type, stored);
        case Masked:
        case Phone: {
            if (c.mask.isEmpty()) return stored;
            qelString masked = stored;
            return masked.applyMask(c.mask);
        }
        default:
            return stored;
    }
}

void qelTable::paint(qelDrawable* g, const qelRect& area) {
    // Cleared ahead of the early returns: after a paint that draws nothing, rowAt finds no row
    // instead of matching places from an older layout.
    visibleRowCount = 0;
    rowRects.clear();
    // paintItemList sets these again when it draws the list, so the arrows do not scroll a list
    // that is not on screen.
    listCanScrollUp = listCanScrollDown = 0;
    if (!g || !paintEnabled) return;
    g->clearRect(area);
    if (!isShowing() || area.width == 0 || area.height == 0) return;
    g->fillRectWithColor(area, getBackgroundColor());
    g->setTextColor(getForegroundColor());
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    innerRect = qelRect(area.x + 6, area.y + 6, area.width - 8, area.height - 8);
    // The row editor replaces the whole table, and the header, row and data rectangles further
    // down are not renewed. The mouse handlers therefore look at rowEditMode before they use them.
    if (rowEditMode) {
        paintRowEditor(g, area);
        return;
    }
    const int visible = getVisibleColumnCount();
    bool totals = false, twoLines = false;
    for (int i = 0; i < visible; ++i) {
        totals = totals || columns[static_cast<size_t>(i)].showTotal;
        twoLines = twoLines || hasLineBreak(columns[static_cast<size_t>(i)].caption);
    }
    // The steps from here on trim contentRect one after the other, so their order decides which
    // strip lies outermost.
    paintTitle(g, innerRect, contentRect);
    refreshCount();
    const int L = g->getLineHeight(qelString(u"M"));
    const int H = L + 2;
    layOutColumnsAndFooter(g, L);
    // Wide enough for the number after the last record plus an M, but held between 30 and 80
    // pixels.
    const int numberWidth = std::clamp(g->getTextWidth(qelString::fromInt64(recordCount + 1) + u"M"), 30, 80);
    rowNumberRect = qelRect(contentRect.x, contentRect.y, numberWidth, contentRect.height);
    contentRect.x = rowNumberRect.getRight();
    contentRect.width -= numberWidth;
    // With a line height of 15 the band is 18 pixels high, or 36 as soon as one visible caption
    // holds a line break.
    const int bandHeight = (L + L / 5) * (twoLines ? 2 : 1);
    headerBandRect = qelRect(contentRect.x, contentRect.y, contentRect.width, bandHeight);
    const int headerBottom = headerBandRect.getBottom();
    if (totals) {
        totalsRect = qelRect(contentRect.x, contentRect.getBottom() - 2 - H, contentRect.width, H + 2);
        dataRect = qelRect(contentRect.x, headerBottom + 2, contentRect.width, totalsRect.y - headerBottom - 1);
    } else {
        totalsRect = qelRect();
        dataRect = qelRect(contentRect.x, headerBottom + 2, contentRect.width, contentRect.getBottom() - headerBottom - 1);
    }
    // Whole rows are counted: 220 pixels at H 17 give 12. The maximum turns the negative height of
    // a very low table into 0 rows.
    visibleRowCount = std::max(0, dataRect.height / H);
    if (currentRow < 0 || currentRow >= recordCount) setCurrentCell(0, currentColumn);
    // The window moves when the current row has left the one last painted, and then puts that row
    // at the bottom: row 50 with 12 rows shows 39 to 50. Near the top it is held at 0, so row 3
    // shows 0 to 11.
    if (currentRow < firstVisibleRow || currentRow > lastVisibleRow)
        firstVisibleRow = std::max<int64_t>(0, currentRow - visibleRowCount + 1);
    // With no records this is -1, below firstVisibleRow, so loops over the visible rows do not
    // run.
    lastVisibleRow = std::min<int64_t>(firstVisibleRow + visibleRowCount - 1, recordCount - 1);
    // Comes before paintHeader, which builds the header rectangles from pixelWidth; totals, cells
    // and grid lines then take their columns from those.
    layoutWidths(headerBandRect.width);
    paintHeader(g, bandHeight);
    paintRows(g, H);
    if (totals) {
        for (int c = firstVisibleColumn; c <= lastVisibleColumn; ++c) {
            const ListBaseColumn& col = columns[static_cast<size_t>(c)];
            if (!col.showTotal) continue;
            g->setTextColor(getForegroundColor());
            g->drawTextInRect(qelString::fromDouble(col.total, 2) + u" ",
                              qelRect(col.headerRect.x, totalsRect.y, col.pixelWidth, totalsRect.height), 2, 1, 1);
        }
    }
    paintGridLines(g);
    paintFooter(g);
    // Drawn after rows, grid and footer, since an open list may reach over all three.
    paintEditOverlay(g, H);
    if (resizingColumn) {
        g->drawLineWithColor(resizeGuideX, area.y, resizeGuideX, area.getBottom() + 1, kRed);
        g->drawLineWithColor(resizeGuideX + 1, area.y, resizeGuideX + 1, area.getBottom() + 1, kRed);
    }
    // Too small an area gets no menu button, and the rectangle is cleared so that an older one
    // does not go on taking presses.
    if (area.width > 50 && area.height > 50) {
        menuButtonRect = qelRect(area.x + 10, area.y + 10, 16, 16);
        g->drawRightArrowButton(menuButtonRect, 1);
    } else {
        menuButtonRect = qelRect();
    }
    g->drawLineWithColor(headerBandRect.x, headerBottom, headerBandRect.getRight() + 1, headerBottom, kGrey);
}

void qelTable::layOutColumnsAndFooter(qelDrawable* g, int L) {
    // Emptied first, because a width of zero is how the painters and the mouse tell that a footer,
    // button or column is absent.
    footerRect = editColumnRect = deleteColumnRect = qelRect();
    for (qelRect& r : footerButtons) r = qelRect();
    if (pageLoader || showNavigationButtons) {
        footerRect = qelRect(innerRect.x, innerRect.getBottom() + 1 - (L + 2), innerRect.width, L + 2);
        contentRect.height = footerRect.y - contentRect.y;
        const int w = g->getTextWidth(qelString(u"  Page Down  "));
        auto button = [&](int x) { return qelRect(x, footerRect.y, w, footerRect.height); };
        // The right-hand buttons are placed from the edge inwards. For a footer at x 6, 392 wide,
        // with buttons of 80: Add Row starts at 318, End at 238 and Page Down at 158, while Home
        // and Page Up sit at 6 and 86. Without Add Row, End moves to the edge.
        int right = footerRect.getRight() + 1;
        if (showNavigationButtons) {
            footerButtons[AddRowButton] = button(right - w);
            right -= w;
        }
        if (pageLoader) {
            footerButtons[HomeButton] = button(footerRect.x);
            footerButtons[PageUpButton] = button(footerRect.x + w);
            footerButtons[EndButton] = button(right - w);
            footerButtons[PageDownButton] = button(right - 2 * w);
        }
    }
    // The delete column takes the outer right edge. contentRect is narrowed at once, so the edit
    // column lands directly to its left.
    if (showDeleteColumn) {
        deleteColumnRect = qelRect(contentRect.getRight() + 1 - 20, contentRect.y, 20, contentRect.height);
        contentRect.width -= 20;
    }
    if (showEditColumn) {
        const int w = g->getTextWidth(qelString(u"_Edit_"));
        editColumnRect = qelRect(contentRect.getRight() + 1 - w, contentRect.y, w, contentRect.height);
        contentRect.width -= w;
    }
}

void qelTable::paintFooter(qelDrawable* g) {
    if (footerRect.width <= 0) return;
    g->fillHeaderRect(footerRect);
    static const char16_t* const captions[FooterButtonCount] = {u"Home", u"Page Up", u"Page Down", u"End",
                                                                u"Add Row"};
    for (int b = 0; b < FooterButtonCount; ++b)
        if (footerButtons[b].width > 0) qelCellPainter::drawButton(*g, footerButtons[b], qelString(captions[b]));
}

// existing is false for rows past the last record; their buttons are drawn without a caption.
void qelTable::paintRowButtons(qelDrawable* g, const qelRect& row, bool existing) {
    for (const auto& [column, caption] : {std::pair<const qelRect*, const char16_t*>{&editColumnRect, u"Edit"},
                                          std::pair<const qelRect*, const char16_t*>{&deleteColumnRect, u"X"}}) {
        if (column->width <= 0) continue;
        const qelRect face(column->x + 2, row.y + 2, column->width - 4, row.height - 4);
        qelCellPainter::drawButton(*g, face, existing ? qelString(caption) : qelString());
    }
}

void qelTable::paintFindIcon(qelDrawable* g, ListBaseColumn& col) {
    const qelRect& h = col.headerRect;
    // The maximum keeps the icon from starting left of a header that is narrower than it.
    col.findIconRect = qelRect(std::max(h.getRight() - 18, h.x), headerBandRect.y + 2, 16, headerBandRect.height - 4);
    // In a two-line band the icon stays 16 pixels high and moves to the bottom: a band of 36 would
    // otherwise stretch it to 32.
    if (col.findIconRect.height > 16) {
        col.findIconRect.height = 16;
        col.findIconRect.y = h.getBottom() - 18;
    }
    qelRect drawn;
    g->drawImage(getApplication().getImagesFolder() + getPathSeparator() + u"find.gif", col.findIconRect, 1, drawn, 0);
}

void qelTable::paintHeader(qelDrawable* g, int bandHeight) {
    g->fillHeaderRect(headerBandRect);
    // Counts up with each column drawn, so it ends on the last one that begins inside the band,
    // even if that one is cut off on the right. If none is drawn it stays below
    // firstVisibleColumn, and loops over the visible columns do not run.
    lastVisibleColumn = firstVisibleColumn - 1;
    const int visible = getVisibleColumnCount();
    const int L = g->getLineHeight(qelString(u"M"));
    int x = headerBandRect.x;
    for (int c = firstVisibleColumn; c < visible && x < headerBandRect.getRight(); ++c) {
        ListBaseColumn& col = columns[static_cast<size_t>(c)];
        ++lastVisibleColumn;
        col.headerRect = qelRect(x, headerBandRect.y, col.pixelWidth, bandHeight);
        // The table's last column is stretched to the edge of the band: starting at 300 with 60
        // pixels and the band ending at 397, its header becomes 98 wide. pixelWidth keeps its 60.
        if (c == visible - 1 && col.headerRect.getRight() < headerBandRect.getRight())
            col.headerRect.width = headerBandRect.getRight() - x + 1;
        const qelRect& h = col.headerRect;
        if (col.type != Constant) {
            qelString caption = col.caption;
            caption.replaceAll(u"\n", u"<br>");
            qelCellPainter::drawCaptionLines(*g, h, caption, 2, L, defaultHeaderForegroundColor());
        }
        col.findIconRect = qelRect();
        if (findEnabled) paintFindIcon(g, col);
        col.sortArrowRect = qelRect(h.x + 2, h.y + 2, std::min(16, h.getRight() - h.x - 2), h.height - 4);
        if (col.name.equalsNoCase(sortColumn) && h.width >= 20)
            qelCellPainter::drawSortMark(*g, col.sortArrowRect, sortDirection == u'A', defaultHeaderForegroundColor());
        x = h.getRight() + 1;
    }
}

void qelTable::paintRows(qelDrawable* g, int H) {
    for (int i = 0; i < visibleRowCount; ++i) {
        const int64_t r = firstVisibleRow + i;
        const int y = dataRect.y + i * H;
        const qelRect rowRect(dataRect.x, y, dataRect.width, H);
        // Stored before the check for missing records, so rowRects gets visibleRowCount entries
        // and the index is the distance from firstVisibleRow, which rowAt and paintEditOverlay
        // count on.
        rowRects.push_back(rowRect);
        const qelRect numberCell(rowNumberRect.x, y, rowNumberRect.width - 2, H);
        g->fillHeaderRect(numberCell);
        g->drawGreyBorder(numberCell);
        g->fillRectWithColor(rowRect, getBackgroundColor());
        paintRowButtons(g, rowRect, r < recordCount);
        if (r >= recordCount) continue;
        g->setTextColor(defaultHeaderForegroundColor());
        g->drawTextInRect(qelString::fromInt64(r + 1), numberCell, 4, 1, 1);
        for (int c = firstVisibleColumn; c <= lastVisibleColumn; ++c) {
            const ListBaseColumn& col = columns[static_cast<size_t>(c)];
            // Leaves a pixel free on each side and at the bottom, where the grid lines run.
            const qelRect cell(col.headerRect.x + 1, y, col.headerRect.width - 2, H - 1);
            // Editable cells are white, but in the current row just the current one is; the rest
            // of that row takes the selection colours. Cells that are not editable keep the
            // table's background in the other rows.
            const bool white = col.editable && (r != currentRow || c == currentColumn);
            const bool selected = r == currentRow && !white;
            g->fillRectWithColor(cell, white ? kWhite : selected ? defaultSelectionBackgroundColor() : getBackgroundColor());
            g->setTextColor(white ? kBlack : selected ? defaultSelectionForegroundColor() : getForegroundColor());
            qelString text;
            getCellValue(r, col.name, text);
            paintCellText(g, col, text, cell);
        }
        g->drawLineWithColor(dataRect.x, rowRect.getBottom(), dataRect.getRight() + 1, rowRect.getBottom(), kGrey);
    }
}

void qelTable::paintCellText(qelDrawable* g, const ListBaseColumn& c, const qelString& text, const qelRect& cell) {
    if (c.type == Check) {
        qelCellPainter::drawCheck(*g, cell, text.equalsNoCase(c.checkedValue), 4);
        return;
    }
    // A constant cell shows the column's caption instead of the value read, on a header
    // background.
    if (c.type == Constant) {
        g->fillHeaderRect(cell);
        g->setTextColor(defaultHeaderForegroundColor());
        g->drawTextInRect(c.caption, cell, 4, 1, 1);
        return;
    }
    const qelString shown = displayText(c, text);
    if (c.type == List && c.editable && !builtInRowEditor) {
        qelRect arrow;
        g->drawComboBoxFace(cell, shown, arrow, 1, 0);
        return;
    }
    qelString line = c.alignment == 2 ? shown + u" " : shown;
    // Text that fills or exceeds the cell falls back to alignment 0, as list values do, so that
    // its beginning stays in view.
    const int align = c.type == List || g->getTextWidth(line) >= cell.width ? 0 : c.alignment;
    qelTextRun::drawLiteral(g, line, cell, align);
    if (c.type == Date && c.hasDateButton && !builtInRowEditor) {
        // The glyph fills the last 20 pixels of the cell. For a header at 100, 120 wide, the cell
        // ends at 218 and the glyph starts at 199, exactly where the date zone in pressOnCell
        // begins, so the two must change together.
        const int left = std::max(cell.getRight() - 19, cell.x);
        drawCalendarGlyph(g, qelRect(left, cell.y, cell.getRight() - left + 1, cell.height));
    }
}

// Vertical lines end at the last visible row that holds a record; without records they run down to
// the end of contentRect.
void qelTable::paintGridLines(qelDrawable* g) {
    if (lastVisibleColumn < firstVisibleColumn) return;
    int bottom = contentRect.getBottom();
    if (!rowRects.empty() && lastVisibleRow >= firstVisibleRow)
        bottom = rowRects[static_cast<size_t>(lastVisibleRow - firstVisibleRow)].getBottom();
    const int top = contentRect.y;
    const qelRect& first = columns[static_cast<size_t>(firstVisibleColumn)].headerRect;
    g->drawLineWithColor(first.x, top, first.x, bottom + 1, kGrey);
    for (int c = firstVisibleColumn; c <= lastVisibleColumn; ++c) {
        const int right = columns[static_cast<size_t>(c)].headerRect.getRight();
        g->drawLineWithColor(right, top, right, bottom + 1, kGrey);
    }
    g->drawLineWithColor(headerBandRect.x, headerBandRect.y, headerBandRect.getRight() + 1, headerBandRect.y, kGrey);
}

// Redraws the current cell as an editor over what paintRows drew. The window checks come first,
// because rowRects and the header rectangles are current just for the rows and columns on screen.
void qelTable::paintEditOverlay(qelDrawable* g, int H) {
    if (builtInRowEditor || !cellEditActive || currentRow < firstVisibleRow || currentRow > lastVisibleRow) return;
    if (currentColumn < firstVisibleColumn || currentColumn > lastVisibleColumn) return;
    const ListBaseColumn& c = columns[static_cast<size_t>(currentColumn)];
    const int top = rowRects[static_cast<size_t>(currentRow - firstVisibleRow)].y;
    const qelRect cell(c.headerRect.x + 1, top, c.headerRect.width - 2, H);
    g->fillRectWithColor(cell, c.editable ? kWhite : getBackgroundColor());
    g->setTextColor(kBlack);
    qelString text;
    getCellValue(currentRow, c.name, text);
    if (c.type == Check) {
        qelCellPainter::drawCheck(*g, cell, text.equalsNoCase(c.checkedValue), 4);
        return;
    }
    if (c.type == List) {
        qelRect arrow;
        g->drawComboBoxFace(cell, displayText(c, text), arrow, 1, 0);
        if (dropDownOpen) {
            g->fillRectWithColor(arrow, defaultSelectionBackgroundColor());
            g->drawDownArrow(arrow, defaultSelectionForegroundColor());
            paintItemList(g, c, cell, innerRect, H, kListMinimumWidth);
        }
        return;
    }
    // A position left over from a longer text may lie past the end. Resetting it keeps
    // editorFirstChar between 0 and the length, as std::clamp below needs: its lower bound must
    // not exceed the upper.
    if (editorFirstChar < 0 || editorFirstChar > text.length()) editorFirstChar = 0;
    // The shown part grows by one character at a time until it is wider than the cell. If nothing
    // fits, editorLastChar stays one below editorFirstChar and the drawn text has length 0.
    editorLastChar = editorFirstChar - 1;
    for (int i = editorFirstChar; i < text.length(); ++i) {
        if (g->getTextWidth(text.mid(editorFirstChar, i - editorFirstChar + 1)) > cell.width) break;
        editorLastChar = i;
    }
    caretPosition = std::clamp(caretPosition, editorFirstChar, text.length());
    qelTextRun::drawLiteral(g, text.mid(editorFirstChar, editorLastChar - editorFirstChar + 1), cell, 0);
    if (hasFocus()) {
        // The caret is measured from the first shown character, not from the start of the text, so
        // it stays right when the text is scrolled.
        const int caretX = cell.x + g->getTextWidth(text.mid(editorFirstChar, caretPosition - editorFirstChar));
        g->drawLineWithColor(caretX, cell.y + 2, caretX, cell.getBottom() - 1, kBlack);
    }
    if (c.type == Date && c.hasDateButton) {
        const int left = std::max(cell.getRight() - 19, cell.x);
        drawCalendarGlyph(g, qelRect(left, cell.y, cell.getRight() - left + 1, cell.height));
    }
}

// Places the list, draws the items that fit and records item, arrow and list rectangles for the
// mouse. c must be the table's own column rather than a copy: its address is compared below, and
// the item bounds are written into it.
void qelTable::paintItemList(qelDrawable* g, const ListBaseColumn& c, const qelRect& cell, const qelRect& bounds,
                             int H, int minimumWidth) {
    const int items = static_cast<int>(c.lookupItems.size());
    int x = cell.x;
    int width = cell.width;
    if (width < minimumWidth) {
        const bool lastOnScreen = &c == &columns[static_cast<size_t>(std::max(0, lastVisibleColumn))];
        if (lastOnScreen && !rowEditMode) {
            // Under the last visible column the list grows to the left from the cell's right edge:
            // a cell from 320 to 396 gets a list from 197 to 396 if the bounds reach that far.
            width = std::min(minimumWidth, cell.getRight() - bounds.x + 1);
            x = cell.getRight() - width + 1;
        } else {
            width = std::min(minimumWidth, bounds.getRight() - cell.x + 1);
        }
    }
    const int n = std::min(kListItems, items);
    const int below = bounds.getBottom() - cell.getBottom();
    const int above = cell.y - bounds.y;
    int top = cell.getBottom() + 1;
    int height = n * H;
    // The list opens downwards unless it does not fit and there is more room above. Seven items of
    // 17 need 119: a cell from 250 to 266 in bounds from 6 to 293 has 27 below and 244 above, so
    // the list runs from 130 to 248.
    if (n * H > below) {
        if (above > below) {
            height = std::min(n * H, cell.y - 1 - (bounds.y + 1));
            top = cell.y - 1 - height;
        } else {
            height = below;
        }
    }
    listRect = qelRect(x, top, width, height);
    g->fillRectWithColor(listRect, kWhite);
    listLastVisible = listFirstVisible - 1;
    // The const is cast away to keep the bounds of the drawn items, which pressInList tests later.
    std::vector<qelProperty>& list = const_cast<ListBaseColumn&>(c).lookupItems;
    // An item is drawn if its full height fits, so listLastVisible ends on the last whole one.
    for (int i = std::max(0, listFirstVisible), y = top; i < items && y + H - 1 <= listRect.getBottom(); ++i, y += H) {
        qelProperty& item = list[static_cast<size_t>(i)];
        item.bounds = qelRect(x, y, width, H);
        if (i == listSelected) g->fillRectWithColor(item.bounds, kHighlight);
        g->setTextColor(kBlack);
        g->drawTextInRect(qelString(u" ") + item.value, item.bounds, 0, 1, 1);
        listLastVisible = i;
    }
    listUpRect = qelRect(listRect.getRight() - 20, listRect.y + 1, 19, 19);
    listDownRect = qelRect(listRect.getRight() - 20, listRect.getBottom() - 20, 19, 19);
    // mousePressed checks these flags before it scrolls. They must follow the loop, which settles
    // listLastVisible.
    listCanScrollUp = listFirstVisible > 0;
    listCanScrollDown = listLastVisible < items - 1;
    // Track and arrows cover the right end of the items, so they are drawn after them;
    // mousePressed does not pick items there.
    g->fillRectWithColor(qelRect(listUpRect.x, listUpRect.y, listUpRect.width, listDownRect.getBottom() - listUpRect.y + 1),
                         kTrack);
    g->drawUpArrowButton(listUpRect, listCanScrollUp, 0);
    g->drawDownArrowButton(listDownRect, listCanScrollDown, 0);
    g->draw3DFrame(listRect, 1, qelString(), 0);
    g->drawRectWithColor(listRect, kBlack);
}
