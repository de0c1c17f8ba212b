#pragma once
// Reads the rows of an import file, delimited text or a sheet of an .xls
// workbook, and hands each row as a list of field texts to a listener. A
// text file is read piece by piece, so its size does not bound the memory;
// one holding NUL characters, or a line longer than the reader takes, is
// refused with a message (the rows before such a line have been handed over
// by then: a caller that stores them undoes that).

#include <vector>

#include "foundation/qelDataImportListener.h"
#include "foundation/qelString.h"

class qelDataImport {
public:
    qelDataImport() = default;
    virtual ~qelDataImport() = default;

    // The fields of the first record of a delimited text file; the last one
    // trimmed and kept even when empty. Empty when the file cannot be read
    // (false with the reason in message).
    void readTextHeader(const qelString& path, char16_t delimiter, std::vector<qelString>& names);
    bool readTextHeader(const qelString& path, char16_t delimiter, std::vector<qelString>& names,
                        qelString& message);
    // Hands every record with at least one field to the listener; with
    // skipHeader the first record is left out. Trailing empty fields past
    // fieldCount are dropped, other extra fields are kept for the listener
    // to judge. 1 when the file was read (also when the listener stopped),
    // 0 with the reason in message for bad arguments or a file that cannot
    // be read or is refused.
    int importText(const qelString& path, char16_t delimiter, int fieldCount, bool skipHeader,
                   qelDataImportListener* listener);
    int importText(const qelString& path, char16_t delimiter, int fieldCount, bool skipHeader,
                   qelDataImportListener* listener, qelString& message);
    // The trimmed texts of row 0 of the sheet, one per column (false with
    // the reason when the workbook cannot be read).
    void readExcelHeader(const qelString& path, const qelString& sheetName, std::vector<qelString>& names);
    bool readExcelHeader(const qelString& path, const qelString& sheetName, std::vector<qelString>& names,
                         qelString& message);
    // Hands every row of the sheet (trimmed cell texts) to the listener.
    // 1 when the workbook was loaded, 0 with the reason otherwise.
    int importExcel(const qelString& path, const qelString& sheetName, bool skipHeader,
                    qelDataImportListener* listener);
    int importExcel(const qelString& path, const qelString& sheetName, bool skipHeader,
                    qelDataImportListener* listener, qelString& message);
};
