/*
 * Lists the stock receipts of one product in a grid and lets the user add, change or delete them.
 * Values travel as texts: a receipt is formatted for the item form, the form hands back accepted
 * texts, and fillReceipt parses them into the record. Storing and removing go through
 * StockReceipts, and the grid is touched only after that succeeds, so it keeps matching what is
 * stored.
 */
#include "app/products/ProductInventoryDialog.h"

#include <vector>

#include "app/products/GridColumns.h"
#include "app/products/ProductInventoryItemDialog.h"
#include "app/products/QuantityText.h"
#include "app/products/StockReceipts.h"
#include "foundation/qelAmountText.h"
#include "foundation/qelServices.h"
#include "records/ProductInventory.h"
#include "ui/core/qelDrawable.h"
#include "ui/tables/GridColumn.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {

void fillReceipt(ProductInventory& receipt, const qelString& product, const qelString& supplier,
                 const qelString& quantity, const qelString& cost) {
    receipt.ProductID = product;
    receipt.SupplierID = supplier;
    // The returned flag is not needed here: both callers pass texts the form has accepted, and its
    // acceptInput has already read the quantity.
    readQuantity(quantity, receipt.Quantity);
    // The form took the cost whole.
    receipt.Cost = qelAmountText::typedValue(cost);
}

}  // namespace

ProductInventoryDialog::ProductInventoryDialog(const qelString& key) : ProductItemsDialog(key) {}

ProductInventoryDialog::~ProductInventoryDialog() = default;

void ProductInventoryDialog::windowOpening(WindowEvent*) {
    layOutItems(u"Product Inventory");
    // The supplier's key shows as its name.
    addGridColumn(grid, u"SupplierID", u"Supplier", 60, qelAlignLeft, qelGridLookup);
    grid.fillLookupColumn(u"SupplierID", u"Supplier", u"qeluid", u"Name");
    addGridColumn(grid, u"Quantity", u"Quantity", 20, qelAlignLeft, qelGridText);
    addGridColumn(grid, u"Cost", u"Cost", 20, qelAlignLeft, qelGridText);
    addGridColumn(grid, keyColumn, keyColumn, 30, qelAlignLeft, qelGridText, 0, 0);
    loadRows();
}

void ProductInventoryDialog::loadRows() {
    std::vector<ProductInventory> receipts;
    ProductInventory::loadList(receipts, {{u"ProductID", u"=", productKey}});
    for (const ProductInventory& receipt : receipts) showReceipt(appendRow(receipt.getUid()), receipt);
    // Filling the cells is not an edit by the user, so the modified marks are cleared once the
    // rows are in.
    grid.clearModified();
}

void ProductInventoryDialog::showReceipt(int64_t row, const ProductInventory& receipt) {
    // appendRow's result is passed in unchecked, so a negative row ends here. After an add the
    // receipt is already stored by then and is merely not displayed.
    if (row < 0) return;
    grid.setCellValue(row, u"SupplierID", receipt.SupplierID);
    grid.setCellValue(row, u"Quantity", formatQuantity(receipt.Quantity));
    grid.setCellValue(row, u"Cost", qelString::fromDouble(receipt.Cost, 2));
}

// The three arguments go in as starting values and are written only after the form ends with
// result 1, so a cancelled form leaves the caller's texts as they were.
bool ProductInventoryDialog::runForm(qelString& supplier, qelString& quantity, qelString& cost) {
    ProductInventoryItemDialog form(productKey);
    form.supplierKey = supplier;
    form.quantityText = quantity;
    form.costText = cost;
    form.showModal(this);
    if (form.getResult() != 1) return false;
    supplier = form.supplierKey;
    quantity = form.quantityText;
    cost = form.costText;
    return true;
}

void ProductInventoryDialog::addItem() {
    if (!requireProduct()) return;
    qelString supplier, quantity, cost;
    if (!runForm(supplier, quantity, cost)) return;
    ProductInventory receipt;
    fillReceipt(receipt, productKey, supplier, quantity, cost);
    qelString message;
    if (!StockReceipts::saveReceipt(receipt, qelString(), message)) {
        showErrorMessage(qelString(u"Error adding item: ") + message, qelString());
        return;
    }
    // The key for the row is read from the receipt after the save, not before it.
    showReceipt(appendRow(receipt.getUid()), receipt);
}

void ProductInventoryDialog::editItem() {
    int64_t row = -1;
    ProductInventory receipt;
    if (!loadSelectedItem(receipt, row)) return;
    qelString supplier = receipt.SupplierID, quantity = formatQuantity(receipt.Quantity),
              cost = qelString::fromDouble(receipt.Cost, 2);
    if (!runForm(supplier, quantity, cost)) return;
    // Overwrites only the form's values and the product in the loaded record; the rest of it goes
    // into the save as loaded.
    fillReceipt(receipt, productKey, supplier, quantity, cost);
    qelString message;
    if (!StockReceipts::saveReceipt(receipt, qelString(), message)) {
        showErrorMessage(qelString(u"Error updating selected item: ") + message, qelString());
        return;
    }
    showReceipt(row, receipt);
}

void ProductInventoryDialog::deleteItem() {
    // Removal goes through StockReceipts rather than the record class, because the product's stock
    // has to move with the receipt.
    deleteSelectedItem([](const qelString& key) {
        qelString message;
        return StockReceipts::removeReceipt(key, message);
    });
}
