/*
 * Lays out the expense form and moves values between three places: the Expense record, the form's
 * result fields and its inputs. expenseToForm and fillInputs carry a stored expense to the screen;
 * checkInputs, copyInputs and formToExpense carry the entry back to the record. enterExpense runs
 * this for a new expense and reports its payment date. The supplier list and the payee name are
 * separate inputs, so a payee need not be a supplier.
 */
#include "app/payments/App_ExpensesFormDialog.h"

#include "app/payments/MoneyListPanel.h"
#include "app/payments/PaymentMethodChoices.h"
#include "foundation/qelApplication.h"
#include "records/CustomerNote.h"
#include "records/Expense.h"
#include "records/PaymentMethod.h"
#include "ui/core/SelectionEvent.h"
#include "ui/core/qelTablePanel.h"

namespace {
constexpr int fill = qelTablePanel::fillSize;
}

void App_ExpensesFormDialog::buildForm() {
    setTitle(u"Expense Entry");
    setSize(500, 350);
    methodLabel.setText(u"Payment Method:");
    referenceLabel.setText(u"Reference#:");
    paidToLabel.setText(u"Paid To:");
    paidToNameLabel.setText(u"Paid To Name:");
    invoiceLabel.setText(u"Invoice No.:");
    descriptionLabel.setText(u"Description:");
    paidToCombo.setSelectionHandler(this);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {180, 120, fill, 70, 90}) pane->addColumn(c);
    for (int r : {25, 25, 25, 30, 25, 25, 25, 25, 15, 30}) pane->addRow(r);
    // An entry's position is its table row, so the order here is the order on screen, and the loop
    // bound below has to match the number of entries.
    const struct {
        qelLabel* label;
        qelComponent* input;
        int span;
    } rows[] = {{&methodLabel, &methodCombo, 3},         {&referenceLabel, &referenceField, 3},
                {&amountLabel, &amountField, 1},         {&dateLabel, &dateField, 1},
                {&paidToLabel, &paidToCombo, 4},         {&paidToNameLabel, &paidToNameField, 4},
                {&invoiceLabel, &invoiceField, 3},       {&descriptionLabel, &descriptionField, 4}};
    for (int r = 0; r < 8; ++r) {
        pane->add(rows[r].label, 0, r);
        pane->add(rows[r].input, 1, r, rows[r].span);
    }
    // Row 3 is the date row; dateField spans one column there, which leaves columns 2 to 4 for the
    // button.
    pane->add(&dateButton, 2, 3, 3);
    pane->add(&okButton, 3, 9);
    pane->add(&cancelButton, 4, 9);
    loadPaymentMethods();
    loadSuppliers();
}

void App_ExpensesFormDialog::loadPaymentMethods() {
    // The form still opens without payment methods, but checkInputs then refuses the entry because
    // no method can be selected.
    if (fillPaymentMethodChoices(methodCombo) == 0)
        showErrorMessage(u"You have not setup any payment methods, you will not be able to enter any expense until you "
                         u"have added at least 1 payment method",
                         u"Warning");
}

void App_ExpensesFormDialog::loadSuppliers() {
    paidToCombo.removeAllItems();
    std::vector<Supplier> suppliers;
    Supplier::loadList(suppliers);
    // The supplier's uid is the item key; it is what ends up in PaidToID and what fillInputs
    // selects by.
    for (const Supplier& s : suppliers) paidToCombo.addItem(s.Name, s.getUid(), 1);
}

void App_ExpensesFormDialog::fillInputs() {
    // The supplier is selected before the name is set, so a name filled in by selectionChanged
    // could not replace the stored one.
    paidToCombo.selectByKey(resultPaidToId);
    // The stored name, also when the supplier's name has changed since.
    paidToNameField.setText(resultPaidToName);
    invoiceField.setText(resultInvoiceNo);
    // Without a stored type, as for a new expense, the combo keeps the selection it has.
    if (!resultPaymentType.isEmpty()) methodCombo.selectByKey(resultPaymentType);
    referenceField.setText(resultPaymentNumber);
    descriptionField.setText(resultDescription);
}

// Picking a supplier copies its name into the name field, where it can still be edited. A
// selection with an empty key leaves a typed name alone.
void App_ExpensesFormDialog::selectionChanged(SelectionEvent* event) {
    if (event->getSourceId() == paidToCombo.getId() && !paidToCombo.getSelectedKey().isEmpty())
        paidToNameField.setText(paidToCombo.getSelectedText());
}

// Returns the message of the first check that fails, or an empty string when all pass. The
// supplier key is not checked, since a name alone is enough.
qelString App_ExpensesFormDialog::checkInputs() {
    if (chosenDate.isEmpty()) return u"Payment date is not set";
    if (paidToNameField.getText().isEmpty()) return u"Paid To Name is not set";
    if (methodCombo.getSelectedKey().isEmpty()) return u"Payment type is not set";
    if (!amountIsSet()) return u"Payment amount is not set";
    return qelString();
}

void App_ExpensesFormDialog::copyInputs() {
    resultPaidToId = paidToCombo.getSelectedKey();
    resultPaidToName = paidToNameField.getText();
    resultPaymentType = methodCombo.getSelectedKey();
    resultInvoiceNo = invoiceField.getText();
    // Who paid it stays who paid it; a new expense is the user's.
    if (resultPaidById.isEmpty()) resultPaidById = getApplication().getUserId();
    resultPaymentNumber = referenceField.getText();
    resultDescription = descriptionField.getText();
}

// resultPaidById has to be carried over here: copyInputs puts the current user into it when it is
// empty, which would change who paid an edited expense.
void expenseToForm(const Expense& e, App_ExpensesFormDialog& f) {
    f.resultPaidToId = e.PaidToID;
    f.resultPaidToName = e.PaidToName;
    f.resultInvoiceNo = e.InvoiceNo;
    f.resultPaidById = e.PaidByID;
    f.resultPaymentType = e.PaymentType;
    f.resultDate = e.PaymentDate;
    f.resultPaymentNumber = e.PaymentNumber;
    f.resultDescription = e.Description;
    f.resultAmount = e.PaymentAmount;
}

void formToExpense(const App_ExpensesFormDialog& f, Expense& e) {
    e.PaidToID = f.resultPaidToId;
    e.PaidToName = f.resultPaidToName;
    e.InvoiceNo = f.resultInvoiceNo;
    e.PaidByID = f.resultPaidById;
    e.PaymentType = f.resultPaymentType;
    e.PaymentDate = f.resultDate;
    e.PaymentNumber = f.resultPaymentNumber;
    e.Description = f.resultDescription;
    e.PaymentAmount = f.resultAmount;
}

bool enterExpense(qelComponent* parent, qelString& paymentDate, qelString& error) {
    error = qelString();
    App_ExpensesFormDialog form;
    Expense expense;
    // expense lives outside the lambda so that its date can be read after the form has closed.
    const bool saved = runEntryForm(parent, form, u"Error adding entry to the database: ",
                                    [&](App_ExpensesFormDialog& f, qelString& message) {
                                        // Starts each save attempt from an empty record, so
                                        // nothing from a refused attempt carries over.
                                        expense.clear();
                                        formToExpense(f, expense);
                                        return expense.save(message);
                                    });
    // On a cancel the caller's paymentDate stays as it was.
    if (saved) paymentDate = expense.PaymentDate;
    return saved;
}
