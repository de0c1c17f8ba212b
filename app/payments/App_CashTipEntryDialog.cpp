/*
 * Asks the logged-in employee for a date and an amount and stores them as a new cash tip.
 * reportCashTip checks the login first, then hands the form and a save function to runEntryForm;
 * the save function copies the form's results into the tip and stores it.
 */
#include "app/payments/App_CashTipEntryDialog.h"

#include "app/payments/MoneyListPanel.h"
#include "foundation/qelApplication.h"
#include "records/PayrollRecord.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {
constexpr int fill = qelTablePanel::fillSize;
}

void App_CashTipEntryDialog::buildForm() {
    setTitle(u"Cash Tip Entry");
    setSize(500, 200);
    setUpDate(u"Reported Date:", u"Select Date");
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {180, 120, fill, 80, 80}) pane->addColumn(c);
    for (int r : {30, 30, 15, 30}) pane->addRow(r);
    pane->add(&dateLabel, 0, 0);
    pane->add(&dateField, 1, 0);
    pane->add(&dateButton, 2, 0, 3);
    pane->add(&amountLabel, 0, 1);
    pane->add(&amountField, 1, 1);
    pane->add(&okButton, 3, 3);
    pane->add(&cancelButton, 4, 3);
}

// Gives the reason for the first missing input, the date before the amount; an empty text means
// that both are set.
qelString App_CashTipEntryDialog::checkInputs() {
    if (chosenDate.isEmpty()) return u"Reported date is not set";
    if (!amountIsSet()) return u"Amount is not set";
    return qelString();
}

bool reportCashTip(qelComponent* parent, qelString& reportedDate, qelString& error) {
    error = qelString();
    const qelString user = getApplication().getUserId();
    // A tip needs a real employee to belong to, so an empty user and user "0" are turned away
    // before the form opens.
    if (user.isEmpty() || user.equalsNoCaseCStr(u"0")) {
        showErrorMessage(parent, u"You must be logged in with your employee credentials in order to report your cash tips",
                         qelString());
        return false;
    }
    App_CashTipEntryDialog form;
    CashTip tip;
    const bool saved = runEntryForm(parent, form, u"Error adding entry to the database: ",
                                    [&](App_CashTipEntryDialog& f, qelString& message) {
                                        // A refused save can bring the form back and run this
                                        // again on the same tip, so what the last attempt left in
                                        // it is cleared first.
                                        tip.clear();
                                        tip.ReportedByID = user;
                                        tip.TippedEmployeeID = user;
                                        tip.ReportedDate = f.resultDate;
                                        tip.Amount = f.resultAmount;
                                        return tip.save(message);
                                    });
    // The caller's date is changed only after a successful save.
    if (saved) reportedDate = tip.ReportedDate;
    return saved;
}
