/*
 * Splits what was paid beyond a sale's balance into tip and refund, comparing amounts in whole
 * cents throughout. The constructor fixes the difference once and fills the money fields;
 * windowOpening lays out the widgets and attaches the change handlers through which dataChanged
 * keeps tip and refund in step. The amounts behind the getters are set only by accept, after it
 * has checked both fields and, for a tip, the chosen employee. They therefore mean something only
 * when the result is 1; cancel leaves it at 0.
 */
#include "app/payments/App_OverPaymentAllocationDialog.h"

#include <algorithm>

#include "foundation/qelMoney.h"
#include "records/Employee.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/ChangeEvent.h"
#include "ui/core/qelTablePanel.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

// Gives whole cents as field text with two decimals: 765 becomes 7.65.
qelString fromCents(int64_t cents) { return qelString::fromDouble(qelMoney::fromCents(cents), 2); }

}  // namespace

// Both sums are turned into cents before the subtraction, so no binary fraction gets into the
// difference: 50.00 paid on 42.35 gives 5000 - 4235 = 765, proposed as a refund of 7.65.
App_OverPaymentAllocationDialog::App_OverPaymentAllocationDialog(double balance, double paid,
                                                                 const qelString& proposedEmployee)
    : differenceCents(qelMoney::cents(paid) - qelMoney::cents(balance)), tipEmployeeId(proposedEmployee) {
    balanceField.setText(qelString::fromDouble(balance, 2));
    overPaymentField.setText(qelString::fromDouble(paid, 2));
    refundField.setText(fromCents(differenceCents));
}

App_OverPaymentAllocationDialog::~App_OverPaymentAllocationDialog() = default;

void App_OverPaymentAllocationDialog::windowOpening(WindowEvent*) {
    setSize(450, 280);
    setTitle(u"Overpayment Allocation");
    setCentered(1);
    result = 0;
    balanceLabel.setText(u"Balance:");
    overPaymentLabel.setText(u"Over-Payment Amount:");
    tipLabel.setText(u"Tip (Gratuity) Amount:");
    refundLabel.setText(u"Refund Amount:");
    employeeLabel.setText(u"Assign Tip to Employee:");
    okButton.setText(u"OK");
    cancelButton.setText(u"Cancel");
    okButton.setActionHandler(this);
    cancelButton.setActionHandler(this);
    balanceField.setEnabled(0);
    overPaymentField.setEnabled(0);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {fill, 100, 100}) pane->addColumn(c);
    for (int r : {25, 25, 25, 25, 25, 15, 30}) pane->addRow(r);
    pane->add(&balanceLabel, 0, 0);
    pane->add(&balanceField, 1, 0);
    pane->add(&overPaymentLabel, 0, 1);
    pane->add(&overPaymentField, 1, 1);
    pane->add(&refundLabel, 0, 2);
    pane->add(&refundField, 1, 2);
    pane->add(&tipLabel, 0, 3);
    pane->add(&tipField, 1, 3);
    pane->add(&employeeLabel, 0, 4);
    pane->add(&employeeCombo, 1, 4, 2);
    pane->add(&okButton, 1, 6);
    pane->add(&cancelButton, 2, 6);
    tipField.setDataChangeHandler(this);
    refundField.setDataChangeHandler(this);
    // With less than one cent to give out there is no tip to enter, so the focus is not moved.
    if (differenceCents >= 1) tipField.requestFocus();
    loadEmployees();
}

void App_OverPaymentAllocationDialog::loadEmployees() {
    employeeCombo.removeAllItems();
    std::vector<Employee> employees;
    Employee::loadList(employees);
    for (const Employee& e : employees) employeeCombo.addItem(e.FirstName + u" " + e.LastName, e.getUid(), 1);
    // The proposed key can be selected only once the list holds it, so this follows the loop.
    if (!tipEmployeeId.isEmpty()) employeeCombo.selectByKey(tipEmployeeId);
}

void App_OverPaymentAllocationDialog::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == okButton.getId()) accept();
    else if (event->getSourceId() == cancelButton.getId()) cancel();
}

void App_OverPaymentAllocationDialog::dataChanged(ChangeEvent* event) {
    qelTextField* typed = nullptr;
    qelTextField* other = nullptr;
    if (event->getSourceId() == tipField.getId()) {
        typed = &tipField;
        other = &refundField;
    } else if (event->getSourceId() == refundField.getId()) {
        typed = &refundField;
        other = &tipField;
    } else {
        return;
    }
    // The other amount is the rest of the difference, never below 0; a text
    // that is no amount (yet) leaves it as it is.
    double amount = 0.0;
    // Half-typed text is normal while the user is typing, so the reason for a refusal is dropped
    // here without a message.
    qelString refused;
    if (!typed->getAmount(amount, refused)) return;
    // With a difference of 765, a tip of 5.00 leaves 265 and sets the refund to 2.65. A tip of
    // 10.00 leaves -235, which is shown as 0.00; accept then refuses the tip itself.
    const int64_t rest = differenceCents - qelMoney::cents(amount);
    other->setText(fromCents(std::max<int64_t>(rest, 0)));
}

void App_OverPaymentAllocationDialog::accept() {
    double tip = 0.0, refund = 0.0;
    if (!tipField.takeAmount(tip) || !refundField.takeAmount(refund)) return;
    const int64_t difference = differenceCents;
    const int64_t tipCents = qelMoney::cents(tip), refundCents = qelMoney::cents(refund);
    // The fields are checked again because each can hold more than the difference: with 765 to
    // give out, 5.00 and 3.00 make 800 and are refused. The dialog stays open for a correction.
    if (tipCents < 0 || refundCents < 0 || tipCents + refundCents > difference) {
        showErrorMessage(u"The tip and the refund together cannot be more than the over-payment of " +
                             fromCents(difference) + u", and neither can be below 0.00",
                         u"Invalid Amount");
        return;
    }
    // Stays empty for a tip below one cent, so that accepting a pure refund also clears the
    // employee proposed to the constructor.
    qelString employee;
    if (tipCents >= 1) {
        employee = employeeCombo.getSelectedKey();
        if (employee.isEmpty()) {
            showErrorMessage(u"Please select the employee to whom the tip amount should go", u"Missing Selection");
            return;
        }
    }
    // The results are stored together after the last check, so a refused attempt changes none of
    // them.
    tipAmount = tip;
    refundAmount = refund;
    tipEmployeeId = employee;
    result = 1;
    closeWindow();
}

void App_OverPaymentAllocationDialog::cancel() {
    result = 0;
    closeWindow();
}
