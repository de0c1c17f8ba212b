/*
 * Binds a combo component's three columns to its members in one table, built on the first call and
 * shared afterwards.
 */
#include "records/ProductComboItem.h"

const qelRecordTable<ProductComboItem>& ProductComboItem::table() {
    static const qelRecordTable<ProductComboItem> t = qelRecordTable<ProductComboItem>(u"ProductComboItem")
        .text(u"ProductID", &ProductComboItem::ProductID, 40)
        .text(u"SubProductID", &ProductComboItem::SubProductID, 40)
        .amount(u"Quantity", &ProductComboItem::Quantity);
    return t;
}
