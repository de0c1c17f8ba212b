/*
 * Keeps a running y down the page and breaks to a new page when a row asks for more room than is
 * left. Callers begin the first page, call room() before drawing and move y on themselves. A page
 * that fails to start or end aborts the document and sets failed, which is never cleared.
 */
#include "print/PageFlow.h"

#include "print/qelPrinter.h"

PageFlow::PageFlow(qelPrinter& p, const qelRect& area, std::function<void(PageFlow&)> drawHeader)
    : printer(p), page(area), header(std::move(drawHeader)) {}

bool PageFlow::beginPage() {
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

bool PageFlow::endPage() {
    if (printer.endPage()) return true;
    printer.abortDocument();
    failed = true;
    return false;
}

bool PageFlow::room(int height) {
    if (failed) return false;
    // At bodyTop the page has no rows yet, so breaking would gain nothing for an overtall row.
    if (y + height <= page.y + page.height || y == bodyTop) return true;
    return endPage() && beginPage();
}

void PageFlow::rule() { printer.drawLineWithColor(page.x, y, page.x + page.width - 1, y, qelColor(0, 0, 0)); }

bool pageInMargins(qelPrinter& printer, const qelPrinterSetup& setup, qelRect& page) {
    return printer.getPageRect(page, static_cast<int>(setup.marginLeft), static_cast<int>(setup.marginTop),
                               static_cast<int>(setup.marginRight), static_cast<int>(setup.marginBottom));
}

void drawLiteralText(qelDrawable& g, const qelString& text, const qelRect& rect, int alignment) {
    g.drawTextInRect(literalText(text), rect, alignment, 1, 1);
}
