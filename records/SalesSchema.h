#pragma once
// Every table of the sales and money records.

#include "foundation/qelString.h"

class IDatabase;

class SalesSchema {
public:
    // Creates or upgrades each table in turn; report gathers the failures.
    static bool build(IDatabase* db, qelString& report);
};
