#pragma once
// Every table of the sales and money records.

#include <vector>

#include "foundation/qelString.h"

class IDatabase;
class qelTableSchema;

class SalesSchema {
public:
    static std::vector<const qelTableSchema*> tables();
    // Creates or upgrades each table in turn; report gathers the failures.
    static bool build(IDatabase* db, qelString& report);
};
