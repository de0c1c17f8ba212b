/*
 * Wraps the gateway settings panel in a modal window with two buttons. The panel does the saving;
 * the dialog closes with result 1 only when saveSettings reports success, and otherwise stays
 * open. Cancelling closes it with the result still at 0.
 */
#include "app/payments/App_PaymentGatewaySetupDialog.h"

#include "app/shell/GridSelection.h"
#include "ui/core/ActionEvent.h"

namespace {
constexpr int fill = qelTablePanel::fillSize;
}

App_PaymentGatewaySetupDialog::App_PaymentGatewaySetupDialog() = default;

App_PaymentGatewaySetupDialog::~App_PaymentGatewaySetupDialog() = default;

void App_PaymentGatewaySetupDialog::windowOpening(WindowEvent*) {
    setTitle(u"Payment Gateway Account Setup");
    setSize(400, 470);
    setCentered(1);
    // Reset at each opening, so a dialog object shown again does not report an earlier save.
    result = 0;
    setUpButton(saveButton, u"Save", u"save.gif", this);
    setUpButton(cancelButton, u"Cancel", u"cancel.gif", this);
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {fill, 100, 100, fill}) pane->addColumn(c);
    for (int r : {fill, 10, 30}) pane->addRow(r);
    pane->add(&panel, 0, 0, 4);
    pane->add(&saveButton, 1, 2);
    pane->add(&cancelButton, 2, 2);
}

void App_PaymentGatewaySetupDialog::save() {
    // On failure the window stays open with the input, so the user can correct it and save again.
    if (!panel.saveSettings()) return;
    result = 1;
    closeWindow();
}

void App_PaymentGatewaySetupDialog::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == saveButton.getId()) save();
    else if (event->getSourceId() == cancelButton.getId()) closeWindow();
}
