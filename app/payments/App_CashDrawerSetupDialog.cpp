/*
 * Shows the cash drawer's settings, lets the user change and try them, and writes them back on OK.
 * When the window opens, the lists are filled first and the stored settings are then selected in
 * them. From there on the controls are the only copy of the settings: fromControls() gathers them
 * into one record for both the save and the test. Ticking the receipt printer box turns the port
 * controls off through enableForPort().
 */
#include "app/payments/App_CashDrawerSetupDialog.h"

#include "app/shell/GridSelection.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTablePanel.h"

namespace {
constexpr int fill = qelTablePanel::fillSize;
}

App_CashDrawerSetupDialog::App_CashDrawerSetupDialog() = default;

App_CashDrawerSetupDialog::~App_CashDrawerSetupDialog() = default;

void App_CashDrawerSetupDialog::windowOpening(WindowEvent*) {
    setSize(1000, 400);
    setTitle(u"Cash Drawer Setup");
    setCentered(1);
    // Reset at each opening, so an OK from an earlier showing cannot be taken for this one.
    result = 0;
    setUpButton(okButton, u"OK", u"ok.gif", this);
    setUpButton(cancelButton, u"Cancel", u"cancel.gif", this);
    setUpButton(testButton, u"Test Connection", u"testconnection.gif", this);
    receiptPrinterBox.setText(u"Check this box if your cash drawer is directly connected to your receipt printer (If "
                              u"so, no additional configuration will be required)");
    openOnPaidBox.setText(u"Open the cash drawer when an invoice is fully paid and saved");
    showButtonBox.setText(u"Show [Open Drawer] button on invoice screen");
    receiptPrinterBox.setActionHandler(this);
    portSeparator.setText(u"Configure the cash drawer if it is connected directly to the computer");
    codesLabel.setText(u"Comma-delimited codes to open the cash drawer (Consult your cash drawer manual or manufacturer)");
    exampleLabel.setText(u"Comma-separated list of numbers (ex. 27,112,231,...)");
    for (qelLabel* l : {&codesLabel, &exampleLabel}) l->setAlignment(qelAlignLeft);
    portLabel.setText(u"Port: ");
    portTypeLabel.setText(u"Port Type: ");
    for (qelLabel* l : {&portLabel, &portTypeLabel}) l->setAlignment(qelAlignRight);
    // The same text serves as the item's caption and its value, and this text is what gets stored
    // as the port name. Renaming an entry would therefore keep loadSettings from finding a port
    // that was saved under the old name.
    for (const char16_t* port : {u"COM1", u"COM2", u"COM3", u"COM4", u"USB1", u"USB2", u"USB3", u"USB4"})
        portCombo.addItem(port, port, 1);
    portTypeOptions.addOption(u"Serial Port", 1);
    portTypeOptions.addOption(u"USB Port", 3);
    portTypeOptions.setHorizontal(1);
    // The choice for a first set-up; loadSettings replaces it when settings are stored.
    portTypeOptions.selectByText(u"Serial Port");
    layOutContent();
    // Must come after the lists and options are filled, because the stored port and port type are
    // selected by their text.
    loadSettings();
}

void App_CashDrawerSetupDialog::layOutContent() {
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 40, 20);
    for (int c : {140, 150, 150, fill, 10, 90}) pane->addColumn(c);
    for (int r : {25, 25, 25, 25, 25, 25, 25, 30, 15, 30, 30}) pane->addRow(r);
    pane->add(&receiptPrinterBox, 0, 0, 5);
    pane->add(&portSeparator, 0, 2, 6);
    pane->add(&codesLabel, 1, 3, 5);
    pane->add(&codesField, 1, 4, 5);
    pane->add(&exampleLabel, 1, 5, 5);
    pane->add(&portLabel, 0, 6);
    pane->add(&portCombo, 1, 6);
    pane->add(&portTypeLabel, 2, 6);
    pane->add(&portTypeOptions, 3, 6, 4);
    pane->add(&testButton, 1, 7);
    pane->add(&endSeparator, 0, 8, 6);
    pane->add(&openOnPaidBox, 0, 9, 5);
    pane->add(&okButton, 5, 9);
    pane->add(&cancelButton, 5, 10);
}

void App_CashDrawerSetupDialog::enableForPort() {
    const int onPort = receiptPrinterBox.isChecked() ? 0 : 1;
    // The list's type is spelled out because the controls are of different classes, and a plain
    // braced list of their addresses would have no common type to deduce.
    for (qelComponent* c : std::initializer_list<qelComponent*>{&codesField, &portCombo, &reservedCombo,
                                                                 &portTypeOptions, &openOnPaidBox, &showButtonBox})
        c->setEnabled(onPort);
}

bool App_CashDrawerSetupDialog::loadSettings() {
    DrawerSettings settings;
    const bool read = readDrawerSettings(settings);
    if (read) {
        receiptPrinterBox.setChecked(settings.onReceiptPrinter);
        portTypeOptions.selectByText(settings.portType);
        portCombo.selectByText(settings.portName);
        reservedCombo.selectByText(settings.reserved);
        codesField.setText(settings.openCodes);
        openOnPaidBox.setChecked(settings.openOnPaid);
        showButtonBox.setChecked(settings.showButton);
    }
    // Runs whether or not settings were read, so the enabled state matches the box from the start
    // and does not wait for the first click on it.
    enableForPort();
    return read;
}

// Reads each control whether it is enabled or not. With the receipt printer box ticked, the port,
// port type and codes are still collected and saved, so they are there again if the box is cleared
// later.
DrawerSettings App_CashDrawerSetupDialog::fromControls() const {
    DrawerSettings settings;
    settings.onReceiptPrinter = receiptPrinterBox.isChecked();
    settings.portName = portCombo.getSelectedText();
    settings.portType = portTypeOptions.getSelectedText();
    settings.openCodes = codesField.getText();
    settings.reserved = reservedCombo.getSelectedText();
    settings.openOnPaid = openOnPaidBox.isChecked();
    settings.showButton = showButtonBox.isChecked();
    return settings;
}

bool App_CashDrawerSetupDialog::saveSettings() { return writeDrawerSettings(fromControls()); }

void App_CashDrawerSetupDialog::okPressed() {
    // A failed write keeps the window open with the entries in place and the result at 0, so the
    // user can try again or cancel.
    if (!saveSettings()) {
        showWarningMessage(u"Error saving the settings.", u"Database Error");
        return;
    }
    // Set before the window closes, as the caller tells OK from Cancel by this value; Cancel
    // leaves the 0 from the opening.
    result = 1;
    closeWindow();
}

void App_CashDrawerSetupDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == receiptPrinterBox.getId()) {
        enableForPort();
        // The reminder appears only when the box is being ticked, not when it is cleared.
        if (receiptPrinterBox.isChecked())
            showWarningMessage(u"Make sure your receipt printer is configured to automatically open the cash drawer. "
                               u"Consult your printer manual on how to do that.",
                               qelString());
    } else if (source == okButton.getId()) {
        okPressed();
    } else if (source == cancelButton.getId()) {
        closeWindow();
    } else if (source == testButton.getId()) {
        openCashDrawerWith(fromControls(), qelString(), qelString());
    }
}
