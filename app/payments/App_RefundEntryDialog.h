#pragma once
// Enters a refund: its date, the customer, how it was paid back (a cash or
// check method), the amount and a note.

#include "app/payments/MoneyEntryForm.h"
#include "ui/widgets/qelComboBox.h"

class Refund;

class App_RefundEntryDialog : public MoneyEntryForm {
public:
    App_RefundEntryDialog(const qelString& customerKey, int customerSelectable, int dateSelectable);

    qelString resultCustomer, resultMethod, resultNote;

    qelLabel customerLabel, methodLabel, noteLabel;
    qelTextField customerField, noteField;
    qelComboBox methodCombo;
    qelButton customerButton;

protected:
    void buildForm() override;
    void fillInputs() override;
    qelString checkInputs() override;
    void copyInputs() override;
    void otherAction(ActionEvent* event) override;

private:
    void showCustomer();
    qelString shownCustomer;
    int customerSelectable;
    int dateSelectable;
};

// The one way a refund is issued, for every screen: it needs the refunds
// right; the form opens for the customer, and the refund is saved for the
// logged-in employee (the customer's balance rises by it). True with the
// saved refund; a refused save is shown and the form opens again.
bool issueRefund(qelComponent* parent, const qelString& customerKey, Refund& refund);
// Whether the logged-in user may issue and change refunds; says so when not.
bool mayChangeRefunds(qelComponent* parent);
// The refund's values into the form and back.
void refundToForm(const Refund& refund, App_RefundEntryDialog& form);
void formToRefund(const App_RefundEntryDialog& form, Refund& refund);
