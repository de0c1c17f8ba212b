/*
 * Lets the supplier selection open the supplier set-up as a modal dialog and take back the key and
 * name of the supplier saved there.
 */
#include "app/products/ProductScreens.h"

#include "app/products/SupplierDialog.h"

bool SupplierPickingForm::createSupplier(qelComponent* parent, qelString& id, qelString& name) {
    SupplierDialog dialog(1);
    dialog.showModal(parent);
    return dialog.getResult() == 1 && dialog.getSavedSupplier(id, name);
}

void installProductScreens() {
    // Static because its address is handed over and must stay valid after this function returns.
    static SupplierPickingForm supplierForm;
    installNewSupplierForm(&supplierForm);
}
