#include "app/payments/App_CollectedTaxesDialog.h"

#include "app/payments/App_CollectedTaxesFormDialog.h"
#include "records/CollectedTax.h"
#include "ui/core/qelDrawable.h"

namespace {

void showRow(qelGrid& grid, int64_t row, const CollectedTax& tax) {
    grid.setCellValue(row, u"TaxID", tax.TaxID);
    grid.setCellValue(row, u"TaxableAmount", qelString::fromDouble(tax.TaxableAmount, 2));
    grid.setCellValue(row, u"CollectedTaxAmount", qelString::fromDouble(tax.CollectedTaxAmount, 2));
    grid.setCellValue(row, u"itemid", tax.getUid());
    grid.setCellValue(row, u"TransactionID", tax.TransactionID);
}

}  // namespace

App_CollectedTaxesDialog::App_CollectedTaxesDialog(const qelString& date, const qelString& taxId)
    : JournalListDialog(u"Collected Taxes", date, taxId) {
    build(u"Collected Taxes on ");
}

void App_CollectedTaxesDialog::addColumns() {
    addColumn(u"TaxID", u"TAX ID", 1, qelAlignCenter, qelGridText, 1);
    addColumn(u"TaxableAmount", u"Taxable<br>Amount", 1, qelAlignRight, qelGridText, 1);
    addColumn(u"CollectedTaxAmount", u"Collected<br>Tax Amount", 1, qelAlignRight, qelGridText, 1);
    addColumn(u"itemid", u"itemid", 1, qelAlignLeft, qelGridText, 0);
    addColumn(u"TransactionID", u"TransactionID", 1, qelAlignLeft, qelGridText, 0);
}

void App_CollectedTaxesDialog::loadRows() {
    std::vector<RecordsetFilter> filters = {{u"EntryDate", u"=", entryDate}};
    if (!secondValue.isEmpty()) filters.push_back({u"TaxID", u"=", secondValue});
    std::vector<CollectedTax> taxes;
    CollectedTax::loadList(taxes, filters);
    for (const CollectedTax& tax : taxes) showRow(grid, grid.addRow(0), tax);
}

bool App_CollectedTaxesDialog::editRow(int64_t row, const qelString& key, bool& found, qelString& error) {
    CollectedTax tax;
    found = tax.loadByUid(key);
    if (!found) return false;
    App_CollectedTaxesFormDialog form;
    taxToForm(tax, form);
    form.showModal(this);
    if (!form.savedFlag) return false;
    formToTax(form, tax);
    int existing = 0;
    if (!tax.save(error, existing)) return false;
    showRow(grid, row, tax);
    return true;
}

bool App_CollectedTaxesDialog::removeRecord(const qelString& key) { return CollectedTax::remove(key); }
