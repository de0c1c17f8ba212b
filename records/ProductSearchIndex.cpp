/*
 * Builds the products' trigram index over the name and both SKU columns, passing result and error
 * through.
 */
#include "records/ProductSearchIndex.h"

#include "db/qelTrigramIndex.h"
#include "records/Product.h"

bool ProductSearchIndex::build(IDatabase& database, qelString& error) {
    return qelTrigramIndex::build(database, Product::tableName(),
                                  {qelString(u"Name"), qelString(u"Sku"), qelString(u"ManufacturerSku")}, error);
}
