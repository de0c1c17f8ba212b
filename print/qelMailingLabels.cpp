/*
 * Lays labels out on a grid and draws them either as a screen preview or on a printer, with one
 * cell walk, forEachCell, serving both. Labels wait in a list that paint only reads, while
 * printLabels counts down their copies and removes the finished ones. Printing needs openPrinter
 * first, since printLabels does nothing without an open document, and closePrinter afterwards to
 * end that document. Both outputs go through drawCell, which picks the drawing by the kind of
 * label and leaves out the frames on paper.
 */
#include "print/qelMailingLabels.h"

#include "print/BarcodeDrawer.h"
#include "ui/core/MouseEvent.h"
#include "ui/core/qelFont.h"

namespace {

const qelColor black(0, 0, 0);

// The page of the preview is always this many pixels high.
constexpr double previewPageHeight = 1100;

// Multiplies before dividing, so 57 gives 570 / 100 = 5; lengths under 10 give 0, which means no
// inset at all.
int tenth(int length) { return length * 10 / 100; }

}  // namespace

qelMailingLabels::qelMailingLabels() {
    // The static className() of this class hides the base member of the same name, so the member
    // has to be qualified.
    qelComponent::className = className();
    setDefaults();
    labelFontName = defaultFontName();
}

qelMailingLabels::~qelMailingLabels() {
    // Labels not yet printed are dropped; a document still open is then ended rather than left
    // pending.
    labels.clear();
    closePrinter();
}

void qelMailingLabels::setDefaults() {
    // Lengths are in inches, but forEachCell uses them only as fractions of pageWidth and
    // pageHeight, so the page size must be in the same unit as the margins and gaps.
    marginLeft = 0.19;
    marginRight = 0.19;
    marginTop = 0.5;
    marginBottom = 0.5;
    columnsPerPage = 3;
    rowsPerPage = 10;
    horizontalSpacing = 0.12;
    verticalSpacing = 0;
    pageHeight = 11;
    pageWidth = 8.5;
    repaint();
}

void qelMailingLabels::addLabel(const qelString& text, int barcodeType, int copies, const qelString& caption) {
    MailingLabel label;
    label.hasBarcode = 1;
    label.text = text;
    label.barcodeType = barcodeType;
    label.caption = caption;
    // A negative count passes unchanged and fills one cell, because both the preview and the
    // printing move on once the count is reached or used up.
    label.copies = copies == 0 ? 1 : copies;
    labels.push_back(label);
    repaint();
}

int qelMailingLabels::openPrinter() {
    if (!printerOpen) {
        int copies = 0;
        // The empty name brings up the print dialog. If the document does not start, printerOpen
        // stays 0 and the next call opens afresh, as the printer releases its old device first.
        if (printer.open(qelString(), copies) && printer.startDocument()) printerOpen = 1;
    }
    return printerOpen;
}

void qelMailingLabels::closePrinter() {
    if (!printerOpen) return;
    // A document that cannot be ended properly is aborted. The printer object keeps its device
    // until it is opened again or destroyed.
    if (!printer.endDocument()) printer.abortDocument();
    printerOpen = 0;
}

void qelMailingLabels::forEachCell(double w, double h, double x0, double y0,
                                   const std::function<bool(const qelRect&)>& visit) const {
    // Scales inches to the units of w and h. With the default sizes and w = 850, the margins are
    // 19 and the gap 12, so a cell is (850 - 38 - 24) / 3 = 262.67 wide.
    const double left = marginLeft * w / pageWidth, right = marginRight * w / pageWidth;
    const double gapX = horizontalSpacing * w / pageWidth;
    const double top = marginTop * h / pageHeight, bottom = marginBottom * h / pageHeight;
    const double gapY = verticalSpacing * h / pageHeight;
    const double cellWidth = (w - left - right - (columnsPerPage - 1) * gapX) / columnsPerPage;
    const double cellHeight = (h - top - bottom - (rowsPerPage - 1) * gapY) / rowsPerPage;
    // Positions add up as doubles and are cut to whole units only in each rectangle, so rounding
    // does not build up across the sheet: from x0 = 0 the columns above start at 19, 293 and 568.
    double rowY = y0 + top;
    for (int r = 0; r < rowsPerPage; ++r, rowY += cellHeight + gapY) {
        double columnX = x0 + left;
        for (int c = 0; c < columnsPerPage; ++c, columnX += cellWidth + gapX) {
            qelRect cell(static_cast<int>(columnX), static_cast<int>(rowY), static_cast<int>(cellWidth),
                         static_cast<int>(cellHeight));
            if (!visit(cell)) return;
        }
    }
}

// --- drawing one cell ---

void qelMailingLabels::drawCell(qelDrawable* g, const MailingLabel& label, const qelRect& cell, bool onScreen) {
    // The image flag wins when a label has both flags set.
    if (label.isImage)
        drawImageLabel(g, label, cell);
    else if (label.hasBarcode)
        drawBarcodeLabel(g, label, cell, onScreen);
    else
        drawTextLabel(g, label, cell, onScreen);
}

void qelMailingLabels::drawImageLabel(qelDrawable* g, const MailingLabel& label, const qelRect& cell) {
    const int left = cell.x + tenth(cell.width), top = cell.y + tenth(cell.height);
    const int right = cell.getRight() - tenth(cell.width), bottom = cell.getBottom() - tenth(cell.height);
    qelRect box(left, top, right - left + 1, bottom - top + 1);
    // The insets can use up a very small cell; nothing is drawn then.
    if (box.width <= 0 || box.height <= 0) return;
    qelRect used;
    g->drawImage(label.text, box, 0, used, qelAlignCenter);
}

void qelMailingLabels::drawBarcodeLabel(qelDrawable* g, const MailingLabel& label, const qelRect& cell,
                                        bool onScreen) {
    const int left = cell.x + tenth(cell.width), right = cell.getRight() - tenth(cell.width);
    const int bottom = cell.getBottom() - tenth(cell.height);
    qelRect bars;
    if (!label.caption.isEmpty()) {
        // The caption takes the top third of the cell without a top inset, and the bars start
        // where it ends, so its box must be computed first.
        qelRect captionBox(left, cell.y, right - left + 1, cell.height / 3);
        g->drawTextInRect(label.caption, captionBox, qelAlignCenter, 0, 1);
        bars = qelRect(left, captionBox.getBottom(), right - left + 1, bottom - captionBox.getBottom());
    } else {
        const int top = cell.y + tenth(cell.height);
        bars = qelRect(left, top, right - left + 1, bottom - top + 1);
    }
    if (bars.width <= 0 || bars.height <= 0) return;
    BarcodeDrawer drawer;
    // Data the drawer refuses is replaced by a message in the same box, on paper as well as on
    // screen.
    if (!drawer.draw(g, label.text, label.barcodeType, bars))
        g->drawTextInRect(qelString(u"invalid barcode"), bars, qelAlignCenter, 1, 1);
    if (onScreen) g->drawChamferedFrame(bars, black, qelString(), 0);
}

void qelMailingLabels::drawTextLabel(qelDrawable* g, const MailingLabel& label, const qelRect& cell, bool onScreen) {
    // Measured with the font now selected in the drawable, so selectLabelFont must have run before
    // any text label is drawn.
    const int lineHeight = g->getLineHeight(qelString(u"AAA"));
    const bool fourLines = !label.line4.isEmpty();
    // Three lines are reserved even when the second or third is empty, so short labels keep the
    // same height position as full ones.
    const int blockHeight = (fourLines ? 4 : 3) * lineHeight;
    qelRect box = onScreen ? qelRect(cell.x + 1, cell.y + 1, cell.width - 2, cell.height - 2) : cell;
    int top = box.y;
    if (box.height > blockHeight) top = cell.y + (cell.height - blockHeight) / 2;
    g->setTextColor(onScreen ? getForegroundColor() : black);
    const qelString* lines[4] = {&label.text, &label.line2, &label.line3, &label.line4};
    for (int i = 0; i < (fourLines ? 4 : 3); ++i) {
        qelRect lineBox(box.x, top, box.width, lineHeight + 1);
        g->drawTextInRect(*lines[i], lineBox, qelAlignCenter, 1, 1);
        top = lineBox.getBottom() - 1;
    }
    if (onScreen) g->drawGreyBorder(cell);
}

void qelMailingLabels::selectLabelFont(qelDrawable* g) {
    // Without a font name the drawable keeps the font it has, which is why paint selects the
    // default font first.
    if (!labelFontName.isEmpty())
        g->setFont(labelFontName, labelFontSize, labelFontBold, labelFontItalic, labelFontUnderline);
}

// --- the preview ---

void qelMailingLabels::paint(qelDrawable* g, const qelRect& area) {
    if (!g || !paintEnabled) return;
    g->clearRect(area);
    if (!isShowing() || getWidth() == 0 || getHeight() == 0) return;
    g->fillRectWithColor(area, getBackgroundColor());
    const qelRect inner(area.x + 6, area.y + 6, area.width - 12, area.height - 12);
    g->setFont(defaultFontName(), defaultFontSize(), 0, 0, 0);
    selectLabelFont(g);
    g->setTextColor(getForegroundColor());
    std::size_t index = 0;
    int filled = 0;
    // The width follows the window but the height is fixed, so a low window shows only the upper
    // rows. Cells come row by row, so the first one reaching below the inner area ends the walk.
    forEachCell(inner.width, previewPageHeight, inner.x, inner.y, [&](const qelRect& cell) {
        if (index >= labels.size() || cell.getBottom() > inner.getBottom()) return false;
        const MailingLabel& label = labels[index];
        drawCell(g, label, cell, true);
        // Copies are counted in a local variable, not in the label, so that painting can be
        // repeated without using labels up.
        if (++filled >= label.copies) {
            ++index;
            filled = 0;
        }
        return true;
    });
    g->drawGreyBorder(area);
}

void qelMailingLabels::mousePressed(MouseEvent*) { requestFocus(); }

void qelMailingLabels::mouseDoubleClicked(MouseEvent*) { requestFocus(); }

// --- printing ---

bool qelMailingLabels::printPage(std::size_t& next, double w, double h, double x0, double y0) {
    if (!printer.startPage()) return false;
    printer.setTextColor(black);
    forEachCell(w, h, x0, y0, [&](const qelRect& cell) {
        // Read without a range check: next must be valid on entry, which the loop in printLabels
        // ensures, and the walk stops as soon as next reaches the end.
        MailingLabel& label = labels[next];
        drawCell(&printer, label, cell, false);
        // The count left stays in the label, so one can run on over pages: with 30 cells, a label
        // of 35 copies fills the first page and 5 cells of the second.
        if (--label.copies <= 0) ++next;
        return next < labels.size();
    });
    return printer.endPage();
}

void qelMailingLabels::printLabels() {
    if (!printerOpen) return;
    // The grid lies on the physical sheet: the printable area's offsets are
    // taken back, so the labels meet the sheet's own cells.
    qelRect page;
    qelPoint origin;
    // The origin is the negated unprintable offset. With an offset of 100 dots, a cell 114 dots
    // from the paper's edge is drawn at x = 14.
    if (!printer.getPhysicalPageRect(page) || !printer.getPhysicalOrigin(origin)) return;
    selectLabelFont(&printer);
    std::size_t next = 0;
    while (next < labels.size())
        if (!printPage(next, page.width, page.height, origin.x, origin.y)) break;
    // After a failed page the labels not finished stay in the list with their remaining copies, so
    // a later call goes on from there.
    labels.erase(labels.begin(), labels.begin() + static_cast<std::ptrdiff_t>(next));
}
