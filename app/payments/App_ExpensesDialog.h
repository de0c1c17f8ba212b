#pragma once
// The expense history; a date lists that one day, a supplier only its
// expenses.

#include "app/payments/App_Expenses.h"
#include "app/payments/MoneyListDialog.h"

class App_ExpensesDialog : public MoneyListDialog {
public:
    App_ExpensesDialog(const qelString& initialDate, const qelString& supplierId)
        : MoneyListDialog(expenses, u"Expense History", false), expenses(initialDate, supplierId) {}
    App_Expenses expenses;
};
