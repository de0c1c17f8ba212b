#pragma once
// How much of each ingredient, and at what cost, a planned quantity of
// products needs: each product's costing rows times its quantity, summed per
// ingredient (a description and its unit, in any letter case).

#include <vector>

#include "db/qelSqlStatement.h"
#include "foundation/qelProperty.h"

class qelReportViewer;

// One entry per product: the name is its key, the value the quantity typed.
// Only the costing rows of this location that are not deleted count; sums
// keep their decimals and are rounded for display only.
qelSqlStatement buildIngredientsQuery(const std::vector<qelProperty>& entries);
// Nothing but the company rows when no entry has a costing row.
void buildIngredientsEstimationReport(qelReportViewer& report, const std::vector<qelProperty>& entries);
