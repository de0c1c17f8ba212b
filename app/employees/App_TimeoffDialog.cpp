/*
 * Lists employees' absences in a date range and lets the user narrow them to one employee.
 * MoneyListPanel drives the list and calls back into the overrides here for columns, layout and
 * the add, edit and delete steps. Adding and editing both go through App_TimeoffEntryDialog and
 * end in saveForm, while deleting works on the record's key alone.
 */
#include "app/employees/App_TimeoffDialog.h"

#include "app/employees/App_TimeoffEntryDialog.h"
#include "app/employees/EntryForms.h"
#include "app/payments/MoneyRecords.h"
#include "app/shell/GridSelection.h"
#include "app/shell/RecordSelector.h"
#include "foundation/qelDateTime.h"
#include "records/ClockInOutRecord.h"
#include "records/Employee.h"
#include "ui/core/ActionEvent.h"

namespace {

// The values are matched to Config by position, so their order matters. StartDate is the column
// the date range applies to, and EmployeeID the one that setKeyFilter narrows.
const MoneyListPanel::Config timeOffList = {
    u"Vacations/Time-off",
    u"EmployeeTimeOff",
    u"StartDate",
    u"EmployeeID",
    1,
    true,
    true,
    {u"Add", u"Edit", u"Delete"},
    {u"Please select the record you wish to modify", u"Please select the record you wish to delete",
     u"Are you sure you want to delete the selected record?", u"Error fetching the selected record from the database",
     u"", u""},
    &EmployeePermissions::EditEmployees};

// Shared by adding and editing. It overwrites the record with the form's values before saving, and
// a false result comes with whatever text save put in message.
bool saveForm(const App_TimeoffEntryDialog& form, EmployeeTimeOff& record, qelString& message) {
    form.toRecord(record);
    return record.save(message);
}

}  // namespace

App_TimeoffPanel::App_TimeoffPanel() : MoneyListPanel(timeOffList) {
    setUpButton(selectEmployeeButton, u"Select Employee", u"select.gif", this);
    // Called from this constructor because virtual calls made while the base is being constructed
    // would not reach this class's addColumns and layOutPanel. The grid has to be built before
    // reload fills it.
    build();
    qelString start, end;
    getTodayDate(start);
    // Copied before start is moved, so both ends count from today. On 1 July of a leap year the
    // range runs from 3 January to 28 December.
    end = start;
    subtractDaysFromDate(start, 180);
    addDaysToDate(end, 180);
    setDateRange(start, end);
    reload();
}

void App_TimeoffPanel::addColumns() {
    addMoneyColumn(grid, u"EmployeeID", u"Employee", 150, qelAlignLeft, qelGridLookup);
    grid.fillLookupColumn(u"EmployeeID", u"Employee", u"qeluid", u"FirstName+LastName");
    // Gives key 0 a name in addition to those read from the Employee table.
    grid.addLookupValue(u"EmployeeID", u"0", u"Administrator");
    addMoneyColumn(grid, u"StartDate", u"Start Date", 100, qelAlignCenter, qelGridDate);
    addMoneyColumn(grid, u"ReturnDate", u"Return Date", 100, qelAlignCenter, qelGridDate);
    addMoneyColumn(grid, u"VacationDays", u"Leave Days", 100, qelAlignCenter, qelGridDecimal);
    addMoneyColumn(grid, u"IsTaken", u"Already\nTaken", 100, qelAlignCenter, qelGridText);
    addMoneyColumn(grid, u"Note", u"Note", 300, qelAlignLeft, qelGridText);
}

void App_TimeoffPanel::layOutPanel() {
    for (int c : {140, 120, 120, fillSize, 100, fillSize, 140, 140, 10, 140}) addColumn(c);
    for (int r : {30, 30, 10, fillSize}) addRow(r);
    placeDateBar(3);
    add(&employeeNameLabel, 0, 1, 2);
    add(&selectEmployeeButton, 2, 1, 2);
    // The grid covers columns 0 to 7; column 8 is a 10-wide gap, and the menu fills column 9 over
    // all four rows.
    add(&grid, 0, 3, 8);
    add(&actionMenu, 9, 0, 1, 4);
}

void App_TimeoffPanel::chooseEmployee() {
    qelString id, name;
    RecordSelector selector;
    if (!selector.selectEmployee(this, id, name)) return;
    Employee employee;
    // Loaded for the uid and the full name. If this fails, or the selection is cancelled, the
    // earlier filter and name stay as they were.
    if (!employee.loadByUid(id)) {
        showErrorMessage(u"Selected Employee Record not Found", qelString());
        return;
    }
    // The filter must be set before reload, which would otherwise list by the previous one.
    setKeyFilter(employee.getUid());
    employeeNameLabel.setText(employee.FirstName + u" " + employee.LastName);
    reload();
}

void App_TimeoffPanel::actionPerformed(ActionEvent* event) {
    // Events of the other controls go to the base class, which would not receive them without this
    // call.
    if (event->getSourceId() == selectEmployeeButton.getId()) chooseEmployee();
    else MoneyListPanel::actionPerformed(event);
}

bool App_TimeoffPanel::addEntry(qelString& date, qelString& error) {
    // Cleared first, so a false return from the form carries no text left over from the caller.
    error = qelString();
    EmployeeTimeOff record;
    if (!addThroughForm<App_TimeoffEntryDialog>(this, config.messages.addPrefix, record, saveForm)) return false;
    // saveForm has filled the record by now, so this is the start date that was entered.
    date = record.StartDate;
    return true;
}

bool App_TimeoffPanel::editEntry(const qelString& key, bool& found) {
    return editThroughForm<App_TimeoffEntryDialog, EmployeeTimeOff>(
        this, key, config.messages.updatePrefix, found,
        [](const EmployeeTimeOff& r, App_TimeoffEntryDialog& f) { f.fromRecord(r); }, saveForm);
}

bool App_TimeoffPanel::removeEntry(const qelString& key, qelString& error) {
    return removeMoneyRecord<EmployeeTimeOff>(key, error);
}
