/*
 * Drives the invoice part of a purchase screen, while the derived class supplies the lines through
 * clearLines and loadLines. An invoice is known only by its vendor and number, gathered from the
 * line rows of the current date. The screen is in one of two states: startNewInvoice unlocks
 * vendor and number, and openInvoice locks them once lines were found. The invoice list and the
 * invoices vector are filled together and must stay in step, since the list's keys are indexes
 * into the vector.
 */
#include "app/editions/gas/GasInvoiceDialog.h"

#include "app/products/SupplierDialog.h"
#include "app/shell/CurrentUserRights.h"
#include "app/shell/GridSelection.h"
#include "db/ReadOnlyCursor.h"
#include "foundation/qelDateTime.h"
#include "records/CustomerNote.h"
#include "records/EmployeePermissions.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelAskFunctions.h"

// Keeps only the date and the table. The screen is built later because buildInvoiceScreen ends in
// clearLines, which is pure virtual here and needs the derived object.
GasInvoiceDialog::GasInvoiceDialog(const qelString& d, const char16_t* t) : date(d), table(t) {}

GasInvoiceDialog::~GasInvoiceDialog() = default;

void GasInvoiceDialog::buildInvoiceScreen() {
    setUpButton(newInvoiceButton, u"New Invoice", u"add.gif", this);
    setUpButton(editInvoiceButton, u"Edit Invoice", u"edit.gif", this);
    setUpButton(changeDateButton, u"Modify Invoice Date", u"calendar.gif", this);
    vendorLabel.setText(u"Vendor: ");
    numberLabel.setText(u"Invoice Number: ");
    invoicesLabel.setText(u"SELECTED DATE INVOICES:");
    selectedDateLabel.setText(u"SELECTED DATE:");
    invoiceDateLabel.setText(u"Invoice Date:");
    totalLabel.setText(u"Total: ");
    for (qelTextField* f : {&selectedDateField, &invoiceDateField, &totalField}) f->setEnabled(0);
    selectedDateField.setAlignment(qelAlignCenter);
    totalField.setAlignment(qelAlignRight);
    EmployeePermissions* rights = getCurrentUserPermissions();
    // Without permissions, or without the right to edit suppliers, the vendor list gets neither
    // the button nor a handler.
    if (rights && rights->EditSuppliers) {
        vendorCombo.setListButtonVisible(1);
        vendorCombo.setListHandler(this);
    }
    showDate();
    // Vendors come before invoices, because loadDateInvoices takes the vendor names from this
    // combo.
    loadVendors();
    loadDateInvoices();
    startNewInvoice();
}

void GasInvoiceDialog::showDate() {
    selectedDateField.setText(formatDisplayDate(date));
    invoiceDateField.setText(formatDisplayDate(date));
}

void GasInvoiceDialog::loadVendors() {
    // The choice is remembered by key, since emptying the list would lose it.
    qelString chosen = vendorCombo.getSelectedKey();
    vendorCombo.removeAllItems();
    std::vector<Supplier> suppliers;
    Supplier::loadList(suppliers);
    for (const Supplier& s : suppliers) vendorCombo.addItem(s.Name, s.qeluid, 1);
    if (!chosen.isEmpty()) vendorCombo.selectByKey(chosen);
}

void GasInvoiceDialog::loadDateInvoices() {
    invoiceCombo.removeAllItems();
    invoices.clear();
    ReadOnlyCursor cursor;
    // The table holds lines, so DISTINCT turns an invoice of five lines into one entry. A table
    // name cannot be bound as a parameter and is quoted instead; date and location are bound.
    qelString sql = qelString(u"SELECT DISTINCT SupplierID, InvoiceNo FROM ") + qelRecordStore::quoted(table) +
                    u" WHERE InvoiceDate = ? AND locationid = ? AND isactive <> 'N'";
    if (!qelRecordStore::query(cursor, sql, {qelSqlValue(date), qelSqlValue(qelRecordStore::locationId())})) return;
    while (invoices.size() < 100000 && cursor.FetchNext()) {
        qelString vendor = cursor.GetFieldValueAt(0), number = cursor.GetFieldValueAt(1), name, key;
        // The name is cleared after each entry that does not match, so it survives the loop only
        // on a match. A vendor no longer in the list leaves it empty, and the entry shows the
        // vendor's key instead.
        for (int i = 0; i < vendorCombo.getItemCount(); ++i) {
            vendorCombo.getItem(i, name, key);
            if (key.equalsNoCase(vendor)) break;
            name = qelString();
        }
        if (name.isEmpty()) name = vendor;
        // The entry's key is its place: vendor and number stay whole.
        invoiceCombo.addItem(qelString(u"Supplier: ") + name + u" - Invoice " + number,
                             qelString::fromInt(static_cast<int>(invoices.size())), 1);
        // Appended after the entry is added: the size used as key above is then this pair's index,
        // 0 for the first invoice.
        invoices.emplace_back(vendor, number);
    }
}

void GasInvoiceDialog::startNewInvoice() {
    editing = false;
    showDate();
    numberField.setEnabled(1);
    vendorCombo.setEnabled(1);
    clearLines();
    changeDateButton.setVisible(0);
}

bool GasInvoiceDialog::openInvoice(const qelString& vendorKey, const qelString& invoiceNo) {
    clearLines();
    // An invoice without lines does not count as existing, so the screen falls back to a new one
    // instead of locking a vendor and number that lead nowhere.
    if (!loadLines(vendorKey, invoiceNo)) {
        startNewInvoice();
        return false;
    }
    editing = true;
    vendorCombo.selectByKey(vendorKey);
    vendorCombo.setEnabled(0);
    numberField.setText(invoiceNo);
    numberField.setEnabled(0);
    showDate();
    changeDateButton.setVisible(1);
    return true;
}

// Both outputs are good only when this returns true; a missing vendor still leaves the number
// filled in.
bool GasInvoiceDialog::invoiceKey(qelString& vendorKey, qelString& invoiceNo) {
    invoiceNo = numberField.getText();
    invoiceNo.trim();
    if (invoiceNo.isEmpty()) {
        showErrorMessage(u"Please enter the invoice number", qelString());
        return false;
    }
    vendorKey = vendorCombo.getSelectedKey();
    if (vendorKey.isEmpty()) {
        showErrorMessage(u"Please select a vendor", qelString());
        return false;
    }
    return true;
}

void GasInvoiceDialog::editChosenInvoice() {
    qelString key = invoiceCombo.getSelectedKey();
    if (key.isEmpty()) {
        showErrorMessage(u"Please select the invoice you wish to view or modify", u"Nothing selected");
        return;
    }
    int index = key.toInt();
    if (index < 0 || index >= static_cast<int>(invoices.size())) {
        showErrorMessage(u"Error retrieving selected invoice", qelString());
        return;
    }
    // Copies the pair, so the strings handed to openInvoice do not depend on the vector.
    auto [vendor, number] = invoices[static_cast<size_t>(index)];
    openInvoice(vendor, number);
}

void GasInvoiceDialog::changeDate() {
    qelString text;
    int day = 0, month = 0, year = 0;
    // Any answer but 1 keeps the date. askDate gives day, month, year, while makeDate takes year,
    // month, day.
    if (askDate(this, text, day, month, year, u"Invoice Date") != 1) return;
    date = makeDate(year, month, day);
    showDate();
    // The list belongs to one date and has to follow it; the lines on screen and the editing state
    // are not touched.
    loadDateInvoices();
}

void GasInvoiceDialog::listButtonPressed(qelComponent* component) {
    if (component != &vendorCombo) return;
    SupplierDialog suppliers(0);
    suppliers.showModal(this);
    // Reloaded even if nothing was saved, as the set-up may have changed other suppliers. A newly
    // saved one can be selected only after this, once it is in the list.
    loadVendors();
    qelString id, name;
    if (suppliers.getSavedSupplier(id, name)) vendorCombo.selectByKey(id);
}

void GasInvoiceDialog::finish(int flag) {
    result = flag;
    closeWindow();
}

void GasInvoiceDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == newInvoiceButton.getId()) startNewInvoice();
    else if (source == editInvoiceButton.getId()) editChosenInvoice();
    else if (source == changeDateButton.getId()) changeDate();
    else otherAction(event);
}
