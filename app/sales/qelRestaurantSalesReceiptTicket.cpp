// The cart drawn as the on-screen ticket, and its mouse, wheel and keys.

#include <algorithm>

#include "app/sales/qelRestaurantSalesReceipt.h"
#include "foundation/qelMoney.h"
#include "foundation/qelUtilities.h"
#include "print/ReportRowDrawing.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"

namespace {

const qelColor grey(128, 128, 128);
const qelColor white(255, 255, 255);
const qelColor black(0, 0, 0);
const qelColor quantityOutline(92, 92, 92);

// Names show as they are: "&" is no shortcut mark on the ticket.
void drawText(qelDrawable* g, const qelString& text, const qelRect& rect, int align) {
    g->drawTextInRect(literalText(text), rect, align, 1, 1);
}

// A button face in the given colours (the theme's when they are alike).
void drawButtonBox(qelDrawable* g, const qelRect& rect, const qelString& caption, const qelColor& fill,
                   const qelColor& text) {
    g->drawButton(rect, caption, 1, 0, 0, 1, qelString(), 0, fill, text, 0, 0, 1);
}

qelString money(double value) { return qelString::fromDouble(value, 2); }

}  // namespace

// Columns are placed from the right edge leftwards, and the text gets what is left. Neighbours
// overlap by one pixel so that their borders fall together. With body.x 0, a right edge of 299, a
// width of 300 and 32 pixels for "8888": buttonWidth 20, amountX 250, deleteX 231, plusX 212,
// quantityX 181, minusX 162, and checkX 143 with the check column shown.
qelRestaurantSalesReceipt::Columns qelRestaurantSalesReceipt::layoutColumns(qelDrawable* g,
                                                                             const qelRect& body) const {
    Columns c;
    c.buttonWidth = std::min(body.width / 6, 20);
    c.amountX = body.getRight() - 50 + 1;
    c.deleteX = c.amountX - c.buttonWidth + 1;
    c.plusX = c.deleteX - c.buttonWidth + 1;
    c.quantityWidth = g->getTextWidth(qelString(u"8888"));
    c.quantityX = c.plusX - c.quantityWidth + 1;
    c.minusX = c.quantityX - c.buttonWidth + 1;
    // Without the check column checkX falls on minusX, so the text runs up to the minus button and
    // the code that measures from checkX needs no second case.
    c.checkWidth = showCheckColumn ? c.buttonWidth : 0;
    c.checkX = showCheckColumn ? c.minusX - c.buttonWidth + 1 : c.minusX;
    c.textX = body.x;
    c.textWidth = c.checkX - body.x;
    return c;
}

// --- painting ---

void qelRestaurantSalesReceipt::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    layout.valid = false;
    damage = Damage();
    g->clearRect(area);
    if (!isShowing()) return;
    // Has to come before totalRows(), which reads its amounts from shown.
    ensureTotals();
    pageRows = 0;
    g->fillRectWithColor(area, getBackgroundColor());
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    // Measured after setFont because the height belongs to the font in use. The minimum of 1
    // matters because paintRows divides by it.
    const int lh = std::max(1, g->getLineHeight(qelString(u"M")));
    paintTitleBand(g, area, lh);
    const int top = area.y + 3 * lh;
    const qelRect body(area.x, top, area.width, area.getBottom() - 2 - top + 1);
    const Columns c = layoutColumns(g, body);
    int rowY = paintHeaderTexts(g, body, body.y, lh);
    rowY = paintColumnHeader(g, body, c, rowY, lh);
    // paintColumnHeader left the header's text colour set, and the footer and totals draw in
    // whatever colour is current.
    g->setTextColor(getForegroundColor());
    int limit = paintFooterTexts(g, body, rowY, lh);
    limit = paintTotals(g, body, rowY, limit, lh);
    paintRows(g, body, c, rowY, limit, lh);
    g->drawRectWithColor(area, grey);
    layout.valid = true;
    layout.bounds = qelRect(getX(), getY(), getWidth(), getHeight());
    layout.area = area;
    layout.body = body;
    layout.columns = c;
    layout.lineHeight = lh;
    layout.rowsTop = rowY;
    layout.rowsLimit = limit;
    // Counts the rows of the totals block, including those paintTotals had no room for.
    layout.totalRows = static_cast<int>(totalRows().size());
}

// The band is three text lines high and holds two. The order number, caption and status share the
// first line's rect and are kept apart by alignment alone.
void qelRestaurantSalesReceipt::paintTitleBand(qelDrawable* g, const qelRect& area, int lh) {
    const qelRect band(area.x, area.y, area.width, 3 * lh);
    g->fillTitleRect(band);
    g->setTextColor(defaultTitleForegroundColor());
    const qelRect first(area.x, area.y + 5, area.width, lh);
    drawText(g, u"  ORDER NUMBER: " + sale->NativeID, first, qelAlignLeft);
    const qelString& status = sale->OrderStatus;
    if (!status.isEmpty()) drawText(g, u"ORDER STATUS:  " + status + u" ", first, qelAlignRight);
    drawText(g, qelString(u"CART ITEMS"), first, qelAlignCenter);
    const qelRect second(area.x, first.y + lh, area.width, lh);
    drawText(g, u"  CUSTOMER: " + customerName, second, qelAlignLeft);
    if (!orderType.isEmpty()) drawText(g, orderType + u" ", second, qelAlignRight);
    g->drawLineWithColor(band.x, band.getBottom(), band.getRight() + 1, band.getBottom(), grey);
}

int qelRestaurantSalesReceipt::paintHeaderTexts(qelDrawable* g, const qelRect& body, int rowY, int lh) {
    g->setTextColor(getForegroundColor());
    bool any = false;
    for (qelReceiptTextLine& line : headerTextLines) {
        if (rowY + lh - 1 > body.getBottom()) break;
        line.rect = qelRect(body.x, rowY, body.width, lh);
        drawText(g, line.text, line.rect, line.alignment);
        rowY += lh;
        any = true;
    }
    if (!any) return rowY;
    g->drawLineWithColor(body.x, rowY + lh / 2, body.getRight() + 1, rowY + lh / 2, grey);
    return rowY + lh;
}

int qelRestaurantSalesReceipt::paintColumnHeader(qelDrawable* g, const qelRect& body, const Columns& c, int rowY,
                                                 int lh) {
    const qelRect bar(body.x, rowY, body.width - 1, lh + lh / 2);
    g->fillHeaderRect(bar);
    g->setTextColor(defaultHeaderForegroundColor());
    drawText(g, qelString(u" PRODUCT"), bar, qelAlignLeft);
    drawText(g, qelString(u"PRICE/UNIT "), qelRect(c.textX, bar.y, c.textWidth, bar.height), qelAlignRight);
    // The caption's rect starts at the left edge of the body and ends with the check column, so
    // right alignment puts the word over the column without confining it to the width of a button.
    if (showCheckColumn)
        drawText(g, qelString(u"CHK"), qelRect(body.x, bar.y, c.checkX + c.checkWidth - body.x, bar.height),
                 qelAlignRight);
    // QTY is centred over the minus button, the quantity and the plus button together, hence a
    // right edge taken from plusX.
    const int qtyRight = c.plusX + c.buttonWidth - 1;
    drawText(g, qelString(u"QTY"), qelRect(c.minusX, bar.y, qtyRight - c.minusX + 1, bar.height), qelAlignCenter);
    g->drawLineWithColor(bar.x, bar.getBottom(), bar.getRight() + 1, bar.getBottom(), grey);
    return bar.getBottom() + 4;
}

// Works from the last footer line upwards so that it rests on the bottom edge. When room runs out
// above rowY, the earliest lines are the ones left off. The result is the top of the highest line
// drawn, or the body's bottom if there is none, and paintTotals continues upwards from there.
int qelRestaurantSalesReceipt::paintFooterTexts(qelDrawable* g, const qelRect& body, int rowY, int lh) {
    int limit = body.getBottom();
    for (auto it = footerTextLines.rbegin(); it != footerTextLines.rend(); ++it) {
        const int lineTop = limit - lh + 1;
        if (lineTop < rowY) break;
        it->rect = qelRect(body.x, lineTop, body.width, lh);
        drawText(g, it->text, it->rect, it->alignment);
        limit = lineTop;
    }
    return limit;
}

// The totals block from the bottom up: the total first, the separator last.
std::vector<qelRestaurantSalesReceipt::TotalRow> qelRestaurantSalesReceipt::totalRows() const {
    std::vector<TotalRow> rows;
    rows.push_back({u"TOTAL:", shown.total, false});
    const double tipValue = sale->tipValue();
    // The tip and surcharge rows exist just when qelMoney accepts their values, so the height of
    // the block varies. The test uses the tip as entered on the sale, while the row shows the
    // computed amount from shown.
    if (qelMoney::isTip(tipValue)) {
        qelString label(u"TIP AMOUNT:");
        if (sale->tipIsPercent()) label = u"TIP AMOUNT (" + qelString::fromInt(static_cast<int>(tipValue)) + u"%):";
        rows.push_back({label, shown.tip, false});
    }
    if (qelMoney::isSurcharge(shown.surcharge)) rows.push_back({u"SURCHARGE:", shown.surcharge, false});
    rows.push_back({u"TAX:", shown.tax, false});
    rows.push_back({u"DISCOUNT:", shown.discount, false});
    rows.push_back({u"SUBTOTAL:", shown.subtotal, false});
    rows.push_back({qelString(), 0.0, true});
    return rows;
}

// Stacks totalRows() upwards from limit. If space is short the loop stops at the first row that
// would rise above rowY, so the separator and subtotal are given up first and TOTAL last. Returns
// the new lower limit for the cart rows.
int qelRestaurantSalesReceipt::paintTotals(qelDrawable* g, const qelRect& body, int rowY, int limit, int lh) {
    // A long sample number sets the width of the value column, so labels end at the same x
    // whatever the amounts are.
    const int valueWidth = g->getTextWidth(qelString(u"0000000000000.00"));
    for (const TotalRow& r : totalRows()) {
        const qelRect row(body.x, limit - lh + 1, body.width, lh);
        if (row.y < rowY) break;
        if (r.separator) {
            g->drawLineWithColor(body.x, row.y + lh / 2, body.getRight() + 1, row.y + lh / 2, grey);
        } else {
            const qelRect label(body.x, row.y, body.width - valueWidth, lh);
            drawText(g, r.label, label, qelAlignRight);
            const int valueRight = body.getRight() - 5;
            drawText(g, money(r.value), qelRect(label.getRight(), row.y, valueRight - label.getRight() + 1, lh),
                     qelAlignRight);
        }
        limit = row.y;
    }
    return limit;
}

void qelRestaurantSalesReceipt::paintRows(qelDrawable* g, const qelRect& body, const Columns& c, int rowY,
                                          int limit, int lh) {
    const int count = static_cast<int>(lines.size());
    // Strip kept free below the rows for the scroll arrows, at most 20 pixels and at most half of
    // the space.
    const int gap = std::min((limit - rowY) / 2, 20);
    // With rowY 100, limit 300 and lines of 16, the gap is 20 and (300 - 20 - 100) / 16 gives 11
    // rows. The minimum of 1 keeps paging moving on a very small ticket.
    pageRows = std::max(1, (limit - gap - rowY) / lh);
    // Lines may have been removed since the last paint, so the top row is pulled back into range.
    // The inner max keeps the upper bound at 0 for an empty cart, as std::clamp needs bounds in
    // order.
    firstVisibleRow = std::clamp(firstVisibleRow, 0, std::max(0, count - 1));
    // Derived from the top row at each paint, so a value set by the key methods lasts until the
    // next one. An empty cart gives -1 and the loop below does not run.
    lastVisibleRow = std::min(firstVisibleRow + pageRows - 1, count - 1);
    for (int i = firstVisibleRow; i <= lastVisibleRow; ++i) {
        paintRow(g, i, c, qelRect(body.x, rowY, body.width, lh), i == selectedRow);
        rowY += lh;
    }
    layout.gap = gap;
    layout.firstRow = firstVisibleRow;
    layout.lastRow = lastVisibleRow;
    paintScrollArrows(g, body, limit - gap, gap);
}

// Stores on the line the rects that mousePressed and clickLine test later. A press is therefore
// judged by where the row was last painted, and columns moved here move the clickable areas with
// them.
void qelRestaurantSalesReceipt::placeRow(qelCartRow& line, const Columns& c, const qelRect& row) const {
    line.rowRect = row;
    line.checkRect = qelRect(c.checkX, row.y, c.checkWidth, row.height);
    line.minusRect = qelRect(c.minusX, row.y, c.buttonWidth, row.height);
    line.quantityRect = qelRect(c.quantityX, row.y, c.quantityWidth, row.height);
    line.plusRect = qelRect(c.plusX, row.y, c.buttonWidth, row.height);
    line.deleteRect = qelRect(c.deleteX, row.y, c.buttonWidth, row.height);
    // Only the buttons drawn can be pressed: none for the quantity of a
    // serialized line, none but delete on an add-on line.
    if (line.isAddOn || !line.line().SerialNumber.isEmpty())
        line.minusRect = line.plusRect = qelRect(-1, row.y, -1, row.height);
    // A rect of negative size takes the place of the check cell, so a press there falls through to
    // the other cases in clickLine.
    if (line.isAddOn) line.checkRect = qelRect(-1, row.y, -1, row.height);
}

// Places the row's rects before drawing because the buttons are drawn into them. A disabled ticket
// still shows names, quantities and amounts but leaves out the minus, plus and delete buttons.
void qelRestaurantSalesReceipt::paintRow(qelDrawable* g, int index, const Columns& c, const qelRect& row,
                                         int selected) {
    qelCartRow& line = lines[static_cast<size_t>(index)];
    placeRow(line, c, row);
    if (selected) {
        g->fillSelectionRect(row);
        g->setTextColor(defaultSelectionForegroundColor());
    } else {
        g->fillRectWithColor(row, getBackgroundColor());
        g->setTextColor(getForegroundColor());
    }
    const bool on = isEnabled() != 0;
    const qelRect amount(c.amountX, row.y, 45, row.height);
    // An add-on is indented by 30 pixels and has no quantity box or check cell. Its amount comes
    // from rowAmountText, which is given the whole list and the index instead of the single line.
    if (line.isAddOn) {
        const qelRect text(c.textX + 30, row.y, c.textWidth - 30, row.height);
        drawText(g, u"> " + line.name(), text, qelAlignLeft);
        drawText(g, money(line.unitPrice()) + u" ", text, qelAlignRight);
        drawText(g, rowAmountText(lines, static_cast<size_t>(index)), amount, qelAlignRight);
        if (on) drawButtonBox(g, line.deleteRect, qelString(u"X"), white, black);
        return;
    }
    const OrderDetail& item = line.line();
    qelString description = u" " + item.Name;
    if (!item.SerialNumber.isEmpty()) description += u" (SN: " + item.SerialNumber + u")";
    description += u" (" + item.ItemType + u") ";
    // The id stands in the name when no employee was found: that names no one.
    const qelString& employeeName = item.unstored.employeeName;
    if (!employeeName.isEmpty() && employeeName != item.EmployeeID)
        description += u" [Employee: " + employeeName + u"]";
    const qelRect text(c.textX, row.y, c.textWidth, row.height);
    drawText(g, description, text, qelAlignLeft);
    drawText(g, money(item.UnitPrice) + u" ", text, qelAlignRight);
    if (showCheckColumn)
        drawButtonBox(g, line.checkRect, item.SeatOrCheckNo, defaultButtonBackgroundColor(),
                      defaultButtonForegroundColor());
    const bool stepping = on && line.quantityAdjustable && item.SerialNumber.isEmpty();
    if (stepping) drawButtonBox(g, line.minusRect, qelString(u"-"), white, black);
    // The quantity box is drawn in black on white even in a selected row. The row's own colour is
    // kept here and put back afterwards, since the amount at the end is drawn with it.
    const qelColor ink = g->getTextColor();
    g->fillRectWithColor(line.quantityRect, white);
    g->setTextColor(black);
    drawText(g, formatQuantityText(item.OrderQuantity), line.quantityRect, qelAlignCenter);
    g->drawRectWithColor(line.quantityRect, quantityOutline);
    g->setTextColor(ink);
    if (on) {
        if (stepping) drawButtonBox(g, line.plusRect, qelString(u"+"), white, black);
        drawButtonBox(g, line.deleteRect, qelString(u"X"), white, black);
    }
    drawText(g, line.amountText(), amount, qelAlignRight);
}

void qelRestaurantSalesReceipt::paintScrollArrows(qelDrawable* g, const qelRect& body, int top, int gap) {
    // Cleared first so that arrows from an earlier paint cannot catch presses once the rows fit.
    scrollUpRect = scrollDownRect = qelRect();
    const int last = static_cast<int>(lines.size()) - 1;
    // Both arrows appear as soon as a row is hidden on either side, and the one with nowhere to go
    // is drawn disabled. For an empty cart last is -1, which equals lastVisibleRow, so there are
    // none.
    layout.arrows = !(firstVisibleRow <= 0 && lastVisibleRow >= last);
    layout.upEnabled = firstVisibleRow > 0;
    layout.downEnabled = lastVisibleRow < last;
    if (!layout.arrows) return;
    const int aw = std::min(body.width / 2, 24);
    scrollDownRect = qelRect(body.getRight() - aw + 1, top, aw, gap);
    scrollUpRect = qelRect(scrollDownRect.x - aw, top, aw, gap);
    g->drawUpArrowButton(scrollUpRect, firstVisibleRow > 0, 0);
    g->drawDownArrowButton(scrollDownRect, lastVisibleRow < last, 0);
}

// --- mouse ---

void qelRestaurantSalesReceipt::notifyChange() {
    ChangeEvent e;
    e.commandId = getId();
    e.sourceId = getId();
    fireDataChanged(&e);
}

// The arrows are tested first and stand in for the up and down keys: they move the selection by
// one row, and the view follows when needed. They and the selection of a row also work while the
// ticket is disabled; clickLine does not run then.
void qelRestaurantSalesReceipt::mousePressed(MouseEvent* event) {
    requestFocus();
    if (scrollUpRect.contains(event->x, event->y)) {
        keyUp(nullptr);
        return;
    }
    if (scrollDownRect.contains(event->x, event->y)) {
        keyDown(nullptr);
        return;
    }
    int hit = -1;
    // The range comes from the last paint, so the size of lines is checked as well in case the
    // cart has become shorter since.
    for (int i = std::max(0, firstVisibleRow); i <= lastVisibleRow && i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<size_t>(i)].rowRect.contains(event->x, event->y)) {
            hit = i;
            break;
        }
    if (hit < 0) {
        invalidateAll();
        return;
    }
    // Must be set before clickLine, because the deletion there removes selectedRow and the
    // quantity steps act on the selection.
    selectedRow = hit;
    invalidateAll();
    if (isEnabled()) clickLine(hit, event);
    invalidateAll();
}

// The second click of a pair goes the same way as a press, button cells included.
void qelRestaurantSalesReceipt::mouseDoubleClicked(MouseEvent* event) { mousePressed(event); }

// The cells are tried from left to right, so the pixel column shared by two neighbours goes to the
// left one. Which mouse button was used matters just outside the cells.
void qelRestaurantSalesReceipt::clickLine(int index, MouseEvent* event) {
    qelCartRow& line = lines[static_cast<size_t>(index)];
    const int px = event->x, py = event->y;
    if (line.checkRect.contains(px, py)) {
        OrderDetail* item = itemLine(index);
        if (!showCheckColumn || !item) return;
        const long n = item->SeatOrCheckNo.toLong();
        // Cycles through 1 to 9: "3" becomes "4", "8" becomes "9", and 9 or more starts again at
        // "1".
        item->SeatOrCheckNo = n < 9 ? qelString::fromLong(n + 1) : qelString(u"1");
    } else if (line.minusRect.contains(px, py)) {
        // A line with a fixed quantity has no step buttons drawn, but placeRow leaves their rects
        // in place unless it is serialized or an add-on. The press is refused here.
        if (!line.quantityAdjustable) return;
        decrementSelectedQuantity();
        notifyChange();
    } else if (line.plusRect.contains(px, py)) {
        if (!line.quantityAdjustable) return;
        incrementSelectedQuantity();
        notifyChange();
    } else if (line.deleteRect.contains(px, py)) {
        const qelString question = u"Are you sure you want to delete the item \"" + line.name() + u"\"?";
        // An answer other than 1 keeps the line. The name is read for the question beforehand, as
        // line refers into the list that removeLine changes.
        if (askQuestion(question, qelString(u"Confirm Deletion"), 5) != 1) return;
        removeLine(selectedRow);
        notifyChange();
    } else if (event->button >= 2) {
        // A press with button 2 or higher outside the cells is passed to listeners as button 2
        // under this control's id. The row is already selected by then, so a listener can go by
        // the selection.
        MouseEvent e;
        e.button = 2;
        e.commandId = getId();
        e.sourceId = getId();
        fireMouseEvent(&e);
    }
}

// --- keys and wheel ---

void qelRestaurantSalesReceipt::scrollToSelectionAbove() {
    if (selectedRow < firstVisibleRow) firstVisibleRow = std::max(0, selectedRow);
}

// Scrolls just far enough to make the selection the bottom row: with 11 rows to a page, selecting
// row 11 makes row 1 the top. The inner max keeps a pageRows of 0 from putting the top below the
// selection.
void qelRestaurantSalesReceipt::scrollToSelectionBelow() {
    if (selectedRow <= lastVisibleRow) return;
    lastVisibleRow = selectedRow;
    firstVisibleRow = std::max(0, selectedRow - std::max(1, pageRows) + 1);
}

// Ignores its event, which lets mousePressed call it with null. The test covers both the top row
// and having no selection.
void qelRestaurantSalesReceipt::keyUp(KeyEvent*) {
    if (selectedRow <= 0) return;
    --selectedRow;
    scrollToSelectionAbove();
    invalidateAll();
}

// From no selection (-1) this selects row 0. In an empty cart the last index is also -1, so
// nothing happens.
void qelRestaurantSalesReceipt::keyDown(KeyEvent*) {
    if (selectedRow >= static_cast<int>(lines.size()) - 1) return;
    ++selectedRow;
    scrollToSelectionBelow();
    invalidateAll();
}

void qelRestaurantSalesReceipt::keyPageUp(KeyEvent*) {
    if (selectedRow <= 0) return;
    selectedRow = std::max(0, selectedRow - pageRows);
    scrollToSelectionAbove();
    invalidateAll();
}

// Puts the new selection on the bottom row even if it was already in view. With 30 lines and 11 to
// a page, row 3 leads to row 14 with row 4 at the top.
void qelRestaurantSalesReceipt::keyPageDown(KeyEvent*) {
    const int count = static_cast<int>(lines.size());
    if (selectedRow >= count - 1) return;
    selectedRow = lastVisibleRow = std::min(count - 1, selectedRow + pageRows);
    firstVisibleRow = std::max(0, selectedRow - pageRows + 1);
    invalidateAll();
}

void qelRestaurantSalesReceipt::keyHome(KeyEvent*) {
    if (selectedRow <= 0) return;
    selectedRow = firstVisibleRow = 0;
    invalidateAll();
}

// Shows a full last page: 30 lines with 11 to a page put row 19 at the top and row 29 at the
// bottom.
void qelRestaurantSalesReceipt::keyEnd(KeyEvent*) {
    const int count = static_cast<int>(lines.size());
    if (selectedRow >= count - 1) return;
    selectedRow = lastVisibleRow = count - 1;
    firstVisibleRow = std::max(0, count - pageRows);
    invalidateAll();
}

// Small deltas add up until they reach 120. Three of 50 make one step and leave 30 for the next
// event. Division and remainder both round towards zero, so -150 gives one step down and leaves
// -30.
void qelRestaurantSalesReceipt::mouseWheel(MouseEvent* event) {
    wheelRemainder += event->wheelDelta;
    const int steps = wheelRemainder / 120;
    wheelRemainder %= 120;
    if (steps != 0) stepSelection(steps);
}

// Positive steps move the selection up, negative ones down.
void qelRestaurantSalesReceipt::stepSelection(int steps) {
    const int count = static_cast<int>(lines.size());
    if (steps < 0) {
        // steps is negative here, so subtracting it moves down: -2 takes row 3 to row 5, and the
        // last line is the limit.
        selectedRow = std::min(selectedRow - steps, count - 1);
        scrollToSelectionBelow();
    } else {
        selectedRow = std::max(selectedRow - steps, 0);
        scrollToSelectionAbove();
    }
    invalidateAll();
}
