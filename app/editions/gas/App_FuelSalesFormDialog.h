#pragma once
// "Fuel Sale": the volume and amount one pump sold of one fuel type on a
// day. The caller sets gallons and amount, shows it and reads them back
// after a result of 1.

#include "app/editions/gas/GasEntryForm.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class App_FuelSalesFormDialog : public GasEntryForm {
public:
    App_FuelSalesFormDialog(const qelString& pumpId, const qelString& fuelTypeId);
    ~App_FuelSalesFormDialog() override;

    void windowOpening(WindowEvent* event) override;

    qelLabel pumpLabel, fuelTypeLabel, gallonsLabel, amountLabel;
    qelTextField gallonsField, amountField, pumpField, fuelTypeField;
    double gallons = 0;
    double amount = 0;

protected:
    bool readForm() override;
};
