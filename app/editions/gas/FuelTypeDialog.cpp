/*
 * Moves one FuelType record between the caller and the screen. The constructor sets the captions
 * and fills the combos, windowOpening lays the controls out and shows what values holds, and
 * readForm copies the controls back when the user accepts. The caller must therefore fill values
 * before the window opens. The blend percentages count only when the blend box is ticked, and then
 * they must add up to 100.
 */
#include "app/editions/gas/FuelTypeDialog.h"

#include "ui/core/qelTablePanel.h"

FuelTypeDialog::FuelTypeDialog() {
    nameLabel.setText(u"Name:");
    categoryLabel.setText(u"Fuel Category:");
    blend1Label.setText(u"Blend Grade-1:");
    percent1Label.setText(u"%:");
    blend2Label.setText(u"Blend Grade-2:");
    percent2Label.setText(u"%:");
    gradeLabel.setText(u"POS Fuel Grade ID");
    inventoryLabel.setText(u"Initial Inventory:");
    blendBox.setText(u"This Fuel Is a Blend of the Following Grade(s):");
    // Text and key are the same word, and readForm stores the key in FuelCategory, so rewording an
    // entry would leave records saved under the old word without a match here.
    for (const char16_t* category : {u"UNLEADED", u"DIESEL", u"NATURAL GAS", u"OTHER"})
        categoryCombo.addItem(category, category, 1);
    // Both lists must be filled before windowOpening selects the stored blend grades by key.
    fillFuelTypeCombo(blend1Combo);
    fillFuelTypeCombo(blend2Combo);
}

FuelTypeDialog::~FuelTypeDialog() = default;

void FuelTypeDialog::windowOpening(WindowEvent*) {
    openForm(500, 370, u"Fuel Type");
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {120, 100, 100, 40, 60}) pane->addColumn(c);
    for (int r : {30, 30, 30, 30, 30, 30, 30, 20, 30}) pane->addRow(r);
    pane->add(&nameLabel, 0, 0);
    // Column, row, then columns spanned: four columns from column 1 give the name 100 + 100 + 40 +
    // 60 = 300.
    pane->add(&nameField, 1, 0, 4);
    pane->add(&categoryLabel, 0, 1);
    pane->add(&categoryCombo, 1, 1, 2);
    pane->add(&blendBox, 1, 2, 4);
    pane->add(&blend1Label, 0, 3);
    pane->add(&blend1Combo, 1, 3, 2);
    pane->add(&percent1Label, 3, 3);
    pane->add(&percent1Field, 4, 3);
    pane->add(&blend2Label, 0, 4);
    pane->add(&blend2Combo, 1, 4, 2);
    pane->add(&percent2Label, 3, 4);
    pane->add(&percent2Field, 4, 4);
    pane->add(&gradeLabel, 0, 5);
    pane->add(&gradeField, 1, 5, 2);
    pane->add(&inventoryLabel, 0, 6);
    pane->add(&inventoryField, 1, 6, 2);
    pane->add(&okButton, 1, 8);
    pane->add(&cancelButton, 2, 8);
    nameField.setText(values.Name);
    categoryCombo.selectByKey(values.FuelCategory);
    blendBox.setChecked(values.IsBlended);
    blend1Combo.selectByKey(values.Blend1ID);
    blend2Combo.selectByKey(values.Blend2ID);
    percent1Field.setText(qelString::fromDouble(values.Blend1Percent, 2));
    percent2Field.setText(qelString::fromDouble(values.Blend2Percent, 2));
    gradeField.setText(values.MappedFuelGradeID);
    // The stock keeps its fraction: a save of the form must not cut it.
    inventoryField.setText(qelString::fromDouble(values.InitialInventory, 2));
}

bool FuelTypeDialog::readForm() {
    qelString name = nameField.getText();
    name.trim();
    values.Name = name;
    // The code has no field of its own and follows the trimmed name.
    values.Code = name;
    values.FuelCategory = categoryCombo.getSelectedKey();
    values.IsBlended = blendBox.isChecked() ? 1 : 0;
    values.Blend1ID = blend1Combo.getSelectedKey();
    values.Blend2ID = blend2Combo.getSelectedKey();
    // Zeroed first, so an unblended fuel, or a blend part with no grade chosen, ends with 0
    // percent.
    values.Blend1Percent = 0.0;
    values.Blend2Percent = 0.0;
    values.MappedFuelGradeID = gradeField.getText();
    if (!inventoryField.takeAmount(values.InitialInventory)) return false;
    if (values.Name.isEmpty()) {
        showErrorMessage(u"Please enter the name of the fuel type", qelString());
        return false;
    }
    if (values.FuelCategory.isEmpty()) {
        showErrorMessage(u"Please select the fuel category", qelString());
        return false;
    }
    if (!values.IsBlended) return true;
    if (values.Blend1ID.isEmpty() && values.Blend2ID.isEmpty()) {
        showErrorMessage(u"You indicated this fuel is a blend of other fuels, you must specify the fuel types that "
                         u"are blended to make up this fuel",
                         qelString());
        return false;
    }
    // A percentage counts only beside a chosen grade. With 60 and 40 typed but no second grade,
    // the sum is 60 + 0 and the form is refused; a single grade at 100 passes. Both are whole
    // numbers, so the exact comparison with 100.0 holds.
    if (!values.Blend1ID.isEmpty()) values.Blend1Percent = percent1Field.getText().toLong();
    if (!values.Blend2ID.isEmpty()) values.Blend2Percent = percent2Field.getText().toLong();
    if (values.Blend1Percent + values.Blend2Percent != 100.0) {
        showErrorMessage(u"The total percentage of the blend must be 100", qelString());
        return false;
    }
    return true;
}
