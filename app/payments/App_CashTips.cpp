/*
 * Lists the reported cash tips and deletes a chosen one. The shared list panel does the work,
 * steered by the configuration below and by the overrides for columns, layout and deletion.
 */
#include "app/payments/App_CashTips.h"

#include "app/payments/MoneyRecords.h"
#include "records/PayrollRecord.h"
#include "ui/core/qelDrawable.h"

namespace {

// The values are matched by position, so they must keep the order of the fields in Config.
const MoneyListPanel::Config tipsList = {
    u"C A S H   T I P S",
    u"CashTip",
    u"ReportedDate",
    nullptr,
    1,
    true,
    true,
    {nullptr, nullptr, nullptr},
    {nullptr, u"Please select the cash tip you want to delete", u"Are you sure you want to delete the selected record?",
     nullptr, nullptr, u"Error adding entry to the database: "},
    &EmployeePermissions::EditPayments};

}  // namespace

// build() is called here and not left to the base constructor, where virtual calls would not yet
// reach this class's overrides.
App_CashTips::App_CashTips() : MoneyListPanel(tipsList) {
    build();
    reload();
}

void App_CashTips::addColumns() {
    // Both employee columns hold ids; the lookups show first and last names instead.
    addMoneyColumn(grid, u"ReportedByID", u"Reported By", 50, qelAlignLeft, qelGridLookup);
    grid.fillLookupColumn(u"ReportedByID", u"Employee", u"qeluid", u"FirstName+LastName");
    addMoneyColumn(grid, u"TippedEmployeeID", u"Tipped<br>Employee", 50, qelAlignLeft, qelGridLookup);
    grid.fillLookupColumn(u"TippedEmployeeID", u"Employee", u"qeluid", u"FirstName+LastName");
    addMoneyColumn(grid, u"ReportedDate", u"Reported Date", 25, qelAlignCenter, qelGridDate);
    addMoneyColumn(grid, u"Amount", u"Amount", 25, qelAlignRight, qelGridAmount);
}

void App_CashTips::layOutPanel() {
    for (int c : {140, 120, 120, fillSize, 100, fillSize, 120, 120}) addColumn(c);
    for (int r : {30, 10, fillSize}) addRow(r);
    placeDateBar(3);
    add(&grid, 0, 2, 8);
}

bool App_CashTips::removeEntry(const qelString& key, qelString& error) {
    return removeMoneyRecord<CashTip>(key, error);
}
