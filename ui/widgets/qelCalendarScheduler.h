#pragma once
// The appointment book: one day of appointments, one column per schedulee
// over quarter-hour rows between opening and closing time, a status band of
// six status buttons, a button that shows or hides cancelled appointments,
// and pop-up menus on column headers, appointments and free cells. The book
// stores nothing: every action goes to its listener.

#include <vector>

#include "foundation/qelColor.h"
#include "foundation/qelRect.h"
#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"
#include "ui/widgets/qelCalendarSchedulerListener.h"

struct qelSchedulerTimeRow {
    qelRect rect;
    qelString label;
    qelString minuteText;
    int hour = 0;
    int minute = 0;
};

struct qelSchedulerCell {
    qelRect rect;
    int rowIndex = 0;
    int columnIndex = 0;
    int hour = -1;
    int minute = -1;
};

struct qelSchedulerColumn {
    qelRect headerRect;
    qelString scheduleeId;
    qelString name;
    qelString date;
    qelColor headerColour;
    int workStartQuarter = 0;
    int workEndQuarter = 96;
};

struct qelSchedulerItem {
    qelRect rect;
    qelString date;
    qelString scheduleeId;
    qelString appointmentId;
    qelString customerId;
    qelString customerName;
    qelString serviceId;
    qelString serviceName;
    qelString appointmentType;
    qelString requestType;
    qelString status;
    int shown = 0;
    int firstRow = 0;
    int lastRow = 0;
    int lengthMinutes = 0;
    int columnIndex = 0;
    int startHour = 0;
    int startMinute = 0;
    int endHour = 0;
    int endMinute = 0;
};

// The six statuses in the order of the status buttons.
struct qelAppointmentStatusStyle {
    const char16_t* code;
    const char16_t* word;
    qelColor fill;
    qelColor text;
};
const std::vector<qelAppointmentStatusStyle>& appointmentStatusStyles();
// The style of a status code (ignoring case); unknown codes look "ACTIVE".
const qelAppointmentStatusStyle& appointmentStatusStyle(const qelString& code);

class qelCalendarScheduler : public qelComponent {
public:
    qelCalendarScheduler();
    ~qelCalendarScheduler() override;
    static qelString className() { return qelString(u"qelCalendarScheduler"); }

    void setListener(qelCalendarSchedulerListener* value) { listener = value; }
    void setVisitEditor(qelAppointmentVisitEditor* value) { visitEditor = value; }
    void setTitle(const qelString& text);
    void setDragEnabled(int flag) { dragEnabled = flag; }
    void setHours(int startHour, int startMinute, int endHour, int endMinute);
    void clearAll();
    void clearAppointments();
    void addSchedulee(const qelString& scheduleeId, const qelString& name, const qelString& date,
                      const qelColor& headerColour);
    void setScheduleeHours(const qelString& scheduleeId, const qelString& startTime, const qelString& endTime);
    bool addAppointment(const qelString& date, const qelString& appointmentId, const qelString& scheduleeId,
                        const qelString& customerId, const qelString& customerName, const qelString& serviceId,
                        const qelString& serviceName, const qelString& appointmentType, const qelString& requestType,
                        int startHour, int startMinute, int endHour, int endMinute, const qelString& status);

    void paint(qelDrawable* g, const qelRect& area) override;
    void mousePressed(MouseEvent* event) override;
    void mouseReleased(MouseEvent* event) override;
    void mouseDoubleClicked(MouseEvent* event) override;
    void mouseRightPressed(MouseEvent* event) override;
    void mouseMoved(MouseEvent* event) override;
    void mouseWheel(MouseEvent* event) override;
    void keyUp(KeyEvent* event) override;
    void keyDown(KeyEvent* event) override;
    void keyPageUp(KeyEvent* event) override;
    void keyPageDown(KeyEvent* event) override;
    void keyLeft(KeyEvent* event) override;
    void keyRight(KeyEvent* event) override;
    void keyHome(KeyEvent* event) override;
    void keyEnd(KeyEvent* event) override;
    void keyEscape(KeyEvent* event) override;

    bool newAppointmentAt(const qelSchedulerCell& cell);
    bool editAppointment(const qelSchedulerItem& item);
    // One step of dragging: the block follows the pointer on screen only.
    bool moveItemTo(qelSchedulerItem& item, int hour, int minute, int columnIndex);
    bool scrollRowsDown(int n);

    // --- what the last paint laid out, and the state the mouse and keys keep ---
    const std::vector<qelSchedulerTimeRow>& getRows() const { return rows; }
    const std::vector<qelSchedulerCell>& getCells() const { return cells; }
    const std::vector<qelSchedulerColumn>& getColumns() const { return columns; }
    const std::vector<qelSchedulerItem>& getItems() const { return items; }
    // The index of the selected item, -1 when none.
    int getSelectedItem() const;
    const qelString& getSelectedAppointmentId() const { return selectedAppointmentId; }
    const qelRect& getStatusButton(int index) const { return statusButtons[index]; }
    const qelRect& getCancellationsToggle() const { return cancellationsToggle; }
    const qelRect& getLeftArrow() const { return leftArrow; }
    const qelRect& getRightArrow() const { return rightArrow; }
    int isShowingCancellations() const { return showCancellations; }
    int isLinkMode() const { return linkSourceAppointmentId.length() > 0; }
    int isDragging() const { return dragging; }
    int getFirstVisibleRow() const { return firstVisibleRow; }
    int getLastVisibleRow() const { return lastVisibleRow; }
    int getFirstVisibleColumn() const { return firstVisibleColumn; }
    int getLastVisibleColumn() const { return lastVisibleColumn; }
    // The centre of the cell of that column showing that time, false when it
    // is not on screen.
    bool findCell(int columnIndex, int hour, int minute, int& x, int& y) const;
    // The index of the item of that appointment, -1 when none.
    int findItem(const qelString& appointmentId) const;

private:
    struct Layout;
    void layOut(qelDrawable* g, const qelRect& area, Layout& out);
    void placeItems();
    void paintRows(qelDrawable* g, const Layout& layout, int now);
    void paintItems(qelDrawable* g, qelString& detailsText);
    void paintStatusBand(qelDrawable* g);
    void drawStatusButton(qelDrawable* g, int index, int x);
    static qelString blockText(const qelSchedulerItem& item);
    void drawMarkers(qelDrawable* g, const qelSchedulerItem& item);

    int hitItem(int px, int py, bool skipUndrawnCancelled, bool skipCancelled, bool* cancelledHit) const;
    const qelSchedulerCell* cellAt(int px, int py, bool strictlyInside) const;
    bool isFreeWorkingCell(const qelSchedulerCell& cell) const;
    void select(int index);
    void endLinkMode() { linkSourceAppointmentId = qelString(); }
    bool pressStatusButton(int px, int py);
    bool pressHeaderControls(int px, int py);
    void openItemMenu(MouseEvent* event, int index);
    void openColumnMenu(MouseEvent* event, const qelSchedulerColumn& column);
    void runMenuChoice(int choice, int index, const std::vector<qelString>& hostTexts);
    bool askYes(const char16_t* text, const char16_t* title);
    void reloadAndRepaint();
    void finishDrag();
    void moveSelectedColumn(int step);
    bool storeVisit(SchedulerVisit& visit);
    void offerColumns(SchedulerVisit& visit) const;

    std::vector<qelSchedulerTimeRow> rows;
    std::vector<qelSchedulerCell> cells;
    std::vector<qelSchedulerColumn> columns;
    std::vector<qelSchedulerItem> items;
    qelCalendarSchedulerListener* listener = nullptr;
    qelAppointmentVisitEditor* visitEditor = nullptr;
    qelString title;
    qelRect leftArrow, rightArrow;
    qelRect statusBar;
    qelRect statusButtons[6];
    int showFullDetails = 0;
    qelString fullDetailsAppointmentId;
    int showCancellations = 0;
    qelRect cancellationsToggle;
    qelRect detailsBox;
    int pointerX = -1, pointerY = -1;
    // The selection is kept by key, so that it names the same appointment
    // after every refill of the items.
    qelString selectedAppointmentId;
    int maxVisibleColumns = 5;
    int firstVisibleRow = 0;
    int lastVisibleRow = -1;
    int firstVisibleColumn = 0;
    int lastVisibleColumn = -1;
    int dragging = 0;
    int dragEnabled = 0;
    // Where the dragged block was when the press took it.
    int dragFromColumn = -1, dragFromHour = 0, dragFromMinute = 0;
    qelString linkSourceAppointmentId;
};
