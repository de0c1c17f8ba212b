/*
 * Turns three typed texts into a loan payment and shows it in a locked field. acceptInput reads
 * the fields and displays the outcome, while computePayment does the checking and the calculation
 * without touching any control. A refused input comes back as false with a message, which is shown
 * as a warning.
 */
#include "app/editions/specialty/LoanCalculator.h"

#include <cmath>

#include "foundation/qelAmountText.h"
#include "foundation/qelUtilities.h"
#include "ui/core/qelDrawable.h"

LoanCalculator::LoanCalculator() = default;

LoanCalculator::~LoanCalculator() = default;

void LoanCalculator::buildForm() {
    setSize(450, 230);
    setTitle(u"Payment Calculator");
    okButton.setText(u"Calculate");
    okButton.setImage(standardButtonImagePath(u"calculate.gif"), 0);
    cancelButton.setText(u"Close");
    cancelButton.setImage(standardButtonImagePath(u"close.gif"), 0);
    // Output only: acceptInput writes the result here.
    paymentField.setEnabled(0);
    layOut(20, 20, 20, 20, {fill, 100, 10, 110}, {30, 30, 30, 30});
    // The rows hold references to the members, so the loop sets up the real controls; the order
    // here is the order on screen.
    const struct {
        qelLabel& label;
        const char16_t* text;
        qelTextField& field;
    } rows[] = {{amountLabel, u"Loan Amount:", amountField},
                {paymentsLabel, u"Number Of Payments:", paymentsField},
                {rateLabel, u"Interest Rate:", rateField},
                {paymentLabel, u"Payment Amount:", paymentField}};
    int row = 0;
    for (const auto& r : rows) {
        r.label.setText(r.text);
        r.label.setAlignment(qelAlignRight);
        place(r.label, 0, row);
        place(r.field, 1, row);
        ++row;
    }
    place(okButton, 3, 0);
    place(cancelButton, 3, 1);
}

bool LoanCalculator::computePayment(const qelString& amountText, const qelString& paymentsText,
                                    const qelString& rateText, qelString& paymentText, qelString& message) {
    double amount = 0.0, count = 0.0, rate = 0.0;
    // Reading stops at the first text that fails, so the message belongs to the first bad one in
    // the order amount, payments, rate.
    if (!qelAmountText::readTyped(amountText, amount, message) || !qelAmountText::readTyped(paymentsText, count, message) ||
        !qelAmountText::readTyped(rateText, rate, message))
        return false;
    // Written as a negated comparison so that NaN is refused too: NaN > 0.0 is false, but so is
    // NaN <= 0.0.
    if (!(amount > 0.0)) {
        message = u"Please enter a loan amount greater than zero";
        return false;
    }
    if (!(count > 0.0)) {
        message = u"Please enter a number of payments greater than zero";
        return false;
    }
    // More than a hundred years of payments is no loan: said, never worked
    // out for another count than the field shows.
    if (std::trunc(count) > mostPayments) {
        message = u"Please enter a number of payments of at most 1200";
        return false;
    }
    // Fractions are dropped: 12.9 counts as 12. A count of 0.5 passes the check for zero, becomes
    // 0 and is raised to 1. The upper check also works on the truncated count, so 1200.7 is
    // accepted as 1200 and the value fits an int.
    const double whole = std::fmax(std::trunc(count), fewestPayments);
    double payment = 0.0;
    computeLoanPayment(amount, rate, static_cast<int>(whole), payment);
    // Extreme figures can overflow to infinity or end as NaN; those get a message instead of being
    // formatted as an amount.
    if (!std::isfinite(payment)) {
        message = u"The payment cannot be worked out for these figures";
        return false;
    }
    paymentText = qelString::fromDouble(payment, 2);
    return true;
}

int LoanCalculator::acceptInput() {
    qelString payment, message;
    if (computePayment(amountField.getText(), paymentsField.getText(), rateField.getText(), payment, message))
        paymentField.setText(payment);
    else
        showWarningMessage(message, qelString());
    return 0;
}
