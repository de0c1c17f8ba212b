#include "app/payments/App_CommissionsPaymentFormDialog.h"

#include "app/payments/EmployeePayments.h"
#include "app/payments/MoneyListPanel.h"
#include "app/payments/MoneyRecords.h"
#include "records/Employee.h"
#include "ui/core/qelTablePanel.h"

namespace {
constexpr int fill = qelTablePanel::fillSize;
}

void App_CommissionsPaymentFormDialog::buildForm() {
    setTitle(formTitle);
    setSize(550, formHeight);
    referenceLabel.setText(u"Reference Number:");
    noteLabel.setText(u"Note:");
    employeeLabel.setText(u"Paid By Employee:");
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {180, 120, fill, 100, 100}) pane->addColumn(c);
    pane->addRow(30);
    pane->add(&dateLabel, 0, 0);
    pane->add(&dateField, 1, 0);
    pane->add(&dateButton, 2, 0, 3);
    pane->addRow(25);
    pane->add(&amountLabel, 0, 1);
    pane->add(&amountField, 1, 1);
    int row = placeExtraRows(2);
    for (auto [label, field] : {std::pair<qelLabel*, qelComponent*>{&referenceLabel, &referenceField},
                                {&noteLabel, &noteField}, {&employeeLabel, &employeeCombo}}) {
        pane->addRow(25);
        pane->add(label, 0, row);
        pane->add(field, 1, row, field == &employeeCombo ? 3 : 4);
        ++row;
    }
    pane->addRow(15);
    pane->addRow(30);
    pane->add(&okButton, 3, row + 1);
    pane->add(&cancelButton, 4, row + 1);
    loadEmployees();
}

void App_CommissionsPaymentFormDialog::loadEmployees() { loadEmployeeChoice(employeeCombo); }

void App_CommissionsPaymentFormDialog::fillInputs() {
    // An employee no longer active keeps the payment: the stored key stays.
    selectStoredEmployee(employeeCombo, resultEmployee);
    referenceField.setText(resultReference);
    noteField.setText(resultNote);
}

qelString App_CommissionsPaymentFormDialog::checkInputs() {
    if (chosenDate.isEmpty()) return u"Payment date is not set";
    if (!amountIsSet()) return u"Payment amount is not set";
    return qelString();
}

void App_CommissionsPaymentFormDialog::copyInputs() {
    resultEmployee = employeeCombo.getSelectedKey();
    resultReference = referenceField.getText();
    resultNote = noteField.getText();
}

App_TaxPaymentFormDialog::App_TaxPaymentFormDialog() {
    formTitle = u"Tax Payment";
    formHeight = 320;
}

int App_TaxPaymentFormDialog::placeExtraRows(int row) {
    taxTypeLabel.setText(u"Tax Type:");
    taxTypeCombo.removeAllItems();
    for (const char16_t* n : {u"1", u"2", u"3"}) taxTypeCombo.addItem(qelString(u"Tax ") + n, n, 1);
    qelTablePanel* pane = getContentPane();
    pane->addRow(25);
    pane->add(&taxTypeLabel, 0, row);
    pane->add(&taxTypeCombo, 1, row);
    return row + 1;
}

void App_TaxPaymentFormDialog::fillInputs() {
    App_CommissionsPaymentFormDialog::fillInputs();
    if (!resultTaxType.isEmpty()) taxTypeCombo.selectByKey(resultTaxType);
}

qelString App_TaxPaymentFormDialog::checkInputs() {
    if (chosenDate.isEmpty()) return u"Payment date is not set";
    if (taxTypeCombo.getSelectedKey().isEmpty()) return u"You must select a Tax type";
    if (!amountIsSet()) return u"Payment amount is not set";
    return qelString();
}

void App_TaxPaymentFormDialog::copyInputs() {
    App_CommissionsPaymentFormDialog::copyInputs();
    resultTaxType = taxTypeCombo.getSelectedKey();
}

bool addCommissionPayment(qelComponent* parent, qelString& paymentDate, qelString& error) {
    return addEmployeePayment<CommissionsPayment, App_CommissionsPaymentFormDialog>(parent, paymentDate, error);
}

bool addTaxPayment(qelComponent* parent, qelString& paymentDate, qelString& error) {
    return addEmployeePayment<TaxPayment, App_TaxPaymentFormDialog>(parent, paymentDate, error);
}
