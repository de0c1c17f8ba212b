/*
 * Lays out a gift certificate in any rectangle of a drawable and prints it on the top third of a
 * page. Drawing splits the rectangle into a left panel, a right panel and a bottom strip, fills
 * all three, and then lets a helper write each panel before the approval line goes into the strip.
 * Positions follow from the rectangle and from line heights measured on the target, so screen and
 * printer share the same code. Font and text colour are state of the drawable, which makes the
 * order of calls matter.
 */
#include "print/GiftCertificateDocument.h"

#include "foundation/qelDateTime.h"
#include "print/ReportRowDrawing.h"
#include "print/qelPrinter.h"
#include "print/qelReportPrinting.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"

namespace {

const qelColor darkBlue(0, 64, 96);
const qelColor white(255, 255, 255);
const qelColor green(145, 188, 14);
const qelColor yellow(255, 255, 0);
const qelColor orange(237, 125, 49);
const qelColor grey(128, 128, 128);
const qelColor black(0, 0, 0);

constexpr int largeFont = 16;
constexpr int smallFont = 10;
constexpr int lineGap = 10;

// Edges are inclusive: x 10 with width 100 ends at 109, so the next free column is rightOf + 1.
int rightOf(const qelRect& r) { return r.x + r.width - 1; }
int bottomOf(const qelRect& r) { return r.y + r.height - 1; }

void selectFont(qelDrawable* g, int size) { g->setFont(defaultFontName(), size, 1, 0, 0); }

void drawText(qelDrawable* g, const qelString& text, const qelRect& rect, qelColor color, int alignment) {
    g->setTextColor(color);
    g->drawTextInRect(literalText(text), rect, alignment, 1, 1);
}

}  // namespace

qelString GiftCertificateDocument::amountText() const {
    // Without a currency symbol the dollar sign is used, so an amount of 25 reads $25.00.
    const qelString symbol = currencySymbol.isEmpty() ? qelString(u"$") : currencySymbol;
    return symbol + qelString::fromDouble(amount, 2);
}

void GiftCertificateDocument::draw(qelDrawable* g, const qelRect& rect) const {
    if (!g) return;
    // Multiplying before dividing keeps the precision: a height of 99 gives 79, whereas 99 / 100
    // first would give 0.
    const qelRect left(rect.x, rect.y, rect.width / 2, rect.height * 80 / 100);
    const qelRect right(rightOf(left) + 1, rect.y, rightOf(rect) - (rightOf(left) + 1), left.height);
    const qelRect strip(rect.x, bottomOf(left), rect.width, bottomOf(rect) - bottomOf(left));
    // The backgrounds are filled before any text, which they would otherwise cover.
    g->fillRectWithColor(left, darkBlue);
    g->fillRectWithColor(right, white);
    g->fillRectWithColor(strip, green);
    drawLeftPanel(g, left);
    drawRightPanel(g, right);
    selectFont(g, smallFont);
    drawText(g, qelString(u"Approved By ___________________________  Signature: ____________________"), strip, black,
             4);
}

void GiftCertificateDocument::drawLeftPanel(qelDrawable* g, const qelRect& panel) const {
    const int mx = panel.width / 20, my = panel.height / 20;
    const qelString shown = amountText();
    selectFont(g, largeFont);
    // Line height depends on the selected font, so the large font has to be set first. The value
    // is both the side of the square logo and the height of the name and amount lines.
    const int s = g->getLineHeight(qelString());
    const qelRect logo(panel.x + mx, panel.y + my, s, s);
    qelRect used;
    g->drawImage(logoPath, logo, 0, used, 4);
    g->drawRectWithColor(logo, grey);
    const int textX = rightOf(logo) + mx;
    // With panel.x 0, width 400 and s 24, mx is 20, the logo spans 20 to 43, the text starts at 63
    // and the width is 399 - 40 - 63 = 296.
    const qelRect name(textX, logo.y, rightOf(panel) - 2 * mx - textX, s);
    drawText(g, businessName, name, white, 0);
    const qelRect amountRect(textX, bottomOf(name) + lineGap, name.width, s);
    drawText(g, shown, amountRect, green, 0);
    selectFont(g, smallFont);
    const qelRect sentence(panel.x + mx, bottomOf(amountRect), panel.width - 2 * mx, 3 * g->getLineHeight(qelString()));
    // This sentence bypasses drawText, so its colour is set here; otherwise it would keep the
    // green of the amount.
    g->setTextColor(yellow);
    g->drawTextAligned(literalText(qelString(u"This certificate entitles the bearer to ") + shown +
                                   u" in complimentary services and purchases."),
                       sentence, 0);
}

void GiftCertificateDocument::drawRightPanel(qelDrawable* g, const qelRect& panel) const {
    const int rx = panel.width / 20, ry = panel.height / 20;
    selectFont(g, largeFont);
    const qelRect title(panel.x + 2 * rx, panel.y + 2 * ry, panel.width - 4 * rx, g->getLineHeight(qelString()));
    const qelString gift(u"Gift ");
    drawText(g, gift, title, orange, 0);
    // The title is one line in two colours, so the second word starts where the first ends,
    // trailing space included. Measure before the small font is selected, or the words would
    // overlap.
    const int after = title.x + g->getTextWidth(gift);
    drawText(g, qelString(u"Certificate"), qelRect(after, title.y, rightOf(panel) - after + 1, title.height), darkBlue,
             0);

    selectFont(g, smallFont);
    struct Detail {
        qelString text;
        qelColor color;
        int underlined;
    };
    const Detail details[] = {
        {qelString(u"PURCHASED FOR: ") + issuedToName, orange, 1},
        {qelString(u"PURCHASED  BY: ") + customerName, orange, 1},
        {qelString(u"CERTIFICATE No.: ") + certificateNumber, darkBlue, 0},
        {qelString(u"EXPIRATION DATE: ") + formatDisplayDate(expirationDate), darkBlue, 1},
        {qelString(u"ISSUED BY: ") + issuedByName, darkBlue, 1},
    };
    // Indented by three margins on the left and two on the right: for a panel width of 200, x
    // moves in by 30 and the width is 150.
    qelRect line(panel.x + 3 * rx, bottomOf(title) + ry, panel.width - 5 * rx, g->getLineHeight(qelString()));
    for (const Detail& detail : details) {
        drawText(g, detail.text, line, detail.color, 0);
        if (detail.underlined) g->drawLineWithColor(line.x, bottomOf(line), rightOf(line), bottomOf(line), grey);
        // A line at y 100 with height 14 has its underline at 113, and the next line starts at
        // 123.
        line.y = bottomOf(line) + lineGap;
    }
}

void GiftCertificateDocument::print() const {
    qelPrinter printer;
    qelRect page;
    // On failure here the function leaves without an abort; from this point on, each path ends the
    // document or aborts it.
    if (!startReportDocument(printer, page)) return;
    if (!printer.startPage()) {
        printer.abortDocument();
        return;
    }
    draw(&printer, qelRect(page.x, page.y, page.width, page.height / 3));
    // The document is completed just when the page closed properly; a failed page discards the
    // job.
    if (printer.endPage()) {
        printer.endDocument();
    } else {
        printer.abortDocument();
    }
}
