/*
 * Shows one add-on set for ticking and hands the ticks back: buildForm() fills the table through
 * loadSet(), and acceptInput() copies the ticks into selected.
 */
#include "app/products/ProductAddOnsDialog.h"

#include "records/ProductAddOn.h"

ProductAddOnsDialog::ProductAddOnsDialog(const qelString& addOnSetName) : setName(addOnSetName) {}

ProductAddOnsDialog::~ProductAddOnsDialog() = default;

bool ProductAddOnsDialog::hasAddOnSet(const qelString& addOnSetName) {
    return !addOnSetName.isEmpty() && addOnSetName != u"--";
}

void ProductAddOnsDialog::buildForm() {
    setTitle(u"Product Add-on Selection");
    setSize(500, 500);
    layOut(20, 20, 20, 20, {fill, 80, 80}, {fill, 10, 30});
    place(table, 0, 0, 3);
    place(okButton, 1, 2);
    place(cancelButton, 2, 2);
    table.setTitle(u"Add-on Selection");
    // Without a set the form is still laid out, but no selections are loaded.
    if (!hasAddOnSet(setName)) return;
    table.clear();
    loadSet(table, setName);
}

void ProductAddOnsDialog::loadSet(qelMultiOptionsTable& table, const qelString& addOnSetName) {
    std::vector<ProductAddOn> rows;
    ProductAddOn::loadList(rows, {{u"ProductAddOnName", u"=", addOnSetName}}, u"NativeID", 1);
    for (const ProductAddOn& a : rows) {
        // Repeated for each selection of a group, since the rows come one per selection.
        table.addGroup(a.GroupName, a.IsMultiSelect);
        table.addSelection(a.GroupName, a.AddOnName, a.AddOnDescription, a.getUid(), a.AddOnPrice, a.IsDefaultSelection,
                           qelString());
    }
}

int ProductAddOnsDialog::acceptInput() {
    // Emptied first so that ticks from an earlier accept cannot mix with the new ones.
    selected.clear();
    table.getSelectedOptions(selected);
    return 1;
}
