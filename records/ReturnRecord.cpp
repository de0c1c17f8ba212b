/*
 * Maps returned items to the table Returns and matches an order's stored rows with its present
 * return lines. The stored rows are read first, those whose line is gone are removed, then each
 * return line is saved over its old row or as a new one. The order needs its key beforehand, as
 * the rows are found and written by it.
 */
#include "records/ReturnRecord.h"

#include "records/OrderHeader.h"

const qelRecordTable<ReturnRecord>& ReturnRecord::table() {
    using R = ReturnRecord;
    static const qelRecordTable<R> t = qelRecordTable<R>(u"Returns")
                                           .text(u"CustomerID", &R::CustomerID, 40)
                                           .text(u"ProductID", &R::ProductID, 40)
                                           .amount(u"UnitPrice", &R::UnitPrice)
                                           .amount(u"Quantity", &R::Quantity)
                                           .text(u"InvoiceItemID", &R::InvoiceItemID, 40)
                                           .text(u"OrderID", &R::OrderID, 40)
                                           .text(u"LayawayItemID", &R::LayawayItemID, 40)
                                           .index(u"CustomerID")
                                           .index(u"OrderID")
                                           .index(u"InvoiceItemID");
    return t;
}

bool ReturnRecord::recordOrderReturns(const OrderHeader& order, bool newOrder, qelString& message) {
    std::vector<ReturnRecord> stored;
    if (!newOrder && !loadList(stored, {{u"OrderID", u"=", order.getUid()}})) {
        message = u"The returns of the order could not be read";
        return false;
    }
    for (const ReturnRecord& row : stored) {
        bool kept = false;
        // A line still present but no longer a return does not keep its row either.
        for (const OrderDetail& line : order.lines) kept = kept || (line.isReturn() && line.qeluid == row.InvoiceItemID);
        if (!kept && !remove(row.getUid())) {
            message = u"A return of the order could not be removed";
            return false;
        }
    }
    for (const OrderDetail& line : order.lines) {
        if (!line.isReturn()) continue;
        ReturnRecord row;
        // Starting from the stored row keeps its key and its LayawayItemID, which nothing below
        // sets. Without the copy, a second save of the order would not write to the row it already
        // has.
        for (const ReturnRecord& s : stored)
            if (s.InvoiceItemID == line.qeluid) row = s;
        row.CustomerID = order.CustomerID;
        row.ProductID = line.ProductID;
        row.UnitPrice = line.UnitPrice;
        row.Quantity = line.OrderQuantity;
        row.InvoiceItemID = line.qeluid;
        row.OrderID = order.getUid();
        // Rows removed or saved before a failure are not put back here; that is left to the
        // caller's transaction.
        if (!row.save(message)) return false;
    }
    return true;
}
