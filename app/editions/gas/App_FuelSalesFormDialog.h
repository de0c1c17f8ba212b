#pragma once
// "Fuel Sale": the volume and amount one pump sold of one fuel type on a
// day. The caller sets gallons and amount, shows it and reads them back
// after a result of 1.

#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class App_FuelSalesFormDialog : public qelDialog {
public:
    App_FuelSalesFormDialog(const qelString& pumpId, const qelString& fuelTypeId);
    ~App_FuelSalesFormDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override { save(); }
    void cancelPressed() override { finish(0); }
    void actionPerformed(ActionEvent* event) override;
    void save();

    qelLabel pumpLabel, fuelTypeLabel, gallonsLabel, amountLabel;
    qelTextField gallonsField, amountField, pumpField, fuelTypeField;
    qelButton saveButton, cancelButton;
    int result = 0;
    double gallons = 0;
    double amount = 0;

private:
    void finish(int flag);
};
