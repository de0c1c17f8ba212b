#pragma once
// The product search of the layaway and quote screens: the active products
// of this location whose SKU contains one text and whose name contains
// another (a text shorter than the minimum takes no part), written into a
// search grid's cache rows as Sku, Name and Price, at most 1000 of them.

#include <utility>
#include <vector>

#include "foundation/qelString.h"

class qelGridCache;

constexpr int productSearchLimit = 1000;

// owner tells the user when more than the limit match. Further cells that
// every row gets, by column. False when neither text is long enough (the
// grid is left as it was).
bool searchProductsInto(qelGridCache& grid, const qelString& sku, const qelString& name, int minimumLength,
                        const std::vector<std::pair<qelString, qelString>>& extraCells = {});
