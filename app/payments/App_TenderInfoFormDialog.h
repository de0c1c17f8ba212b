#pragma once
// Edits one tender row: its tender type and amount and the card's approval
// data (the account number keeps its last four digits only).

#include "app/payments/JournalEntryForm.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelTextField.h"

class App_TenderInfoFormDialog : public JournalEntryForm {
public:
    static const int texts = 8;
    App_TenderInfoFormDialog();

    qelString tenderName;
    double amount = 0.0;
    // Card type, response code, reference code, approval date and time,
    // account number, first and last name.
    qelString values[texts];

    qelLabel typeLabel, amountLabel, textLabels[texts];
    qelComboBox typeCombo;
    qelTextField amountField, textFields[texts];

protected:
    void buildForm() override;
    qelString checkInputs() override;
    void copyInputs() override;
};

class TenderInfo;
// The tender's values into the form and back.
void tenderToForm(const TenderInfo& tender, App_TenderInfoFormDialog& form);
void formToTender(const App_TenderInfoFormDialog& form, TenderInfo& tender);
