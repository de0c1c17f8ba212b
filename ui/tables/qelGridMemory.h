#pragma once
// A grid whose rows are texts held in memory, filled by the screen and
// sorted in memory.

#include <vector>

#include "ui/tables/qelGrid.h"

struct MemoryGridRow {
    // The value given to addRow; what isRowEditable answers.
    int flag = 0;
    // Cell i belongs to column i; missing cells read as empty.
    std::vector<qelString> cells;
};

class qelGridMemory : public qelGrid {
public:
    qelGridMemory();
    ~qelGridMemory() override;

    int64_t getRowCount() override { return static_cast<int64_t>(rows.size()); }
    int64_t addRow(int flag) override;
    int saveChanges() override { return 1; }
    int isRowEditable(int64_t row) override;
    int sortByColumn(const qelString& column, int ascending) override;
    int canEditCells() override { return 1; }
    int storeCellValue(int64_t row, const qelString& column, const qelString& text) override;
    int fetchCellValue(int64_t row, const qelString& column, qelString& text) override;

    // The first row whose cell in the column begins with the text (case
    // ignored); -1 when none. With select set it becomes the selected and
    // first visible row.
    int64_t findRowByPrefix(const qelString& column, const qelString& text, int select);

    // The column index and direction of the sort that runs or ran last.
    static int sortColumnIndex;
    static int sortDirection;

protected:
    int removeSourceRow(int64_t row) override;
    int clearSourceRows() override;

private:
    std::vector<MemoryGridRow> rows;
};
