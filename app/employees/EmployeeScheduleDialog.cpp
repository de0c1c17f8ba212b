/*
 * Shows and edits work hours in one grid that has two modes, switched by showAllEmployees: all
 * employees on the selected day, or the seven days of scheduleEmployeeId. The constructor prepares
 * the lines of both modes once, and fillGrid clears their times, merges in the stored rows and
 * rebuilds the grid. An edited cell comes back through dataChanged to saveRow, which finds the
 * employee and the stored row by the key columns of the grid row. Changing the mode, the employee
 * or the day only sets the state and calls fillGrid again.
 */
#include "app/employees/EmployeeScheduleDialog.h"

#include "app/products/GridColumns.h"
#include "app/shell/GridSelection.h"
#include "app/shell/RecordSelector.h"
#include "records/BusinessSettings.h"
#include "records/Department.h"
#include "records/Employee.h"
#include "records/EmployeeService.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/ChangeEvent.h"
#include "ui/core/qelTablePanel.h"

namespace {

// The lines outlive a fill, so the times and key of the previous day or employee must go first.
// Otherwise a line without a stored row would show them and save under the wrong key.
void clearTimes(std::vector<EmployeeScheduleDialog::ScheduleLine>& lines) {
    for (EmployeeScheduleDialog::ScheduleLine& l : lines) l.scheduleKey = l.startTime = l.endTime = qelString();
}

void takeTimes(EmployeeScheduleDialog::ScheduleLine& line, const EmployeeSchedule& stored) {
    line.startTime = stored.StartTime;
    line.endTime = stored.EndTime;
    line.scheduleKey = stored.getUid();
}

// The employee's stored row of the day, the day named in any letter case.
bool loadStoredDay(const qelString& employeeId, const qelString& day, EmployeeSchedule& found) {
    std::vector<EmployeeSchedule> stored;
    EmployeeSchedule::loadList(stored, {{u"EmployeeID", u"=", employeeId}});
    // With several stored rows for the day, the first one loaded is taken.
    for (const EmployeeSchedule& s : stored)
        if (s.DayName.equalsNoCase(day)) {
            found = s;
            return true;
        }
    return false;
}

}  // namespace

EmployeeScheduleDialog::EmployeeScheduleDialog() { createControls(); }

EmployeeScheduleDialog::~EmployeeScheduleDialog() = default;

// Employees, departments and days are read once here; later fills reload only the schedule rows.
void EmployeeScheduleDialog::createControls() {
    showAllEmployees = 1;
    setUpButton(closeButton, u"Close", u"close.gif", this);
    setUpButton(allEmployeesButton, u"All Employees", u"showall.gif", this);
    setUpButton(selectEmployeeButton, u"Select Employee", u"select.gif", this);
    heading.setText(u"All Employees");
    heading.setFont(u"Arial", 14, 1, 0);
    heading.setAlignment(qelAlignLeft);
    for (int day = 1; day <= 7; ++day) {
        const qelString name = BusinessSettings::dayName(day);
        daySelector.addItem(name, name);
        // The values follow the field order of ScheduleLine, where dayName is the fourth; a field
        // added before it would shift the name.
        dayRows.push_back({qelString(), qelString(), qelString(), name, qelString(), qelString(), qelString()});
    }
    daySelector.setActionHandler(this);
    grid.setTitle(u"Employee Schedule");
    grid.setShowRowNumbers(0);
    grid.setDataChangeHandler(this);
    std::vector<Employee> employees;
    Employee::loadList(employees, {}, u"FirstName", 1);
    std::vector<Department> departments;
    if (!employees.empty()) Department::loadList(departments);
    for (const Employee& e : employees) {
        ScheduleLine line;
        line.employeeId = e.getUid();
        line.name = e.FirstName + u" " + e.LastName;
        // The department's key stands in until a department with that key supplies its name.
        line.department = e.DepartmentID;
        for (const Department& d : departments)
            if (d.getUid().equalsNoCase(e.DepartmentID)) line.department = d.Name;
        employeeRows.push_back(line);
    }
}

// The grid is filled last, when the controls have their places in the pane.
void EmployeeScheduleDialog::windowOpening(WindowEvent*) {
    setTitle(u"Employee Schedule");
    setSize(800, 600);
    setCentered(1);
    result = 0;
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {100, 100, qelTablePanel::fillSize, 140, 120, 120}) pane->addColumn(c);
    for (int r : {30, 30, 25, 30, qelTablePanel::fillSize, 10, 30}) pane->addRow(r);
    pane->add(&heading, 0, 0, 4, 2);
    pane->add(&allEmployeesButton, 4, 0, 2);
    pane->add(&selectEmployeeButton, 4, 1, 2);
    pane->add(&daySelector, 0, 3, 6);
    pane->add(&grid, 0, 4, 6);
    pane->add(&closeButton, 5, 6);
    fillGrid();
}

qelString EmployeeScheduleDialog::selectedDay() const {
    qelString caption, value;
    daySelector.getSelected(caption, value);
    return value;
}

void EmployeeScheduleDialog::addTimeColumns() {
    // Name and department take 40 + 30 and the day column takes 50, so two time columns of 15 or
    // 25 bring either mode to 100, the key columns aside.
    const int width = showAllEmployees ? 15 : 25;
    addGridColumn(grid, u"StartTime", u"Start Time", width, qelAlignCenter, qelGridTime, 1);
    addGridColumn(grid, u"EndTime", u"End Time", width, qelAlignCenter, qelGridTime, 1);
    // These two columns carry the keys that saveRow reads back; without them an edited row could
    // not be traced to its employee and stored row.
    addGridColumn(grid, u"employeeid", u"employeeid", 10, qelAlignLeft, qelGridText, 0, 0);
    addGridColumn(grid, u"scheduleentryid", u"scheduleentryid", 10, qelAlignLeft, qelGridText, 0, 0);
}

// The employee's key is passed separately because the day lines leave their own employeeId empty.
// The cells set here must match the columns fillGrid added for the current mode.
void EmployeeScheduleDialog::addRow(const ScheduleLine& line, const qelString& employeeId) {
    const int64_t row = grid.addRow(1);
    if (showAllEmployees) {
        grid.setCellValue(row, u"EmployeeName", line.name);
        grid.setCellValue(row, u"Department", line.department);
    } else {
        grid.setCellValue(row, u"DayName", line.dayName);
    }
    grid.setCellValue(row, u"StartTime", line.startTime);
    grid.setCellValue(row, u"EndTime", line.endTime);
    grid.setCellValue(row, u"employeeid", employeeId);
    grid.setCellValue(row, u"scheduleentryid", line.scheduleKey);
}

void EmployeeScheduleDialog::fillGrid() {
    // Painting stays off while columns and rows are rebuilt, and must be turned on again at the
    // end.
    grid.setPaintEnabled(0);
    grid.clear();
    // The day matters only when all employees are listed; a single employee's grid has a row for
    // each day.
    daySelector.setVisible(showAllEmployees);
    std::vector<EmployeeSchedule> stored;
    if (showAllEmployees) {
        addGridColumn(grid, u"EmployeeName", u"Employee Name", 40, qelAlignLeft, qelGridText);
        addGridColumn(grid, u"Department", u"Department", 30, qelAlignLeft, qelGridText);
        addTimeColumns();
        const qelString day = selectedDay();
        // Without a selected day the grid keeps its columns but gets no rows, so there is nothing
        // to edit that would lack a day.
        if (!day.isEmpty()) {
            clearTimes(employeeRows);
            // Schedule rows of all employees are loaded and the day is matched here, regardless of
            // letter case.
            EmployeeSchedule::loadList(stored);
            for (const EmployeeSchedule& s : stored)
                if (s.DayName.equalsNoCase(day))
                for (ScheduleLine& line : employeeRows)
                    if (line.employeeId.equalsNoCase(s.EmployeeID)) {
                        takeTimes(line, s);
                        // Leaves only the inner loop. If two stored rows fit the same employee and
                        // day, the later one loaded overwrites the earlier, and its key goes into
                        // the grid.
                        break;
                    }
            for (const ScheduleLine& line : employeeRows) addRow(line, line.employeeId);
        }
    } else {
        addGridColumn(grid, u"DayName", u"Day", 50, qelAlignLeft, qelGridText);
        addTimeColumns();
        clearTimes(dayRows);
        EmployeeSchedule::loadList(stored, {{u"EmployeeID", u"=", scheduleEmployeeId}}, u"DayNumber", 1);
        for (const EmployeeSchedule& s : stored)
            for (ScheduleLine& line : dayRows)
                if (line.dayName.equalsNoCase(s.DayName)) {
                    takeTimes(line, s);
                    break;
                }
        // All seven lines are added, so a day without a stored row appears with empty times and
        // can be filled in.
        for (const ScheduleLine& line : dayRows) addRow(line, scheduleEmployeeId);
    }
    grid.setPaintEnabled(1);
    repaint();
}

// Stores one grid row and returns false with the reason in message. The row is saved whole, so
// changing the start time also writes the end time shown beside it.
bool EmployeeScheduleDialog::saveRow(int64_t row, qelString& message) {
    message = qelString();
    if (row < 0 || row >= grid.getRowCount()) {
        message = u"Invalid Row Index";
        return false;
    }
    // With all employees listed the day comes from the selector, since that mode has no day
    // column.
    const qelString day = showAllEmployees ? selectedDay() : cellOf(grid, row, u"DayName");
    const qelString employeeId = cellOf(grid, row, u"employeeid");
    EmployeeSchedule schedule;
    const qelString key = cellOf(grid, row, u"scheduleentryid");
    // One row per employee and day: a row stored meanwhile (or twice
    // before) is updated rather than joined by another.
    if ((key.isEmpty() || !schedule.loadByUid(key)) && !loadStoredDay(employeeId, day, schedule)) schedule.clear();
    // Day and employee are set again even on a loaded row, and the day number is derived from the
    // name so that the two agree.
    schedule.DayName = day;
    schedule.DayNumber = EmployeeSchedule::dayNumberOf(day);
    schedule.EmployeeID = employeeId;
    schedule.StartTime = cellOf(grid, row, u"StartTime");
    schedule.EndTime = cellOf(grid, row, u"EndTime");
    if (!schedule.save(message)) return false;
    // A new row gets its key only by being saved. Writing it into the grid lets the next edit of
    // this line find the same stored row.
    grid.setCellValue(row, u"scheduleentryid", schedule.getUid());
    return true;
}

void EmployeeScheduleDialog::dataChanged(ChangeEvent* event) {
    if (event->getSourceId() != grid.getId()) return;
    qelString message;
    // A refused save is reported, but the typed time is not reset here.
    if (!saveRow(event->row, message)) showErrorMessage(message, u"Error saving the selected employee schedule");
}

void EmployeeScheduleDialog::showOneEmployee() {
    qelString id, name;
    RecordSelector selector;
    if (!selector.selectEmployee(this, id, name)) return;
    // Choosing the employee already shown changes nothing, so the grid is not rebuilt.
    if (!showAllEmployees && id.equalsNoCase(scheduleEmployeeId)) return;
    showAllEmployees = 0;
    scheduleEmployeeId = id;
    Employee employee;
    if (employee.loadByUid(id)) heading.setText(u"Schedule of " + employee.FirstName + u" " + employee.LastName);
    fillGrid();
}

void EmployeeScheduleDialog::showAll() {
    if (showAllEmployees) return;
    showAllEmployees = 1;
    // The key is emptied along with the mode, so no employee stays selected behind the full list.
    scheduleEmployeeId = qelString();
    heading.setText(u"All Employees");
    fillGrid();
}

void EmployeeScheduleDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == closeButton.getId()) closeCancelled();
    else if (source == selectEmployeeButton.getId()) showOneEmployee();
    else if (source == allEmployeesButton.getId()) showAll();
    else if (source == daySelector.getId() && showAllEmployees) fillGrid();
}

// Edits are stored as they are made, so closing either way saves and reverts nothing; only result
// differs, 1 here and 0 in closeCancelled.
void EmployeeScheduleDialog::closeAccepted() {
    result = 1;
    closeWindow();
}

void EmployeeScheduleDialog::closeCancelled() {
    result = 0;
    closeWindow();
}
