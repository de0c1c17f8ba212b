/*
 * Asks for the supplier, quantity and cost of one receipt. The public texts are set by the caller
 * before the form is shown, copied into the fields by buildForm, and replaced by acceptInput.
 */
#include "app/products/ProductInventoryItemDialog.h"

#include <vector>

#include "app/products/QuantityText.h"
#include "records/CustomerNote.h"

ProductInventoryItemDialog::ProductInventoryItemDialog(const qelString& key) : productKey(key) {
    redirectEnterAndEscape();
}

ProductInventoryItemDialog::~ProductInventoryItemDialog() = default;

void ProductInventoryItemDialog::buildForm() {
    setSize(500, 210);
    supplierLabel.setText(u"Supplier:");
    quantityLabel.setText(u"Quantity:");
    costLabel.setText(u"Cost Per Unit:");
    layOut(20, 10, 20, 10, {200, fill, 80, 80}, {25, 25, 25, 15, 25});
    place(supplierLabel, 0, 0);
    place(supplierList, 1, 0, 3);
    place(quantityLabel, 0, 1);
    place(quantityField, 1, 1);
    place(costLabel, 0, 2);
    place(costField, 1, 2);
    place(okButton, 2, 4);
    place(cancelButton, 3, 4);
    std::vector<Supplier> suppliers;
    Supplier::loadList(suppliers);
    supplierList.removeAllItems();
    for (const Supplier& s : suppliers) supplierList.addItem(s.Name, s.getUid(), 1);
    // Has to follow the loading of the list, as the key is looked up among its items.
    if (!supplierKey.isEmpty()) supplierList.selectByKey(supplierKey);
    quantityField.setText(quantityText);
    costField.setText(costText);
}

// Returns 1 only when all three inputs pass. The public texts may already have changed on a
// refusal, so they count only after acceptance.
int ProductInventoryItemDialog::acceptInput() {
    supplierKey = supplierList.getSelectedKey();
    if (supplierKey.isEmpty()) {
        showErrorMessage(u"Please enter a supplier", qelString());
        return 0;
    }
    quantityText = quantityField.getText();
    double quantity = 0.0;
    // Unreadable text, 0 and negative numbers are all refused; 0.5 passes.
    if (!readQuantity(quantityText, quantity) || quantity < 0.01) {
        showErrorMessage(u"Please enter a quantity", qelString());
        return 0;
    }
    double cost = 0.0;
    if (!costField.takeAmount(cost)) return 0;
    costText = costField.getText();
    return 1;
}
