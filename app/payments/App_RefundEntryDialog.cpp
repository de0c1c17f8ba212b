/*
 * Fills and reads the refund entry form, converts between its result fields and a Refund record,
 * and issues new refunds. The result fields carry values both ways: a caller sets them before the
 * form is shown, buildForm and fillInputs put them on screen, and copyInputs takes the entries
 * back. The customer on screen is held apart from the result, so a pick in the form reaches the
 * caller through copyInputs. New refunds go through issueRefund, which checks the user's right
 * before it opens the form.
 */
#include "app/payments/App_RefundEntryDialog.h"

#include "app/payments/MoneyListPanel.h"
#include "app/payments/PaymentMethodChoices.h"
#include "app/shell/CurrentUserRights.h"
#include "app/shell/GridSelection.h"
#include "app/shell/RecordSelector.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "records/Customer.h"
#include "records/EmployeePermissions.h"
#include "records/PaymentMethod.h"
#include "records/Refund.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {
constexpr int fill = qelTablePanel::fillSize;
}

App_RefundEntryDialog::App_RefundEntryDialog(const qelString& customerKey, int customerRow, int dateRow)
    : resultCustomer(customerKey), customerSelectable(customerRow), dateSelectable(dateRow) {
    // A new refund starts with today's date; refundToForm replaces it with the stored date when an
    // existing refund is edited.
    getTodayDate(resultDate);
}

void App_RefundEntryDialog::buildForm() {
    setTitle(u"Refund Entry");
    setUpDate(u"Refund Date:", u"Date");
    amountLabel.setText(u"Refund Amount:");
    customerLabel.setText(u"Customer:");
    methodLabel.setText(u"Refund Method:");
    noteLabel.setText(u"Note:");
    // The name field takes no typing, so the name shown cannot drift from the key in
    // shownCustomer.
    customerField.setEnabled(0);
    setUpButton(customerButton, u"Customer", u"select.gif", this);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {140, 120, fill, 80, 100}) pane->addColumn(c);
    int row = 0;
    // The date and customer rows are optional, and row advances for added rows alone, so the rows
    // below close up when one is left out.
    if (dateSelectable) {
        pane->addRow(25);
        pane->add(&dateLabel, 0, row);
        pane->add(&dateField, 1, row, 3);
        pane->add(&dateButton, 4, row++);
    }
    if (customerSelectable) {
        pane->addRow(25);
        pane->add(&customerLabel, 0, row);
        pane->add(&customerField, 1, row, 2);
        pane->add(&customerButton, 4, row++);
    }
    for (auto [label, input, span] : {std::tuple<qelLabel*, qelComponent*, int>{&methodLabel, &methodCombo, 1},
                                      {&amountLabel, &amountField, 1}, {&noteLabel, &noteField, 4}}) {
        pane->addRow(25);
        pane->add(label, 0, row);
        pane->add(input, 1, row++, span);
    }
    pane->addRow(15);
    pane->addRow(30);
    pane->add(&okButton, 3, row + 1);
    pane->add(&cancelButton, 4, row + 1);
    // With both optional rows, row ends at 5: the 15-high spacer is row 5, the buttons sit in row
    // 6 and the height is 25 * 10 = 250. Without them row ends at 3 and the height is 200.
    setSize(500, 25 * (row + 1 + 4));
    shownCustomer = resultCustomer;
    showCustomer();
    fillPaymentMethodChoices(methodCombo, [](const PaymentMethod& m) {
        return m.PaymentType.equalsNoCase(PaymentMethod::typeCash()) || m.PaymentType.equalsNoCase(PaymentMethod::typeCheck());
    });
}

void App_RefundEntryDialog::showCustomer() {
    // The field is emptied first, so a key whose customer cannot be loaded shows no name instead
    // of the previous one.
    customerField.setText(qelString());
    if (shownCustomer.isEmpty()) return;
    qelString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    if (shownCustomer == walkIn) {
        customerField.setText(u"Walk-in Customer");
        return;
    }
    Customer customer;
    if (customer.loadByUid(shownCustomer)) customerField.setText(customer.Name);
}

void App_RefundEntryDialog::fillInputs() {
    if (!resultMethod.isEmpty()) methodCombo.selectByKey(resultMethod);
    if (!resultNote.isEmpty()) noteField.setText(resultNote);
}

void App_RefundEntryDialog::otherAction(ActionEvent* event) {
    if (event->getSourceId() != customerButton.getId() || !customerSelectable) return;
    qelString id, name;
    RecordSelector selector;
    if (!selector.selectCustomer(this, id, name, 0, 0, 0, 0)) return;
    // Key and name change together, after a completed selection; a cancelled one leaves both.
    // resultCustomer stays as it was until copyInputs runs.
    shownCustomer = id;
    customerField.setText(name);
}

// Returns the first problem found as the text to show; an empty string means the inputs are
// accepted.
qelString App_RefundEntryDialog::checkInputs() {
    if (chosenDate.isEmpty()) return u"Refund date is not set";
    if (shownCustomer.isEmpty()) return u"Please select the customer to whom the refund is issued";
    // A refund leaves by cash or check; without such a method none can be entered.
    if (methodCombo.getSelectedKey().isEmpty()) return u"Please select the refund method";
    if (!amountIsSet()) return u"Refund amount is not set";
    return qelString();
}

void App_RefundEntryDialog::copyInputs() {
    resultCustomer = shownCustomer;
    resultMethod = methodCombo.getSelectedKey();
    resultNote = noteField.getText();
}

void refundToForm(const Refund& r, App_RefundEntryDialog& f) {
    f.resultCustomer = r.CustomerID;
    f.resultDate = r.RefundDate;
    f.resultMethod = r.PaymentType;
    f.resultNote = r.Note;
    f.resultAmount = r.RefundAmount;
}

// Writes just these five fields. An edited refund therefore keeps the order and employee it was
// loaded with, while issueRefund sets those two itself after this call.
void formToRefund(const App_RefundEntryDialog& f, Refund& r) {
    r.CustomerID = f.resultCustomer;
    r.RefundDate = f.resultDate;
    r.PaymentType = f.resultMethod;
    r.Note = f.resultNote;
    r.RefundAmount = f.resultAmount;
}

bool mayChangeRefunds(qelComponent* parent) {
    if (getCurrentUserPermissions()->EditRefunds) return true;
    showErrorMessage(parent, u"You do not have the proper permissions to access this feature", u"Unauthorized");
    return false;
}

bool issueRefund(qelComponent* parent, const qelString& customerKey, Refund& refund) {
    if (!mayChangeRefunds(parent)) return false;
    App_RefundEntryDialog form(customerKey, 1, 1);
    return runEntryForm(parent, form, u"Error saving this refund: ", [&](App_RefundEntryDialog& f, qelString& message) {
        // This handler can run again after a refused save, so the record is emptied before the
        // form's values go in.
        refund.clear();
        formToRefund(f, refund);
        refund.OrderID = qelString();
        // The refund leaves this employee's drawer: the shift counts it.
        refund.EmployeeID = getApplication().getUserId();
        return refund.save(message);
    });
}
