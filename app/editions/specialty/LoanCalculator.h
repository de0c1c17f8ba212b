#pragma once
// Works out the fixed monthly payment of a loan from its amount, the number
// of payments and the yearly interest rate in percent. Stores nothing.

#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextField.h"

class LoanCalculator : public qelStandardDialog {
public:
    // The number of payments is kept within these bounds (a hundred years
    // of monthly payments).
    static constexpr int fewestPayments = 1;
    static constexpr int mostPayments = 1200;

    LoanCalculator();
    ~LoanCalculator() override;

    // The payment shown for the three texts as typed, or false with the
    // message the screen shows.
    static bool computePayment(const qelString& amountText, const qelString& paymentsText, const qelString& rateText,
                               qelString& paymentText, qelString& message);

    qelLabel amountLabel;
    qelLabel paymentsLabel;
    qelLabel rateLabel;
    qelLabel paymentLabel;
    qelTextField rateField;
    qelTextField amountField;
    qelTextField paymentsField;
    qelTextField paymentField;

protected:
    void buildForm() override;
    // Calculate (the OK button) works out the payment and keeps the window open.
    int acceptInput() override;
};
