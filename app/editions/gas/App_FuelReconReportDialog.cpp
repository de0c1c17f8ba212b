/*
 * Shows one fuel type's reconciliation for a month in a read-only grid. The constructor looks up
 * the type's name and defines the columns; the figures are computed once, when the window opens,
 * and copied into a row per entry. Nothing is written back, so the result only tells how the
 * window was closed.
 */
#include "app/editions/gas/App_FuelReconReportDialog.h"

#include "app/editions/gas/FuelSalesLines.h"
#include "app/shell/GridSelection.h"
#include "foundation/qelDateTime.h"
#include "records/FuelSale.h"
#include "records/FuelType.h"
#include "ui/core/ActionEvent.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelTablePanel.h"

namespace {

// Fixes the settings that the columns share, so that callers choose only key, caption, alignment
// and type.
void addColumn(qelGrid& grid, const char16_t* key, const char16_t* caption, int alignment, int type) {
    grid.addColumn(key, caption, 1, alignment, 0, type, qelString(), 9, FuelSale::gallonsDecimals,
                   qelColor(255, 255, 255), qelColor(0, 0, 0), 1, 0, 0, 1, 0, qelString(), qelString(), 255);
}

}  // namespace

App_FuelReconReportDialog::App_FuelReconReportDialog(int y, int m, const qelString& id)
    : fuelTypeId(id), year(y), month(m) {
    FuelType type;
    // If the type is not found the name stays empty and the titles lack it; the figures still go
    // by the id.
    if (type.loadByUid(fuelTypeId)) fuelTypeName = type.Name;
    fuelTypeName.makeUpper();
    setTitle(u"Fuel Recon Report");
    setUpButton(closeButton, u"Close", u"ok.gif", this);
    grid.setTitle(fuelTypeName + u" FUEL RECON REPORT");
    grid.setShowRowNumbers(0);
    grid.setReadOnly(1);
    addColumn(grid, u"Date", u"DATE", qelAlignCenter, 7);
    // The first element is spelled out as a pair to give the list its type; the bare braces after
    // it convert to that.
    for (auto [key, caption] : {std::pair{u"Starting", u"Starting"}, {u"Sold", u"Sold"}, {u"Purchased", u"Purchased"},
                                {u"Ending", u"Ending"}, {u"StickReading", u"Stick<br>Reading"},
                                {u"Difference", u"Diff"}})
        addColumn(grid, key, caption, qelAlignRight, 6);
}

App_FuelReconReportDialog::~App_FuelReconReportDialog() = default;

void App_FuelReconReportDialog::windowOpening(WindowEvent*) {
    setSize(1200, 700);
    setCentered(1);
    result = 0;
    qelTablePanel* pane = getContentPane();
    pane->setInsets(20, 20, 20, 20);
    pane->addColumn(qelTablePanel::fillSize);
    pane->addColumn(120);
    for (int r : {qelTablePanel::fillSize, 15, 30}) pane->addRow(r);
    pane->add(&grid, 0, 0, 2);
    pane->add(&closeButton, 1, 2);
    std::vector<FuelReconEntry> entries;
    computeFuelRecon(year, month, fuelTypeId, entries);
    // Leaves the plain title from the constructor, and keeps front() and back() below from being
    // called on an empty vector.
    if (entries.empty()) return;
    grid.clearRows();
    // The range shown is that of the first and last entry, so it relies on the entries being in
    // date order.
    grid.setTitle(fuelTypeName + u" FUEL RECON REPORT  (" + formatDisplayDate(entries.front().date) + u" - " +
                  formatDisplayDate(entries.back().date) + u")");
    for (const FuelReconEntry& e : entries) {
        int64_t row = grid.addRow(1);
        // A negative index means that no row was added, so there are no cells to fill.
        if (row < 0) continue;
        grid.setCellValue(row, u"Date", e.date);
        grid.setCellValue(row, u"Starting", shownVolume(e.starting));
        grid.setCellValue(row, u"Sold", shownVolume(e.sold));
        grid.setCellValue(row, u"Purchased", shownVolume(e.purchased));
        grid.setCellValue(row, u"Ending", shownVolume(e.ending));
        // A reading not taken stays empty, and so does its difference.
        if (!e.hasStickReading) continue;
        grid.setCellValue(row, u"StickReading", shownVolume(e.stickReading));
        grid.setCellValue(row, u"Difference", shownVolume(e.difference));
    }
    grid.setSelectedRow(0);
}

void App_FuelReconReportDialog::finish(int flag) {
    result = flag;
    closeWindow();
}

void App_FuelReconReportDialog::actionPerformed(ActionEvent* event) {
    // Close ends with 1, the same result as acceptPressed.
    if (event->getSourceId() == closeButton.getId()) finish(1);
}
