/*
 * Fits payroll records into the general money list: a configuration, the grid's columns, and the
 * add, edit and delete steps. Adding and editing both go through PayrollEntryDialog and share
 * saveForm, so a record is filled and saved the same way in either case.
 */
#include "app/employees/PayrollDialog.h"

#include "app/employees/EntryForms.h"
#include "app/employees/PayrollEntryDialog.h"
#include "app/payments/MoneyRecords.h"

namespace {

const MoneyListPanel::Config payrollList = {
    u"P A Y R O L L   R E C O R D S",
    u"PayrollRecord",
    u"PaymentDate",
    nullptr,
    1,
    true,
    true,
    {u"Add Entry", u"Edit Entry", u"Delete Entry"},
    {u"Please select the payroll entry you wish to modify", u"Please select the payroll entry you wish to delete",
     u"Are you sure you want to delete the selected payroll entry?",
     u"Error retrieving the selected payroll record from the database", u"Error updating the payroll entry: ",
     u"Error adding entry to the database: "},
    &EmployeePermissions::EditPayrollEntries};

// Runs at each attempt to save. When editing, whatever toRecord does not set stays as loaded.
bool saveForm(const PayrollEntryDialog& form, PayrollRecord& record, qelString& message) {
    form.toRecord(record);
    return record.save(message);
}

}  // namespace

// A virtual call made in the base constructor would not reach this class's overrides, so build and
// reload are called here, the layout before the data.
PayrollPanel::PayrollPanel() : MoneyListPanel(payrollList) {
    build();
    reload();
}

void PayrollPanel::addColumns() {
    addMoneyColumn(grid, u"PaymentDate", u"Date", 20, qelAlignCenter, qelGridDate);
    addMoneyColumn(grid, u"EmployeeID", u"Employee", 50, qelAlignLeft, qelGridLookup);
    grid.fillLookupColumn(u"EmployeeID", u"Employee", u"qeluid", u"FirstName");
    // Key "0" gets a name of its own beside those taken from the Employee table.
    grid.addLookupValue(u"EmployeeID", u"0", u"Administrator");
    addMoneyColumn(grid, u"GrossPay", u"Gross Pay", 15, qelAlignRight, qelGridAmount);
    addMoneyColumn(grid, u"NetPay", u"Net Pay", 15, qelAlignRight, qelGridAmount);
}

bool PayrollPanel::addEntry(qelString& date, qelString& error) {
    error = qelString();
    PayrollRecord record;
    if (!addThroughForm<PayrollEntryDialog>(this, config.messages.addPrefix, record, saveForm)) return false;
    // Taken from the saved record, so the caller gets the pay date as entered in the form.
    date = record.PaymentDate;
    return true;
}

// A false result has two meanings: with found false the record is gone, with found true the edit
// was not saved.
bool PayrollPanel::editEntry(const qelString& key, bool& found) {
    return editThroughForm<PayrollEntryDialog, PayrollRecord>(
        this, key, config.messages.updatePrefix, found,
        [](const PayrollRecord& r, PayrollEntryDialog& f) { f.fromRecord(r); }, saveForm);
}

bool PayrollPanel::removeEntry(const qelString& key, qelString& error) {
    return removeMoneyRecord<PayrollRecord>(key, error);
}
