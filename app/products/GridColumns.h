#pragma once
// The grid columns of the product screens: black on white, with the
// alignment, kind, editing and visibility each screen gives them.

#include "foundation/qelString.h"

class qelGrid;

void addGridColumn(qelGrid& grid, const qelString& key, const qelString& caption, int width, int alignment, int kind,
                   int editable = 0, int visible = 1, int decimals = 2);
// The texts of one row's cells, by column key.
qelString cellOf(qelGrid& grid, int64_t row, const qelString& column);
// The lookup column "PurchaseOrderID" shows each purchase order's number, not its key.
void showOrderNumbers(qelGrid& grid);
