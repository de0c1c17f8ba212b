/*
 * Maps an add-on's four fields to table columns; the index on OrderID serves the lookups by quote,
 * since a quote's add-ons hold the quote's key there.
 */
#include "records/QuoteDetailAddOn.h"

#include "records/SalesRecordIo.h"

const qelRecordTable<QuoteDetailAddOn>& QuoteDetailAddOn::table() {
    static const qelRecordTable<QuoteDetailAddOn> t = [] {
        using A = QuoteDetailAddOn;
        qelRecordTable<A> d(u"QuoteDetailAddOn");
        d.text(u"OrderID", &A::OrderID, 40)
            .text(u"OrderDetailID", &A::OrderDetailID, 40)
            .text(u"Description", &A::Description, 60)
            .amount(u"Price", &A::Price)
            .index(u"OrderID");
        return d;
    }();
    return t;
}

