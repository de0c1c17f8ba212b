// Export and printing of the data grid: every column goes to the exports,
// the leading visible ones to the printout.

#include "foundation/qelDateTime.h"
#include "print/qelGenericReport.h"
#include "ui/tables/qelCellText.h"
#include "ui/tables/qelGrid.h"
#include "ui/tables/qelRowExport.h"

namespace {

// The grid's rows as the exports read them: lookup cells as their display
// text, decimal cells as numbers.
class GridRows : public qelExportSource {
public:
    explicit GridRows(qelGrid& g) : grid(g) {}
    // Asks for the full count and not the known one, because the export walks the rows by number
    // from the first: rows shown from the end have to be counted before those numbers hold.
    int64_t exportRowCount() override { return grid.countAllRows(); }
    int exportColumnCount() override { return grid.getColumnCount(); }
    qelString exportCaption(int column) override { return grid.getColumn(column).caption; }
    void exportCell(int64_t row, int column, qelString& text, bool& numeric) override {
        const GridColumn& c = grid.getColumn(column);
        grid.getCellValue(row, c.name, text);
        // The cell holds the lookup key; the call reads it from text and puts the display text in
        // its place.
        if (c.type == qelGridLookup) grid.getLookupText(c.name, text, text);
        numeric = c.type == qelGridDecimal;
    }

private:
    qelGrid& grid;
};

}  // namespace

void qelGrid::exportToExcel() {
    GridRows rows(*this);
    qelRowExport::toWorkbooks(*this, rows, WorkbookRows);
}

void qelGrid::exportToPipeText() {
    GridRows rows(*this);
    qelRowExport::toPipeText(*this, rows);
}

// Returns 0 without building a report when no column is visible or there are no rows, and 1 once
// the rows are printed.
int qelGrid::print(int, int) {
    const int n = getVisibleColumnCount();
    const int64_t count = countAllRows();
    if (n == 0 || count <= 0) return 0;
    qelGenericReport report;
    qelString today;
    getTodayDate(today);
    report.setHeader(formatDisplayDate(today), title, qelString());
    reportTexts[0].trim();
    if (!reportTexts[0].isEmpty()) {
        int line = 1;
        for (int i = 0; i < 3; ++i)
            if (!reportTexts[i].isEmpty()) report.setLeftLine(line++, reportTexts[i]);
    }
    if (!reportTexts[3].isEmpty()) {
        int line = 1;
        for (int i = 3; i < 6; ++i)
            if (!reportTexts[i].isEmpty()) report.setRightLine(line++, reportTexts[i]);
    }
    for (int c = 0; c < n; ++c) {
        const GridColumn& col = columns[static_cast<size_t>(c)];
        report.addItem(col.caption, col.width, col.alignment);
    }
    for (int64_t row = 0; row < count; ++row) {
        for (int c = 0; c < n; ++c) {
            const GridColumn& col = columns[static_cast<size_t>(c)];
            qelString text;
            getCellValue(row, col.name, text);
            if (col.type == qelGridLookup)
                getLookupText(col.name, text, text);
            else
                text = qelCellText::printForm(col.type, text);
            // Cells are matched to the report's items by caption, so this has to be the same
            // caption that addItem was given.
            report.setCell(col.caption, text);
        }
        report.printRow();
    }
    report.clear();
    return 1;
}
