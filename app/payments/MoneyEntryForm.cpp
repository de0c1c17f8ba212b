/*
 * Carries a date and an amount from the result values into the fields and, once OK passes the
 * checks, back again. windowOpening prepares the common fields around the member's buildForm and
 * fillInputs; accept calls checkInputs and then copyInputs. Until then the result values stay
 * untouched, so a cancelled form changes none of them here.
 */
#include "app/payments/MoneyEntryForm.h"

#include "app/shell/GridSelection.h"
#include "foundation/qelAmountText.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelAskFunctions.h"

MoneyEntryForm::MoneyEntryForm() = default;

MoneyEntryForm::~MoneyEntryForm() = default;

void MoneyEntryForm::setUpDate(const char16_t* caption, const char16_t* buttonCaption) {
    dateLabel.setText(caption);
    setUpButton(dateButton, buttonCaption, u"calendar.gif", this);
}

void MoneyEntryForm::windowOpening(WindowEvent*) {
    setCentered(1);
    result = 0;
    setUpButton(okButton, u"OK", u"ok.gif", this);
    setUpButton(cancelButton, u"Cancel", u"cancel.gif", this);
    setUpDate(u"Payment Date:", u"Select Date");
    amountLabel.setText(u"Payment Amount:");
    dateField.setEnabled(0);
    dateField.setAlignment(qelAlignCenter);
    amountField.setNumeric(2);
    // The member builds its form after the common captions are set, so it can replace them through
    // setUpDate, and before the values are filled in.
    buildForm();
    chosenDate = resultDate;
    if (!chosenDate.isEmpty()) dateField.setText(formatDisplayDate(chosenDate));
    amountField.setText(qelString::fromDouble(resultAmount, 2));
    fillInputs();
}

// Text that cannot be read counts as not set. The reason is dropped, so no message comes from
// here.
bool MoneyEntryForm::amountIsSet() const {
    double amount = 0.0;
    qelString refused;
    return qelAmountText::readTyped(amountField.getText(), amount, refused) && qelMoney::isPayable(amount);
}

void MoneyEntryForm::accept() {
    double amount = 0.0;
    if (!amountField.takeAmount(amount)) return;
    const qelString refusal = checkInputs();
    if (!refusal.isEmpty()) {
        showErrorMessage(refusal, qelString());
        return;
    }
    // Written only after every check has passed. runEntryForm relies on these values to show the
    // typed input again after a refused save.
    resultDate = chosenDate;
    resultAmount = amount;
    copyInputs();
    result = 1;
    closeWindow();
}

void MoneyEntryForm::cancel() {
    result = 0;
    closeWindow();
}

void MoneyEntryForm::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == okButton.getId()) {
        accept();
    } else if (source == cancelButton.getId()) {
        cancel();
    } else if (source == dateButton.getId()) {
        int day = 0, month = 0, year = 0;
        // The calendar works on a copy, so leaving it without a choice keeps the earlier date.
        qelString date = chosenDate;
        if (!askDate(this, date, day, month, year, qelString())) return;
        chosenDate = date;
        dateField.setText(formatDisplayDate(date));
    } else {
        otherAction(event);
    }
}
