#include "ui/tables/GridInputDialog.h"

#include <algorithm>

GridInputDialog::GridInputDialog() { grid.setShowRowNumbers(0); }

GridInputDialog::~GridInputDialog() = default;

void GridInputDialog::mouseEvent(MouseEvent*) {}

void GridInputDialog::setDialogWidth(int width) { dialogWidth = std::clamp(width, 700, 1000); }

void GridInputDialog::addColumn(const qelString& name, const qelString& caption, int width, int a, int b, int c) {
    grid.addColumn(name, caption, width, 0, a, b, qelString(), 9, 2, qelColor(255, 255, 255), qelColor(0, 0, 0), c, 0,
                   0, 1, 0, qelString(), qelString(), 255);
}

int GridInputDialog::getCellValue(int64_t row, const qelString& columnName, qelString& text) {
    return grid.getCellValue(row, columnName, text);
}

void GridInputDialog::buildForm() {
    setSize(dialogWidth, 400);
    layOut(20, 20, 20, 20, {100, fill, 100, 100}, {fill, 10, 30});
    place(grid, 0, 0, 4, 1);
    place(okButton, 2, 2);
    place(cancelButton, 3, 2);
}
