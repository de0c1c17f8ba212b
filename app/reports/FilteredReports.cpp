/*
 * Runs a dialog that shows one of several predefined views in a grid, optionally narrowed by one
 * condition. Choosing a view sets up the grid's columns and the filter choices but reads no rows;
 * the display button turns the column, operator and value into a clause with bound values and
 * opens the grid on the view's table. Computed columns are not part of that table: the grid asks
 * for them cell by cell, and they are answered from the row, a product query and name lists loaded
 * when the window opens. A view must therefore be chosen before a report can be displayed.
 */
#include "app/reports/FilteredReports.h"

#include "app/reports/ReportViewerDialog.h"
#include "app/shell/GridSelection.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/SearchDialog.h"
#include "db/ReadOnlyCursor.h"
#include "foundation/App_Software.h"
#include "foundation/qelPoint.h"
#include "records/Category.h"
#include "records/Karat.h"
#include "records/LineKind.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelTablePanel.h"
#include "ui/tables/GridColumn.h"
#include "ui/widgets/qelPopupMenu.h"

using namespace FilteredViews;

namespace {

constexpr int fill = qelTablePanel::fillSize;

int gridType(Shown shown) {
    switch (shown) {
        case Shown::Text: return qelGridText;
        case Shown::Lookup: return qelGridLookup;
        case Shown::Date: return qelGridDate;
        case Shown::Amount: return qelGridDecimal;
        case Shown::Computed: return qelGridComputed;
    }
    // Reached only by a value outside the cases above, which is then shown as plain text.
    return qelGridText;
}

// The name the list gives the key, empty when it has none.
qelString nameOf(const std::vector<qelProperty>& names, const qelString& key) {
    // Keys are compared without regard to case, and the first match wins.
    for (const qelProperty& p : names)
        if (p.name.equalsNoCase(key)) return p.value;
    return qelString();
}

}  // namespace

FilteredReports::FilteredReports() = default;

FilteredReports::~FilteredReports() = default;

void FilteredReports::windowOpening(WindowEvent*) {
    setTitle(u"Filtered Reports");
    setSize(1800, 1000);
    setCentered(1);
    result = 0;
    setUpButton(displayButton, u"Display Report", u"report.gif", this);
    setUpButton(filterValueButton, u"Filter Value", u"view.gif", this);
    setUpButton(clearValueButton, u"Clear Filter Value", u"toggletaxable.gif", this);
    setUpButton(exportButton, u"Export", u"export.gif", this);
    setUpButton(printButton, u"Print", u"print.gif", this);
    setUpButton(closeButton, u"Close", u"cancel.gif", this);
    reportTypeLabel.setText(u"Report Type:");
    filterLabel.setText(u"Filter By:");
    operatorLabel.setText(u"Operator:");
    valueLabel.setText(u"FilterValue");
    layOut();

    operatorList.removeAllItems();
    for (const Operator& o : operators()) operatorList.addItem(o.text, o.key, 0);
    operatorList.selectByKey(u"contains");
    grid.setShowRowNumbers(0);
    grid.setReadOnly(1);
    reportTypeList.removeAllItems();
    // Both texts of an item are the view's name, since selectionChanged looks the view up by the
    // text the event carries.
    for (const View& v : views()) reportTypeList.addItem(v.name, v.name, 1);
    // Attached once the list is filled, so filling it does not reach chooseView.
    reportTypeList.setSelectionHandler(this);
    grid.setComputedColumnListener(this);
    // Loaded once per opening, which saves a query for each name shown; a category or karat added
    // while the window is open shows as empty.
    loadNames(categoryNames, Category::tableName());
    loadNames(karatNames, Karat::tableName());
}

void FilteredReports::layOut() {
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    // Odd rows are 10-high gaps, which is why the controls sit in rows 0, 2, 4 and 6. The grid
    // spans all five columns, so a new column also means changing its span.
    for (int c : {120, 140, fill, fill, 120}) pane->addColumn(c);
    for (int r : {30, 10, 30, 10, fill, 10, 30}) pane->addRow(r);
    pane->add(&reportTypeLabel, 0, 0);
    pane->add(&reportTypeList, 1, 0);
    pane->add(&displayButton, 2, 0);
    pane->add(&clearValueButton, 3, 0);
    pane->add(&filterLabel, 0, 2);
    pane->add(&filterColumnList, 1, 2);
    pane->add(&operatorList, 2, 2);
    pane->add(&filterValueField, 3, 2);
    pane->add(&filterValueButton, 4, 2);
    pane->add(&grid, 0, 4, 5, 1);
    pane->add(&exportButton, 0, 6);
    pane->add(&printButton, 1, 6);
    pane->add(&closeButton, 4, 6);
}

void FilteredReports::loadNames(std::vector<qelProperty>& names, const qelString& table) {
    names.clear();
    int handle = 0;
    bool onRow = false;
    // If the list cannot be opened the names stay empty, and the computed columns that use them
    // show nothing.
    if (!qelRecordStore::openList(table, {}, qelString(), 1, handle, onRow)) return;
    // An empty table starts with onRow false, so the loop is skipped but the handle is still
    // closed below.
    for (; onRow; onRow = qelRecordStore::moveNext(handle)) {
        qelString key, name;
        qelRecordStore::get(handle, u"qeluid", key);
        qelRecordStore::get(handle, u"Name", name);
        names.emplace_back(key, name);
    }
    qelRecordStore::close(handle);
}

void FilteredReports::acceptPressed() { accept(); }

void FilteredReports::cancelPressed() { cancel(); }

void FilteredReports::accept() { finish(1); }

void FilteredReports::cancel() { finish(0); }

void FilteredReports::finish(int flag) {
    // Set before the window closes, so the outcome is in place when the modal call returns.
    result = flag;
    closeWindow();
}

void FilteredReports::actionPerformed(ActionEvent* event) {
    const int source = event->getSourceId();
    if (source == closeButton.getId()) cancel();
    else if (source == displayButton.getId()) displayReport();
    else if (source == clearValueButton.getId()) filterValueField.setText(qelString());
    else if (source == filterValueButton.getId()) pickFilterValue();
    else if (source == printButton.getId()) grid.print(0, 0);
    else if (source == exportButton.getId()) showExportMenu();
}

void FilteredReports::selectionChanged(SelectionEvent* event) {
    const View* chosen = findView(event->selectedExtraText);
    // An unknown name keeps the view chosen before.
    if (chosen) chooseView(*chosen);
}

void FilteredReports::chooseView(const View& chosen) {
    // A pointer is kept, not a copy, so the view definitions must stay in place for as long as the
    // dialog is open.
    view = &chosen;
    tableName = chosen.table;
    // The open rows belong to the former view's table, so they are closed before its columns are
    // removed and new ones added.
    grid.close();
    grid.clear();
    const bool jewelry = App_Software::getInstance().isJewelry();
    for (const Column& c : chosen.columns) {
        if (c.jewelryOnly && !jewelry) continue;
        grid.addColumn(c.name, c.heading, c.width, c.alignment, 0, gridType(c.shown));
        // The table stores a key in such a column; the lookup shows the Name of the record whose
        // qeluid matches it.
        if (c.shown == Shown::Lookup) grid.fillLookupColumn(c.name, c.lookupTable, u"qeluid", u"Name");
    }
    // The choices belong to the view, so those of the former one must not remain: their columns
    // may not exist in the new table.
    filterColumnList.removeAllItems();
    for (const FilterChoice& f : chosen.filters) filterColumnList.addItem(f.caption, f.column, 0);
    repaint();
}

void FilteredReports::displayReport() {
    if (!view) {
        showWarningMessage(u"Please select the report you wish to view", qelString());
        return;
    }
    grid.clearFilters();
    const qelString column = filterColumnList.getSelectedKey();
    const qelString op = operatorList.getSelectedKey();
    const qelString value = filterValueField.getText();
    qelString clause, message;
    qelSqlParams params;
    // The condition is built only when column, operator and value are all present. With the value
    // left empty, the clause stays empty and the report shows the unfiltered table. A value that
    // condition rejects ends here with its message, before the grid is opened.
    if (!column.isEmpty() && !op.isEmpty() && !value.isEmpty() &&
        !condition(*view, column, op, value, clause, params, message)) {
        showErrorMessage(message, u"Filter Value");
        return;
    }
    // Clause and values are passed together because the values fill the clause's placeholders in
    // order.
    grid.setWhereClause(clause, params);
    grid.open(tableName, sortColumn, sortDirection);
}

void FilteredReports::pickFilterValue() {
    const qelString column = filterColumnList.getSelectedKey();
    if (column.isEmpty()) {
        showErrorMessage(u"No filter column name is currently selected", u"Mising Selection");
        return;
    }
    RecordSelector selector;
    qelString key, name;
    // Three outcomes are kept apart: negative means that no picker offered a value for this column
    // and it has to be typed, 0 leaves the field unchanged, and a positive result brings a key.
    int picked = -1;
    if (column.equalsNoCaseCStr(u"ManagerID")) picked = selector.selectEmployee(this, key, name);
    else if (column.equalsNoCaseCStr(u"CategoryID")) picked = selector.selectCategory(this, key, name, qelString());
    else if (column.equalsNoCaseCStr(u"ProductID")) picked = selector.selectProduct(this, key, name, 1, 1);
    else if (column.equalsNoCaseCStr(u"SerialNumber"))
        picked = ProductPartSearchDialog::select(this, key, name, qelString(), 1);
    else if (column.equalsNoCaseCStr(u"CustomerID")) picked = selector.selectCustomer(this, key, name, 0, 0, 0, 0);
    else if (column.equalsNoCaseCStr(u"PaymentType")) picked = selector.selectPaymentMethod(this, key, name);
    if (picked < 0) {
        showInfoMessage(qelString(u"Please type in the filter value for ") + column, qelString());
        return;
    }
    // The key goes into the field rather than the name, so the user sees the value that is
    // compared.
    if (picked) filterValueField.setText(key);
}

void FilteredReports::showExportMenu() {
    qelPopupMenu menu;
    menu.addItem(u"Export to Excel", exportToExcelCommand, 1);
    menu.addItem(u"Export to Text (Pipe Delimited Text File)", exportToTextCommand, 1);
    // The lower left corner of the Export button, where the menu drops down; it is converted
    // because the menu is placed in screen coordinates.
    qelPoint at(exportButton.getX(), exportButton.getY() + exportButton.getHeight());
    clientToScreen(&at);
    const int chosen = menu.show(at.x, at.y, this);
    // A menu closed without a choice matches neither command, so nothing is exported.
    if (chosen == exportToExcelCommand) grid.exportToExcel();
    else if (chosen == exportToTextCommand) grid.exportToPipeText();
}

// The column must be one of the three that the query selects. The query runs for each cell, so a
// row showing category, weight and karat runs it three times. A row without a product, a failed
// query and a missing product all give an empty text.
qelString FilteredReports::productValue(int64_t row, const char16_t* column) {
    qelString key;
    grid.getCellValue(row, u"ProductID", key);
    if (key.isEmpty()) return qelString();
    ReadOnlyCursor cursor;
    if (!qelRecordStore::query(cursor, u"SELECT CategoryID,Weight,KaratID FROM Product WHERE qeluid=?",
                               {qelSqlValue(key)}) ||
        !cursor.FetchNext())
        return qelString();
    const qelString value = cursor.GetFieldValue(column);
    cursor.Close();
    return value;
}

qelString FilteredReports::lineProfit(int64_t row) {
    const auto number = [&](const char16_t* column) {
        qelString text;
        grid.getCellValue(row, column, text);
        return text.toDouble();
    };
    // Only "Y", in either case, makes the discount rate an amount; an empty flag counts as not
    // being one.
    qelString amountFlag, itemType;
    grid.getCellValue(row, u"DiscountRateIsAmount", amountFlag);
    grid.getCellValue(row, u"ItemType", itemType);
    // The namespace is spelled out because lineProfit alone would name this method inside the
    // class.
    const double profit =
        FilteredViews::lineProfit(number(u"OrderQuantity"), number(u"UnitPrice"), number(u"ProductCost"),
                                  number(u"DiscountRate"), amountFlag.equalsNoCaseCStr(u"Y"),
                                  lineKindOf(itemType) == LineKind::Return);
    return qelString::fromDouble(profit, 2);
}

// Category and karat take two steps: the row's product gives a key, and the list loaded at opening
// gives its name. A column not handled here shows empty, so a new computed column needs a branch
// of its own.
qelString FilteredReports::getComputedValue(int, int64_t row, const qelString& columnName) {
    if (columnName.equalsNoCaseCStr(u"ProductCategory")) return nameOf(categoryNames, productValue(row, u"CategoryID"));
    if (columnName.equalsNoCaseCStr(u"ProductWeight")) return productValue(row, u"Weight");
    if (columnName.equalsNoCaseCStr(u"ProductKarat")) return nameOf(karatNames, productValue(row, u"KaratID"));
    if (columnName.equalsNoCaseCStr(u"Profit")) return lineProfit(row);
    return qelString();
}

void openFilteredReports(qelComponent* parent) {
    // Checked before the dialog is constructed, so a refusal opens no window and loads no lists.
    if (!mayOpenReports(parent)) return;
    FilteredReports dialog;
    dialog.showModal(parent);
}
