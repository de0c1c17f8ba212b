/*
 * Prints rows of cells down the pages of one print job. After open, beginLine sets a row's flags,
 * addCell collects its cells and endLine prints it at y, starting a page when none is under way or
 * the row does not fit. Each new page draws the header rows from the top and the footer rows from
 * the bottom, which leaves the body between y and bodyBottom. Header and footer rows therefore
 * have to be added before the page that should show them; close ends the page and the job.
 */
#include "print/qelLinePrinter.h"

#include "print/ReportRowDrawing.h"
#include "ui/core/qelTheme.h"

namespace {

// A cell added before any row exists is dropped.
void appendToLastRow(std::vector<ReportRow>& rows, const ReportCell& cell) {
    if (!rows.empty()) rows.back().cells.push_back(cell);
}

}  // namespace

qelLinePrinter::qelLinePrinter() = default;

qelLinePrinter::~qelLinePrinter() { close(); }

bool qelLinePrinter::open() {
    if (isOpen) return true;
    int copies = 1;
    if (!printer.open(qelString(), copies)) return false;
    // The printable area less 5 percent on every side, from its own origin.
    const int w = printer.getPrintableWidth();
    const int h = printer.getPrintableHeight();
    // A width of 1000 gives margins of 50 and leaves 900 for the rows.
    const int mx = w * 5 / 100;
    const int my = h * 5 / 100;
    pageArea.setBounds(mx, my, w - 2 * mx, h - 2 * my);
    y = pageArea.y;
    bodyBottom = pageArea.getBottom();
    if (!printer.startDocument(qelString(jobTitle()))) {
        // Closes the printer opened above, since close would not end a document that never
        // started.
        release();
        return false;
    }
    isOpen = 1;
    return true;
}

// Header and footer rows are kept, so a later open prints them again.
void qelLinePrinter::release() {
    printer.close();
    isOpen = 0;
    pageStarted = 0;
}

bool qelLinePrinter::getPageArea(qelRect& rect) {
    if (!isOpen) return false;
    rect = pageArea;
    return true;
}

void qelLinePrinter::addPageHeaderRow(int box, int underline, int rule) {
    pageHeaderRows.emplace_back();
    pageHeaderRows.back().setFlags(box, underline, rule);
}

void qelLinePrinter::addPageFooterRow(int box, int underline, int rule) {
    pageFooterRows.emplace_back();
    pageFooterRows.back().setFlags(box, underline, rule);
}

void qelLinePrinter::addPageHeaderRow(const ReportRow& row) { pageHeaderRows.push_back(row); }

void qelLinePrinter::addPageFooterRow(const ReportRow& row) { pageFooterRows.push_back(row); }

void qelLinePrinter::addPageHeaderCell(const qelString& text, int widthWeight, int alignment, int displayType,
                                       qelColor backgroundColor, qelColor textColor, const qelString& fontName,
                                       int fontSize, int bold, int italic, int box, int underline) {
    appendToLastRow(pageHeaderRows, ReportCell::make(text, widthWeight, alignment, displayType, backgroundColor,
                                                     textColor, fontName, fontSize, bold, italic, box, underline));
}

void qelLinePrinter::addPageFooterCell(const qelString& text, int widthWeight, int alignment, int displayType,
                                       qelColor backgroundColor, qelColor textColor, const qelString& fontName,
                                       int fontSize, int bold, int italic, int box, int underline) {
    appendToLastRow(pageFooterRows, ReportCell::make(text, widthWeight, alignment, displayType, backgroundColor,
                                                     textColor, fontName, fontSize, bold, italic, box, underline));
}

void qelLinePrinter::beginLine(int box, int underline, int rule) {
    currentRow.setFlags(box, underline, rule);
    currentRow.cells.clear();
}

void qelLinePrinter::addCell(const qelString& text, int widthWeight, int alignment, int displayType,
                             qelColor backgroundColor, qelColor textColor, const qelString& fontName, int fontSize,
                             int bold, int italic, int box, int underline) {
    addCell(ReportCell::make(text, widthWeight, alignment, displayType, backgroundColor, textColor, fontName, fontSize,
                             bold, italic, box, underline));
}

void qelLinePrinter::addCell(const ReportCell& cell) { currentRow.cells.push_back(cell); }

void qelLinePrinter::endLine() {
    printRow();
    // The flags stay, so further lines can follow without beginLine and look the same.
    currentRow.cells.clear();
}

void qelLinePrinter::addBlankLine() {
    // Drops any cells not yet printed and clears the flags for the lines that follow.
    beginLine(0, 0, 0);
    printRow();
}

bool qelLinePrinter::printRow() {
    if (!isOpen) return false;
    int height = 0;
    if (pageStarted) {
        const int h = measureReportRow(&printer, currentRow.cells);
        // With y at 900 and bodyBottom at 930, a row 30 high still fits; one of 31 goes to the
        // next page.
        if (y + h <= bodyBottom) {
            drawReportRow(&printer, y, pageArea.x, pageArea.width, currentRow, currentRow.cells, height);
            y += height;
            return true;
        }
        printer.endPage();
        pageStarted = 0;
    }
    // Pages start only when a row needs one, so a page that is exactly full is not followed by an
    // empty one.
    if (!startNewPage()) return false;
    // The first body row of a page goes under the header rows whatever its height.
    drawReportRow(&printer, y, pageArea.x, pageArea.width, currentRow, currentRow.cells, height);
    y += height;
    return true;
}

bool qelLinePrinter::startNewPage() {
    if (!printer.startPage()) return false;
    pageStarted = 1;
    y = pageArea.y;
    for (const ReportRow& row : pageHeaderRows) {
        int height = 0;
        // Passing true lets a heading too wide for its cell shrink; footer and body rows keep
        // their sizes.
        drawReportRow(&printer, y, pageArea.x, pageArea.width, row, row.cells, height, true);
        y += height;
    }
    drawFooterRows();
    return true;
}

void qelLinePrinter::drawFooterRows() {
    // Starts again from the page's bottom, or each page would lose the footer's height once more.
    bodyBottom = pageArea.getBottom();
    // Goes from the last row to the first, so the rows read in the order they were added. With the
    // bottom at 950 and rows 20 and 30 high, the second is drawn at 920 and the first at 900,
    // where the body then ends.
    for (auto row = pageFooterRows.rbegin(); row != pageFooterRows.rend(); ++row) {
        const int h = measureReportRow(&printer, row->cells);
        int height = 0;
        drawReportRow(&printer, bodyBottom - h, pageArea.x, pageArea.width, *row, row->cells, height);
        bodyBottom -= height;
    }
}

bool qelLinePrinter::close() {
    if (isOpen && pageStarted) {
        // Prints a line that was begun but not ended. Without a page under way such cells are not
        // printed.
        if (!currentRow.cells.empty()) printRow();
        printer.endPage();
    }
    if (isOpen) printer.endDocument();
    release();
    return true;
}

void printPlainText(const qelString& text, int wrapLines) {
    if (text.isEmpty()) return;
    qelLinePrinter printer;
    // Nothing is printed when the printer does not open.
    if (!printer.open()) return;
    qelRect area;
    printer.getPageArea(area);
    std::vector<qelString> lines;
    if (wrapLines) {
        // Splits for the width of the page area; without wrapping the whole text becomes a single
        // row.
        printer.getGraphics().splitTextIntoLines(text, lines, area);
    } else {
        lines.push_back(text);
    }
    printer.beginLine(0, 0, 0);
    for (const qelString& line : lines) {
        // The only cell in its row takes the full width, whatever positive weight it has: 100 *
        // width / 100.
        printer.addCell(line, 100, 0, 1, themeComponentBackgroundColor(), themeComponentForegroundColor(),
                        qelString(u"ARIAL"), 9, 0, 0, 0, 0);
        printer.endLine();
    }
    printer.close();
}
