#include "print/ReceiptDocument.h"

#include <algorithm>

#include "foundation/qelApplication.h"
#include "foundation/qelMoney.h"
#include "foundation/qelUtilities.h"
#include "print/PageFlow.h"
#include "print/qelPaperSize.h"
#include "print/qelPrinter.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelFrame.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {

const qelColor kBlack(0, 0, 0);
constexpr int kMaxCopies = 5;

qelString money(double amount) { return qelString::fromDouble(amount, 2); }

// The receipt on the pages of a flow: the company and order blocks, the
// column titles, the rows, the totals and the footer.
class ReceiptLayout {
public:
    ReceiptLayout(qelPrinter& printer, const qelPrinterSetup& setup, const qelRect& page, const ReceiptDocument& d)
        : g(printer),
          doc(d),
          fullPage(!setup.setting2),  // setting2 is the "Is Receipt Printer" flag
          fontName(setup.fontName),
          fontSize(static_cast<int>(setup.fontSize)),
          flow(printer, page, [this](PageFlow&) { drawHeader(); }) {
        bodyFont();
        lh = g.getLineHeight(qelString(u"M"));
        const int x = page.x;
        const int w = page.width;
        // A fifth of the page each for the quantity and the amount, and never
        // less than their headings take: on a narrow roll "QTY" keeps a gap of
        // two blanks before "AMOUNT".
        const int gap = g.getTextWidth(qelString(u"  "));
        const int amountWidth = std::max(w / 5, g.getTextWidth(qelString(u"AMOUNT")));
        const int qtyWidth = std::max(w / 5, g.getTextWidth(qelString(u"QTY")) + gap);
        itemColumn = qelRect(x, 0, w - qtyWidth - amountWidth, lh);
        const int itemEnd = x + itemColumn.width;
        qtyColumn = qelRect(itemEnd, 0, qtyWidth - gap, lh);
        amountColumn = qelRect(itemEnd + qtyWidth, 0, amountWidth, lh);
    }

    // One copy; false when a page could not start or end.
    bool print() {
        if (!flow.beginPage()) return false;
        printRows();
        printTotals();
        printFooter();
        if (!fullPage) printBottomBlock();
        used = flow.y - flow.page.y;
        return !flow.failed && flow.endPage();
    }
    // How far down its page the last copy printed reached.
    int usedHeight() const { return used; }

private:
    void bodyFont() { g.setFont(fontName, fontSize, fullPage ? 1 : 0, 0, 0); }
    qelRect across() const { return qelRect(flow.page.x, flow.y, flow.page.width, lh); }
    qelRect in(const qelRect& column) const { return qelRect(column.x, flow.y, column.width, lh); }
    int left() const { return flow.page.x; }
    int width() const { return flow.page.width; }

    // The company and order blocks, the header text lines and the column titles.
    void drawHeader() {
        g.setTextColor(kBlack);
        flow.y += lh;
        if (fullPage) {
            g.setFont(fontName, 12, 1, 0, 0);
            const int lh2 = g.getLineHeight(qelString(u"M"));
            const size_t rows = std::max(doc.companyBlock.size(), doc.orderBlock.size());
            const int half = width() / 2;
            for (size_t i = 0; i < rows; ++i) {
                if (i < doc.companyBlock.size())
                    drawLiteralText(g, doc.companyBlock[i], qelRect(left(), flow.y, half, lh2), qelAlignCenter);
                if (i < doc.orderBlock.size())
                    drawLiteralText(g, doc.orderBlock[i], qelRect(left() + half, flow.y, half, lh2), qelAlignCenter);
                flow.y += lh2;
            }
            flow.y += lh2;
        } else {
            for (const qelString& text : doc.companyBlock) centredLine(text);
            flow.y += lh;
            for (const qelString& text : doc.orderBlock) centredLine(text);
            flow.y += lh;
        }
        bodyFont();
        for (const ReceiptTextLine& line : doc.headerLines) {
            drawLiteralText(g, line.text, across(), line.alignment);
            flow.y += lh;
        }
        flow.y += lh;
        drawLiteralText(g, u"ITEM", in(itemColumn), qelAlignLeft);
        drawLiteralText(g, u"QTY", in(qtyColumn), qelAlignRight);
        drawLiteralText(g, u"AMOUNT", in(amountColumn), qelAlignRight);
        flow.y += 2 * lh;
        flow.rule();
        flow.y += lh;
    }

    void centredLine(const qelString& text) {
        drawLiteralText(g, text, across(), qelAlignCenter);
        flow.y += lh;
    }

    // Each row on one line; an add-on shows what it adds to the order.
    void printRows() {
        for (const ReceiptRow& row : doc.rows) {
            if (!flow.room(lh)) return;
            if (row.isAddOn) {
                const qelRect line = across();
                drawLiteralText(g, qelString(u"          > ") + row.name, line, qelAlignLeft);
                drawLiteralText(g, money(row.amount), line, qelAlignRight);
            } else {
                drawLiteralText(g, row.name, in(itemColumn), qelAlignLeft);
                drawLiteralText(g, formatQuantityText(row.quantity), in(qtyColumn), qelAlignRight);
                drawLiteralText(g, lineAmountText(row.amount, row.isReturn), in(amountColumn), qelAlignRight);
            }
            flow.y += lh;
        }
    }

    void separator() {
        if (!flow.room(lh)) return;
        flow.rule();
        flow.y += lh;
    }

    void totalRow(const qelString& label, double value, const qelString& besideIt = qelString()) {
        if (!flow.room(lh)) return;
        if (fullPage && !besideIt.isEmpty()) drawLiteralText(g, besideIt, in(itemColumn), qelAlignLeft);
        drawLiteralText(g, label, qelRect(left(), flow.y, qtyColumn.getRight() - left() + 1, lh), qelAlignRight);
        drawLiteralText(g, money(value), in(amountColumn), qelAlignRight);
        flow.y += lh;
    }

    void printTotals() {
        flow.y += lh;
        // The rule and the rows below it stay together on one page.
        int tenderRows = doc.tenders.empty() ? 1 : static_cast<int>(doc.tenders.size());
        for (const ReceiptTender& tender : doc.tenders) tenderRows += tender.note.isEmpty() ? 0 : 1;
        const int rows = 5 + tenderRows + (qelMoney::isTip(doc.tipValue) ? 1 : 0) +
                         (qelMoney::isSurcharge(doc.surcharge) ? 1 : 0);
        if (!flow.room((rows + 1) * lh)) return;
        separator();
        totalRow(u"Subtotal:", doc.subtotal, doc.companyName);
        totalRow(u"Tax:", doc.tax, doc.companyAddressLine1);
        totalRow(u"Discount:", doc.discount, doc.companyAddressLine2);
        if (qelMoney::isTip(doc.tipValue)) {
            qelString label(u"Tip Amount");
            if (doc.tipIsPercent)
                label += qelString(u" (") + qelString::fromInt(static_cast<int>(doc.tipValue)) + u"%)";
            totalRow(label + u":", doc.tipAmount);
        }
        if (qelMoney::isSurcharge(doc.surcharge)) totalRow(qelString(u"Surcharge") + u":", doc.surcharge);
        totalRow(u"Total:", doc.total);
        if (doc.tenders.empty()) totalRow(u"Payment:", doc.paid);
        for (const ReceiptTender& tender : doc.tenders) {
            totalRow(tender.method + u":", tender.amount);
            if (!tender.note.isEmpty() && flow.room(lh)) {
                drawLiteralText(g, tender.note, across(), qelAlignRight);
                flow.y += lh;
            }
        }
        // What is given back reads as a positive amount, from one cent on (the
        // change the sale stores). A return's money goes back as a refund,
        // not as change.
        if (!qelMoney::isGivenBack(doc.due)) totalRow(u"Balance:", doc.due);
        else totalRow(qelMoney::isGivenBack(doc.total) ? u"Refund:" : u"Change:", doc.change);
        flow.y += lh;
        separator();
    }

    void printFooter() {
        for (const ReceiptTextLine& entry : doc.footerLines) {
            if (entry.text.isEmpty()) continue;
            std::vector<qelString> wrapped;
            g.splitTextIntoLines(entry.text, wrapped, across());
            for (const qelString& text : wrapped) {
                if (!flow.room(lh)) return;
                drawLiteralText(g, text, across(), entry.alignment);
                flow.y += lh;
            }
        }
    }

    void printBottomBlock() {
        flow.y += lh;
        for (const qelString* text : {&doc.companyName, &doc.companyAddressLine1, &doc.companyAddressLine2}) {
            if (text->isEmpty() || !flow.room(lh)) continue;
            centredLine(*text);
        }
    }

    qelPrinter& g;
    const ReceiptDocument& doc;
    const bool fullPage;
    const qelString fontName;
    const int fontSize;
    PageFlow flow;
    int lh = 0;
    int used = 0;
    qelRect itemColumn, qtyColumn, amountColumn;
};

// The number of copies of a receipt: asked (1 to 5) when the set-up names
// a printer (over the main window), else what the print dialog asked for.
// 0 when cancelled.
int receiptCopies(const qelPrinterSetup& setup, int dialogCopies) {
    qelString name = setup.printerName;
    name.trim();
    if (name.isEmpty()) return dialogCopies > 0 ? dialogCopies : 1;
    qelString answer(u"1");
    qelComponent* owner = getApplication().getMainWindow();
    // Before any window exists a window object that is never shown owns it.
    qelDialog noOwner;
    if (!askNumber(owner ? owner : &noOwner, 1, kMaxCopies, 0, u"Number of Copies", answer, u"Copies to Print"))
        return 0;
    return std::clamp(static_cast<int>(answer.toDouble(-1)), 1, kMaxCopies);
}

// The widest paper taken for a roll, in printer dots: 4 inches (rolls are
// 58 to 82.5 mm wide; the narrowest sheet, A6, is 105 mm).
constexpr int kWidestRoll = 4 * 600;

// A roll is cut as long as the receipt: the layout is measured on a page
// that never ends, then the pages take its length with the set-up's margins
// (a whole percent each) around it. page becomes the area inside them. A
// receipt printer that feeds sheets keeps its sheet: a sheet shorter than it
// is wide would be turned on its side by the print system.
bool cutRollToReceipt(qelPrinter& printer, const qelPrinterSetup& setup, const ReceiptDocument& doc, qelRect& page) {
    const int margins = static_cast<int>(setup.marginTop) + static_cast<int>(setup.marginBottom);
    qelRect paper;
    if (margins >= 100 || !printer.getPhysicalPageRect(paper) || paper.width > kWidestRoll) return true;
    qelRect endless = page;
    endless.height = 1 << 24;
    printer.beginMeasure();
    ReceiptLayout measured(printer, setup, endless, doc);
    const bool laidOut = measured.print();
    printer.endMeasure();
    if (!laidOut) return false;
    // The margins' percentages are cut to whole dots: a dot more each.
    const int length = (measured.usedHeight() * 100 + 99 - margins) / (100 - margins) + 2;
    return printer.setPageLength(length) && pageInMargins(printer, setup, page);
}

}  // namespace

qelString lineAmountText(double amount, bool isReturn) {
    const qelString text = qelString::fromDouble(amount, 2);
    return isReturn && qelMoney::cents(amount) != 0 ? u"-" + text : text;
}

void ReceiptDocument::print() const {
    if (rows.empty()) return;
    qelPrinterSetup setup;
    getApplication().getReceiptPrinterSetup(setup);
    qelPrinter printer;
    int dialogCopies = 1;
    // A receipt printer's roll: its paper as the printer reports it, else 80 mm.
    const qelPaperSize paper = setup.setting2 ? qelPaperSize::receiptRoll() : qelPaperSize::letter();
    if (!printer.open(setup.printerName, dialogCopies, paper)) return;
    const int copies = receiptCopies(setup, dialogCopies);
    qelRect page;
    if (copies < 1 || !pageInMargins(printer, setup, page) || !printer.startDocument()) return;
    if (setup.setting2 && !cutRollToReceipt(printer, setup, *this, page)) {
        printer.abortDocument();
        return;
    }
    for (int copy = 0; copy < copies; ++copy) {
        ReceiptLayout layout(printer, setup, page, *this);
        if (!layout.print()) return;
    }
    printer.endDocument();
}
