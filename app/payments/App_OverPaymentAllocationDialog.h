#pragma once
// Gives out the change of a sale paid beyond its total: as a tip for an
// employee, as a refund, or split between the two. The whole difference is
// proposed as refund; typing one of the two amounts sets the other to the
// rest, and each stays between 0 and the difference.

#include "ui/core/qelDataChangeHandler.h"
#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class App_OverPaymentAllocationDialog : public qelDialog, public qelDataChangeHandler {
public:
    // The sale's total and what was paid towards it; the employee the tip
    // list starts on (may be empty).
    App_OverPaymentAllocationDialog(double balance, double paid, const qelString& proposedEmployee = qelString());
    ~App_OverPaymentAllocationDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override { accept(); }
    void cancelPressed() override { cancel(); }
    void actionPerformed(ActionEvent* event) override;
    void dataChanged(ChangeEvent* event) override;

    void accept();
    void cancel();

    int getResult() const { return result; }
    double getTipAmount() const { return tipAmount; }
    double getRefundAmount() const { return refundAmount; }
    // The employee who gets the tip; empty without a tip.
    qelString getTipEmployeeId() const { return tipEmployeeId; }

    qelLabel balanceLabel, overPaymentLabel, tipLabel, refundLabel, employeeLabel;
    qelTextField balanceField, overPaymentField, tipField, refundField;
    qelComboBox employeeCombo;
    qelButton okButton, cancelButton;

private:
    void loadEmployees();
    // The over-payment in cents: what was paid beyond the balance.
    int64_t differenceCents;
    int result = 0;
    double tipAmount = 0.0;
    double refundAmount = 0.0;
    qelString tipEmployeeId;
};
