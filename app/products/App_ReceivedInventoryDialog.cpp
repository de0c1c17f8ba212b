/*
 * Receives goods through a chain of prompts around one shipment, whose supplier, invoice number,
 * order and date are held in the dialog's members. Either openOrder or startWithoutOrder has to
 * run first: it resets that state, refills or clears the grid and enables the receive buttons. A
 * receipt then passes through the prompts for invoice and date, the checks on quantity and cost,
 * and storeReceipt, which copies the shipment's state into the record. The grid's figures change
 * only after the store has succeeded, so the grid is a running view and not something saved at the
 * end.
 */
#include "app/products/App_ReceivedInventoryDialog.h"

#include <vector>

#include "app/products/GridColumns.h"
#include "app/products/QuantityText.h"
#include "app/products/StockReceipts.h"
#include "app/products/SupplierDialog.h"
#include "foundation/qelAmountText.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelServices.h"
#include "records/Category.h"
#include "records/CustomerNote.h"
#include "records/Product.h"
#include "records/ProductInventory.h"
#include "records/PurchaseOrderHeader.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/tables/GridColumn.h"
#include "ui/widgets/qelAskFunctions.h"
#include "ui/widgets/qelButton.h"
#include "ui/widgets/qelGeneralInputDialog.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;
const char16_t* const kNoInvoice = u"You must enter the supplier invoice number before an item can be received";

// One grid column as addGridColumn takes it. kind is one of the qelGrid constants, and visible 0
// keeps the column's cells without showing them.
struct ColumnSpec {
    const char16_t* key;
    const char16_t* caption;
    int width;
    int alignment;
    int kind;
    int visible;
};

}  // namespace

App_ReceivedInventoryDialog::App_ReceivedInventoryDialog() { buildScreen(); }

App_ReceivedInventoryDialog::~App_ReceivedInventoryDialog() = default;

void App_ReceivedInventoryDialog::buildScreen() {
    setUpButtons(this, {{&orderButton, u"Purchase Order", u"select.gif"},
                        {&noOrderButton, u"No Purchase Order", u"select.gif"},
                        {&receivePoButton, u"Receive PO Item", u"add.gif"},
                        {&receiveNonPoButton, u"Receive Non-PO Item", u"add.gif"},
                        {&doneButton, u"Done", u"ok.gif"}});
    // No receipt can be started until openOrder or startWithoutOrder has set up a shipment; both
    // enable these two buttons.
    receivePoButton.setEnabled(0);
    receiveNonPoButton.setEnabled(0);
    supplierLabel.setText(u"Selected Supplier:");
    invoiceLabel.setText(u"Supplier Invoice No.:");
    dateLabel.setText(u"Shipment Received Date:");
    supplierPanel.setTitle(u"SELECTED SUPPLIER");
    for (int c : {fill, 10, 200, 10, 200}) supplierPanel.addColumn(c);
    supplierPanel.addRow(30);
    supplierPanel.addRow(30);
    qelLabel* labels[] = {&supplierLabel, &invoiceLabel, &dateLabel};
    qelTextField* fields[] = {&supplierField, &invoiceField, &dateField};
    // Columns 1 and 3 are gaps, so pair i sits in column i * 2: supplier in 0, invoice in 2, date
    // in 4. The fields are disabled because they only show what the prompts collected.
    for (int i = 0; i < 3; ++i) {
        labels[i]->setAlignment(qelAlignLeft);
        fields[i]->setEnabled(0);
        supplierPanel.add(labels[i], i * 2, 0);
        supplierPanel.add(fields[i], i * 2, 1);
    }
    grid.setTitle(u"RECEIVED INVENTORY");
    grid.setShowRowNumbers(0);
    // The hidden columns carry the row's keys. mapRow and receivePoItem read cells back by these
    // names, so a key renamed here must be renamed in every cell access too.
    const ColumnSpec columns[] = {
        {u"Description", u"Product Name", 30, qelAlignLeft, qelGridText, 1},
        {u"Sku", u"Sku", 25, qelAlignLeft, qelGridText, 1},
        {u"OrderQuantity", u"Ordered<br>Quantity", 15, qelAlignRight, qelGridText, 1},
        {u"ReceivedQuantity", u"Received<br>Quantity", 15, qelAlignRight, qelGridText, 1},
        {u"Cost", u"Cost/Unit", 15, qelAlignRight, qelGridAmount, 1},
        {u"PurchaseOrderID", u"PO ID", 25, qelAlignCenter, qelGridLookup, 1},
        {u"ProductID", u"Product ID", 30, qelAlignCenter, qelGridText, 0},
        {u"SupplierID", u"Supplier ID", 30, qelAlignLeft, qelGridText, 0},
        {u"SupplierInvoiceNo", u"SupplierInvoiceNo", 30, qelAlignLeft, qelGridText, 0},
        {u"ShipmentDate", u"ShipmentDate", 30, qelAlignLeft, qelGridText, 0},
        {u"PurchaseOrderItemID", u"PurchaseOrderItemID", 30, qelAlignCenter, qelGridText, 0},
        {u"MappedToExistingProduct", u"MappedToExistingProduct", 30, qelAlignCenter, qelGridText, 0}};
    for (const ColumnSpec& c : columns)
        addGridColumn(grid, c.key, c.caption, c.width, c.alignment, c.kind, 0, c.visible);
    showOrderNumbers(grid);
}

void App_ReceivedInventoryDialog::windowOpening(WindowEvent*) {
    setTitle(u"RECEIVE INVENTORY");
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {150, 150, fill, 10, 180}) pane->addColumn(c);
    for (int r : {50, 50, 5, 30, 30, fill, 30}) pane->addRow(r);
    pane->add(&supplierPanel, 0, 0, 3, 2);
    pane->add(&orderButton, 4, 0);
    pane->add(&noOrderButton, 4, 1);
    pane->add(&grid, 0, 3, 3, 4);
    pane->add(&receivePoButton, 4, 3);
    pane->add(&receiveNonPoButton, 4, 4);
    pane->add(&doneButton, 4, 6);
    invoiceNumber = qelString();
    shipmentDate = qelString();
}

void App_ReceivedInventoryDialog::accept() {
    result = 1;
    closeWindow();
}

void App_ReceivedInventoryDialog::cancel() {
    result = 0;
    closeWindow();
}

void App_ReceivedInventoryDialog::acceptPressed() { accept(); }

void App_ReceivedInventoryDialog::cancelPressed() { cancel(); }

// Done ends through cancel, so the result is 0 even when goods were received; the result does not
// tell whether any were.
void App_ReceivedInventoryDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == orderButton.getId())
        openOrder();
    else if (source == noOrderButton.getId())
        startWithoutOrder();
    else if (source == receivePoButton.getId())
        receivePoItem();
    else if (source == receiveNonPoButton.getId())
        receiveNonPoItem();
    else if (source == doneButton.getId())
        cancel();
}

void App_ReceivedInventoryDialog::showShipment() {
    Supplier supplier;
    // The || binds tighter than the ?:. An empty key takes the Name of the fresh record, a key
    // that loads takes the supplier's name, and a key that cannot be loaded is shown itself.
    supplierField.setText(supplierKey.isEmpty() || supplier.loadByUid(supplierKey) ? supplier.Name : supplierKey);
    invoiceField.setText(invoiceNumber);
    dateField.setText(qelRecordValues::isValidDate(shipmentDate) ? formatDisplayDate(shipmentDate) : qelString());
}

// Loads the order, makes it the current shipment and lists its lines. A cancelled prompt or an
// unknown number returns before any member changes, so the shipment in progress stays usable.
void App_ReceivedInventoryDialog::openOrder() {
    qelString number;
    if (!askString(this, u"Purchase Order Number:", number, 0, qelString())) return;
    PurchaseOrderHeader order;
    if (!order.loadByNativeId(number.trim())) {
        showWarningMessage(u"Unable to retrieve the specified purchase order number.", u"Purchase order not found");
        return;
    }
    // Another order is a new shipment. With the old invoice number left in place, receivePoItem
    // would skip its prompt and book the goods under the wrong invoice.
    invoiceNumber = qelString();
    shipmentDate = qelString();
    orderKey = order.getUid();
    supplierKey = order.SupplierID;
    showShipment();
    receivePoButton.setEnabled(1);
    receiveNonPoButton.setEnabled(1);
    grid.clearRows();
    for (const PurchaseOrderDetail& line : order.lines) {
        const int64_t row = grid.addRow(0);
        if (row < 0) continue;
        Product product;
        // At this point the order line is tied to a product by its SKU alone. A line without a
        // match gets N and empty ProductID and Sku cells, and mapRow tries again by name when the
        // line is received.
        const bool found = product.loadBySku(line.Sku);
        grid.setCellValue(row, u"MappedToExistingProduct", found ? u"Y" : u"N");
        grid.setCellValue(row, u"ProductID", found ? product.getUid() : qelString());
        grid.setCellValue(row, u"Description", line.Name);
        grid.setCellValue(row, u"Sku", found ? product.Sku : qelString());
        grid.setCellValue(row, u"OrderQuantity", formatQuantity(line.OrderQuantity));
        grid.setCellValue(row, u"ReceivedQuantity", formatQuantity(line.ReceivedQuantity));
        grid.setCellValue(row, u"Cost", qelString::fromDouble(line.UnitCost, 2));
        grid.setCellValue(row, u"PurchaseOrderID", orderKey);
        grid.setCellValue(row, u"SupplierID", supplierKey);
        grid.setCellValue(row, u"PurchaseOrderItemID", line.getUid());
    }
}

void App_ReceivedInventoryDialog::startWithoutOrder() {
    supplierKey = qelString();
    invoiceNumber = qelString();
    orderKey = qelString();
    shipmentDate = qelString();
    supplierField.setText(qelString());
    invoiceField.setText(qelString());
    dateField.setText(qelString());
    grid.clearRows();
    receivePoButton.setEnabled(1);
    receiveNonPoButton.setEnabled(1);
}

// Cancelling the date dialog is no refusal: the earlier shipmentDate, possibly empty, is kept and
// the shipment goes on. supplierKey must be set before the call, since showShipment displays the
// supplier's name.
void App_ReceivedInventoryDialog::startShipment(const qelString& invoice) {
    invoiceNumber = invoice;
    int day = 0, month = 0, year = 0;
    qelString date = shipmentDate;
    if (askDate(this, date, day, month, year, u"Shipment Date:")) shipmentDate = date;
    showShipment();
}

// The members change only through startShipment, once a non-blank number was given, so after a
// refused prompt the next receipt asks again.
bool App_ReceivedInventoryDialog::askShipment() {
    qelString invoice = invoiceNumber;
    if (!askString(this, u"Supplier Invoice Number:", invoice, 0, qelString()) || invoice.trim().isEmpty()) {
        showErrorMessage(kNoInvoice, qelString());
        return false;
    }
    startShipment(invoice);
    return true;
}

// Makes sure the row stands for a stored product before anything is booked, and hands back its uid
// in productId. A row already marked Y returns at once with the key from its cell.
bool App_ReceivedInventoryDialog::mapRow(int64_t row, qelString& productId) {
    productId = cellOf(grid, row, u"ProductID");
    if (cellOf(grid, row, u"MappedToExistingProduct").equalsNoCaseCStr(u"Y")) return true;
    const qelString sku = cellOf(grid, row, u"Sku"), name = cellOf(grid, row, u"Description");
    Product product;
    // The SKU is tried first, the name only when the SKU is blank or unknown. For a line that
    // openOrder could not match, the Sku cell is empty, so the name from the order decides.
    const bool found = (!sku.isEmpty() && product.loadBySku(sku)) || (!name.isEmpty() && product.loadByName(name));
    if (!found) {
        showErrorMessage(u"Unable to map the selected item to an existing product", qelString());
        return false;
    }
    productId = product.getUid();
    // The match is written back at once, so the next receipt on this row skips the search, even if
    // the user cancels the prompts that follow.
    grid.setCellValue(row, u"Sku", product.Sku);
    grid.setCellValue(row, u"ProductID", productId);
    grid.setCellValue(row, u"Description", product.Name);
    grid.setCellValue(row, u"PurchaseOrderID", orderKey);
    grid.setCellValue(row, u"MappedToExistingProduct", u"Y");
    return true;
}

bool App_ReceivedInventoryDialog::askQuantityAndCost(qelString& quantity, double& amount, const qelString& costText,
                                                     double& cost) {
    // The smallest quantity accepted is 0.01: 0.005 is refused, 0.01 passes. amount and cost are
    // outputs that the caller passes on to storeReceipt.
    if (!readQuantity(quantity, amount) || amount < 0.01) {
        showErrorMessage(u"Please enter a quantity", qelString());
        return false;
    }
    qelString refused;
    if (!qelAmountText::readTyped(costText, cost, refused)) {
        showErrorMessage(refused, u"Invalid number");
        return false;
    }
    // A cost of 0.01 or more is taken as it is. Below that, such as 0, the user must confirm, and
    // any answer but yes books nothing.
    if (cost >= 0.01) return true;
    if (askQuestion(u"You did not specify a cost, are you sure you want to save the received quantity without "
                    u"specifying the cost?",
                    u"Cost Missing", 5) == qelAnswerYes)
        return true;
    showWarningMessage(u"Nothing added", qelString());
    return false;
}

bool App_ReceivedInventoryDialog::storeReceipt(const qelString& productId, double quantity, double cost,
                                               const qelString& lineKey) {
    ProductInventory receipt;
    receipt.ProductID = productId;
    // Only a receipt that belongs to an order line carries the order's key. An item received
    // outside the lines is stored without one, even while an order is open.
    receipt.PurchaseOrderID = lineKey.isEmpty() ? qelString() : orderKey;
    receipt.SupplierID = supplierKey;
    receipt.SupplierInvoiceNo = invoiceNumber;
    receipt.ShipmentDate = shipmentDate;
    receipt.Cost = cost;
    receipt.Quantity = quantity;
    qelString message;
    if (StockReceipts::saveReceipt(receipt, lineKey, message)) return true;
    showErrorMessage(qelString(u"Error encountered when saving the entered quantity\n") + message, qelString());
    return false;
}

void App_ReceivedInventoryDialog::receivePoItem() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"Please select the item for which you received inventory", qelString());
        return;
    }
    qelString productId;
    if (!mapRow(row, productId)) return;
    if (invoiceNumber.isEmpty() && !askShipment()) return;
    qelString quantityText, costText;
    if (!askTwoValues(this, u"Quantity Received:", quantityText, u"Cost Per Item", costText, qelString())) return;
    double quantity = 0.0, cost = 0.0;
    if (!askQuantityAndCost(quantityText, quantity, costText, cost)) return;
    // An empty lineKey means that no order line is involved. That is so without an open order, and
    // also for a row that receiveNonPoItem added below the lines of an open one.
    const qelString lineKey = orderKey.isEmpty() ? qelString() : cellOf(grid, row, u"PurchaseOrderItemID");
    if (!storeReceipt(productId, quantity, cost, lineKey)) return;
    double before = 0.0;
    // The new total is worked out from the cell, not read back from the order: a cell showing 4
    // and a receipt of 3 give 7.
    readQuantity(cellOf(grid, row, u"ReceivedQuantity"), before);
    grid.setCellValue(row, u"ReceivedQuantity", formatQuantity(before + quantity));
    grid.setCellValue(row, u"Cost", qelString::fromDouble(cost, 2));
    grid.setCellValue(row, u"PurchaseOrderID", lineKey.isEmpty() ? qelString() : orderKey);
}

bool App_ReceivedInventoryDialog::askSupplier() {
    qelString name;
    qelString invoice = invoiceNumber;
    // Cancel is turned into an empty invoice number, so it ends in the same message as a blank
    // one.
    if (!askTwoValues(this, u"Supplier Name:", name, u"Supplier Invoice Number:", invoice, qelString()))
        invoice = qelString();
    if (invoice.trim().isEmpty()) {
        showErrorMessage(kNoInvoice, qelString());
        return false;
    }
    if (name.trim().isEmpty()) {
        showErrorMessage(u"You must specify the supplier name from whom you received the inventory", qelString());
        return false;
    }
    Supplier supplier;
    if (supplier.loadByName(name)) {
        supplierKey = supplier.getUid();
    } else {
        // A name that matches no supplier opens the supplier dialog. Unless that ends with result
        // 1 and a saved supplier, the shipment is not started and supplierKey stays as it was.
        SupplierDialog dialog(0);
        dialog.showModal(this);
        qelString id, savedName;
        if (dialog.getResult() != 1 || !dialog.getSavedSupplier(id, savedName)) {
            showErrorMessage(
                u"You must add or select an existing supplier in order to receive shipments that are "
                u"not associated with a purchase order",
                qelString());
            return false;
        }
        supplierKey = id;
    }
    startShipment(invoice);
    return true;
}

bool App_ReceivedInventoryDialog::createProduct(const qelString& sku, const qelString& name, Product& product) {
    std::vector<Category> rows;
    Category::loadList(rows, {{u"CategoryType", u"=", u"STOCK"}}, u"SortOrder", 1);
    // The System category is left out, so a new product cannot be put there from this form. With
    // no category to offer, the box starts with an empty value.
    std::vector<qelGeneralInputDialog::Choice> choices;
    for (const Category& c : rows)
        if (!c.Name.equalsNoCaseCStr(u"System")) choices.emplace_back(c.getUid(), c.Name);
    qelGeneralInputDialog form;
    form.setTitle(qelString(u"New Product ") + sku);
    form.addComboBox(u"category", u"Category:", choices, choices.empty() ? qelString() : choices.front().first, -1, 1);
    form.showModal(this);
    if (form.getResult() != 1) return false;
    product.clear();
    product.Sku = sku;
    product.Name = name;
    product.CategoryID = form.getValue(u"category");
    qelString message;
    if (product.save(message)) return true;
    showErrorMessage(message, qelString());
    return false;
}

void App_ReceivedInventoryDialog::receiveNonPoItem() {
    // An open order already fixes the supplier, so then only the invoice is asked; without one,
    // askSupplier asks for both. Once invoiceNumber is set, later receipts skip these prompts.
    if (invoiceNumber.isEmpty() && !(supplierKey.isEmpty() ? askSupplier() : askShipment())) return;
    qelString sku, name, quantityText, costText;
    if (!askFourValues(this, u"Sku:", sku, u"Product Name:", name, u"Received Quantity:", quantityText,
                       u"Cost Per Item", costText, qelString()))
        return;
    double quantity = 0.0;
    if (!readQuantity(quantityText, quantity) || quantity < 0.01 || sku.trim().isEmpty() || name.trim().isEmpty()) {
        showErrorMessage(u"You must enter the product sku, product name, and the received quantity", qelString());
        return;
    }
    double cost = 0.0;
    if (!askQuantityAndCost(quantityText, quantity, costText, cost)) return;
    Product product;
    // A SKU that exists wins over the typed name: the stored product is used, and the new row
    // shows its own name. Otherwise createProduct has to save a product before the receipt, which
    // needs its uid.
    if (!product.loadBySku(sku) && !createProduct(sku, name, product)) return;
    if (!storeReceipt(product.getUid(), quantity, cost, qelString())) return;
    const int64_t row = grid.addRow(0);
    if (row < 0) return;
    grid.setCellValue(row, u"Sku", product.Sku);
    grid.setCellValue(row, u"Description", product.Name);
    grid.setCellValue(row, u"ProductID", product.getUid());
    grid.setCellValue(row, u"MappedToExistingProduct", u"Y");
    grid.setCellValue(row, u"ReceivedQuantity", formatQuantity(quantity));
    grid.setCellValue(row, u"Cost", qelString::fromDouble(cost, 2));
    grid.setCellValue(row, u"SupplierID", supplierKey);
}
