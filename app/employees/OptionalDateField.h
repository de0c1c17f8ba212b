#pragma once
// A date that may stay unset: the date shown for display, a calendar button
// that chooses one and a button that clears it. The value is "YYYYMMDD" or
// empty.

#include "ui/core/qelActionHandler.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelTextField.h"

class OptionalDateField : public qelTablePanel, public qelActionHandler {
public:
    OptionalDateField();
    ~OptionalDateField() override;

    // A text that is not a date leaves the field empty.
    void setDate(const qelString& date);
    qelString getDate() const { return date; }
    void actionPerformed(ActionEvent* event) override;

    qelTextField field;
    qelButton chooseButton, clearButton;

private:
    qelString date;
};
