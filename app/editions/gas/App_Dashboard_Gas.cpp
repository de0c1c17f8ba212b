#include "app/editions/gas/App_Dashboard_Gas.h"

#include <map>
#include <vector>

#include "app/editions/gas/App_FuelReconReportDialog.h"
#include "app/editions/gas/App_FuelSalesDialog.h"
#include "app/editions/gas/FuelSalesLines.h"
#include "app/editions/gas/FuelSalesSummaryDialog.h"
#include "app/editions/gas/GasStationPollingMonitorDialog.h"
#include "app/editions/gas/GasStationScreens.h"
#include "app/payments/App_CollectedTaxesDialog.h"
#include "app/payments/App_CollectedTaxesFormDialog.h"
#include "app/payments/App_ExpensesDialog.h"
#include "app/payments/App_ExpensesFormDialog.h"
#include "app/payments/App_TenderInfoDialog.h"
#include "app/payments/App_TenderInfoFormDialog.h"
#include "app/shell/CompanyHeader.h"
#include "app/shell/GridSelection.h"
#include "app/shell/SearchDialog.h"
#include "db/ReadOnlyCursor.h"
#include "foundation/qelDateTime.h"
#include "records/CollectedTax.h"
#include "records/Expense.h"
#include "records/FuelPurchase.h"
#include "records/FuelSale.h"
#include "records/FuelType.h"
#include "records/GasStationPollingSettings.h"
#include "records/GasStationStorePurchase.h"
#include "records/GasStationStoreSale.h"
#include "records/TenderInfo.h"
#include "records/qelRecordStore.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/SelectionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;
const char16_t* const fuelSalesTitle = u"F U E L   S A L E S";
const char16_t* const fuelPurchasesTitle = u"F U E L   P U R C H A S E S";
const char16_t* const expensesTitle = u"E X P E N S E S";
const char16_t* const storeSalesTitle = u"S T O R E   S A L E S";
const char16_t* const storePurchasesTitle = u"S T O R E   P U R C H A S E S";
const char16_t* const tendersTitle = u"T E N D E R   I N F O R M A T I O N";
const char16_t* const taxesTitle = u"C O L L E C T E D  T A X E S";

qelString money(double v) { return qelString::fromDouble(v, 2); }

// Rows of one key added up in the order their keys first came.
struct Totals {
    struct Line {
        qelString key, text;
        double a = 0, b = 0;
    };
    std::vector<Line> lines;
    Line& of(const qelString& key, const qelString& text) {
        for (Line& l : lines)
            if (l.key.equalsNoCase(key)) return l;
        lines.push_back({key, text, 0, 0});
        return lines.back();
    }
    void add(const Line& row) {
        Line& l = of(row.key, row.text);
        l.a += row.a;
        l.b += row.b;
    }
};

// The day's rows of a record class added up by key: line gives a row's key,
// text and the two figures it adds.
template <class Record, class RowLine>
Totals dayTotals(const qelString& dateColumn, const qelString& day, RowLine line) {
    std::vector<Record> rows;
    Record::loadList(rows, {{dateColumn, u"=", day}});
    Totals totals;
    for (const Record& r : rows) totals.add(line(r));
    return totals;
}

}  // namespace

App_Dashboard_Gas::App_Dashboard_Gas() {
    dateLabel.setText(qelString(u"Today: ") + getTodayDisplayDate() + u"  ");
    dateLabel.setForegroundColor(qelColor(128, 0, 0));
    dateLabel.setAlignment(qelAlignRight);
    titleLabel.setText(u"         QoGasStation: Back-office Solution");
    titleLabel.setAlignment(qelAlignLeft);
    titleLabel.setFont(qelString(), 14, 0, 0);
    setUpButton(liveMonitorButton, u"Live Monitor", u"refresh.gif", this);
    calendar.setSelectionHandler(this);
    grid.setListener(this);
    grid.setTitle(formatDisplayDate(calendar.getDate()));
    for (const char16_t* link : {u"Daily Fuel Sales Summary", u"Weekly Fuel Sales Summary", u"Fuel Recon Report"})
        grid.addTitleButton(link);
    int left = grid.addSection(50), right = grid.addSection(50);
    qelColor back = defaultTitleBackgroundColor(), text = defaultTitleForegroundColor();
    fuelSalesTable = grid.addGroup(left, fuelSalesTitle, 0, 1, 1, back, text);
    grid.addColumn(fuelSalesTable, u"Grade", 0, 50, 1, 0);
    addVolumeColumn(grid, fuelSalesTable, u"Volume", 25);
    grid.addColumn(fuelSalesTable, u"Amount", 2, 25, 18, 1);
    fuelPurchasesTable = grid.addGroup(left, fuelPurchasesTitle, 1, 1, 0, back, text);
    grid.addColumn(fuelPurchasesTable, u"Grade", 0, 50, 1, 0);
    addVolumeColumn(grid, fuelPurchasesTable, u"Volume", 25);
    grid.addColumn(fuelPurchasesTable, u"Amount", 2, 25, 18, 1);
    expensesTable = grid.addGroup(left, expensesTitle, 1, 1, 1, back, text);
    grid.addColumn(expensesTable, u"Payee", 0, 75, 1, 0);
    grid.addColumn(expensesTable, u"Amount", 2, 25, 18, 1);
    storeSalesTable = grid.addGroup(right, storeSalesTitle, 1, 1, 1, back, text);
    grid.addColumn(storeSalesTable, u"POS Code", 0, 30, 1, 0);
    grid.addColumn(storeSalesTable, u"Description", 0, 40, 1, 0);
    grid.addColumn(storeSalesTable, u"Quantity", 2, 15, 18, 1);
    grid.addColumn(storeSalesTable, u"Amount", 2, 15, 18, 1);
    storePurchasesTable = grid.addGroup(right, storePurchasesTitle, 1, 1, 0, back, text);
    grid.addColumn(storePurchasesTable, u"POS Code", 0, 25, 1, 0);
    grid.addColumn(storePurchasesTable, u"Description", 0, 30, 1, 0);
    grid.addColumn(storePurchasesTable, u"Quantity", 2, 15, 1, 0);
    grid.addColumn(storePurchasesTable, u"Amount", 2, 15, 18, 1);
    grid.addColumn(storePurchasesTable, u"Cost/Unit", 2, 15, 1, 0);
    tendersTable = grid.addGroup(right, tendersTitle, 1, 1, 1, back, text);
    grid.addColumn(tendersTable, u"Tender Type", 0, 75, 1, 0);
    grid.addColumn(tendersTable, u"Amount", 2, 25, 18, 1);
    taxesTable = grid.addGroup(right, taxesTitle, 1, 1, 1, back, text);
    grid.addColumn(taxesTable, u"Tax ID", 0, 20, 1, 0);
    grid.addColumn(taxesTable, u"Taxable Amount", 0, 40, 18, 1);
    grid.addColumn(taxesTable, u"Collected Amount", 2, 40, 18, 1);

    // The header (title, today's date and the Live Monitor) across the top,
    // the calendar under it, the day's tables below.
    headerPanel.addRow(fill);
    for (int c : {fill, fill, 200}) headerPanel.addColumn(c);
    headerPanel.add(&titleLabel, 0, 0);
    headerPanel.add(&dateLabel, 1, 0);
    headerPanel.add(&liveMonitorButton, 2, 0);
    for (int c : {fill, 10, 250}) addColumn(c);
    for (int r : {36, 6, 120, 5, 200, fill}) addRow(r);
    add(&headerPanel, 0, 0, 3);
    add(&separator, 0, 1, 3);
    add(&calendar, 0, 2, 3);
    add(&grid, 0, 4, 3, 2);
    loadFuelGrades();
    reloadDay();
}

App_Dashboard_Gas::~App_Dashboard_Gas() = default;

void App_Dashboard_Gas::loadFuelGrades() {
    for (int table : {fuelSalesTable, fuelPurchasesTable, tendersTable}) grid.clearGroupRows(table);
    std::vector<FuelType> types;
    FuelType::loadList(types, {}, u"FuelCategory", 0);
    for (const FuelType& t : types)
        for (int table : {fuelSalesTable, fuelPurchasesTable}) {
            int row = grid.addRow(table, 0, 0);
            grid.setCellValue(table, row, u"RowID", t.qeluid);
            grid.setCellValue(table, row, u"MappedFuelGradeID", t.MappedFuelGradeID);
            grid.setCellValue(table, row, u"Grade", t.Name);
            grid.setCellValue(table, row, u"Volume", shownVolume(0));
            grid.setCellValue(table, row, u"Amount", u"0.00");
        }
}

void App_Dashboard_Gas::reloadDay() {
    qelString day = formatDisplayDate(getDay());
    grid.setTitle(day);
    setCompanyHeaderLines(grid);
    setCursor(4);
    loadFuelSales();
    loadFuelPurchases();
    loadStoreSales();
    loadStorePurchases();
    loadTenders();
    loadExpenses();
    loadCollectedTaxes();
    const std::pair<int, const char16_t*> titles[] = {
        {fuelSalesTable, fuelSalesTitle},   {fuelPurchasesTable, fuelPurchasesTitle},
        {expensesTable, expensesTitle},     {storeSalesTable, storeSalesTitle},
        {storePurchasesTable, storePurchasesTitle}, {tendersTable, tendersTitle},
        {taxesTable, taxesTitle}};
    for (const auto& [table, title] : titles) grid.setGroupName(table, day + u" - " + title);
    setCursor(1);
    repaint();
}

namespace {

// The fuel grade a fuel type stands for, as the forecourt names it, with
// the type's name (a deleted type too); the key when no row has it.
qelString gradeOf(const qelString& fuelTypeKey) {
    ReadOnlyCursor c;
    qelString grade = fuelTypeKey;
    if (qelRecordStore::query(c, u"SELECT Name, MappedFuelGradeID FROM FuelType WHERE qeluid = ?",
                              {qelSqlValue(fuelTypeKey)}) &&
        c.FetchNext()) {
        const qelString name = c.GetFieldValue(u"Name"), mapped = c.GetFieldValue(u"MappedFuelGradeID");
        grade = mapped.isEmpty() ? name : mapped + u" (" + name + u")";
    }
    c.Close();
    return grade;
}

// Writes grouped fuel volumes into the grade rows of a table; the grades of
// groups without a grade row come back.
qelString fillGrades(qelMultiGrid& grid, int table, const Totals& totals) {
    int first = 0, last = -1;
    if (grid.getGroupRowRange(table, first, last))
        for (int row = first; row <= last; ++row) {
            grid.setCellValue(table, row, u"Volume", shownVolume(0));
            grid.setCellValue(table, row, u"Amount", u"0.00");
        }
    qelString missing;
    double volume = 0;
    for (const Totals::Line& l : totals.lines) {
        int row = -1;
        if (grid.findRow(table, u"RowID", l.key, row)) {
            grid.setCellValue(table, row, u"Volume", shownVolume(l.a));
            grid.setCellValue(table, row, u"Amount", money(l.b));
            volume += l.a;
        } else {
            missing.append(qelString(u"\n") + gradeOf(l.key));
        }
    }
    // The band adds up the volumes as stored, not the figures shown.
    grid.setColumnTotal(table, u"Volume", volume);
    return missing;
}

void warnUnmapped(qelComponent& parent, const qelString& missing) {
    if (missing.isEmpty()) return;
    parent.showErrorMessage(qelString(u"The following Fuel Grade ID(s) have not been mapped to fuel types:") + missing,
                            u"Warning");
}

}  // namespace

void App_Dashboard_Gas::loadFuelSales() {
    const Totals totals = dayTotals<FuelSale>(u"EntryDate", getDay(), [](const FuelSale& r) {
        return Totals::Line{r.FuelTypeID, r.FuelTypeID, r.Gallons, r.Amount};
    });
    warnUnmapped(*this, fillGrades(grid, fuelSalesTable, totals));
}

void App_Dashboard_Gas::loadFuelPurchases() {
    const Totals totals = dayTotals<FuelPurchase>(u"InvoiceDate", getDay(), [](const FuelPurchase& r) {
        return Totals::Line{r.FuelTypeID, r.FuelTypeID, r.Volume, r.TotalCostPerGallon * r.Volume};
    });
    warnUnmapped(*this, fillGrades(grid, fuelPurchasesTable, totals));
}

namespace {

// One row per total line, keyed by it; cells fills the rest.
template <class Cells>
void showTotals(qelMultiGrid& grid, int table, const Totals& totals, Cells cells) {
    grid.clearGroupRows(table);
    for (const Totals::Line& l : totals.lines) {
        int row = grid.addRow(table, 0, 0);
        grid.setCellValue(table, row, u"RowID", l.key);
        cells(row, l);
    }
}

}  // namespace

void App_Dashboard_Gas::loadStoreSales() {
    const Totals totals = dayTotals<GasStationStoreSale>(u"EntryDate", getDay(), [](const GasStationStoreSale& r) {
        return Totals::Line{r.POSCode, r.Description, r.Quantity, r.Amount};
    });
    const int t = storeSalesTable;
    showTotals(grid, t, totals, [&](int row, const Totals::Line& l) {
        grid.setCellValue(t, row, u"POS Code", l.key);
        grid.setCellValue(t, row, u"Description", l.text);
        grid.setCellValue(t, row, u"Quantity", qelString::fromDouble(l.a, 2));
        grid.setCellValue(t, row, u"Amount", money(l.b));
    });
}

void App_Dashboard_Gas::loadStorePurchases() {
    const Totals totals = dayTotals<GasStationStorePurchase>(u"InvoiceDate", getDay(), [](const GasStationStorePurchase& r) {
        return Totals::Line{r.POSCode, r.Description, r.Quantity, r.Amount};
    });
    const int t = storePurchasesTable;
    showTotals(grid, t, totals, [&](int row, const Totals::Line& l) {
        grid.setCellValue(t, row, u"POS Code", l.key);
        grid.setCellValue(t, row, u"Quantity", qelString::fromDouble(l.a, 2));
        grid.setCellValue(t, row, u"Amount", money(l.b));
        grid.setCellValue(t, row, u"Cost/Unit", money(l.a > 0 ? l.b / l.a : 0.0));
    });
}

void App_Dashboard_Gas::loadTenders() {
    const Totals totals = dayTotals<TenderInfo>(u"EntryDate", getDay(), [](const TenderInfo& r) {
        return Totals::Line{r.TenderName, r.TenderName, 0, r.Amount};
    });
    const int t = tendersTable;
    showTotals(grid, t, totals, [&](int row, const Totals::Line& l) {
        grid.setCellValue(t, row, u"Tender Type", l.text);
        grid.setCellValue(t, row, u"Amount", money(l.b));
    });
}

void App_Dashboard_Gas::loadCollectedTaxes() {
    const Totals totals = dayTotals<CollectedTax>(u"EntryDate", getDay(), [](const CollectedTax& r) {
        return Totals::Line{r.TaxID, r.TaxID, r.TaxableAmount, r.CollectedTaxAmount};
    });
    const int t = taxesTable;
    showTotals(grid, t, totals, [&](int row, const Totals::Line& l) {
        grid.setCellValue(t, row, u"Tax ID", l.text);
        grid.setCellValue(t, row, u"Taxable Amount", money(l.a));
        grid.setCellValue(t, row, u"Collected Amount", money(l.b));
    });
}

void App_Dashboard_Gas::loadExpenses() {
    const Totals totals = dayTotals<Expense>(u"PaymentDate", getDay(), [](const Expense& r) {
        return Totals::Line{r.PaidToID, r.PaidToName, 0, r.PaymentAmount};
    });
    const int t = expensesTable;
    showTotals(grid, t, totals, [&](int row, const Totals::Line& l) {
        grid.setCellValue(t, row, u"Payee", l.text);
        grid.setCellValue(t, row, u"Amount", money(l.b));
    });
}

qelString App_Dashboard_Gas::rowId(int table, int rowIndex) {
    qelString id;
    grid.getCellValue(table, rowIndex, u"RowID", id);
    return id;
}

void App_Dashboard_Gas::reportSave(bool saved, int existing, const qelString& message) {
    if (!saved) showErrorMessage(message, u"Error saving the entry");
    else if (existing) showInfoMessage(u"This entry was already stored for the day; nothing was added.", qelString());
}

// Rows typed in on the dashboard carry the day and the time of entry.
template <class Record>
void stampEntry(Record& r, const qelString& day) {
    r.EntryDate = day;
    r.EventDate = day;
    getNowTime(r.EventTime);
}

void App_Dashboard_Gas::addRecord(int table) {
    qelString day = getDay(), message;
    int existing = 0;
    if (table == fuelPurchasesTable) {
        if (showFuelPurchases(this, day)) loadFuelPurchases();
    } else if (table == storePurchasesTable) {
        if (showStorePurchases(this, day)) loadStorePurchases();
    } else if (table == storeSalesTable) {
        GasStationStoreSale sale;
        if (!enterStoreSale(this, sale)) return;
        stampEntry(sale, day);
        reportSave(sale.save(message, existing), existing, message);
        loadStoreSales();
    } else if (table == tendersTable) {
        App_TenderInfoFormDialog form;
        form.showModal(this);
        if (!form.savedFlag) return;
        TenderInfo tender;
        formToTender(form, tender);
        stampEntry(tender, day);
        reportSave(tender.save(message, existing), existing, message);
        loadTenders();
    } else if (table == taxesTable) {
        App_CollectedTaxesFormDialog form;
        form.showModal(this);
        if (!form.savedFlag) return;
        CollectedTax tax;
        formToTax(form, tax);
        stampEntry(tax, day);
        reportSave(tax.save(message, existing), existing, message);
        loadCollectedTaxes();
    } else if (table == expensesTable) {
        App_ExpensesFormDialog form;
        form.showModal(this);
        if (form.result != 1) return;
        Expense expense;
        formToExpense(form, expense);
        expense.PaymentDate = day;
        reportSave(expense.save(message), 0, message);
        loadExpenses();
    }
}

void App_Dashboard_Gas::editRecord(int table, int rowIndex) {
    qelString day = getDay(), id = rowId(table, rowIndex);
    if (table == fuelPurchasesTable) {
        showFuelPurchases(this, day);
        loadFuelPurchases();
        return;
    }
    if (table == storePurchasesTable) {
        showStorePurchases(this, day);
        loadStorePurchases();
        return;
    }
    if (id.isEmpty()) return;
    if (table == fuelSalesTable) {
        App_FuelSalesDialog dialog(day, id);
        dialog.showModal(this);
        if (dialog.result == 1) loadFuelSales();
    } else if (table == storeSalesTable) {
        showStoreSales(this, day, id);
        loadStoreSales();
    } else if (table == tendersTable) {
        App_TenderInfoDialog dialog(day, id);
        dialog.showModal(this);
        loadTenders();
    } else if (table == taxesTable) {
        App_CollectedTaxesDialog dialog(day, id);
        dialog.showModal(this);
        loadCollectedTaxes();
    } else if (table == expensesTable) {
        App_ExpensesDialog dialog(day, id);
        dialog.showModal(this);
        loadExpenses();
    }
}

void App_Dashboard_Gas::openReport(const qelString& command) {
    if (command.equalsNoCaseCStr(u"Daily Fuel Sales Summary")) {
        App_FuelSalesDailySummaryDialog dialog(getDay());
        dialog.showModal(this);
    } else if (command.equalsNoCaseCStr(u"Weekly Fuel Sales Summary")) {
        qelString text;
        int day = 0, month = 0, year = 0;
        if (askDate(this, text, day, month, year, u"Week of...") != 1) return;
        qelString first, last;
        weekOf(makeDate(year, month, day), first, last);
        App_FuelSalesWeeklySummaryDialog dialog(first, last);
        dialog.showModal(this);
    } else if (command.equalsNoCaseCStr(u"Fuel Recon Report")) {
        qelString key, name, text;
        if (FuelTypeSearchDialog::select(this, key, name) != 1 || key.isEmpty()) return;
        int month = 0, year = 0;
        if (askYearMonth(this, text, month, year, qelString()) != 1) return;
        App_FuelReconReportDialog dialog(year, month, key);
        dialog.showModal(this);
    }
}

void App_Dashboard_Gas::multiGridCommand(int gridId, const qelString& command, const qelString&, int groupKey,
                                         int rowIndex) {
    if (gridId != grid.getId()) return;
    if (command.equalsNoCaseCStr(u"Add")) addRecord(groupKey);
    else if (command.equalsNoCaseCStr(u"Edit")) editRecord(groupKey, rowIndex);
    else openReport(command);
}

void App_Dashboard_Gas::selectionChanged(SelectionEvent* event) {
    if (event->getSourceId() == calendar.getId()) reloadDay();
}

void App_Dashboard_Gas::openLiveMonitor() {
    GasStationPollingSettings settings;
    if (!settings.load() || settings.InputFolderPath.isEmpty()) {
        showErrorMessage(u"You have not setup the Gas Station Settings, please do so before running the Live Monitor",
                         qelString());
        return;
    }
    GasStationPollingMonitorDialog monitor(settings);
    monitor.showModal(this);
    refresh();
}

void App_Dashboard_Gas::refresh() {
    loadFuelGrades();
    reloadDay();
}

void App_Dashboard_Gas::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == liveMonitorButton.getId()) openLiveMonitor();
}

std::unique_ptr<qelComponent> makeGasStationDashboard(ICustomerDashboard* owner) {
    auto dashboard = std::make_unique<App_Dashboard_Gas>();
    dashboard->setHost(owner);
    return dashboard;
}
