#pragma once
// "Fuel Pump": the form of one pump, its number, description and location.

#include "app/editions/gas/GasEntryForm.h"
#include "records/FuelPump.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class FuelPumpDialog : public GasEntryForm {
public:
    FuelPumpDialog();
    ~FuelPumpDialog() override;
    void windowOpening(WindowEvent* event) override;

    qelLabel numberLabel, descriptionLabel, locationLabel;
    qelTextField numberField, descriptionField, locationField;
    FuelPump values;

protected:
    bool readForm() override;
};
