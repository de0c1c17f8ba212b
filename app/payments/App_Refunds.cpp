/*
 * Lists refunds and lets the user add, edit and delete them, by supplying refund-specific steps to
 * the shared money list panel. The configuration gives the base its captions, field names,
 * messages and required right, and the overrides do the record work. A customer filter is added on
 * top: its key is kept by the base and its name is shown here, so the two are changed together and
 * followed by a reload. A newly issued refund leaves its customer behind for the check whether it
 * belongs in the current list.
 */
#include "app/payments/App_Refunds.h"

#include "app/payments/App_RefundEntryDialog.h"
#include "app/payments/MoneyRecords.h"
#include "app/shell/GridSelection.h"
#include "app/shell/RecordSelector.h"
#include "records/Refund.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"

namespace {

// These values are matched to Config's members by position, so their order must follow that
// declaration. The last one names the same permission that mayChangeRefunds checks.
const MoneyListPanel::Config refundsList = {
    u"R E F U N D S",
    u"Refund",
    u"RefundDate",
    u"CustomerID",
    1,
    true,
    true,
    {u"Add Refund", u"Edit Refund", u"Delete Refund"},
    {u"Please select the refund you wish to modify", u"Please select the refund you wish to delete",
     u"Are you sure you want to delete the selected refund?",
     u"Error retrieving the selected refund record from the database", u"Error updating the refund: ",
     u"Error saving this refund: "},
    &EmployeePermissions::EditRefunds};

}  // namespace

App_Refunds::App_Refunds() : MoneyListPanel(refundsList) {
    customerFilterLabel.setText(u"Customer Filter:");
    customerFilterField.setEnabled(0);
    customerFilterField.setAlignment(qelAlignCenter);
    setUpButton(filterButton, u"Filter By Customer", u"select.gif", this);
    setUpButton(clearFilterButton, u"Clear Filter", u"clear.gif", this);
    // build and reload are called here and not left to the base constructor, where virtual calls
    // would not yet reach this class's overrides.
    build();
    reload();
}

void App_Refunds::addColumns() {
    addMoneyColumn(grid, u"CustomerID", u"Customer", 30, qelAlignLeft, qelGridLookup);
    // Refund rows hold the customer's key; the lookup pairs qeluid with Name so that the column
    // can show the name.
    grid.fillLookupColumn(u"CustomerID", u"Customer", u"qeluid", u"Name");
    addMoneyColumn(grid, u"RefundAmount", u"Refund Amount", 15, qelAlignRight, qelGridAmount);
    addMoneyColumn(grid, u"RefundDate", u"Refund Date", 15, qelAlignCenter, qelGridDate);
    addMoneyColumn(grid, u"PaymentType", u"Refund Method", 15, qelAlignCenter, qelGridText);
    addMoneyColumn(grid, u"Note", u"Note", 40, qelAlignLeft, qelGridText);
}

void App_Refunds::layOutPanel() {
    for (int c : {120, 100, 100, 100, 120, 120, 120, fillSize, 10, 140}) addColumn(c);
    for (int r : {30, 10, fillSize, 10, 30}) addRow(r);
    placeDateBar(2);
    add(&grid, 0, 2, 8);
    add(&actionMenu, 9, 0, 1, 3);
    add(&customerFilterLabel, 0, 4);
    add(&customerFilterField, 1, 4, 2);
    add(&filterButton, 3, 4, 2);
    add(&clearFilterButton, 5, 4, 2);
}

void App_Refunds::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == filterButton.getId()) {
        qelString id, name;
        RecordSelector selector;
        if (!selector.selectCustomer(this, id, name, 0, 0, 0, 0)) return;
        setKeyFilter(id);
        customerFilterField.setText(name);
        reload();
    } else if (source == clearFilterButton.getId()) {
        // With no filter set there is nothing to clear, and the reload is spared.
        if (getKeyFilter().isEmpty()) return;
        setKeyFilter(qelString());
        customerFilterField.setText(qelString());
        reload();
    } else {
        MoneyListPanel::actionPerformed(event);
    }
}

// The form opens without a customer, so one must be picked. The error parameter stays unused
// because issueRefund reports its own failures.
bool App_Refunds::addEntry(qelString& date, qelString&) {
    Refund refund;
    if (!issueRefund(this, qelString(), refund)) return false;
    date = refund.RefundDate;
    addedCustomer = refund.CustomerID;
    return true;
}

// A new refund belongs in the list when its customer passes the filter and the base accepts its
// date. With the filter on customer A, a refund for customer B gives false whatever its date.
bool App_Refunds::listsNew(const qelString& date) const {
    return (getKeyFilter().isEmpty() || getKeyFilter().equalsNoCase(addedCustomer)) && MoneyListPanel::listsNew(date);
}

// A false return has two meanings, told apart by found: false when the record could not be loaded,
// true when it was loaded but the edit did not end in a save.
bool App_Refunds::editEntry(const qelString& key, bool& found) {
    Refund refund;
    found = refund.loadByUid(key);
    if (!found) return false;
    App_RefundEntryDialog form(qelString(), 1, 1);
    // This puts the stored customer, date and other values in place of the constructor's defaults,
    // so it has to come before the form is run.
    refundToForm(refund, form);
    return runEntryForm(this, form, config.messages.updatePrefix, [&](App_RefundEntryDialog& f, qelString& message) {
        formToRefund(f, refund);
        return refund.save(message);
    });
}

bool App_Refunds::removeEntry(const qelString& key, qelString& error) {
    if (Refund::remove(key, error)) return true;
    // A failed delete without a reason still gets a text to show.
    if (error.isEmpty()) error = deleteFailureText();
    return false;
}
