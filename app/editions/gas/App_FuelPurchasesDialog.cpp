/*
 * Edits one supplier's fuel invoice as a grid with a row per fuel grade. clearLines and loadLines
 * fill the rows; after an edit dataChanged has computeLine rework the two derived cells of that
 * row and showTotals the sums below the grid. The typed numbers live only in the grid cells, as
 * text with a fixed number of decimals, and are parsed again for every calculation and for the
 * save. saveInvoice deletes the stored lines of the vendor and number and writes the grid's rows
 * anew in one transaction.
 */
#include "app/editions/gas/App_FuelPurchasesDialog.h"

#include "app/editions/gas/GasStationScreens.h"
#include "app/shell/GridSelection.h"
#include "foundation/qelDateTime.h"
#include "records/FuelPurchase.h"
#include "records/FuelType.h"
#include "records/RecordTransaction.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/ChangeEvent.h"
#include "ui/core/qelTablePanel.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;

// The line's cells and the record's members of the same name.
struct Amount {
    // Also the grid's column key, so a cell and its record member are found through the same
    // entry.
    const char16_t* column;
    double FuelPurchase::*member;
};
// The order is fixed: the constructor pairs these entries with its captions by index, and treats
// the first seven as input and the last two as derived. A new entry needs a caption at the same
// place and new loop limits there.
const Amount amounts[] = {
    {u"GrossVolume", &FuelPurchase::GrossVolume},
    {u"Volume", &FuelPurchase::Volume},
    {u"CostPerGallon", &FuelPurchase::CostPerGallon},
    {u"FederalExciseTax", &FuelPurchase::FederalExciseTax},
    {u"StateExciseTax", &FuelPurchase::StateExciseTax},
    {u"OtherStateTax", &FuelPurchase::OtherStateTax},
    {u"SalesTax", &FuelPurchase::SalesTax},
    {u"TaxAmount", &FuelPurchase::TaxAmount},
    {u"TotalCostPerGallon", &FuelPurchase::TotalCostPerGallon},
};

bool isVolume(const char16_t* column) {
    return qelString(column) == u"GrossVolume" || qelString(column) == u"Volume";
}

// Volumes show three decimals, the tax (money) two, the rates per unit six.
int decimalsOf(const char16_t* column) {
    // loadLines writes cells with these decimals and saveInvoice reads the cells back, so they
    // also set the precision of a line that is loaded and saved again.
    if (isVolume(column)) return 3;
    return qelString(column) == u"TaxAmount" ? 2 : 6;
}

}  // namespace

App_FuelPurchasesDialog::App_FuelPurchasesDialog(const qelString& d) : GasInvoiceDialog(d, u"FuelPurchase") {
    setTitle(u"Fuel Purchase Invoice");
    settings.load();
    // The captions add an "s" for the volume columns, so the unit is kept in the singular:
    // "Gallon" gives "Gross Gallons" and "Net Cost/Gallon".
    qelString unit = settings.VolumeUnit.isEmpty() ? qelString(u"Gallon") : settings.VolumeUnit;
    setUpButton(saveButton, u"Save", u"ok.gif", this);
    setUpButton(cancelButton, u"Cancel", u"cancel.gif", this);
    taxTotalLabel.setText(u"Tax Total: ");
    taxTotalField.setEnabled(0);
    grid.setTitle(u"Fuel Purchase");
    const qelString captions[] = {qelString(u"Gross<br>") + unit + u"s", qelString(u"Net<br>") + unit + u"s",
                                  qelString(u"Net Cost/<br>") + unit,   u"Federal<br>Excise<br>Tax",
                                  u"State<br>Excise<br>Tax",           u"Other<br>State Tax",
                                  u"Sales<br>Tax",                     u"Tax<br>Amount",
                                  qelString(u"Total Cost/<br>") + unit};
    // Flag 1 goes to the seven typed columns and 0 to TaxAmount and TotalCostPerGallon, which
    // computeLine fills.
    for (int i = 0; i < 9; ++i)
        grid.addColumn(amounts[i].column, captions[i], i < 7 ? 1 : 0, qelGroupedRowsDataEntry::numericType, 100);
    grid.setDataChangeHandler(this);
    // Called from this constructor's body and not from the base constructor, because only here do
    // virtual calls reach this class's clearLines and loadLines. The grid has its columns by now.
    buildInvoiceScreen();
}

App_FuelPurchasesDialog::~App_FuelPurchasesDialog() = default;

void App_FuelPurchasesDialog::windowOpening(WindowEvent*) {
    setSize(1200, 670);
    setCentered(1);
    result = 0;
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {130, 140, 5, 210, fill, 120, 120}) pane->addColumn(c);
    // Row 4 is the one that stretches; the grid sits there across all seven columns.
    for (int r : {30, 2, 30, 10, fill, 10, 30, 30, 30, 30}) pane->addRow(r);
    pane->add(&selectedDateLabel, 0, 0);
    pane->add(&selectedDateField, 1, 0);
    pane->add(&invoicesLabel, 3, 0);
    pane->add(&invoiceCombo, 4, 0, 3);
    pane->add(&editInvoiceButton, 5, 2);
    pane->add(&newInvoiceButton, 6, 2);
    pane->add(&grid, 0, 4, 7);
    pane->add(&vendorLabel, 0, 6);
    pane->add(&vendorCombo, 1, 6, 3);
    pane->add(&taxTotalLabel, 5, 6);
    pane->add(&taxTotalField, 6, 6);
    pane->add(&numberLabel, 0, 7);
    pane->add(&numberField, 1, 7);
    pane->add(&totalLabel, 5, 7);
    pane->add(&totalField, 6, 7);
    pane->add(&invoiceDateLabel, 0, 8);
    pane->add(&invoiceDateField, 1, 8);
    pane->add(&changeDateButton, 2, 8, 2);
    pane->add(&saveButton, 5, 9);
    pane->add(&cancelButton, 6, 9);
}

// The grade's uid serves twice: as the row's key, by which loadLines finds the row, and as its
// FuelTypeID property, from which saveInvoice fills the record. An id that is not positive gets no
// property and is handed back as it is.
int App_FuelPurchasesDialog::addGradeRow(const qelString& key, const qelString& name) {
    int id = grid.addRow(key, name, 0, getBackgroundColor(), getForegroundColor());
    if (id > 0) grid.addRowProperty(id, u"FuelTypeID", key);
    return id;
}

// Starts a blank invoice with one row for each fuel type in the list. With no fuel types the grid
// stays empty, and saveInvoice then refuses to save.
void App_FuelPurchasesDialog::clearLines() {
    grid.clearRows();
    grid.setTitle(u"New Gas Load");
    std::vector<FuelType> types;
    FuelType::loadList(types);
    for (const FuelType& t : types) addGradeRow(t.qeluid, t.Name);
    showTotals();
}

// Fills rows that are already in the grid and does not clear them, so amounts of an earlier
// invoice have to be gone before the call. When nothing is stored under the key it returns false
// and leaves the grid untouched.
bool App_FuelPurchasesDialog::loadLines(const qelString& vendorKey, const qelString& invoiceNo) {
    std::vector<FuelPurchase> lines;
    FuelPurchase::loadList(lines, {{u"InvoiceNo", u"=", invoiceNo}, {u"SupplierID", u"=", vendorKey}});
    if (lines.empty()) return false;
    for (const FuelPurchase& l : lines) {
        int id = -1;
        // A line of a grade no longer active keeps a row of its own, so a
        // save does not drop it.
        if (!grid.findRowIdByName(l.FuelTypeID, id)) id = addGradeRow(l.FuelTypeID, l.FuelTypeID);
        // The tax amount and total cost come from the record as stored; they are not worked out
        // again here.
        for (const Amount& a : amounts)
            grid.setCell(id, a.column, qelString::fromDouble(l.*a.member, decimalsOf(a.column)));
    }
    grid.setTitle(qelString(u"Vendor: ") + vendorKey + u" - Invoice: " + invoiceNo);
    showTotals();
    return true;
}

double App_FuelPurchasesDialog::cell(int rowId, const char16_t* column) {
    qelString name, label, value;
    grid.getCell(rowId, column, name, label, value);
    return value.toDouble();
}

// The four taxes are rates per unit of net volume; the gross volume plays no part. With volume
// 1000, cost 2.50 and taxes 0.18, 0.20, 0 and 0.01, the tax amount is 1000 * 0.39 = 390.00 and the
// total cost per unit 2.89.
void App_FuelPurchasesDialog::computeLine(int rowId) {
    double v = cell(rowId, u"Volume"), c = cell(rowId, u"CostPerGallon"), f = cell(rowId, u"FederalExciseTax"),
           s = cell(rowId, u"StateExciseTax"), o = cell(rowId, u"OtherStateTax"), t = cell(rowId, u"SalesTax");
    grid.setCell(rowId, u"TaxAmount", qelString::fromDouble(f * v + s * v + o * v + t * v, decimalsOf(u"TaxAmount")));
    grid.setCell(rowId, u"TotalCostPerGallon", qelString::fromDouble(f + c + s + o + t, 6));
    showTotals();
}

// The total already contains the taxes, since it multiplies the cost per unit including tax by the
// net volume: 2.89 * 1000 = 2890.00. The tax total adds the row amounts as rounded in their cells,
// so it agrees with what the rows show.
void App_FuelPurchasesDialog::showTotals() {
    std::vector<int> ids;
    grid.getLeafRowIds(ids);
    double tax = 0, total = 0;
    for (int id : ids) {
        tax += cell(id, u"TaxAmount");
        total += cell(id, u"TotalCostPerGallon") * cell(id, u"Volume");
    }
    taxTotalField.setText(qelString::fromDouble(tax, 2));
    totalField.setText(qelString::fromDouble(total, 2));
}

void App_FuelPurchasesDialog::dataChanged(ChangeEvent* event) {
    if (event->getSourceId() == grid.getId()) computeLine(static_cast<int>(event->row));
}

bool App_FuelPurchasesDialog::saveInvoice() {
    qelString vendor, number, message;
    if (!invoiceKey(vendor, number)) return false;
    std::vector<int> ids;
    // Rows come from the fuel types, so an empty grid means that none are set up.
    if (!grid.getLeafRowIds(ids) || ids.empty()) {
        showErrorMessage(u"You have not setup any fuel type(s), please do so before attempting to enter invoices in "
                         u"this system.",
                         u"Unknown Error");
        return false;
    }
    std::vector<FuelPurchase> stored;
    FuelPurchase::loadList(stored, {{u"InvoiceNo", u"=", number}, {u"SupplierID", u"=", vendor}});
    // While editing, stored lines under this key are no conflict, because the save replaces them.
    if (!stored.empty() && !editing) {
        showErrorMessage(qelString(u"Another invoice with the same invoice number and vendor was entered on ") +
                             formatDisplayDate(stored.front().InvoiceDate),
                         u"Error saving invoice");
        return false;
    }
    RecordTransaction transaction;
    // Each step runs only if the one before it succeeded, so nothing is deleted unless the
    // transaction has begun. The delete is limited to the current location.
    bool ok = transaction.begun(message) &&
              qelRecordStore::execute(u"DELETE FROM FuelPurchase WHERE SupplierID = ? AND InvoiceNo = ? AND "
                                      u"locationid = ?",
                                      {qelSqlValue(vendor), qelSqlValue(number),
                                       qelSqlValue(qelRecordStore::locationId())},
                                      message);
    for (size_t i = 0; ok && i < ids.size(); ++i) {
        // A line is written when it has a net volume; fractions count.
        if (!(cell(ids[i], u"Volume") > 0)) continue;
        // A new record for each row, as the old lines are deleted by now. A row skipped above
        // therefore disappears from the stored invoice, even if its other cells are filled.
        FuelPurchase line;
        line.SupplierID = vendor;
        line.InvoiceNo = number;
        line.InvoiceDate = date;
        grid.getRowProperty(ids[i], u"FuelTypeID", line.FuelTypeID);
        for (const Amount& a : amounts) line.*a.member = cell(ids[i], a.column);
        ok = line.save(message);
    }
    if (!ok || !transaction.commit(message)) {
        // Brings back the lines deleted above, so a failed save leaves the earlier invoice as it
        // was.
        transaction.rollback();
        showErrorMessage(qelString(u"Error committing the changes to the database: ") + message,
                         u"Error saving invoice");
        return false;
    }
    finish(1);
    return true;
}

void App_FuelPurchasesDialog::otherAction(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == saveButton.getId()) saveInvoice();
    else if (source == cancelButton.getId()) finish(0);
}

// True only for result 1, which saveInvoice sets after its commit; Cancel gives 0.
bool showFuelPurchases(qelComponent* parent, const qelString& day) {
    App_FuelPurchasesDialog dialog(day);
    dialog.showModal(parent);
    return dialog.getResult() == 1;
}
