// Export and printing of the table: the exports write the visible columns
// with list cells as their stored keys; the printout takes every column.

#include "foundation/qelDateTime.h"
#include "print/qelGenericReport.h"
#include "ui/tables/qelCellText.h"
#include "ui/tables/qelRowExport.h"
#include "ui/tables/qelTable.h"

namespace {

// Feeds the table's rows to the export writers and the report. The exports wrap the table in a
// TableRows for the length of one call, and the writer pulls captions and cells through it by row
// and column number. Printing does not use the adapter: it walks the recordset from the first row
// and fills the report itself.
class TableRows : public qelExportSource {
public:
    explicit TableRows(qelTable& t) : table(t) {}
    int64_t exportRowCount() override { return table.getRecordCount(); }
    int exportColumnCount() override { return table.getVisibleColumnCount(); }
    qelString exportCaption(int column) override { return table.getColumn(column).caption; }
    void exportCell(int64_t row, int column, qelString& text, bool& numeric) override {
        const qelTable::ListBaseColumn& c = table.getColumn(column);
        table.getCellValue(row, c.name, text);
        numeric = c.type == qelTable::Number;
    }

private:
    qelTable& table;
};

}  // namespace

void qelTable::exportToExcel() {
    TableRows rows(*this);
    qelRowExport::toWorkbooks(*this, rows, WorkbookRows);
}

void qelTable::exportToPipeText() {
    TableRows rows(*this);
    qelRowExport::toPipeText(*this, rows);
}

void qelTable::print() {
    refreshCount();
    int64_t row = 0;
    // An empty table prints nothing, not even a header.
    if (!moveToFirstRow(row)) return;
    qelGenericReport report;
    qelString today;
    getTodayDate(today);
    report.setHeader(formatDisplayDate(today), title, qelString());
    for (int i = 0; i < 4; ++i) report.setLeftLine(i + 1, reportTexts[i]);
    // Hidden columns are added too, with the width 0 that addColumn gave them.
    for (const ListBaseColumn& c : columns) report.addItem(c.caption, c.width, 4);
    do {
        for (const ListBaseColumn& c : columns) {
            qelString text;
            if (!c.showTotal) {
                getCellValue(currentRow, c.name, text);
                if (c.type == List) {
                    // Starting from the stored key keeps it in print if no lookup text is found.
                    qelString shown = text;
                    if (getLookupText(c.name, text, shown)) text = shown;
                } else {
                    text = qelCellText::printForm(c.type, text);
                }
            }
            // The caption ties the cell to its report column, so it must be the same text that was
            // given to addItem.
            report.setCell(c.caption, text);
        }
        report.printRow();
    } while (moveToNextRow(row));
    report.clear();
}
