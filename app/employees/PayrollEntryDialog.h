#pragma once
// Enters one payment of an employee: pay date, reference, gross pay, nine
// named deductions and net pay, which must equal gross pay less the
// deductions to the cent.

#include "app/payments/MoneyEntryForm.h"
#include "records/PayrollRecord.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelComboBox.h"

class PayrollEntryDialog : public MoneyEntryForm {
public:
    PayrollEntryDialog();
    ~PayrollEntryDialog() override;

    // The payment's values to and from the record (the gross pay is the
    // form's amount).
    void fromRecord(const PayrollRecord& record);
    void toRecord(PayrollRecord& record) const;

    qelString resultEmployee, resultReference;
    double resultNetPay = 0;
    PayrollDeduction resultDeductions[PayrollRecord::deductionCount];

    qelLabel employeeLabel, referenceLabel, netPayLabel;
    qelComboBox employeeCombo;
    qelTextField referenceField;
    qelMaskedField netPayField;
    qelGridMemory deductionsGrid;

protected:
    void buildForm() override;
    void fillInputs() override;
    qelString checkInputs() override;
    void copyInputs() override;

private:
    PayrollDeduction typedDeduction(int64_t row);
};
