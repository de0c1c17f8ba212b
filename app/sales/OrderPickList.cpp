/*
 * Loads an order by its key, builds the page header, opens the printer and then adds one printed
 * line per order line. Header cells and line cells go through the same helper, so both share font
 * and colours. Cell widths in a filled row add up to 100, which keeps the captions over their
 * columns.
 */
#include "app/sales/OrderPickList.h"

#include "foundation/qelUtilities.h"
#include "print/qelLinePrinter.h"
#include "records/OrderHeader.h"
#include "ui/core/qelDrawable.h"
#include "ui/core/qelFont.h"

namespace {

const qelColor kWhite(255, 255, 255);
const qelColor kBlack(0, 0, 0);


// Adds a cell in the default font, black on white, to the last header row
// (header) or to the line being built.
void addCell(qelLinePrinter& printer, bool header, const qelString& text, int width, int alignment, int size,
             int bold) {
    // A header cell lands in the row added last, so addPageHeaderRow must come first; a line cell
    // needs beginLine before it.
    if (header)
        printer.addPageHeaderCell(text, width, alignment, 1, kWhite, kBlack, defaultFontName(), size, bold, 0, 0, 0);
    else
        printer.addCell(text, width, alignment, 1, kWhite, kBlack, defaultFontName(), size, bold, 0, 0, 0);
}

void addLabelRow(qelLinePrinter& printer, const qelString& label, const qelString& value) {
    printer.addPageHeaderRow(0, 0, 0);
    addCell(printer, true, label, 30, qelAlignLeft, 10, 1);
    addCell(printer, true, value, 70, qelAlignLeft, 10, 0);
}

// An empty row, a grey rule across the middle of the next, an empty row.
void addRuleRows(qelLinePrinter& printer) {
    printer.addPageHeaderRow(0, 0, 0);
    printer.addPageHeaderRow(0, 0, 1);
    printer.addPageHeaderRow(0, 0, 0);
}

void addPageHeader(qelLinePrinter& printer, const OrderHeader& order) {
    printer.addPageHeaderRow(0, 0, 0);
    addCell(printer, true, u"ORDER PICK LIST", 100, qelAlignLeft, 12, 1);
    printer.addPageHeaderRow(0, 0, 0);
    printer.addPageHeaderRow(0, 0, 0);
    addLabelRow(printer, u"Order Number:", order.getNativeId());
    addLabelRow(printer, u"Ship To:", order.ShipToName);
    addLabelRow(printer, u"Address:", order.ShipToAddressLine1);
    // The empty label keeps the second address line in the value column, under the first.
    addLabelRow(printer, qelString(), order.ShipToAddressLine2);
    addLabelRow(printer, u"Telephone:", order.ShipToTelephone);
    addLabelRow(printer, u"Shipping Method: ", order.ShippingMethod);
    addRuleRows(printer);
    printer.addPageHeaderRow(0, 0, 0);
    addCell(printer, true, u"Product Name - Serial#", 40, qelAlignLeft, 12, 1);
    // Four captions of 15 beside the name's 40 make 100. The last one is blank and heads the empty
    // cell that ends each line, so change both together.
    for (const char16_t* caption : {u"Ordered Qty", u"Shipped Qty", u"Remaining", u""})
        addCell(printer, true, caption, 15, qelAlignCenter, 12, 1);
    addRuleRows(printer);
}

void printLine(qelLinePrinter& printer, const OrderDetail& line) {
    printer.beginLine(0, 0, 0);
    addCell(printer, false, line.Name + u" - " + line.SerialNumber, 40, qelAlignLeft, 12, 0);
    // Quantities as stored: a line may hold part units.
    const double ordered = line.OrderQuantity;
    const double shipped = line.ShippedQuantity;
    // With 5 ordered and 2 shipped the cells read 5, 2 and 3.
    for (double quantity : {ordered, shipped, ordered - shipped})
        addCell(printer, false, formatQuantityText(quantity), 15, qelAlignCenter, 12, 0);
    addCell(printer, false, qelString(), 15, qelAlignLeft, 12, 0);
    printer.endLine();
}

}  // namespace

void printOrderPickList(const qelString& orderKey) {
    OrderHeader order;
    // Leaves before a printer exists, so a missing or empty order never brings up the printer
    // choice.
    if (!order.loadByUid(orderKey) || order.getLineCount() == 0) return;
    qelLinePrinter printer;
    addPageHeader(printer, order);
    // A cancelled printer choice prints nothing: the lines are dropped.
    printer.open();
    for (const OrderDetail& line : order.lines) printLine(printer, line);
    printer.close();
}
