/*
 * Lists work periods with their lengths and lets the user add, correct and delete them.
 * MoneyListPanel runs the list and calls the overrides here, and the grid calls getComputedValue
 * for the length, which is worked out from the row's four date and time cells. Added and edited
 * periods both pass through saveForm, where TimeClock::checkPeriod must accept them before they
 * are saved.
 */
#include "app/employees/ClockInOutDialog.h"

#include "app/employees/ClockInOutEntryDialog.h"
#include "app/employees/EntryForms.h"
#include "app/employees/TimeClock.h"
#include "app/employees/WorkPeriod.h"
#include "app/payments/MoneyRecords.h"
#include "app/products/GridColumns.h"
#include "foundation/qelApplication.h"
#include "records/ClockInOutRecord.h"

namespace {

// Matched to Config by position. The null stands where the time-off list names its employee
// column, as this panel sets no filter by employee.
const MoneyListPanel::Config laborList = {
    u"L A B O R   R E C O R D S",
    u"ClockInOutRecord",
    u"ClockInDate",
    nullptr,
    1,
    true,
    true,
    {u"Add Entry", u"Edit Entry", u"Delete Entry"},
    {u"Please select the labor record you wish to modify", u"Please select the labor record you wish to delete",
     u"Are you sure you want to delete the selected labor record?",
     u"Error retrieving the selected labor record from the database", u"Error updating the labor record: ",
     u"Error adding entry to the database: "},
    &EmployeePermissions::EditLaborHours};

// Used for editing only; a new entry opens with the form's own initial values.
void toForm(const ClockInOutRecord& r, ClockInOutEntryDialog& f) {
    f.employeeId = r.ClockedInEmployeeID;
    f.clockInDate = r.ClockInDate;
    f.clockInTime = r.ClockInTime;
    f.clockOutDate = r.ClockOutDate;
    f.clockOutTime = r.ClockOutTime;
}

// The form's period into the record, checked against the employee's other
// periods, and saved by the user who entered it.
bool saveForm(const ClockInOutEntryDialog& f, ClockInOutRecord& r, qelString& message) {
    r.ClockedInEmployeeID = f.employeeId;
    // This is the signed-in user, even when the hours belong to someone else, and every later edit
    // replaces it with whoever made that edit.
    r.ClockedOutEmployeeID = getApplication().getUserId();
    r.ClockInDate = f.clockInDate;
    r.ClockInTime = f.clockInTime;
    r.ClockOutDate = f.clockOutDate;
    r.ClockOutTime = f.clockOutTime;
    // The check comes first and stops the save when it fails, so a refused period never reaches
    // the database. message then comes from whichever of the two steps failed.
    return TimeClock::checkPeriod(r, message) && r.save(message);
}

}  // namespace

ClockInOutPanel::ClockInOutPanel() : MoneyListPanel(laborList) {
    // The columns and the computed-value listener have to be in place before reload brings in
    // rows, and the virtual addColumns is reachable only once the base class is constructed.
    build();
    reload();
}

void ClockInOutPanel::addColumns() {
    addMoneyColumn(grid, u"ClockedInEmployeeID", u"Employee", 40, qelAlignLeft, qelGridLookup);
    grid.fillLookupColumn(u"ClockedInEmployeeID", u"Employee", u"qeluid", u"FirstName");
    // Periods stored under employee key 0 show this name, which is added beside those read from
    // the Employee table.
    grid.addLookupValue(u"ClockedInEmployeeID", u"0", u"Administrator");
    addMoneyColumn(grid, u"ClockInDate", u"In-Date", 15, qelAlignCenter, qelGridDate);
    addMoneyColumn(grid, u"ClockInTime", u"In-Time", 15, qelAlignCenter, qelGridTime);
    addMoneyColumn(grid, u"ClockOutDate", u"Out-Date", 15, qelAlignCenter, qelGridDate);
    addMoneyColumn(grid, u"ClockOutTime", u"Out-Time", 15, qelAlignCenter, qelGridTime);
    // The name has to match the one tested in getComputedValue, or the column stays blank.
    addMoneyColumn(grid, u"TotalMinutes", u"Total Minutes", 15, qelAlignCenter, qelGridComputed);
    grid.setComputedColumnListener(this);
}

// The period's length between its two instants; an open period shows none.
qelString ClockInOutPanel::getComputedValue(int, int64_t row, const qelString& columnName) {
    if (!columnName.equalsNoCaseCStr(u"TotalMinutes")) return qelString();
    int64_t seconds = 0;
    // The dates count as well as the times, so a shift across midnight comes out right: from 22:00
    // to 06:30 the next day is 8.5 hours, or 30600 seconds. A false result leaves the cell blank.
    if (!WorkPeriod::secondsWorked(cellOf(grid, row, u"ClockInDate"), cellOf(grid, row, u"ClockInTime"),
                                   cellOf(grid, row, u"ClockOutDate"), cellOf(grid, row, u"ClockOutTime"), seconds))
        return qelString();
    return WorkPeriod::formatHoursMinutes(seconds);
}

bool ClockInOutPanel::addEntry(qelString& date, qelString& error) {
    error = qelString();
    ClockInOutRecord record;
    if (!addThroughForm<ClockInOutEntryDialog>(this, config.messages.addPrefix, record, saveForm)) return false;
    // Read after the form has saved, so the caller gets the clock-in date that was entered.
    date = record.ClockInDate;
    return true;
}

bool ClockInOutPanel::editEntry(const qelString& key, bool& found) {
    // toForm puts the stored period into the form and saveForm takes it back, so a field added to
    // one needs adding to the other.
    return editThroughForm<ClockInOutEntryDialog, ClockInOutRecord>(this, key, config.messages.updatePrefix, found,
                                                                    toForm, saveForm);
}

bool ClockInOutPanel::removeEntry(const qelString& key, qelString& error) {
    return removeMoneyRecord<ClockInOutRecord>(key, error);
}
