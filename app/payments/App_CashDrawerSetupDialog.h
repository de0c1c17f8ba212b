#pragma once
// Sets the cash drawer up: wired to the receipt printer, or to a port with
// its kick codes; whether a fully paid sale opens it. "Test Connection"
// opens the drawer with what the screen shows and saves nothing; only OK
// saves.

#include "app/payments/CashDrawer.h"
#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelRadioButton.h"
#include "ui/widgets/qelSeparator.h"
#include "ui/widgets/qelTextField.h"

class App_CashDrawerSetupDialog : public qelDialog {
public:
    App_CashDrawerSetupDialog();
    ~App_CashDrawerSetupDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override { okPressed(); }
    void cancelPressed() override { closeWindow(); }
    void actionPerformed(ActionEvent* event) override;

    // Fills the controls from the file; true when settings were read.
    bool loadSettings();
    // Writes the file from the controls; true when the whole record was written.
    bool saveSettings();
    void okPressed();

    int getResult() const { return result; }

    qelCheckBox receiptPrinterBox, openOnPaidBox, showButtonBox;
    qelTextField codesField;
    qelComboBox portCombo, reservedCombo;
    qelRadioButton portTypeOptions;
    qelLabel codesLabel, exampleLabel, portLabel, portTypeLabel;
    qelSeparator portSeparator, endSeparator;
    qelButton testButton, okButton, cancelButton;

private:
    DrawerSettings fromControls() const;
    void enableForPort();
    void layOutContent();

    int result = 0;
};
