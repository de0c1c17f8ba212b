#pragma once
// The trigram index of the products' names, SKUs and makers' SKUs that the
// product pickers search through on SQLite; its triggers keep it with every
// save, import and delete of a product.

#include "foundation/qelString.h"

class IDatabase;

namespace ProductSearchIndex {

// Makes the index when it is missing (filling it from the products); true
// on a database without such indexes.
bool build(IDatabase& database, qelString& error);

}  // namespace ProductSearchIndex
