#pragma once
// Columns of the set-up screens' grids, black on white.

#include "foundation/qelString.h"

class qelGrid;

// A shown column of the kind (plain text unless told).
void addGridColumn(qelGrid& grid, const qelString& name, const qelString& caption, int width, int alignment,
                   int editable = 0, int type = 1);
// A column that carries a value (a key) without being shown.
void addHiddenGridColumn(qelGrid& grid, const qelString& name, const qelString& caption, int width);
