#pragma once
// The tables outside their own that the sales records read and move
// (customers, products, serial parts, payment methods), as the tests and
// benchmarks build them.

#include "db/IDatabase.h"
#include "records/Customer.h"
#include "records/PaymentMethod.h"
#include "records/Product.h"
#include "records/ProductPart.h"
#include "records/TaxRate.h"

namespace salestest {

// Builds the tables the sales records touch outside their own.
inline void buildNeighbourTables(IDatabase& db) {
    qelString report;
    Customer::createSchema(&db, report);
    Product::createSchema(&db, report);
    ProductPart::createSchema(&db, report);
    PaymentMethod::createSchema(&db, report);
    TaxRate::createSchema(&db, report);
}

}  // namespace salestest
