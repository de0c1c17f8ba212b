/*
 * Runs the cycle the entry forms share: openForm readies the window, and OK closes it only once
 * the derived readForm agrees.
 */
#include "app/editions/gas/GasEntryForm.h"

#include "app/shell/GridSelection.h"
#include "records/FuelType.h"
#include "ui/core/ActionEvent.h"
#include "ui/widgets/qelComboBox.h"

GasEntryForm::~GasEntryForm() = default;

void GasEntryForm::openForm(int width, int height, const char16_t* title, const char16_t* okCaption) {
    setSize(width, height);
    setTitle(title);
    setCentered(1);
    // Reset at each opening, so an earlier run's answer does not linger.
    accepted = 0;
    setUpButton(okButton, okCaption, u"ok.gif", this);
    setUpButton(cancelButton, u"Cancel", u"cancel.gif", this);
}

void GasEntryForm::ok() {
    if (readForm()) finish(1);
}

void GasEntryForm::finish(int flag) {
    accepted = flag;
    closeWindow();
}

void GasEntryForm::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == okButton.getId()) ok();
    else if (source == cancelButton.getId()) finish(0);
}

void fillFuelTypeCombo(qelComboBox& combo) {
    // Emptied first, so a refill adds no duplicates; a failed load leaves the list empty.
    combo.removeAllItems();
    std::vector<FuelType> types;
    if (!FuelType::loadList(types)) return;
    for (const FuelType& t : types) combo.addItem(t.Name, t.qeluid, 1);
}
