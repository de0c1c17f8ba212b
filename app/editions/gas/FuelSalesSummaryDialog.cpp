/*
 * Builds read-only summary screens whose tables are complete before the window opens: the two
 * constructors query the sales and fill the grid, and windowOpening only lays out the grid and the
 * button. addTable places the tables in turn, pumpLines supplies the rows and fillPumpTable writes
 * them and hands back the totals, which the weekly screen collects in its summary table. Nothing
 * is reloaded while the window is open.
 */
#include "app/editions/gas/FuelSalesSummaryDialog.h"

#include "app/shell/CompanyHeader.h"
#include "app/shell/GridSelection.h"
#include "foundation/qelDateTime.h"
#include "records/FuelSale.h"
#include "records/FuelStickReading.h"
#include "records/FuelType.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTablePanel.h"

namespace {
qelString money(double v) { return qelString::fromDouble(v, 2); }
}  // namespace

FuelSalesSummaryDialog::FuelSalesSummaryDialog() {
    setUpButton(closeButton, u"Close", u"cancel.gif", this);
    setCompanyHeaderLines(grid);
    grid.addSection(50);
    grid.addSection(50);
}

FuelSalesSummaryDialog::~FuelSalesSummaryDialog() = default;

int FuelSalesSummaryDialog::addTable(const qelString& title) {
    int table = grid.addGroup(nextSection, title, 0, 0, 0, defaultTitleBackgroundColor(), defaultTitleForegroundColor());
    // Flips between 0 and 1, so the first, third and fifth tables go to section 0 and the second
    // and fourth to section 1.
    nextSection = 1 - nextSection;
    return table;
}

void FuelSalesSummaryDialog::addPumpColumns(int table) {
    grid.addColumn(table, u"Pump", 0, 50, 1, 0);
    addVolumeColumn(grid, table, u"Volume", 25);
    grid.addColumn(table, u"Amount", 2, 25, 18, 1);
}

void FuelSalesSummaryDialog::fillPumpTable(int table, const std::vector<PumpLine>& lines, double& volume,
                                           double& amount) {
    // The totals are set, not added to, so a caller's earlier values are lost; with no lines both
    // are 0.
    volume = amount = 0;
    grid.clearGroupRows(table);
    for (const PumpLine& l : lines) {
        int row = grid.addRow(table, 0, 0);
        grid.setCellValue(table, row, u"RowID", l.key);
        grid.setCellValue(table, row, u"Pump", l.text);
        grid.setCellValue(table, row, u"Volume", shownVolume(l.volume));
        grid.setCellValue(table, row, u"Amount", money(l.amount));
        volume += l.volume;
        // The amounts are added before rounding: two lines of 1.004 show as 1.00 each, while their
        // total of 2.008 shows as 2.01.
        amount += l.amount;
    }
}

void FuelSalesSummaryDialog::windowOpening(WindowEvent*) {
    setSize(1000, 700);
    setCentered(1);
    result = 0;
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    for (int c : {120, 120, qelTablePanel::fillSize, 120, 120}) pane->addColumn(c);
    for (int r : {qelTablePanel::fillSize, 15, 30}) pane->addRow(r);
    pane->add(&grid, 0, 0, 5);
    pane->add(&closeButton, 4, 2);
}

void FuelSalesSummaryDialog::finish(int flag) {
    result = flag;
    closeWindow();
}

void FuelSalesSummaryDialog::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == closeButton.getId()) finish(0);
}

App_FuelSalesDailySummaryDialog::App_FuelSalesDailySummaryDialog(const qelString& date) {
    setTitle(u"Fuel Sales Daily Summary");
    grid.setTitle(qelString(u"Fuel Sales Daily Summary (") + formatDisplayDate(date) + u")");
    std::vector<FuelType> types;
    FuelType::loadList(types, {}, u"FuelCategory", 0);
    // Two passes over the same list put the natural gas tables, which have other columns, after
    // the rest.
    for (const FuelType& t : types) {
        if (isNaturalGas(t.FuelCategory)) continue;
        // makeUpper changes the string itself, so it works on a copy of the const record's name.
        qelString name = t.Name;
        int table = addTable(name.makeUpper() + u" SALES");
        addPumpColumns(table);
        double volume = 0, amount = 0;
        fillPumpTable(table, pumpLines(date, t.qeluid, true), volume, amount);
    }
    for (const FuelType& t : types) {
        if (!isNaturalGas(t.FuelCategory)) continue;
        qelString name = t.Name;
        int table = addTable(name.makeUpper() + u" SALES");
        grid.addColumn(table, u"AM Meter", 0, 25, 1, 0);
        grid.addColumn(table, u"PM Meter", 0, 25, 1, 0);
        addVolumeColumn(grid, table, u"Volume", 25);
        grid.addColumn(table, u"Amount", 2, 25, 18, 1);
        std::vector<FuelSale> sales;
        FuelSale::loadList(sales, {{u"EntryDate", u"=", date}, {u"FuelTypeID", u"=", t.qeluid}});
        // The table is already added, so a fuel without sales keeps its title and columns but gets
        // no row.
        if (sales.empty()) continue;
        double volume = 0, amount = 0;
        // The day's sales become one row, not one per pump: the meters come from the single
        // reading loaded for the day and fuel type.
        for (const FuelSale& s : sales) {
            volume += s.Gallons;
            amount += s.Amount;
        }
        FuelStickReading reading;
        reading.loadByEntryDateAndFuelTypeId(date, t.qeluid);
        int row = grid.addRow(table, 0, 0);
        grid.setCellValue(table, row, u"AM Meter", shownVolume(reading.NaturalGasStartGallons));
        grid.setCellValue(table, row, u"PM Meter", shownVolume(reading.Gallons));
        grid.setCellValue(table, row, u"Volume", shownVolume(volume));
        grid.setCellValue(table, row, u"Amount", money(amount));
    }
}

App_FuelSalesWeeklySummaryDialog::App_FuelSalesWeeklySummaryDialog(const qelString& firstDate,
                                                                   const qelString& lastDate) {
    setTitle(u"Fuel Sales Weekly Summary");
    qelString range = formatDisplayDate(firstDate) + u" - " + formatDisplayDate(lastDate);
    grid.setTitle(qelString(u"Fuel Sales Weekly Summary (") + range + u")");
    // Added first, so the summary takes section 0 and the first day's table section 1; its rows
    // are added later, as each day's totals become known.
    int summary = addTable(qelString(u"SUMMARY (") + range + u")");
    grid.addColumn(summary, u"Day", 0, 40, 1, 0);
    addVolumeColumn(grid, summary, u"Total Volume", 30);
    grid.addColumn(summary, u"Total Amount", 2, 30, 18, 1);
    qelString d = firstDate;
    // Both ends are included, and a longer range stops after seven days. If firstDate is after
    // lastDate, no day is shown.
    for (int days = 0; d.compare(lastDate) <= 0 && days < 7; ++days, incrementDate(d)) {
        int year = 0, month = 0, day = 0;
        splitDate(d, &year, &month, &day);
        qelString name = getDayOfWeekName(year, month, day);
        name.makeUpper();
        int table = addTable(name + u" - " + formatDisplayDate(d));
        addPumpColumns(table);
        double volume = 0, amount = 0;
        fillPumpTable(table, pumpLines(d, qelString(), true), volume, amount);
        int row = grid.addRow(summary, 0, 0);
        grid.setCellValue(summary, row, u"Day", name);
        grid.setCellValue(summary, row, u"Total Volume", shownVolume(volume));
        grid.setCellValue(summary, row, u"Total Amount", money(amount));
    }
}

void weekOf(const qelString& date, qelString& firstDay, qelString& lastDay) {
    int year = 0, month = 0, day = 0;
    splitDate(date, &year, &month, &day);
    int weekday = getWeekday(year, month, day);
    // Sunday comes as 0 and is turned into 7 so that it ends the week. Sunday goes back 6 days to
    // Monday, Wednesday (3) goes back 2 and Monday (1) none.
    if (weekday == 0) weekday = 7;
    firstDay = date;
    subtractDaysFromDate(firstDay, weekday - 1);
    lastDay = firstDay;
    addDaysToDate(lastDay, 6);
}
