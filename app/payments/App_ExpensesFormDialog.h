#pragma once
// Enters an expense: how and when it was paid, to whom (a supplier picked
// from the list, or any payee by name), the invoice and reference numbers,
// a description and the amount. An edited expense keeps who paid it.

#include "app/payments/MoneyEntryForm.h"
#include "ui/core/qelSelectionHandler.h"
#include "ui/widgets/qelComboBox.h"

class App_ExpensesFormDialog : public MoneyEntryForm, public qelSelectionHandler {
public:
    qelString resultPaidToId, resultPaidToName, resultInvoiceNo, resultPaidById, resultPaymentType,
        resultPaymentNumber, resultDescription;

    void selectionChanged(SelectionEvent* event) override;

    qelLabel methodLabel, referenceLabel, paidToLabel, paidToNameLabel, invoiceLabel, descriptionLabel;
    qelComboBox methodCombo, paidToCombo;
    qelTextField referenceField, paidToNameField, invoiceField, descriptionField;

protected:
    void buildForm() override;
    void fillInputs() override;
    qelString checkInputs() override;
    void copyInputs() override;

private:
    void loadPaymentMethods();
    void loadSuppliers();
};

// Enters a new expense paid by the logged-in user. True with its payment
// date; false when cancelled. A refused save is shown and the form opens
// again.
bool enterExpense(qelComponent* parent, qelString& paymentDate, qelString& error);
// The expense's values into the form and back.
class Expense;
void expenseToForm(const Expense& expense, App_ExpensesFormDialog& form);
void formToExpense(const App_ExpensesFormDialog& form, Expense& expense);
