#pragma once
// "Fuel Tank": the form of one tank, its fuel type and its measures, all
// kept as typed.

#include "app/editions/gas/GasEntryForm.h"
#include "records/FuelTank.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class FuelTankDialog : public GasEntryForm {
public:
    // The text columns on the form besides the fuel type, in their order.
    static constexpr int textCount = 14;

    FuelTankDialog();
    ~FuelTankDialog() override;
    void windowOpening(WindowEvent* event) override;

    // Labels of the fifteen shown columns, the fuel type's third.
    qelLabel labels[textCount + 1];
    qelTextField fields[textCount];
    qelComboBox fuelTypeCombo;
    FuelTank values;

protected:
    bool readForm() override;
};
