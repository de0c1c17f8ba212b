#pragma once
// The small entry forms of the gas station screens: OK (or Save) checks
// and copies the fields into what the form holds and closes with accepted
// 1; Cancel closes with 0.

#include "ui/core/qelDialog.h"
#include "ui/widgets/qelButton.h"

class qelComboBox;

class GasEntryForm : public qelDialog {
public:
    ~GasEntryForm() override;

    void acceptPressed() override { ok(); }
    void cancelPressed() override { finish(0); }
    void actionPerformed(ActionEvent* event) override;
    void ok();

    qelButton okButton, cancelButton;
    int accepted = 0;

protected:
    GasEntryForm() = default;
    // Size, title, centring, accepted 0 and the two buttons.
    void openForm(int width, int height, const char16_t* title, const char16_t* okCaption = u"OK");
    // Copies the fields into what the form holds; false after saying what
    // is missing.
    virtual bool readForm() = 0;
    void finish(int flag);
};

// Every active fuel type: its name as the text, its key as the item's key.
void fillFuelTypeCombo(qelComboBox& combo);
