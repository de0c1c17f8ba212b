/*
 * Supplies the expense side of the shared money list: captions, messages, columns and record
 * operations. Adding goes through enterExpense, editing loads an Expense, passes its values
 * through the entry form and saves it, and deleting works from the record's key alone.
 */
#include "app/payments/App_Expenses.h"

#include "app/payments/App_ExpensesFormDialog.h"
#include "app/payments/MoneyRecords.h"
#include "records/Expense.h"
#include "ui/core/qelDrawable.h"

namespace {

const MoneyListPanel::Config expensesList = {
    u"E X P E N S E S",
    u"Expense",
    u"PaymentDate",
    u"PaidToID",
    0,
    false,
    false,
    {u"Add Expense", u"Edit Expense", u"Delete Expense"},
    {u"Please select the expense you wish to modify", u"Please select the expense you wish to delete",
     u"Are you sure you want to delete the selected expense?",
     u"Error retrieving the selected expense record from the database", u"Error updating the expense: ",
     u"Error adding entry to the database: "},
    &EmployeePermissions::EditPayments};

}  // namespace

// build() is called here because addColumns and layOutPanel are overrides of this class, which a
// virtual call made while the base is still being constructed would not reach.
App_Expenses::App_Expenses(const qelString& date, const qelString& supplier) : MoneyListPanel(expensesList) {
    build();
    setInitialFilter(date, supplier);
}

void App_Expenses::addColumns() {
    addMoneyColumn(grid, u"PaidToName", u"Paid To", 25, qelAlignLeft, qelGridText);
    addMoneyColumn(grid, u"PaymentAmount", u"Amount", 15, qelAlignLeft, qelGridText);
    addMoneyColumn(grid, u"PaymentType", u"Payment Method", 15, qelAlignLeft, qelGridText);
    addMoneyColumn(grid, u"PaymentDate", u"Payment Date", 15, qelAlignCenter, qelGridDate);
    addMoneyColumn(grid, u"Description", u"Description", 30, qelAlignLeft, qelGridText);
}

void App_Expenses::layOutPanel() {
    layOutWithMenu();
}

bool App_Expenses::addEntry(qelString& date, qelString& error) { return enterExpense(this, date, error); }

// found tells two false results apart: it is false when the record could not be loaded, and true
// when it was loaded but no change was saved.
bool App_Expenses::editEntry(const qelString& key, bool& found) {
    Expense expense;
    found = expense.loadByUid(key);
    if (!found) return false;
    App_ExpensesFormDialog form;
    expenseToForm(expense, form);
    // The form is written into the record loaded above, so fields the form does not carry keep
    // their loaded values.
    return runEntryForm(this, form, config.messages.updatePrefix, [&](App_ExpensesFormDialog& f, qelString& message) {
        formToExpense(f, expense);
        return expense.save(message);
    });
}

bool App_Expenses::removeEntry(const qelString& key, qelString& error) { return removeMoneyRecord<Expense>(key, error); }
