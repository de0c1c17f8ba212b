/*
 * Maps a shipment to its table and saves it under the logged-in user, refusing one that names no
 * product.
 */
#include "records/OrderFullfilment.h"

#include "foundation/qelApplication.h"

const qelRecordTable<OrderFullfilment>& OrderFullfilment::table() {
    static const qelRecordTable<OrderFullfilment> t = [] {
        using F = OrderFullfilment;
        qelRecordTable<F> d(u"OrderFullfilment");
        d.text(u"CustomerID", &F::CustomerID, 40)
            .text(u"EmployeeID", &F::EmployeeID, 40)
            .text(u"OrderID", &F::OrderID, 40)
            .text(u"ProductID", &F::ProductID, 40)
            .text(u"SerialNumber", &F::SerialNumber, 40)
            .amount(u"Quantity", &F::Quantity)
            .index(u"CustomerID")
            .index(u"OrderID")
            .index(u"ProductID")
            .index(u"SerialNumber");
        return d;
    }();
    return t;
}

bool OrderFullfilment::save(qelString& message) {
    // Checked before anything is changed, so a refused shipment leaves the object as it was.
    if (ProductID.isEmpty()) {
        message = u"Product ID is not set";
        return false;
    }
    // The row names the logged-in user, whatever the member holds.
    qelString employee = EmployeeID;
    EmployeeID = getApplication().getUserId();
    bool ok = write(message);
    // The caller's own value goes back whether or not the write succeeded; only the stored row
    // carries the logged-in user.
    EmployeeID = employee;
    return ok;
}

