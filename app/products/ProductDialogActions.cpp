// The product editor's buttons, the category menu and item grid of the
// restaurant edition, and the companion screens of a saved record.

#include "app/products/CategoryDialog.h"
#include "app/products/DepartmentDialog.h"
#include "app/products/ProductComboItemsDialog.h"
#include "app/products/ProductConsignmentDialog.h"
#include "app/products/ProductCostingDialog.h"
#include "app/products/ProductCustomDataDialog.h"
#include "app/products/ProductDialog.h"
#include "app/products/ProductInventoryDialog.h"
#include "app/products/ProductPartsDialog.h"
#include "app/products/ProductPictures.h"
#include "app/products/ProductStockCount.h"
#include "app/products/QuantityText.h"
#include "app/shell/RecordSelector.h"
#include "foundation/App_Software.h"
#include "records/Category.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {

constexpr int waitCursor = 4;
constexpr int arrowCursor = 1;

bool restaurant() { return App_Software::getInstance().isRestaurant(); }

}  // namespace

// Must run once per editor: the layout methods append rows and columns to member panels, so a
// second run would add them all again. The kind picks one of two layouts, and services use their
// own in every edition.
void ProductDialog::windowOpening(WindowEvent*) {
    setTitle(itemWord + u" Setup");
    setCentered(1);
    result = 0;
    if (isService())
        layoutServiceScreen();
    else
        layoutProductScreen();
    // Opens on the first category with its items already in the grid. The call goes through
    // categoryMenuPressed so that selectedCategoryId is set along with the grid.
    if (restaurant() && !isService() && categoryMenu.getItemCount() > 0) {
        categoryMenu.selectIndex(0);
        categoryMenuPressed();
    }
    itemGrid.setEmptyText(u"No items for selected category");
    // Has to come last: the layout has just put the theme colours into the colour fields, and
    // taking the comparison copy earlier would make those look like changes by the user.
    rememberShown();
}

void ProductDialog::acceptPressed() { saveProduct(1); }

// Goes straight to closeEditor, without the step back to the item grid that closePressed makes in
// the restaurant edition.
void ProductDialog::cancelPressed() { closeEditor(); }

void ProductDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    // Pairs each component with a handler that takes no argument; saving and the item grid need
    // one and are matched in the chain below. Two category buttons, one beside the menu and one
    // beside the category list, share addCategory. A new button without an entry here or in the
    // chain does nothing when pressed.
    const std::pair<const qelComponent*, void (ProductDialog::*)()> actions[] = {
        {&editButton, &ProductDialog::editOtherProduct},
        {&newButton, &ProductDialog::newProduct},
        {&recalculateButton, &ProductDialog::recalculateStock},
        {&consignmentButton, &ProductDialog::editConsignment},
        {&customFieldsButton, &ProductDialog::editCustomFields},
        {&rearrangeCategoriesButton, &ProductDialog::rearrangeCategories},
        {&rearrangeItemsButton, &ProductDialog::rearrangeItems},
        {&addCategoryButton, &ProductDialog::addCategory},
        {&newCategoryButton, &ProductDialog::addCategory},
        {&renameCategoryButton, &ProductDialog::renameCategory},
        {&deleteCategoryButton, &ProductDialog::deleteCategory},
        {&categoryMenu, &ProductDialog::categoryMenuPressed},
        {&newDepartmentButton, &ProductDialog::addDepartment},
        {&productInventoryButton, &ProductDialog::openInventory},
        {&productPartsButton, &ProductDialog::openParts},
        {&serializedCheck, &ProductDialog::updatePartsButtons},
        {&comboItemsButton, &ProductDialog::openComboItems},
        {&costDetailsButton, &ProductDialog::openCosting},
        {&resetColorsButton, &ProductDialog::resetColors},
    };
    if (source == saveCloseButton.getId()) {
        saveProduct(1);
    } else if (source == saveButton.getId()) {
        saveProduct(0);
    } else if (source == closeButton.getId()) {
        closePressed();
    } else if (source == picture.getId()) {
        picture.repaint();
    } else if (source == selectPhotoButton.getId()) {
        choosePhoto();
    } else if (source == renameSkuButton.getId()) {
        renameSku();
    } else if (source == itemGrid.getId()) {
        // The grid's command text is the key given to addItem in loadCategoryItems, which is the
        // product's uid.
        showCategoryItem(event->commandText);
    } else if (source == comboCheck.getId()) {
        // The combo items button follows the check box at once, before anything is saved.
        comboItemsButton.setEnabled(comboCheck.isChecked());
    } else {
        for (const auto& [component, action] : actions) {
            if (source != component->getId()) continue;
            (this->*action)();
            return;
        }
    }
}

// The button's caption is the state: "Cancel", set by showDetailCard, means the detail card is up,
// so the press returns to the item grid and leaves the editor open. With "Close" the same button
// ends the editor. Changing either caption means changing the comparison here too.
void ProductDialog::closePressed() {
    if (restaurant() && closeButton.getText().equalsNoCaseCStr(u"Cancel")) {
        cards.showCard(u"CategoryItems");
        closeButton.setText(u"Close");
        return;
    }
    closeEditor();
}

// Card and caption must change together, since closePressed reads the caption to learn which card
// is showing.
void ProductDialog::showDetailCard() {
    cards.showCard(u"ItemDetail");
    closeButton.setText(u"Cancel");
}

void ProductDialog::editOtherProduct() {
    // Asked before the selector opens, so a refusal leaves both the record and the screen as they
    // are. Cancelling the selector afterwards also changes nothing.
    if (!confirmDiscardChanges()) return;
    RecordSelector selector;
    qelString id, name;
    int chosen = 0;
    if (isService())
        chosen = selector.selectService(this, id, name);
    else if (isKind(u"Rental"))
        chosen = selector.selectRentalProduct(this, id, name);
    else
        chosen = selector.selectProduct(this, id, name, 0, 0);
    if (chosen) openProduct(id);
}

void ProductDialog::showCategoryItem(const qelString& key) {
    qelString caption, pictureFile;
    qelColor background, foreground;
    // A key that the grid no longer holds is ignored; the caption, picture and colours fetched
    // with it are not used.
    if (!itemGrid.getItem(key, caption, pictureFile, background, foreground)) return;
    if (openProduct(key)) showDetailCard();
}

void ProductDialog::newProduct() {
    if (!confirmDiscardChanges()) return;
    // Clearing the record also empties its uid, which is what requireSaved and renameSku test to
    // tell a new product from a stored one.
    product.clear();
    showProduct();
    if (!restaurant()) return;
    // A new item starts in the category being browsed. This follows showProduct, which fills the
    // screen from the blank record, and the screen is remembered again afterwards so that the
    // preset category alone does not count as an unsaved change.
    categories.showKey(selectedCategoryId);
    rememberShown();
    showDetailCard();
}

bool ProductDialog::openProduct(const qelString& key) {
    // Loaded into a separate record first, so a failed load cannot disturb the one being edited.
    Product chosen;
    if (!chosen.loadByUid(key)) {
        showErrorMessage(qelRecordStore::vanished, qelString());
        return false;
    }
    product = chosen;
    showProduct();
    return true;
}

// Guards the actions that need a stored record to refer to. An empty uid means never saved; the
// flag only chooses between a warning and an error box, and the result is false in both cases.
bool ProductDialog::requireSaved(const char16_t* text, const char16_t* title, bool warning) {
    if (!product.qeluid.isEmpty()) return true;
    if (warning)
        showWarningMessage(text, title);
    else
        showErrorMessage(text, title);
    return false;
}

void ProductDialog::choosePhoto() {
    if (!requireSaved(u"A picture can ONLY be selected for saved products", u"", true)) return;
    picture.choosePictureFile();
}

void ProductDialog::renameSku() {
    if (product.qeluid.isEmpty()) return;
    qelString answer;
    if (!askString(this, qelString(u"Rename SKU [") + product.Sku + u"] to:", answer, 0, u"Rename SKU")) return;
    answer.trim();
    qelString message;
    // The change is made on the stored product directly, not through saveProduct. The field takes
    // the new SKU only after success; a refusal shows the returned message and leaves the field
    // alone.
    if (!Product::changeSku(product.qeluid, product.Sku, answer, message)) {
        showErrorMessage(message, qelString());
        return;
    }
    skuField.setText(answer);
}

void ProductDialog::recalculateStock() {
    if (!requireSaved(u"No product is currently selected", u"Nothing selected", true)) return;
    setCursor(waitCursor);
    qelString message;
    const bool done = recalculateProductInventory(product.qeluid, message);
    Product fresh;
    // Only the stock field is refreshed from the newly read record. Showing the whole record again
    // would throw away whatever else the user has typed but not saved.
    if (done && fresh.loadByUid(product.qeluid)) currentInventoryField.setText(formatQuantity(fresh.CurrentInventory));
    // The cursor is put back before the error box, so the user does not answer it under the wait
    // cursor.
    setCursor(arrowCursor);
    if (!done) showErrorMessage(message, qelString());
}

void ProductDialog::editConsignment() {
    if (!requireSaved(u"You must select an existing product in order to edit the consignment",
                      u"No product is currently selected", true))
        return;
    // The dialog starts from the box as shown, not from the stored value, and hands its answer
    // back in the same variable. Box and record are then set together so they agree.
    int consigned = consignmentCheck.isChecked();
    if (!ProductConsignmentDialog::editConsignment(this, product.qeluid, qelString(), consigned)) return;
    consignmentCheck.setChecked(consigned ? 1 : 0);
    product.IsConsignment = consigned ? 1 : 0;
}

void ProductDialog::editCustomFields() {
    ProductCustomDataDialog dialog;
    // The order, label then value for fields 1 to 4, must match the order of the dialog's texts,
    // and there must be at least as many entries here as texts, because the loops run to the
    // dialog's count.
    qelString* fields[] = {&product.CustomField1Label, &product.CustomField1Value, &product.CustomField2Label,
                           &product.CustomField2Value, &product.CustomField3Label, &product.CustomField3Value,
                           &product.CustomField4Label, &product.CustomField4Value};
    for (size_t i = 0; i < dialog.texts.size(); ++i) dialog.texts[i] = *fields[i];
    dialog.showModal(this);
    if (dialog.getResult() != 1) return;
    // Copied back only on result 1, and only into the record in memory; this method stores nothing
    // itself.
    for (size_t i = 0; i < dialog.texts.size(); ++i) *fields[i] = dialog.texts[i];
}

void ProductDialog::rearrangeCategories() {
    if (!CategoryDialog::RearrangeCategories(this)) return;
    loadCategories();
    itemGrid.removeAllItems();
}

void ProductDialog::rearrangeItems() {
    if (selectedCategoryId.isEmpty()) {
        showWarningMessage(u"Please select a category first", qelString());
        return;
    }
    // The grid is filled again only if the dialog reports a change, because the new order comes
    // from the stored SortOrder.
    if (CategoryDialog::RearrangeCategoryItems(this, selectedCategoryId)) loadCategoryItems(selectedCategoryId);
}

void ProductDialog::addCategory() {
    CategoryDialog dialog(u"STOCK", 0, 0);
    dialog.showModal(this);
    // Reloaded even when the dialog saved nothing; the new category is selected only if a key came
    // back. The list must be reloaded first, or it would not yet hold that key.
    loadCategories();
    if (!dialog.savedCategoryId.isEmpty()) categories.showKey(dialog.savedCategoryId);
}

void ProductDialog::renameCategory() {
    if (selectedCategoryId.isEmpty()) {
        showErrorMessage(u"Please select the category you wish to rename.", u"No category is currently selected.");
        return;
    }
    Category category;
    if (!category.loadByUid(selectedCategoryId)) {
        showErrorMessage(u"Error retrieving the selected catgegory record.", qelString());
        return;
    }
    qelString name = category.Name;
    // Names are compared ignoring case, so "Shoes" changed to "shoes" counts as no change and is
    // not stored.
    if (!askString(this, u"Category New Name", name, 0, qelString()) || name.equalsNoCase(category.Name)) return;
    category.Name = name;
    qelString message;
    if (!category.save(message)) {
        showErrorMessage(message, u"Error saving category");
        return;
    }
    // The menu and the category list each hold their own copy of the name, so both are updated in
    // place, and only after the save has succeeded.
    categoryMenu.setItemText(category.getUid(), category.Name);
    categories.rename(category.getUid(), category.Name);
}

void ProductDialog::deleteCategory() {
    if (selectedCategoryId.isEmpty()) {
        showErrorMessage(u"Please select the category you wish to delete.", u"No category is currently selected.");
        return;
    }
    if (!CategoryDialog::deleteCategory(this, selectedCategoryId)) return;
    // Forgotten so that renaming, rearranging and new items do not go on using the key of a
    // deleted category.
    selectedCategoryId = qelString();
    loadCategories();
    itemGrid.removeAllItems();
}

void ProductDialog::categoryMenuPressed() {
    qelString key, caption;
    qelColor background, foreground;
    // Pressing the category already selected does nothing, which spares a reload of the same
    // items.
    if (!categoryMenu.getSelectedItem(key, caption, background, foreground) || key.equalsNoCase(selectedCategoryId))
        return;
    loadCategoryItems(key);
    selectedCategoryId = key;
}

void ProductDialog::loadCategoryItems(const qelString& categoryId) {
    // Painting is off while the grid is emptied and refilled, so the user does not see it build up
    // item by item. Any return added in between must switch it on again.
    itemGrid.setPaintEnabled(0);
    itemGrid.removeAllItems();
    std::vector<RecordsetFilter> filters = {{u"CategoryID", u"=", categoryId}};
    if (isService()) {
        filters.push_back({u"IsServiceProduct", u"=", u"Y"});
    } else if (isKind(u"Rental")) {
        filters.push_back({u"IsRentalProduct", u"=", u"Y"});
    } else {
        // An ordinary product is one that is neither a service nor a rental, so both flags are
        // excluded; the other two kinds each need only their own flag.
        filters.push_back({u"IsServiceProduct", u"<>", u"Y"});
        filters.push_back({u"IsRentalProduct", u"<>", u"Y"});
    }
    std::vector<Product> rows;
    Product::loadList(rows, filters, u"SortOrder", 1);
    for (const Product& p : rows)
        itemGrid.addItem(p.Name, p.getUid(), buttonPicturePath(p.Picture), p.BackgroundColor, p.ForegroundColor);
    itemGrid.setPaintEnabled(1);
}

void ProductDialog::addDepartment() {
    DepartmentDialog dialog(0, 0);
    dialog.showModal(this);
    loadDepartments();
    if (!dialog.savedDepartmentId.isEmpty()) departments.showKey(dialog.savedDepartmentId);
}

void ProductDialog::openInventory() {
    if (!requireSaved(u"You must select an existing product before you can enter inventory", u"", false)) return;
    ProductInventoryDialog dialog(product.qeluid);
    dialog.showModal(this);
}

void ProductDialog::openParts() {
    if (!requireSaved(u"You must select an existing product before you can enter/update skus", u"", false)) return;
    ProductPartsDialog dialog(product.qeluid);
    dialog.showModal(this);
}

void ProductDialog::openComboItems() {
    if (!requireSaved(u"You must select a product first", u"", false)) return;
    // The title name comes from the record, so a name typed but not yet saved is not the one
    // passed on.
    ProductComboItemsDialog dialog(product.qeluid, product.Name);
    dialog.showModal(this);
}

void ProductDialog::openCosting() {
    if (!requireSaved(u"You must select an existing product to specify costing information", u"", false)) return;
    ProductCostingDialog dialog(product.qeluid);
    dialog.showModal(this);
}

void ProductDialog::resetColors() {
    backgroundColorField.setColor(qelColor(255, 255, 255));
    foregroundColorField.setColor(qelColor(255, 255, 255));
}
