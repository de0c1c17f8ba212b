#pragma once
// Picks one row of a list the calling screen fills itself, in memory: the
// caller declares the columns, adds rows and cells, shows the dialog and then
// reads the chosen row's cells.

#include <cstdint>

#include "ui/core/qelDialog.h"
#include "ui/core/qelMouseHandler.h"
#include "ui/tables/qelGridMemory.h"
#include "ui/widgets/qelButton.h"

class MemoryGridSelectionDialog : public qelDialog, public qelMouseHandler {
public:
    MemoryGridSelectionDialog();
    ~MemoryGridSelectionDialog() override;

    void windowOpening(WindowEvent* event) override;
    void acceptPressed() override;
    void cancelPressed() override;
    void actionPerformed(ActionEvent* event) override;
    void mouseEvent(MouseEvent* event) override;

    // A hidden column still holds its values.
    void addColumn(const qelString& column, const qelString& caption, int width, int type, int alignment,
                   int visible);
    // Appends an empty row and selects it; -1 when none was added.
    int64_t addRow();
    void setCell(int64_t row, const qelString& column, const qelString& text);
    qelString getCell(int64_t row, const qelString& column);
    // 1 with the chosen row when the dialog ended by choosing one.
    int getSelectedRow(int64_t& row) const;

    qelGridMemory grid;
    qelButton selectButton;
    qelButton cancelButton;

private:
    void select();

    int64_t chosenRow = -1;
    int selected = 0;
};
