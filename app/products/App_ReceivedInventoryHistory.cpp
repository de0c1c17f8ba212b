/*
 * Lists stored receipts from the database and lets the selected one be corrected or deleted. The
 * refresh method sets the filters and reopen loads the grid with them; editItem and deleteItem
 * also go through reopen to show their result, so the filters stay until the next refresh. After
 * each load the names of the products are added to the lookup column, since the rows hold only
 * their keys.
 */
#include "app/products/App_ReceivedInventoryHistory.h"

#include <set>

#include "app/products/GridColumns.h"
#include "app/products/QuantityText.h"
#include "app/products/StockReceipts.h"
#include "foundation/qelServices.h"
#include "records/Product.h"
#include "records/ProductInventory.h"
#include "ui/core/qelDrawable.h"
#include "ui/tables/GridColumn.h"
#include "ui/widgets/qelAskFunctions.h"

App_ReceivedInventoryHistory::App_ReceivedInventoryHistory() {
    grid.setTitle(u"RECEIVED INVENTORY HISTORY");
    grid.setShowRowNumbers(0);
    addGridColumn(grid, u"CreatedDate", u"Date", 15, qelAlignCenter, qelGridDate);
    addGridColumn(grid, u"ProductID", u"Product", 30, qelAlignLeft, qelGridLookup);
    addGridColumn(grid, u"SupplierID", u"Supplier", 30, qelAlignLeft, qelGridLookup);
    addGridColumn(grid, u"Quantity", u"Quantity", 15, qelAlignRight, qelGridText);
    addGridColumn(grid, u"Cost", u"Cost", 15, qelAlignRight, qelGridAmount);
    addGridColumn(grid, u"PurchaseOrderID", u"PO ID", 20, qelAlignCenter, qelGridLookup);
    showOrderNumbers(grid);
    // Suppliers are few; the products' names are looked up for the rows shown only.
    grid.fillLookupColumn(u"SupplierID", u"Supplier", u"qeluid", u"Name");
    addColumn(fillSize);
    addColumn(10);
    addRow(fillSize);
    add(&grid, 0, 0);
}

App_ReceivedInventoryHistory::~App_ReceivedInventoryHistory() = default;

void App_ReceivedInventoryHistory::refresh(const qelString& startDate, const qelString& endDate,
                                           const qelString& purchaseOrderKey, const qelString& supplierKey,
                                           const qelString& productKey) {
    // The old filters have to go before a new set is built. A date counts only at its full eight
    // characters, like 20240315; an empty one leaves that end of the range open.
    grid.clearFilters();
    if (startDate.length() == 8) grid.addFilter(u"CreatedDate", u">=", startDate, 0, 0);
    if (endDate.length() == 8) grid.addFilter(u"CreatedDate", u"<=", endDate, 0, 0);
    // A purchase order outranks the supplier: with both given, just the order is filtered on. The
    // product filter is added in either case.
    if (!purchaseOrderKey.isEmpty())
        grid.addFilter(u"PurchaseOrderID", u"=", purchaseOrderKey, 0, 0);
    else if (!supplierKey.isEmpty())
        grid.addFilter(u"SupplierID", u"=", supplierKey, 0, 0);
    if (!productKey.isEmpty()) grid.addFilter(u"ProductID", u"=", productKey, 0, 0);
    reopen();
}

void App_ReceivedInventoryHistory::reopen() {
    grid.open(ProductInventory::tableName(), qelString(), 1);
    nameShownProducts();
}

void App_ReceivedInventoryHistory::nameShownProducts() {
    std::set<std::u16string> named;
    const int64_t rows = grid.countAllRows();
    for (int64_t row = 0; row < rows; ++row) {
        const qelString key = cellOf(grid, row, u"ProductID");
        qelString shown;
        // The set holds the keys tried in this pass. It is filled before the load, so a product
        // that cannot be loaded is tried once and not again for each of its rows. Names the grid
        // already knows are skipped.
        if (key.isEmpty() || named.count(key.cStr()) || grid.getLookupText(u"ProductID", key, shown)) continue;
        named.insert(key.cStr());
        Product product;
        if (product.loadByUid(key)) grid.addLookupValue(u"ProductID", key, product.Name);
    }
    grid.repaint();
}

void App_ReceivedInventoryHistory::editItem() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"No item is selected", qelString());
        return;
    }
    const qelString old = cellOf(grid, row, u"Quantity");
    qelString value = formatQuantity(old.toDouble());
    if (!askNumber(this, 0.01, 9999, 2, u"New Quantity", value, u"Enter the new quantity")) return;
    double quantity = 0.0;
    // Both sides are rounded to two decimals, so 5 typed over 5.00 counts as no change and nothing
    // is written.
    if (!readQuantity(value, quantity) || roundToDecimals(quantity, 2) == roundToDecimals(old.toDouble(), 2)) return;
    qelString message;
    if (!StockReceipts::correctReceipt(cellOf(grid, row, u"qeluid"), quantity, message)) {
        showErrorMessage(message, qelString());
        return;
    }
    reopen();
    // Reopening reads the list anew, so the selection is put back by its row number.
    grid.setSelectedRow(row);
}

void App_ReceivedInventoryHistory::deleteItem() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"No item is selected", qelString());
        return;
    }
    if (askQuestion(u"Are you sure you want to delete the selected received item?", u"Confirm Deletion", 5) !=
        qelAnswerYes)
        return;
    qelString message;
    if (!StockReceipts::removeReceipt(cellOf(grid, row, u"qeluid"), message)) {
        showErrorMessage(message, qelString());
        return;
    }
    reopen();
}
