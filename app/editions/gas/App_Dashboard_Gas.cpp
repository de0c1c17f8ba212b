/*
 * Shows one day of a gas station's business as seven tables in a grid, with a calendar to change
 * the day and links to reports. Each load method reads the day's records, adds them up by key in a
 * Totals and writes the lines into its table. The two fuel tables have fixed rows, one per fuel
 * type, made by loadFuelGrades, so that must run before reloadDay; the other five are rebuilt on
 * each load. Every row keeps its key in a "RowID" cell, which editRecord uses to open the matching
 * dialog. Grid commands arrive in multiGridCommand and end in reloading the table concerned or in
 * a report.
 */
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
    // Finds the line of a key, ignoring case, or appends an empty one that keeps the text of the
    // first row seen. The reference points into the vector, so it holds only until the next line
    // is appended.
    Line& of(const qelString& key, const qelString& text) {
        for (Line& l : lines)
            if (l.key.equalsNoCase(key)) return l;
        lines.push_back({key, text, 0, 0});
        return lines.back();
    }
    // Rows "A1" with 2 and 5.00 and "a1" with 3 and 7.50 become one line "A1" with 5 and 12.50.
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
    // The day must be in the form the records store, as getDay() gives it, not in the display form
    // used for titles.
    Record::loadList(rows, {{dateColumn, u"=", day}});
    Totals totals;
    for (const Record& r : rows) totals.add(line(r));
    return totals;
}

// The columns of the day's tables, each under its table's title: heading,
// alignment, width, format and whether it is totalled. A volume column is
// totalled in the gallons' decimals.
struct DayColumn {
    const char16_t* table;
    const char16_t* heading;
    int alignment, width, format, totalled;
    bool volume = false;
};
// Rows are picked by the title constant in the first field and added in the order they stand here.
// The headings double as cell names when rows are filled, so a heading changed here must be
// changed in the load methods too. The widths of each table add up to 100, for example 30 + 40 +
// 15 + 15 for the store sales.
const DayColumn kDayColumns[] = {
    {fuelSalesTitle, u"Grade", 0, 50, 1, 0},
    {fuelSalesTitle, u"Volume", 2, 25, 18, 1, true},
    {fuelSalesTitle, u"Amount", 2, 25, 18, 1},
    {fuelPurchasesTitle, u"Grade", 0, 50, 1, 0},
    {fuelPurchasesTitle, u"Volume", 2, 25, 18, 1, true},
    {fuelPurchasesTitle, u"Amount", 2, 25, 18, 1},
    {expensesTitle, u"Payee", 0, 75, 1, 0},
    {expensesTitle, u"Amount", 2, 25, 18, 1},
    {storeSalesTitle, u"POS Code", 0, 30, 1, 0},
    {storeSalesTitle, u"Description", 0, 40, 1, 0},
    {storeSalesTitle, u"Quantity", 2, 15, 18, 1},
    {storeSalesTitle, u"Amount", 2, 15, 18, 1},
    {storePurchasesTitle, u"POS Code", 0, 25, 1, 0},
    {storePurchasesTitle, u"Description", 0, 30, 1, 0},
    {storePurchasesTitle, u"Quantity", 2, 15, 1, 0},
    {storePurchasesTitle, u"Amount", 2, 15, 18, 1},
    {storePurchasesTitle, u"Cost/Unit", 2, 15, 1, 0},
    {tendersTitle, u"Tender Type", 0, 75, 1, 0},
    {tendersTitle, u"Amount", 2, 25, 18, 1},
    {taxesTitle, u"Tax ID", 0, 20, 1, 0},
    {taxesTitle, u"Taxable Amount", 0, 40, 18, 1},
    {taxesTitle, u"Collected Amount", 2, 40, 18, 1},
};

// A day's table in the section, under the title in the title colours, with
// its columns.
int addDayTable(qelMultiGrid& grid, int section, const char16_t* title, int hasAdd, int hasEdit,
                int editNeedsSelection) {
    const int table = grid.addGroup(section, title, hasAdd, hasEdit, editNeedsSelection,
                                    defaultTitleBackgroundColor(), defaultTitleForegroundColor());
    for (const DayColumn& c : kDayColumns) {
        // Compares pointers, not text: the title passed in must be one of the constants above, as
        // an equal string from elsewhere would give a table without columns.
        if (c.table != title) continue;
        if (c.volume) addVolumeColumn(grid, table, c.heading, c.width);
        else grid.addColumn(table, c.heading, c.alignment, c.width, c.format, c.totalled);
    }
    return table;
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
    // The grid reports Add, Edit and the title links to multiGridCommand.
    grid.setListener(this);
    grid.setTitle(formatDisplayDate(calendar.getDate()));
    // The caption of a link comes back as its command, and openReport compares it with the same
    // words; change both together.
    for (const char16_t* link : {u"Daily Fuel Sales Summary", u"Weekly Fuel Sales Summary", u"Fuel Recon Report"})
        grid.addTitleButton(link);
    int left = grid.addSection(50), right = grid.addSection(50);
    // The three flags are Add, Edit and whether Edit needs a selected row. Fuel sales have no Add,
    // and addRecord has no branch for them. The two purchase tables allow Edit without a row
    // because their dialog is opened for the whole day.
    fuelSalesTable = addDayTable(grid, left, fuelSalesTitle, 0, 1, 1);
    fuelPurchasesTable = addDayTable(grid, left, fuelPurchasesTitle, 1, 1, 0);
    expensesTable = addDayTable(grid, left, expensesTitle, 1, 1, 1);
    storeSalesTable = addDayTable(grid, right, storeSalesTitle, 1, 1, 1);
    storePurchasesTable = addDayTable(grid, right, storePurchasesTitle, 1, 1, 0);
    tendersTable = addDayTable(grid, right, tendersTitle, 1, 1, 1);
    taxesTable = addDayTable(grid, right, taxesTitle, 1, 1, 1);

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
    // Starts at row 4 and spans two rows, the fixed 200 and the stretching one, so it takes all
    // the height left over; row 3 is the gap of 5 under the calendar.
    add(&grid, 0, 4, 3, 2);
    // The grade rows must exist before the day is loaded, because fillGrades writes into rows and
    // does not add them.
    loadFuelGrades();
    reloadDay();
}

App_Dashboard_Gas::~App_Dashboard_Gas() = default;

// Makes one row per fuel type in both fuel tables, with zero figures. It empties the tenders table
// as well, so a call has to be followed by reloadDay, as in the constructor and in refresh.
void App_Dashboard_Gas::loadFuelGrades() {
    for (int table : {fuelSalesTable, fuelPurchasesTable, tendersTable}) grid.clearGroupRows(table);
    std::vector<FuelType> types;
    FuelType::loadList(types, {}, u"FuelCategory", 0);
    for (const FuelType& t : types)
        for (int table : {fuelSalesTable, fuelPurchasesTable}) {
            int row = grid.addRow(table, 0, 0);
            // "RowID" and "MappedFuelGradeID" have no column in kDayColumns; they travel with the
            // row as data. fillGrades finds the row by "RowID".
            grid.setCellValue(table, row, u"RowID", t.qeluid);
            grid.setCellValue(table, row, u"MappedFuelGradeID", t.MappedFuelGradeID);
            grid.setCellValue(table, row, u"Grade", t.Name);
            grid.setCellValue(table, row, u"Volume", shownVolume(0));
            grid.setCellValue(table, row, u"Amount", u"0.00");
        }
}

// Brings the title and all seven tables to the current day. It does not make grade rows: a fuel
// type added since the last loadFuelGrades needs refresh.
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
    // Only the caption gets the day in front. The tables are still addressed by the numbers from
    // addDayTable, so renaming them on each reload disturbs nothing.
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
    // A failed query and a query without a row both leave the key itself as the answer, and the
    // cursor is closed either way.
    if (qelRecordStore::query(c, u"SELECT Name, MappedFuelGradeID FROM FuelType WHERE qeluid = ?",
                              {qelSqlValue(fuelTypeKey)}) &&
        c.FetchNext()) {
        const qelString name = c.GetFieldValue(u"Name"), mapped = c.GetFieldValue(u"MappedFuelGradeID");
        // Mapped "87" with the name "Regular" gives "87 (Regular)"; without a mapped id it is just
        // "Regular".
        grade = mapped.isEmpty() ? name : mapped + u" (" + name + u")";
    }
    c.Close();
    return grade;
}

// Writes grouped fuel volumes into the grade rows of a table; the grades of
// groups without a grade row come back.
qelString fillGrades(qelMultiGrid& grid, int table, const Totals& totals) {
    // Every grade goes back to zero first, since a grade without records on the new day has no
    // total line and would keep the figures of the day shown before.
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
            // Each entry starts with a line break, so the warning lists one grade per line below
            // its opening sentence.
            missing.append(qelString(u"\n") + gradeOf(l.key));
        }
    }
    // The band adds up the volumes as stored, not the figures shown.
    grid.setColumnTotal(table, u"Volume", volume);
    return missing;
}

// Nothing is shown when all groups found their row, so the load methods can call this every time.
void warnUnmapped(qelComponent& parent, const qelString& missing) {
    if (missing.isEmpty()) return;
    parent.showErrorMessage(qelString(u"The following Fuel Grade ID(s) have not been mapped to fuel types:") + missing,
                            u"Warning");
}

}  // namespace

void App_Dashboard_Gas::loadFuelSales() {
    const Totals totals = dayTotals<FuelSale>(u"EntryDate", getDay(), [](const FuelSale& r) {
        // The text is just the key again, because the grade rows already carry the name.
        return Totals::Line{r.FuelTypeID, r.FuelTypeID, r.Gallons, r.Amount};
    });
    warnUnmapped(*this, fillGrades(grid, fuelSalesTable, totals));
}

void App_Dashboard_Gas::loadFuelPurchases() {
    const Totals totals = dayTotals<FuelPurchase>(u"InvoiceDate", getDay(), [](const FuelPurchase& r) {
        // The amount is worked out per record before adding up, so different prices count by their
        // volume: 1000 at 2.50 and 500 at 2.80 give 2500 + 1400 = 3900.00.
        return Totals::Line{r.FuelTypeID, r.FuelTypeID, r.Volume, r.TotalCostPerGallon * r.Volume};
    });
    warnUnmapped(*this, fillGrades(grid, fuelPurchasesTable, totals));
}

namespace {

// What a cell of a day's table shows of its total line: its key, its text,
// either figure, or the second for each one of the first.
enum class Shown { Key, Text, First, Second, SecondPerFirst };
// Ties a column heading to the part of the total line that fills it.
struct DayCell {
    const char16_t* column;
    Shown shown;
};

qelString shownOf(const Totals::Line& l, Shown shown) {
    switch (shown) {
    case Shown::Key: return l.key;
    case Shown::Text: return l.text;
    case Shown::First: return money(l.a);
    case Shown::Second: return money(l.b);
    // An amount of 30.00 for a quantity of 12 shows 2.50; a quantity of zero or less shows 0.00
    // instead of dividing.
    case Shown::SecondPerFirst: return money(l.a > 0 ? l.b / l.a : 0.0);
    }
    return qelString();
}

// The store's rows of a POS code add up their quantities and amounts.
template <class Record>
Totals::Line storeLine(const Record& r) {
    return {r.POSCode, r.Description, r.Quantity, r.Amount};
}

// One row per total line, keyed by it, with the cells.
void showTotals(qelMultiGrid& grid, int table, const Totals& totals, std::initializer_list<DayCell> cells) {
    // Unlike fillGrades this drops all rows and adds new ones, so row numbers from before a reload
    // must not be used afterwards.
    grid.clearGroupRows(table);
    for (const Totals::Line& l : totals.lines) {
        int row = grid.addRow(table, 0, 0);
        // The key is stored even where no column shows it, as with expenses; editRecord needs it
        // to know what to open.
        grid.setCellValue(table, row, u"RowID", l.key);
        for (const DayCell& c : cells) grid.setCellValue(table, row, c.column, shownOf(l, c.shown));
    }
}

}  // namespace

void App_Dashboard_Gas::loadStoreSales() {
    const Totals totals = dayTotals<GasStationStoreSale>(u"EntryDate", getDay(), storeLine<GasStationStoreSale>);
    showTotals(grid, storeSalesTable, totals,
               {{u"POS Code", Shown::Key}, {u"Description", Shown::Text}, {u"Quantity", Shown::First},
                {u"Amount", Shown::Second}});
}

void App_Dashboard_Gas::loadStorePurchases() {
    const Totals totals =
        dayTotals<GasStationStorePurchase>(u"InvoiceDate", getDay(), storeLine<GasStationStorePurchase>);
    // Cost/Unit comes from the day's sums and so is weighted by quantity: 12 units for 12.00 and
    // 12 for 24.00 show 36.00 / 24 = 1.50.
    showTotals(grid, storePurchasesTable, totals,
               {{u"POS Code", Shown::Key}, {u"Quantity", Shown::First}, {u"Amount", Shown::Second},
                {u"Cost/Unit", Shown::SecondPerFirst}});
}

void App_Dashboard_Gas::loadTenders() {
    const Totals totals = dayTotals<TenderInfo>(u"EntryDate", getDay(), [](const TenderInfo& r) {
        // Tenders are grouped by name, so the name is also the key handed to the edit dialog. The
        // first figure stays 0, as no column shows it.
        return Totals::Line{r.TenderName, r.TenderName, 0, r.Amount};
    });
    showTotals(grid, tendersTable, totals, {{u"Tender Type", Shown::Text}, {u"Amount", Shown::Second}});
}

void App_Dashboard_Gas::loadCollectedTaxes() {
    const Totals totals = dayTotals<CollectedTax>(u"EntryDate", getDay(), [](const CollectedTax& r) {
        // Both figures are amounts here: the first is the taxable amount, the second the tax
        // collected on it.
        return Totals::Line{r.TaxID, r.TaxID, r.TaxableAmount, r.CollectedTaxAmount};
    });
    showTotals(grid, taxesTable, totals,
               {{u"Tax ID", Shown::Text}, {u"Taxable Amount", Shown::First}, {u"Collected Amount", Shown::Second}});
}

void App_Dashboard_Gas::loadExpenses() {
    const Totals totals = dayTotals<Expense>(u"PaymentDate", getDay(), [](const Expense& r) {
        // Grouped by the payee's id and shown by name, so two payees of the same name stay on
        // separate lines.
        return Totals::Line{r.PaidToID, r.PaidToName, 0, r.PaymentAmount};
    });
    showTotals(grid, expensesTable, totals, {{u"Payee", Shown::Text}, {u"Amount", Shown::Second}});
}

qelString App_Dashboard_Gas::rowId(int table, int rowIndex) {
    qelString id;
    grid.getCellValue(table, rowIndex, u"RowID", id);
    return id;
}

// A new entry that was saved gives no message; the row appearing in the table is the answer. A
// nonzero existing means the save succeeded without adding anything.
void App_Dashboard_Gas::reportSave(bool saved, int existing, const qelString& message) {
    if (!saved) showErrorMessage(message, u"Error saving the entry");
    else if (existing) showInfoMessage(u"This entry was already stored for the day; nothing was added.", qelString());
}

// Rows typed in on the dashboard carry the day and the time of entry.
template <class Record>
void stampEntry(Record& r, const qelString& day) {
    // The load methods select on EntryDate, so without this stamp the new row would not appear
    // under the day. The time is the moment of typing, even when the day shown is an earlier one.
    r.EntryDate = day;
    r.EventDate = day;
    getNowTime(r.EventTime);
}

// The record of a form typed in and saved; false when the form was left.
template <class Form, class Record>
bool enterOnForm(qelComponent* parent, void (*fill)(const Form&, Record&), Record& record) {
    // Form and Record are deduced from the conversion function passed in, so formToTender or
    // formToTax alone decides which dialog opens. The record is left untouched when the form was
    // not saved.
    Form form;
    form.showModal(parent);
    if (!form.savedFlag) return false;
    fill(form, record);
    return true;
}

// The day is read once, before a form opens, and the entry is stored for that day. Purchases are
// saved by their own dialogs, so their tables are just reloaded when those report a change.
void App_Dashboard_Gas::addRecord(int table) {
    const qelString day = getDay();
    // A row typed in is stored for the day, stamped with it, and its table
    // shows the day's rows again; nothing happens when none was typed in.
    auto store = [&](auto& record, bool entered, void (App_Dashboard_Gas::*reload)()) {
        if (!entered) return;
        stampEntry(record, day);
        qelString message;
        int existing = 0;
        reportSave(record.save(message, existing), existing, message);
        (this->*reload)();
    };
    if (table == fuelPurchasesTable) {
        if (showFuelPurchases(this, day)) loadFuelPurchases();
    } else if (table == storePurchasesTable) {
        if (showStorePurchases(this, day)) loadStorePurchases();
    } else if (table == storeSalesTable) {
        GasStationStoreSale sale;
        store(sale, enterStoreSale(this, sale), &App_Dashboard_Gas::loadStoreSales);
    } else if (table == tendersTable) {
        TenderInfo tender;
        store(tender, enterOnForm(this, formToTender, tender), &App_Dashboard_Gas::loadTenders);
    } else if (table == taxesTable) {
        CollectedTax tax;
        store(tax, enterOnForm(this, formToTax, tax), &App_Dashboard_Gas::loadCollectedTaxes);
    } else if (table == expensesTable) {
        App_ExpensesFormDialog form;
        form.showModal(this);
        // Expenses do not go through store: the form reports by result, the day belongs in
        // PaymentDate, which loadExpenses selects on, and save has no flag for an existing entry,
        // hence the 0 below.
        if (form.result != 1) return;
        Expense expense;
        formToExpense(form, expense);
        expense.PaymentDate = day;
        qelString message;
        reportSave(expense.save(message), 0, message);
        loadExpenses();
    }
}

void App_Dashboard_Gas::editRecord(int table, int rowIndex) {
    qelString day = getDay(), id = rowId(table, rowIndex);
    // The purchase tables come before the test for an empty id, because their Edit works on the
    // whole day and may arrive without a selected row.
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
    // The remaining tables open the records behind one total line, so without a key there is
    // nothing to edit.
    if (id.isEmpty()) return;
    if (table == fuelSalesTable) {
        App_FuelSalesDialog dialog(day, id);
        dialog.showModal(this);
        // Fuel sales are read again only when the dialog reports result 1; the tables below are
        // reloaded however their dialog was left.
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
        // Leaving a question unanswered ends the command without a report; the same holds for the
        // fuel type and the month below.
        if (askDate(this, text, day, month, year, u"Week of...") != 1) return;
        qelString first, last;
        // Any day of the week will do: weekOf turns it into the first and last day that the report
        // gets. Note that askDate fills day, month, year, while makeDate takes year, month, day.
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
    // groupKey is the table number that addGroup returned. Whatever is neither Add nor Edit is
    // taken for a title link, and openReport ignores words it does not know.
    if (command.equalsNoCaseCStr(u"Add")) addRecord(groupKey);
    else if (command.equalsNoCaseCStr(u"Edit")) editRecord(groupKey, rowIndex);
    else openReport(command);
}

void App_Dashboard_Gas::selectionChanged(SelectionEvent* event) {
    if (event->getSourceId() == calendar.getId()) reloadDay();
}

void App_Dashboard_Gas::openLiveMonitor() {
    GasStationPollingSettings settings;
    // The monitor needs an input folder, so settings that load but leave the path empty are turned
    // away like missing ones.
    if (!settings.load() || settings.InputFolderPath.isEmpty()) {
        showErrorMessage(u"You have not setup the Gas Station Settings, please do so before running the Live Monitor",
                         qelString());
        return;
    }
    GasStationPollingMonitorDialog monitor(settings);
    monitor.showModal(this);
    // The monitor is modal, so this runs once it is closed and shows whatever was stored in the
    // meantime, new fuel types included.
    refresh();
}

void App_Dashboard_Gas::refresh() {
    // This order is required: the grade rows are made anew with zeros and then filled by
    // reloadDay, which also refills the tenders table emptied here.
    loadFuelGrades();
    reloadDay();
}

void App_Dashboard_Gas::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == liveMonitorButton.getId()) openLiveMonitor();
}

std::unique_ptr<qelComponent> makeGasStationDashboard(ICustomerDashboard* owner) {
    // The constructor already loads the day, before setHost is called, so code on the loading path
    // cannot count on the host being set.
    auto dashboard = std::make_unique<App_Dashboard_Gas>();
    dashboard->setHost(owner);
    return dashboard;
}
