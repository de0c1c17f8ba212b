#pragma once
// "Gas Station Settings": where the forecourt's files are read from and
// moved to, how often the folder is looked at, which fuel figures count and
// which location the imported rows belong to. Nothing connects to an FTP
// server, so no FTP setting is offered.

#include "records/GasStationPollingSettings.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTabbedPane.h"
#include "ui/widgets/qelTextField.h"

class GasStationSettingsDialog : public qelStandardDialog {
public:
    GasStationSettingsDialog();
    ~GasStationSettingsDialog() override;

    // Copies the fields into the record and writes it; closes on success
    // when asked, else says "Saved Successfully!".
    bool save(bool close);

    GasStationPollingSettings settings;
    qelButton saveButton;
    qelTabbedPane tabs;
    qelTablePanel page;
    qelLabel inputLabel, errorLabel, successLabel, intervalLabel, sourceLabel, locationLabel;
    qelTextField inputField, errorField, successField, intervalField, locationField;
    qelComboBox sourceCombo;
    qelCheckBox fileMonitorBox, moveFilesBox;

protected:
    void buildForm() override;
    int acceptInput() override { return save(true) ? 1 : 0; }
    void otherAction(ActionEvent* event) override;

private:
    void fillControls();
};
