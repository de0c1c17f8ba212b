// The printout of the multi-section grid on the report printer: the header
// lines and the title on the first page, then every section below the one
// before, each row of each group, a new page when a row no longer fits.

#include "foundation/qelApplication.h"
#include "foundation/qelServices.h"
#include "print/qelPrinter.h"
#include "print/qelReportPrinting.h"
#include "ui/tables/qelCellText.h"
#include "ui/tables/qelColumnShares.h"
#include "ui/tables/qelMultiGrid.h"

namespace {
const qelColor kBlack(0, 0, 0);
const qelColor kFrame(72, 72, 72);
}  // namespace

// The state one print run carries from row to row. y is the top of the next line to print and
// moves down as rows are printed. lineHeight and extra are set only once the font is chosen, and
// makeRoom() and printRow() depend on them.
struct qelMultiGrid::PrintState {
    qelPrinter printer;
    qelRect page;
    int lineHeight = 0;
    int extra = 0;
    int y = 0;
    int bandLeft() const { return page.x + 10; }
    int bandWidth() const { return page.width - 20; }
    // The page break before a row; false when the next page cannot start.
    bool makeRoom() {
        if (y + lineHeight <= page.getBottom() - 1) return true;
        printer.endPage();
        if (!printer.startPage()) {
            // The document is already aborted when false is returned, so print() simply returns
            // and must not end the document as well.
            printer.abortDocument();
            return false;
        }
        y = page.y + 1;
        return true;
    }
    void text(const qelString& t, const qelRect& r, int alignment) {
        printer.setTextColor(kBlack);
        printer.drawTextInRect(t, r, alignment, 1, 1);
    }
};

void qelMultiGrid::print() {
    if (sections.empty()) return;
    PrintState p;
    if (!startReportDocument(p.printer, p.page)) return;
    if (!p.printer.startPage()) {
        p.printer.abortDocument();
        return;
    }
    qelPrinterSetup setup;
    getApplication().getReportPrinterSetup(setup);
    p.printer.setFont(setup.fontName, static_cast<int>(setup.fontSize), 0, 0, 0);
    // Measured after setFont(), since the height depends on the font. With a line height of 20,
    // lineHeight is 22 and extra is 22 * 25 / 100 = 5.
    p.lineHeight = p.printer.getLineHeight() + 2;
    p.extra = p.lineHeight * 25 / 100;
    p.y = p.page.y + 1;
    // Six header lines, then the title as the seventh. An empty one takes no space; a printed one
    // leaves a line's height free below it.
    for (int i = 0; i < 7; ++i) {
        const qelString& line = i < 6 ? headerLines[i] : title;
        if (line.isEmpty()) continue;
        const qelRect r(p.bandLeft(), p.y, p.bandWidth(), p.lineHeight);
        p.text(line, r, 4);
        p.y = r.getBottom() + p.lineHeight;
    }
    for (Section& s : sections) {
        for (const Row& row : s.rows) {
            if (!p.makeRoom()) return;
            if (row.isBlank) {
                p.y += p.lineHeight;
                continue;
            }
            const Group* group = groupInSection(s, row.groupKey);
            if (group) {
                printRow(p, *group, row);
            } else {
                // A row whose group is not found prints nothing but still moves y down by an
                // ordinary row.
                p.y = qelRect(p.bandLeft(), p.y, p.bandWidth(), p.lineHeight).getBottom();
            }
        }
        p.y += p.lineHeight;
    }
    p.printer.endPage();
    p.printer.endDocument();
}

void qelMultiGrid::printRow(PrintState& p, const Group& group, const Row& row) {
    qelRect r(p.bandLeft(), p.y, p.bandWidth(), p.lineHeight);
    std::vector<int> weights;
    for (const Column& c : group.columns) weights.push_back(c.widthWeight);
    const std::vector<int> widths = qelColumnShares::widths(weights, r.width);
    std::vector<qelRect> columns;
    int x = r.x;
    for (size_t j = 0; j < group.columns.size(); ++j) {
        // The last column ignores its computed share and takes what is left up to the right edge,
        // so the row is filled whatever the shares add up to.
        const int w = j + 1 == group.columns.size() ? r.getRight() - x : widths[j];
        columns.emplace_back(x, 0, w, 0);
        x = columns.back().getRight() + 1;
    }
    // r is captured by reference, so a cell gets the height r has at the time of the call. That is
    // why the column header branch enlarges r before it prints its cells.
    auto cell = [&](size_t j) { return qelRect(columns[j].x, r.y, columns[j].width, r.height); };
    auto printCell = [&](size_t j, const qelString& text) {
        const Column& c = group.columns[j];
        if (!text.isEmpty()) p.text(qelCellText::padAligned(text, c.alignment), cell(j), c.alignment);
    };
    if (row.isTitle) {
        r.height += p.extra;
        p.printer.fillRectWithColor(r, qelColor(255, 255, 255));
        p.text(qelString(u" ") + group.name, r, 0);
        p.printer.drawRectWithColor(r, kFrame);
    } else if (row.isColumnHeader) {
        r.height += p.extra;
        p.printer.fillRectWithColor(r, qelColor(231, 231, 231));
        for (size_t j = 0; j < group.columns.size(); ++j) printCell(j, group.columns[j].name);
        p.printer.drawRectWithColor(r, kFrame);
        // Added after the frame is drawn, so it becomes a gap below it: with lineHeight 22 and
        // extra 5 the frame is 27 high and y moves on by about 32.
        r.height += p.extra;
    } else if (row.isTotal) {
        for (size_t j = 0; j < group.columns.size(); ++j)
            if (group.columns[j].hasTotal) printCell(j, group.columns[j].totalText());
    } else {
        // A row may hold fewer cells than its group has columns; the remaining columns stay empty.
        for (size_t j = 0; j < group.columns.size() && j < row.cells.size(); ++j) printCell(j, row.cells[j]);
    }
    p.y = r.getBottom();
}
