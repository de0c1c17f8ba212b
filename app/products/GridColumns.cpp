/*
 * Small helpers through which the product screens add, read and translate qelGrid columns.
 */
#include "app/products/GridColumns.h"

#include "ui/tables/qelGrid.h"

// addColumn() takes editable before kind, while this function takes kind first; both are int here,
// so a swap would go unnoticed.
void addGridColumn(qelGrid& grid, const qelString& key, const qelString& caption, int width, int alignment, int kind,
                   int editable, int visible, int decimals) {
    grid.addColumn(key, caption, width, alignment, editable, kind, qelString(), 9, decimals, qelColor(255, 255, 255),
                   qelColor(0, 0, 0), visible, 0, 0, 1, 0, qelString(), qelString(), 255);
}

qelString cellOf(qelGrid& grid, int64_t row, const qelString& column) {
    qelString text;
    // The text stays empty if the grid writes nothing.
    grid.getCellValue(row, column, text);
    return text;
}

void showOrderNumbers(qelGrid& grid) {
    grid.fillLookupColumn(u"PurchaseOrderID", u"PurchaseOrderHeader", u"qeluid", u"NativeID");
}
