/*
 * Produces a purchase order in two forms that share their figures: an HTML page built by appending
 * to one string, and a printed report filled cell by cell. Both load the company header and the
 * supplier afresh and take quantities, line totals and the order total from the same small
 * functions, so the two forms cannot disagree on an amount. In the HTML form the append functions
 * must run in page order, because some close table rows that their caller opened. Text is escaped
 * for HTML only; the report receives it as stored.
 */
#include "app/products/PurchaseOrderDocument.h"

#include "app/products/QuantityText.h"
#include "app/shell/CompanyHeader.h"
#include "foundation/qelApplication.h"
#include "foundation/qelDateTime.h"
#include "foundation/qelEncoding.h"
#include "foundation/qelMoney.h"
#include "print/qelGenericReport.h"
#include "records/CustomerNote.h"
#include "records/PurchaseOrderHeader.h"
#include "records/qelRecordStore.h"

namespace {

// Both font openings also open a bold tag, so text started with either must be closed with
// kFontEnd, which ends the two in reverse order.
const char16_t* const kFont6 = u"<font family=\"verdana\" size=\"6\" color=\"#555555\"><b>";
const char16_t* const kFont3 = u"<font family=\"verdana\" size=\"3\" color=\"#555555\"><b>";
const char16_t* const kFontEnd = u"</b></font>";
// A complete table row, so it may be appended only between rows, never inside an open one.
const char16_t* const kRule = u"<tr><td colspan=\"100%\"><hr></td></tr>";

// The store's name, address lines and telephone, escaped.
struct Store {
    qelString name, line1, line2, telephone;
};

// The fields come back already escaped, so the functions that take a Store append them as they
// are; escaping again would show an "&" as "&amp;" on the page. With no database the header keeps
// its initial values.
Store loadStore() {
    CompanyHeader header;
    if (IDatabase* db = qelRecordStore::database()) loadShownCompanyHeader(*db, header);
    return {escapeHtml(header.companyName), escapeHtml(header.address), escapeHtml(header.address2),
            escapeHtml(header.telephone)};
}

// Expects an open table row and leaves it open for the title cell.
void appendLogoCell(qelString& t, const Store& store) {
    t += u"<td align=\"left\">";
    const qelString logo =
        getApplication().getDataFolder() + getPathSeparator() + u"images" + getPathSeparator() + u"logo.gif";
    qelString image;
    // When no image tag can be made from the logo file, the store's name, address lines and
    // telephone take its place.
    if (makeInlineImageTag(logo.toUtf8().c_str(), image)) {
        t += image;
    } else {
        t += u"<p>";
        t += qelString(kFont6) + store.name + kFontEnd + u"<br/>";
        t += qelString(kFont3) + store.line1 + kFontEnd + u"<br/>";
        t += qelString(kFont3) + store.line2 + kFontEnd + u"<br/>";
        t += qelString(kFont3) + store.telephone + kFontEnd;
        t += u"</p>";
    }
    t += u"</td>";
}

// Takes the supplier's name unescaped and escapes it here. It also ends the row that the caller
// opened before the logo cell, so it must be the last cell of that row.
void appendTitleCell(qelString& t, const PurchaseOrderHeader& order, const qelString& supplierName) {
    t += u"<td align=\"right\"><p>";
    t += qelString(kFont6) + u"PURCHASE ORDER" + kFontEnd + u"<br/>";
    t += qelString(kFont3) + u"DATE:     " + formatDisplayDate(order.OrderDate) + kFontEnd + u"<br/>";
    t += qelString(kFont3) + u"ORDER ID: " + escapeHtml(order.getNativeId()) + kFontEnd + u"<br/>";
    t += qelString(kFont3) + u"SUPPLIER: " + escapeHtml(supplierName) + kFontEnd;
    t += u"</p></td></tr>";
}

// The legend is fixed text and the store's fields are already escaped, so nothing is escaped here.
void appendAddressBox(qelString& t, const char16_t* legend, const Store& store) {
    t += qelString(u"<td align=\"center\" style=\"width:50%;\"><fieldset><legend><b>") + legend + u"</b></legend>";
    t += u"<b>" + store.name + u"</b><br/>" + store.line1 + u"<br/>" + store.line2 + u"<br/>" + store.telephone;
    t += u"</fieldset></td>";
}

// The value goes into the page as markup, which lets the total row pass bold tags. Text from the
// records must be escaped by the caller.
void appendCell(qelString& t, const char16_t* width, const char16_t* align, const qelString& value) {
    t += qelString(u"<td width=\"") + width + u"\" align=\"" + align + u"\">" + value + u"</td>";
}

// A line's quantity as stored, to the hundredth, and what it costs, to the cent.
double lineQuantity(const PurchaseOrderDetail& line) { return roundToDecimals(line.OrderQuantity, 2); }
// The quantity is rounded before it is multiplied, so the total matches the quantity printed
// beside it. A quantity of 1.25 at 1.99 gives 2.4875, which becomes 2.49.
double lineTotal(const PurchaseOrderDetail& line) { return qelMoney::round(line.UnitCost * lineQuantity(line)); }

// The order's total: what its lines cost, as each prints.
double orderTotal(const PurchaseOrderHeader& order) {
    double total = 0.0;
    for (const PurchaseOrderDetail& line : order.lines) total += lineTotal(line);
    return qelMoney::round(total);
}

// Shared so that the page and the report label the total alike.
const char16_t* const kOrderTotal = u"ORDER TOTAL";

void appendItems(qelString& t, const PurchaseOrderHeader& order) {
    t += u"<tr><td width=\"100%\"><table width=\"100%\" border=\"0\">";
    t += u"<tr style=\"background-color:#555555;color:#FFFFFF;\">";
    // The widths add up to 100% and are repeated by hand in the line cells and the total row, so a
    // change here must be made there too.
    const std::pair<const char16_t*, const char16_t*> heads[] = {
        {u"20%", u"SUPPLIER SKU"}, {u"35%", u"DESCRIPTION"}, {u"15%", u"QTY"}, {u"15%", u"PRICE"}, {u"15%", u"TOTAL"}};
    for (const auto& [width, caption] : heads)
        t += qelString(u"<td width=\"") + width + u"\" align=\"center\"><b>" + caption + u"</b></td>";
    t += u"</tr>";
    for (const PurchaseOrderDetail& line : order.lines) {
        t += u"<tr>";
        appendCell(t, u"20%", u"left", escapeHtml(line.SupplierSku));
        appendCell(t, u"35%", u"left", escapeHtml(line.Name));
        appendCell(t, u"15%", u"right", formatQuantity(lineQuantity(line)));
        appendCell(t, u"15%", u"right", qelString::fromDouble(line.UnitCost, 2));
        appendCell(t, u"15%", u"right", qelString::fromDouble(lineTotal(line), 2));
        t += u"</tr>";
    }
    t += u"<tr>";
    // Three empty cells fill the first three columns, which puts the label under PRICE and the
    // amount under TOTAL.
    for (const char16_t* width : {u"20%", u"35%", u"15%"}) appendCell(t, width, u"left", qelString());
    appendCell(t, u"15%", u"right", qelString(u"<b>") + kOrderTotal + u"</b>");
    appendCell(t, u"15%", u"right", u"<b>" + qelString::fromDouble(orderTotal(order), 2) + u"</b>");
    t += u"</tr>";
    t += u"</table></td></tr>";
}

}  // namespace

void writePurchaseOrderHtml(qelString& text, const PurchaseOrderHeader& order) {
    // Cleared before the line check, so an order without lines leaves an empty text and not what
    // the caller's string held before.
    text = qelString();
    if (order.getLineCount() < 1) return;
    const Store store = loadStore();
    Supplier supplier;
    supplier.loadByUid(order.SupplierID);
    qelString& t = text;
    t += u"<html><head><meta charset=\"utf-8\"><title></title></head><body><center>";
    // Opens the outer table and, in its first cell, an inner table with its first row. The title
    // cell closes that row, and the inner table ends after the address boxes.
    t += u"<table style=\"width:90%;\"><tr><td width=\"100%\"><table width=\"100%\"><tr>";
    appendLogoCell(t, store);
    appendTitleCell(t, order, supplier.Name);
    t += u"<tr><td align=\"left\" height=\"20px\"></td><td align=\"right\" height=\"20px\"></td></tr>";
    t += kRule;
    t += u"<tr>";
    appendAddressBox(t, u"BILL TO:", store);
    appendAddressBox(t, u"SHIP TO:", store);
    t += u"</tr></table></td></tr>";
    t += kRule;
    appendItems(t, order);
    t += kRule;
    t += u"</table></center></body></html>";
}

// The lines are checked before anything is loaded or a report is started. The result otherwise is
// that of endReport().
bool printPurchaseOrder(const PurchaseOrderHeader& order) {
    if (order.getLineCount() < 1) return false;
    CompanyHeader store;
    if (IDatabase* db = qelRecordStore::database()) loadShownCompanyHeader(*db, store);
    Supplier supplier;
    supplier.loadByUid(order.SupplierID);
    qelGenericReport report;
    report.setHeader(store.companyName, u"PURCHASE ORDER", qelString());
    const qelString left[] = {store.address, store.address2, store.telephone};
    const qelString right[] = {u"DATE: " + formatDisplayDate(order.OrderDate), u"ORDER ID: " + order.getNativeId(),
                               u"SUPPLIER: " + supplier.Name};
    // The report numbers its header lines from 1, the arrays from 0. Both arrays must keep three
    // entries for this loop.
    for (int n = 0; n < 3; ++n) {
        report.setLeftLine(n + 1, left[n]);
        report.setRightLine(n + 1, right[n]);
    }
    // These captions are also the names by which setCell() finds its column below, so a caption
    // changed here must be changed in those calls as well. Amount columns use alignment 2, text
    // columns 0.
    const struct {
        const char16_t* caption;
        int weight, alignment;
    } heads[] = {{u"SUPPLIER SKU", 1, 0}, {u"DESCRIPTION", 2, 0}, {u"QTY", 1, 2}, {u"PRICE", 1, 2}, {u"TOTAL", 1, 2}};
    for (const auto& head : heads) report.addItem(head.caption, head.weight, head.alignment);
    for (const PurchaseOrderDetail& line : order.lines) {
        report.setCell(u"SUPPLIER SKU", line.SupplierSku);
        report.setCell(u"DESCRIPTION", line.Name);
        report.setCell(u"QTY", formatQuantity(lineQuantity(line)));
        report.setCell(u"PRICE", qelString::fromDouble(line.UnitCost, 2));
        report.setCell(u"TOTAL", qelString::fromDouble(lineTotal(line), 2));
        report.printRow();
    }
    // The total takes a row of its own, with its label in the PRICE column and the sum in the
    // TOTAL column.
    report.setCell(u"PRICE", kOrderTotal);
    report.setCell(u"TOTAL", qelString::fromDouble(orderTotal(order), 2));
    report.printRow();
    return report.endReport();
}
