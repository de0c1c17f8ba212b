#pragma once
// The tables of products, stock, purchase orders, services, the restaurant,
// repairs and fuel, built or completed in one call of the schema build.

#include <vector>

#include "foundation/qelString.h"

class IDatabase;
class qelTableSchema;

std::vector<const qelTableSchema*> productServiceTables();

// Builds every table, seeds the floor plan of a location that never had one
// (unless seeding is off, as for a copy of another database) and keeps only
// the last four digits of stored tender card numbers. True when all of it
// held; report gets one line per failed step.
bool createProductServiceSchema(IDatabase* db, qelString& report, bool seed = true);
