#pragma once
// The tables outside their own that the sales records read and move
// (customers, products, serial parts, payment methods), as the tests and
// benchmarks build them: the neighbours' own where they exist.

#include <vector>

#include "db/IDatabase.h"
#include "records/Product.h"
#include "records/ProductPart.h"

namespace salestest {

inline qelString ascii16(const char* text) { return qelString::fromUtf8(text); }

// Builds the tables the sales records touch outside their own.
inline void buildNeighbourTables(IDatabase& db) {
    struct Column {
        const char* name;
        const char* type;
        int width;
    };
    auto table = [&db](const char* name, std::vector<Column> columns) {
        db.CreateTable(ascii16(name));
        for (const Column& c : columns)
            db.AddColumn(ascii16(name), ascii16(c.name), ascii16(c.type), 80, c.width, 0, 0, 0, 0, 0, qelString());
    };
    table("Customer", {{"Name", "varchar", 60},
                       {"AddressLine1", "varchar", 60},
                       {"AddressLine2", "varchar", 60},
                       {"Telephone", "varchar", 20},
                       {"Balance", "decimal", 0}});
    qelString report;
    Product::createSchema(&db, report);
    ProductPart::createSchema(&db, report);
    table("PaymentMethod", {{"Name", "varchar", 40}, {"PaymentType", "varchar", 40}});
}

}  // namespace salestest
