#pragma once
// Enters a commission payment: date, amount, reference number, note and
// the employee who was paid.

#include "app/payments/MoneyEntryForm.h"
#include "ui/widgets/qelComboBox.h"

class App_CommissionsPaymentFormDialog : public MoneyEntryForm {
public:
    qelString resultEmployee, resultReference, resultNote;

    qelLabel referenceLabel, noteLabel, employeeLabel;
    qelTextField referenceField, noteField;
    qelComboBox employeeCombo;

protected:
    void buildForm() override;
    void fillInputs() override;
    qelString checkInputs() override;
    void copyInputs() override;
    // The form's rows; the tax form adds one after the amount.
    virtual int placeExtraRows(int row) { return row; }
    void loadEmployees();
    const char16_t* formTitle = u"Commissions Payment";
    int formHeight = 300;
};

// Enters a tax payment: the same, for one of the three sales taxes.
class App_TaxPaymentFormDialog : public App_CommissionsPaymentFormDialog {
public:
    App_TaxPaymentFormDialog();
    qelString resultTaxType;

    qelLabel taxTypeLabel;
    qelComboBox taxTypeCombo;

protected:
    int placeExtraRows(int row) override;
    void fillInputs() override;
    qelString checkInputs() override;
    void copyInputs() override;
};

// The add functions of the two lists: the form, then a new record. True
// with its date; false when cancelled. A refused save is shown and the
// form opens again.
bool addCommissionPayment(qelComponent* parent, qelString& paymentDate, qelString& error);
bool addTaxPayment(qelComponent* parent, qelString& paymentDate, qelString& error);
