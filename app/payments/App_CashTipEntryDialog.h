#pragma once
// Reports a day's cash tips: the date and the amount.

#include "app/payments/MoneyEntryForm.h"

class App_CashTipEntryDialog : public MoneyEntryForm {
protected:
    void buildForm() override;
    qelString checkInputs() override;
};

// The logged-in employee reports cash tips: the form, then a new tip for
// that employee. True with the tip's date; false when cancelled (error
// empty) or when nobody but the built-in administrator is logged in (after
// saying so). A refused save is shown and the form opens again.
bool reportCashTip(qelComponent* parent, qelString& reportedDate, qelString& error);
