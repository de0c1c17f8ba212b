/*
 * Builds a quote's HTML from string pieces, top to bottom, then saves it to a scratch file and
 * hands that to the desktop. Each helper returns a complete fragment: a paragraph for the company
 * and quote blocks, whole table rows for the others. buildQuoteHtml supplies the tables around
 * them, so a helper's outer tags must match the place where it is inserted. An empty text means
 * there is nothing to print, and it stops openQuoteDocument before any file is made.
 */
#include "app/sales/QuoteDocument.h"

#include "app/shell/CompanyHeader.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelEncoding.h"
#include "foundation/qelFile.h"
#include "foundation/qelMoney.h"
#include "foundation/qelUtilities.h"
#include "records/Customer.h"
#include "records/QuoteHeader.h"
#include "records/qelRecordStore.h"
#include "db/IDatabase.h"

namespace {

// Opens both a font and a bold tag; kFontEnd closes them in reverse order, so each use of this or
// kBigFont needs one kFontEnd after its text.
const char16_t* const kFont = u"<font face=\"verdana\" size=\"3\" color=\"#555555\"><b>";
const char16_t* const kBigFont = u"<font face=\"verdana\" size=\"6\" color=\"#555555\"><b>";
const char16_t* const kFontEnd = u"</b></font>";
// A rule across the two columns of the heading table, and across the one
// column of the page's table.
const char16_t* const kHeadingRule = u"<tr><td colspan=\"2\"><hr></td></tr>";
const char16_t* const kPageRule = u"<tr><td><hr></td></tr>";

qelString money(double value) { return qelString::fromDouble(value, 2); }

// The logo embedded, or the company's name, address and telephone.
qelString companyBlock() {
    const qelString sep = getPathSeparator();
    const qelString logo = getApplication().getDataFolder() + sep + u"images" + sep + u"logo.gif";
    qelString tag;
    // An embedded logo keeps the page a single file with no image beside it. When no tag can be
    // made, the text block below takes its place.
    if (makeInlineImageTag(logo.toUtf8().c_str(), tag)) return tag;
    CompanyHeader header;
    // Without a database the header keeps its initial values and the block is still built from
    // them.
    if (IDatabase* db = qelRecordStore::database()) loadShownCompanyHeader(*db, header);
    return qelString(u"<p>") + kBigFont + escapeHtml(header.companyName) + kFontEnd + u"<br/>" + kFont +
           escapeHtml(header.address) + kFontEnd + u"<br/>" + kFont + escapeHtml(header.address2) + kFontEnd +
           u"<br/>" + kFont + escapeHtml(header.telephone) + kFontEnd + u"</p>";
}

qelString quoteBlock(const QuoteHeader& quote) {
    return qelString(u"<p>") + kBigFont + u"Customer Quote" + kFontEnd + u"<br/>" + kFont + u"DATE:     " +
           escapeHtml(formatDisplayDate(quote.QuoteDate)) + kFontEnd + u"<br/>" + kFont + u"QUOTE ID: " +
           escapeHtml(quote.getUid()) + u" - QUOTE NUMBER: " + escapeHtml(quote.getNativeId()) + kFontEnd +
           u"<br/>" + kFont + u"CUSTOMER ID: " + escapeHtml(quote.CustomerID) + kFontEnd + u"</p>";
}

qelString customerRow(const QuoteHeader& quote) {
    Customer customer;
    // A customer that cannot be loaded is cleared, so the box prints with blank fields and the
    // quote still comes out.
    if (!customer.loadByUid(quote.CustomerID)) customer.clear();
    return qelString(u"<tr><td align=\"center\" style=\"width:50%;\"><fieldset>"
                     u"<legend><b>CUSTOMER INFO:</b></legend><b>") +
           escapeHtml(customer.FirstName) + u" " + escapeHtml(customer.LastName) + u"</b><br/>" +
           escapeHtml(customer.AddressLine1) + u"<br/>" + escapeHtml(customer.AddressLine2) + u"<br/>" +
           escapeHtml(customer.Telephone) + u"</fieldset></td></tr>";
}

qelString linesTable(const QuoteHeader& quote) {
    qelString out(u"<tr><td width=\"100%\"><table width=\"100%\" border=\"0\">"
                  u"<tr style=\"background-color:#555555;color:#FFFFFF;\">");
    // The widths, 20, 35 and three times 15, add up to 100 and are repeated in the cells of each
    // line below; change them in both places.
    const std::pair<const char16_t*, const char16_t*> headings[] = {
        {u"20%", u"Product ID"}, {u"35%", u"DESCRIPTION"}, {u"15%", u"QTY"}, {u"15%", u"PRICE"}, {u"15%", u"TOTAL"}};
    for (const auto& [width, caption] : headings)
        out += qelString(u"<td width=\"") + width + u"\" align=\"center\"><b>" + caption + u"</b></td>";
    out += u"</tr>";
    for (int i = 0; i < quote.getLineCount(); ++i) {
        QuoteDetail line;
        // A line that cannot be read is left out of the table. The index i also picks the line's
        // total further down, so it must stay the quote's own line index.
        if (!quote.getLine(i, line)) continue;
        out += qelString(u"<tr><td width=\"20%\" align=\"left\">") + escapeHtml(line.ProductID) +
               u"</td><td width=\"35%\" align=\"left\">" + escapeHtml(line.Name) +
               u"</td><td width=\"15%\" align=\"right\">" + quoteQuantityText(line.QuoteQuantity) +
               u"</td><td width=\"15%\" align=\"right\">" + money(line.UnitPrice) +
               u"</td><td width=\"15%\" align=\"right\">" + money(quote.getLineTotal(i)) + u"</td></tr>";
    }
    return out + u"</table></td></tr>";
}

// The empty first cell takes 40% and pushes caption and amount to the right; with 30% each they
// fill the row, and the amounts of successive rows line up.
qelString totalRow(const char16_t* caption, double amount) {
    return qelString(u"<tr><td width=\"40%\" align=\"left\"></td><td width=\"30%\" align=\"right\"><b>") + caption +
           u"</b></td><td width=\"30%\" align=\"right\">" + money(amount) + u"</td></tr>";
}

// Note and totals stand side by side, half the width each, in a table within one row of the page's
// table. The closing tags at the end undo that nesting, inner table first.
qelString footer(const QuoteHeader& quote) {
    double subtotal = 0.0, discount = 0.0, surcharge = 0.0, total = 0.0;
    quote.computeTotals(subtotal, discount, surcharge, total);
    qelString out = qelString(u"<tr><td width=\"100%\"><table width=\"100%\"><tr><td valign=\"top\" width=\"50%\"><p>") +
                    escapeHtml(quote.QuoteNote) + u"</p></td><td width=\"50%\"><table width=\"100%\">";
    out += totalRow(u"Subtotal:", subtotal);
    out += totalRow(u"Discount Amount:", discount);
    // The surcharge is the one row that may be missing; the other three print even when their
    // amount is 0.00.
    if (qelMoney::quoteListsSurcharge(surcharge)) out += totalRow(u"Surcharge Amount:", surcharge);
    out += totalRow(u"Total:", total);
    return out + u"</table></td></tr></table></td></tr>";
}

}  // namespace

qelString quoteQuantityText(double quantity) {
    // Works in whole hundredths so that the test for a whole number is exact: 2.0 gives 200 and
    // prints as "2", while 2.5 gives 250 and goes on.
    const int64_t hundredths = qelMoney::cents(quantity);
    if (hundredths % 100 == 0) return qelString::fromLong(static_cast<long>(hundredths / 100));
    qelString text = qelString::fromDouble(quantity, 2);
    // One zero at most can be left here, since whole numbers have already returned: "2.50" becomes
    // "2.5" and "2.25" stays.
    if (text.endsWith(u"0")) text = text.left(text.length() - 1);
    return text;
}

qelString buildQuoteHtml(const QuoteHeader& quote) {
    if (quote.getLineCount() < 1) return qelString();
    qelString out(u"<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Customer Quote</title></head><body>"
                  u"<center><table style=\"width:90%;\"><tr><td width=\"100%\"><table width=\"100%\"><tr>"
                  u"<td align=\"left\">");
    out += companyBlock();
    out += u"</td><td align=\"right\">";
    out += quoteBlock(quote);
    out += u"</td></tr>";
    out += u"<tr><td align=\"left\" height=\"20\"></td><td align=\"right\" height=\"20\"></td></tr>";
    out += kHeadingRule;
    // Still inside the two-column heading table, so the customer's single cell takes the left
    // column; the table is closed right after it.
    out += customerRow(quote);
    out += u"</table></td></tr>";
    out += kPageRule;
    out += linesTable(quote);
    out += kPageRule;
    out += footer(quote);
    return out + u"</table></center></body></html>";
}

qelString openQuoteDocument(const QuoteHeader& quote) {
    const qelString text = buildQuoteHtml(quote);
    if (text.isEmpty()) return qelString();
    const qelString path = qelFile::createScratchFile(u"QUOTE", u".html");
    // The file must be written in full before the viewer starts, since the viewer reads it by its
    // path.
    if (path.isEmpty() || !qelFile::writeTextFile(path, text)) return qelString();
    startProgram(qelString(u"xdg-open"), {path});
    return path;
}
