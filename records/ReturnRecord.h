#pragma once
// One returned item of a sale, as the returns history lists it: a row of
// the table Returns per return line of an order, written by the order's
// save in its transaction.

#include "records/qelRecord.h"

class OrderHeader;

class ReturnRecord : public qelRecord<ReturnRecord> {
public:
    ReturnRecord() { clear(); }
    static const qelRecordTable<ReturnRecord>& table();
    static bool remove(const qelString& key) { return removeRow(key, false); }
    bool loadByLine(const qelString& lineKey) { return loadWhere({{u"InvoiceItemID", u"=", lineKey}}); }

    // Brings the rows of the saved order in line with its return lines: one
    // row per return line (by the line's key), none for lines it no longer
    // has. Runs inside the caller's transaction; a first save (newOrder)
    // has no rows to read.
    static bool recordOrderReturns(const OrderHeader& order, bool newOrder, qelString& message);

    qelString CustomerID, ProductID;
    double UnitPrice = 0, Quantity = 0;
    qelString InvoiceItemID, OrderID, LayawayItemID;
};
