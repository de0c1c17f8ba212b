#include "app/editions/gas/App_FuelSalesFormDialog.h"

#include "records/FuelPump.h"
#include "records/FuelType.h"
#include "ui/core/qelTablePanel.h"

App_FuelSalesFormDialog::App_FuelSalesFormDialog(const qelString& pumpId, const qelString& fuelTypeId) {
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
    openForm(500, 300, u"Fuel Sale", u"Save");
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
    pane->add(&okButton, 1, 5);
    pane->add(&cancelButton, 2, 5);
    pumpField.setEnabled(0);
    fuelTypeField.setEnabled(0);
    // The volume keeps its fraction, so a save does not cut it.
    gallonsField.setText(qelString::fromDouble(gallons, 3));
    amountField.setText(qelString::fromDouble(amount, 2));
}

bool App_FuelSalesFormDialog::readForm() {
    double typedGallons = 0.0, typedAmount = 0.0;
    if (!gallonsField.takeAmount(typedGallons) || !amountField.takeAmount(typedAmount)) return false;
    if (!(typedGallons > 0)) {
        showErrorMessage(u"Gallons must be greater than zero", u"Missing selection");
        return false;
    }
    if (!(typedAmount > 0)) {
        showErrorMessage(u"Amount must be greater than zero", u"Missing selection");
        return false;
    }
    gallons = typedGallons;
    amount = typedAmount;
    return true;
}

