/*
 * Imports the forecourt folder while the window is open and shows today's journal rows in four
 * grids. Opening, Refresh and both timers all end in runPass, which imports, picks the next
 * interval, reloads the grids if rows were stored and sets the status line. The timers are stopped
 * during a pass and started again by PassGuard when it ends. Once closed is set, timer ticks do
 * nothing and startTimers refuses to start, so it must be set before the timers are stopped.
 */
#include "app/editions/gas/GasStationPollingMonitorDialog.h"

#include <algorithm>
#include <exception>
#include <map>

#include "app/editions/gas/FuelSalesLines.h"
#include "app/shell/GridSelection.h"
#include "foundation/qelDateTime.h"
#include "records/CollectedTax.h"
#include "records/FuelSale.h"
#include "records/FuelType.h"
#include "records/GasStationStoreSale.h"
#include "records/TenderInfo.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTablePanel.h"

namespace {

constexpr int fill = qelTablePanel::fillSize;
constexpr int dateType = 7, timeType = 19, textType = 1, numberType = 6, amountType = 18;

void addColumn(qelGrid& grid, const char16_t* key, const char16_t* caption, int width, int alignment, int type,
               int decimals = 2) {
    grid.addColumn(key, caption, width, alignment, 0, type, qelString(), 9, decimals, qelColor(255, 255, 255),
                   qelColor(0, 0, 0), 1, 0, 0, 1, 0, qelString(), qelString(), 255);
}

void setUpGrid(qelGrid& grid, const char16_t* title) {
    grid.setTitle(title);
    grid.setShowRowNumbers(0);
    grid.setReadOnly(1);
}

qelString money(double value) { return qelString::fromDouble(value, 2); }

// The day's rows of a journal table, oldest first.
template <class Record>
std::vector<Record> dayRows(const qelString& day) {
    std::vector<Record> rows;
    Record::loadList(rows, {{u"EntryDate", u"=", day}}, u"EventTime", 1);
    return rows;
}

// Adds a row with the two columns the four grids share, then lets the caller fill the rest.
// fillCells runs at once and only for a row that was really added, so it may capture locals by
// reference.
template <class Fill>
void addRow(qelGrid& grid, const qelString& date, const qelString& time, Fill fillCells) {
    int64_t row = grid.addRow(1);
    if (row < 0) return;
    grid.setCellValue(row, u"Date", date);
    grid.setCellValue(row, u"Time", time);
    fillCells(row);
}

// Rows are loaded oldest first, so the last one is the newest. An empty grid is left alone, as its
// index would be -1.
void showLast(qelGrid& grid) {
    if (grid.getRowCount() > 0) grid.setSelectedRow(grid.getRowCount() - 1);
}

}  // namespace

// Stops the timers for a pass and starts them again on every way out.
class GasStationPollingMonitorDialog::PassGuard {
public:
    explicit PassGuard(GasStationPollingMonitorDialog& d) : dialog(d) { dialog.stopTimers(); }
    ~PassGuard() { dialog.startTimers(); }
    PassGuard(const PassGuard&) = delete;
    PassGuard& operator=(const PassGuard&) = delete;

private:
    GasStationPollingMonitorDialog& dialog;
};

GasStationPollingMonitorDialog::GasStationPollingMonitorDialog(const GasStationPollingSettings& s)
    : settings(s), import(s) {
    // An interval read from an old row may be 0 or huge.
    nextInterval = std::clamp(settings.PollingIntervalInSeconds, 5, 86400) * 1000;
    pollTimer.setTag(pollTag);
    watchTimer.setTag(watchTag);
}

// A timer must not outlive the dialog it reports to.
GasStationPollingMonitorDialog::~GasStationPollingMonitorDialog() { stopTimers(); }

void GasStationPollingMonitorDialog::windowOpening(WindowEvent*) {
    setTitle(u"Transaction Monitor");
    setSize(1200, 800);
    setCentered(1);
    setMaximized();
    result = 0;
    // Has to be false before the first pass, or the timers would not start at its end.
    closed = false;
    setUpButton(closeButton, u"Close", u"close.gif", this);
    setUpButton(refreshButton, u"Refresh", u"rebuilddatabase.gif", this);
    statusLabel.setText(qelString());
    statusLabel.setAlignment(qelAlignCenter);
    statusLabel.setForegroundColor(qelColor(158, 0, 0));
    setUpGrid(gasSales, u"Gas Sales");
    addColumn(gasSales, u"Date", u"Date", 1, qelAlignCenter, dateType);
    addColumn(gasSales, u"Time", u"Time", 1, qelAlignCenter, timeType);
    addColumn(gasSales, u"FuelPositionID", u"Fuel<br>Position", 1, qelAlignCenter, textType);
    addColumn(gasSales, u"FuelGradeID", u"Fuel<br>Grade ID", 1, qelAlignCenter, textType);
    addColumn(gasSales, u"FuelGradeSalesVolume", u"Volume", 1, qelAlignRight, numberType,
              FuelSale::gallonsDecimals);
    addColumn(gasSales, u"FuelGradeSalesAmount", u"Amount", 1, qelAlignRight, amountType);
    setUpGrid(storeSales, u"Store Sales");
    addColumn(storeSales, u"Date", u"Date", 1, qelAlignCenter, dateType);
    addColumn(storeSales, u"Time", u"Time", 1, qelAlignCenter, timeType);
    addColumn(storeSales, u"Description", u"Description", 2, qelAlignLeft, textType);
    addColumn(storeSales, u"RegularSellPrice", u"Regular<br>Price", 1, qelAlignRight, amountType);
    addColumn(storeSales, u"ActualSalesPrice", u"Sale<br>Price", 1, qelAlignRight, amountType);
    addColumn(storeSales, u"SellingUnits", u"Quantity", 1, qelAlignRight, textType);
    addColumn(storeSales, u"SalesAmount", u"Amount", 1, qelAlignRight, amountType);
    addColumn(storeSales, u"AdjustmentAmount", u"Adjustment", 1, qelAlignRight, amountType);
    setUpGrid(tenders, u"Tenders");
    addColumn(tenders, u"Date", u"Date", 1, qelAlignCenter, dateType);
    addColumn(tenders, u"Time", u"Time", 1, qelAlignCenter, timeType);
    addColumn(tenders, u"TenderCode", u"Tender<br>Code", 1, qelAlignLeft, textType);
    addColumn(tenders, u"TenderAmount", u"Tender<br>Amount", 1, qelAlignRight, amountType);
    setUpGrid(taxes, u"Taxes");
    addColumn(taxes, u"Date", u"Date", 1, qelAlignCenter, dateType);
    addColumn(taxes, u"Time", u"Time", 1, qelAlignCenter, timeType);
    addColumn(taxes, u"TaxLevelID", u"Tax<br>Level ID", 1, qelAlignCenter, textType);
    addColumn(taxes, u"TaxableSalesAmount", u"Taxable<br>Amount", 1, qelAlignRight, amountType);
    addColumn(taxes, u"TaxCollectedAmount", u"Tax<br>Amount", 1, qelAlignRight, amountType);

    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    // Column 3, 10 wide, is the gap between the grids: the left pair spans columns 0 to 2 and the
    // right pair columns 4 and 5.
    for (int c : {120, fill, fill, 10, fill, 120}) pane->addColumn(c);
    for (int r : {fill, 10, fill, 15, 30}) pane->addRow(r);
    pane->add(&gasSales, 0, 0, 3);
    pane->add(&storeSales, 0, 2, 3);
    pane->add(&tenders, 4, 0, 2);
    pane->add(&taxes, 4, 2, 2);
    pane->add(&refreshButton, 0, 4);
    pane->add(&statusLabel, 1, 4, 4);
    pane->add(&closeButton, 5, 4);

    // Needed apart from the pass, which reloads the grids only when it stored something; without
    // it the day's earlier rows would stay hidden.
    reloadGrids();
    // What waited in the folder while the monitor was closed is taken now.
    runPass();
}

void GasStationPollingMonitorDialog::watchInput() {
    // Works on a copy with forward slashes, so C:\in is watched as C:/in while the setting keeps
    // its own form.
    qelString input = settings.InputFolderPath;
    input.replaceAll(u"\\", u"/");
    watch.watch(input.toUtf8());
}

void GasStationPollingMonitorDialog::stopTimers() {
    pollTimer.stop();
    watchTimer.stop();
}

void GasStationPollingMonitorDialog::startTimers() {
    if (closed) return;
    // With the folder watched, the timer is the fallback; "Use File
    // Monitor" leaves it to the watch, but for files still being written.
    bool watched = watch.isWatching();
    // Unwatched, the poll timer always runs. Watched with "Use File Monitor" on, it runs only at
    // settleMillis. Regular intervals are at least 5000 ms, so 1000 can only mean that files are
    // waiting; settleMillis must stay below that minimum for this test to work.
    if (!watched || !settings.UseFileMonitor || nextInterval == settleMillis) pollTimer.start(this, nextInterval, 0);
    if (watched) watchTimer.start(this, watchMillis, 0);
}

void GasStationPollingMonitorDialog::timerFired(std::int64_t tag) {
    if (closed) return;
    // The watch timer ticks four times a second and goes on only if the folder changed; a poll
    // tick runs a pass regardless.
    if (tag == watchTag && !watch.changed()) return;
    runPass();
}

void GasStationPollingMonitorDialog::runPass() {
    // Declared first and so destroyed last: the timers restart after nextInterval has its new
    // value. If the window was closed meanwhile, startTimers returns without starting them.
    PassGuard guard(*this);
    NaxmlPassResult pass;
    try {
        pass = import.runPass();
    } catch (const std::exception&) {
        // The exception ends here, so one failed pass does not end the monitoring. The result
        // stays as constructed except for this text, and the status line and next interval are
        // still set.
        pass.lastFailure = u"The pass was stopped by an error.";
    }
    // A file still being written is looked at again soon.
    int regular = std::clamp(settings.PollingIntervalInSeconds, 5, 86400) * 1000;
    // With an interval of 30 and two files waiting, the next look comes after 1000 ms; once none
    // wait, it is back to 30000.
    nextInterval = pass.waiting > 0 ? settleMillis : regular;
    // The pass makes a missing folder; a folder made again is watched again.
    if (!watch.isWatching() && pass.folderProblem.isEmpty()) watchInput();
    // A pass that stored nothing leaves the grids and their selected rows alone.
    if (pass.records > 0) reloadGrids();
    statusLabel.setText(NaxmlImport::statusText(pass));
}

void GasStationPollingMonitorDialog::reloadGrids() {
    // The day is today's at every reload, also past midnight.
    qelString day;
    getTodayDate(day);
    // Maps a fuel type's key to its POS grade id, because a sale row carries only the key. If the
    // types cannot be loaded the map stays empty and the sales are still listed.
    std::map<std::u16string, qelString> gradeOf;
    std::vector<FuelType> types;
    if (FuelType::loadList(types))
        for (const FuelType& t : types) gradeOf[t.qeluid.cStr()] = t.MappedFuelGradeID;
    for (qelGrid* g : {&gasSales, &storeSales, &tenders, &taxes}) g->clearRows();
    for (const FuelSale& r : dayRows<FuelSale>(day))
        addRow(gasSales, r.EntryDate, r.EventTime, [&](int64_t row) {
            auto grade = gradeOf.find(r.FuelTypeID.cStr());
            gasSales.setCellValue(row, u"FuelPositionID", r.PositionID);
            // A sale whose fuel type is not in the map shows the type's key, so the row can still
            // be traced.
            gasSales.setCellValue(row, u"FuelGradeID", grade != gradeOf.end() ? grade->second : r.FuelTypeID);
            gasSales.setCellValue(row, u"FuelGradeSalesVolume", shownVolume(r.Gallons));
            gasSales.setCellValue(row, u"FuelGradeSalesAmount", money(r.Amount));
        });
    for (const GasStationStoreSale& r : dayRows<GasStationStoreSale>(day))
        addRow(storeSales, r.EntryDate, r.EventTime, [&](int64_t row) {
            storeSales.setCellValue(row, u"Description", r.Description);
            storeSales.setCellValue(row, u"RegularSellPrice", money(r.RegularPrice));
            storeSales.setCellValue(row, u"ActualSalesPrice", money(r.SalePrice));
            storeSales.setCellValue(row, u"SellingUnits", qelString::fromDouble(r.Quantity, 2));
            storeSales.setCellValue(row, u"SalesAmount", money(r.Amount));
            storeSales.setCellValue(row, u"AdjustmentAmount", money(r.AdjustmentAmount));
        });
    for (const TenderInfo& r : dayRows<TenderInfo>(day))
        addRow(tenders, r.EntryDate, r.EventTime, [&](int64_t row) {
            tenders.setCellValue(row, u"TenderCode", r.TenderName);
            tenders.setCellValue(row, u"TenderAmount", money(r.Amount));
        });
    for (const CollectedTax& r : dayRows<CollectedTax>(day))
        addRow(taxes, r.EntryDate, r.EventTime, [&](int64_t row) {
            taxes.setCellValue(row, u"TaxLevelID", r.TaxID);
            taxes.setCellValue(row, u"TaxableSalesAmount", money(r.TaxableAmount));
            taxes.setCellValue(row, u"TaxCollectedAmount", money(r.CollectedTaxAmount));
        });
    // Done last, when each grid has all its rows.
    for (qelGrid* g : {&gasSales, &storeSales, &tenders, &taxes}) showLast(*g);
}

int GasStationPollingMonitorDialog::windowClosing(WindowEvent* event) {
    // The close box and every other way out stop the polling first.
    closed = true;
    stopTimers();
    watch.stop();
    return qelDialog::windowClosing(event);
}

void GasStationPollingMonitorDialog::finish(int flag) {
    closed = true;
    stopTimers();
    // The result must be in place before the window closes, for the caller to read it.
    result = flag;
    closeWindow();
}

void GasStationPollingMonitorDialog::actionPerformed(ActionEvent* event) {
    const int64_t source = event->getSourceId();
    if (source == closeButton.getId()) finish(0);
    else if (source == refreshButton.getId()) runPass();
}
