/*
 * Edits one payroll payment through result members that stand between the record and the controls.
 * fromRecord fills them, fillInputs shows them, checkInputs validates what was typed, copyInputs
 * takes it back and toRecord writes it to the record. Pay date and gross pay use the members
 * inherited from MoneyEntryForm, so copyInputs here leaves them out.
 */
#include "app/employees/PayrollEntryDialog.h"

#include "app/payments/MoneyRecords.h"
#include "app/products/GridColumns.h"
#include "foundation/qelAmountText.h"
#include "foundation/qelMoney.h"
#include "ui/core/qelTablePanel.h"

PayrollEntryDialog::PayrollEntryDialog() {
    deductionsGrid.setTitle(u"Payroll Deductions");
    deductionsGrid.setShowRowNumbers(0);
    addGridColumn(deductionsGrid, u"DeductionName", u"Deduction Name", 70, qelAlignLeft, qelGridText, 1);
    addGridColumn(deductionsGrid, u"DeductionAmount", u"Deduction Amount", 30, qelAlignRight, qelGridDecimal, 1);
    // The grid gets one row per deduction slot and no more, so row i always stands for slot i.
    for (int i = 0; i < PayrollRecord::deductionCount; ++i) deductionsGrid.addRow(1);
    deductionsGrid.setSelectedRow(0);
    loadEmployeeChoice(employeeCombo);
}

PayrollEntryDialog::~PayrollEntryDialog() = default;

void PayrollEntryDialog::fromRecord(const PayrollRecord& r) {
    resultEmployee = r.EmployeeID;
    resultDate = r.PaymentDate;
    resultReference = r.ReferenceNumber;
    resultAmount = r.GrossPay;
    resultNetPay = r.NetPay;
    // The record numbers its deductions from 1, the array from 0.
    for (int i = 0; i < PayrollRecord::deductionCount; ++i) resultDeductions[i] = r.deduction(i + 1);
}

// Must cover the same fields as fromRecord; one missing on either side would be lost or go stale
// in an edit.
void PayrollEntryDialog::toRecord(PayrollRecord& r) const {
    r.EmployeeID = resultEmployee;
    r.PaymentDate = resultDate;
    r.ReferenceNumber = resultReference;
    r.GrossPay = resultAmount;
    r.NetPay = resultNetPay;
    for (int i = 0; i < PayrollRecord::deductionCount; ++i) r.setDeduction(i + 1, resultDeductions[i]);
}

void PayrollEntryDialog::buildForm() {
    setTitle(u"Payroll Entry");
    setSize(600, 575);
    setUpDate(u"Pay Date:", u"Select Date");
    amountLabel.setText(u"Gross Pay:");
    employeeLabel.setText(u"Employee:");
    referenceLabel.setText(u"Reference#:");
    netPayLabel.setText(u"Net Pay");
    netPayField.setNumeric(2);
    referenceField.setMaxLength(30);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {180, 120, qelTablePanel::fillSize, 80, 80}) pane->addColumn(c);
    for (int r : {25, 25, 25, 25, 25, qelTablePanel::fillSize, 15, 25}) pane->addRow(r);
    pane->add(&employeeLabel, 0, 0);
    pane->add(&employeeCombo, 1, 0, 4);
    pane->add(&dateLabel, 0, 1);
    pane->add(&dateField, 1, 1);
    pane->add(&dateButton, 2, 1);
    pane->add(&referenceLabel, 0, 2);
    pane->add(&referenceField, 1, 2, 4);
    pane->add(&amountLabel, 0, 3);
    pane->add(&amountField, 1, 3);
    pane->add(&netPayLabel, 0, 4);
    pane->add(&netPayField, 1, 4);
    pane->add(&deductionsGrid, 0, 5, 5);
    pane->add(&okButton, 3, 7);
    pane->add(&cancelButton, 4, 7);
}

// Every slot that holds anything is shown, a negative amount too.
void PayrollEntryDialog::fillInputs() {
    selectStoredEmployee(employeeCombo, resultEmployee);
    referenceField.setText(resultReference);
    netPayField.setText(qelString::fromDouble(resultNetPay, 2));
    for (int i = 0; i < PayrollRecord::deductionCount; ++i) {
        const PayrollDeduction& d = resultDeductions[i];
        // A named slot with amount zero is shown as 0.00, while an unnamed one below a cent leaves
        // both cells empty. Comparing cents keeps tiny remainders of the double from counting as
        // an amount.
        const bool used = !d.name.isEmpty() || qelMoney::cents(d.amount) != 0;
        deductionsGrid.setCellValue(i, u"DeductionName", used ? d.name : qelString());
        deductionsGrid.setCellValue(i, u"DeductionAmount", used ? qelString::fromDouble(d.amount, 2) : qelString());
    }
}

PayrollDeduction PayrollEntryDialog::typedDeduction(int64_t row) {
    return {cellOf(deductionsGrid, row, u"DeductionName"), qelAmountText::typedValue(cellOf(deductionsGrid, row, u"DeductionAmount"))};
}

// Returns the reason for refusing the input, or an empty text when it is accepted.
qelString PayrollEntryDialog::checkInputs() {
    if (chosenDate.isEmpty()) return u"Pay date is not set";
    if (employeeCombo.getSelectedKey().isEmpty()) return u"Please select an employee";
    // Only readability matters in these checks, so the parsed value is discarded. They run before
    // the sum because typedValue returns just a number and could not report a bad text.
    double typed = 0.0;
    qelString refused;
    for (int64_t row = 0; row < PayrollRecord::deductionCount; ++row)
        if (!qelAmountText::readTyped(cellOf(deductionsGrid, row, u"DeductionAmount"), typed, refused)) return refused;
    if (!qelAmountText::readTyped(netPayField.getText(), typed, refused)) return refused;
    // The sum is done in whole cents, as adding doubles could miss equality by a fraction. Gross
    // 1000.00 less 150.00 and 50.25 leaves 100000 - 15000 - 5025 = 79975, so only a net pay of
    // 799.75 passes.
    int64_t remaining = qelMoney::cents(qelAmountText::typedValue(amountField.getText()));
    for (int64_t row = 0; row < PayrollRecord::deductionCount; ++row)
        remaining -= qelMoney::cents(typedDeduction(row).amount);
    const int64_t net = qelMoney::cents(qelAmountText::typedValue(netPayField.getText()));
    if (net == remaining) return qelString();
    // Turns cents back into an amount for the message, 79975 into 799.75.
    const auto amount = [](int64_t cents) { return qelString::fromDouble(static_cast<double>(cents) / 100.0, 2); };
    return u"Net pay (" + amount(net) + u") is not gross pay less the deductions (" + amount(remaining) + u")";
}

void PayrollEntryDialog::copyInputs() {
    resultEmployee = employeeCombo.getSelectedKey();
    resultReference = referenceField.getText();
    resultNetPay = qelAmountText::typedValue(netPayField.getText());
    // All slots are copied, the empty ones too, so a deduction cleared in the grid is also cleared
    // in the record.
    for (int i = 0; i < PayrollRecord::deductionCount; ++i) resultDeductions[i] = typedDeduction(i);
}
