#pragma once
// "Fuel Type": the form of one fuel grade, its category, the grades it is a
// blend of, the grade id the forecourt system knows it by and its stock at
// the start.

#include "app/editions/gas/GasEntryForm.h"
#include "records/FuelType.h"
#include "ui/widgets/qelCheckBox.h"
#include "ui/widgets/qelComboBox.h"
#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelTextField.h"

class FuelTypeDialog : public GasEntryForm {
public:
    FuelTypeDialog();
    ~FuelTypeDialog() override;
    void windowOpening(WindowEvent* event) override;

    qelLabel nameLabel, categoryLabel, blend1Label, percent1Label, blend2Label, percent2Label, gradeLabel,
        inventoryLabel;
    qelTextField nameField, percent1Field, percent2Field, gradeField, inventoryField;
    qelComboBox categoryCombo, blend1Combo, blend2Combo;
    qelCheckBox blendBox;
    // Set by the caller before, read by it after an accepted run.
    FuelType values;

protected:
    bool readForm() override;
};
