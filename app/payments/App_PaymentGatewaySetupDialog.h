/*
 * Declares a modal frame around the gateway settings panel whose result tells the caller whether
 * the settings were saved.
 */
#pragma once
// The card gateway account of the business, with Save and Cancel.

#include "app/payments/App_AuthorizeDotNetSetupPanel.h"
#include "ui/core/qelDialog.h"

class App_PaymentGatewaySetupDialog : public qelDialog {
public:
    App_PaymentGatewaySetupDialog();
    ~App_PaymentGatewaySetupDialog() override;

    void windowOpening(WindowEvent* event) override;
    // Enter takes the same path as the Save button, so a failed save keeps the window open here
    // too.
    void acceptPressed() override { save(); }
    void cancelPressed() override { closeWindow(); }
    void actionPerformed(ActionEvent* event) override;

    void save();
    int getResult() const { return result; }

    App_AuthorizeDotNetSetupPanel panel;
    qelButton saveButton, cancelButton;

private:
    // 1 after a successful save, else 0.
    int result = 0;
};
