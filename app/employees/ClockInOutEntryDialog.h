#pragma once
// Enters or corrects one work period: the employee, the clock-in and, once
// the period is closed, the clock-out. A period left open stays open.

#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelDateSelector.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTimeSelector.h"

class ClockInOutEntryDialog : public qelDialog {
public:
    ClockInOutEntryDialog();
    ~ClockInOutEntryDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override { accept(); }
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;
    void accept();

    int result = 0;
    // Empty clock-out date and time: an open period.
    qelString employeeId, clockInDate, clockOutDate, clockInTime, clockOutTime;

    qelLabel employeeLabel, inLabel, outLabel, inDash, outDash;
    qelComboBox employeeCombo;
    qelDateSelector inDate, outDate;
    qelTimeSelector inTime, outTime;
    qelCheckBox clockedOutBox;
    qelButton okButton, cancelButton;

private:
    void showClockedOut();
};
