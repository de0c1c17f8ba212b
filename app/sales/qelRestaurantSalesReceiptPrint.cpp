// The cart on paper: the kitchen ticket of the units the kitchen has not had
// yet, and the customer receipt. Both flow over as many pages as they need,
// each page starting with the printout's header again.

#include <algorithm>
#include <functional>

#include "app/sales/qelRestaurantSalesReceipt.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelMoney.h"
#include "foundation/qelServices.h"
#include "foundation/qelUtilities.h"
#include "print/ReportRowDrawing.h"
#include "print/qelPrinter.h"
#include "ui/core/qelDialog.h"
#include "ui/core/qelFrame.h"
#include "ui/widgets/qelAskFunctions.h"

namespace {

const qelColor kBlack(0, 0, 0);
const qelColor kDarkRed(178, 0, 0);
constexpr int kMaxCopies = 5;

// Names print as they are: "&" is no shortcut mark on paper.
void drawText(qelDrawable& g, const qelString& text, const qelRect& rect, int alignment) {
    g.drawTextInRect(literalText(text), rect, alignment, 1, 1);
}

qelString money(double amount) { return qelString::fromDouble(amount, 2); }

// The page inside the set-up's margins, each cut to a whole percent.
bool pageInMargins(qelPrinter& printer, const qelPrinterSetup& setup, qelRect& page) {
    return printer.getPageRect(page, static_cast<int>(setup.marginLeft), static_cast<int>(setup.marginTop),
                               static_cast<int>(setup.marginRight), static_cast<int>(setup.marginBottom));
}

// Rows laid down a page one under the other. When a row would pass the
// page's bottom, the page ends and a new one starts with the header drawn
// again; a page that holds only its header takes the row all the same.
class PageFlow {
public:
    PageFlow(qelPrinter& p, const qelRect& area, std::function<void(PageFlow&)> drawHeader)
        : printer(p), page(area), header(std::move(drawHeader)) {}

    // False when the page cannot start; the document is then aborted.
    bool beginPage() {
        if (!printer.startPage()) {
            printer.abortDocument();
            failed = true;
            return false;
        }
        y = page.y;
        header(*this);
        bodyTop = y;
        return true;
    }
    bool endPage() {
        if (printer.endPage()) return true;
        printer.abortDocument();
        failed = true;
        return false;
    }
    // Room for height more below y; false once the printout has failed.
    bool room(int height) {
        if (failed) return false;
        if (y + height <= page.y + page.height || y == bodyTop) return true;
        return endPage() && beginPage();
    }
    // A line across the page at y.
    void rule() { printer.drawLineWithColor(page.x, y, page.x + page.width - 1, y, kBlack); }

    qelPrinter& printer;
    qelRect page;
    int y = 0;
    bool failed = false;

private:
    std::function<void(PageFlow&)> header;
    int bodyTop = 0;
};

// "MM/DD/YYYY" and "HH:MM" of a stamp that starts YYYYMMDDHHMM.
bool splitStamp(const qelString& stamp, qelString& date, qelString& time) {
    if (stamp.length() < 12) return false;
    for (int i = 0; i < 12; ++i)
        if (stamp.charAt(i) < u'0' || stamp.charAt(i) > u'9') return false;
    date = stamp.mid(4, 2) + u"/" + stamp.mid(6, 2) + u"/" + stamp.mid(0, 4);
    time = stamp.mid(8, 2) + u":" + stamp.mid(10, 2);
    return true;
}

// What one receipt page shows, read from the cart.
struct ReceiptContent {
    std::vector<qelString> companyBlock;
    std::vector<qelString> orderBlock;
    qelString companyName, companyAddressLine1, companyAddressLine2;
    std::vector<qelReceiptTextLine> headerLines;
    std::vector<qelReceiptTextLine> footerLines;
    std::vector<qelReceiptTender> tenders;
    double subtotal = 0, tax = 0, discount = 0, tipValue = 0, tipAmount = 0, surcharge = 0, total = 0, paid = 0;
    int tipIsPercent = 0;
};

// The receipt on the pages of a flow: the company and order blocks, the
// column titles, the lines, the totals and the footer.
class ReceiptLayout {
public:
    ReceiptLayout(qelPrinter& printer, const qelPrinterSetup& setup, const qelRect& page, const ReceiptContent& c,
                  const std::vector<qelReceiptLine>& cartLines)
        : g(printer),
          content(c),
          lines(cartLines),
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
        printLines();
        printTotals();
        printFooter();
        if (!fullPage) printBottomBlock();
        return !flow.failed && flow.endPage();
    }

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
            const size_t rows = std::max(content.companyBlock.size(), content.orderBlock.size());
            const int half = width() / 2;
            for (size_t i = 0; i < rows; ++i) {
                if (i < content.companyBlock.size())
                    drawText(g, content.companyBlock[i], qelRect(left(), flow.y, half, lh2), qelAlignCenter);
                if (i < content.orderBlock.size())
                    drawText(g, content.orderBlock[i], qelRect(left() + half, flow.y, half, lh2), qelAlignCenter);
                flow.y += lh2;
            }
            flow.y += lh2;
        } else {
            for (const qelString& text : content.companyBlock) centredLine(text);
            flow.y += lh;
            for (const qelString& text : content.orderBlock) centredLine(text);
            flow.y += lh;
        }
        bodyFont();
        for (const qelReceiptTextLine& line : content.headerLines) {
            drawText(g, line.text, across(), line.alignment);
            flow.y += lh;
        }
        flow.y += lh;
        drawText(g, u"ITEM", in(itemColumn), qelAlignLeft);
        drawText(g, u"QTY", in(qtyColumn), qelAlignRight);
        drawText(g, u"AMOUNT", in(amountColumn), qelAlignRight);
        flow.y += 2 * lh;
        flow.rule();
        flow.y += lh;
    }

    void centredLine(const qelString& text) {
        drawText(g, text, across(), qelAlignCenter);
        flow.y += lh;
    }

    // Each cart line on one row; an add-on shows what it adds to the order.
    void printLines() {
        for (size_t i = 0; i < lines.size(); ++i) {
            const qelReceiptLine& line = lines[i];
            if (!flow.room(lh)) return;
            if (line.isAddOn) {
                const qelRect row = across();
                drawText(g, qelString(u"          > ") + line.name, row, qelAlignLeft);
                drawText(g, rowAmountText(lines, i), row, qelAlignRight);
            } else {
                qelString name = line.name;
                if (line.isReturn()) name += u" (" + line.itemType + u")";
                if (line.employeeId.toLong() > 0 && !line.employeeName.isEmpty())
                    name += qelString(u" (") + line.employeeName + u")";
                drawText(g, name, in(itemColumn), qelAlignLeft);
                drawText(g, formatQuantityText(line.quantity), in(qtyColumn), qelAlignRight);
                drawText(g, line.amountText(), in(amountColumn), qelAlignRight);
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
        if (fullPage && !besideIt.isEmpty()) drawText(g, besideIt, in(itemColumn), qelAlignLeft);
        drawText(g, label, qelRect(left(), flow.y, qtyColumn.getRight() - left() + 1, lh), qelAlignRight);
        drawText(g, money(value), in(amountColumn), qelAlignRight);
        flow.y += lh;
    }

    void printTotals() {
        flow.y += lh;
        // The rule and the rows below it stay together on one page.
        const int tenderRows = content.tenders.empty() ? 1 : static_cast<int>(content.tenders.size());
        const int rows = 5 + tenderRows + (qelMoney::isTip(content.tipValue) ? 1 : 0) + (content.surcharge > 0 ? 1 : 0);
        if (!flow.room((rows + 1) * lh)) return;
        separator();
        totalRow(u"Subtotal:", content.subtotal, content.companyName);
        totalRow(u"Tax:", content.tax, content.companyAddressLine1);
        totalRow(u"Discount:", content.discount, content.companyAddressLine2);
        if (qelMoney::isTip(content.tipValue)) {
            qelString label(u"Tip Amount");
            if (content.tipIsPercent)
                label += qelString(u" (") + qelString::fromInt(static_cast<int>(content.tipValue)) + u"%)";
            totalRow(label + u":", content.tipAmount);
        }
        if (content.surcharge > 0) totalRow(qelString(u"Surcharge") + u":", content.surcharge);
        const double total = content.total;
        totalRow(u"Total:", total);
        if (content.tenders.empty()) totalRow(u"Payment:", content.paid);
        for (const qelReceiptTender& tender : content.tenders) totalRow(tender.method + u":", tender.amount);
        const double balance = total - content.paid;
        // What is given back reads as a positive amount, from one cent on (the
        // change the sale stores).
        // A return's money goes back as a refund, not as change.
        if (!qelMoney::isGivenBack(balance)) totalRow(u"Balance:", balance);
        else totalRow(qelMoney::isGivenBack(total) ? u"Refund:" : u"Change:", -balance);
        flow.y += lh;
        separator();
    }

    void printFooter() {
        for (auto entry = content.footerLines.rbegin(); entry != content.footerLines.rend(); ++entry) {
            if (entry->text.isEmpty()) continue;
            std::vector<qelString> wrapped;
            g.splitTextIntoLines(entry->text, wrapped, across());
            for (const qelString& text : wrapped) {
                if (!flow.room(lh)) return;
                drawText(g, text, across(), entry->alignment);
                flow.y += lh;
            }
        }
    }

    void printBottomBlock() {
        flow.y += lh;
        for (const qelString* text :
             {&content.companyName, &content.companyAddressLine1, &content.companyAddressLine2}) {
            if (text->isEmpty() || !flow.room(lh)) continue;
            centredLine(*text);
        }
    }

    qelPrinter& g;
    const ReceiptContent& content;
    const std::vector<qelReceiptLine>& lines;
    const bool fullPage;
    const qelString fontName;
    const int fontSize;
    PageFlow flow;
    int lh = 0;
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

// A line goes to the kitchen when it is an item meant for it, or an add-on
// of such an item.
std::vector<bool> linesForKitchen(const std::vector<qelReceiptLine>& lines) {
    std::vector<bool> sent(lines.size(), false);
    bool itemSent = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].isAddOn) itemSent = lines[i].noKitchenTicket == 0;
        sent[i] = itemSent;
    }
    return sent;
}

}  // namespace

bool qelRestaurantSalesReceipt::printKitchenTicket() {
    double pending = 0.0;
    for (const qelReceiptLine& line : lines)
        if (line.noKitchenTicket == 0 && line.quantity > line.quantityPrintedToKitchen)
            pending += line.quantity - line.quantityPrintedToKitchen;
    if (lines.empty() || pending <= 0.0) return true;

    qelPrinterSetup setup;
    getApplication().getKitchenPrinterSetup(setup);
    qelPrinter printer;
    int copies = 1;
    qelRect page;
    if (!printer.open(setup.printerName, copies) || !pageInMargins(printer, setup, page) || !printer.startDocument())
        return false;

    printer.setFont(setup.fontName, static_cast<int>(setup.fontSize), 1, 0, 0);
    const int lh = printer.getLineHeight(qelString(u"M"));
    const int qw = printer.getTextWidth(qelString(u"8888"));
    const qelRect nameColumn(page.x + qw - 1, 0, page.getRight() - (page.x + qw - 1) + 1, lh);
    qelString now;
    getNowStamp(now);
    const qelString printedAt = formatDisplayDateTime(now);

    PageFlow flow(printer, page, [&](PageFlow& f) {
        printer.setTextColor(kBlack);
        f.y += lh;
        if (!headerTextLines.empty()) {
            for (const qelReceiptTextLine& line : headerTextLines) {
                if (f.y + lh > page.y + page.height) break;
                drawText(printer, line.text, qelRect(page.x, f.y, page.width, lh), line.alignment);
                f.y += lh;
            }
        } else {
            // The table's number, as the staff know it.
            for (const qelString& text : {qelString(u"Table: ") + tableNumber,
                                          qelString(u"Order Number: ") + orderNumber,
                                          qelString(u"Customer: ") + customerDisplayName}) {
                drawText(printer, text, qelRect(page.x, f.y, page.width, lh), qelAlignCenter);
                f.y += lh;
            }
        }
        drawText(printer, printedAt, qelRect(page.x, f.y, page.width, lh), qelAlignCenter);
        f.y += 2 * lh;
        f.rule();
        f.y += lh;
    });
    if (!flow.beginPage()) return false;

    const std::vector<bool> sent = linesForKitchen(lines);
    for (size_t i = 0; i < lines.size() && !flow.failed; ++i) {
        const qelReceiptLine& line = lines[i];
        if (!sent[i] || line.quantityPrintedToKitchen >= line.quantity) continue;
        if (!line.isAddOn) {
            int addOns = 0;
            for (const qelReceiptLine& other : lines)
                if (other.isAddOn && other.parentLineId == line.lineId) ++addOns;
            // The item and its add-ons stay together on one page.
            if (!flow.room((addOns + 1) * lh)) break;
            printer.setTextColor(kBlack);
            drawText(printer, formatQuantityText(line.quantity - line.quantityPrintedToKitchen),
                     qelRect(page.x, flow.y, qw, lh), qelAlignCenter);
            drawText(printer, line.name, qelRect(nameColumn.x, flow.y, nameColumn.width, lh), qelAlignLeft);
            printer.setTextColor(kDarkRed);
            for (const qelReceiptLine& other : lines) {
                if (!other.isAddOn || other.parentLineId != line.lineId) continue;
                flow.y += lh;
                drawText(printer, qelString(u"       > ") + other.name,
                         qelRect(nameColumn.x, flow.y, nameColumn.width, lh), qelAlignLeft);
            }
        } else if (!flow.room(lh)) {
            break;
        }
        flow.y += lh;
    }
    if (flow.failed || !flow.endPage() || !printer.endDocument()) return false;
    for (qelReceiptLine& line : lines) line.quantityPrintedToKitchen = line.quantity;
    return true;
}

void qelRestaurantSalesReceipt::printReceipt() {
    if (lines.empty()) return;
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

    ReceiptContent content;
    for (const qelString* text : {&companyName, &companyAddressLine1, &companyAddressLine2, &companyTelephone,
                                  &companyWebSite, &companyEmail})
        if (!text->isEmpty()) content.companyBlock.push_back(*text);
    // The order's own date and time; a cart without one is printed as of now.
    qelString stamp = orderTime, date, time;
    if (!splitStamp(stamp, date, time)) {
        getNowStamp(stamp);
        splitStamp(stamp, date, time);
    }
    content.orderBlock = {qelString(u"Customer: ") + customerDisplayName, qelString(u"Employee: ") + cashierName,
                          qelString(u"Invoice#: ") + orderNumber, qelString(u"Date: ") + date,
                          qelString(u"Time: ") + time};
    content.companyName = companyName;
    content.companyAddressLine1 = companyAddressLine1;
    content.companyAddressLine2 = companyAddressLine2;
    content.headerLines = headerTextLines;
    content.footerLines = footerTextLines;
    content.paid = qelMoney::round(paidAmount);
    content.tenders = tenders;

    for (int copy = 0; copy < copies; ++copy) {
        ensureTotals();
        content.subtotal = subtotal;
        content.tax = tax;
        content.discount = discount;
        content.tipValue = tipValue;
        content.tipIsPercent = tipIsPercent;
        content.tipAmount = tipAmount;
        content.surcharge = surcharge;
        content.total = total;
        ReceiptLayout layout(printer, setup, page, content, lines);
        if (!layout.print()) return;
    }
    printer.endDocument();
}
