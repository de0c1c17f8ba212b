#pragma once
// The jewelry store's inventory count: each piece of the location with its
// karat and weight, whether it is in stock and what the stock is worth.
// Pieces are counted from the same movements as every other stock count;
// services, rental pieces and gift cards have no count.

#include <vector>

#include "app/reports/ProductStatistics.h"
#include "db/qelSqlStatement.h"

class qelReportViewer;

// The pieces, optionally of one karat and one category, by key.
qelSqlStatement buildJewelryInventoryQuery(const qelString& karatId, const qelString& categoryId);
// The pieces of that statement as records; empty when it cannot run.
std::vector<ProductStatistics> readJewelryInventory(const qelString& karatId, const qelString& categoryId);
// The report lines of those pieces, under "INVENTORY COUNT REPORT".
void buildJewelryInventoryReport(qelReportViewer& report, const qelString& karatId, const qelString& categoryId);
