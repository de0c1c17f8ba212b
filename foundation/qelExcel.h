#pragma once
// One .xls workbook (BIFF8): create, load and save it, read and write the
// cells of a sheet named by text. Rows and columns count from 0.

#include "foundation/qelString.h"

struct qelBiffCell;
class qelBiffSheet;
class qelBiffWorkbook;

class qelExcel {
public:
    qelExcel();
    virtual ~qelExcel();
    qelExcel(const qelExcel&) = delete;
    qelExcel& operator=(const qelExcel&) = delete;

    // A new workbook with the one sheet "Sheet1"; returns 1.
    int newWorkbook();
    bool load(const qelString& path);
    // Writes the workbook as a private file (mode 0600) put in the place of
    // whatever stands at path once it is complete.
    bool saveAs(const qelString& path);
    // Why the last load or save failed; empty after a success.
    qelString getErrorText() const;

    // 0 when the workbook has no such sheet.
    int getRowCount(const qelString& sheetName);
    int getColumnCount(const qelString& sheetName);
    // Integers as decimal text; whole doubles without decimals, others with
    // five; a number in a date format as its date, "YYYY-MM-DD" (with
    // " HH:MM" when it holds a time of day); texts as they stand; empty for
    // empty or missing cells.
    qelString getCellText(const qelString& sheetName, int row, int column);
    // 1 on success, 0 when the sheet is missing, the cell lies outside the
    // format's 65536 rows and 256 columns or the text is longer than a cell
    // can hold (65535 characters).
    int setCellText(const qelString& sheetName, int row, int column, const qelString& text);
    int setCellNumber(const qelString& sheetName, int row, int column, double number);
    // Empty when the index is outside 0 .. sheet count - 1.
    qelString getSheetName(int index);

private:
    qelBiffSheet* findSheet(const qelString& sheetName);
    qelBiffCell* findCellForWrite(const qelString& sheetName, int row, int column);

    qelBiffWorkbook* workbook;
};
