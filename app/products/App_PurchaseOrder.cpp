/*
 * Edits one purchase order, held twice: order is the record, and the grid is the working copy the
 * user types into. Loading copies order into the grid; saving rebuilds the order's lines from the
 * grid, stores them and copies the new keys back. The commands that replace the order first call
 * confirmClose, but loadOrder and loadOrderByNumber do not ask, so a caller with possible unsaved
 * edits must do so itself. Printing and e-mailing work from order, which is why they insist on a
 * saved, unmodified grid.
 */
#include "app/products/App_PurchaseOrder.h"

#include "app/products/GridColumns.h"
#include "app/products/PurchaseOrderDocument.h"
#include "app/products/QuantityText.h"
#include "app/shell/CompanyHeader.h"
#include "app/shell/CurrentUserRights.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/SearchDialog.h"
#include "app/shell/ShellScreens.h"
#include "foundation/qelAmountText.h"
#include "foundation/qelServices.h"
#include "foundation/qelUtilities.h"
#include "records/CustomerNote.h"
#include "records/EmployeePermissions.h"
#include "records/Product.h"
#include "records/ProductInventory.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTheme.h"
#include "ui/tables/GridColumn.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

qelString orderTitle(const qelString& number) { return qelString(u"O R D E R # ") + number; }

}  // namespace

App_PurchaseOrder::App_PurchaseOrder() {
    order.clear();
    supplierLabel.setText(u"Selected Supplier:");
    // Display only: the supplier is chosen in newOrder or comes with a loaded order, and
    // showSupplier fills the field.
    supplierField.setEnabled(0);
    actionMenu.setItemHeight(40);
    actionMenu.setActionHandler(this);
    const qelColor theme = themeButtonBackgroundColor();
    // The keys are the Command values as text, so "13" reaches runCommand as Save. A pair of nulls
    // stands for a separator.
    const std::pair<const char16_t*, const char16_t*> items[] = {
        {u"New Order", u"1"}, {u"Find Order", u"2"}, {u"Find Order By Number", u"3"},
        {nullptr, nullptr},   {u"Add Item", u"6"},   {u"Delete Item", u"7"},
        {nullptr, nullptr},   {u"Save", u"13"},      {u"Print", u"26"},
        {u"Email Order", u"27"}};
    for (const auto& [caption, key] : items) {
        if (caption)
            actionMenu.addItem(caption, key, qelString(), theme, theme);
        else
            actionMenu.addSeparator();
    }
    grid.setTitle(u"PURCHASE ORDER");
    grid.setShowRowNumbers(0);
    addGridColumn(grid, u"Sku", u"Sku", 20, qelAlignLeft, qelGridText, 1);
    addGridColumn(grid, u"SupplierSku", u"Supplier<br>Sku", 20, qelAlignLeft, qelGridText, 1);
    addGridColumn(grid, u"Name", u"Name", 30, qelAlignLeft, qelGridText, 1);
    addGridColumn(grid, u"OrderQuantity", u"Ordered<br>Qty", 10, qelAlignCenter, qelGridText, 1, 1, 0);
    addGridColumn(grid, u"ReceivedQuantity", u"Received<br>Qty", 10, qelAlignCenter, qelGridText, 0, 1, 0);
    addGridColumn(grid, u"UnitCost", u"Unit Cost", 10, qelAlignRight, qelGridAmount, 1);
    // itemid ties a row to its stored order line and is empty for a row not saved yet; ProductID
    // ties it to the product. readLines needs both, so neither column can be dropped.
    addGridColumn(grid, u"itemid", u"itemid", 30, qelAlignLeft, qelGridText, 0, 0);
    addGridColumn(grid, u"ProductID", u"ProductID", 30, qelAlignLeft, qelGridText, 0, 0);
    for (int c : {120, 300, fill, 10, 180}) addColumn(c);
    for (int r : {30, 10, fill}) addRow(r);
    add(&supplierLabel, 0, 0);
    add(&supplierField, 1, 0);
    add(&grid, 0, 2, 3);
    add(&actionMenu, 4, 2);
}

App_PurchaseOrder::~App_PurchaseOrder() = default;

void App_PurchaseOrder::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == actionMenu.getId()) runCommand(event->commandId);
}

void App_PurchaseOrder::runCommand(long long command) {
    switch (command) {
        case NewOrder:
            newOrder();
            break;
        case FindOrder:
            findOrder();
            break;
        case FindOrderByNumber: {
            qelString number;
            // Unsaved changes are settled before the number is asked for. Giving up at either
            // question leaves the current order in place.
            if (confirmClose() && askString(this, u"Order Number:", number, 0, qelString()))
                loadOrderByNumber(number.trim());
            break;
        }
        case AddItem:
            addItem();
            break;
        case DeleteItem:
            deleteItem();
            break;
        case Save:
            saveOrder();
            break;
        case Print:
            printOrder();
            break;
        case EmailOrder:
            emailOrder();
            break;
        default:
            break;
    }
}

// Leaves painting switched off so that the caller can fill the grid unseen. Each caller has to end
// with setPaintEnabled(1), or the grid stays frozen.
void App_PurchaseOrder::clearGrid(const qelString& title) {
    grid.setPaintEnabled(0);
    grid.clearRows();
    grid.setTitle(title);
}

bool App_PurchaseOrder::newOrder() {
    if (!confirmClose()) return false;
    RecordSelector selector;
    qelString id, name;
    const EmployeePermissions* rights = getCurrentUserPermissions();
    // The last argument is 1 only for a user with the EditSuppliers right; when no permissions are
    // available it is 0. Nothing has been cleared at this point, so cancelling the choice keeps
    // the current order.
    if (!selector.selectSupplier(this, id, name, rights && rights->EditSuppliers ? 1 : 0)) return false;
    order.clear();
    order.SupplierID = id;
    clearGrid(orderTitle(u"(New Order)"));
    showSupplier(id);
    // A fresh order without lines counts as unmodified, so leaving it at once raises no question.
    grid.clearModified();
    grid.setPaintEnabled(1);
    return true;
}

void App_PurchaseOrder::showSupplier(const qelString& supplierId) {
    // Blanked first, so an empty key or a supplier that cannot be loaded shows nothing instead of
    // the previous name.
    supplierField.setText(qelString());
    Supplier supplier;
    if (!supplierId.isEmpty() && supplier.loadByUid(supplierId)) supplierField.setText(supplier.Name);
}

bool App_PurchaseOrder::findOrder() {
    if (!confirmClose()) return false;
    qelString key, text;
    if (!PurchaseOrderSearchDialog::select(this, key, text)) return false;
    return loadOrder(key);
}

bool App_PurchaseOrder::loadOrder(const qelString& key) {
    // Loads into a local record, so a failed load leaves both the current order and the grid
    // untouched.
    PurchaseOrderHeader loaded;
    if (!loaded.loadByUid(key)) return false;
    order = loaded;
    showOrder();
    return true;
}

bool App_PurchaseOrder::loadOrderByNumber(const qelString& number) {
    PurchaseOrderHeader loaded;
    // The native id is the number shown in the grid's title, unlike the uid that loadOrder takes.
    if (!loaded.loadByNativeId(number)) return false;
    order = loaded;
    showOrder();
    return true;
}

void App_PurchaseOrder::showOrder() {
    clearGrid(orderTitle(order.getNativeId()));
    for (const PurchaseOrderDetail& line : order.lines) {
        const int64_t row = grid.addRow(1);
        if (row < 0) continue;
        grid.setCellValue(row, u"itemid", line.getUid());
        grid.setCellValue(row, u"ProductID", line.ProductID);
        grid.setCellValue(row, u"Sku", line.Sku);
        grid.setCellValue(row, u"SupplierSku", line.SupplierSku);
        grid.setCellValue(row, u"Name", line.Name);
        grid.setCellValue(row, u"OrderQuantity", formatQuantity(line.OrderQuantity));
        grid.setCellValue(row, u"ReceivedQuantity", formatQuantity(line.ReceivedQuantity));
        grid.setCellValue(row, u"UnitCost", qelString::fromDouble(line.UnitCost, 2));
    }
    showSupplier(order.SupplierID);
    // Comes after the cells are filled, so that confirmClose reacts to the user's edits and not to
    // the loading.
    grid.clearModified();
    grid.setPaintEnabled(1);
}

void App_PurchaseOrder::addItem() {
    RecordSelector selector;
    qelString id, name;
    if (!selector.selectProduct(this, id, name, 0, 1)) return;
    Product product;
    // The selector gives only id and name; the skus and the cost come from the full record.
    if (!product.loadByUid(id)) {
        showErrorMessage(u"Error loading the selected product profile", qelString());
        return;
    }
    const int64_t row = grid.addRow(1);
    if (row < 0) return;
    grid.setCellValue(row, u"Sku", product.Sku);
    // A product without a manufacturer sku is ordered under its own: with Sku "A1" and an empty
    // ManufacturerSku, both columns show "A1".
    grid.setCellValue(row, u"SupplierSku", product.ManufacturerSku.isEmpty() ? product.Sku : product.ManufacturerSku);
    grid.setCellValue(row, u"ProductID", product.getUid());
    grid.setCellValue(row, u"Name", product.Name);
    // The quantity starts at 0 for the user to fill in. itemid is left unset, which marks the row
    // as a new line until saveOrder writes its key.
    grid.setCellValue(row, u"OrderQuantity", u"0");
    grid.setCellValue(row, u"UnitCost", qelString::fromDouble(product.ProductCost, 2));
}

void App_PurchaseOrder::deleteItem() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0) return;
    // Only the grid row goes. The stored line is affected at the next save, when readLines
    // rebuilds the lines from the rows that remain.
    if (askQuestion(u"Delete selected item?", u"Confirm Deletion", 5) == qelAnswerYes) grid.removeRow(row);
}

// Replaces all lines of order with one line per grid row, in row order; saveOrder relies on that
// match. It stops at the first bad cell: a refusal in the third row leaves two lines in order,
// while the grid still holds everything and the next call starts over from it.
bool App_PurchaseOrder::readLines(qelString& refused) {
    order.removeAllLines();
    for (int64_t row = 0; row < grid.getRowCount(); ++row) {
        double quantity = 0.0, cost = 0.0;
        qelString typed = cellOf(grid, row, u"OrderQuantity"), reason;
        const qelString line = qelString(u"Line ") + qelString::fromInt64(row + 1) + u": ";
        if (!typed.trim().isEmpty() && !readQuantity(typed, quantity)) {
            refused = line + u"\"" + typed + u"\" is not a quantity";
            return false;
        }
        if (!qelAmountText::readTyped(cellOf(grid, row, u"UnitCost"), cost, reason)) {
            refused = line + reason;
            return false;
        }
        const int index =
            order.addLine(cellOf(grid, row, u"ProductID"), cellOf(grid, row, u"Sku"), cellOf(grid, row, u"SupplierSku"),
                          cellOf(grid, row, u"Name"), quantity, cost);
        // The stored line the row came from keeps its key, and with it what it received.
        order.lines[static_cast<size_t>(index)].qeluid = cellOf(grid, row, u"itemid");
    }
    return true;
}

bool App_PurchaseOrder::saveOrder() {
    qelString message;
    // An unreadable cell prevents the save altogether; message comes from whichever step failed.
    // On failure the grid is not marked unmodified, so the edits still count as unsaved.
    if (!readLines(message) || !order.save(message)) {
        showErrorMessage(message, u"Error Saving the Order");
        return false;
    }
    // Copies each line's key back to its row, line n to row n. Without it a line just added would
    // go into the next save with an empty key, as if it were new again. Both limits are checked so
    // that neither side is read past its end.
    for (int64_t row = 0; row < grid.getRowCount() && row < order.getLineCount(); ++row) {
        const PurchaseOrderDetail& line = order.lines[static_cast<size_t>(row)];
        grid.setCellValue(row, u"itemid", line.getUid());
        grid.setCellValue(row, u"ReceivedQuantity", formatQuantity(line.ReceivedQuantity));
    }
    // After the cell updates above, so that they do not count as edits.
    grid.clearModified();
    grid.setTitle(orderTitle(order.getNativeId()));
    showInfoMessage(u"Purchase order saved!", qelString());
    return true;
}

// Refuses in turn an order that was never saved, one whose receipts cannot be counted and one with
// receipts, and only then asks the user. The panel is emptied only once the record is really gone.
bool App_PurchaseOrder::deleteOrder() {
    if (order.getUid().isEmpty()) {
        showErrorMessage(u"No purchase order is currently selected", qelString());
        return false;
    }
    int64_t receipts = 0;
    qelString message;
    // A failed count ends the deletion instead of passing for zero receipts.
    if (!qelRecordStore::countMatches(ProductInventory::tableName(), {{u"PurchaseOrderID", u"=", order.getUid()}},
                                      receipts, message)) {
        showErrorMessage(message, qelString());
        return false;
    }
    if (receipts > 0) {
        showErrorMessage(u"Inventory has been received against this order, it cannot be deleted", qelString());
        return false;
    }
    if (askQuestion(u"Are you sure you want to permanently delete this order?", u"Confirm Deletion", 5) != qelAnswerYes)
        return false;
    if (!PurchaseOrderHeader::remove(order.getUid())) {
        showErrorMessage(u"Error deleteing selected order", qelString());
        return false;
    }
    clearGrid(u"No order is currently selected");
    grid.clearModified();
    grid.setPaintEnabled(1);
    // With the uid gone, a further delete, print or e-mail is refused as having no saved order.
    order.clear();
    supplierField.setText(qelString());
    showInfoMessage(u"Order Deleted", qelString());
    return true;
}

bool App_PurchaseOrder::confirmClose() {
    if (!grid.isModified()) return true;
    // Any answer but Yes lets the caller go on without saving, yet the grid keeps its edits and
    // its modified mark. If the user then cancels the supplier choice in newOrder, the edits are
    // still there.
    if (askQuestion(u"This order has been modified, SAVE CHANGES?", u"SAVE CHANGES?", 5) != qelAnswerYes) return true;
    // A save that fails returns false, which keeps the panel open and its order in place.
    return saveOrder();
}

bool App_PurchaseOrder::writeDocument(TemporaryDocument& document, const qelString& verb) {
    if (order.getUid().isEmpty()) {
        showErrorMessage(u"Only saved orders can be " + verb, qelString());
        return false;
    }
    // The document is written from order, not from the grid, so unsaved edits would be missing
    // from it.
    if (grid.isModified()) {
        showErrorMessage(u"Only saved orders can be " + verb + u", please save the current order first.", qelString());
        return false;
    }
    qelString text;
    writePurchaseOrderHtml(text, order);
    if (text.isEmpty()) return false;
    if (!document.write(u"PORDER.html", text)) {
        showErrorMessage(u"The purchase order document could not be written", qelString());
        return false;
    }
    return true;
}

void App_PurchaseOrder::printOrder() {
    // Held by pointer because the viewer may still need the file after this method ends;
    // keepUntilExit then takes it over.
    auto document = std::make_unique<TemporaryDocument>();
    if (!writeDocument(*document, u"printed")) return;
    // The desktop's opener fails at once when it finds no viewer for HTML: a
    // till without one prints the order as reports print.
    if (!startProgramWatched(u"xdg-open", {document->path()}, 1500)) {
        printPurchaseOrder(order);
        return;
    }
    TemporaryDocument::keepUntilExit(std::move(document));
}

void App_PurchaseOrder::emailOrder() {
    ShellScreens* screens = getShellScreens();
    // Without shell screens, e-mail is treated as not being in the build. That case is answered
    // before any document is written, while a missing setup is reported only after the order
    // itself has passed its checks.
    const int state = screens ? screens->getEmailState() : ShellScreens::EmailNotInBuild;
    if (state == ShellScreens::EmailNotInBuild) {
        sayNotInThisBuild(this, u"E-mail");
        return;
    }
    auto document = std::make_unique<TemporaryDocument>();
    if (!writeDocument(*document, u"emailed")) return;
    if (state != ShellScreens::EmailReady) {
        showErrorMessage(u"E-mail is not set up", u"Error sending email");
        return;
    }
    Supplier supplier;
    // A supplier that cannot be loaded does not end the command: with no address at hand, the user
    // is asked for one below.
    if (!supplier.loadByUid(order.SupplierID))
        showErrorMessage(u"Error retrieving the email address of the selected supplier, you will next be prompted to "
                         u"enter the email address manually",
                         u"Database Retrieval Error");
    qelString recipient = supplier.ContactEmail;
    // An address of blanks only counts as missing. Cancelling the prompt ends the command without
    // sending.
    if (recipient.trim().isEmpty() && !askString(this, u"Supplier Email Address:", recipient, 0, qelString(), -1, -1))
        return;
    recipient.trim();
    CompanyHeader company;
    // Only the company name is used, for the subject line; without a database this step is skipped
    // and the mail is still sent.
    if (IDatabase* db = qelRecordStore::database()) loadCompanyHeader(*db, company);
    qelString error;
    if (!screens->sendEmailWithAttachments(recipient, u"Purchase order from " + company.companyName,
                                           u"Purchase Order attached", {document->path()}, error)) {
        showErrorMessage(error, u"Error sending email");
        return;
    }
    showErrorMessage(u"Email sent to " + recipient, u"Email sent...");
}
