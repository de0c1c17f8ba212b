#pragma once
// The columns of a products import from a delimited file of
// "Sku|Name|Price[|Quantity]" lines: the SKU is also the imported product
// id, the category the default one.

#include <vector>

#include "app/setup/ImportColumn.h"

namespace setuptest {

inline std::vector<ImportColumn> productImportColumns(bool withQuantity) {
    std::vector<ImportColumn> columns;
    auto map = [&columns](const char16_t* display, const char16_t* target, int required, int field) {
        addImportColumn(columns, display, target, required);
        columns.back().sourceColumnNo = field;
    };
    map(u"PRODUCT ID", u"ImportedProductID", 1, 1);
    map(u"SKU", u"Sku", 1, 1);
    map(u"PRODUCT NAME", u"Name", 1, 2);
    map(u"PRICE", u"Price", 0, 3);
    if (withQuantity) map(u"QUANTITY", u"InitialInventory", 0, 4);
    addImportColumn(columns, u"CATEGORY ID", u"CategoryID", 1);
    columns.back().defaultValue = u"1";
    return columns;
}

}  // namespace setuptest
