#include "app/editions/gas/App_GasStationStorePurchasesDialog.h"

#include "app/editions/gas/App_StorePurchaseFormDialog.h"
#include "app/editions/gas/GasStationScreens.h"
#include "app/shell/GridSelection.h"
#include "records/GasStationStorePurchase.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTablePanel.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

void addColumn(qelGrid& grid, const char16_t* key, const char16_t* caption, int width, int alignment, int type,
               int shown) {
    grid.addColumn(key, caption, width, alignment, 0, type, qelString(), 9, 2, qelColor(255, 255, 255),
                   qelColor(0, 0, 0), shown, 0, 0, 1, 0, qelString(), qelString(), 255);
}

}  // namespace

App_GasStationStorePurchasesDialog::App_GasStationStorePurchasesDialog(const qelString& d)
    : GasInvoiceDialog(d, u"GasStationStorePurchase") {
    setTitle(u"Store Purchase Invoice");
    setUpButton(addButton, u"Add Item", u"add.gif", this);
    setUpButton(editButton, u"Edit Item", u"edit.gif", this);
    setUpButton(deleteButton, u"Delete Item", u"delete.gif", this);
    setUpButton(closeButton, u"Close", u"cancel.gif", this);
    grid.setTitle(u"Store Purchase");
    grid.setShowRowNumbers(0);
    grid.setReadOnly(1);
    grid.setMouseHandler(this);
    addColumn(grid, u"POSCode", u"POS Code", 1, qelAlignLeft, 1, 1);
    addColumn(grid, u"Description", u"Description", 2, qelAlignLeft, 1, 1);
    addColumn(grid, u"Quantity", u"Quantity", 1, qelAlignRight, 6, 1);
    addColumn(grid, u"Amount", u"Amount", 1, qelAlignRight, 6, 1);
    addColumn(grid, u"CostPerUnit", u"Cost Per<br>Unit", 1, qelAlignRight, 6, 1);
    for (const char16_t* hidden : {u"itemid", u"InvoiceDate", u"InvoiceNo", u"SupplierID"})
        addColumn(grid, hidden, hidden, 1, qelAlignLeft, 1, 0);
    buildInvoiceScreen();
}

App_GasStationStorePurchasesDialog::~App_GasStationStorePurchasesDialog() = default;

void App_GasStationStorePurchasesDialog::windowOpening(WindowEvent*) {
    setSize(1200, 640);
    setCentered(1);
    result = 0;
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {160, 120, fill, 130, 5, 130, 140, 120}) pane->addColumn(c);
    for (int r : {30, 2, 30, 30, 10, fill, 10, 30, 30}) pane->addRow(r);
    pane->add(&invoicesLabel, 0, 0);
    pane->add(&invoiceCombo, 1, 0, 2);
    pane->add(&editInvoiceButton, 3, 0);
    pane->add(&newInvoiceButton, 5, 0);
    pane->add(&selectedDateLabel, 6, 0);
    pane->add(&selectedDateField, 7, 0);
    pane->add(&vendorLabel, 0, 2);
    pane->add(&vendorCombo, 1, 2, 2);
    pane->add(&invoiceDateLabel, 6, 2);
    pane->add(&invoiceDateField, 7, 2);
    pane->add(&numberLabel, 0, 3);
    pane->add(&numberField, 1, 3);
    pane->add(&changeDateButton, 7, 3);
    pane->add(&grid, 0, 5, 8);
    pane->add(&addButton, 0, 7);
    pane->add(&editButton, 1, 7);
    pane->add(&deleteButton, 3, 7);
    pane->add(&totalLabel, 6, 7);
    pane->add(&totalField, 7, 7);
    pane->add(&closeButton, 7, 8);
}

void App_GasStationStorePurchasesDialog::showLine(int64_t row, const GasStationStorePurchase& l) {
    if (row < 0) return;
    grid.setCellValue(row, u"POSCode", l.POSCode);
    grid.setCellValue(row, u"Description", l.Description);
    grid.setCellValue(row, u"Quantity", qelString::fromDouble(l.Quantity, 2));
    grid.setCellValue(row, u"Amount", qelString::fromDouble(l.Amount, 2));
    grid.setCellValue(row, u"CostPerUnit", qelString::fromDouble(l.Quantity > 0 ? l.Amount / l.Quantity : 0.0, 2));
    grid.setCellValue(row, u"itemid", l.qeluid);
    grid.setCellValue(row, u"InvoiceDate", l.InvoiceDate);
    grid.setCellValue(row, u"InvoiceNo", l.InvoiceNo);
    grid.setCellValue(row, u"SupplierID", l.SupplierID);
}

void App_GasStationStorePurchasesDialog::showTotal() {
    double total = 0;
    for (int64_t r = 0; r < grid.getRowCount(); ++r) {
        qelString amount;
        grid.getCellValue(r, u"Amount", amount);
        total += amount.toDouble();
    }
    totalField.setText(qelString::fromDouble(total, 2));
}

void App_GasStationStorePurchasesDialog::clearLines() {
    grid.clearRows();
    grid.setTitle(u"New Purchase");
    showTotal();
}

bool App_GasStationStorePurchasesDialog::loadLines(const qelString& vendorKey, const qelString& invoiceNo) {
    std::vector<GasStationStorePurchase> lines;
    GasStationStorePurchase::loadList(lines, {{u"InvoiceNo", u"=", invoiceNo}, {u"SupplierID", u"=", vendorKey}});
    if (lines.empty()) return false;
    for (const GasStationStorePurchase& l : lines) showLine(grid.addRow(1), l);
    grid.setTitle(qelString(u"Vendor: ") + vendorKey + u" - Invoice: " + invoiceNo);
    showTotal();
    return true;
}

void App_GasStationStorePurchasesDialog::addItem() {
    qelString vendor, number, message;
    if (!invoiceKey(vendor, number)) return;
    App_StorePurchaseFormDialog form;
    form.showModal(this);
    if (form.accepted != 1) return;
    GasStationStorePurchase line;
    line.InvoiceDate = date;
    line.InvoiceNo = number;
    line.SupplierID = vendor;
    line.POSCode = form.posCode;
    line.Description = form.description;
    line.Quantity = form.quantity;
    line.Amount = form.amount;
    if (!line.save(message)) {
        showErrorMessage(message, u"Error saving the item");
        return;
    }
    showLine(grid.addRow(1), line);
    // The vendor and number of an invoice with lines stay as they are.
    vendorCombo.setEnabled(0);
    numberField.setEnabled(0);
    editing = true;
    showTotal();
}

void App_GasStationStorePurchasesDialog::editItem() {
    int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"Please select the item you wish to edit", qelString());
        return;
    }
    qelString key, message;
    grid.getCellValue(row, u"itemid", key);
    if (key.isEmpty()) return;
    GasStationStorePurchase line;
    if (!line.loadByUid(key)) {
        showErrorMessage(qelString(u"Error retrieving record details for record ID: ") + key, qelString());
        return;
    }
    App_StorePurchaseFormDialog form;
    form.posCode = line.POSCode;
    form.description = line.Description;
    form.quantity = line.Quantity;
    form.amount = line.Amount;
    form.showModal(this);
    if (form.accepted != 1) return;
    line.POSCode = form.posCode;
    line.Description = form.description;
    line.Quantity = form.quantity;
    line.Amount = form.amount;
    if (!line.save(message)) {
        showErrorMessage(message, u"Error saving the item");
        return;
    }
    showLine(row, line);
    showTotal();
}

void App_GasStationStorePurchasesDialog::deleteItem() {
    int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showWarningMessage(u"Please select the item you wish to delete", qelString());
        return;
    }
    if (askQuestion(u"Are you sure you want to delete the selected item?", u"Confirm Deletion", 5) != 1) return;
    qelString key;
    grid.getCellValue(row, u"itemid", key);
    if (key.isEmpty() || !qelRecordStore::remove(GasStationStorePurchase::tableName(), key, true)) {
        showErrorMessage(u"The item could not be deleted.", qelString());
        return;
    }
    grid.removeRow(row);
    showTotal();
}

void App_GasStationStorePurchasesDialog::otherAction(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == addButton.getId()) addItem();
    else if (source == editButton.getId()) editItem();
    else if (source == deleteButton.getId()) deleteItem();
    else if (source == closeButton.getId()) finish(1);
}

void App_GasStationStorePurchasesDialog::mouseEvent(MouseEvent* event) {
    if (event->getSourceId() == grid.getId() && event->button == 2) editItem();
}

bool showStorePurchases(qelComponent* parent, const qelString& day) {
    App_GasStationStorePurchasesDialog dialog(day);
    dialog.showModal(parent);
    return dialog.getResult() == 1;
}
