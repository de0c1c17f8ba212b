#pragma once
// A modal question shaped as a table: the screen declares the columns,
// fills rows through the grid, runs the dialog and, after OK, reads the
// cells back. Enter and Escape go to the focused component.

#include <cstdint>

#include "ui/core/qelMouseHandler.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelStandardDialog.h"

class GridInputDialog : public qelStandardDialog, public qelMouseHandler {
public:
    GridInputDialog();
    ~GridInputDialog() override;

    void mouseEvent(MouseEvent* event) override;

    // Kept between 700 and 1000.
    void setDialogWidth(int width);
    int getDialogWidth() const { return dialogWidth; }
    // A column of the grid: a is its editable flag, b its type, c its visible flag.
    void addColumn(const qelString& name, const qelString& caption, int width, int a, int b, int c);
    int64_t getRowCount() { return grid.getRowCount(); }
    int getCellValue(int64_t row, const qelString& columnName, qelString& text);

    int dialogWidth = 1000;
    qelGridMemory grid;

protected:
    void buildForm() override;
};
