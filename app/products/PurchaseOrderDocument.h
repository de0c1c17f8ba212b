#pragma once
// The purchase order as an HTML page: the store's logo (or its name and
// address), the order's date, number and supplier, the store as bill-to and
// ship-to, and the ordered items with quantity, price and line total. Every
// text taken from the records is escaped for HTML, and a line's quantity and
// total come from the same stored quantity. The page declares its UTF-8
// encoding; PurchaseOrderFile writes it so.

#include "foundation/qelString.h"

class PurchaseOrderHeader;

// Empty when the order has no lines.
void writePurchaseOrderHtml(qelString& text, const PurchaseOrderHeader& order);

// The same order printed as reports print, through the print dialog to a
// printer or a PDF file: the store, the order's date, number and supplier,
// and the items. False when it has no lines or the print was cancelled.
bool printPurchaseOrder(const PurchaseOrderHeader& order);
