/*
 * Edits the products contained in one combo, along with their quantities. windowOpening() loads
 * the stored items into the grid, and adding, deleting and typing then change the grid alone.
 * saveItems() checks all rows and replaces the combo's stored items with them in one transaction.
 * The grid's modified mark links these steps: it is cleared after loading and after saving, and
 * cancelPressed() reads it to decide whether to ask.
 */
#include "app/products/ProductComboItemsDialog.h"

#include <vector>

#include "app/products/GridColumns.h"
#include "app/products/QuantityText.h"
#include "app/shell/RecordSelector.h"
#include "foundation/qelServices.h"
#include "records/Product.h"
#include "records/ProductComboItem.h"
#include "records/RecordTransaction.h"
#include "records/SalesRecordIo.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTablePanel.h"
#include "ui/core/qelTheme.h"
#include "ui/tables/GridColumn.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelButton.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

}  // namespace

ProductComboItemsDialog::ProductComboItemsDialog(const qelString& key, const qelString& name)
    : productKey(key), productName(name) {}

ProductComboItemsDialog::~ProductComboItemsDialog() = default;

void ProductComboItemsDialog::windowOpening(WindowEvent*) {
    setTitle(u"Combo Items");
    setSize(800, 400);
    setCentered(1);
    result = 0;
    setUpButtons(this, {{&saveButton, u"Save", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
    actionMenu.setActionHandler(this);
    actionMenu.addItem(u"Add Item", u"AddItem", qelString(), themeButtonBackgroundColor(),
                       themeButtonBackgroundColor());
    actionMenu.addItem(u"Delete Item", u"DeleteItem", qelString(), qelColor(158, 0, 0), qelColor(255, 255, 255));
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {fill, 10, 120, 120}) pane->addColumn(c);
    for (int r : {fill, 10, 30}) pane->addRow(r);
    pane->add(&grid, 0, 0, 3);
    pane->add(&actionMenu, 3, 0);
    pane->add(&saveButton, 2, 2);
    pane->add(&cancelButton, 3, 2);
    grid.setTitle(qelString(u"[") + productName + u"] Combo Items");
    grid.setShowRowNumbers(0);
    // The contained product's key shows as its name.
    addGridColumn(grid, u"SubProductID", u"Item ID", 2, qelAlignLeft, qelGridLookup);
    addGridColumn(grid, u"Quantity", u"Quantity", 1, qelAlignCenter, qelGridDecimal, 1);
    std::vector<ProductComboItem> items;
    ProductComboItem::loadList(items, {{u"ProductID", u"=", productKey}}, u"NativeID", 1);
    for (const ProductComboItem& item : items) appendItem(item.SubProductID, formatQuantity(item.Quantity));
    // Filling the grid is not an edit; without this, Cancel could ask to save an untouched combo.
    grid.clearModified();
}

void ProductComboItemsDialog::appendItem(const qelString& subProductId, const qelString& quantity) {
    Product product;
    qelString shown;
    // The product is loaded only when the lookup column does not know its key yet, which spares a
    // load for a product already shown. If the load fails, the row is still added, but no name is
    // registered for its key.
    if (!grid.getLookupText(u"SubProductID", subProductId, shown) && product.loadByUid(subProductId))
        grid.addLookupValue(u"SubProductID", subProductId, product.Name);
    const int64_t row = grid.addRow(1);
    if (row < 0) return;
    grid.setCellValue(row, u"SubProductID", subProductId);
    grid.setCellValue(row, u"Quantity", quantity);
}

void ProductComboItemsDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == saveButton.getId()) {
        acceptPressed();
    } else if (source == cancelButton.getId()) {
        cancelPressed();
    } else if (source == actionMenu.getId()) {
        if (event->commandText.equalsNoCaseCStr(u"AddItem"))
            addItem();
        else if (event->commandText.equalsNoCaseCStr(u"DeleteItem"))
            deleteItem();
    }
}

void ProductComboItemsDialog::addItem() {
    RecordSelector selector;
    qelString id, name;
    if (!selector.selectProduct(this, id, name, 0, 0)) return;
    // Stops a combo from directly containing itself; the keys are compared without case.
    if (id.equalsNoCase(productKey)) {
        showErrorMessage(u"You cannot add the same product as a combo item of itself", qelString());
        return;
    }
    appendItem(id, u"1");
}

void ProductComboItemsDialog::deleteItem() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showErrorMessage(u"Please select the item you wish to delete.", u"Item selection missing");
        return;
    }
    // The row leaves the grid only; the stored item stays until the combo is saved.
    if (askQuestion(u"Are you sure you want to delete the selected item from this combo?", u"Confirm Deletion", 5) ==
        qelAnswerYes)
        grid.removeRow(row);
}

bool ProductComboItemsDialog::saveItems() {
    std::vector<ProductComboItem> items;
    for (int64_t row = 0; row < grid.getRowCount(); ++row) {
        ProductComboItem item;
        item.ProductID = productKey;
        item.SubProductID = cellOf(grid, row, u"SubProductID");
        // Unreadable text and anything under 0.01 are refused: 0.01 passes, 0.004 does not. The
        // row is selected so the user sees which one, and nothing has been written yet.
        if (!readQuantity(cellOf(grid, row, u"Quantity"), item.Quantity) || item.Quantity < 0.01) {
            grid.setSelectedRow(row);
            showErrorMessage(u"Please enter a quantity above 0 for every item", qelString());
            return false;
        }
        items.push_back(item);
    }
    qelString message;
    RecordTransaction transaction;
    // The old items are deleted and the grid's rows saved anew, so removed rows need no tracking.
    // The delete is limited to this location.
    bool ok = transaction.begun(message) &&
              qelRecordStore::execute(qelString(u"DELETE FROM ProductComboItem WHERE ") +
                                          SalesRecordIo::matches(u"ProductID") + u" AND locationid = ?",
                                      {qelSqlValue(productKey), qelSqlValue(qelRecordStore::locationId())}, message);
    // After the first failure ok stays false, so the later saves are skipped and message keeps the
    // reason for it.
    for (ProductComboItem& item : items) ok = ok && item.save(message);
    // commit() is reached only if the delete and all saves succeeded, so a half-replaced combo is
    // not committed.
    if (!ok || !transaction.commit(message)) {
        showErrorMessage(message, u"Error saving the combo items");
        return false;
    }
    grid.clearModified();
    return true;
}

void ProductComboItemsDialog::acceptPressed() {
    if (!saveItems()) return;
    result = 1;
    closeWindow();
}

// Yes goes through acceptPressed(), which leaves the window open when a row is refused or the save
// fails. Another answer drops the edits and closes with result 0.
void ProductComboItemsDialog::cancelPressed() {
    if (grid.isModified() && askQuestion(u"Save the changes before existing?", u"Confirm Saving", 5) == qelAnswerYes) {
        acceptPressed();
        return;
    }
    result = 0;
    closeWindow();
}
