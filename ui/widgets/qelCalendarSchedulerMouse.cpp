// The appointment book's mouse, keys, pop-up menus, status buttons and the
// new and edit appointment dialogs.

#include <algorithm>

#include "foundation/qelDateTime.h"
#include "ui/core/KeyEvent.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/qelWindow.h"
#include "ui/widgets/qelCalendarScheduler.h"
#include "ui/widgets/qelPopupMenu.h"

namespace {
// Menu item ids, which runMenuChoice switches on. The host's own texts are numbered from
// HostCommandBase upwards, so text k gets 1000 + k and the third one is 1002. A new fixed id has
// to stay below 1000 or it would collide with them.
enum MenuCommand {
    EditCommand = 1,
    MoveCommand = 2,
    CancelCommand = 3,
    UnlinkCommand = 4,
    LinkCommand = 5,
    DeleteCommand = 6,
    DetailsCommand = 999,
    HostCommandBase = 1000,
};

// The border itself does not count: a rectangle with x = 10 and right edge 50 accepts 11 to 49. A
// press exactly on the line between two cells therefore chooses neither.
bool strictlyInside(const qelRect& r, int x, int y) {
    return x > r.x && x < r.getRight() && y > r.y && y < r.getBottom();
}
bool isCancelled(const qelSchedulerItem& item) { return item.status.equalsNoCaseCStr(u"CANCELLED"); }
}  // namespace

// Searches from the end of items, so where blocks overlap the later one wins. skipCancelled passes
// over cancelled appointments altogether, skipUndrawnCancelled only while showCancellations is
// off. cancelledHit is set to true but not reset here, so the caller must start it at false.
// Returns -1 when nothing is hit.
int qelCalendarScheduler::hitItem(int px, int py, bool skipUndrawnCancelled, bool skipCancelled,
                                  bool* cancelledHit) const {
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        const qelSchedulerItem& item = items[static_cast<size_t>(i)];
        if (!item.shown || !item.rect.contains(px, py)) continue;
        if (isCancelled(item)) {
            if (cancelledHit) *cancelledHit = true;
            if (skipCancelled || (skipUndrawnCancelled && !showCancellations)) continue;
        }
        return i;
    }
    return -1;
}

// The result points into cells and is good only as long as that list is unchanged. With inside
// set, a point on a cell's border finds nothing; without it, the cell's contains decides.
const qelSchedulerCell* qelCalendarScheduler::cellAt(int px, int py, bool inside) const {
    for (const qelSchedulerCell& cell : cells)
        if (inside ? strictlyInside(cell.rect, px, py) : cell.rect.contains(px, py)) return &cell;
    return nullptr;
}

// Checks that the cell has a real row, hour and column and lies in the column's working time. It
// does not look at appointments; the press handlers try hitItem first and come here only when that
// found none.
bool qelCalendarScheduler::isFreeWorkingCell(const qelSchedulerCell& cell) const {
    if (cell.rowIndex >= static_cast<int>(rows.size()) || cell.hour < 0) return false;
    if (cell.columnIndex < 0 || cell.columnIndex >= static_cast<int>(columns.size())) return false;
    const qelSchedulerColumn& column = columns[static_cast<size_t>(cell.columnIndex)];
    // Quarter of the day: 9:30 gives 9 * 4 + 2 = 38. Both working limits are inclusive, so a
    // column with workEndQuarter 38 still accepts the 9:30 cell.
    const int q = cell.hour * 4 + cell.minute / 15;
    return q >= column.workStartQuarter && q <= column.workEndQuarter;
}

// The selection is kept as an appointment id, not an index, so it does not depend on the order of
// items, which a reload may change. An index out of range, such as -1, clears it.
void qelCalendarScheduler::select(int index) {
    selectedAppointmentId =
        index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)].appointmentId
                                                             : qelString();
}

bool qelCalendarScheduler::askYes(const char16_t* text, const char16_t* title) {
    return askQuestion(text, title, 5) == 1;
}

void qelCalendarScheduler::reloadAndRepaint() {
    if (listener) listener->reloadAppointments();
    repaint();
}

// Returns true when the press was used up. An arrow with no further column to show counts as not
// hit: with 10 columns and lastVisibleColumn 9 the right arrow returns false, and mousePressed
// goes on with the press.
bool qelCalendarScheduler::pressHeaderControls(int px, int py) {
    if (leftArrow.contains(px, py) && firstVisibleColumn >= 1) {
        endLinkMode();
        --firstVisibleColumn;
    } else if (rightArrow.contains(px, py) && lastVisibleColumn < static_cast<int>(columns.size()) - 1) {
        endLinkMode();
        ++firstVisibleColumn;
    } else if (cancellationsToggle.contains(px, py)) {
        endLinkMode();
        showCancellations = !showCancellations;
    } else {
        return false;
    }
    repaint();
    return true;
}

// Returns true for a press on a button even if nothing is selected or the user declines. Otherwise
// mousePressed would carry on and clear the selection.
bool qelCalendarScheduler::pressStatusButton(int px, int py) {
    const auto& styles = appointmentStatusStyles();
    for (size_t i = 0; i < styles.size(); ++i) {
        // Buttons and styles are matched by index, so statusButtons needs an entry for each style,
        // in the same order.
        if (!statusButtons[i].contains(px, py)) continue;
        endLinkMode();
        const int selected = getSelectedItem();
        if (selected < 0) return true;
        const qelString question = qelString(u"Change the status of the selected appointment to [") + styles[i].word +
                                   u"] ?";
        if (askQuestion(question, u"Confirm Status Change", 5) != 1) return true;
        if (listener->changeAppointmentStatus(items[static_cast<size_t>(selected)].appointmentId, styles[i].code))
            reloadAndRepaint();
        return true;
    }
    return false;
}

// The order of the tests matters. The header controls work without a listener, the status buttons
// need the current selection, and only after both is the selection cleared and the press taken as
// one on an appointment or a cell.
void qelCalendarScheduler::mousePressed(MouseEvent* event) {
    requestFocus();
    pointerX = event->x;
    pointerY = event->y;
    showFullDetails = 0;
    dragging = 0;
    if (pressHeaderControls(pointerX, pointerY)) return;
    if (!listener) return;
    if (pressStatusButton(pointerX, pointerY)) return;
    select(-1);
    if (!listener->canEditAppointments()) {
        repaint();
        return;
    }
    // Cancelled appointments are passed over, so they can be neither dragged nor chosen as a link
    // target, and a press on one reaches whatever lies beneath it.
    const int hit = hitItem(pointerX, pointerY, false, true, nullptr);
    if (hit >= 0 && isLinkMode()) {
        const qelSchedulerItem& item = items[static_cast<size_t>(hit)];
        // A press on the source appointment itself links nothing and leaves link mode on, so the
        // user can still choose another.
        if (!item.appointmentId.equalsNoCase(linkSourceAppointmentId)) {
            // Copied first, because the source id belongs to the link mode that the next line
            // ends.
            const qelString source = linkSourceAppointmentId;
            endLinkMode();
            if (listener->linkAppointments(source, item.appointmentId)) listener->reloadAppointments();
        }
        repaint();
        return;
    }
    if (hit >= 0) {
        select(hit);
        const qelSchedulerItem& item = items[static_cast<size_t>(hit)];
        // From here mouseMoved shifts the block. The place it started from is kept so that
        // finishDrag can tell whether it moved at all and put it back if the host refuses.
        dragging = 1;
        dragFromColumn = item.columnIndex;
        dragFromHour = item.startHour;
        dragFromMinute = item.startMinute;
        repaint();
        return;
    }
    repaint();
    const qelSchedulerCell* cell = cellAt(pointerX, pointerY, true);
    // While the host is in move mode, a press inside a working cell with no appointment hit drops
    // the waiting appointment there.
    if (cell && isFreeWorkingCell(*cell) && listener->isMoveModeActive())
        listener->placeMovedAppointment(columns[static_cast<size_t>(cell->columnIndex)].scheduleeId, cell->hour,
                                        cell->minute);
}

void qelCalendarScheduler::mouseReleased(MouseEvent*) {
    pointerX = pointerY = -1;
    finishDrag();
    repaint();
}

// Ends a move that moveItemTo has so far made only in items. Both the mouse release and the arrow
// keys come through here; a block that is back at its starting place is not sent to the host.
void qelCalendarScheduler::finishDrag() {
    if (!dragging) return;
    // Cleared before the host is called, because the host may ask the user something, and mouse
    // events arriving meanwhile must not go on dragging the block.
    dragging = 0;
    const int index = getSelectedItem();
    if (index < 0 || !listener) return;
    qelSchedulerItem& item = items[static_cast<size_t>(index)];
    if (item.columnIndex == dragFromColumn && item.startHour == dragFromHour && item.startMinute == dragFromMinute)
        return;
    // Stored once, where the block was let go; the host checks and asks.
    const qelSchedulerItem moved = item;
    // The arguments come from a copy because the host may reload the appointments during this
    // call, which could leave the reference into items dangling.
    const int stored = listener->moveAppointment(moved.date, moved.scheduleeId, moved.appointmentId, moved.startHour,
                                                 moved.startMinute, moved.endHour, moved.endMinute,
                                                 moved.lengthMinutes);
    // Looked up again by id, since the index from before the call may now belong to another
    // appointment or to none.
    const int again = findItem(moved.appointmentId);
    if (!stored && again >= 0 && dragFromColumn >= 0 && dragFromColumn < static_cast<int>(columns.size())) {
        qelSchedulerItem& back = items[static_cast<size_t>(again)];
        // After a refusal the block returns to its old column and start, and the end is worked out
        // from its length: a 45 minute block put back at 10:00 ends at 10:45.
        const int length = back.lengthMinutes;
        back.columnIndex = dragFromColumn;
        back.scheduleeId = columns[static_cast<size_t>(dragFromColumn)].scheduleeId;
        back.startHour = dragFromHour;
        back.startMinute = dragFromMinute;
        addMinutesToTime(dragFromHour, dragFromMinute, length, &back.endHour, &back.endMinute);
    }
}

void qelCalendarScheduler::mouseMoved(MouseEvent* event) {
    if (!dragEnabled || !listener) return;
    // A release lost to a dialog must not leave the block following the pointer.
    if (dragging && !event->leftButtonDown) dragging = 0;
    if (!dragging) return;
    pointerX = event->x;
    pointerY = event->y;
    const int index = getSelectedItem();
    if (index < 0) return;
    // Borders count here, unlike for a press, so the block does not stall while the pointer
    // crosses the line between two cells.
    const qelSchedulerCell* cell = cellAt(pointerX, pointerY, false);
    if (!cell || cell->hour == -1 || cell->minute == -1) return;
    if (moveItemTo(items[static_cast<size_t>(index)], cell->hour, cell->minute, cell->columnIndex)) repaint();
}

// Changes the item in memory and stores nothing. Returns false when the column is out of range or
// the place is the same, which spares mouseMoved a repaint for movement within one cell.
bool qelCalendarScheduler::moveItemTo(qelSchedulerItem& item, int hour, int minute, int columnIndex) {
    if (columnIndex < 0 || columnIndex >= static_cast<int>(columns.size())) return false;
    if (hour == item.startHour && minute == item.startMinute && columnIndex == item.columnIndex) return false;
    // The length is taken from start and end, then written back to lengthMinutes. A 9:00 to 9:45
    // block moved to 13:30 has duration 45 and newEnd 810 + 45 = 855, which gives 14:15.
    const int duration = (item.endHour * 60 + item.endMinute) - (item.startHour * 60 + item.startMinute);
    const int newEnd = hour * 60 + minute + duration;
    item.columnIndex = columnIndex;
    item.scheduleeId = columns[static_cast<size_t>(columnIndex)].scheduleeId;
    item.startHour = hour;
    item.startMinute = minute;
    item.endHour = newEnd / 60;
    item.endMinute = newEnd - item.endHour * 60;
    item.lengthMinutes = duration;
    return true;
}

void qelCalendarScheduler::mouseDoubleClicked(MouseEvent* event) {
    requestFocus();
    pointerX = event->x;
    pointerY = event->y;
    showFullDetails = 0;
    endLinkMode();
    // The first press of the double click may have started a drag on this appointment; it must not
    // go on behind the dialog.
    dragging = 0;
    if (leftArrow.contains(pointerX, pointerY) || rightArrow.contains(pointerX, pointerY)) {
        // The second click of a quick pair scrolls once more, so fast clicking on an arrow is not
        // lost.
        pressHeaderControls(pointerX, pointerY);
        return;
    }
    if (!listener || !listener->canEditAppointments()) return;
    bool cancelledHit = false;
    const int hit = hitItem(pointerX, pointerY, false, true, &cancelledHit);
    if (hit >= 0) {
        editAppointment(items[static_cast<size_t>(hit)]);
        return;
    }
    // A cancelled appointment that is on show blocks the cell beneath it. While cancellations are
    // hidden it is treated as absent, and a new appointment can be made there.
    if (cancelledHit && showCancellations) return;
    if (!listener->canCreateAppointments()) return;
    const qelSchedulerCell* cell = cellAt(pointerX, pointerY, true);
    if (cell && isFreeWorkingCell(*cell)) newAppointmentAt(*cell);
}

// Column headers are tried first, then appointments, then free cells. Cancelled appointments do
// get a menu here, provided cancellations are being shown.
void qelCalendarScheduler::mouseRightPressed(MouseEvent* event) {
    if (!listener) return;
    pointerX = event->x;
    pointerY = event->y;
    showFullDetails = 0;
    endLinkMode();
    dragging = 0;
    for (const qelSchedulerColumn& column : columns)
        if (column.headerRect.contains(pointerX, pointerY)) {
            openColumnMenu(event, column);
            return;
        }
    select(-1);
    const int hit = hitItem(pointerX, pointerY, true, false, nullptr);
    if (hit >= 0) {
        openItemMenu(event, hit);
        return;
    }
    repaint();
    if (!listener->canCreateAppointments()) return;
    const qelSchedulerCell* cell = cellAt(pointerX, pointerY, true);
    if (!cell || !isFreeWorkingCell(*cell)) return;
    // Copied because cell points into cells, and that list may change while the menu is open.
    const qelSchedulerCell chosen = *cell;
    qelPopupMenu menu;
    menu.addItem(u"New Appointment", 1, 1);
    if (menu.show(event->screenX, event->screenY, getWindow()) == 1) newAppointmentAt(chosen);
}

void qelCalendarScheduler::openColumnMenu(MouseEvent* event, const qelSchedulerColumn& column) {
    const qelString scheduleeId = column.scheduleeId;
    const std::vector<qelString> texts = listener->getScheduleeMenuItems(scheduleeId);
    if (texts.empty()) return;
    qelPopupMenu menu;
    // Ids start at 1, so a result of 0 can stand for no choice; id 3 leads back to texts[2].
    for (size_t k = 0; k < texts.size(); ++k) menu.addItem(texts[k], static_cast<int>(k) + 1, 1);
    const int chosen = menu.show(event->screenX, event->screenY, getWindow());
    if (chosen >= 1 && chosen <= static_cast<int>(texts.size()))
        listener->scheduleeMenuItemChosen(texts[static_cast<size_t>(chosen - 1)], scheduleeId);
}

void qelCalendarScheduler::openItemMenu(MouseEvent* event, int index) {
    const qelSchedulerItem item = items[static_cast<size_t>(index)];
    const bool cancelled = isCancelled(item);
    const bool canEdit = listener->canEditAppointments();
    // Without the right to edit, the menu still opens for a user who may cancel, but then only on
    // an appointment not yet cancelled.
    if (!canEdit && !(listener->canCancelAppointments() && !cancelled)) return;
    select(index);
    repaint();
    qelPopupMenu menu;
    menu.addItem(u"Show Appointment Full Details", DetailsCommand, 1);
    if (!cancelled) {
        if (canEdit) menu.addItem(u"Edit Appointment", EditCommand, 1);
        if (listener->canMoveAppointments()) menu.addItem(u"Move Appointment", MoveCommand, 1);
        if (listener->canCancelAppointments()) {
            menu.addSeparator();
            menu.addItem(u"Cancel Appointment", CancelCommand, 1);
        }
        if (listener->isAppointmentLinked(item.appointmentId)) {
            menu.addSeparator();
            menu.addItem(u"Unlink Appointment", UnlinkCommand, 1);
        }
        if (listener->canLinkAppointment(item.appointmentId)) {
            menu.addSeparator();
            menu.addItem(u"Link Appointment", LinkCommand, 1);
        }
    }
    if (listener->canDeleteAppointments()) {
        // A cancelled appointment has just the details entry above this point, so the separator is
        // left out.
        if (!cancelled) menu.addSeparator();
        menu.addItem(u"Delete Permanently", DeleteCommand, 1);
    }
    const std::vector<qelString> hostTexts = listener->getAppointmentMenuItems(item.appointmentId, item.status);
    if (!hostTexts.empty()) {
        menu.addSeparator();
        for (size_t k = 0; k < hostTexts.size(); ++k)
            menu.addItem(hostTexts[k], HostCommandBase + static_cast<int>(k), 1);
    }
    // The same hostTexts that filled the menu is handed on, since the chosen id is an index into
    // it.
    runMenuChoice(menu.show(event->screenX, event->screenY, getWindow()), index, hostTexts);
}

void qelCalendarScheduler::runMenuChoice(int choice, int index, const std::vector<qelString>& hostTexts) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    // A copy, because the host calls and reloads below may replace items while id and the other
    // values are still in use.
    const qelSchedulerItem item = items[static_cast<size_t>(index)];
    const qelString& id = item.appointmentId;
    switch (choice) {
        case EditCommand:
            editAppointment(item);
            select(-1);
            repaint();
            return;
        case MoveCommand:
            // This only begins the move; mousePressed completes it through placeMovedAppointment
            // once the user presses a suitable cell.
            listener->startAppointmentMove(id);
            return;
        case CancelCommand:
            if (askYes(u"Are you sure you want to cancel the selected appointment?",
                       u"Confirm Appointment Cancellation") &&
                listener->cancelAppointment(id))
                reloadAndRepaint();
            return;
        case UnlinkCommand:
            if (askYes(u"The appointment will be unlinked from its sibling(s), are you sure you want to unlink it?",
                       u"Confirm Unlinking") &&
                listener->unlinkAppointment(id))
                reloadAndRepaint();
            return;
        case LinkCommand:
            // Remembered until the user presses another appointment, which mousePressed then links
            // to this one.
            linkSourceAppointmentId = id;
            showInfoMessage(u"Click the appointment that you wish to link this appointment to", qelString());
            return;
        case DeleteCommand:
            if (askYes(u"The appointment will be permanently deleted, are you sure you want to delete it?",
                       u"Confirm Deletion") &&
                listener->deleteAppointment(id))
                reloadAndRepaint();
            return;
        case DetailsCommand:
            fullDetailsAppointmentId = id;
            showFullDetails = 1;
            repaint();
            return;
        default:
            break;
    }
    // A menu closed without a choice gives a k below zero if it returns 0 (0 - 1000), so nothing
    // is sent to the host.
    const int k = choice - HostCommandBase;
    if (k >= 0 && k < static_cast<int>(hostTexts.size()) &&
        listener->appointmentMenuItemChosen(hostTexts[static_cast<size_t>(k)], id, item.customerId, item.status))
        reloadAndRepaint();
}

// --- keys and wheel ---

bool qelCalendarScheduler::scrollRowsDown(int n) {
    const int R = static_cast<int>(rows.size());
    const int first = firstVisibleRow, last = lastVisibleRow;
    if (last >= R - 1) return false;
    // The number of rows on show is kept while the end is capped. With 40 rows, 25 to 34 visible
    // and n = 10, newLast is 39 rather than 44 and the first row becomes 39 - 9 = 30.
    const int newLast = std::min(last + n, R - 1);
    firstVisibleRow = std::max(0, newLast - (last - first));
    return true;
}

// One wheel event scrolls one row, however large the delta. The key handlers are called with a
// null event, so they must not read it.
void qelCalendarScheduler::mouseWheel(MouseEvent* event) {
    if (event->wheelDelta > 0) keyUp(nullptr);
    if (event->wheelDelta < 0) keyDown(nullptr);
}

void qelCalendarScheduler::keyUp(KeyEvent*) {
    if (firstVisibleRow <= 0) return;
    --firstVisibleRow;
    repaint();
}

void qelCalendarScheduler::keyDown(KeyEvent*) {
    if (scrollRowsDown(1)) repaint();
}

void qelCalendarScheduler::keyPageUp(KeyEvent*) {
    if (firstVisibleRow <= 0) return;
    // Goes back by the number of rows on show: from 20 to 29 the first row becomes 10, and from 5
    // to 14 it stops at 0.
    firstVisibleRow = std::max(0, firstVisibleRow - (lastVisibleRow - firstVisibleRow + 1));
    repaint();
}

void qelCalendarScheduler::keyPageDown(KeyEvent*) {
    if (scrollRowsDown(lastVisibleRow - firstVisibleRow + 1)) repaint();
}

void qelCalendarScheduler::keyHome(KeyEvent*) {
    if (firstVisibleRow <= 0) return;
    firstVisibleRow = 0;
    repaint();
}

void qelCalendarScheduler::keyEnd(KeyEvent*) {
    const int R = static_cast<int>(rows.size());
    if (lastVisibleRow >= R - 1) return;
    firstVisibleRow = std::max(0, R - (lastVisibleRow - firstVisibleRow + 1));
    repaint();
}

// With an appointment selected, the left and right keys move it by a column; otherwise they scroll
// the columns.
void qelCalendarScheduler::keyLeft(KeyEvent*) {
    if (getSelectedItem() >= 0) return moveSelectedColumn(-1);
    if (firstVisibleColumn < 1) return;
    --firstVisibleColumn;
    repaint();
}

void qelCalendarScheduler::keyRight(KeyEvent*) {
    if (getSelectedItem() >= 0) return moveSelectedColumn(1);
    if (lastVisibleColumn >= static_cast<int>(columns.size()) - 1) return;
    ++firstVisibleColumn;
    repaint();
}

// A selected appointment moved to the next column is stored as a drag is.
void qelCalendarScheduler::moveSelectedColumn(int step) {
    // Both callers have already found a selection, so the index is not tested again here.
    const int index = getSelectedItem();
    if (!listener || !listener->canEditAppointments()) return;
    qelSchedulerItem& item = items[static_cast<size_t>(index)];
    const int target = item.columnIndex + step;
    if (target < 0 || target >= static_cast<int>(columns.size())) return;
    // finishDrag compares with these values and restores from them, so they must be set before the
    // item is changed.
    dragFromColumn = item.columnIndex;
    dragFromHour = item.startHour;
    dragFromMinute = item.startMinute;
    moveItemTo(item, item.startHour, item.startMinute, target);
    // Scrolls by as much as is needed to keep the moved appointment in view.
    if (target < firstVisibleColumn) firstVisibleColumn = target;
    if (target > lastVisibleColumn) ++firstVisibleColumn;
    // Without this flag finishDrag returns at once and the move would not be stored.
    dragging = 1;
    finishDrag();
    repaint();
}

void qelCalendarScheduler::keyEscape(KeyEvent*) {
    if (getSelectedItem() < 0) return;
    select(-1);
    repaint();
}

// --- the appointment dialog ---

void qelCalendarScheduler::offerColumns(SchedulerVisit& visit) const {
    for (const qelSchedulerColumn& column : columns) visit.providers.emplace_back(column.scheduleeId, column.name);
}

// Returns true once the user has confirmed the dialog. With no visitEditor installed it does
// nothing and returns false.
bool qelCalendarScheduler::newAppointmentAt(const qelSchedulerCell& cell) {
    dragging = 0;
    if (cell.columnIndex < 0 || cell.columnIndex >= static_cast<int>(columns.size())) {
        showErrorMessage(u"Error retrieving the calendar date", qelString());
        return false;
    }
    if (!visitEditor) return false;
    const qelSchedulerColumn& column = columns[static_cast<size_t>(cell.columnIndex)];
    SchedulerVisit visit;
    visit.title = u"New Appointment";
    offerColumns(visit);
    visit.appointmentDate = column.date;
    visit.preselectedProviderId = column.scheduleeId;
    visit.startHour = cell.hour;
    visit.startMinute = cell.minute;
    visit.lengthMinutes = 15;
    if (!visitEditor->editVisit(this, listener, visit)) return false;
    storeVisit(visit);
    // Runs even if the host refused some of the lines, so the book shows what was really stored.
    reloadAndRepaint();
    return true;
}

// The first line heads the visit's chain; every later line links to it.
bool qelCalendarScheduler::storeVisit(SchedulerVisit& visit) {
    if (!listener) return false;
    qelString linkId;
    bool all = true;
    for (const AppointmentServiceRow& row : visit.rows) {
        qelString newId;
        const int stored = listener->addAppointment(
            row.appointmentDate, row.serviceProviderId, visit.customerId, visit.customerName, row.serviceID,
            row.serviceName, row.appointmentType, row.requestType, row.startHour, row.startMinute, row.endHour,
            row.endMinute, linkId, newId);
        // A refused line does not stop the loop; the remaining lines are still tried and the
        // result is false.
        all = all && stored;
        // The first line is sent with an empty link id. If it comes back as A, the second and
        // third lines are both linked to A, not to one another. If a line yields no id, the next
        // one is sent unlinked too.
        if (linkId.length() == 0) linkId = newId;
    }
    return all;
}

bool qelCalendarScheduler::editAppointment(const qelSchedulerItem& item) {
    dragging = 0;
    if (!listener || !visitEditor) return false;
    // Copied before the host is called, since item may be an element of items, which a reload can
    // replace.
    const qelString appointmentId = item.appointmentId;
    std::vector<SchedulerChainEntry> chain;
    if (!listener->loadAppointmentChain(appointmentId, chain) || chain.empty()) return false;
    SchedulerVisit visit;
    visit.title = u"Edit Appointment";
    offerColumns(visit);
    for (const SchedulerChainEntry& entry : chain) {
        AppointmentServiceRow row;
        row.appointmentId = entry.appointmentId;
        row.appointmentDate = entry.date;
        row.serviceProviderId = entry.scheduleeId;
        // The chain carries only the schedulee's id, so the name is taken from the columns; it
        // stays empty for someone who has no column in the book.
        for (const qelSchedulerColumn& column : columns)
            if (column.scheduleeId.equalsNoCase(entry.scheduleeId)) {
                row.serviceProviderName = column.name;
                break;
            }
        row.serviceID = entry.serviceId;
        row.serviceName = entry.serviceName;
        row.appointmentType = entry.appointmentType;
        row.requestType = entry.requestType;
        splitTime(entry.time, &row.startHour, &row.startMinute);
        row.duration = entry.lengthMinutes;
        // The end is derived, not loaded: a 10:30 start with 45 minutes gives 11:15.
        addMinutesToTime(row.startHour, row.startMinute, row.duration, &row.endHour, &row.endMinute);
        visit.rows.push_back(row);
    }
    // The first entry supplies the customer, date and start for the whole visit; the test for an
    // empty chain above makes front() valid.
    const SchedulerChainEntry& head = chain.front();
    visit.appointmentDate = head.date;
    visit.preselectedProviderId = head.scheduleeId;
    visit.customerId = head.customerId;
    visit.customerName = head.customerName;
    visit.customerTelephone = head.telephone;
    splitTime(head.time, &visit.startHour, &visit.startMinute);
    visit.lengthMinutes = head.lengthMinutes;
    if (!visitEditor->editVisit(this, listener, visit)) return false;
    // The clicked appointment's id tells the host which chain is meant, while the ids inside the
    // rows separate edited lines from new ones.
    listener->updateAppointmentChain(appointmentId, visit.customerId, visit.customerName, visit.rows);
    reloadAndRepaint();
    return true;
}
