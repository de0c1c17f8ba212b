#pragma once
// The clock card: an employee types a user name and password to clock in
// (mode 1) or out (mode 0).

#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class App_ClockCardDialog : public qelDialog {
public:
    explicit App_ClockCardDialog(int mode);
    ~App_ClockCardDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override { clockInOut(); }
    void cancelPressed() override { closeWindow(); }
    void actionPerformed(ActionEvent* event) override;

    void clockInOut();

    int clockInMode;
    qelLabel userNameLabel, passwordLabel;
    qelTextField userNameField, passwordField;
    qelButton acceptButton, cancelButton;
};
