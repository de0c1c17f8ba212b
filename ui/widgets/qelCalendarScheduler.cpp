/*
 * Holds the rows, columns and appointments of the book and paints them. The setters only fill the
 * lists and ask for a repaint; all geometry is worked out inside paint. There layOut divides the
 * area, paintRows draws the grid and records the rectangles of rows, cells and headers, placeItems
 * turns appointment times into rectangles from those, and paintItems draws the blocks. The
 * recorded rectangles and visible ranges stay in the object after painting, so lookups such as
 * findCell describe the last paint. Columns have to be added before their appointments, because an
 * appointment stores its column's position.
 */
#include "ui/widgets/qelCalendarScheduler.h"

#include <algorithm>

#include "foundation/qelDateTime.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTheme.h"

namespace {
const qelColor hourFill(233, 236, 230);
const qelColor grey(128, 128, 128);
const qelColor black(0, 0, 0);
const qelColor white(255, 255, 255);
const qelColor selectedFrame(205, 205, 0);
const qelColor detailsFill(119, 203, 255);

qelString twoDigits(int n) { return qelString::fromInt(n).padLeft(2, u'0'); }
// Turns "HHMM" into a count of quarter hours since midnight, rounding down: "0930" gives 30 / 15 +
// 9 * 4 = 38.
int quarterOf(const qelString& hhmm) { return hhmm.mid(2, 2).toInt() / 15 + hhmm.mid(0, 2).toInt() * 4; }
}  // namespace

// The order carries meaning: the first entry is the fallback for unknown codes, and
// paintStatusBand treats the last one as the cancelled status. The number of entries must match
// the size of the statusButtons array, which is indexed by the same position.
const std::vector<qelAppointmentStatusStyle>& appointmentStatusStyles() {
    static const std::vector<qelAppointmentStatusStyle> styles = {
        {u"ACTIVE", u"Active", qelColor(53, 102, 153), qelColor(255, 255, 255)},
        {u"WAITING", u"Waiting", qelColor(237, 125, 49), qelColor(0, 0, 0)},
        {u"INPROGRESS", u"In Progress", qelColor(255, 219, 27), qelColor(0, 0, 0)},
        {u"CHECKEDOUT", u"Checked Out", qelColor(158, 210, 191), qelColor(0, 0, 0)},
        {u"NOSHOW", u"No Show", qelColor(192, 192, 192), qelColor(0, 0, 0)},
        {u"CANCELLED", u"Cancelled", qelColor(199, 31, 34), qelColor(255, 255, 255)},
    };
    return styles;
}

// The reference points into the static table, which is never changed after it is built, so it
// stays valid for the caller.
const qelAppointmentStatusStyle& appointmentStatusStyle(const qelString& code) {
    for (const qelAppointmentStatusStyle& s : appointmentStatusStyles())
        if (code.equalsNoCaseCStr(s.code)) return s;
    return appointmentStatusStyles().front();
}

// Measurements needed only during one paint; the rectangles that outlive it are members of the
// scheduler.
struct qelCalendarScheduler::Layout {
    int lineHeight = 0;
    qelRect titleBand, headerBand, grid;
    int visibleColumns = 1;
    int columnWidth = 0;
    int labelWidth = 0;
    int rowCount = 0;
};

qelCalendarScheduler::qelCalendarScheduler() { qelComponent::className = className(); }

qelCalendarScheduler::~qelCalendarScheduler() = default;

void qelCalendarScheduler::setTitle(const qelString& text) {
    title = text;
    repaint();
}

// Builds one row per quarter hour, with the closing time itself excluded: 9:00 to 17:00 gives
// quarters 36 to 67, so 32 rows, the last at 16:45. Minutes are rounded down to a quarter. Values
// out of range leave the existing rows untouched, while an end not later than the start within the
// same hour leaves no rows.
void qelCalendarScheduler::setHours(int startHour, int startMinute, int endHour, int endMinute) {
    if (startHour < 0 || startHour > 23 || endHour < 0 || endHour > 23 || startHour > endHour) return;
    if (startMinute < 0 || startMinute > 45 || endMinute < 0 || endMinute > 45) return;
    rows.clear();
    const int q0 = startHour * 4 + startMinute / 15, q1 = endHour * 4 + endMinute / 15;
    for (int q = q0; q < q1; ++q) {
        qelSchedulerTimeRow row;
        row.hour = q / 4;
        row.minute = (q % 4) * 15;
        row.minuteText = twoDigits(row.minute);
        // Hour 12 stays 12 and gets PM; 13 becomes 01 PM.
        row.label = twoDigits(row.hour <= 12 ? row.hour : row.hour - 12) + u":" + row.minuteText +
                    (row.hour < 12 ? u" AM" : u" PM");
        rows.push_back(row);
    }
    repaint();
}

// Appointments refer to columns by position, so they are dropped together with the columns. The
// rows and the selected appointment's key are kept.
void qelCalendarScheduler::clearAll() {
    columns.clear();
    items.clear();
    repaint();
}

void qelCalendarScheduler::clearAppointments() {
    items.clear();
    repaint();
}

// The order of the calls is the order of the columns on screen. A new column counts as working
// from quarter 0 to 96, the whole day, until setScheduleeHours narrows it.
void qelCalendarScheduler::addSchedulee(const qelString& scheduleeId, const qelString& name, const qelString& date,
                                        const qelColor& headerColour) {
    qelSchedulerColumn column;
    column.scheduleeId = scheduleeId;
    column.name = name;
    column.date = date;
    column.headerColour = headerColour;
    columns.push_back(column);
    repaint();
}

void qelCalendarScheduler::setScheduleeHours(const qelString& scheduleeId, const qelString& startTime,
                                             const qelString& endTime) {
    // Times that are not exactly four characters long are ignored, because quarterOf reads fixed
    // positions.
    if (startTime.length() != 4 || endTime.length() != 4) return;
    for (qelSchedulerColumn& column : columns)
        if (column.scheduleeId.equalsNoCase(scheduleeId)) {
            column.workStartQuarter = quarterOf(startTime);
            column.workEndQuarter = quarterOf(endTime);
            repaint();
            // Only the first column with this id gets the hours.
            return;
        }
}

// Attaches the appointment to the first column whose schedulee id matches, ignoring case. Without
// such a column nothing is stored and the answer is false. Appointment ids are not compared with
// those already present; findItem answers the first match.
bool qelCalendarScheduler::addAppointment(const qelString& date, const qelString& appointmentId,
                                          const qelString& scheduleeId, const qelString& customerId,
                                          const qelString& customerName, const qelString& serviceId,
                                          const qelString& serviceName, const qelString& appointmentType,
                                          const qelString& requestType, int startHour, int startMinute, int endHour,
                                          int endMinute, const qelString& status) {
    for (size_t c = 0; c < columns.size(); ++c) {
        if (!columns[c].scheduleeId.equalsNoCase(scheduleeId)) continue;
        qelSchedulerItem item;
        item.date = date;
        item.appointmentId = appointmentId;
        item.scheduleeId = scheduleeId;
        item.customerId = customerId;
        item.customerName = customerName;
        item.serviceId = serviceId;
        item.serviceName = serviceName;
        item.appointmentType = appointmentType;
        item.requestType = requestType;
        item.status = status;
        item.startHour = startHour;
        item.startMinute = startMinute;
        item.endHour = endHour;
        item.endMinute = endMinute;
        getMinutesBetween(startHour, startMinute, endHour, endMinute, &item.lengthMinutes);
        // This position stays right only while the columns are unchanged; new columns go to the
        // end and do not disturb it.
        item.columnIndex = static_cast<int>(c);
        items.push_back(item);
        repaint();
        return true;
    }
    return false;
}

int qelCalendarScheduler::getSelectedItem() const { return findItem(selectedAppointmentId); }

int qelCalendarScheduler::findItem(const qelString& appointmentId) const {
    // An empty key stands for no selection, so it must not match an item whose own id is empty.
    if (appointmentId.length() == 0) return -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].appointmentId.equalsNoCase(appointmentId)) return static_cast<int>(i);
    return -1;
}

// Searches the cells of the last paint. Cells below the last time row keep hour -1, so they do not
// match a real time.
bool qelCalendarScheduler::findCell(int columnIndex, int hour, int minute, int& x, int& y) const {
    for (const qelSchedulerCell& cell : cells)
        if (cell.columnIndex == columnIndex && cell.hour == hour && cell.minute == minute) {
            x = cell.rect.x + cell.rect.width / 2;
            y = cell.rect.y + cell.rect.height / 2;
            return true;
        }
    return false;
}

// --- geometry ---

void qelCalendarScheduler::layOut(qelDrawable* g, const qelRect& r, Layout& out) {
    // The line height is a divisor below, so it is kept at 1 or more.
    const int L = std::max(1, g->getLineHeight());
    out.lineHeight = L;
    out.titleBand = qelRect(r.x, r.y, r.width, std::max(L, 25));
    out.headerBand = qelRect(r.x, out.titleBand.getBottom() + 1, r.width, 3 * L);
    const int columnCount = static_cast<int>(columns.size());
    out.visibleColumns = std::max(1, std::min(columnCount, maxVisibleColumns));
    // At least 80 pixels are held back for the time labels, which also take the rest of the
    // division: a width of 580 with 3 columns gives columns of 166 and labels of 580 - 498 = 82.
    out.columnWidth = std::max(0, (r.width - 80) / out.visibleColumns);
    out.labelWidth = r.width - out.columnWidth * out.visibleColumns;
    const int space = r.getBottom() - (L + 4) - out.headerBand.getBottom() - 1;
    out.rowCount = std::max(0, space / L);
    // Pixels that do not fill a whole row go to the status bar. With a line height of 16 and a
    // space of 330 there are 20 rows, and the bar is 20 + 10 = 30 high.
    const int statusHeight = L + 4 + std::max(0, space % L);
    statusBar = qelRect(r.x, r.getBottom() + 1 - statusHeight, r.width, statusHeight);
    const int gridTop = out.headerBand.getBottom() + 1;
    out.grid = qelRect(r.x + out.labelWidth, gridTop, r.getRight() - (r.x + out.labelWidth) + 1,
                       std::max(0, statusBar.y - gridTop));
    // Without columns this becomes -1, which makes the visible range empty.
    lastVisibleColumn = std::min(firstVisibleColumn + out.visibleColumns - 1, columnCount - 1);

    const int tw = g->getTextWidth(u"Show Cancellations") + 30;
    cancellationsToggle = qelRect(out.titleBand.getRight() - tw, out.titleBand.y, tw, out.titleBand.height);
    detailsBox = qelRect(cancellationsToggle.x, cancellationsToggle.getBottom() + 2, cancellationsToggle.width,
                         statusBar.y - (cancellationsToggle.getBottom() + 2));
    if (firstVisibleColumn > 0 || lastVisibleColumn < columnCount - 1) {
        const int half = out.labelWidth / 2;
        leftArrow = qelRect(r.x, out.headerBand.y + 1, half, 3 * L - 2);
        rightArrow = qelRect(r.x + out.labelWidth - half, out.headerBand.y + 1, half, 3 * L - 2);
    } else {
        // Empty arrows tell paint, which tests their width, that every column fits and there is
        // nothing to scroll.
        leftArrow = qelRect();
        rightArrow = qelRect();
    }
}

// Finds the rows each appointment covers and its rectangle within the visible part of the grid. It
// relies on the row and header rectangles and on lastVisibleRow, so it must run after paintRows in
// the same paint. The flag is cleared first, so each early exit leaves the item not shown.
void qelCalendarScheduler::placeItems() {
    for (qelSchedulerItem& item : items) {
        item.shown = 0;
        const int start = item.startHour * 60 + item.startMinute, end = item.endHour * 60 + item.endMinute;
        if (end <= start) continue;
        int first = -1, last = -1;
        for (size_t i = 0; i < rows.size(); ++i) {
            const int t = rows[i].hour * 60 + rows[i].minute;
            // A start between two rows moves to the next one: 9:10 begins at the 9:15 row.
            if (first < 0 && t >= start) first = static_cast<int>(i);
            // The row at or after the end is not covered: an end of 9:30 makes 9:15 the last row,
            // and an end of 9:50 makes it 9:45.
            if (last < 0 && t >= end) last = static_cast<int>(i) - 1;
        }
        // No row starts at or after the appointment's start, so it lies too late for the grid.
        if (first < 0) continue;
        // An appointment running past the last row is cut off there.
        if (last < 0) last = static_cast<int>(rows.size()) - 1;
        // This drops an appointment that lies between two row starts: with rows from 9:00, 9:05 to
        // 9:10 gives first 1 and last 0.
        if (last < first) continue;
        item.firstRow = first;
        item.lastRow = last;
        if (last < firstVisibleRow || first > lastVisibleRow) continue;
        if (item.columnIndex < firstVisibleColumn || item.columnIndex > lastVisibleColumn) continue;
        if (item.columnIndex >= static_cast<int>(columns.size())) continue;
        const qelRect& header = columns[static_cast<size_t>(item.columnIndex)].headerRect;
        // A block partly scrolled out is clipped to the visible rows. The added pixel here, and
        // the one on the left, keep the grid lines uncovered.
        const int top = rows[static_cast<size_t>(std::max(first, firstVisibleRow))].rect.y + 1;
        const int bottom = rows[static_cast<size_t>(std::min(last, lastVisibleRow))].rect.getBottom();
        item.rect = qelRect(header.x + 1, top, header.width - 1, bottom - top + 1);
        item.shown = 1;
    }
}

// --- painting ---

void qelCalendarScheduler::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    g->clearRect(area);
    // Leaving here, before the cells are cleared, keeps the rectangles of the previous paint.
    if (!isShowing() || area.width <= 0 || area.height <= 0) return;
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    g->fillRectWithColor(area, getBackgroundColor());
    cells.clear();
    int hour = 0, minute = 0, second = 0;
    getCurrentTime(&hour, &minute, &second);

    Layout layout;
    layOut(g, area, layout);
    g->setTextColor(getForegroundColor());
    g->setTransparentText(1);
    g->drawTextInRect(title.length() ? title : qelString(u"A P P O I N T M E N T S"), layout.titleBand, 4, 1, 1);
    g->fillRectWithColor(layout.grid, themeAlternateRowColor());
    if (columns.empty()) g->drawTextInRect(u"No Schedulees Added", layout.headerBand, 4, 1, 1);
    // Only columns on screen get a header rectangle again in paintRows; without the reset,
    // scrolled-out ones would keep an old position.
    for (qelSchedulerColumn& column : columns) column.headerRect = qelRect();
    paintRows(g, layout, hour * 60 + minute);

    placeItems();
    qelString detailsText;
    paintItems(g, detailsText);
    paintStatusBand(g);

    g->setTextColor(getForegroundColor());
    g->drawButton(cancellationsToggle, showCancellations ? u"Hide Cancellations" : u"Show Cancellations", 1, 0, 0,
                  1, qelString(), 0, themeButtonBackgroundColor(), themeButtonForegroundColor(), 0, 0, 1);
    if (leftArrow.width > 0) {
        g->drawLeftArrowButton(leftArrow, firstVisibleColumn > 0);
        g->drawRightArrowButton(rightArrow, lastVisibleColumn < static_cast<int>(columns.size()) - 1);
    }
    // Drawn after the blocks because the box lies over the grid. The text is empty when the chosen
    // appointment was not painted, and then the box is left out.
    if (showFullDetails && detailsText.length() && detailsBox.height > 0) {
        g->fillRectWithColor(detailsBox, detailsFill);
        g->setTextColor(black);
        g->setFont(defaultFontName(), 8, 0, 0, 0);
        g->drawTextAligned(qelString(u"Selected Appointment\nFull Details:\n------------------\n") + detailsText,
                           detailsBox, 1);
        g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
        g->drawRectWithColor(detailsBox, grey);
    }
    g->drawRectWithColor(area, grey);
}

void qelCalendarScheduler::paintRows(qelDrawable* g, const Layout& layout, int now) {
    const int L = layout.lineHeight;
    const int rowTotal = static_cast<int>(rows.size());
    const int columnCount = static_cast<int>(columns.size());
    const qelRect& area = layout.titleBand;
    // Starts one below the first row, so that with no rows drawn the range is empty and placeItems
    // shows nothing.
    lastVisibleRow = firstVisibleRow - 1;
    for (int k = 0; k < layout.rowCount; ++k) {
        const int y = layout.grid.y + k * L;
        if (y + L - 1 > layout.grid.getBottom()) break;
        const int index = firstVisibleRow + k;
        // Lines below the last time row still get cells and grid lines, but no label.
        const bool exists = index < rowTotal;
        const qelRect label(area.x, y, layout.labelWidth, L);
        if (exists) {
            qelSchedulerTimeRow& row = rows[static_cast<size_t>(index)];
            row.rect = qelRect(label.getRight(), y, area.getRight() - label.getRight(), L);
            lastVisibleRow = index;
            const int t = row.hour * 60 + row.minute;
            // Highlights the quarter hour containing the current time: at 10:07, minute 607 falls
            // in the row covering 600 to 614.
            if (now >= t && now < t + 15) {
                g->fillSelectionRect(label);
                g->setTextColor(themeSelectionForegroundColor());
            } else if (row.minute == 0) {
                g->fillRectWithColor(label, hourFill);
                g->setTextColor(black);
            } else {
                g->fillHeaderRect(label);
                g->setTextColor(themeHeaderForegroundColor());
            }
            g->drawTextInRect((row.minute == 0 ? row.label : row.minuteText) + u"  ", label, 2, 1, 1);
            g->drawRectWithColor(label, grey);
        }
        for (int j = 0; j < layout.visibleColumns; ++j) {
            qelSchedulerCell cell;
            const int x = layout.grid.x + j * layout.columnWidth;
            cell.rect = qelRect(x, y, std::min(layout.columnWidth, area.getRight() + 1 - x), L);
            cell.columnIndex = firstVisibleColumn + j;
            cell.rowIndex = index;
            const bool columnExists = cell.columnIndex < columnCount;
            if (exists) {
                cell.hour = rows[static_cast<size_t>(index)].hour;
                cell.minute = rows[static_cast<size_t>(index)].minute;
            }
            // Stored even where no row or column exists; hour -1 or a column index past the end
            // marks such a cell.
            cells.push_back(cell);
            if (exists && columnExists) {
                const qelSchedulerColumn& column = columns[static_cast<size_t>(cell.columnIndex)];
                // Same scale as quarterOf, so the cell can be compared with the column's working
                // hours.
                const int q = cell.hour * 4 + cell.minute / 15;
                if (q >= column.workStartQuarter && q <= column.workEndQuarter) {
                    g->fillRectWithColor(cell.rect, cell.minute == 0 ? hourFill : getBackgroundColor());
                } else {
                    g->setTextColor(themeBorderColor());
                    g->drawTextInRect(u"OFF", cell.rect, 4, 1, 1);
                }
            }
            g->drawLineWithColor(cell.rect.x, cell.rect.y, cell.rect.getRight(), cell.rect.y, grey);
            g->drawLineWithColor(cell.rect.x, cell.rect.y, cell.rect.x, cell.rect.getBottom(), grey);
            // Headers are painted along with the first grid line, since they share its cells' x
            // and width. If not even one line fits, no header is drawn and the header rectangles
            // stay empty.
            if (k == 0 && columnExists) {
                qelSchedulerColumn& column = columns[static_cast<size_t>(cell.columnIndex)];
                column.headerRect = qelRect(cell.rect.x, layout.headerBand.y, cell.rect.width, 3 * L);
                const qelRect upper(cell.rect.x, layout.headerBand.y, cell.rect.width, 3 * L / 2);
                g->fillRectWithColor(upper, column.headerColour);
                g->drawRectWithColor(upper, grey);
                // The lower half takes the odd pixel: a line height of 15 gives a header of 45,
                // split into 22 and 23.
                const qelRect lower(cell.rect.x, upper.getBottom() + 1, cell.rect.width,
                                    layout.headerBand.getBottom() - upper.getBottom());
                g->fillHeaderRect(lower);
                g->setTextColor(themeHeaderForegroundColor());
                g->drawTextInRect(column.name, lower, 4, 1, 1);
                g->drawRectWithColor(lower, grey);
            }
        }
    }
}

// Puts line breaks only between parts that exist, so with neither customer nor service the text
// starts at the length in minutes.
qelString qelCalendarScheduler::blockText(const qelSchedulerItem& item) {
    qelString text = item.customerName;
    if (item.serviceName.length()) {
        if (text.length()) text += u"\n";
        text += item.serviceName;
    }
    if (text.length()) text += u"\n";
    return text + u"( " + qelString::fromInt(item.lengthMinutes) + u" Minutes )\n" + item.status;
}

void qelCalendarScheduler::paintItems(qelDrawable* g, qelString& detailsText) {
    // Looked up once by key, so the index fits the current items even after a refill.
    const int selected = getSelectedItem();
    for (size_t i = 0; i < items.size(); ++i) {
        const qelSchedulerItem& item = items[i];
        if (!item.shown) continue;
        // A hidden cancelled appointment keeps shown at 1, so that flag alone does not mean the
        // block was drawn.
        if (item.status.equalsNoCaseCStr(u"CANCELLED") && !showCancellations) continue;
        const qelAppointmentStatusStyle& style = appointmentStatusStyle(item.status);
        g->fillRectWithColor(item.rect, style.fill);
        g->setTextColor(style.text);
        if (static_cast<int>(i) == selected) {
            qelRect frame = item.rect;
            g->drawRectWithColor(frame, selectedFrame);
            // The second frame, one pixel further in, makes the border thicker; it is skipped when
            // the block is too small to shrink.
            if (frame.shrink(1)) g->drawRectWithColor(frame, selectedFrame);
        }
        const qelString text = blockText(item);
        g->setFont(defaultFontName(), 8, 0, 0, 0);
        g->drawTextAligned(text, item.rect, 1);
        g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
        // Reports the text back to paint, which draws the details box once all blocks are done.
        if (showFullDetails && item.appointmentId.equalsNoCase(fullDetailsAppointmentId)) detailsText = text;
        drawMarkers(g, item);
    }
}

void qelCalendarScheduler::drawMarkers(qelDrawable* g, const qelSchedulerItem& item) {
    const qelString& type = item.requestType;
    const qelRect& b = item.rect;
    int top = b.y + 2;
    // Markers shrink with blocks narrower or lower than 14 pixels.
    const int w = std::min(b.width, 14), h = std::min(b.height, 14);
    auto marker = [&](const qelRect& box, qelColor fill, qelColor letterColour, const char16_t* letter) {
        g->fillRectWithColor(box, fill);
        g->setTextColor(letterColour);
        g->drawTextInRect(letter, box, 4, 1, 1);
        g->drawRectWithColor(box, grey);
    };
    if (type.equalsNoCaseCStr(u"REQUEST") || type.equalsNoCaseCStr(u"REQUEST-STYLISTLEVEL")) {
        marker(qelRect(b.x + 2, top, w, h), qelColor(255, 0, 0), white, u"R");
        // Makes room for the second marker when both apply: for a block at y 100 with 14 pixel
        // markers, R sits at 102 and S at 117, while S alone sits at 103.
        top += h;
    }
    if (type.equalsNoCaseCStr(u"STYLISTLEVEL") || type.equalsNoCaseCStr(u"REQUEST-STYLISTLEVEL"))
        marker(qelRect(b.x + 2, top + 1, w, h), qelColor(255, 255, 0), black, u"S");
}

void qelCalendarScheduler::paintStatusBand(qelDrawable* g) {
    g->fillRectWithColor(statusBar, themeFooterBackgroundColor());
    g->setTextColor(themeFooterForegroundColor());
    int x = statusBar.x + 1;
    const int count = static_cast<int>(appointmentStatusStyles().size());
    for (int i = 0; i < count; ++i) {
        // A button that is not drawn must not keep the rectangle of an earlier paint.
        statusButtons[i] = qelRect();
        // The last status is the cancelled one, offered only while cancellations are shown.
        if (i == count - 1 && !showCancellations) continue;
        drawStatusButton(g, i, x);
        // Each button's width depends on its word, so the next position comes from the rectangle
        // just stored.
        x = statusButtons[i].getRight() + 10;
    }
    g->drawRectWithColor(statusBar, grey);
}

// Draws a colour swatch followed by the status word and stores the rectangle around both. A part
// that would reach the right end of the bar is not painted, but the rectangle is stored all the
// same, even beyond the bar.
void qelCalendarScheduler::drawStatusButton(qelDrawable* g, int index, int x) {
    const qelAppointmentStatusStyle& style = appointmentStatusStyles()[static_cast<size_t>(index)];
    const int S = statusBar.height;
    const qelRect swatch(x, statusBar.y + 1, S, S - 2);
    int right = swatch.getRight();
    if (swatch.getRight() < statusBar.getRight()) {
        g->fillRectWithColor(swatch, style.fill);
        const qelRect label(swatch.getRight() + 5, statusBar.y + 1, g->getTextWidth(style.word) + 5, S - 2);
        right = label.getRight();
        if (label.getRight() < statusBar.getRight()) {
            g->setTextColor(getForegroundColor());
            g->drawTextInRect(style.word, label, 0, 1, 1);
        }
    }
    // getRight is the last pixel inside, hence the added one: from x 10 to right 29 the width is
    // 20.
    statusButtons[index] = qelRect(x, statusBar.y + 1, right - x + 1, S - 2);
    g->drawRectWithColor(statusButtons[index], g->getTextColor());
}
