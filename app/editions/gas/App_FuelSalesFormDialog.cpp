#include "app/editions/gas/App_FuelSalesFormDialog.h"

#include "app/shell/GridSelection.h"
#include "records/FuelPump.h"
#include "records/FuelType.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"

App_FuelSalesFormDialog::App_FuelSalesFormDialog(const qelString& pumpId, const qelString& fuelTypeId) {
    setTitle(u"Fuel Sale");
    setUpPickerButton(saveButton, u"Save", u"ok.gif", this);
    setUpPickerButton(cancelButton, u"Cancel", u"cancel.gif", this);
    pumpLabel.setText(u"Pump:");
    fuelTypeLabel.setText(u"Fuel Type:");
    gallonsLabel.setText(u"Gallons:");
    amountLabel.setText(u"Amount:");
    FuelPump pump;
    if (!pumpId.isEmpty() && pump.loadByUid(pumpId)) pumpField.setText(pump.Description);
    FuelType type;
    if (!fuelTypeId.isEmpty() && type.loadByUid(fuelTypeId)) fuelTypeField.setText(type.Name);
}

App_FuelSalesFormDialog::~App_FuelSalesFormDialog() = default;

void App_FuelSalesFormDialog::windowOpening(WindowEvent*) {
    setSize(500, 300);
    setCentered(1);
    result = 0;
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {qelTablePanel::fillSize, 120, 120}) pane->addColumn(c);
    for (int r : {30, 30, 30, 30, 15, 30}) pane->addRow(r);
    pane->add(&pumpLabel, 0, 0);
    pane->add(&pumpField, 1, 0, 2);
    pane->add(&fuelTypeLabel, 0, 1);
    pane->add(&fuelTypeField, 1, 1, 2);
    pane->add(&gallonsLabel, 0, 2);
    pane->add(&gallonsField, 1, 2);
    pane->add(&amountLabel, 0, 3);
    pane->add(&amountField, 1, 3);
    pane->add(&saveButton, 1, 5);
    pane->add(&cancelButton, 2, 5);
    pumpField.setEnabled(0);
    fuelTypeField.setEnabled(0);
    // The volume keeps its fraction, so a save does not cut it.
    gallonsField.setText(qelString::fromDouble(gallons, 3));
    amountField.setText(qelString::fromDouble(amount, 2));
}

void App_FuelSalesFormDialog::save() {
    double typedGallons = gallonsField.getText().toDouble(), typedAmount = amountField.getText().toDouble();
    if (!(typedGallons > 0)) {
        showErrorMessage(u"Gallons must be greater than zero", u"Missing selection");
        return;
    }
    if (!(typedAmount > 0)) {
        showErrorMessage(u"Amount must be greater than zero", u"Missing selection");
        return;
    }
    gallons = typedGallons;
    amount = typedAmount;
    finish(1);
}

void App_FuelSalesFormDialog::finish(int flag) {
    result = flag;
    closeWindow();
}

void App_FuelSalesFormDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == saveButton.getId()) save();
    else if (source == cancelButton.getId()) finish(0);
}
