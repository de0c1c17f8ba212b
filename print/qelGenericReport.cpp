/*
 * Collects one row of cells at a time and prints it at y, the running position on the page. The
 * first printRow opens the printer and starts a page; a row that no longer fits finishes that page
 * and starts the next. Captions, title, page number and the other fixed texts are drawn last, when
 * a page is finished, so endReport or clear must follow the last row. Columns have to be added
 * before the rows that use them.
 */
#include "print/qelGenericReport.h"

#include "print/ReportRowDrawing.h"
#include "print/qelReportPrinting.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"
#include "ui/core/qelTranslation.h"

namespace {

constexpr int maxCaptionLines = 3;
constexpr int maxPaddingPerCall = 1000;
constexpr int footerGap = 20;

int bottomOf(const qelRect& r) { return r.y + r.height - 1; }

}  // namespace

qelGenericReport::qelGenericReport() { qelComponent::className = className(); }

qelGenericReport::~qelGenericReport() { clear(); }

void qelGenericReport::paint(qelDrawable* g, const qelRect& area) {
    if (!g) return;
    g->clearRect(area);
    g->setFont(defaultFontName(), defaultFontSize(), 1, 0, 0);
}

void qelGenericReport::mousePressed(MouseEvent*) { requestFocus(); }

void qelGenericReport::mouseDoubleClicked(MouseEvent*) { requestFocus(); }

void qelGenericReport::setHeader(const qelString& topLineText, const qelString& titleText,
                                 const qelString& footerLineText) {
    topLine = topLineText;
    title = translateText(titleText);
    footerLine = footerLineText;
}

void qelGenericReport::setLeftLine(int n, const qelString& text) {
    if (n >= 1 && n <= infoLineCount) leftLines[n - 1] = text;
}

void qelGenericReport::setRightLine(int n, const qelString& text) {
    if (n >= 1 && n <= infoLineCount) rightLines[n - 1] = text;
}

void qelGenericReport::addItem(const qelString& caption, int widthWeight, int alignment) {
    qelGenericReportItem item;
    item.key = caption;
    item.widthWeight = widthWeight;
    item.alignment = alignment;
    // The key keeps the whole caption, separators included, and setCell must be given it in that
    // form.
    caption.split(item.captionLines, qelString(u"<br>"));
    columns.push_back(item);
}

void qelGenericReport::setCell(const qelString& key, const qelString& text) {
    for (size_t i = 0; i < columns.size(); ++i) {
        if (!columns[i].key.equalsNoCase(key)) continue;
        // The first cell set fills the row with blanks, so cells can come in any order and those
        // not set print blank.
        for (int added = 0; rowTexts.size() < columns.size() && added < maxPaddingPerCall; ++added)
            rowTexts.push_back(qelString(u" "));
        if (i < rowTexts.size()) rowTexts[i] = text;
        return;
    }
}

bool qelGenericReport::openPrinter() {
    if (isOpen) return true;
    // Stays set until clear, so a refusal is not followed by a new attempt for each remaining row.
    if (printerRefused) return false;
    if (!startReportDocument(printer, pageRect)) {
        printerRefused = 1;
        return false;
    }
    isOpen = 1;
    pageNumber = 1;
    return true;
}

bool qelGenericReport::startPage() {
    if (pageStarted) return true;
    if (!printer.startPage()) return false;
    printer.setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    lineHeight = printer.getLineHeight(qelString()) + 4;
    layOutRegions();
    pageStarted = 1;
    // Makes each page lay its columns out anew, taking in those added since.
    columnsLaidOut = 0;
    return true;
}

void qelGenericReport::layOutRegions() {
    // Head regions are stacked downwards, foot regions upwards. With a page at y 0, 1000 high, a
    // line height of 20 and one-line captions, the title band starts at 139, the caption band at
    // 178 and the rows at 237; the page number stands at 959, the footer at 919 and the column
    // footer band at 879. A row then fits while its top is at most 840.
    const int X = pageRect.x, W = pageRect.width, h = lineHeight;
    topRect.setBounds(X, pageRect.y + h, W, h);
    int top = bottomOf(topRect) + 1;
    for (int n = 0; n < infoLineCount; ++n) {
        leftRects[n].setBounds(X, top, W / 2, h);
        top = bottomOf(leftRects[n]) + 1;
    }
    for (int n = 0; n < infoLineCount; ++n)
        rightRects[n].setBounds(leftRects[0].getRight(), leftRects[n].y, leftRects[0].width, h);
    titleBand.setBounds(X, bottomOf(leftRects[infoLineCount - 1]) + h, W, 2 * h);
    captionBand.setBounds(X, bottomOf(titleBand), W, (captionLineCount() + 1) * h);
    pageNumberRect.setBounds(X, bottomOf(pageRect) - 2 * h, W, h);
    footerRect.setBounds(X, pageNumberRect.y - 2 * h, W, h);
    columnFooterBand.setBounds(X, footerRect.y - 2 * h, W, h);
    y = bottomOf(captionBand) + h;
}

int qelGenericReport::captionLineCount() const {
    int most = 1;
    for (const qelGenericReportItem& column : columns)
        if (static_cast<int>(column.captionLines.size()) > most) most = static_cast<int>(column.captionLines.size());
    return most < maxCaptionLines ? most : maxCaptionLines;
}

void qelGenericReport::layOutColumns() {
    int sum = 0;
    for (const qelGenericReportItem& column : columns) sum += column.widthWeight;
    const int count = static_cast<int>(columns.size());
    int left = pageRect.x;
    // Widths are rounded down: three equal weights over 1000 give 333 each and leave 1 unused at
    // the right. Without columns the loop does not run, so count is never a zero divisor.
    for (qelGenericReportItem& column : columns) {
        // Weights that add up to nothing share the width equally.
        const int width = sum > 0 ? column.widthWeight * pageRect.width / sum : pageRect.width / count;
        column.x = left;
        column.right = left + width - 1;
        left += width;
    }
    columnsLaidOut = 1;
}

void qelGenericReport::printRow() {
    if (!openPrinter() || !startPage()) {
        rowTexts.clear();
        return;
    }
    if (!columnsLaidOut) layOutColumns();
    const int h = lineHeight;
    if (y + h - 1 > columnFooterBand.y - footerGap) {
        // This draws the current page number, so the number may rise only afterwards.
        finishPage();
        printer.endPage();
        pageStarted = 0;
        ++pageNumber;
        if (!startPage()) {
            rowTexts.clear();
            return;
        }
        // The new page reset columnsLaidOut after the check above had already passed.
        layOutColumns();
    }
    printer.setTextColor(qelColor(0, 0, 0));
    for (size_t i = 0; i < columns.size() && i < rowTexts.size(); ++i) {
        const qelGenericReportItem& column = columns[i];
        drawText(rowTexts[i], qelRect(column.x, y, column.right - column.x + 1, h), column.alignment);
    }
    // One less than the line height, so adjoining rows overlap by one unit.
    y = y + h - 1;
    rowTexts.clear();
}

void qelGenericReport::drawText(const qelString& text, const qelRect& rect, int alignment) {
    printer.drawTextInRect(literalText(text), rect, alignment, 1, 1);
}

// Runs after the page's rows, so it shows the title and lines as they stand now, not as they were
// when the page began.
void qelGenericReport::finishPage() {
    if (!isOpen || !pageStarted) return;
    printer.setTextColor(qelColor(0, 0, 0));
    drawText(topLine, topRect, 4);
    for (int n = 0; n < infoLineCount; ++n) {
        drawText(qelString(u"  ") + leftLines[n], leftRects[n], 0);
        drawText(rightLines[n] + u"  ", rightRects[n], 2);
    }
    drawText(title, titleBand, 4);
    drawCaptions();
    drawText(qelString::fromInt(pageNumber), pageNumberRect, 4);
    drawText(footerLine, footerRect, 4);
    drawRules();
}

void qelGenericReport::drawCaptions() {
    for (const qelGenericReportItem& column : columns) {
        int lineY = captionBand.y + lineHeight / 2;
        int drawn = 0;
        for (const qelString& line : column.captionLines) {
            // The limit counts drawn lines only; empty ones take no room.
            if (drawn == maxCaptionLines) break;
            if (line.isEmpty()) continue;
            drawText(line, qelRect(column.x, lineY, column.right - column.x + 1, lineHeight), column.alignment);
            lineY += lineHeight;
            ++drawn;
        }
    }
}

void qelGenericReport::drawRules() {
    const int left = pageRect.x, right = pageRect.x + pageRect.width;
    // The caption band begins on the title band's last line, so the two share one rule.
    for (const qelRect* band : {&titleBand, &captionBand, &columnFooterBand}) {
        printer.drawLine(left, band->y, right, band->y);
        printer.drawLine(left, bottomOf(*band), right, bottomOf(*band));
    }
}

bool qelGenericReport::endReport() {
    if (!isOpen) return true;
    if (pageStarted) {
        finishPage();
        printer.endPage();
    }
    if (!printer.endDocument()) printer.abortDocument();
    isOpen = pageStarted = columnsLaidOut = 0;
    return true;
}

void qelGenericReport::clear() {
    // Must come first, because the last page's captions are drawn from the columns. The header,
    // footer and information lines are kept.
    endReport();
    columns.clear();
    rowTexts.clear();
    printerRefused = 0;
    pageNumber = 1;
}
