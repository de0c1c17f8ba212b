#include "app/editions/gas/FuelPumpDialog.h"

#include "ui/core/qelTablePanel.h"

FuelPumpDialog::FuelPumpDialog() {
    numberLabel.setText(u"Pump No:");
    descriptionLabel.setText(u"Description:");
    locationLabel.setText(u"Location:");
}

FuelPumpDialog::~FuelPumpDialog() = default;

void FuelPumpDialog::windowOpening(WindowEvent*) {
    openForm(500, 210, u"Fuel Pump");
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {120, 100, qelTablePanel::fillSize, 100, 100}) pane->addColumn(c);
    for (int r : {25, 25, 25, 20, 30}) pane->addRow(r);
    pane->add(&numberLabel, 0, 0);
    pane->add(&numberField, 1, 0);
    pane->add(&descriptionLabel, 0, 1);
    pane->add(&descriptionField, 1, 1, 4);
    pane->add(&locationLabel, 0, 2);
    pane->add(&locationField, 1, 2, 3);
    pane->add(&okButton, 3, 4);
    pane->add(&cancelButton, 4, 4);
    numberField.setText(values.PumpNo);
    descriptionField.setText(values.Description);
    locationField.setText(values.Location);
}

bool FuelPumpDialog::readForm() {
    values.PumpNo = numberField.getText();
    values.PumpNo.trim();
    values.Description = descriptionField.getText();
    values.Location = locationField.getText();
    if (!values.PumpNo.isEmpty()) return true;
    showErrorMessage(u"Please enter the pump number", qelString());
    return false;
}
