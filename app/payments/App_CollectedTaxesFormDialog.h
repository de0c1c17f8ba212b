#pragma once
// Edits one collected-tax row: its transaction, tax id and the two amounts.

#include "app/payments/JournalEntryForm.h"
#include "ui/widgets/qelTextField.h"

class App_CollectedTaxesFormDialog : public JournalEntryForm {
public:
    App_CollectedTaxesFormDialog();

    qelString transactionId, taxId;
    double taxableAmount = 0.0, collectedTaxAmount = 0.0;

    qelLabel transactionLabel, taxIdLabel, taxableLabel, collectedLabel;
    qelTextField transactionField, taxIdField, taxableField, collectedField;

protected:
    void buildForm() override;
    qelString checkInputs() override;
    void copyInputs() override;
};

class CollectedTax;
// The tax line's values into the form and back.
void taxToForm(const CollectedTax& tax, App_CollectedTaxesFormDialog& form);
void formToTax(const App_CollectedTaxesFormDialog& form, CollectedTax& tax);
