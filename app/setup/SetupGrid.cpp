/*
 * Both public functions go through one helper that fixes the many column settings the set-up grids
 * share.
 */
#include "app/setup/SetupGrid.h"

#include "ui/tables/qelGrid.h"

namespace {

void addColumnOf(qelGrid& grid, const qelString& name, const qelString& caption, int width, int alignment,
                 int editable, int type, int visible) {
    grid.addColumn(name, caption, width, alignment, editable, type, qelString(), 9, 2, qelColor(255, 255, 255),
                   qelColor(0, 0, 0), visible, 0, 0, 1, 0, qelString(), qelString(), 255);
}

}  // namespace

void addGridColumn(qelGrid& grid, const qelString& name, const qelString& caption, int width, int alignment,
                   int editable, int type) {
    addColumnOf(grid, name, caption, width, alignment, editable, type, 1);
}

void addHiddenGridColumn(qelGrid& grid, const qelString& name, const qelString& caption, int width) {
    // Alignment 0, not editable, type 1 and visible 0; the caller still gives a width, as for a
    // shown column.
    addColumnOf(grid, name, caption, width, 0, 0, 1, 0);
}
