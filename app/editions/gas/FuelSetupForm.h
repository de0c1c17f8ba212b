#pragma once
// The form of one row of a fuel set-up list: OK checks and copies the
// fields into the record it holds and closes with accepted 1; Cancel closes
// with 0.

#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"

class qelComboBox;

class FuelSetupForm : public qelDialog {
public:
    ~FuelSetupForm() override;

    void acceptPressed() override { ok(); }
    void cancelPressed() override { finish(0); }
    void actionPerformed(ActionEvent* event) override;
    void ok();

    qelButton okButton, cancelButton;
    int accepted = 0;

protected:
    FuelSetupForm() = default;
    // Size, title, centring, accepted 0 and the two buttons.
    void openForm(int width, int height, const char16_t* title);
    // Copies the fields into the record; false after saying what is missing.
    virtual bool readForm() = 0;
    void finish(int flag);
};

// Every active fuel type: its name as the text, its key as the item's key.
void fillFuelTypeCombo(qelComboBox& combo);
