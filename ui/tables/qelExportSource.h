#pragma once
// The rows that an export writes: captions and cell texts by row and column.

#include <cstdint>

#include "foundation/qelString.h"

class qelExportSource {
public:
    virtual ~qelExportSource() = default;
    virtual int64_t exportRowCount() = 0;
    virtual int exportColumnCount() = 0;
    virtual qelString exportCaption(int column) = 0;
    // The cell's text; numeric is set when a workbook takes it as a number.
    virtual void exportCell(int64_t row, int column, qelString& text, bool& numeric) = 0;
};
