#pragma once
// The grids of the layaway and quote screens declare their columns as
// tables of this shape: drawn black on white with the grid's usual options.

#include <initializer_list>

class qelGrid;

struct SalesGridColumn {
    const char16_t* name;
    const char16_t* caption;
    int width;
    int alignment;
    int type;
    int editable = 0;
    int visible = 1;
    int decimals = 2;
};

void addSalesGridColumns(qelGrid& grid, std::initializer_list<SalesGridColumn> columns);
