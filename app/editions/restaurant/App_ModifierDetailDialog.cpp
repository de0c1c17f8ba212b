/*
 * Edits a single modifier: windowOpening loads the stored record into the fields, and save checks
 * the input, applies the price permission and writes the record back. An empty modifierId means a
 * new modifier throughout, which hides the Delete button and skips both loading and the permission
 * check. The outcome is left in result and deleted, to be read once the window has closed.
 */
#include "app/editions/restaurant/App_ModifierDetailDialog.h"

#include "app/editions/restaurant/App_ModifierSelectionDialog.h"
#include "app/shell/CurrentUserRights.h"
#include "foundation/qelMoney.h"
#include "records/EmployeePermissions.h"
#include "records/Modifier.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"
#include "ui/widgets/qelButton.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

}  // namespace

App_ModifierDetailDialog::App_ModifierDetailDialog(const qelString& category, const qelString& modifier)
    : categoryId(category), modifierId(modifier) {}

App_ModifierDetailDialog::~App_ModifierDetailDialog() = default;

void App_ModifierDetailDialog::windowOpening(WindowEvent*) {
    setSize(400, 200);
    setTitle(u"Modifier");
    setCentered(1);
    result = 0;
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {140, 100, fill, 90, 90}) pane->addColumn(c);
    for (int r : {30, 30, 10, 30}) pane->addRow(r);
    nameLabel.setText(u"Modifier Name:");
    priceLabel.setText(u"Price:");
    pane->add(&nameLabel, 0, 0);
    pane->add(&nameField, 1, 0, 4);
    pane->add(&priceLabel, 0, 1);
    pane->add(&priceField, 1, 1);
    // A new modifier has no record to delete, so the button is left out of the pane.
    if (!modifierId.isEmpty()) pane->add(&deleteButton, 1, 3);
    pane->add(&okButton, 3, 3);
    pane->add(&cancelButton, 4, 3);
    setUpButtons(this, {{&okButton, u"OK", u"ok.gif"},
                        {&cancelButton, u"Cancel", u"cancel.gif"},
                        {&deleteButton, u"Delete", u"delete.gif"}});
    priceField.setNumeric(2);
    std::vector<Modifier> found;
    // The record must match both id and category; otherwise the fields keep the texts the dialog
    // already holds. For a new modifier the result is ignored.
    Modifier::loadList(found, {{u"qeluid", u"=", modifierId}, {u"CategoryID", u"=", categoryId}});
    if (!modifierId.isEmpty() && !found.empty()) {
        nameText = found.front().Name;
        priceText = qelString::fromDouble(found.front().Price, 2);
    }
    nameField.setText(nameText);
    priceField.setText(priceText);
    deleted = 0;
}

void App_ModifierDetailDialog::actionPerformed(ActionEvent* event) {
    if (!event) return;
    if (event->getSourceId() == okButton.getId()) save();
    else if (event->getSourceId() == cancelButton.getId()) cancel();
    else if (event->getSourceId() == deleteButton.getId()) deleteModifier();
}

// Each failed check returns with the window still open and the input kept, so the user can correct
// it. Nothing is written until all checks have passed.
void App_ModifierDetailDialog::save() {
    if (nameField.getText().isEmpty()) {
        showWarningMessage(u"Please enter the modifier name", u"Error");
        return;
    }
    qelString price = priceField.getText();
    if (!App_ModifierSelectionDialog::isValidPrice(price.trim())) {
        showWarningMessage(u"Please enter the price as a number of 0 or more", u"Error");
        return;
    }
    Modifier modifier;
    // Loading the stored record first supplies the old price for the comparison below and keeps
    // the values this dialog does not edit.
    if (!modifierId.isEmpty() && !modifier.loadByUid(modifierId)) {
        showErrorMessage(u"Error retrieving the original modifier record in order to update it", qelString());
        return;
    }
    const double newPrice = qelMoney::round(price.toDouble());
    // A stored modifier takes another price only from users who may discount.
    const EmployeePermissions* rights = getCurrentUserPermissions();
    // Prices are compared in cents, so a stored 1.5 and a typed 1.50 count as equal and a user
    // without the right can still rename the modifier. Missing permissions count as no right.
    if (!modifierId.isEmpty() && qelMoney::cents(modifier.Price) != qelMoney::cents(newPrice) &&
        !(rights && rights->DiscountOrders)) {
        showErrorMessage(u"You do not have the proper permissions to access this feature", u"Unauthorized");
        return;
    }
    qelString name = nameField.getText();
    modifier.Name = name.trim();
    modifier.CategoryID = categoryId;
    modifier.Price = newPrice;
    qelString message;
    if (!modifier.save(message)) {
        showErrorMessage(message, u"Error");
        return;
    }
    // Saving gives a new modifier its id; taking it over lets getModifierId return it to the
    // caller.
    modifierId = modifier.getUid();
    result = 1;
    closeWindow();
}

void App_ModifierDetailDialog::cancel() {
    result = 0;
    closeWindow();
}

void App_ModifierDetailDialog::deleteModifier() {
    if (askQuestion(u"Are you sure you want to delete this modifier?", u"Confirm Deletion", 5) != 1) return;
    if (!Modifier::remove(modifierId)) return;
    // With result at 0, as after Cancel, only this flag tells the caller that the modifier is
    // gone.
    deleted = 1;
    result = 0;
    closeWindow();
}
