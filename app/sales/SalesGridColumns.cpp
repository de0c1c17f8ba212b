/*
 * Adds a table of columns to a grid in the table's order, filling the options SalesGridColumn
 * leaves out with the same values throughout.
 */
#include "app/sales/SalesGridColumns.h"

#include "ui/tables/qelGrid.h"

void addSalesGridColumns(qelGrid& grid, std::initializer_list<SalesGridColumn> columns) {
    for (const SalesGridColumn& c : columns)
        grid.addColumn(c.name, c.caption, c.width, c.alignment, c.editable, c.type, qelString(), 9, c.decimals,
                       qelColor(255, 255, 255), qelColor(0, 0, 0), c.visible, 0, 0, 1, 0, qelString(), qelString(),
                       255);
}
