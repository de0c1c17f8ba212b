/*
 * Prints the units of each line that the kitchen has not had, through a PageFlow that draws the
 * heading again on each new page. With nothing waiting it returns before a printer is opened. The
 * font is set before anything is measured, since the row height and the quantity column's width
 * come from it.
 */
#include "print/KitchenTicketDocument.h"

#include "foundation/qelApplication.h"
#include "foundation/qelUtilities.h"
#include "print/PageFlow.h"
#include "print/qelPrinter.h"

namespace {

const qelColor kBlack(0, 0, 0);
const qelColor kDarkRed(178, 0, 0);

}  // namespace

bool KitchenTicketDocument::waiting() const {
    for (const KitchenTicketLine& line : lines) {
        if (line.quantity > line.sent) return true;
        // An add-on can still wait on a line whose own units were all sent.
        for (const KitchenTicketAddOn& addOn : line.addOns)
            if (addOn.waiting) return true;
    }
    return false;
}

bool KitchenTicketDocument::print() const {
    if (!waiting()) return true;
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
    const int nameX = page.x + qw - 1;
    const int nameWidth = page.getRight() - nameX + 1;

    // The flow runs this at each page start. Black is set again because a page can break just
    // after dark red add-ons.
    PageFlow flow(printer, page, [&](PageFlow& f) {
        printer.setTextColor(kBlack);
        f.y += lh;
        for (const qelString& text : heading) {
            drawLiteralText(printer, text, qelRect(page.x, f.y, page.width, lh), qelAlignCenter);
            f.y += lh;
        }
        drawLiteralText(printer, printedAt, qelRect(page.x, f.y, page.width, lh), qelAlignCenter);
        f.y += 2 * lh;
        f.rule();
        f.y += lh;
    });
    if (!flow.beginPage()) return false;

    for (const KitchenTicketLine& line : lines) {
        if (flow.failed) break;
        if (line.sent < line.quantity) {
            // The item and its add-ons stay together on one page.
            if (!flow.room((static_cast<int>(line.addOns.size()) + 1) * lh)) break;
            printer.setTextColor(kBlack);
            // Only the difference is printed: 3 ordered with 1 sent shows 2.
            drawLiteralText(printer, formatQuantityText(line.quantity - line.sent), qelRect(page.x, flow.y, qw, lh),
                            qelAlignCenter);
            drawLiteralText(printer, line.name, qelRect(nameX, flow.y, nameWidth, lh), qelAlignLeft);
            printer.setTextColor(kDarkRed);
            for (const KitchenTicketAddOn& addOn : line.addOns) {
                flow.y += lh;
                drawLiteralText(printer, qelString(u"       > ") + addOn.name, qelRect(nameX, flow.y, nameWidth, lh),
                                qelAlignLeft);
            }
            flow.y += lh;
        }
        // Carries a failed page break out of the inner loop, whose own break would only leave the
        // add-ons.
        bool stopped = false;
        for (const KitchenTicketAddOn& addOn : line.addOns) {
            if (!addOn.waiting) continue;
            if (!flow.room(lh)) {
                stopped = true;
                break;
            }
            flow.y += lh;
        }
        if (stopped) break;
    }
    // room() refuses only with failed set, so each early break above ends in false here, and a
    // document already aborted is not ended again.
    return !flow.failed && flow.endPage() && printer.endDocument();
}
