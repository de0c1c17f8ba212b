/*
 * Edits the polling settings on a single tab. The constructor sets captions and the choices of the
 * fuel source, then buildForm lays out the page, loads the settings and has fillControls show
 * them. Saving goes the other way: save copies the controls into settings, checks the input folder
 * and writes the record. The settings member is the one copy both directions work on.
 */
#include "app/editions/gas/GasStationSettingsDialog.h"

#include "app/shell/GridSelection.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"

namespace {
const char16_t* const journalCaption = u"Journal fuel lines";
const char16_t* const movementCaption = u"Fuel grade movement totals";
}  // namespace

GasStationSettingsDialog::GasStationSettingsDialog() {
    setUpButton(saveButton, u"Save", u"ok.gif", this);
    tabs.addTab(u"Polling Settings", 1, &page, 0, qelString());
    fileMonitorBox.setText(u"Use File Monitor (No Polling)");
    moveFilesBox.setText(u"Move Files After Processing");
    inputLabel.setText(u"Input Folder:");
    errorLabel.setText(u"Error Folder:");
    successLabel.setText(u"Success Folder:");
    intervalLabel.setText(u"Polling Interval (Seconds):");
    sourceLabel.setText(u"Fuel Sales From:");
    locationLabel.setText(u"Forecourt Location:");
    // The keys are the values the setting stores, since save puts the selected key straight into
    // FuelSource; the captions may change freely, the keys may not.
    sourceCombo.addItem(journalCaption, GasStationPollingSettings::journalFuelSource, 0);
    sourceCombo.addItem(movementCaption, GasStationPollingSettings::movementFuelSource, 0);
    for (qelLabel* l : {&inputLabel, &errorLabel, &successLabel, &intervalLabel, &sourceLabel, &locationLabel})
        l->setAlignment(qelAlignLeft);
}

GasStationSettingsDialog::~GasStationSettingsDialog() = default;

void GasStationSettingsDialog::buildForm() {
    setTitle(u"Gas Station Settings");
    setSize(700, 500);
    okButton.setText(u"Save and Close");
    // The fields start in the 60 wide column 1 and span into the filling column 2; only the
    // interval, a short number, stays within the 60.
    for (int r : {40, 30, 30, 30, 30, 30, 30, 30, 30, 10, 25, fill}) page.addRow(r);
    for (int c : {fill, 60, fill}) page.addColumn(c);
    page.add(&fileMonitorBox, 1, 1, 2);
    page.add(&inputLabel, 0, 2);
    page.add(&inputField, 1, 2, 2);
    page.add(&errorLabel, 0, 3);
    page.add(&errorField, 1, 3, 2);
    page.add(&successLabel, 0, 4);
    page.add(&successField, 1, 4, 2);
    page.add(&intervalLabel, 0, 5);
    page.add(&intervalField, 1, 5, 1);
    page.add(&sourceLabel, 0, 6);
    page.add(&sourceCombo, 1, 6, 2);
    page.add(&locationLabel, 0, 7);
    page.add(&locationField, 1, 7, 2);
    page.add(&moveFilesBox, 1, 8, 2);
    // The outer grid holds the tabs across all four columns, with the buttons two rows below,
    // after a gap of 10.
    layOut(20, 20, 20, 20, {fill, 140, 120, 120}, {fill, 10, 30});
    place(tabs, 0, 0, 4);
    place(okButton, 1, 2);
    place(saveButton, 2, 2);
    place(cancelButton, 3, 2);
    // Loaded before fillControls, which reads nothing but this member.
    settings.load();
    fillControls();
}

void GasStationSettingsDialog::fillControls() {
    inputField.setText(settings.InputFolderPath);
    errorField.setText(settings.ErrorFolderPath);
    successField.setText(settings.SuccessFolderPath);
    intervalField.setText(qelString::fromInt(settings.PollingIntervalInSeconds));
    locationField.setText(settings.ForecourtLocationID);
    // Asks usesMovementTotals instead of comparing the stored text, so one of the two entries is
    // selected whatever the setting holds.
    sourceCombo.selectByKey(settings.usesMovementTotals() ? GasStationPollingSettings::movementFuelSource
                                                          : GasStationPollingSettings::journalFuelSource);
    fileMonitorBox.setChecked(settings.UseFileMonitor);
    moveFilesBox.setChecked(settings.MoveFilesAfterProcessing);
}

// Returns true only when the record was written. The controls are copied before the checks, so
// after a refusal settings already holds what was typed, while the window keeps the same text for
// correction.
bool GasStationSettingsDialog::save(bool close) {
    settings.InputFolderPath = inputField.getText();
    // Trimmed before the check below, so a path of blanks counts as missing.
    settings.InputFolderPath.trim();
    settings.ErrorFolderPath = errorField.getText();
    settings.SuccessFolderPath = successField.getText();
    // Passed on as typed; the Transaction Monitor clamps it to 5 to 86400 when it polls, so an
    // entry of 2 means a pass every 5 seconds there.
    settings.PollingIntervalInSeconds = static_cast<int>(intervalField.getText().toLong());
    settings.ForecourtLocationID = locationField.getText();
    settings.ForecourtLocationID.trim();
    settings.FuelSource = sourceCombo.getSelectedKey();
    settings.UseFileMonitor = fileMonitorBox.isChecked() ? 1 : 0;
    settings.MoveFilesAfterProcessing = moveFilesBox.isChecked() ? 1 : 0;
    if (settings.InputFolderPath.isEmpty()) {
        showErrorMessage(u"Please enter the path of the Input Folder", u"Invalid Input Folder Path.");
        return false;
    }
    qelString message;
    // On failure settings.save leaves the reason in message, which is shown as it is.
    if (!settings.save(message)) {
        showErrorMessage(message, u"Error saving the settings");
        return false;
    }
    // Said only when the window stays open; otherwise its closing is the confirmation.
    if (!close) showInfoMessage(u"Saved Successfully!", qelString());
    return true;
}

void GasStationSettingsDialog::otherAction(ActionEvent* event) {
    // Saves and stays open. The answer can be dropped, because save has already told the user of a
    // failure.
    if (event->getSourceId() == saveButton.getId()) save(false);
}
