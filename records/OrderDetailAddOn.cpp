/*
 * Maps an add-on to its stored columns and two indexes, in a description built at the first call
 * and shared by later ones; the unstored members have no column.
 */
#include "records/OrderDetailAddOn.h"

#include "records/SalesRecordIo.h"

const qelRecordTable<OrderDetailAddOn>& OrderDetailAddOn::table() {
    static const qelRecordTable<OrderDetailAddOn> t = [] {
        using A = OrderDetailAddOn;
        qelRecordTable<A> d(u"OrderDetailAddOn");
        d.text(u"OrderID", &A::OrderID, 40)
            .text(u"OrderDetailID", &A::OrderDetailID, 40)
            .text(u"Description", &A::Description, 60)
            .amount(u"Price", &A::Price)
            .index(u"OrderDetailID")
            .index(u"OrderID");
        return d;
    }();
    return t;
}

