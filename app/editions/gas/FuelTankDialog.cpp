/*
 * Edits one fuel tank through a table of labels and member pointers, so the same table serves to
 * build the form, fill it from values and read it back. The caller puts the record into values
 * before the window opens; windowOpening copies it to the fields and readForm copies them back on
 * OK. The fuel type stands outside the table because it is picked from a combo.
 */
#include "app/editions/gas/FuelTankDialog.h"

#include "ui/core/qelTablePanel.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;
constexpr int fuelTypeRow = 2;

// The member pointer lets one entry serve both directions, filling a field and reading it back.
struct Shown {
    const char16_t* label;
    qelString FuelTank::*member;
    int span;
};

// The shown columns in table order; the fuel type (a combo) sits in row 2
// and the federal daily volume is not on the form.
const Shown shown[FuelTankDialog::textCount] = {
    {u"Tank No: ", &FuelTank::TankNo, 1},
    {u"Description: ", &FuelTank::Description, 4},
    {u"Tank Type: ", &FuelTank::TankType, 3},
    {u"Tank Volume: ", &FuelTank::TankVolume, 1},
    {u"Dealer Daily Percentage: ", &FuelTank::DealerDailyPercentage, 1},
    {u"Dealer Daily Volume: ", &FuelTank::DealerDailyVolume, 1},
    {u"Federal Daily Percentage: ", &FuelTank::FederalDailyPercentage, 1},
    {u"Local Daily Percentage: ", &FuelTank::LocalDailyPercentage, 1},
    {u"Local Daily Volume: ", &FuelTank::LocalDailyVolume, 1},
    {u"Maximum Water: ", &FuelTank::MaximumWater, 1},
    {u"Oil Daily Percentage: ", &FuelTank::OilDailyPercentage, 1},
    {u"Oil Daily Volume: ", &FuelTank::OilDailyVolume, 1},
    {u"Position: ", &FuelTank::Position, 1},
    {u"Depth: ", &FuelTank::Depth, 1},
};

// Skips the combo's row: field 1 stays in row 1, field 2 (Tank Type) moves to row 3 and field 3 to
// row 4.
int rowOf(int field) { return field < fuelTypeRow ? field : field + 1; }

}  // namespace

FuelTankDialog::FuelTankDialog() {
    for (int i = 0; i < textCount; ++i) labels[rowOf(i)].setText(shown[i].label);
    labels[fuelTypeRow].setText(u"Fuel Type: ");
    fillFuelTypeCombo(fuelTypeCombo);
}

FuelTankDialog::~FuelTankDialog() = default;

void FuelTankDialog::windowOpening(WindowEvent*) {
    openForm(500, 550, u"Fuel Tank");
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {180, 100, fill, 100, 100}) pane->addColumn(c);
    for (int r = 0; r < textCount + 1; ++r) pane->addRow(25);
    pane->addRow(20);
    pane->addRow(30);
    for (int r = 0; r <= textCount; ++r) pane->add(&labels[r], 0, r);
    for (int i = 0; i < textCount; ++i) {
        pane->add(&fields[i], 1, rowOf(i), shown[i].span);
        fields[i].setText(values.*shown[i].member);
    }
    pane->add(&fuelTypeCombo, 1, fuelTypeRow, 3);
    fuelTypeCombo.selectByKey(values.FuelTypeID);
    // Rows 0 to textCount hold the inputs and textCount + 1 the gap, so the buttons are in
    // textCount + 2.
    pane->add(&okButton, 3, textCount + 2);
    pane->add(&cancelButton, 4, textCount + 2);
    // Without fuel types readForm could never succeed, so the form closes as cancelled.
    if (fuelTypeCombo.getItemCount() == 0) {
        showErrorMessage(u"You have not setup the fuel types yet, please do so before attempting to setup the fuel "
                         u"tanks",
                         qelString());
        finish(0);
    }
}

bool FuelTankDialog::readForm() {
    // values is overwritten before the checks, so after a failed check it already holds the new
    // input; the set-up list reads it only when accepted is 1.
    for (int i = 0; i < textCount; ++i) values.*shown[i].member = fields[i].getText();
    values.FuelTypeID = fuelTypeCombo.getSelectedKey();
    if (values.TankNo.isEmpty()) {
        showErrorMessage(u"Please enter the tank number", qelString());
        return false;
    }
    if (values.FuelTypeID.isEmpty()) {
        showErrorMessage(u"Please select the fuel type for this tank", qelString());
        return false;
    }
    return true;
}
