#pragma once
// What the entry forms of the money records share: a date chosen from the
// calendar, an amount with cents, OK and Cancel. A member adds its fields,
// checks them in its own order and copies them into its result values.
// The form opens with the result values and, when OK is accepted, puts the
// inputs back into them.

#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelMaskedField.h"
#include "ui/widgets/qelTextField.h"

class MoneyEntryForm : public qelDialog {
public:
    MoneyEntryForm();
    ~MoneyEntryForm() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override { accept(); }
    void cancelPressed() override { cancel(); }
    void actionPerformed(ActionEvent* event) override;

    void accept();
    void cancel();

    // The result flag and the common result values.
    int result = 0;
    qelString resultDate;
    double resultAmount = 0.0;

    qelLabel dateLabel, amountLabel;
    qelTextField dateField;
    qelMaskedField amountField;
    qelButton okButton, cancelButton, dateButton;

protected:
    // Title, size and layout of the member's form.
    virtual void buildForm() = 0;
    // The member's fields from the result values (the date and the amount
    // are filled already).
    virtual void fillInputs() {}
    // The first failing check's message, or empty when all pass.
    virtual qelString checkInputs() = 0;
    // The member's inputs into the result values.
    virtual void copyInputs() {}
    virtual void otherAction(ActionEvent*) {}
    // Whether the amount typed is more than 0.01.
    bool amountIsSet() const;
    void setUpDate(const char16_t* caption, const char16_t* buttonCaption);
    // The chosen date, "YYYYMMDD".
    qelString chosenDate;
};
