#include "app/editions/gas/App_StoreSalesDialog.h"

#include "app/editions/gas/App_StoreSalesFormDialog.h"
#include "app/editions/gas/GasStationScreens.h"
#include "records/GasStationStoreSale.h"
#include "records/Product.h"
#include "ui/core/qelDrawable.h"

App_StoreSalesDialog::App_StoreSalesDialog(const qelString& date, const qelString& posCode)
    : JournalListDialog(u"Store Sales", date, posCode) {
    // The POS code is the product's SKU; without such a product the code
    // names the lines.
    Product product;
    qelString name = posCode;
    if (!posCode.isEmpty() && product.loadBySku(posCode)) name = product.Name;
    titlePrefix = qelString(u"Sales of ") + name + u" on ";
    build(titlePrefix.cStr());
}

void App_StoreSalesDialog::addColumns() {
    addColumn(u"POSCode", u"Product<br>Code", 2, qelAlignCenter, 1, 1);
    addColumn(u"RegularPrice", u"Regular<br>Price", 1, qelAlignRight, 6, 1);
    addColumn(u"SalePrice", u"Sale<br>Price", 1, qelAlignRight, 6, 1);
    addColumn(u"Quantity", u"Quantity", 1, qelAlignRight, 6, 1);
    addColumn(u"Amount", u"Amount", 1, qelAlignRight, 6, 1);
    addColumn(u"AdjustmentAmount", u"Adjustment<br>Amount", 1, qelAlignRight, 6, 1);
    addColumn(u"itemid", u"itemid", 1, qelAlignLeft, 1, 0);
    addColumn(u"TransactionID", u"TransactionID", 1, qelAlignLeft, 1, 0);
}

void App_StoreSalesDialog::loadRows() {
    std::vector<RecordsetFilter> filters = {{u"EntryDate", u"=", entryDate}};
    if (!secondValue.isEmpty()) filters.emplace_back(qelString(u"POSCode"), qelString(u"="), secondValue);
    std::vector<GasStationStoreSale> sales;
    GasStationStoreSale::loadList(sales, filters, u"EventTime", 1);
    for (const GasStationStoreSale& s : sales) showLine(grid.addRow(1), s);
}

void App_StoreSalesDialog::showLine(int64_t row, const GasStationStoreSale& s) {
    if (row < 0) return;
    grid.setCellValue(row, u"POSCode", s.POSCode);
    grid.setCellValue(row, u"RegularPrice", qelString::fromDouble(s.RegularPrice, 2));
    grid.setCellValue(row, u"SalePrice", qelString::fromDouble(s.SalePrice, 2));
    grid.setCellValue(row, u"Quantity", qelString::fromDouble(s.Quantity, 2));
    grid.setCellValue(row, u"Amount", qelString::fromDouble(s.Amount, 2));
    grid.setCellValue(row, u"AdjustmentAmount", qelString::fromDouble(s.AdjustmentAmount, 2));
    grid.setCellValue(row, u"itemid", s.qeluid);
    grid.setCellValue(row, u"TransactionID", s.TransactionID);
}

bool App_StoreSalesDialog::editRow(int64_t row, const qelString& key, bool& found, qelString& error) {
    GasStationStoreSale sale;
    found = sale.loadByUid(key);
    if (!found) return false;
    App_StoreSalesFormDialog form;
    form.fromRecord(sale);
    form.showModal(this);
    if (form.accepted != 1) return false;
    form.toRecord(sale);
    int existing = 0;
    if (!sale.save(error, existing)) return false;
    showLine(row, sale);
    return true;
}

bool App_StoreSalesDialog::removeRecord(const qelString& key) { return GasStationStoreSale::remove(key); }

bool enterStoreSale(qelComponent* parent, GasStationStoreSale& sale) {
    App_StoreSalesFormDialog form;
    form.showModal(parent);
    if (form.accepted != 1) return false;
    form.toRecord(sale);
    return true;
}

bool showStoreSales(qelComponent* parent, const qelString& day, const qelString& posCode) {
    App_StoreSalesDialog dialog(day, posCode);
    dialog.showModal(parent);
    return dialog.getResult() == 1;
}
