/*
 * Adds a grid column whose alignment is fixed to centred, leaving callers the remaining choices.
 */
#include "app/shell/GridSelection.h"

#include "ui/core/qelDrawable.h"
#include "ui/tables/qelGrid.h"
#include "ui/widgets/qelButton.h"

void addPickerColumn(qelGrid& grid, const qelString& column, const qelString& caption, int width, int type) {
    grid.addColumn(column, caption, width, qelAlignCenter, 0, type);
}
